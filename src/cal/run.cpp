// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/run.h"

#include "cal/about_report.h"
#include "cal/arguments.h"
#include "cal/cal_context.h"
#include "cal/distance_report.h"
#include "cal/help_text.h"
#include "cal/operands.h"
#include "cal/page_report.h"
#include "cal/usage_error.h"
#include "engine/failure.h"
#include "engine/number_text.h"

namespace dayvane {

namespace {

std::string Report(const CalRequest& request, const CalContext& context) {
  const std::vector<std::string>& operands = request.operands;
  switch (request.mode) {
    case CalMode::kCurrentMonth:
      return MonthReport(context.today.month, context.today.year, request.weekNumbers, request.json,
                         context);
    case CalMode::kMonth: {
      const std::int32_t month = ParseMonthOperand(operands[0]);
      const std::int32_t year = ParseYear(operands[1], context.decimalSeparator);
      return MonthReport(month, year, request.weekNumbers, request.json, context);
    }
    case CalMode::kYear:
      return YearReport(ParseYear(operands[0], context.decimalSeparator), request.weekNumbers,
                        request.json, context);
    case CalMode::kDistance: {
      const CivilDate from = ParseDateOperand(operands[0], context.decimalSeparator);
      const CivilDate to = ParseDateOperand(operands[1], context.decimalSeparator);
      return DistanceReport(from, to, request.json, context);
    }
    case CalMode::kAbout: {
      // Without a month, the page shown is today's, as in the main window after start-up.
      const std::int32_t shownMonth =
          operands.size() == 2 ? ParseMonthOperand(operands[0]) : context.today.month;
      return AboutReport(operands.back(), shownMonth, request.json, context);
    }
    case CalMode::kHelp:
      return HelpText();
    case CalMode::kVersion:
      return VersionText();
  }
  return {};
}

}  // namespace

CalOutcome RunCal(const std::vector<std::string>& arguments, const CalSurroundings& surroundings) {
  Texts texts;
  LoadTexts(texts);
  try {
    const CalRequest request = ParseArguments(arguments);
    const CalContext context{texts, request.lang.value_or(surroundings.lang),
                             surroundings.decimalSeparator, surroundings.today,
                             surroundings.terminal && !request.json};
    return {0, Report(request, context), {}};
  } catch (const UsageError&) {
    return {2, {}, std::string(kUsageLine) + "\n"};
  } catch (const Failure& failure) {
    return {1, {}, failure.Text() + "\n"};
  }
}

}  // namespace dayvane
