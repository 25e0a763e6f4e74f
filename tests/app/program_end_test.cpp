// SPDX-License-Identifier: GPL-3.0-or-later
// The program's end: each window is deleted once, by its one owner, whichever small windows were
// made, in whichever order, and whichever window is shown or active at the end. A window deleted
// twice is a report of the sanitizer, which fails the test.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "app_fixture.h"
#include "support/window_activation.h"
#include "toolkit/form.h"

namespace dayvane::testing {
namespace {

enum class EndStep {
  kMakeInformation,  // asked for, hidden
  kMakeKeypad,
  kAboutYear,     // "About Year": the information window shown
  kKeypadButton,  // the keypad shown and active
  kActivateMain,
};

struct ProgramEndCase {
  const char* name;
  friend void PrintTo(const ProgramEndCase& c, std::ostream* out) { *out << c.name; }
  std::vector<EndStep> steps;
  int windows;  // the program's windows at its end
};

class ProgramEndTest : public ProgramTest, public ::testing::WithParamInterface<ProgramEndCase> {
 protected:
  void Take(EndStep step) {
    switch (step) {
      case EndStep::kMakeInformation:
        Information();
        break;
      case EndStep::kMakeKeypad:
        Keypad();
        break;
      case EndStep::kAboutYear:
        Click(*Main().Button3);
        ASSERT_TRUE(Information().isVisible());
        break;
      case EndStep::kKeypadButton:
        Click(*Main().Image4);
        testing::WindowSystemActivates(&Keypad());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Keypad()));
        break;
      case EndStep::kActivateMain:
        testing::WindowSystemActivates(&Main());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        break;
    }
  }
};

TEST_P(ProgramEndTest, EndingTheProgramDeletesEveryWindowOnce) {
  const ProgramEndCase& c = GetParam();
  Start();
  for (const EndStep step : c.steps) ASSERT_NO_FATAL_FAILURE(Take(step));
  std::vector<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (dynamic_cast<Form*>(window) != nullptr) windows.emplace_back(window);
  ASSERT_EQ(windows.size(), static_cast<std::size_t>(c.windows));
  program_.reset();
  for (const QPointer<QWidget>& window : windows) EXPECT_TRUE(window.isNull());
  QApplication::processEvents();
  EXPECT_TRUE(errors_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramEndTest,
    ::testing::Values(
        ProgramEndCase{"MainWindowAlone", {}, 1},
        ProgramEndCase{"InformationMadeHidden", {EndStep::kMakeInformation}, 2},
        ProgramEndCase{"KeypadMadeHidden", {EndStep::kMakeKeypad}, 2},
        ProgramEndCase{
            "InformationMadeFirst", {EndStep::kMakeInformation, EndStep::kMakeKeypad}, 3},
        ProgramEndCase{"KeypadMadeFirst", {EndStep::kMakeKeypad, EndStep::kMakeInformation}, 3},
        ProgramEndCase{"BothShownKeypadActive", {EndStep::kAboutYear, EndStep::kKeypadButton}, 3},
        ProgramEndCase{"BothShownMainActive",
                       {EndStep::kKeypadButton, EndStep::kAboutYear, EndStep::kActivateMain},
                       3}),
    [](const ::testing::TestParamInfo<ProgramEndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dayvane::testing
