// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/failure_box_text.h"

#include <algorithm>

#include <QFontMetrics>
#include <QList>
#include <QStringView>

#include "toolkit/accessible_text.h"

namespace dayvane {

namespace {

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';
constexpr char16_t kLeftToRightMark = u'\u200E';

// The characters that set the direction of what follows them, and the marks that stand in their
// place: their abbreviations in Unicode's bidirectional algorithm.
struct DirectionControl {
  char16_t control;
  const char* mark;
};
constexpr DirectionControl kDirectionControls[] = {
    {u'\u061C', "<ALM>"}, {u'\u200E', "<LRM>"}, {u'\u200F', "<RLM>"}, {u'\u202A', "<LRE>"},
    {u'\u202B', "<RLE>"}, {u'\u202C', "<PDF>"}, {u'\u202D', "<LRO>"}, {u'\u202E', "<RLO>"},
    {u'\u2066', "<LRI>"}, {u'\u2067', "<RLI>"}, {u'\u2068', "<FSI>"}, {u'\u2069', "<PDI>"},
};

// The user's text with each direction control shown as its mark, so that it reads as typed: an
// RLO before "4002" would otherwise draw it as "2004".
QString WithVisibleControls(QString text) {
  for (const DirectionControl& control : kDirectionControls)
    text.replace(QChar(control.control), QLatin1StringView(control.mark));
  return text;
}

bool HoldsRightToLeft(QStringView text) {
  for (const char32_t codePoint : text.toUcs4()) {
    const QChar::Direction direction = QChar::direction(codePoint);
    if (direction == QChar::DirR || direction == QChar::DirAL) return true;
  }
  return false;
}

QString Isolated(const QString& quoted, bool rightToLeft) {
  if (!rightToLeft) return quoted;
  return QChar(kFirstStrongIsolate) + quoted + QChar(kPopDirectionalIsolate);
}

}  // namespace

FailureBoxText FailureBoxTextOf(const std::string& message, const QFontMetrics& metrics,
                                int widthLimit) {
  const QString text = QString::fromStdString(message);
  const qsizetype open = text.indexOf(u'\'');
  const qsizetype close = text.lastIndexOf(u'\'');
  if (open < 0 || close <= open) {
    return {text, WholeForTheBus(text)};
  }
  const QString quoted = WithVisibleControls(text.mid(open + 1, close - open - 1));
  const bool rightToLeft = HoldsRightToLeft(quoted);
  // A text document (the box's label) takes its direction from the first strong letter, and
  // Qt 6.4 finds it inside the isolate: the mark makes the sentence's direction the line's.
  const QString head =
      (rightToLeft ? QString(QChar(kLeftToRightMark)) : QString()) + text.left(open + 1);
  const QString tail = text.mid(close);
  const QString whole = head + Isolated(quoted, rightToLeft) + tail;
  if (metrics.horizontalAdvance(whole) <= widthLimit) return {whole, WholeForTheBus(whole)};
  // The ellipsis keeps at least a letter on each side of it.
  const int least = metrics.horizontalAdvance(QStringLiteral("W\u2026W"));
  const int room = std::max(least, widthLimit - metrics.horizontalAdvance(head + tail));
  const QString shortened = metrics.elidedText(quoted, Qt::ElideMiddle, room);
  return {head + Isolated(shortened, rightToLeft) + tail, WholeForTheBus(whole)};
}

}  // namespace dayvane
