// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/run.h"

#include "cal/about_report.h"
#include "cal/arguments.h"
#include "cal/cal_context.h"
#include "cal/distance_report.h"
#include "cal/help_text.h"
#include "cal/operands.h"
#include "cal/page_report.h"
#include "cal/same_report.h"
#include "cal/usage_error.h"
#include "engine/failure.h"
#include "engine/number_text.h"

namespace dayvane {

namespace {

// Turns a command line into an exit status and two texts, writing nothing itself. RunCal loads the
// texts, parses the arguments into a request, gathers what the reports share into a context, and
// hands both to Report, which picks one report by the request's mode. An exception thrown on that
// path comes back to RunCal, which turns it into a message and a nonzero status, so no partial
// report is returned.
std::string PagesReport(std::int32_t month, std::int32_t year, const CalRequest& request,
                        const CalContext& context) {
  if (request.monthsBefore == 0 && request.monthsAfter == 0)
    return MonthReport(month, year, request.weekNumbers, request.json, context);
  return MonthsReport(month, year, request.monthsBefore, request.monthsAfter, request.weekNumbers,
                      request.json, context);
}

// Operands are indexed without a check of their number, so the request must already hold as many
// as its mode reads: two for kMonth and kDistance, one for kYear and kSame, one or two for kAbout.
std::string Report(const CalRequest& request, const CalContext& context) {
  const std::vector<std::string>& operands = request.operands;
  const char separator = context.decimalSeparator;
  switch (request.mode) {
    case CalMode::kCurrentMonth:
      return PagesReport(context.today.month, context.today.year, request, context);
    case CalMode::kMonth: {
      const std::int32_t month = ParseMonthOperand(operands[0], context.texts);
      return PagesReport(month, ParseYear(operands[1], separator), request, context);
    }
    case CalMode::kYear:
      return YearReport(ParseYear(operands[0], separator), request.weekNumbers, request.json,
                        context);
    case CalMode::kDistance: {
      const CivilDate from = ParseDateOperand(operands[0], separator, context.today);
      const CivilDate to = ParseDateOperand(operands[1], separator, context.today);
      return DistanceReport(from, to, request.json, context);
    }
    case CalMode::kAbout: {
      // Without a month, the page shown is today's, as in the main window after start-up.
      const std::int32_t shownMonth = operands.size() == 2
                                          ? ParseMonthOperand(operands[0], context.texts)
                                          : context.today.month;
      // The last operand is the year in both forms: "1999" from {"3", "1999"} as well as from
      // {"1999"}.
      return AboutReport(operands.back(), shownMonth, request.json, context);
    }
    case CalMode::kSame:
      return SameReport(ParseYear(operands[0], separator), request.sameYears, request.json,
                        context);
    case CalMode::kHelp:
      return HelpText(context.lang);
    case CalMode::kVersion:
      return VersionText();
  }
  return {};
}

}  // namespace

CalOutcome RunCal(const std::vector<std::string>& arguments, const CalSurroundings& surroundings) {
  const std::string prefix = kMessagePrefix;
  try {
    // Loading stands inside the try block, so a failure here also ends as a message and a status.
    Texts texts;
    LoadTexts(texts);
    const CalRequest request = ParseArguments(arguments);
    // A language in the request wins over the surroundings' one, and --json switches the terminal
    // flag off even when standard output is a terminal.
    const CalContext context{texts, request.lang.value_or(surroundings.lang),
                             surroundings.decimalSeparator, surroundings.today,
                             surroundings.terminal && !request.json};
    return {0, Report(request, context), {}};
  } catch (const UsageError& error) {
    // The parsed request is out of scope here, and parsing may be what failed, so the language is
    // looked up in the raw arguments.
    const Lang lang = LanguageAsked(arguments).value_or(surroundings.lang);
    return {2, {}, prefix + error.Reason().In(lang) + "\n" + kUsageLine + "\n"};
  } catch (const Failure& failure) {
    return {1, {}, prefix + failure.Text() + "\n"};
  } catch (const std::exception& unforeseen) {
    // UsageError derives from std::exception too, so this handler must stay below its own; above
    // it, usage errors would lose their usage line and status 2.
    return {1, {}, prefix + unforeseen.what() + "\n"};
  } catch (...) {
    return {1, {}, prefix + "unknown error\n"};
  }
}

}  // namespace dayvane
