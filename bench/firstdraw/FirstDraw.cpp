// zelvo_first_draw [--timeout S] COMMAND [ARGS...]: starts the command and waits for the first
// content it draws: the first X Damage report on one of its windows after which that window holds
// more than one colour (a background the server fills in is not content). Then prints
// "PID WALL_MS CPU_MS" (from the start; processor time of all its threads so far) and stays until
// the program ends, so that the caller can measure it further and end it by its PID. A program
// that draws nothing within the timeout is ended and the tool exits with 1.
//
// Its windows are told apart by their X resource base: the first window made on the root after
// the start is the program's (the window manager frames a window only once it is mapped), and
// every window it makes shares that base. ZELVO_FIRST_DRAW_TRACE=1 lists the windows made and
// damaged on stderr, for a program that seems to draw nothing.

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Processor time of every thread of `pid` so far, in ms, from the scheduler's nanosecond counts.
double ProcessorMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(tasks.c_str()), closedir);
  if (!dir) return -1;
  double ns = 0;
  while (const dirent* e = readdir(dir.get())) {
    if (e->d_name[0] == '.') continue;
    std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
    double run = 0;
    if (in >> run) ns += run;
  }
  return ns / 1e6;
}

// Whether the window shows more than one colour; false when it cannot be read (not viewable).
bool HoldsContent(xcb_connection_t* c, xcb_window_t window, uint16_t width, uint16_t height, uint8_t depth) {
  if (width == 0 || height == 0) return false;
  xcb_get_image_cookie_t cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0u);
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(xcb_get_image_reply(c, cookie, nullptr),
                                                                     std::free);
  if (!image) return false;
  const uint8_t* data = xcb_get_image_data(image.get());
  const int length = xcb_get_image_data_length(image.get());
  if (depth > 16) {  // 32 bits a pixel: the colour is the low `depth` bits (alpha too at depth 32)
    const uint32_t bits = depth >= 32 ? ~0u : (1u << depth) - 1;
    uint32_t first = 0;
    for (int i = 0; i + 4 <= length; i += 4) {
      uint32_t pixel;
      std::memcpy(&pixel, data + i, 4);
      pixel &= bits;
      if (i == 0) first = pixel;
      if (pixel != first) return true;
    }
    return false;
  }
  for (int i = 1; i < length; ++i)
    if (data[i] != data[0]) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  double timeout = 30;
  if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
    timeout = std::atof(argv[2]);
    first = 3;
  }
  if (first >= argc) {
    std::fputs("usage: zelvo_first_draw [--timeout S] COMMAND [ARGS...]\n", stderr);
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fputs("zelvo_first_draw: cannot connect to the X server ($DISPLAY)\n", stderr);
    return 1;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
  if (!damage || !damage->present) {
    std::fputs("zelvo_first_draw: the X server has no Damage extension\n", stderr);
    return 1;
  }
  std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  const xcb_setup_t* setup = xcb_get_setup(c);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // the mask is in place

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("zelvo_first_draw: fork");
    return 1;
  }
  if (child == 0) {
    close(xcb_get_file_descriptor(c));
    execvp(argv[first], argv + first);
    std::fprintf(stderr, "zelvo_first_draw: cannot run %s: %s\n", argv[first], std::strerror(errno));
    _exit(127);
  }
  auto fail = [&](const char* why) {
    std::fprintf(stderr, "zelvo_first_draw: %s: %s\n", argv[first], why);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 1;
  };

  bool haveBase = false;
  uint32_t base = 0;
  struct Watched {
    xcb_window_t Window;
    bool Damaged;
  };
  std::vector<Watched> watched;
  const auto deadline = start + std::chrono::duration<double>(timeout);
  for (;;) {
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "zelvo_first_draw: %s ended before drawing anything\n", argv[first]);
      return 1;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return fail("drew nothing in time");
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const uint8_t type = e->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(e);
        if (!haveBase) {
          base = created->window & ~setup->resource_id_mask;
          haveBase = true;
        }
        if (std::getenv("ZELVO_FIRST_DRAW_TRACE"))
          std::fprintf(stderr, "created 0x%x %dx%d\n", created->window, created->width, created->height);
        if ((created->window & ~setup->resource_id_mask) == base) {
          xcb_damage_create(c, xcb_generate_id(c), created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
          watched.push_back({created->window, false});
        }
      } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
        const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
        if (std::getenv("ZELVO_FIRST_DRAW_TRACE")) std::fprintf(stderr, "damaged 0x%x\n", d->drawable);
        for (Watched& w : watched)
          if (w.Window == d->drawable) w.Damaged = true;
      }
      std::free(e);
    }
    xcb_flush(c);
    if (xcb_connection_has_error(c)) return fail("the X connection broke");
    for (Watched& w : watched) {
      if (!w.Damaged) continue;
      w.Damaged = false;
      std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
          xcb_get_geometry_reply(c, xcb_get_geometry(c, w.Window), nullptr), std::free);
      if (!g || !HoldsContent(c, w.Window, g->width, g->height, g->depth)) continue;
      const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      std::printf("%d %.1f %.1f\n", static_cast<int>(child), wall, ProcessorMs(child));
      std::fflush(stdout);
      xcb_disconnect(c);
      int status = 0;
      waitpid(child, &status, 0);
      return 0;
    }
  }
}
