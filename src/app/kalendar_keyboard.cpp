// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: the controls it reaches after the window's own tab stops, Enter in the year box,
// and copying the results.
#include "app/kalendar.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/date_line.h"
#include "engine/distance.h"
#include "engine/trimmed.h"

namespace dayvane {

namespace {
constexpr int kLabelColumn = 0;
constexpr int kValueColumn = 1;
}  // namespace

void TForm1::ConnectKeyboard() {
  // After the last of the window's own tab stops: MEMORIZE, T ->, the keypad button, the English
  // flag and the Russian flag. They take the focus from Tab before they are put in the chain.
  Panel7->JoinTabChain();
  Panel9->JoinTabChain();
  for (Image* image : {Image4, Image2, Image1}) image->JoinTabChain();
  QWidget* previous = Button4;
  for (QWidget* next : std::initializer_list<QWidget*>{Panel7, Panel9, Image4, Image2, Image1}) {
    setTabOrder(previous, next);
    previous = next;
  }
  Edit1->SetEnterMovesFocus();
  Label1->setBuddy(Edit1);
  SetOnCopy([this] { CopyResults(); });
}

std::string TForm1::ResultsText() const {
  // A date and its week, set apart as a result from its value.
  const auto dateLine = [this](const Label& day, const Label& month, const Label& yearLine) {
    std::string line = DateLine(day, month, yearLine);
    if (const std::optional<std::int32_t> week = WeekOfDatePanel(day, month, yearLine))
      line += '\t' + WeekText(*week);
    return line + '\n';
  };
  std::string text = dateLine(*Label4, *Label5, *Label3);
  if (state_.memo) text += dateLine(*Label9, *Label8, *Label7);
  bool anyValue = false;
  for (const ResultRow row : kResultRows)
    anyValue = anyValue || !StringGrid3->Cell(kValueColumn, row).empty();
  if (!anyValue) return text;
  for (const ResultRow row : kResultRows)
    text += Trimmed(StringGrid3->Cell(kLabelColumn, row)) + '\t' +
            StringGrid3->Cell(kValueColumn, row) + '\n';
  return text;
}

void TForm1::CopyResults() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(ResultsText()));
}

}  // namespace dayvane
