// zelvo_measure COMMAND [ARGS...]: runs the command once with its output thrown away and prints
// "WALL_US PEAK_KB CPU_US": the wall time from fork to exit, and the peak resident memory and the
// processor time (user and system) that wait4 reports.
// Measuring here, not in the shell, keeps the shell's and /usr/bin/time's own start-up out of
// the figures, where they would make every command look alike.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: zelvo_measure COMMAND [ARGS...]\n", stderr);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("zelvo_measure: fork");
    return 1;
  }
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) {
    std::perror("zelvo_measure: wait4");
    return 1;
  }
  const auto wall = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "zelvo_measure: %s failed (status %d)\n", argv[1], status);
    return 1;
  }
  const auto micros = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; };
  std::printf("%lld %ld %lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(wall).count()),
              usage.ru_maxrss, micros(usage.ru_utime) + micros(usage.ru_stime));
  return 0;
}
