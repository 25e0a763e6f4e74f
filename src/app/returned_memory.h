// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane {

// Memory that a large text held goes back to the system once the text is gone. glibc's allocator
// otherwise raises the size from which it maps blocks of their own each time it frees one, up to
// 32 MB, and then keeps the freed memory of smaller large blocks for the process: six pastes of a
// megabyte into the year box would leave some 40 MB resident after a year was typed over them.
// Run once, before anything is allocated.
void ReturnLargeBlocksToTheSystem();

}  // namespace dayvane
