// SPDX-License-Identifier: GPL-3.0-or-later
// The guard reports a failure's whole text, also where what() would stop at a NUL byte.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "engine/failure.h"
#include "engine/number_text.h"
#include "toolkit/event_guard.h"

namespace dayvane::testing {
namespace {

using namespace std::string_literals;

TEST(EventGuardTest, ReportsTheWholeTextOfAYearTextHoldingANulByte) {
  RecordingReporter reporter;
  EventGuard guard(reporter, FailureMessage);
  guard.Run([] { ParseYear("1\0002"s, '.'); });
  EXPECT_EQ(reporter.messages,
            std::vector<std::string>{"'1\0002' is not a valid floating point value"s});
}

}  // namespace
}  // namespace dayvane::testing
