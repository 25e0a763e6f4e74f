// SPDX-License-Identifier: GPL-3.0-or-later
// The status line and its hints, the keypad button and the two flags, drawn pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QTest>

#include "app_fixture.h"
#include "toolkit/image.h"

namespace dayvane::testing {
namespace {

// Expected colours, written out here rather than read from the program. The near-black button
// border differs from kBlack on purpose of the keypad test, which tells border and mark apart by
// it.
constexpr Rgb kStatusFill{249, 243, 68};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kButtonGreen{10, 170, 10};
constexpr Rgb kButtonBorder{10, 10, 10};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBandBlue{60, 60, 255};
constexpr Rgb kFieldBlue{10, 10, 255};
constexpr Rgb kRed{255, 0, 0};
// A colour the program never draws, left on the status line to see whether it gets cleared.
constexpr Rgb kMarker{1, 2, 3};
// Inside the frame, whose inner area runs from (1, 1) to (183, 14), and close to its far corner.
// The hints used together with the marker must not reach it, or drawing them would overwrite it.
constexpr QPoint kMarkerPoint{182, 14};

// Comparing colours as text makes a failed check print the three channels as numbers.
std::string ColorText(Rgb color) {
  return "(" + std::to_string(color.red) + ", " + std::to_string(color.green) + ", " +
         std::to_string(color.blue) + ")";
}

// Drops the alpha channel. The casts are needed because qRed and its siblings return int, which
// braces would refuse to narrow to a byte.
Rgb ColorOf(QRgb pixel) {
  return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
          static_cast<std::uint8_t>(qBlue(pixel))};
}

// A pixel of an image control, read from its picture: at the tests' scale of 1x, each pixel of
// the control is one pixel of the picture.
Rgb PixelOf(const Image& image, int x, int y) {
  const QImage& picture = image.Picture();
  // An ASSERT cannot be used in a function that returns a value, so a wrong scale is reported and
  // the pixel is still read.
  EXPECT_EQ(picture.size(), QSize(image.Width(), image.Height())) << "not drawn at 1x";
  return ColorOf(picture.pixel(x, y));
}

// The empty status line: a one-pixel black frame around the status fill.
QImage Frame() {
  QImage frame(185, 16, QImage::Format_RGB32);
  frame.fill(qRgb(kStatusFill.red, kStatusFill.green, kStatusFill.blue));
  // The last row is 15 and the last column 184, one less than the picture's height and width.
  for (int x = 0; x < 185; ++x) {
    frame.setPixel(x, 0, qRgb(0, 0, 0));
    frame.setPixel(x, 15, qRgb(0, 0, 0));
  }
  for (int y = 0; y < 16; ++y) {
    frame.setPixel(0, y, qRgb(0, 0, 0));
    frame.setPixel(184, y, qRgb(0, 0, 0));
  }
  return frame;
}

// Where the two pictures differ, for a readable failure.
std::vector<std::string> Differences(const QImage& actual, const QImage& expected) {
  // An empty result means the pictures are equal, so the tests compare it with an empty list.
  std::vector<std::string> differences;
  // Sizes are compared first, because the loops below read both pictures at the same coordinates.
  if (actual.size() != expected.size()) return {"sizes differ"};
  for (int x = 0; x < actual.width(); ++x) {
    for (int y = 0; y < actual.height(); ++y) {
      const Rgb got = ColorOf(actual.pixel(x, y));
      const Rgb want = ColorOf(expected.pixel(x, y));
      // The comparison goes through Rgb, so a difference in alpha alone does not count.
      if (got != want) {
        differences.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                              ColorText(got) + " instead of " + ColorText(want));
      }
      // Stops at five entries, which keeps the message short when whole pictures differ.
      if (differences.size() == 5) return differences;
    }
  }
  return differences;
}

// Remembers which widgets the mouse moves were meant for, including those Qt drops because the
// widget does not track the mouse.
class MoveRecorder : public QObject {
 public:
  // A filter on the application object sees an event before its receiver does, whichever widget
  // that is.
  MoveRecorder() { qApp->installEventFilter(this); }
  ~MoveRecorder() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) receivers.push_back(receiver);
    // Returning false lets the event go on to its receiver, so recording does not change what the
    // program does.
    return false;
  }
  // Pointers for comparison only, not owned. Other objects may be recorded as well, so a test
  // looks for its control among them.
  std::vector<QObject*> receivers;
};

class StatusLineTest : public ProgramTest {
 protected:
  QWidget& Control(const std::string& name) {
    // findChild searches only below the main window, so the window itself has to be matched by
    // name.
    if (name == "Form1") return Main();
    QWidget* control = Main().findChild<QWidget*>(QString::fromStdString(name));
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  // A test that needs an earlier state of the line keeps a copy() of this picture before it goes
  // on.
  const QImage& StatusPicture() { return Main().Image3->Picture(); }
  // The pictures' fills are fixed colours chosen for the light desktop's window text, black:
  // their text keeps that colour on any desktop.
  Rgb TextColor() { return {0, 0, 0}; }

  // A real move onto the control from outside the window, so that the pointer does move even
  // when an earlier test left it at the same place.
  void MoveOnto(const std::string& name, QPoint at = QPoint(-1, -1)) {
    // The events are processed before the second move, so that the program sees two moves and not
    // just the final position.
    QCursor::setPos(0, 0);
    QApplication::processEvents();
    MoveTo(Control(name), at);
  }

  // The control's middle, or else a point of it that no sibling stacked above it covers.
  QPoint UncoveredPoint(QWidget& control) {
    const auto uncovered = [&](QPoint at) {
      // childAt expects the parent's coordinates and returns the topmost widget there. Anything
      // lying over the point, be it a sibling or the control's own child, makes the comparison
      // fail.
      return control.parentWidget()->childAt(control.mapToParent(at)) == &control;
    };
    if (uncovered(control.rect().center())) return control.rect().center();
    // Searches column by column from the top left and takes the first free point, so the same
    // layout gives the same point.
    for (int x = 0; x < control.width(); ++x)
      for (int y = 0; y < control.height(); ++y)
        if (uncovered({x, y})) return {x, y};
    // Marks the test as failed without leaving the function, which still has to return a point.
    ADD_FAILURE() << control.objectName().toStdString() << " is covered everywhere";
    return control.rect().center();
  }

  // The status line as the hint should leave it when drawn on a cleared line, painted here on
  // the bare frame: black, the window's 8-point sans-serif without
  // antialiasing and with full hinting, the text's top left at (1, 1), nothing behind it.
  QImage ClearedLineWith(const std::string& hint) {
    QImage line = Frame();
    QFont font(QStringLiteral("Liberation Sans"));
    // The fallback if no font of that name is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    QPainter painter(&line);
    painter.setFont(font);
    const Rgb text = TextColor();
    painter.setPen(QColor(text.red, text.green, text.blue));
    // The rectangle has the size of the line but starts at (1, 1), so it reaches one pixel past
    // the right and bottom edges, where the painter clips.
    painter.drawText(QRect(QPoint(1, 1), line.size()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(hint));
    // Painting must be finished before the picture is returned, as the painter would otherwise
    // still be active on it.
    painter.end();
    return line;
  }

  // Changes the picture only, not the hint id, so the program does not know that the line was
  // touched.
  void PutMarker() { Main().Image3->SetPixel(kMarkerPoint.x(), kMarkerPoint.y(), kMarker); }
  // True as long as the line has not been cleared and nothing was drawn over the point since
  // PutMarker().
  bool MarkerStays() {
    return PixelOf(*Main().Image3, kMarkerPoint.x(), kMarkerPoint.y()) == kMarker;
  }
};

TEST_F(StatusLineTest, ClearingDrawsTheBareFrame) {
  Start();
  Main().ClearStatusLine();
  EXPECT_EQ(Differences(StatusPicture(), Frame()), std::vector<std::string>{});
  // Clearing wipes the picture but keeps the hint id, here the 3 set at the start.
  EXPECT_EQ(State().statusHintId, 3);
}

struct PixelCase {
  const char* name;
  const char* image;
  int x;
  int y;
  Rgb color;
  friend void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.name; }
};

// Spot checks on both sides of the borders and bands, each reported under its own name. The tests
// further down compare whole pictures.
class PixelTest : public StatusLineTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(PixelTest, DrawnPixelHasItsColour) {
  const PixelCase& c = GetParam();
  Start();
  // Start() leaves a hint on the status line, whose text could cover a pixel that should show the
  // plain fill.
  if (std::string(c.image) == "Image3") Main().ClearStatusLine();
  // A cast to a reference throws when the named control is not an image, so a wrong name in the
  // table fails the test.
  const Image& image = dynamic_cast<Image&>(Control(c.image));
  EXPECT_EQ(ColorText(PixelOf(image, c.x, c.y)), ColorText(c.color));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PixelTest,
    ::testing::Values(PixelCase{"StatusTopLeft", "Image3", 0, 0, kBlack},
                      PixelCase{"StatusBottomRight", "Image3", 184, 15, kBlack},
                      PixelCase{"StatusTopMiddle", "Image3", 92, 0, kBlack},
                      PixelCase{"StatusBottomMiddle", "Image3", 92, 15, kBlack},
                      PixelCase{"StatusInsideTopLeft", "Image3", 1, 1, kStatusFill},
                      PixelCase{"StatusInsideBottomRight", "Image3", 183, 14, kStatusFill},
                      PixelCase{"RussianLastWhiteRow", "Image1", 5, 9, kWhite},
                      PixelCase{"RussianFirstBlueRow", "Image1", 5, 10, kBandBlue},
                      PixelCase{"RussianLastBlueRow", "Image1", 5, 19, kBandBlue},
                      PixelCase{"RussianFirstRedRow", "Image1", 5, 20, kRed},
                      PixelCase{"RussianRightBorder", "Image1", 39, 15, kBlack},
                      PixelCase{"RussianBottomBorder", "Image1", 5, 29, kBlack},
                      PixelCase{"EnglishCorner", "Image2", 0, 0, kBlack},
                      PixelCase{"EnglishFirstDiagonal", "Image2", 1, 1, kRed},
                      PixelCase{"EnglishCrossMiddle", "Image2", 20, 15, kRed},
                      PixelCase{"EnglishLeftOfUpright", "Image2", 16, 5, kFieldBlue},
                      PixelCase{"EnglishUprightLeftEdge", "Image2", 17, 5, kWhite},
                      PixelCase{"EnglishUprightMiddle", "Image2", 19, 5, kRed},
                      PixelCase{"EnglishUprightRightEdge", "Image2", 22, 5, kWhite},
                      PixelCase{"EnglishRightOfUpright", "Image2", 24, 5, kFieldBlue},
                      PixelCase{"EnglishAboveCrossbar", "Image2", 5, 11, kFieldBlue},
                      PixelCase{"EnglishCrossbarTopEdge", "Image2", 5, 12, kWhite},
                      PixelCase{"EnglishCrossbarMiddle", "Image2", 5, 14, kRed},
                      PixelCase{"EnglishCrossbarBottomEdge", "Image2", 5, 17, kWhite},
                      PixelCase{"EnglishBelowCrossbar", "Image2", 5, 19, kFieldBlue},
                      PixelCase{"EnglishSecondDiagonal", "Image2", 38, 1, kRed},
                      PixelCase{"EnglishFirstDiagonalEnd", "Image2", 38, 28, kRed},
                      PixelCase{"KeypadLeftBorder", "Image4", 0, 8, kButtonBorder},
                      PixelCase{"KeypadCorner", "Image4", 16, 16, kButtonBorder},
                      PixelCase{"KeypadFace", "Image4", 1, 15, kButtonGreen}),
    [](const ::testing::TestParamInfo<PixelCase>& info) { return info.param.name; });

TEST_F(StatusLineTest, RussianFlagIsThreeBandsInAFrame) {
  Start();
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 30; ++y) {
      // Three bands of ten rows: 0 to 9, 10 to 19 and 20 to 29. The frame is applied afterwards
      // because it covers the ends of the bands.
      Rgb expected = y < 10 ? kWhite : y < 20 ? kBandBlue : kRed;
      if (x == 0 || y == 0 || x == 39 || y == 29) expected = kBlack;
      // An ASSERT stops at the first wrong pixel instead of reporting up to 1200 of them.
      ASSERT_EQ(ColorText(PixelOf(*Main().Image1, x, y)), ColorText(expected)) << x << ", " << y;
    }
  }
}

// Red on any narrow band, white on any wide one, field blue elsewhere, inside a black frame.
Rgb UnionFlagColor(int x, int y) {
  // The frame is decided first, since the cross and the diagonals run into it and would otherwise
  // colour it.
  if (x == 0 || y == 0 || x == 39 || y == 29) return kBlack;
  // Vertical distance to the line y = 3x / 4, which falls 30 rows over the 40 columns. At (38, 28)
  // it is |28.5 - 28| = 0.5, so the pixel is red.
  const double firstDiagonal = std::fabs(3.0 * x / 4.0 - y);
  // The mirror image of the first diagonal: (117 - 3x) / 4 is 3(39 - x) / 4, which reaches 0 at
  // the right edge. At (38, 1) the distance is |0.75 - 1| = 0.25.
  const double secondDiagonal = std::fabs((117.0 - 3.0 * x) / 4.0 - y);
  // The bound is exclusive. On the upright, a half width of 2 takes columns 19 to 21 and one of 4
  // takes 17 to 23, so two white columns remain on each side of the red.
  const auto near = [&](double half) {
    return std::abs(x - 20) < half || std::abs(y - 15) < half || firstDiagonal < half ||
           secondDiagonal < half;
  };
  // Red must be tested before white, because a pixel within 2 of a line is also within 4. In row
  // 5, column 19 is red, 17 and 22 are white, 16 and 24 are blue.
  if (near(2)) return kRed;
  if (near(4)) return kWhite;
  return kFieldBlue;
}

TEST_F(StatusLineTest, EnglishFlagIsCrossAndDiagonalsInAFrame) {
  Start();
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 30; ++y) {
      ASSERT_EQ(ColorText(PixelOf(*Main().Image2, x, y)), ColorText(UnionFlagColor(x, y)))
          << x << ", " << y;
    }
  }
}

TEST_F(StatusLineTest, KeypadButtonIsAGreenSquareMarkedInBold) {
  Start();
  const Rgb text = TextColor();
  int markPixels = 0;
  for (int x = 0; x < 17; ++x) {
    for (int y = 0; y < 17; ++y) {
      // The mark is drawn last and may cover the border.
      const Rgb pixel = PixelOf(*Main().Image4, x, y);
      const bool border = x == 0 || y == 0 || x == 16 || y == 16;
      // A text pixel is accepted anywhere, even on the border. It can be told from the border
      // because that is (10, 10, 10) and the text pure black.
      if (pixel == text) {
        ++markPixels;
      } else {
        ASSERT_EQ(ColorText(pixel), ColorText(border ? kButtonBorder : kButtonGreen))
            << x << ", " << y;
      }
    }
  }
  // Without this, a button with no mark at all would pass the loop.
  EXPECT_GT(markPixels, 0);

  // The same mark drawn in the regular weight looks different.
  Image regular(&Main(), Main().Guard(), {"Regular", 0, 0, 17, 17});
  // Rebuilds the bare button by hand, with the same border and face, before the mark is written on
  // it.
  for (int x = 0; x < 17; ++x)
    for (int y = 0; y < 17; ++y)
      regular.SetPixel(x, y, x == 0 || y == 0 || x == 16 || y == 16 ? kButtonBorder : kButtonGreen);
  // With a clear brush the text gets no background box, so the green face stays visible between
  // the strokes.
  regular.SetBrushClear();
  regular.TextOut(2, 1, ">>");
  EXPECT_NE(Differences(regular.Picture(), Main().Image4->Picture()), std::vector<std::string>{});
}

TEST_F(StatusLineTest, StartupShowsTheFirstHintInBlack) {
  Start();
  EXPECT_EQ(State().statusHintId, 3);
  // A copy, so that the comparison uses the line as it was right after the start.
  const QImage atStartup = StatusPicture().copy();
  const Rgb text = TextColor();
  int textPixels = 0;
  // Walks the area inside the frame. A pixel must be exactly the text colour or exactly the fill,
  // so a blended edge from antialiasing would fail here.
  for (int x = 1; x < 184; ++x) {
    for (int y = 1; y < 15; ++y) {
      const Rgb pixel = ColorOf(atStartup.pixel(x, y));
      if (pixel == text) {
        ++textPixels;
      } else {
        ASSERT_EQ(ColorText(pixel), ColorText(kStatusFill)) << x << ", " << y;
      }
    }
  }
  EXPECT_GT(textPixels, 0);
  EXPECT_EQ(Differences(atStartup, ClearedLineWith(" ... ... ...")), std::vector<std::string>{});
}

TEST_F(StatusLineTest, StatusLineControlShowsItsPicture) {
  Start();
  // Renders the control as it appears on screen and converts it to the format of the expected
  // pictures. This catches a control that scales or shifts its picture.
  const QImage shown = Main().Image3->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Differences(shown, StatusPicture()), std::vector<std::string>{});
}

TEST_F(StatusLineTest, DrawingTheSameHintAgainChangesNothing) {
  Start();
  Main().ClearStatusLine();
  Main().Image3->TextOut(1, 1, " INFORMATION ABOUT AUTHOR");
  const QImage once = StatusPicture().copy();
  EXPECT_EQ(Differences(once, ClearedLineWith(" INFORMATION ABOUT AUTHOR")),
            std::vector<std::string>{});
  // The text is drawn over itself without clearing. Since its edges are not blended, the second
  // pass sets the same pixels to the same colour; antialiased edges would grow darker.
  Main().Image3->TextOut(1, 1, " INFORMATION ABOUT AUTHOR");
  EXPECT_EQ(Differences(StatusPicture(), once), std::vector<std::string>{});
}

// One row ties a control and a language to the hint id and the text expected on the line.
struct HintCase {
  const char* name;
  const char* control;
  QPoint at;  // (-1, -1): the middle of the control
  Lang lang;
  std::int32_t id;
  const char* hint;
  friend void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }
};

// Checks id and picture together, so an id that changes without the line being redrawn also fails.
class HintTest : public StatusLineTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, MoveOverAControlClearsTheLineAndShowsItsHint) {
  const HintCase& c = GetParam();
  Start();
  // Calls the handler directly, so that switching the language does not itself move the pointer
  // over the flag.
  if (c.lang == kRussian) Main().Image1Click();
  // Puts another hint on the line first, because a move to a hint with the same id does not clear
  // it. For id 12 the clock line's hint is used, for the others that of the result grid.
  Main().ShowStatusHint(c.id == TForm1::kHintResultGrid ? TForm1::kHintClockLine
                                                        : TForm1::kHintResultGrid);
  MoveOnto(c.control, c.at);
  EXPECT_EQ(State().statusHintId, c.id);
  const QImage shown = StatusPicture().copy();
  EXPECT_EQ(Differences(shown, ClearedLineWith(c.hint)), std::vector<std::string>{});
  EXPECT_TRUE(errors_.messages.empty());
}

// Ids 3, 5 and 8 belong to more than one control. The bare window is given a point of its own
// because its middle may lie under a control.
INSTANTIATE_TEST_SUITE_P(
    Controls, HintTest,
    ::testing::Values(
        HintCase{"RussianFlag", "Image1", {-1, -1}, kEnglish, 1, " SELECT RUSSIAN LANGUAGE"},
        HintCase{"EnglishFlag", "Image2", {-1, -1}, kEnglish, 2, " SELECT ENGLISH LANGUAGE"},
        HintCase{"BareWindow", "Form1", {3, 300}, kEnglish, 3, " ... ... ..."},
        HintCase{"StatusLine", "Image3", {-1, -1}, kEnglish, 3, " ... ... ..."},
        HintCase{"FirstDateHeading", "Panel5", {-1, -1}, kEnglish, 3, " ... ... ..."},
        HintCase{"SecondDateHeading", "Panel6", {-1, -1}, kEnglish, 3, " ... ... ..."},
        HintCase{"TodayButton", "Panel9", {-1, -1}, kEnglish, 4, " INSERT CURRENT DATE"},
        HintCase{"YearBox", "Edit1", {-1, -1}, kEnglish, 5, " ENTER YEAR"},
        HintCase{"KeypadButton", "Image4", {-1, -1}, kEnglish, 5, " ENTER YEAR"},
        HintCase{"DayGrid", "StringGrid1", {-1, -1}, kEnglish, 6, " SELECT DAY"},
        HintCase{"MonthPicker", "StringGrid2", {-1, -1}, kEnglish, 7, " SELECT MONTH"},
        HintCase{"MemorizeButton", "Button1", {-1, -1}, kEnglish, 8, " MEMORIZE DATE"},
        HintCase{"MemorizePanel", "Panel7", {-1, -1}, kEnglish, 8, " MEMORIZE DATE"},
        HintCase{"AboutYear", "Button3", {-1, -1}, kEnglish, 9, " INFORMATION ABOUT YEAR"},
        HintCase{"AboutAuthor", "Button4", {-1, -1}, kEnglish, 10, " INFORMATION ABOUT AUTHOR"},
        HintCase{"ClockLine", "Label6", {-1, -1}, kEnglish, 11, " CURRENT DATE AND TIME"},
        HintCase{"ResultGrid", "StringGrid3", {-1, -1}, kEnglish, 12, " DIFFERENCE IN DATES"},
        HintCase{"RussianFlagInRussian", "Image1", {-1, -1}, kRussian, 1, " ВЫБРАТЬ РУССКИЙ ЯЗЫК"},
        HintCase{"DayGridInRussian", "StringGrid1", {-1, -1}, kRussian, 6, " ВЫБЕРИТЕ ДЕНЬ"},
        HintCase{"ResultGridInRussian",
                 "StringGrid3",
                 {-1, -1},
                 kRussian,
                 12,
                 " РАССТОЯНИЕ МЕЖДУ ДАТАМИ"}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return info.param.name; });

struct SameHintCase {
  const char* name;
  const char* from;
  const char* to;
  std::int32_t id;
  friend void PrintTo(const SameHintCase& c, std::ostream* out) { *out << c.name; }
};

// The line is cleared when the hint id changes, not when the control does. The marker makes that
// visible, as the redrawn text would look the same either way.
class SameHintTest : public StatusLineTest, public ::testing::WithParamInterface<SameHintCase> {};

TEST_P(SameHintTest, MoveToAControlWithTheSameHintDoesNotClear) {
  const SameHintCase& c = GetParam();
  Start();
  // One side must be a std::string, since comparing two char pointers would compare addresses
  // instead of text.
  MoveOnto(c.from, c.from == std::string("Form1") ? QPoint(3, 300) : QPoint(-1, -1));
  ASSERT_EQ(State().statusHintId, c.id);
  // Placed after the first hint is drawn, because that move may have cleared the line.
  PutMarker();
  const QImage before = StatusPicture().copy();
  // Goes straight from one control to the other, without the detour outside the window that
  // MoveOnto makes.
  MoveTo(Control(c.to));
  EXPECT_EQ(State().statusHintId, c.id);
  EXPECT_TRUE(MarkerStays());
  EXPECT_EQ(Differences(StatusPicture(), before), std::vector<std::string>{});
}

// Both controls of a pair share the id in the last column, which must match their entries in the
// hint table above.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SameHintTest,
    ::testing::Values(SameHintCase{"YearBoxToKeypadButton", "Edit1", "Image4", 5},
                      SameHintCase{"MemorizeButtonToPanel", "Button1", "Panel7", 8},
                      SameHintCase{"WindowToStatusLine", "Form1", "Image3", 3},
                      SameHintCase{"FirstHeadingToSecond", "Panel5", "Panel6", 3}),
    [](const ::testing::TestParamInfo<SameHintCase>& info) { return info.param.name; });

TEST_F(StatusLineTest, StartupHintIsDrawnAgainWithoutClearing) {
  Start();
  PutMarker();
  const QImage before = StatusPicture().copy();
  // The heading has the same id 3 that the start-up hint left behind, so even the first move in
  // the window must not clear the line.
  MoveOnto("Panel5");
  EXPECT_EQ(State().statusHintId, 3);
  EXPECT_TRUE(MarkerStays());
  EXPECT_EQ(Differences(StatusPicture(), before), std::vector<std::string>{});
}

TEST_F(StatusLineTest, MoveOnAgainOverTheSameControlChangesNothing) {
  Start();
  MoveOnto("Edit1", QPoint(5, 5));
  const QImage once = StatusPicture().copy();
  // A different point of the same box, so that a second move really takes place.
  MoveTo(Control("Edit1"), QPoint(30, 12));
  EXPECT_EQ(Differences(StatusPicture(), once), std::vector<std::string>{});
}

TEST_F(StatusLineTest, NewHintClearsTheLine) {
  Start();
  MoveOnto("StringGrid1");
  PutMarker();
  // From id 6 to id 7, so the line is cleared before the new text is drawn. Otherwise the marker
  // would stay and the old hint would show through.
  MoveTo(Control("StringGrid2"));
  EXPECT_EQ(State().statusHintId, 7);
  EXPECT_FALSE(MarkerStays());
  const QImage shown = StatusPicture().copy();
  EXPECT_EQ(Differences(shown, ClearedLineWith(" SELECT MONTH")), std::vector<std::string>{});
}

struct SilentCase {
  const char* name;
  const char* control;
  QPoint at;  // (-1, -1): the middle of the control
  // The move comes with the left button held since a press at `at`, and goes one pixel on.
  bool held = false;
  friend void PrintTo(const SilentCase& c, std::ostream* out) { *out << c.name; }
};

// Qt drops moves for a widget that does not track the mouse unless a button is held. The held
// cases therefore get moves through to controls that would otherwise not see them.
class SilentTest : public StatusLineTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentTest, MoveOverAControlWithoutHintLeavesTheLine) {
  const SilentCase& c = GetParam();
  Start();
  // The year box gives a known hint to start from. Its id 5 must still be there at the end.
  MoveOnto("Edit1");
  ASSERT_EQ(State().statusHintId, 5);
  PutMarker();
  const QImage before = StatusPicture().copy();
  QWidget& control = Control(c.control);
  // Labels lie on the panels, so a middle point could belong to another control. A case that names
  // its own point is taken at its word.
  const QPoint at = c.at == QPoint(-1, -1) ? UncoveredPoint(control) : c.at;
  // The pointer is brought here and pressed before the recorder exists, so that this first move
  // cannot pass for the one under test.
  if (c.held) {
    MoveTo(control, at);
    QTest::mousePress(&control, Qt::LeftButton, Qt::NoModifier, at);
  }
  const MoveRecorder moves;
  // With the button held the pointer is already at the point, so it has to go one pixel further to
  // produce a move.
  const QPoint to = c.held ? at + QPoint(1, 0) : at;
  MoveTo(control, to);
  // Releases the button so that it does not stay down for the tests that follow.
  if (c.held) QTest::mouseRelease(&control, Qt::LeftButton, Qt::NoModifier, to);
  // An unchanged line proves nothing if the move went elsewhere, so the test first makes sure that
  // the control was its receiver.
  ASSERT_NE(std::find(moves.receivers.begin(), moves.receivers.end(), &control),
            moves.receivers.end())
      << "the pointer never reached " << c.control;
  EXPECT_EQ(State().statusHintId, 5);
  EXPECT_EQ(Differences(StatusPicture(), before), std::vector<std::string>{});
}

// The two grid frames are listed because the grids themselves have hints: a point on the frame,
// such as x = 1 or y = 0, must not count as the grid. The panel points are chosen beside their
// labels.
INSTANTIATE_TEST_SUITE_P(
    Controls, SilentTest,
    ::testing::Values(SilentCase{"YearLabel", "Label1", {-1, -1}},
                      SilentCase{"MonthLabel", "Label2", {-1, -1}},
                      SilentCase{"YearPanel", "Panel1", {60, 14}},
                      SilentCase{"ResultHeading", "Label10", {-1, -1}},
                      SilentCase{"ResultHeadingPanel", "Panel2", {150, 12}},
                      SilentCase{"SelectedYear", "Label3", {-1, -1}},
                      SilentCase{"SelectedMonth", "Label5", {-1, -1}},
                      SilentCase{"SelectedDay", "Label4", {-1, -1}},
                      SilentCase{"SelectedDatePanel", "Panel3", {75, 40}},
                      SilentCase{"MemorizedYear", "Label7", {-1, -1}},
                      SilentCase{"MemorizedMonth", "Label8", {-1, -1}},
                      SilentCase{"MemorizedDay", "Label9", {-1, -1}},
                      SilentCase{"MemorizedDatePanel", "Panel4", {75, 40}},
                      SilentCase{"DayGridFrame", "StringGrid1", {1, 90}},
                      SilentCase{"ResultGridFrame", "StringGrid3", {90, 0}},
                      SilentCase{"YearLabelHeld", "Label1", {-1, -1}, true},
                      SilentCase{"MonthLabelHeld", "Label2", {-1, -1}, true},
                      SilentCase{"YearPanelHeld", "Panel1", {60, 14}, true},
                      SilentCase{"ResultHeadingHeld", "Label10", {-1, -1}, true},
                      SilentCase{"ResultHeadingPanelHeld", "Panel2", {150, 12}, true},
                      SilentCase{"SelectedYearHeld", "Label3", {-1, -1}, true},
                      SilentCase{"SelectedMonthHeld", "Label5", {-1, -1}, true},
                      SilentCase{"SelectedDayHeld", "Label4", {-1, -1}, true},
                      SilentCase{"SelectedDatePanelHeld", "Panel3", {75, 40}, true},
                      SilentCase{"MemorizedYearHeld", "Label7", {-1, -1}, true},
                      SilentCase{"MemorizedMonthHeld", "Label8", {-1, -1}, true},
                      SilentCase{"MemorizedDayHeld", "Label9", {-1, -1}, true},
                      SilentCase{"MemorizedDatePanelHeld", "Panel4", {75, 40}, true}),
    [](const ::testing::TestParamInfo<SilentCase>& info) { return info.param.name; });

TEST_F(StatusLineTest, FlagClickLeavesTheBareFrameAndSwitchesEveryCaption) {
  Start();
  // The three other pictures are copied before the click, to show below that the change of
  // language leaves them as they were.
  const QImage russianFlag = Main().Image1->Picture().copy();
  const QImage englishFlag = Main().Image2->Picture().copy();
  const QImage keypadButton = Main().Image4->Picture().copy();
  // Makes the flag's own hint current, so the click happens with id 1 already set.
  MoveOnto("Image1", QPoint(10, 10));
  ASSERT_EQ(State().statusHintId, 1);

  Click(*Main().Image1);
  EXPECT_EQ(State().lang, kRussian);
  // The click clears the line but keeps the id. The line therefore stays bare until the next move,
  // and that move draws without clearing.
  EXPECT_EQ(State().statusHintId, 1);
  EXPECT_EQ(Differences(StatusPicture(), Frame()), std::vector<std::string>{});
  EXPECT_EQ(Main().Label1->Caption(), "Год:");
  EXPECT_EQ(Main().Label2->Caption(), "Июнь");
  EXPECT_EQ(Main().Label3->Caption(), "год: 2004");
  EXPECT_EQ(Main().Label5->Caption(), "Июнь");
  EXPECT_EQ(Main().Label7->Caption(), "год: ");
  EXPECT_EQ(Main().Label10->Caption(), "РЕЗУЛЬТАТ:");
  EXPECT_EQ(Main().Button3->Caption(), "Об этом годе");
  EXPECT_EQ(Main().Button4->Caption(), "Об авторе");
  EXPECT_EQ(Main().Panel5->Caption(), "1-ая дата");
  EXPECT_EQ(Main().Panel6->Caption(), "2-ая дата");
  EXPECT_EQ(Main().Panel7->Caption(), "Запомнить");
  // The first cell of each grid stands for its headings: weekdays, months and results are all
  // rewritten.
  EXPECT_EQ(Main().StringGrid1->Cell(0, 0), "ПН");
  EXPECT_EQ(Main().StringGrid2->Cell(1, 0), "Янв");
  EXPECT_EQ(Main().StringGrid3->Cell(0, 0), "В днях:");
  EXPECT_EQ(Differences(Main().Image1->Picture(), russianFlag), std::vector<std::string>{});
  EXPECT_EQ(Differences(Main().Image2->Picture(), englishFlag), std::vector<std::string>{});
  EXPECT_EQ(Differences(Main().Image4->Picture(), keypadButton), std::vector<std::string>{});

  // Over the same flag the hint comes back in the new language, drawn on the frame as it is.
  PutMarker();
  // Another point of the flag, so that the pointer moves. The id is still 1, which is why the
  // marker survives.
  MoveTo(*Main().Image1, QPoint(20, 20));
  EXPECT_EQ(State().statusHintId, 1);
  EXPECT_TRUE(MarkerStays());
  const QImage redrawn = StatusPicture().copy();
  QImage expected = ClearedLineWith(" ВЫБРАТЬ РУССКИЙ ЯЗЫК");
  // The marker is painted into the expected picture too, so that the whole line can be compared at
  // once.
  expected.setPixel(kMarkerPoint, qRgb(kMarker.red, kMarker.green, kMarker.blue));
  EXPECT_EQ(Differences(redrawn, expected), std::vector<std::string>{});

  // Now the id changes from 1 to 6, so the line is cleared and the marker disappears with the old
  // hint.
  MoveTo(*Main().StringGrid1);
  EXPECT_EQ(State().statusHintId, 6);
  const QImage shown = StatusPicture().copy();
  EXPECT_EQ(Differences(shown, ClearedLineWith(" ВЫБЕРИТЕ ДЕНЬ")), std::vector<std::string>{});
}

TEST_F(StatusLineTest, ClickOnTheCurrentLanguagesFlagStillClearsAndRewrites) {
  Start();
  // A caption the program would not write. Getting "About Year" back shows that the captions are
  // rewritten even though the language stays English.
  Main().Button3->SetCaption("x");
  Click(*Main().Image2);
  EXPECT_EQ(State().lang, kEnglish);
  EXPECT_EQ(Main().Button3->Caption(), "About Year");
  EXPECT_EQ(Differences(StatusPicture(), Frame()), std::vector<std::string>{});
  // Still the id from the start: the click clears the line without making the flag's hint current.
  EXPECT_EQ(State().statusHintId, 3);
}

}  // namespace
}  // namespace dayvane::testing
