/*
 * Reopens each of descriptors 0 to 2 that has no handle on NUL; when _open returns another number,
 * that descriptor is duplicated onto the one wanted and then closed.
 */
#include "platform/StandardDescriptors.h"

#include <fcntl.h>
#include <io.h>

namespace zelvo::platform {

void OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::_get_osfhandle(fd) != -1) continue;
    const int opened = ::_open("NUL", _O_RDWR | _O_BINARY);
    if (opened >= 0 && opened != fd) {
      ::_dup2(opened, fd);
      ::_close(opened);
    }
  }
}

}  // namespace zelvo::platform
