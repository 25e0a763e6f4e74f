// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/texts.h"

#include <string_view>
#include <utility>

#include "engine/author_entries.h"
#include "engine/failure.h"
#include "engine/text_entry.h"

namespace dayvane {

namespace {

struct TableEntry {
  int index;
  std::string_view english;
  std::string_view russian;
};

// Every entry the program reads; all others stay empty.
constexpr TableEntry kTableEntries[] = {
    {1, "MO", "ПН"},
    {2, "TU", "ВТ"},
    {3, "WE", "СР"},
    {4, "TH", "ЧТ"},
    {5, "FR", "ПТ"},
    {6, "SA", "СБ"},
    {7, "SU", "ВС"},
    {8, "Jan", "Янв"},
    {9, "Feb", "Фев"},
    {10, "Mar", "Мар"},
    {11, "Apr", "Апр"},
    {12, "May", "Май"},
    {13, "Jun", "Июн"},
    {14, "Jul", "Июл"},
    {15, "Aug", "Авг"},
    {16, "Sep", "Сен"},
    {17, "Oct", "Окт"},
    {18, "Nov", "Ноя"},
    {19, "Dec", "Дек"},
    {20, " In days:", "В днях:"},
    {21, " In weeks:", "В неделях:"},
    {22, " In months:", "В месяцах:"},
    {23, " In hours:", "В часах:"},
    {24, " In minutes:", "В минутах:"},
    {25, " In seconds:", "В секундах:"},
    {26, "year: ", "год: "},
    {30, "Year", "Год"},
    {31, "Number of Days", "Кол-во дней"},
    {32, "Symbol", "Символ"},
    {33, "Color", "Цвет"},
    {34, "Element", "Элемент"},
    {35, " ", " "},
    {36, "AUTHOR:", "АВТОР:"},
    {37, "Name", "Имя"},
    {38, "City", "Город"},
    {39, "Country", "Страна"},
    {40, "E-mail", "E-mail"},
    {41, " ", " "},
    {42, kAuthorEnglish.name, kAuthorRussian.name},
    {43, kAuthorEnglish.city, kAuthorRussian.city},
    {44, kAuthorEnglish.country, kAuthorRussian.country},
    {45, kAuthorEnglish.email, kAuthorRussian.email},
    {46, "January", "Январь"},
    {47, "February", "Февраль"},
    {48, "March", "Март"},
    {49, "April", "Апрель"},
    {50, "May", "Май"},
    {51, "June", "Июнь"},
    {52, "July", "Июль"},
    {53, "August", "Август"},
    {54, "September", "Сентябрь"},
    {55, "October", "Октябрь"},
    {56, "November", "Ноябрь"},
    {57, "December", "Декабрь"},
    {58, "Horse", "Лошадь"},
    {59, "Sheep", "Овца"},
    {60, "Monkey", "Обезьяна"},
    {61, "Rooster", "Петух"},
    {62, "Dog", "Собака"},
    {63, "Pig", "Свинья"},
    {64, "Mouse", "Мышь"},
    {65, "Cow", "Корова"},
    {66, "Tiger", "Тигр"},
    {67, "Rabbit", "Заяц"},
    {68, "Dragon", "Дракон"},
    {69, "Serpent", "Змея"},
    {70, "Red", "Красный"},
    {71, "Red", "Красный"},
    {72, "Yellow", "Жёлтый"},
    {73, "Yellow", "Жёлтый"},
    {74, "White", "Белый"},
    {75, "White", "Белый"},
    {76, "Black", "Чёрный"},
    {77, "Black", "Чёрный"},
    {78, "Blue", "Синий"},
    {79, "Blue", "Синий"},
    {80, "Fire", "Огонь"},
    {81, "Fire", "Огонь"},
    {82, "Soil", "Земля"},
    {83, "Soil", "Земля"},
    {84, "Metal", "Металл"},
    {85, "Metal", "Металл"},
    {86, "Water", "Вода"},
    {87, "Water", "Вода"},
    {88, "Wood", "Дерево"},
    {89, "Wood", "Дерево"},
    {90, "Year:", "Год:"},
    {91, "About Year", "Об этом годе"},
    {92, "About Author", "Об авторе"},
    {93, ">", ">"},
    {100, " SELECT RUSSIAN LANGUAGE", " ВЫБРАТЬ РУССКИЙ ЯЗЫК"},
    {101, " SELECT ENGLISH LANGUAGE", " ВЫБРАТЬ АНГЛИЙСКИЙ ЯЗЫК"},
    {102, " ... ... ...", " ... ... ..."},
    {103, " INSERT CURRENT DATE", " ВВЕСТИ ТЕКУЩУЮ ДАТУ"},
    {104, " ENTER YEAR", " ВВЕДИТЕ ГОД"},
    {105, " SELECT DAY", " ВЫБЕРИТЕ ДЕНЬ"},
    {106, " SELECT MONTH", " ВЫБЕРИТЕ МЕСЯЦ"},
    {107, " MEMORIZE DATE", " ЗАПОМНИТЬ ДАТУ"},
    {108, " INFORMATION ABOUT YEAR", " ИНФОРМАЦИЯ ОБ ЭТОМ ГОДЕ"},
    {109, " INFORMATION ABOUT AUTHOR", " ОБ АВТОРЕ ПРОГРАММЫ"},
    {110, " CURRENT DATE AND TIME", " ТЕКУЩАЯ ДАТА И ВРЕМЯ"},
    {111, " DIFFERENCE IN DATES", " РАССТОЯНИЕ МЕЖДУ ДАТАМИ"},
    {112, "RESULT:", "РЕЗУЛЬТАТ:"},
    {113, "1-st date", "1-ая дата"},
    {114, "2-nd date", "2-ая дата"},
    {115, "MEMORIZE", "Запомнить"},
    {119, " year is:", " год в других календарях:"},
    {120, "in Old Christian calendar", "от Сотв.Мира (Христиан.)"},
    {121, "in Jewish calendar", "от Сотв.Мира (Иудаизм)"},
    {122, "in Chinese calendar", "по Китайскому календ."},
    {123, " year of ", " год "},
    {124, " cycle", " -ого цикла"},
    {125, "in Buddhistic calendar", "по Буддийскому календ."},
    {128, "About program:", "О программе:"},
    {129, "NAME", "Назван."},
    {130, "Version", "Версия"},
    {131, "Created", "Создан."},
    {133, "Site", "Сайт"},
    {134, "\"Dayvane\"", "\"Dayvane\""},
    {135, "4", "4"},
    {136, "24 January 2004", "24 Января 2004"},
    {138, kWebSite, kWebSite},
    {146, "Insert year:", "Введите год:"},
    {147, "Cancel", "Отмена"},
};

std::size_t RowOf(Lang lang) {
  if (lang != kRussian && lang != kEnglish) ThrowRangeCheckError();
  return lang - 1u;
}

std::size_t ColumnOf(int index) {
  if (index < 0 || index >= Texts::kEntries) ThrowRangeCheckError();
  return static_cast<std::size_t>(index);
}

}  // namespace

const std::string& Texts::At(Lang lang, int index) const {
  return rows_[RowOf(lang)][ColumnOf(index)];
}

void Texts::Set(Lang lang, int index, std::string text) {
  rows_[RowOf(lang)][ColumnOf(index)] = std::move(text);
}

void LoadTexts(Texts& texts) {
  for (const TableEntry& entry : kTableEntries) {
    texts.Set(kEnglish, entry.index, std::string(entry.english));
    texts.Set(kRussian, entry.index, std::string(entry.russian));
  }
}

void MonthName(const Texts& texts, Lang lang, std::int32_t month, std::string& text) {
  if (month < 1 || month > 12) return;
  text = texts.At(lang, kMonthNames - 1 + month);
}

}  // namespace dayvane
