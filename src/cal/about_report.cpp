// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/about_report.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cal/json.h"
#include "cal/text_width.h"
#include "engine/about_year.h"
#include "engine/number_text.h"
#include "engine/trimmed.h"

namespace dayvane {

namespace {

constexpr std::array<const char*, kYearInfoRows.size()> kUpperFields = {"year", "days", "animal",
                                                                        "color", "element"};

// The era's field in JSON.
const char* EraField(Era era) {
  switch (era) {
    case Era::kOldChristian:
      return "oldChristian";
    case Era::kJewish:
      return "jewish";
    case Era::kChinese:
      return "chinese";
    case Era::kBuddhist:
      break;
  }
  return "buddhist";
}

}  // namespace

std::string AboutReport(std::string_view yearText, Month shownMonth, bool json,
                        const CalContext& context) {
  const Texts& texts = context.Table();
  const Lang lang = context.lang;
  // The window's cells, in the order the window writes them.
  const Year year = ParseYear(yearText, context.DecimalSeparator());
  std::array<std::string, kYearInfoRows.size()> upper;
  for (const YearInfoRow row : kYearInfoRows) upper[row] = YearInfoValue(texts, lang, row, year);
  const std::string heading = OtherErasHeading(texts, lang, year);
  std::array<std::int32_t, kEras.size()> eraYears;
  for (std::size_t at = 0; at < kEras.size(); ++at)
    eraYears[at] = EraYear(kEras[at], year, shownMonth);
  const std::string cycle = CycleCell(texts, lang, year);

  if (json) {
    // Names without the spaces the cells put before them; the cells as shown under "texts".
    std::vector<std::string> captions;
    JsonObject shown;
    for (const YearInfoRow row : kYearInfoRows) {
      captions.push_back(JsonString(TrimmedLeft(context.Text(YearInfoCaption(row)))));
      shown.Add(kUpperFields[row], JsonString(upper[row]));
    }
    JsonObject eraObject;
    for (std::size_t at = 0; at < kEras.size(); ++at)
      eraObject.Add(EraField(kEras[at]),
                    JsonObject()
                        .Add("year", std::to_string(eraYears[at]))
                        .Add("name", JsonString(TrimmedLeft(EraName(texts, lang, kEras[at]))))
                        .Text());
    return JsonObject()
               .Add("captions", JsonArray(captions))
               .Add("year", std::to_string(year))
               .Add("days", TrimmedLeft(upper[kDaysRow]))
               .Add("animal", JsonString(TrimmedLeft(upper[kAnimalRow])))
               .Add("color", JsonString(TrimmedLeft(upper[kColourRow])))
               .Add("element", JsonString(TrimmedLeft(upper[kElementRow])))
               .Add("heading", JsonString(heading))
               .Add("eras", eraObject.Text())
               .Add("cycle", JsonString(TrimmedLeft(cycle)))
               .Add("texts", shown.Text())
               .Text() +
           "\n";
  }

  // The upper table: the cells as the window shows them beside their captions.
  std::vector<LabelledValue> upperLines;
  for (const YearInfoRow row : kYearInfoRows)
    upperLines.push_back({context.Text(YearInfoCaption(row)), upper[row]});
  std::string text = LabelledLines(upperLines);
  // The lower tables, row by row: the era's year right-aligned, its name beside it, and the cycle
  // text in its own row, whose number cell About Year leaves empty.
  text += heading + "\n";
  std::size_t numberColumns = 0;
  for (const std::int32_t eraYear : eraYears)
    numberColumns = std::max(numberColumns, FormatGeneral(eraYear).size());
  std::array<std::string, kEraRows> lower;
  for (std::size_t at = 0; at < kEras.size(); ++at)
    lower[EraRow(kEras[at])] =
        PadLeft(FormatGeneral(eraYears[at]), numberColumns) + EraName(texts, lang, kEras[at]);
  lower[kCycleRow] = TrimmedRight(std::string(numberColumns, ' ') + cycle);
  for (const std::string& line : lower) text += line + "\n";
  return text;
}

}  // namespace dayvane
