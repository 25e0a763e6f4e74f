// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/about_report.h"

#include <algorithm>
#include <array>

#include "cal/json.h"
#include "cal/text_width.h"
#include "engine/calendar.h"
#include "engine/number_text.h"
#include "engine/text_entry.h"
#include "engine/trimmed.h"
#include "engine/year_facts.h"

namespace dayvane {

namespace {

constexpr int kUpperRows = 5;
constexpr int kEras = 4;
constexpr std::int32_t kLastMonthWithoutCorrection = 9;
constexpr std::array<const char*, kUpperRows> kUpperFields = {"year", "days", "animal", "color",
                                                              "element"};

struct Era {
  const char* name;  // the JSON field
  std::int32_t year;
  int entry;  // the era's name in the text table
};

}  // namespace

std::string AboutReport(std::string_view yearText, Month shownMonth, bool json,
                        const CalContext& context) {
  const Texts& texts = context.Table();
  const Lang lang = context.lang;
  // The window's cells, in the order the window writes them.
  const Year year = ParseYear(yearText, context.DecimalSeparator());
  const bool leap = IsLeapYear(year);
  std::array<std::string, kUpperRows> upper;
  upper[0] = " " + FormatGeneral(year);
  upper[1] = leap ? " 366" : " 365";
  std::string animal;
  std::string colour;
  std::string element;
  AnimalName(texts, lang, AnimalIndex(year), animal);
  ColorName(texts, lang, ColorIndex(year), colour);
  ElementName(texts, lang, ColorIndex(year), element);
  upper[2] = context.Text(kCellSpace) + animal;
  upper[3] = " " + colour;
  upper[4] = context.Text(kCellSpace) + element;
  const std::string heading = FormatGeneral(year) + context.Text(kOtherErasHeading);
  const bool lateMonths = shownMonth > kLastMonthWithoutCorrection;
  const std::array<Era, kEras> eras = {
      Era{"oldChristian", OldChristianYear(year, lateMonths), kOldChristianEra},
      Era{"jewish", JewishYear(year, lateMonths), kJewishEra},
      Era{"chinese", ChineseYear(year), kChineseEra},
      Era{"buddhist", BuddhistYear(year), kBuddhistEra}};
  const std::string cycle = CycleText(texts, lang, ChineseYear(year));

  if (json) {
    // Names without the spaces the cells put before them; the cells as shown under "texts".
    std::vector<std::string> captions;
    JsonObject shown;
    for (int row = 0; row < kUpperRows; ++row) {
      captions.push_back(JsonString(TrimmedLeft(context.Text(kYearInfoCaptions + row))));
      shown.Add(kUpperFields[row], JsonString(upper[row]));
    }
    JsonObject eraObject;
    for (const Era& era : eras)
      eraObject.Add(era.name, JsonObject()
                                  .Add("year", std::to_string(era.year))
                                  .Add("name", JsonString(TrimmedLeft(context.Text(era.entry))))
                                  .Text());
    return JsonObject()
               .Add("captions", JsonArray(captions))
               .Add("year", std::to_string(year))
               .Add("days", leap ? "366" : "365")
               .Add("animal", JsonString(TrimmedLeft(upper[2])))
               .Add("color", JsonString(TrimmedLeft(upper[3])))
               .Add("element", JsonString(TrimmedLeft(upper[4])))
               .Add("heading", JsonString(heading))
               .Add("eras", eraObject.Text())
               .Add("cycle", JsonString(TrimmedLeft(cycle)))
               .Add("texts", shown.Text())
               .Text() +
           "\n";
  }

  // The upper table: captions in one column, the cells as the window shows them beside them.
  std::size_t captionColumns = 0;
  for (int row = 0; row < kUpperRows; ++row)
    captionColumns = std::max(captionColumns, Columns(context.Text(kYearInfoCaptions + row)));
  std::string text;
  for (int row = 0; row < kUpperRows; ++row)
    text += PadRight(context.Text(kYearInfoCaptions + row), captionColumns + 1) + upper[row] + "\n";
  // The lower tables: the era's year right-aligned, its name beside it; the cycle text stands in
  // the third row, whose number cell About Year leaves empty.
  text += heading + "\n";
  std::size_t numberColumns = 0;
  for (const Era& era : eras)
    numberColumns = std::max(numberColumns, FormatGeneral(era.year).size());
  auto eraLine = [&](const Era& era) {
    return PadLeft(FormatGeneral(era.year), numberColumns) + " " + context.Text(era.entry);
  };
  for (int at = 0; at < 3; ++at) text += eraLine(eras[at]) + "\n";
  text += TrimmedRight(std::string(numberColumns, ' ') + cycle) + "\n";
  text += eraLine(eras[3]) + "\n";
  return text;
}

}  // namespace dayvane
