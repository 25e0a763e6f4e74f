// SPDX-License-Identifier: GPL-3.0-or-later
// The status line, the keypad button and the two flags, drawn pixel by pixel.
#include "app/kalendar.h"
#include "engine/trimmed.h"

#include <cstdlib>

namespace dayvane {

namespace {
constexpr Rgb kStatusFill{249, 243, 68};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kButtonGreen{10, 170, 10};
constexpr Rgb kButtonBorder{10, 10, 10};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBandBlue{60, 60, 255};
constexpr Rgb kFieldBlue{10, 10, 255};
constexpr Rgb kRed{255, 0, 0};

constexpr int kHintLeft = 1;
constexpr int kHintTop = 1;

constexpr int kKeypadButtonLast = 16;  // the button is 17 x 17
constexpr int kKeypadMarkLeft = 2;
constexpr int kKeypadMarkTop = 1;

constexpr int kFlagLastX = 39;  // the flags are 40 x 30
constexpr int kFlagLastY = 29;
constexpr int kBlueBandTop = 10;
constexpr int kRedBandTop = 20;
constexpr int kCrossX = 20;
constexpr int kCrossY = 15;
constexpr int kWideHalf = 4;    // white edges of the crosses and diagonals
constexpr int kNarrowHalf = 2;  // their red middle
// The diagonals in quarter pixels, free of division: |3x/4 - y| < h is |3x - 4y| < 4h, and the
// second diagonal, 3 (39 - x) / 4 from the top-right corner, is |117 - 3x - 4y| < 4h.
constexpr int kSecondDiagonalStart = 3 * kFlagLastX;  // 117

int HintEntry(TForm1::StatusHint id) {
  return int{kStatusHintsBase} + id;
}

// The status line's fill and frame, without a hint.
void PaintBareStatusLine(Image& line) {
  const int width = line.Width();
  const int height = line.Height();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      line.SetPixel(x, y, kStatusFill);
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) line.SetPixel(x, y, kBlack);
    }
  }
}

bool NearFirstDiagonal(int x, int y, int half) {
  return std::abs(3 * x - 4 * y) < 4 * half;
}
bool NearSecondDiagonal(int x, int y, int half) {
  return std::abs(kSecondDiagonalStart - 3 * x - 4 * y) < 4 * half;
}
bool NearUpright(int x, int half) {
  return std::abs(x - kCrossX) < half;
}
bool NearCrossbar(int y, int half) {
  return std::abs(y - kCrossY) < half;
}
}  // namespace

std::string TForm1::HintName(StatusHint id) const {
  return Trimmed(Text(HintEntry(id)));
}

void TForm1::ClearStatusLine() {
  PaintBareStatusLine(*Image3);
  Image3->SetAccessibleName("");
}

// The hint is drawn on every move, also over itself; only a new id clears the line first.
void TForm1::ShowStatusHint(StatusHint id) {
  if (state_.statusHintId != id) PaintBareStatusLine(*Image3);
  Image3->TextOut(kHintLeft, kHintTop, Text(HintEntry(id)));
  Image3->SetAccessibleName(HintName(id));
  state_.statusHintId = id;
}

void TForm1::DrawStatusLineAtStartup() {
  PaintBareStatusLine(*Image3);
  Image3->SetBrushClear();
  Image3->TextOut(kHintLeft, kHintTop, Text(HintEntry(kHintWindow)));
  Image3->SetAccessibleName(HintName(kHintWindow));
  state_.statusHintId = kHintWindow;
}

void TForm1::DrawKeypadButtonAndFlags() {
  for (int x = 0; x <= kKeypadButtonLast; ++x) {
    for (int y = 0; y <= kKeypadButtonLast; ++y) {
      Image4->SetPixel(x, y, kButtonGreen);
      if (x == 0 || x == kKeypadButtonLast || y == 0 || y == kKeypadButtonLast)
        Image4->SetPixel(x, y, kButtonBorder);
    }
  }
  Image4->SetBrushClear();
  Image4->SetBold();
  Image4->TextOut(kKeypadMarkLeft, kKeypadMarkTop, ">>");

  for (int x = 0; x <= kFlagLastX; ++x) {
    for (int y = 0; y <= kFlagLastY; ++y) {
      Image1->SetPixel(x, y, kWhite);
      Image2->SetPixel(x, y, kFieldBlue);
      if (y >= kBlueBandTop) Image1->SetPixel(x, y, kBandBlue);
      if (y >= kRedBandTop) Image1->SetPixel(x, y, kRed);
      if (NearUpright(x, kWideHalf)) Image2->SetPixel(x, y, kWhite);
      if (NearCrossbar(y, kWideHalf)) Image2->SetPixel(x, y, kWhite);
      if (NearFirstDiagonal(x, y, kWideHalf)) Image2->SetPixel(x, y, kWhite);
      if (NearSecondDiagonal(x, y, kWideHalf)) Image2->SetPixel(x, y, kWhite);
      if (NearUpright(x, kNarrowHalf)) Image2->SetPixel(x, y, kRed);
      if (NearCrossbar(y, kNarrowHalf)) Image2->SetPixel(x, y, kRed);
      if (NearFirstDiagonal(x, y, kNarrowHalf)) Image2->SetPixel(x, y, kRed);
      if (NearSecondDiagonal(x, y, kNarrowHalf)) Image2->SetPixel(x, y, kRed);
      if (x == 0 || y == 0 || x == kFlagLastX || y == kFlagLastY) {
        Image1->SetPixel(x, y, kBlack);
        Image2->SetPixel(x, y, kBlack);
      }
    }
  }
}

}  // namespace dayvane
