// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/texts.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/author_entries.h"
#include "engine/failure.h"
#include "failure_text.h"
#include "loaded_texts.h"

namespace dayvane {
namespace {

// A run of consecutive entries, English and Russian side by side.
struct EntryGroup {
  // Names the group in the failure trace, so a wrong entry can be found by its subject as well as
  // by its index.
  const char* what;
  // Table index of the group's first entry; entry i of either list stands at first + i. The month
  // names start at 46, so "March", with i = 2, is entry 48.
  int first;
  // Must be as long as the Russian list, since both languages share one index.
  std::vector<std::string> english;
  std::vector<std::string> russian;
};

// Holds the expected content of the table as runs of consecutive indexes, built once on the first
// call. Two tests read it: one checks the listed entries, the other takes what no group lists as
// empty, so a new text in the table needs its place here or the second test fails. Gaps between
// groups are deliberate: the result labels end at 26 and the next group starts at 30, so 27 to 29
// must be empty.
const std::vector<EntryGroup>& ExpectedGroups() {
  static const std::vector<EntryGroup> groups = {
      {"weekday abbreviations",
       1,
       {"MO", "TU", "WE", "TH", "FR", "SA", "SU"},
       {"ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ", "ВС"}},
      {"month abbreviations",
       8,
       {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
       {"Янв", "Фев", "Мар", "Апр", "Май", "Июн", "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"}},
      {"result grid labels and year prefix",
       20,
       {" In days:", " In weeks:", " In months:", " In hours:", " In minutes:", " In seconds:",
        "year: "},
       {"В днях:", "В неделях:", "В месяцах:", "В часах:", "В минутах:", "В секундах:", "год: "}},
      {"year information headings",
       30,
       {"Year", "Number of Days", "Symbol", "Color", "Element", " "},
       {"Год", "Кол-во дней", "Символ", "Цвет", "Элемент", " "}},
      {"author headings",
       36,
       {"AUTHOR:", "Name", "City", "Country", "E-mail", " "},
       {"АВТОР:", "Имя", "Город", "Страна", "E-mail", " "}},
      {"author data",
       42,
       {std::string(kAuthorEnglish.name), std::string(kAuthorEnglish.city),
        std::string(kAuthorEnglish.country), std::string(kAuthorEnglish.email)},
       {std::string(kAuthorRussian.name), std::string(kAuthorRussian.city),
        std::string(kAuthorRussian.country), std::string(kAuthorRussian.email)}},
      {"month names",
       46,
       {"January", "February", "March", "April", "May", "June", "July", "August", "September",
        "October", "November", "December"},
       {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь",
        "Октябрь", "Ноябрь", "Декабрь"}},
      {"animals",
       58,
       {"Horse", "Sheep", "Monkey", "Rooster", "Dog", "Pig", "Mouse", "Cow", "Tiger", "Rabbit",
        "Dragon", "Serpent"},
       {"Лошадь", "Овца", "Обезьяна", "Петух", "Собака", "Свинья", "Мышь", "Корова", "Тигр", "Заяц",
        "Дракон", "Змея"}},
      {"colours, each twice",
       70,
       {"Red", "Red", "Yellow", "Yellow", "White", "White", "Black", "Black", "Blue", "Blue"},
       {"Красный", "Красный", "Жёлтый", "Жёлтый", "Белый", "Белый", "Чёрный", "Чёрный", "Синий",
        "Синий"}},
      {"elements, each twice",
       80,
       {"Fire", "Fire", "Soil", "Soil", "Metal", "Metal", "Water", "Water", "Wood", "Wood"},
       {"Огонь", "Огонь", "Земля", "Земля", "Металл", "Металл", "Вода", "Вода", "Дерево",
        "Дерево"}},
      {"main window captions",
       90,
       {"Year:", "About Year", "About Author", ">"},
       {"Год:", "Об этом годе", "Об авторе", ">"}},
      {"status hints",
       100,
       {" SELECT RUSSIAN LANGUAGE", " SELECT ENGLISH LANGUAGE", " ... ... ...",
        " INSERT CURRENT DATE", " ENTER YEAR", " SELECT DAY", " SELECT MONTH", " MEMORIZE DATE",
        " INFORMATION ABOUT YEAR", " INFORMATION ABOUT AUTHOR", " CURRENT DATE AND TIME",
        " DIFFERENCE IN DATES"},
       {" ВЫБРАТЬ РУССКИЙ ЯЗЫК", " ВЫБРАТЬ АНГЛИЙСКИЙ ЯЗЫК", " ... ... ...", " ВВЕСТИ ТЕКУЩУЮ ДАТУ",
        " ВВЕДИТЕ ГОД", " ВЫБЕРИТЕ ДЕНЬ", " ВЫБЕРИТЕ МЕСЯЦ", " ЗАПОМНИТЬ ДАТУ",
        " ИНФОРМАЦИЯ ОБ ЭТОМ ГОДЕ", " ОБ АВТОРЕ ПРОГРАММЫ", " ТЕКУЩАЯ ДАТА И ВРЕМЯ",
        " РАССТОЯНИЕ МЕЖДУ ДАТАМИ"}},
      {"date panel captions",
       112,
       {"RESULT:", "1-st date", "2-nd date", "MEMORIZE"},
       {"РЕЗУЛЬТАТ:", "1-ая дата", "2-ая дата", "Запомнить"}},
      {"other eras",
       119,
       {" year is:", "in Old Christian calendar", "in Jewish calendar", "in Chinese calendar",
        " year of ", " cycle", "in Buddhistic calendar"},
       {" год в других календарях:", "от Сотв.Мира (Христиан.)", "от Сотв.Мира (Иудаизм)",
        "по Китайскому календ.", " год ", " -ого цикла", "по Буддийскому календ."}},
      {"program headings",
       128,
       {"About program:", "NAME", "Version", "Created", "", "Site"},
       {"О программе:", "Назван.", "Версия", "Создан.", "", "Сайт"}},
      {"program data",
       134,
       {"\"Dayvane\"", "4", "24 January 2004", "", std::string(kWebSite)},
       {"\"Dayvane\"", "4", "24 Января 2004", "", std::string(kWebSite)}},
      {"keypad captions", 146, {"Insert year:", "Cancel"}, {"Введите год:", "Отмена"}},
      {"keypad key names",
       148,
       {"Back space", "Change sign", "Clear"},
       {"Стереть", "Сменить знак", "Очистить"}},
      {"blank day cell", 151, {"blank"}, {"пусто"}},
      {"week and day of the year",
       152,
       {"Week ", ", day ", " of "},
       {"Неделя ", ", день ", " из "}},
  };
  return groups;
}

// Walks the groups and checks both languages at the same index in one pass.
TEST(LoadTexts, FillsEveryEntryInBothLanguages) {
  const Texts texts = LoadedTexts();
  for (const EntryGroup& group : ExpectedGroups()) {
    SCOPED_TRACE(group.what);
    // Stops the test on unequal lists, because the loop below is bounded by the English one and
    // would read past the end of a shorter Russian one.
    ASSERT_EQ(group.english.size(), group.russian.size());
    for (std::size_t i = 0; i < group.english.size(); ++i) {
      const int index = group.first + static_cast<int>(i);
      EXPECT_EQ(texts.At(kEnglish, index), group.english[i]) << "entry " << index;
      EXPECT_EQ(texts.At(kRussian, index), group.russian[i]) << "entry " << index;
    }
  }
}

// Covers the complement of the test above: with both passing, each index from 0 to kEntries - 1
// has been checked in both languages.
TEST(LoadTexts, LeavesEveryOtherEntryEmpty) {
  std::set<int> listed;
  for (const EntryGroup& group : ExpectedGroups()) {
    for (std::size_t i = 0; i < group.english.size(); ++i) {
      // Indexes are gathered by the same first + i rule that the filling test uses. Entries listed
      // as "" are included as well, such as 132, the fifth of the group that starts at 128.
      listed.insert(group.first + static_cast<int>(i));
    }
  }
  const Texts texts = LoadedTexts();
  for (int index = 0; index < Texts::kEntries; ++index) {
    if (listed.count(index) != 0) continue;
    EXPECT_EQ(texts.At(kEnglish, index), "") << "entry " << index;
    EXPECT_EQ(texts.At(kRussian, index), "") << "entry " << index;
  }
}

TEST(LoadTexts, KeepsTheLetterYoAndTheAuthorBlockForm) {
  const Texts texts = LoadedTexts();
  // "Жёлтый" and "Чёрный" in UTF-8, with ё (D1 91), not е (D0 B5).
  EXPECT_EQ(texts.At(kRussian, 72), "\xD0\x96\xD1\x91\xD0\xBB\xD1\x82\xD1\x8B\xD0\xB9");
  // Entry 76 is the seventh colour, 70 + 6. The expected bytes are written as escapes, so the
  // check does not depend on how an editor stores the letter in this source file.
  EXPECT_EQ(texts.At(kRussian, 76), "\xD0\xA7\xD1\x91\xD1\x80\xD0\xBD\xD1\x8B\xD0\xB9");
  // Entries 42 to 45 are the author's name, city, country and e-mail address.
  for (int index = 42; index <= 45; ++index) {
    for (const Lang lang : {kRussian, kEnglish}) {
      const std::string& entry = texts.At(lang, index);
      // Both characters read below must exist, so a shorter entry ends the test here. Together the
      // two checks ask for exactly one leading space.
      ASSERT_GE(entry.size(), 2u) << "entry " << index;
      EXPECT_EQ(entry[0], ' ') << "entry " << index;
      EXPECT_NE(entry[1], ' ') << "entry " << index;
    }
  }
  EXPECT_EQ(texts.At(kEnglish, 45), texts.At(kRussian, 45)) << "the e-mail address is one";
  EXPECT_FALSE(texts.At(kEnglish, 138).empty());
}

// The code points of a UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& text) {
  // Decodes on the assumption that the text is well-formed UTF-8; malformed bytes are not
  // reported.
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the sequence: below 0x80 one byte, up to 0xDF two, up to
    // 0xEF three, otherwise four.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Drops the length bits of the lead byte. For "Ж", bytes D0 96, the length is 2 and the mask
    // 0x7F >> 2 = 0x1F leaves 0x10; the loop then makes 0x10 << 6 | 0x16 = 0x416.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    // The second condition keeps a sequence cut off at the end of the text from being read beyond
    // it.
    for (int k = 1; k < length && i + k < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

// The characters of a text other than Cyrillic letters, spaces and hyphens.
std::u32string NonCyrillicLetters(const std::string& text) {
  std::u32string others;
  for (const char32_t point : CodePoints(text)) {
    // The letters А to я are one run of code points, but Ё (0401) and ё (0451) lie outside it and
    // have to be named.
    const bool cyrillic =
        (point >= 0x0410 && point <= 0x044F) || point == 0x0401 || point == 0x0451;
    if (!cyrillic && point != U' ' && point != U'-') others.push_back(point);
  }
  return others;
}

TEST(LoadTexts, WritesTheRussianAuthorInCyrillicLetters) {
  const Texts texts = LoadedTexts();
  // Stops at 44 because entry 45 is the e-mail address, which is not written in Cyrillic.
  for (int index = 42; index <= 44; ++index) {
    const std::string& entry = texts.At(kRussian, index);
    EXPECT_EQ(NonCyrillicLetters(entry), U"") << "entry " << index << " \"" << entry << "\"";
    // An empty entry, or one of a single space, would pass the letter check without holding any
    // letter. As the entries begin with one space, more than one character means that something
    // follows it.
    EXPECT_GT(CodePoints(entry).size(), 1u) << "entry " << index;
  }
  // The check reads whole characters and sees a Latin word among Cyrillic ones.
  EXPECT_EQ(NonCyrillicLetters(" Команда Dayvane"), U"Dayvane");
  EXPECT_EQ(NonCyrillicLetters("Ёжик-ёж"), U"");
  EXPECT_EQ(NonCyrillicLetters("Сyр"), U"y");  // a Latin "y" between Cyrillic letters
}

TEST(LoadTexts, PutsTheAddressesUnderTheReservedInvalidDomain) {
  const Texts texts = LoadedTexts();
  for (const Lang lang : {kEnglish, kRussian}) {
    const std::string& email = texts.At(lang, 45);
    const std::size_t at = email.find('@');
    // Has to stop the test when there is no "@": npos + 1 wraps to 0, and the search below would
    // then begin at the start of the text.
    ASSERT_NE(at, std::string::npos) << email;
    EXPECT_TRUE(email.ends_with(".invalid")) << email;
    // Neither a space nor a second "@" may follow the first "@". The leading space of the entry
    // lies before it and is not searched.
    EXPECT_EQ(email.find_first_of(" @", at + 1), std::string::npos) << email;
    const std::string& site = texts.At(lang, 138);
    EXPECT_TRUE(site.starts_with("https://")) << site;
    EXPECT_TRUE(site.ends_with(".invalid")) << site;
  }
}

// A second load has to assign the entries again; if it appended, entry 46 would read
// "JanuaryJanuary".
TEST(Texts, StartsEmptyAndLoadingTwiceChangesNothing) {
  Texts texts;
  EXPECT_EQ(texts.At(kEnglish, 46), "");
  EXPECT_EQ(texts.At(kRussian, 46), "");
  LoadTexts(texts);
  LoadTexts(texts);
  EXPECT_EQ(texts.At(kEnglish, 46), "January");
  EXPECT_EQ(texts.At(kRussian, 46), "Январь");
}

// Entry 93 is the ">" caption, 90 + 3. Checking the English entry as well shows that a write stays
// within its own language.
TEST(Texts, SetReplacesOneEntryOfOneLanguage) {
  Texts texts = LoadedTexts();
  texts.Set(kRussian, 93, "<");
  EXPECT_EQ(texts.At(kRussian, 93), "<");
  EXPECT_EQ(texts.At(kEnglish, 93), ">");
}

TEST(Texts, RefusesALanguageOrIndexOutsideTheTable) {
  Texts texts = LoadedTexts();
  // Each pair is wrong in one part only, so a refusal can be put down to that part. Index 160 is
  // the first past the end, and 159 is accepted below.
  const std::pair<Lang, int> outside[] = {{Lang{0}, 1},   {Lang{3}, 1},    {Lang{255}, 1},
                                          {kEnglish, -1}, {kEnglish, 160}, {kRussian, 1000}};
  for (const auto& [lang, index] : outside) {
    SCOPED_TRACE("language " + std::to_string(static_cast<int>(lang)) + ", entry " +
                 std::to_string(index));
    EXPECT_EQ(FailureOf([&] { texts.At(lang, index); }), "Range check error");
    // Writing must be refused with the same message as reading.
    EXPECT_EQ(FailureOf([&] { texts.Set(lang, index, "x"); }), "Range check error");
  }
  // The two ends of the index range, 159 and 0, are still inside the table.
  EXPECT_EQ(FailureOf([&] { texts.At(kRussian, 159); }), "no failure");
  EXPECT_EQ(FailureOf([&] { texts.At(kEnglish, 0); }), "no failure");
}

TEST(MonthName, AssignsTheFullNameOfMonthsOneToTwelve) {
  const Texts texts = LoadedTexts();
  const char* english[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
  const char* russian[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                           "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
  for (std::int32_t month = 1; month <= 12; ++month) {
    // One string serves both languages, so the Russian call also shows that an earlier name is
    // replaced and not added to.
    std::string name;
    MonthName(texts, kEnglish, month, name);
    EXPECT_EQ(name, english[month - 1]);
    MonthName(texts, kRussian, month, name);
    EXPECT_EQ(name, russian[month - 1]);
  }
}

TEST(MonthName, LeavesTheTextUnchangedForAnyOtherMonth) {
  const Texts texts = LoadedTexts();
  // The neighbours 0 and 13 matter most: January is entry 46, so a lookup at 45 + month without a
  // range check would give the e-mail address for 0 and "Horse" for 13. The 32-bit limits would
  // reach far outside the table.
  const std::int32_t others[] = {0,
                                 13,
                                 -1,
                                 100,
                                 std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
  for (const std::int32_t month : others) {
    std::string name = "unchanged";
    MonthName(texts, kEnglish, month, name);
    EXPECT_EQ(name, "unchanged") << "month " << month;
    // An empty text must stay empty too, which is how a caller that starts with a fresh string
    // gets no name at all.
    std::string fresh;
    MonthName(texts, kRussian, month, fresh);
    EXPECT_EQ(fresh, "") << "month " << month;
  }
}

}  // namespace
}  // namespace dayvane
