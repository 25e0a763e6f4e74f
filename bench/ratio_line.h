// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane::bench {

// Prints "label: R" with R = numerator / denominator to three decimals, or "label: not measured"
// when either is missing. `make bench` gathers these lines at the end of its output.
void PrintRatio(const char* label, double numerator, double denominator);

}  // namespace dayvane::bench
