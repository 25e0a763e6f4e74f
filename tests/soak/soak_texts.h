// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace dayvane::soak {

// The entries of the text table that the random run reads back, written out here on their own
// so that the run does not take them from the program it checks. Index: language 1 = Russian,
// 2 = English.
struct TextRow {
  // The empty entry at [0] lets a weekday number index the table without subtracting one; day 1 is
  // Monday. Both month tables work the same way.
  std::array<const char*, 8> weekdays;             // 1..7 at [1..7]
  std::array<const char*, 13> monthAbbreviations;  // [1..12]
  // In order: days, weeks, months, hours, minutes, seconds. The English labels begin with a space,
  // the Russian ones do not.
  std::array<const char*, 6> resultLabels;
  const char* yearPrefix;
  std::array<const char*, 5> yearCaptions;  // "Year" .. "Element"
  // A single space in both languages, not an empty string.
  const char* blank;
  std::array<const char*, 5> authorCaptions;  // "AUTHOR:" .. "E-mail"
  std::array<const char*, 13> monthNames;     // [1..12]
  // A twelve-year cycle that starts at the Horse. Counted from 1966, a Fire Horse year, 2004 is 38
  // years on, and 38 % 12 = 2 gives the Monkey.
  std::array<const char*, 12> animals;
  std::array<const char*, 10> colours;
  // Runs parallel to colours, with each value held for two years of a ten-year cycle. For 2004, 38
  // % 10 = 8 gives Wood and Blue.
  std::array<const char*, 10> elements;
  const char* yearLabel;
  const char* aboutYear;
  const char* aboutAuthor;
  const char* memorizeButton;
  const char* result;
  const char* firstDate;
  const char* secondDate;
  const char* memorize;
  // The leading space is part of the text, so a year number placed directly in front stays
  // separated from the word.
  const char* yearIs;
  std::array<const char*, 3> eras;  // Old Christian, Jewish, Chinese
  const char* yearOf;
  const char* cycle;
  const char* buddhist;
  const char* aboutProgram;
  // Entry [3] is empty in both languages, so a caption's index still matches its place in the row.
  std::array<const char*, 5> programCaptions;  // "NAME" .. "Site"
  std::array<const char*, 4> programValues;    // name, version, date, empty
  const char* insertYear;
  const char* cancel;
};

// Language 1 gives the Russian row and every other number, 0 included, the English one; there is
// no failure for an unknown language. The reference stays valid until the program ends, because
// both rows are function-local statics.
inline const TextRow& Row(int lang) {
  // The values are matched to the fields by position alone. Neighbouring fields are often plain
  // strings, so swapping two of them, or reordering the struct without both rows, still compiles
  // and puts texts under the wrong names.
  static const TextRow russian{
      {"", "ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ", "ВС"},
      {"", "Янв", "Фев", "Мар", "Апр", "Май", "Июн", "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"},
      {"В днях:", "В неделях:", "В месяцах:", "В часах:", "В минутах:", "В секундах:"},
      "год: ",
      {"Год", "Кол-во дней", "Символ", "Цвет", "Элемент"},
      " ",
      {"АВТОР:", "Имя", "Город", "Страна", "E-mail"},
      {"", "Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь",
       "Октябрь", "Ноябрь", "Декабрь"},
      {"Лошадь", "Овца", "Обезьяна", "Петух", "Собака", "Свинья", "Мышь", "Корова", "Тигр", "Заяц",
       "Дракон", "Змея"},
      {"Красный", "Красный", "Жёлтый", "Жёлтый", "Белый", "Белый", "Чёрный", "Чёрный", "Синий",
       "Синий"},
      {"Огонь", "Огонь", "Земля", "Земля", "Металл", "Металл", "Вода", "Вода", "Дерево", "Дерево"},
      "Год:",
      "Об этом годе",
      "Об авторе",
      ">",
      "РЕЗУЛЬТАТ:",
      "1-ая дата",
      "2-ая дата",
      "Запомнить",
      " год в других календарях:",
      {"от Сотв.Мира (Христиан.)", "от Сотв.Мира (Иудаизм)", "по Китайскому календ."},
      " год ",
      " -ого цикла",
      "по Буддийскому календ.",
      "О программе:",
      {"Назван.", "Версия", "Создан.", "", "Сайт"},
      {"\"Dayvane\"", "4", "24 Января 2004", ""},
      "Введите год:",
      "Отмена"};
  static const TextRow english{
      {"", "MO", "TU", "WE", "TH", "FR", "SA", "SU"},
      {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
      {" In days:", " In weeks:", " In months:", " In hours:", " In minutes:", " In seconds:"},
      "year: ",
      {"Year", "Number of Days", "Symbol", "Color", "Element"},
      " ",
      {"AUTHOR:", "Name", "City", "Country", "E-mail"},
      {"", "January", "February", "March", "April", "May", "June", "July", "August", "September",
       "October", "November", "December"},
      {"Horse", "Sheep", "Monkey", "Rooster", "Dog", "Pig", "Mouse", "Cow", "Tiger", "Rabbit",
       "Dragon", "Serpent"},
      {"Red", "Red", "Yellow", "Yellow", "White", "White", "Black", "Black", "Blue", "Blue"},
      {"Fire", "Fire", "Soil", "Soil", "Metal", "Metal", "Water", "Water", "Wood", "Wood"},
      "Year:",
      "About Year",
      "About Author",
      ">",
      "RESULT:",
      "1-st date",
      "2-nd date",
      "MEMORIZE",
      " year is:",
      {"in Old Christian calendar", "in Jewish calendar", "in Chinese calendar"},
      " year of ",
      " cycle",
      "in Buddhistic calendar",
      "About program:",
      {"NAME", "Version", "Created", "", "Site"},
      {"\"Dayvane\"", "4", "24 January 2004", ""},
      "Insert year:",
      "Cancel"};
  return lang == 1 ? russian : english;
}

}  // namespace dayvane::soak
