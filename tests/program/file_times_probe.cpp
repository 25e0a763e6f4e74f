// SPDX-License-Identifier: GPL-3.0-or-later
// Sets a file's times to "now" and reads them back through the C library's own calls, as a cache
// writer such as fontconfig does: file_times_probe FILE prints the modification time that
// stat() and fstat() then give, in seconds since the epoch, one a line.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: file_times_probe FILE\n");
    return 2;
  }
  struct stat by_path {};
  struct stat by_descriptor {};
  const int file = ::open(argv[1], O_RDONLY);
  if (::utimes(argv[1], nullptr) != 0 || ::stat(argv[1], &by_path) != 0 || file < 0 ||
      ::fstat(file, &by_descriptor) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  ::close(file);
  std::printf("%lld\n%lld\n", static_cast<long long>(by_path.st_mtime),
              static_cast<long long>(by_descriptor.st_mtime));
  return 0;
}
