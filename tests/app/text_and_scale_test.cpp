// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows show is text as typed, drawn evenly at every scale, and readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app_fixture.h"
#include "contrast_ratio.h"
#include "modal_box_watchdog.h"
#include "toolkit/image.h"

namespace dayvane::testing {
namespace {

// ---------------------------------------------------------------------------------------------
// Text is shown as text

class PlainTextTest : public ProgramTest {};

TEST_F(PlainTextTest, YearBoxTextThatLooksLikeMarkupIsShownAsTyped) {
  Start();
  TypeYear("<b>1999");
  Click(*Main().Image1);  // the flag takes no focus: the box is not left
  EXPECT_TRUE(errors_.messages.empty());
  EXPECT_EQ(Main().Label3->Caption(), "год: <b>1999");
  EXPECT_EQ(Main().Label3->textFormat(), Qt::PlainText);
}

TEST_F(PlainTextTest, EveryLabelAndPanelCaptionIsPlainText) {
  Start();
  for (const Form* window : std::vector<const Form*>{&Main(), &Information(), &Keypad()}) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText)
          << window->objectName().toStdString() << " / " << label->objectName().toStdString()
          << " / " << label->parentWidget()->objectName().toStdString();
    }
  }
}

TEST_F(PlainTextTest, ErrorBoxShowsTheOffendingTextAsTyped) {
  const ExpectedModalBoxes expected;
  MessageBoxReporter reporter;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  reporter.Report("'<i>12</i>' is not a valid floating point value");
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      format = box->textFormat();
      box->accept();
    }
  });
  closer.start(20);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, 5000));
  EXPECT_EQ(text, "'<i>12</i>' is not a valid floating point value");
  EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(PlainTextTest, YearBoxAndKeypadBoxHoldTextOfAnyLength) {
  Start();
  const std::string longText(40000, '7');
  for (EditBox* box : {Main().Edit1, Keypad().Edit1}) {
    box->SetText(longText);
    EXPECT_EQ(box->Text().size(), longText.size()) << box->window()->objectName().toStdString();
  }
}

// ---------------------------------------------------------------------------------------------
// The status line's text

struct HintText {
  TForm1::StatusHint id;
  Lang lang;
};

class StatusTextTest : public ProgramTest {
 protected:
  std::string Hint(HintText hint) {
    return State().texts.At(hint.lang, int{kStatusHintsBase} + hint.id);
  }
  std::vector<HintText> EveryHint() {
    std::vector<HintText> hints;
    for (Lang lang : {kEnglish, kRussian})
      for (int id = TForm1::kHintRussianFlag; id <= TForm1::kHintResultGrid; ++id)
        hints.push_back({static_cast<TForm1::StatusHint>(id), lang});
    return hints;
  }
  QImage DrawnOnce(const std::string& text) {
    Main().ClearStatusLine();
    Main().Image3->TextOut(1, 1, text);
    return Main().Image3->Picture().copy();
  }
};

TEST_F(StatusTextTest, EveryHintDrawnOverItselfLeavesTheSamePixels) {
  Start();
  for (const HintText& hint : EveryHint()) {
    const QImage once = DrawnOnce(Hint(hint));
    Main().Image3->TextOut(1, 1, Hint(hint));
    Main().Image3->TextOut(1, 1, Hint(hint));
    EXPECT_TRUE(Main().Image3->Picture() == once) << Hint(hint);
  }
}

// The gaps between the inked columns of one word: between its letters, and inside a letter
// drawn in two strokes.
std::vector<int> GapsInsideTheInk(const QImage& picture) {
  std::vector<bool> inked(static_cast<std::size_t>(picture.width()), false);
  // Inside the frame only; the text is black on the status fill.
  for (int x = 1; x < picture.width() - 1; ++x)
    for (int y = 1; y < picture.height() - 1; ++y)
      if (qGray(picture.pixel(x, y)) < 60) inked[static_cast<std::size_t>(x)] = true;
  const auto first = std::find(inked.begin(), inked.end(), true);
  const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
  std::vector<int> gaps;
  int run = 0;
  for (auto column = first; column < last; ++column) {
    if (!*column) {
      ++run;
    } else if (run > 0) {
      gaps.push_back(run);
      run = 0;
    }
  }
  return gaps;
}

// Drawn unsmoothed with advances that do not match the glyphs, letters fall apart inside words
// ("SELE CT"): the gaps between them then differ by two pixels or more.
TEST_F(StatusTextTest, LettersOfEveryWordAreEvenlySpaced) {
  Start();
  ASSERT_EQ(Main().Image3->devicePixelRatioF(), 1.0);
  for (const HintText& hint : EveryHint()) {
    const QString text = QString::fromStdString(Hint(hint));
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const std::vector<int> gaps = GapsInsideTheInk(DrawnOnce(word.toStdString()));
      if (gaps.empty()) continue;
      const auto [narrowest, widest] = std::minmax_element(gaps.begin(), gaps.end());
      EXPECT_LE(*widest - *narrowest, 1) << word.toStdString();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The clock line can be read

// The colour most pixels of the picture have.
QColor CommonestColour(const QImage& picture) {
  std::map<QRgb, int> counts;
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 0; y < picture.height(); ++y) ++counts[picture.pixel(x, y)];
  return QColor(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                  return a.second < b.second;
                })->first);
}

TEST_F(PlainTextTest, ClockLineIsWhiteOnADarkFaceOfItsOwnSize) {
  Start();
  Main().Timer1Timer();
  QLabel& clock = *Main().Label6;
  const QImage window = Main().grab().toImage();
  const QRect shown = clock.geometry();
  const QImage face = window.copy(shown);
  const QColor background = CommonestColour(face);
  EXPECT_GE(Contrast(background, Qt::white), 4.5) << background.name().toStdString();
  int whitePixels = 0;  // smoothed text: its brightest pixels
  for (int x = 0; x < face.width(); ++x)
    for (int y = 0; y < face.height(); ++y) whitePixels += qGray(face.pixel(x, y)) > 200;
  EXPECT_GT(whitePixels, 20) << "the text is white";
  // Around the label the window keeps its own face.
  const QColor windowFace = Main().palette().color(QPalette::Window);
  EXPECT_EQ(QColor(window.pixel(shown.left() - 1, shown.center().y())), windowFace);
  EXPECT_EQ(QColor(window.pixel(shown.right() + 2, shown.center().y())), windowFace);
  EXPECT_EQ(QColor(window.pixel(shown.center().x(), shown.bottom() + 2)), windowFace);
}

}  // namespace
}  // namespace dayvane::testing
