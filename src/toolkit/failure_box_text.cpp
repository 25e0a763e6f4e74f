// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/failure_box_text.h"

#include <algorithm>

#include <QFontMetrics>
#include <QList>
#include <QStringView>

namespace dayvane {

namespace {

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';
constexpr char16_t kLeftToRightMark = u'\u200E';

bool HoldsRightToLeft(QStringView text) {
  for (const char32_t codePoint : text.toUcs4()) {
    switch (QChar::direction(codePoint)) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
        return true;
      default:
        break;
    }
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
    return {text, text};
  }
  const QString quoted = text.mid(open + 1, close - open - 1);
  const bool rightToLeft = HoldsRightToLeft(quoted);
  // A text document (the box's label) takes its direction from the first strong letter, and
  // Qt 6.4 finds it inside the isolate: the mark makes the sentence's direction the line's.
  const QString head =
      (rightToLeft ? QString(QChar(kLeftToRightMark)) : QString()) + text.left(open + 1);
  const QString tail = text.mid(close);
  const QString whole = head + Isolated(quoted, rightToLeft) + tail;
  if (metrics.horizontalAdvance(whole) <= widthLimit) return {whole, whole};
  // The ellipsis keeps at least a letter on each side of it.
  const int least = metrics.horizontalAdvance(QStringLiteral("W\u2026W"));
  const int room = std::max(least, widthLimit - metrics.horizontalAdvance(head + tail));
  const QString shortened = metrics.elidedText(quoted, Qt::ElideMiddle, room);
  return {head + Isolated(shortened, rightToLeft) + tail, whole};
}

}  // namespace dayvane
