// vlm_measure PROGRAM ARGS...
// Runs PROGRAM without a shell, its output passed through, then prints
// "wall_seconds=S cpu_seconds=C peak_rss_kb=K exit=E" on standard error
// (C: user and system time of the program and its children). Exits with the
// program's status.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vlm_measure PROGRAM ARGS...\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("vlm_measure: fork");
    return 2;
  }
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror("vlm_measure: exec");
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) < 0) {
    std::perror("vlm_measure: wait4");
    return 2;
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  const double cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  std::fprintf(stderr, "wall_seconds=%.3f cpu_seconds=%.3f peak_rss_kb=%ld exit=%d\n", wall.count(), cpu,
               usage.ru_maxrss, code);
  return code;
}
