// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

namespace dayvane {

// Draws a line of text into a picture held in device pixels, with the text's top-left corner at
// the logical point `at`. The text is laid out as at 1x (the font's hinted advances at its own
// size) and every glyph stands at its 1x place times the scale, drawn at the device's size
// without smoothing: letters, dots and word gaps keep their 1x proportions at any scale, and
// drawing the same text again over its own pixels changes nothing. With a background, the
// text's line is filled with it first.
void DrawPictureText(QImage& picture, qreal scale, QPoint at, const QString& text, QFont font,
                     QColor ink, std::optional<QColor> background = std::nullopt);

}  // namespace dayvane
