// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/picture_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include "toolkit/pixel_rounding.h"

namespace dayvane {

namespace {
int DevicePixel(qreal logical, qreal scale) {
  return RoundHalfUp(logical * scale);
}

// The window font, never smoothed, as the picture's text is laid out at 1x: hinted in full, so
// that its glyphs stand on whole pixels with advances that match them.
QFont OneXFont(QFont font) {
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// The letters by which the width that hinting takes away at 1x is measured: one ratio for the
// font, so that a text and any part of it are drawn alike.
const QString kMeasuringLetters = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz "
    "\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417\u0418\u0419\u041a\u041b\u041c\u041d"
    "\u041e\u041f\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042a\u042b"
    "\u042c\u042d\u042e\u042f . 0123456789");

// The same font for the device at a scale other than 1: the 1x pixel size times the scale,
// unhinted (hinting at a fractional size squeezes a dot into a dash), and narrowed as much as
// hinting narrows the letters at 1x, so that a text keeps its 1x proportions.
QFont DeviceFont(QFont font, qreal scale) {
  font = OneXFont(font);
  const qreal hintedWidth = QFontMetricsF(font).horizontalAdvance(kMeasuringLetters);
  font.setHintingPreference(QFont::PreferNoHinting);
  const int pixelSize = QFontInfo(font).pixelSize();
  font.setPixelSize(pixelSize);
  const qreal unhintedWidth = QFontMetricsF(font).horizontalAdvance(kMeasuringLetters);
  font.setStretch(
      std::clamp(static_cast<int>(std::lround(100 * hintedWidth / unhintedWidth)), 50, 150));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize * scale))));
  return font;
}

struct Line {
  QTextLayout layout;
  QTextLine line;
  Line(const QString& text, const QFont& font) : layout(text, font) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    line = layout.createLine();
    layout.endLayout();
  }
};

// Where a word's glyphs begin and end in its line: the first glyph's place, the last one's
// place plus its advance.
std::pair<qreal, qreal> Extent(const QList<QGlyphRun>& runs) {
  qreal first = 1e9;
  qreal last = -1e9;
  for (const QGlyphRun& run : runs) {
    const QList<QPointF> positions = run.positions();
    const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
    for (qsizetype index = 0; index < positions.size(); ++index) {
      first = std::min(first, positions[index].x());
      last = std::max(last, positions[index].x() + advances[index].x());
    }
  }
  return {first, last};
}

// The words of the text, as [from, from + length) ranges of its characters.
std::vector<std::pair<int, int>> Words(const QString& text) {
  std::vector<std::pair<int, int>> words;
  for (int index = 0; index < text.size(); ++index) {
    if (text[index] == QLatin1Char(' ')) continue;
    if (words.empty() || words.back().first + words.back().second != index)
      words.push_back({index, 1});
    else
      ++words.back().second;
  }
  return words;
}
}  // namespace

void DrawPictureText(QImage& picture, qreal scale, QPoint at, const QString& text, QFont font,
                     QColor ink, std::optional<QColor> background) {
  const Line oneX(text, OneXFont(font));
  // At 1x the device's line is the 1x line itself.
  std::optional<Line> scaled;
  if (scale != 1) scaled.emplace(text, DeviceFont(font, scale));
  const Line& device = scaled ? *scaled : oneX;
  const int baseline = DevicePixel(at.y() + oneX.line.ascent(), scale);

  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  if (background) {
    const QPoint topLeft(DevicePixel(at.x(), scale), DevicePixel(at.y(), scale));
    const QPoint bottomRight(DevicePixel(at.x() + oneX.line.naturalTextWidth(), scale),
                             DevicePixel(at.y() + oneX.line.height(), scale));
    painter.fillRect(QRect(topLeft, bottomRight - QPoint(1, 1)), *background);
  }
  painter.setPen(ink);
  // Each word is drawn with the device font's own spacing, from where it begins at 1x, scaled;
  // a word that came out wider than its scaled 1x self pushes the next one on, so that no gap
  // between words is narrower in proportion than at 1x.
  qreal previousEndOneX = 0;
  int previousEnd = 0;
  for (const auto& [from, length] : Words(text)) {
    const auto [startOneX, endOneX] = Extent(oneX.layout.glyphRuns(from, length));
    const QList<QGlyphRun> runs = device.layout.glyphRuns(from, length);
    const auto [startDevice, endDevice] = Extent(runs);
    int start = DevicePixel(at.x() + startOneX, scale);
    if (previousEnd > 0 && scale != 1)
      // One logical pixel in hand for the glyphs' edges, which round differently at each size.
      start = std::max(start, previousEnd + CeilToInt((startOneX - previousEndOneX + 1) * scale));
    const qreal shift = start - startDevice;
    for (QGlyphRun run : runs) {
      QList<QPointF> positions = run.positions();
      for (QPointF& position : positions)
        position = QPointF(RoundHalfUp(position.x() + shift), baseline);
      run.setPositions(positions);
      painter.drawGlyphRun(QPointF(), run);
    }
    previousEndOneX = endOneX;
    previousEnd = CeilToInt(endDevice + shift);
  }
}

}  // namespace dayvane
