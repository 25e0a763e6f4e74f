// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls at their design places: name, parent, position, and the size of
// every control that does not size itself to its text.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <QRect>
#include <QSize>
#include <QWidget>

#include "app_fixture.h"

namespace dayvane::testing {
namespace {

// Compares the controls of the started main window with a table of expected places. Each
// MainControlPlace row becomes one test, which looks the control up by its object name and then
// checks its parent, position, optional size and visibility. The table is the only place to edit
// when a control is moved, resized or put into another panel.
struct MainControlPlace {
  const char* name;
  const char* parent;  // "Form1" for the window itself
  QPoint position;
  std::optional<QSize> size;  // none for a label, which sizes itself to its text
  friend void PrintTo(const MainControlPlace& c, std::ostream* out) { *out << c.name; }
};

class MainWindowLayoutTest : public ProgramTest,
                             public ::testing::WithParamInterface<MainControlPlace> {};

TEST_P(MainWindowLayoutTest, ControlStandsAtItsDesignPlace) {
  const MainControlPlace& c = GetParam();
  Start();
  // The search goes through all levels of children, so a control inside a panel is found from the
  // window too; the parent check below tells on which level it stands.
  const auto* control = Main().findChild<QWidget*>(QString::fromLatin1(c.name));
  ASSERT_NE(control, nullptr);
  // The fatal assertions end the test here, before a null pointer could be dereferenced.
  ASSERT_NE(control->parentWidget(), nullptr);
  EXPECT_EQ(control->parentWidget()->objectName().toStdString(), c.parent);
  // Positions count from the parent's corner, not the window's: Edit1 at (116, 4) in Panel1 at (7,
  // 23) stands at (123, 27) in the window.
  EXPECT_EQ(control->pos(), c.position);
  if (c.size) {
    EXPECT_EQ(control->size(), *c.size);
  }
  // A child counts as visible only when its ancestors are shown too, so this also needs the window
  // that Start brings up.
  EXPECT_TRUE(control->isVisible());
}

// Many places depend on each other. Panel5, Panel7 and Panel6 form one strip: 7 + 55 = 62, 62 + 77
// = 139. Some neighbours overlap by a pixel: Button1 ends at 92 + 18 = 110 while Panel4 begins at
// 109.
INSTANTIATE_TEST_SUITE_P(
    Controls, MainWindowLayoutTest,
    ::testing::Values(MainControlPlace{"Panel1", "Form1", {7, 23}, QSize(186, 28)},
                      MainControlPlace{"Edit1", "Panel1", {116, 4}, QSize(45, 21)},
                      MainControlPlace{"Label1", "Panel1", {86, 6}, std::nullopt},
                      MainControlPlace{"StringGrid2", "Form1", {7, 54}, QSize(186, 56)},
                      MainControlPlace{"Label2", "Panel1", {8, 6}, std::nullopt},
                      MainControlPlace{"Button1", "Form1", {92, 379}, QSize(18, 46)},
                      MainControlPlace{"StringGrid3", "Form1", {7, 449}, QSize(186, 130)},
                      MainControlPlace{"StringGrid1", "Form1", {7, 174}, QSize(186, 186)},
                      MainControlPlace{"Button3", "Form1", {59, 131}, QSize(83, 20)},
                      MainControlPlace{"Button4", "Form1", {59, 150}, QSize(83, 20)},
                      MainControlPlace{"Label6", "Form1", {47, 3}, std::nullopt},
                      MainControlPlace{"Image1", "Form1", {149, 136}, QSize(40, 30)},
                      MainControlPlace{"Image2", "Form1", {11, 136}, QSize(40, 30)},
                      MainControlPlace{"Image3", "Form1", {8, 583}, QSize(185, 16)},
                      MainControlPlace{"Panel2", "Form1", {7, 424}, QSize(187, 24)},
                      MainControlPlace{"Label10", "Panel2", {6, 6}, std::nullopt},
                      MainControlPlace{"Panel3", "Form1", {7, 379}, QSize(85, 45)},
                      MainControlPlace{"Label3", "Panel3", {5, 23}, std::nullopt},
                      MainControlPlace{"Label5", "Panel3", {22, 7}, std::nullopt},
                      MainControlPlace{"Label4", "Panel3", {4, 7}, std::nullopt},
                      MainControlPlace{"Panel4", "Form1", {109, 379}, QSize(85, 45)},
                      MainControlPlace{"Label7", "Panel4", {5, 23}, std::nullopt},
                      MainControlPlace{"Label8", "Panel4", {22, 7}, std::nullopt},
                      MainControlPlace{"Label9", "Panel4", {4, 7}, std::nullopt},
                      MainControlPlace{"Panel5", "Form1", {7, 361}, QSize(55, 18)},
                      MainControlPlace{"Panel6", "Form1", {139, 361}, QSize(55, 18)},
                      MainControlPlace{"Panel7", "Form1", {62, 361}, QSize(77, 18)},
                      MainControlPlace{"Panel9", "Form1", {7, 3}, QSize(36, 18)},
                      MainControlPlace{"Image4", "Panel1", {164, 5}, QSize(17, 17)}),
    [](const ::testing::TestParamInfo<MainControlPlace>& info) { return info.param.name; });

}  // namespace
}  // namespace dayvane::testing
