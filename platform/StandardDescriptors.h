#pragma once
// A program started with its standard input, output or error closed would hand that number to
// the next file it opens, and a later printf would write into that file. Each closed one of the
// three is opened on the null device first, before any file.

namespace zelvo::platform {

void OpenClosedStandardDescriptors();

}  // namespace zelvo::platform
