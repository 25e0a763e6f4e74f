// SPDX-License-Identifier: GPL-3.0-or-later
#include "ratio_line.h"

#include <iostream>

namespace dayvane::bench {

void PrintRatio(const char* label, double numerator, double denominator) {
  const auto flags = std::cout.flags();
  // Sets three decimals and returns the old precision, put back below with the flags.
  const auto precision = std::cout.precision(3);
  std::cout << std::fixed << label << ": ";
  // Zero stands for a missing median; 3.0 over 2.0 prints 1.500.
  if (numerator > 0.0 && denominator > 0.0) {
    std::cout << numerator / denominator << "\n";
  } else {
    std::cout << "not measured\n";
  }
  std::cout.flags(flags);
  std::cout.precision(precision);
}

}  // namespace dayvane::bench
