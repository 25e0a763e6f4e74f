// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator both front-ends take from the locale's decimal point.
#include "engine/decimal_separator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dayvane {
namespace {

struct SeparatorCase {
  const char* name;
  friend void PrintTo(const SeparatorCase& c, std::ostream* out) { *out << c.name; }
  const char* localePoint;
  char separator;
};

class DecimalSeparatorOfTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(DecimalSeparatorOfTest, TakesOneAsciiCharacterOrThePoint) {
  EXPECT_EQ(DecimalSeparatorOf(GetParam().localePoint), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    LocalePoints, DecimalSeparatorOfTest,
    ::testing::Values(SeparatorCase{"Point", ".", '.'}, SeparatorCase{"Comma", ",", ','},
                      SeparatorCase{"NoPoint", nullptr, '.'}, SeparatorCase{"Empty", "", '.'},
                      // U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
                      SeparatorCase{"NotAscii", "\xD9\xAB", '.'},
                      SeparatorCase{"TwoCharacters", ",.", '.'}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dayvane
