// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QString>

class QFontMetrics;

namespace dayvane {

// A failure message as the failure box shows it and as a screen reader reads it. A message that
// quotes what the user typed puts it between its first and its last apostrophe
// ("'<text>' is not a valid floating point value").
struct FailureBoxText {
  QString shown;  // one line no wider than the width given
  QString whole;  // the whole message, which a screen reader reads (a NUL as WholeForTheBus)
};

// The direction controls in the user's text (RLO, LRO, the isolates, the marks) are shown as
// their abbreviations ("<RLO>"), so that the text reads in order and as typed. The user's text is
// set apart with Unicode's isolate marks when it holds right-to-left letters, and the line begins
// with a left-to-right mark, so that the sentence around it keeps its order; any other message
// stays as it is. A message wider than `widthLimit` shows the middle of the user's text as an
// ellipsis, keeping both quotes and the end of the sentence in view.
FailureBoxText FailureBoxTextOf(const std::string& message, const QFontMetrics& metrics,
                                int widthLimit);

}  // namespace dayvane
