// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window can be read, on the desktop's default colours and on a dark palette:
// its ink stands at least 4.5 : 1 against the pixels behind it, as the windows show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include "app_fixture.h"
#include "contrast_ratio.h"
#include "toolkit/contrast.h"
#include "toolkit/image.h"
#include "toolkit/string_grid.h"

namespace dayvane::testing {
namespace {

// A dark desktop's colours, as a dark GTK theme hands them to Qt: light text on dark faces.
QPalette DarkPalette() {
  QPalette dark(QColor(64, 64, 64), QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
  dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
  dark.setColor(QPalette::Text, QColor(255, 255, 255));
  dark.setColor(QPalette::Base, QColor(45, 45, 45));
  dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
  dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
  dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  dark.setColor(QPalette::BrightText, QColor(255, 255, 255));
  return dark;
}

// A text as a window shows it: where it stands in the window, and what it says.
struct ShownText {
  std::string name;  // the control, and the cell for a grid
  QRect place;       // in the window's pixels, the control's frame left out
  std::string text;
};

QRect InWindow(const QWidget& control, QRect rect) {
  return QRect(control.mapTo(control.window(), rect.topLeft()), rect.size());
}

std::string NameOf(const QWidget& control) {
  const QWidget* parent = control.parentWidget();
  if (control.objectName().isEmpty() && parent != nullptr) return NameOf(*parent) + " caption";
  return control.objectName().toStdString();
}

bool HasText(const QString& text) {
  return !text.trimmed().isEmpty();
}

// Every text the window shows: captions of labels and panels, buttons, boxes, grid cells, and
// the two pictures that carry text (the status line and the keypad button).
std::vector<ShownText> TextsOf(const QWidget& window, const std::vector<const Image*>& pictures) {
  std::vector<ShownText> texts;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      if (HasText(label->text()))
        texts.push_back(
            {NameOf(*label), InWindow(*label, label->contentsRect()), label->text().toStdString()});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
      // Inside the style's frame of two pixels and its focus frame.
      if (HasText(button->text()))
        texts.push_back({NameOf(*button), InWindow(*button, button->rect().adjusted(3, 3, -3, -3)),
                         button->text().toStdString()});
    } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
      if (HasText(box->text()))
        texts.push_back({NameOf(*box), InWindow(*box, box->rect().adjusted(2, 2, -2, -2)),
                         box->text().toStdString()});
    } else if (const auto* grid = qobject_cast<const StringGrid*>(control)) {
      const GridLayout& layout = grid->Layout();
      for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
          const QString& text = grid->CellText({column, row});
          if (!HasText(text)) continue;
          // Inside the focus frame of the keyboard cell.
          const QRect cell = grid->CellRect({column, row}).adjusted(1, 1, -1, -1);
          texts.push_back(
              {NameOf(*grid) + " cell " + std::to_string(column) + "," + std::to_string(row),
               InWindow(*grid, cell.translated(grid->ClientOrigin())), text.toStdString()});
        }
      }
    }
  }
  for (const Image* picture : pictures) {
    // Inside the picture's one-pixel border.
    texts.push_back({NameOf(*picture), InWindow(*picture, picture->rect().adjusted(1, 1, -1, -1)),
                     picture->accessibleName().toStdString()});
  }
  return texts;
}

// The colour most pixels of the place have: what the text stands on.
QColor Background(const QImage& place) {
  std::map<QRgb, int> counts;
  for (int x = 0; x < place.width(); ++x)
    for (int y = 0; y < place.height(); ++y) ++counts[place.pixel(x, y)];
  return QColor(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                  return a.second < b.second;
                })->first);
}

// The text's strongest ink against its background: the ink's own colour where a stroke covers
// whole pixels. A text drawn in its background's colour has none and reads 1 : 1.
struct Ink {
  QColor colour;
  QColor background;
  double contrast;
};

Ink StrongestInk(const QImage& place) {
  const QColor background = Background(place);
  Ink strongest{background, background, 1};
  for (int x = 0; x < place.width(); ++x) {
    for (int y = 0; y < place.height(); ++y) {
      const QColor pixel(place.pixel(x, y));
      const double contrast = Contrast(background, pixel);
      if (contrast > strongest.contrast) strongest = {pixel, background, contrast};
    }
  }
  return strongest;
}

// The texts whose own colours, both given by the design, stand below 4.5 : 1, and why they are
// kept: none.
const std::vector<std::string> kPairsKeptAsDesigned = {};

enum class Desktop { Default, Dark };

class ContrastTest : public ProgramTest, public ::testing::WithParamInterface<Desktop> {
 protected:
  void SetUp() override {
    defaultPalette_ = QApplication::palette();
    if (GetParam() == Desktop::Dark) QApplication::setPalette(DarkPalette());
  }
  void TearDown() override {
    ProgramTest::TearDown();
    QApplication::setPalette(defaultPalette_);
  }

  // Every text of the window, with the contrast its pixels show.
  void ExpectReadable(QWidget& window, const std::vector<const Image*>& pictures = {}) {
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) box->deselect();
    const QImage shown = window.grab().toImage();
    const std::vector<ShownText> texts = TextsOf(window, pictures);
    ASSERT_FALSE(texts.empty());
    for (const ShownText& text : texts) {
      if (std::find(kPairsKeptAsDesigned.begin(), kPairsKeptAsDesigned.end(), text.name) !=
          kPairsKeptAsDesigned.end())
        continue;
      const Ink ink = StrongestInk(shown.copy(text.place));
      EXPECT_GE(ink.contrast, 4.5)
          << window.objectName().toStdString() << " / " << text.name << " \"" << text.text
          << "\": " << ink.colour.name().toStdString() << " on "
          << ink.background.name().toStdString();
    }
  }

 private:
  QPalette defaultPalette_;
};

TEST_P(ContrastTest, EveryTextOfTheMainWindowCanBeRead) {
  Start();
  // A date memorized and a second one selected: the result grid holds its values.
  Click(*Main().Button1);
  PressDay(3, 3);
  for (Handler chooseLanguage :
       std::vector<Handler>{[this] { Main().Image2Click(); }, [this] { Main().Image1Click(); }}) {
    chooseLanguage();
    Main().ShowStatusHint(TForm1::kHintAboutAuthor);
    ExpectReadable(Main(), {Main().Image3, Main().Image4});
  }
}

TEST_P(ContrastTest, EveryTextOfTheInformationWindowCanBeRead) {
  Start();
  Click(*Main().Button3);
  ExpectReadable(Information());
  Click(*Main().Button4);
  ExpectReadable(Information());
}

TEST_P(ContrastTest, EveryTextOfTheKeypadCanBeRead) {
  Start();
  Click(*Main().Image4);
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Keypad(); }));
  Keypad().Edit1->SetText("-1234");
  ExpectReadable(Keypad());
}

INSTANTIATE_TEST_SUITE_P(Desktops, ContrastTest, ::testing::Values(Desktop::Default, Desktop::Dark),
                         [](const ::testing::TestParamInfo<Desktop>& info) {
                           return info.param == Desktop::Default ? "DefaultColours" : "DarkPalette";
                         });

// A fill that a text cannot be read on is moved towards black under a light text and towards
// white under a dark one, from every start, black and white included.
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
  ASSERT_LT(Contrast(c.fill, c.text), kReadableContrast);
  const QColor readable = ReadableFill(c.fill, c.text);
  EXPECT_GE(Contrast(readable, c.text), kReadableContrast) << readable.name().toStdString();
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

// The window's contrast ratio, worked out without the power function, against WCAG's formula:
// channels on both sides of the linear segment's end, 8-bit and 16-bit ones, and the ends.
TEST(ContrastRatio, MatchesTheFormulaWithPower) {
  const struct {
    QColor a;
    QColor b;
  } pairs[] = {
      {Qt::black, Qt::white},
      {QColor(10, 10, 10), Qt::black},  // 10/255 lies on the linear segment, 11/255 beyond it
      {QColor(11, 11, 11), Qt::white},
      {QColor(21, 83, 158), Qt::white},
      {QColor(48, 140, 198), QColor(240, 240, 240)},
      {QColor(200, 200, 200), QColor(170, 170, 170)},
      {QColor::fromRgbF(0.0405f, 0.5001f, 0.9999f), QColor::fromRgbF(1.0f, 0.0394f, 0.25f)},
  };
  for (const auto& pair : pairs) {
    const double expected = Contrast(pair.a, pair.b);
    EXPECT_NEAR(ContrastRatio(pair.a, pair.b), expected, expected * 1e-13)
        << pair.a.name().toStdString() << " " << pair.b.name().toStdString();
  }
}

TEST(ReadableFill, LeavesAFillTheTextReadsOn) {
  EXPECT_EQ(ReadableFill(Qt::black, Qt::white), QColor(Qt::black));
  EXPECT_EQ(ReadableFill(Qt::white, Qt::black), QColor(Qt::white));
}

}  // namespace
}  // namespace dayvane::testing
