// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/returned_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dayvane {

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
  // glibc's own starting value, 128 KiB, kept: setting it ends the raising.
  constexpr int kMappedFrom = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

}  // namespace dayvane
