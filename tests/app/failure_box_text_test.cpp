// SPDX-License-Identifier: GPL-3.0-or-later
// The failure box's line: direction controls shown as marks, right-to-left input set apart, a
// long input shortened in its middle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>

#include "toolkit/failure_box_text.h"

namespace dayvane::testing {
namespace {

// Checks the two texts made from a failure message: the one shown, which has to fit a pixel width,
// and the whole one, which is not shortened. Short messages are compared exactly and have to give
// the same text for both. Long ones are checked by their two ends, the ellipsis between them and
// the measured width. Lines with right-to-left input are also laid out in a text document, to
// confirm that they still run left to right.
const std::string kSentenceEnd = "' is not a valid floating point value";
// In pixels, measured with the application's font. It has to be wide enough for the short messages
// below, which are expected back without an ellipsis.
constexpr int kWidth = 500;

// The direction the failure box lays its line out in: the box's label shows its text as a text
// document, which takes the direction of the first strong letter it sees.
Qt::LayoutDirection DirectionOfTheBoxLine(const QString& line) {
  QTextDocument document(line);
  // The call is made for its side effect: the block's direction is read only after the document
  // has a layout.
  document.documentLayout();  // lays the text out
  return document.firstBlock().textDirection();
}

struct UnshortenedCase {
  const char* name;
  std::string message;
  std::string shown;  // also what a screen reader reads
  // Lets a failed test print the case by its name instead of dumping its strings.
  friend void PrintTo(const UnshortenedCase& c, std::ostream* out) { *out << c.name; }
};

class FailureBoxLineTest : public ::testing::TestWithParam<UnshortenedCase> {};

// The message is short enough for the width, so shown and whole must both equal the one expected
// text. The direction is checked apart from the characters, because a line could hold the right
// characters and still be laid out from the right.
TEST_P(FailureBoxLineTest, ControlsShowAsMarksRightToLeftInputIsIsolatedAndAnyOtherMessageKept) {
  const UnshortenedCase& c = GetParam();
  const FailureBoxText text =
      FailureBoxTextOf(c.message, QFontMetrics(QApplication::font()), kWidth);
  EXPECT_EQ(text.shown.toStdString(), c.shown);
  EXPECT_EQ(text.whole.toStdString(), c.shown);
  EXPECT_EQ(DirectionOfTheBoxLine(text.shown), Qt::LeftToRight);
}

// The sentence end starts with the closing quote. Cases that write that quote themselves append
// substr(1), which drops it; the others append the constant as it is. Where Hebrew or Arabic
// letters occur, the expected line starts with U+200E, and U+2068 and U+2069 enclose the input
// inside the quotes. Arabic digits alone get none of these.
INSTANTIATE_TEST_SUITE_P(
    Messages, FailureBoxLineTest,
    ::testing::Values(UnshortenedCase{"NoQuote", "Integer overflow", "Integer overflow"},
                      UnshortenedCase{"Latin", "'abc'" + kSentenceEnd.substr(1),
                                      "'abc'" + kSentenceEnd.substr(1)},
                      UnshortenedCase{"ApostrophesInside", "'a'b'" + kSentenceEnd.substr(1),
                                      "'a'b'" + kSentenceEnd.substr(1)},
                      UnshortenedCase{"CyrillicAndDigits", "'год 2004'" + kSentenceEnd.substr(1),
                                      "'год 2004'" + kSentenceEnd.substr(1)},
                      UnshortenedCase{"ArabicDigitsAlone", "'٢٠٠٤'" + kSentenceEnd.substr(1),
                                      "'٢٠٠٤'" + kSentenceEnd.substr(1)},
                      UnshortenedCase{"HebrewAndArabicDigits", "'שלום ٢٠٠٤" + kSentenceEnd,
                                      "\u200E'\u2068שלום ٢٠٠٤\u2069" + kSentenceEnd},
                      UnshortenedCase{"ArabicLetters", "'مرحبا" + kSentenceEnd,
                                      "\u200E'\u2068مرحبا\u2069" + kSentenceEnd},
                      // Direction controls show as marks, and the text reads as typed.
                      UnshortenedCase{"RightToLeftOverride", "'\u202E4002" + kSentenceEnd,
                                      "'<RLO>4002" + kSentenceEnd},
                      UnshortenedCase{"LeftToRightOverrideAndPop",
                                      "'\u202D20\u202C04" + kSentenceEnd,
                                      "'<LRO>20<PDF>04" + kSentenceEnd},
                      UnshortenedCase{"EmbeddingsAndMarks",
                                      "'\u202A1\u202B2\u200E3\u200F4\u061C" + kSentenceEnd,
                                      "'<LRE>1<RLE>2<LRM>3<RLM>4<ALM>" + kSentenceEnd},
                      UnshortenedCase{"Isolates", "'\u20661\u20672\u20683\u2069" + kSentenceEnd,
                                      "'<LRI>1<RLI>2<FSI>3<PDI>" + kSentenceEnd},
                      UnshortenedCase{"HebrewWithAnOverride", "'שלום\u202E2004" + kSentenceEnd,
                                      "\u200E'\u2068שלום<RLO>2004\u2069" + kSentenceEnd},
                      UnshortenedCase{"ControlsOutsideTheQuotesAreNone", "Integer overflow\u202E",
                                      "Integer overflow\u202E"}),
    [](const ::testing::TestParamInfo<UnshortenedCase>& info) { return info.param.name; });

// The accessibility bus ends a text at a NUL: the line keeps it, as the box shows it (a mark in
// its place), and a screen reader reads the symbol for null there, and everything after it.
TEST(FailureBoxNulTest, TheBoxShowsTheNulAndTheScreenReaderReadsItsSymbol) {
  // The length 7 is given because a string built from a plain literal would end at the NUL. The
  // space after \0 also counts: without it, the digits 04 would be read as part of the octal
  // escape.
  const std::string message = std::string("'20\0 04", 7) + kSentenceEnd;
  const FailureBoxText text = FailureBoxTextOf(message, QFontMetrics(QApplication::font()), kWidth);
  EXPECT_EQ(text.shown.toStdString(), message);
  EXPECT_EQ(text.whole.toStdString(), "'20\u2400 04" + kSentenceEnd);
  // A message without quotes gets the same treatment, so the symbol does not depend on finding a
  // quoted input.
  const FailureBoxText plain =
      FailureBoxTextOf(std::string("a\0b", 3), QFontMetrics(QApplication::font()), kWidth);
  EXPECT_EQ(plain.shown.toStdString(), std::string("a\0b", 3));
  EXPECT_EQ(plain.whole.toStdString(), "a\u2400b");
}

struct LongCase {
  const char* name;
  // A string and not a char, since the Hebrew letter takes two bytes in UTF-8.
  std::string repeated;  // one character, 40,000 times
  std::string mark;      // what sets the line's direction
  std::string isolateOpen;
  std::string isolateClose;
  friend void PrintTo(const LongCase& c, std::ostream* out) { *out << c.name; }
};

class FailureBoxLongLineTest : public ::testing::TestWithParam<LongCase> {};

// The exact cut depends on the font, so the shortened line is checked by its parts: it fits the
// width, starts with the opening quote and one input character, ends with one input character and
// the full sentence end, and has an ellipsis in it.
TEST_P(FailureBoxLongLineTest, KeepsBothQuotesAndTheSentenceEndWithinTheWidth) {
  const LongCase& c = GetParam();
  std::string input;
  for (int i = 0; i < 40000; ++i) input += c.repeated;
  const QFontMetrics metrics(QApplication::font());
  const FailureBoxText text = FailureBoxTextOf("'" + input + kSentenceEnd, metrics, kWidth);
  const std::string shown = text.shown.toStdString();
  EXPECT_LE(metrics.horizontalAdvance(text.shown), kWidth);
  // rfind with position 0 can match only at the start, which makes it a test for a prefix.
  EXPECT_EQ(shown.rfind(c.mark + "'" + c.isolateOpen + c.repeated, 0), 0u) << shown;
  EXPECT_EQ(DirectionOfTheBoxLine(text.shown), Qt::LeftToRight);
  const std::string end = c.repeated + c.isolateClose + kSentenceEnd;
  // Stops the test if the line is shorter than the expected end; otherwise the unsigned
  // subtraction below would wrap around.
  ASSERT_GE(shown.size(), end.size());
  EXPECT_EQ(shown.substr(shown.size() - end.size()), end) << shown;
  EXPECT_NE(shown.find("\u2026"), std::string::npos) << shown;
  // The whole text keeps all 40,000 characters, with the same direction mark and isolates as the
  // shown line.
  EXPECT_EQ(text.whole.toStdString(),
            c.mark + "'" + c.isolateOpen + input + c.isolateClose + kSentenceEnd);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FailureBoxLongLineTest,
                         ::testing::Values(LongCase{"Digits", "1", "", "", ""},
                                           LongCase{"Hebrew", "ש", "\u200E", "\u2068", "\u2069"}),
                         [](const ::testing::TestParamInfo<LongCase>& info) {
                           return info.param.name;
                         });

// Ten pixels cannot hold even the sentence end, so the width is not checked here. What must remain
// is the least the line may be cut to: a digit after the opening quote, the ellipsis, and a digit
// before the closing quote.
TEST(FailureBoxNarrowTest, AnEllipsisKeepsALetterOnEachSideWhenTheSentenceFillsTheWidth) {
  const QFontMetrics metrics(QApplication::font());
  const FailureBoxText text =
      FailureBoxTextOf("'" + std::string(200, '7') + kSentenceEnd, metrics, 10);
  const std::string shown = text.shown.toStdString();
  EXPECT_EQ(shown.rfind("'7", 0), 0u) << shown;
  EXPECT_NE(shown.find("\u2026"), std::string::npos) << shown;
  // Starts one character before the sentence end, to include the last digit kept.
  EXPECT_EQ(shown.substr(shown.size() - kSentenceEnd.size() - 1), "7" + kSentenceEnd);
}

}  // namespace
}  // namespace dayvane::testing
