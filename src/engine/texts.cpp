// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/texts.h"

#include <string_view>
#include <utility>

#include "engine/author_entries.h"
#include "engine/failure.h"
#include "engine/text_entry.h"

namespace dayvane {

namespace {

// Holds the program's wording in Russian and English and hands it out by entry number. LoadTexts
// copies a constant table into a Texts object, which At reads and Set can overwrite. Both turn
// their arguments into a row and a column through the same two checks, so a bad language or number
// throws before the array is touched. Loading has to come first, because At gives an empty string,
// not an error, for an entry that was never filled. MonthName sits on top of At and passes over a
// bad month without throwing.
struct TableEntry {
  // Each row carries its own number, so rows may stand in any order and leave gaps. The number is
  // mostly a run's first entry plus an offset: kMonthNames + 2 is 46 + 2 = 48, March.
  int index;
  // English stands before Russian here, while a Texts object keeps Russian in row 0 and English in
  // row 1. LoadTexts pairs them by language and not by position, so exchanging these two fields
  // without the table's columns would exchange the languages.
  std::string_view english;
  std::string_view russian;
};

// Every entry the program reads; all others stay empty.
constexpr TableEntry kTableEntries[] = {
    {kWeekdayAbbreviations, "MO", "ПН"},
    {kWeekdayAbbreviations + 1, "TU", "ВТ"},
    {kWeekdayAbbreviations + 2, "WE", "СР"},
    {kWeekdayAbbreviations + 3, "TH", "ЧТ"},
    {kWeekdayAbbreviations + 4, "FR", "ПТ"},
    {kWeekdayAbbreviations + 5, "SA", "СБ"},
    {kWeekdayAbbreviations + 6, "SU", "ВС"},
    {kMonthAbbreviations, "Jan", "Янв"},
    {kMonthAbbreviations + 1, "Feb", "Фев"},
    {kMonthAbbreviations + 2, "Mar", "Мар"},
    {kMonthAbbreviations + 3, "Apr", "Апр"},
    {kMonthAbbreviations + 4, "May", "Май"},
    {kMonthAbbreviations + 5, "Jun", "Июн"},
    {kMonthAbbreviations + 6, "Jul", "Июл"},
    {kMonthAbbreviations + 7, "Aug", "Авг"},
    {kMonthAbbreviations + 8, "Sep", "Сен"},
    {kMonthAbbreviations + 9, "Oct", "Окт"},
    {kMonthAbbreviations + 10, "Nov", "Ноя"},
    {kMonthAbbreviations + 11, "Dec", "Дек"},
    {kResultRowLabels, " In days:", "В днях:"},
    {kResultRowLabels + 1, " In weeks:", "В неделях:"},
    {kResultRowLabels + 2, " In months:", "В месяцах:"},
    {kResultRowLabels + 3, " In hours:", "В часах:"},
    {kResultRowLabels + 4, " In minutes:", "В минутах:"},
    {kResultRowLabels + 5, " In seconds:", "В секундах:"},
    {kYearPrefix, "year: ", "год: "},
    // 29, the clock line's prefix, is left empty in both languages: the line begins with the day.
    {kYearInfoCaptions, "Year", "Год"},
    {kYearInfoCaptions + 1, "Number of Days", "Кол-во дней"},
    {kYearInfoCaptions + 2, "Symbol", "Символ"},
    {kYearInfoCaptions + 3, "Color", "Цвет"},
    {kYearInfoCaptions + 4, "Element", "Элемент"},
    {kCellSpace, " ", " "},
    {kAuthorCaptions, "AUTHOR:", "АВТОР:"},
    {kAuthorCaptions + 1, "Name", "Имя"},
    {kAuthorCaptions + 2, "City", "Город"},
    {kAuthorCaptions + 3, "Country", "Страна"},
    {kAuthorCaptions + 4, "E-mail", "E-mail"},
    {kAuthorValues, " ", " "},
    {kAuthorValues + 1, kAuthorEnglish.name, kAuthorRussian.name},
    {kAuthorValues + 2, kAuthorEnglish.city, kAuthorRussian.city},
    {kAuthorValues + 3, kAuthorEnglish.country, kAuthorRussian.country},
    {kAuthorValues + 4, kAuthorEnglish.email, kAuthorRussian.email},
    {kMonthNames, "January", "Январь"},
    {kMonthNames + 1, "February", "Февраль"},
    {kMonthNames + 2, "March", "Март"},
    {kMonthNames + 3, "April", "Апрель"},
    {kMonthNames + 4, "May", "Май"},
    {kMonthNames + 5, "June", "Июнь"},
    {kMonthNames + 6, "July", "Июль"},
    {kMonthNames + 7, "August", "Август"},
    {kMonthNames + 8, "September", "Сентябрь"},
    {kMonthNames + 9, "October", "Октябрь"},
    {kMonthNames + 10, "November", "Ноябрь"},
    {kMonthNames + 11, "December", "Декабрь"},
    {kAnimalNames, "Horse", "Лошадь"},
    {kAnimalNames + 1, "Sheep", "Овца"},
    {kAnimalNames + 2, "Monkey", "Обезьяна"},
    {kAnimalNames + 3, "Rooster", "Петух"},
    {kAnimalNames + 4, "Dog", "Собака"},
    {kAnimalNames + 5, "Pig", "Свинья"},
    {kAnimalNames + 6, "Mouse", "Мышь"},
    {kAnimalNames + 7, "Cow", "Корова"},
    {kAnimalNames + 8, "Tiger", "Тигр"},
    {kAnimalNames + 9, "Rabbit", "Заяц"},
    {kAnimalNames + 10, "Dragon", "Дракон"},
    {kAnimalNames + 11, "Serpent", "Змея"},
    {kColourNames, "Red", "Красный"},
    {kColourNames + 1, "Red", "Красный"},
    {kColourNames + 2, "Yellow", "Жёлтый"},
    {kColourNames + 3, "Yellow", "Жёлтый"},
    {kColourNames + 4, "White", "Белый"},
    {kColourNames + 5, "White", "Белый"},
    {kColourNames + 6, "Black", "Чёрный"},
    {kColourNames + 7, "Black", "Чёрный"},
    {kColourNames + 8, "Blue", "Синий"},
    {kColourNames + 9, "Blue", "Синий"},
    {kElementNames, "Fire", "Огонь"},
    {kElementNames + 1, "Fire", "Огонь"},
    {kElementNames + 2, "Soil", "Земля"},
    {kElementNames + 3, "Soil", "Земля"},
    {kElementNames + 4, "Metal", "Металл"},
    {kElementNames + 5, "Metal", "Металл"},
    {kElementNames + 6, "Water", "Вода"},
    {kElementNames + 7, "Water", "Вода"},
    {kElementNames + 8, "Wood", "Дерево"},
    {kElementNames + 9, "Wood", "Дерево"},
    {kYearBoxLabel, "Year:", "Год:"},
    {kAboutYearCaption, "About Year", "Об этом годе"},
    {kAboutAuthorCaption, "About Author", "Об авторе"},
    {kMemorizeButtonCaption, ">", ">"},
    {kStatusHintsBase + 1, " SELECT RUSSIAN LANGUAGE", " ВЫБРАТЬ РУССКИЙ ЯЗЫК"},
    {kStatusHintsBase + 2, " SELECT ENGLISH LANGUAGE", " ВЫБРАТЬ АНГЛИЙСКИЙ ЯЗЫК"},
    {kStatusHintsBase + 3, " ... ... ...", " ... ... ..."},
    {kStatusHintsBase + 4, " INSERT CURRENT DATE", " ВВЕСТИ ТЕКУЩУЮ ДАТУ"},
    {kStatusHintsBase + 5, " ENTER YEAR", " ВВЕДИТЕ ГОД"},
    {kStatusHintsBase + 6, " SELECT DAY", " ВЫБЕРИТЕ ДЕНЬ"},
    {kStatusHintsBase + 7, " SELECT MONTH", " ВЫБЕРИТЕ МЕСЯЦ"},
    {kStatusHintsBase + 8, " MEMORIZE DATE", " ЗАПОМНИТЬ ДАТУ"},
    {kStatusHintsBase + 9, " INFORMATION ABOUT YEAR", " ИНФОРМАЦИЯ ОБ ЭТОМ ГОДЕ"},
    {kStatusHintsBase + 10, " INFORMATION ABOUT AUTHOR", " ОБ АВТОРЕ ПРОГРАММЫ"},
    {kStatusHintsBase + 11, " CURRENT DATE AND TIME", " ТЕКУЩАЯ ДАТА И ВРЕМЯ"},
    {kStatusHintsBase + 12, " DIFFERENCE IN DATES", " РАССТОЯНИЕ МЕЖДУ ДАТАМИ"},
    {kResultHeading, "RESULT:", "РЕЗУЛЬТАТ:"},
    {kFirstDateHeading, "1-st date", "1-ая дата"},
    {kSecondDateHeading, "2-nd date", "2-ая дата"},
    {kMemorizePanelCaption, "MEMORIZE", "Запомнить"},
    {kOtherErasHeading, " year is:", " год в других календарях:"},
    {kOldChristianEra, "in Old Christian calendar", "от Сотв.Мира (Христиан.)"},
    {kJewishEra, "in Jewish calendar", "от Сотв.Мира (Иудаизм)"},
    {kChineseEra, "in Chinese calendar", "по Китайскому календ."},
    {kCycleYearOf, " year of ", " год "},
    {kCycleSuffix, " cycle", " -ого цикла"},
    {kBuddhistEra, "in Buddhistic calendar", "по Буддийскому календ."},
    {kAboutProgramHeading, "About program:", "О программе:"},
    {kProgramCaptions, "NAME", "Назван."},
    {kProgramCaptions + 1, "Version", "Версия"},
    {kProgramCaptions + 2, "Created", "Создан."},
    {kProgramCaptions + 4, "Site", "Сайт"},
    {kProgramValues, "\"Dayvane\"", "\"Dayvane\""},
    {kProgramValues + 1, "4", "4"},
    {kProgramValues + 2, "24 January 2004", "24 Января 2004"},
    {kProgramValues + 4, kWebSite, kWebSite},
    {kKeypadPrompt, "Insert year:", "Введите год:"},
    {kKeypadCancel, "Cancel", "Отмена"},
    {kKeypadBackSpace, "Back space", "Стереть"},
    {kKeypadChangeSign, "Change sign", "Сменить знак"},
    {kKeypadClear, "Clear", "Очистить"},
    {kBlankDayCell, "blank", "пусто"},
    {kWeekPrefix, "Week ", "Неделя "},
    {kDayOfYearPrefix, ", day ", ", день "},
    {kDaysInYearPrefix, " of ", " из "},
};

// The table checks the language's number as it checks the entry's: a number made a Lang by a cast
// names no row.
std::size_t RowOf(Lang lang) {
  // Lang is stored in a std::uint8_t, so a cast can give it values other than 1 and 2. A 0 let
  // through would wrap round to a huge row number in the subtraction below.
  if (lang != kRussian && lang != kEnglish) ThrowRangeCheckError();
  // Languages count from 1 and rows from 0: kRussian (1) is row 0, kEnglish (2) is row 1.
  return static_cast<std::size_t>(lang) - 1;
}

std::size_t ColumnOf(int index) {
  // The test is made on the signed number, before the cast could turn -1 into a huge column. 0 and
  // 159 pass, -1 and 160 throw; std::array's operator[] promises no such check of its own.
  if (index < 0 || index >= Texts::kEntries) ThrowRangeCheckError();
  return static_cast<std::size_t>(index);
}

}  // namespace

// The reference points into the table itself, so it must not outlive the Texts object, and a later
// Set on the same entry changes the text seen through it. Callers that need a lasting text copy
// it, as MonthName does.
const std::string& Texts::At(Lang lang, int index) const {
  return rows_[RowOf(lang)][ColumnOf(index)];
}

void Texts::Set(Lang lang, int index, std::string text) {
  // std::move only marks the text as movable; the assignment takes its contents after both checks
  // have passed. When one of them throws, the table is unchanged.
  rows_[RowOf(lang)][ColumnOf(index)] = std::move(text);
}

void LoadTexts(Texts& texts) {
  // Only listed entries are written. An unlisted one, such as 29 or 132, keeps what it held
  // before, and loading again puts the listed ones back to their table texts.
  for (const TableEntry& entry : kTableEntries) {
    // The table holds views, so an owning string is built for each entry, and later calls of Set
    // cannot affect the constant table.
    texts.Set(kEnglish, entry.index, std::string(entry.english));
    texts.Set(kRussian, entry.index, std::string(entry.russian));
  }
}

void MonthName(const Texts& texts, Lang lang, Month month, std::string& text) {
  // At cannot catch a bad month, because the neighbouring numbers are valid entries: month 0 would
  // read entry 45, an author value, and month 13 entry 58, "Horse". Returning early also means
  // that the language is not checked for such a month.
  if (month < 1 || month > kMonthsPerYear) return;
  // Months count from 1, hence the - 1: January is 46 - 1 + 1 = 46 and December 46 - 1 + 12 = 57.
  text = texts.At(lang, kMonthNames - 1 + month);
}

}  // namespace dayvane
