// SPDX-License-Identifier: GPL-3.0-or-later
#include "xvfb_display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace dayvane::bench {

namespace {
// The same screen as the tests' real windows use.
constexpr char kScreen[] = "1280x800x24";
}  // namespace

XvfbDisplay::XvfbDisplay() {
  int number[2];
  if (pipe(number) != 0) return;
  server_ = fork();
  if (server_ < 0) {
    close(number[0]);
    close(number[1]);
    return;
  }
  if (server_ == 0) {
    // Left behind by a benchmark that was killed, the server would hold its display forever.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    close(number[0]);
    const std::string fd = std::to_string(number[1]);
    // Without -noreset the server resets as each probe leaves, and a probe that connects in that
    // moment is refused.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", kScreen,
           "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(number[1]);
  // The server writes its display number once it accepts clients; the pipe closes without a
  // number when it fails.
  std::string written;
  char buffer[16];
  for (;;) {
    const ssize_t got = read(number[0], buffer, sizeof buffer);
    if (got > 0) {
      written.append(buffer, static_cast<std::size_t>(got));
      if (written.find('\n') != std::string::npos) break;
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(number[0]);
  char* end = nullptr;
  const long display = std::strtol(written.c_str(), &end, 10);
  if (end == written.c_str() || *end != '\n') return;
  char name[24];
  std::snprintf(name, sizeof name, ":%ld", display);
  name_ = std::string(name);
}

XvfbDisplay::~XvfbDisplay() {
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  while (waitpid(server_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace dayvane::bench
