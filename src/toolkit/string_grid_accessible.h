// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane {

// Makes assistive technology read a string grid as a table: a cell for each of its cells, row by
// row, named by its text; the first fixed column's texts head the rows. Installed once, with the
// toolkit's other interfaces (InstallAccessibleInterfaces).
void InstallStringGridAccessibleFactory();

}  // namespace dayvane
