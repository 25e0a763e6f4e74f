// SPDX-License-Identifier: GPL-3.0-or-later
// A fill that a text cannot be read on is moved towards black under a light text and towards
// white under a dark one, from every start, black and white included.
#include <gtest/gtest.h>

#include <ostream>

#include <QColor>

#include "toolkit/contrast.h"

namespace dayvane {
namespace {

struct FillCase {
  const char* name;
  friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }
  QColor fill;
  QColor text;
  bool darker;  // the fill must end darker than it began; otherwise lighter
};

class ReadableFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ReadableFillTest, StepsTowardsTheEndTheTextReadsOn) {
  const FillCase& c = GetParam();
  ASSERT_LT(ContrastRatio(c.fill, c.text), kReadableContrast);
  const QColor readable = ReadableFill(c.fill, c.text);
  EXPECT_GE(ContrastRatio(readable, c.text), kReadableContrast) << readable.name().toStdString();
  if (c.darker)
    EXPECT_LT(readable.valueF(), c.fill.valueF()) << readable.name().toStdString();
  else
    EXPECT_GT(readable.lightnessF(), c.fill.lightnessF()) << readable.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fills, ReadableFillTest,
    ::testing::Values(FillCase{"BlackTextOnBlack", Qt::black, Qt::black, false},
                      FillCase{"WhiteTextOnWhite", Qt::white, Qt::white, true},
                      FillCase{"BlackTextOnDarkBlue", QColor(0, 0, 128), Qt::black, false},
                      FillCase{"WhiteTextOnLightBlue", QColor(48, 140, 198), Qt::white, true},
                      // Grey text lighter than its fill: black is still where it reads.
                      FillCase{"LightGreyTextOnPaleGrey", QColor(200, 200, 200),
                               QColor(170, 170, 170), true}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(ReadableFill, LeavesAFillTheTextReadsOn) {
  EXPECT_EQ(ReadableFill(Qt::black, Qt::white), QColor(Qt::black));
  EXPECT_EQ(ReadableFill(Qt::white, Qt::black), QColor(Qt::white));
}

}  // namespace
}  // namespace dayvane
