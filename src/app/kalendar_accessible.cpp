// What a screen reader reads of the main window: the status hints name what each control does.
#include "app/kalendar.h"
#include "app/trimmed.h"

namespace dayvane {

void TForm1::ApplyAccessibleTexts() {
  for (Image* pressable : {Image1, Image2, Image4})
    pressable->SetAccessibleRole(QAccessible::Button);
  Panel7->SetAccessibleRole(QAccessible::Button);
  Panel9->SetAccessibleRole(QAccessible::Button);
  Image3->SetAccessibleRole(QAccessible::StatusBar);

  Image1->SetAccessibleName(HintName(kHintRussianFlag));
  Image2->SetAccessibleName(HintName(kHintEnglishFlag));
  Image4->SetAccessibleName(HintName(kHintYearBox));
  Panel9->SetAccessibleName(HintName(kHintTodayButton));
  Panel7->SetAccessibleDescription(HintName(kHintMemorize));
  Button1->SetAccessibleName(HintName(kHintMemorize));
  Edit1->SetAccessibleName(Trimmed(Label1->Caption()));
  Edit1->SetAccessibleDescription(HintName(kHintYearBox));
  StringGrid2->SetAccessibleName(HintName(kHintMonthPicker));
  StringGrid1->SetAccessibleName(HintName(kHintDayGrid));
  StringGrid3->SetAccessibleName(HintName(kHintResultGrid));
  Button3->SetAccessibleDescription(HintName(kHintAboutYear));
  Button4->SetAccessibleDescription(HintName(kHintAboutAuthor));
  Label6->SetAccessibleDescription(HintName(kHintClockLine));
}

}  // namespace dayvane
