// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/run.h"

#include "cal/about_report.h"
#include "cal/add_report.h"
#include "cal/arguments.h"
#include "cal/cal_context.h"
#include "cal/cal_failure.h"
#include "cal/distance_report.h"
#include "cal/help_text.h"
#include "cal/operands.h"
#include "cal/page_report.h"
#include "cal/same_report.h"
#include "cal/span_report.h"
#include "cal/usage_error.h"
#include "cal/visible_text.h"
#include "cal/workdays_report.h"
#include "engine/failure.h"
#include "engine/number_text.h"

namespace dayvane {

namespace {

// Runs one command line and returns its output, error text and exit status without printing
// anything. RunCal parses the arguments, joins them with the surroundings into a context, and
// hands both to Report, which reads the operands as the mode needs and calls that mode's report.
// Failures travel as exceptions up to RunCal, which turns them into messages. PagesReport takes
// the single-page form only when no neighbouring months are asked for; in JSON that is a bare page
// object, not a "months" array.
std::string PagesReport(Month month, Year year, const CalRequest& request,
                        const CalContext& context) {
  if (request.monthsBefore == 0 && request.monthsAfter == 0)
    return MonthReport(month, year, request.weekNumbers, request.json, context);
  return MonthsReport(month, year, request.monthsBefore, request.monthsAfter, request.weekNumbers,
                      request.json, context);
}

// Operands are indexed without a size check, so the request must already hold as many as its mode
// needs.
std::string Report(const CalRequest& request, const CalContext& context) {
  const std::vector<std::string>& operands = request.operands;
  switch (request.mode) {
    case CalMode::kCurrentMonth:
      return PagesReport(context.Today().month, context.Today().year, request, context);
    case CalMode::kMonth: {
      // A month named alone is of this year.
      const Month month = ParseMonthOperand(operands[0], context.Table());
      const Year year = operands.size() == 2 ? ParseYear(operands[1], context.DecimalSeparator())
                                             : context.Today().year;
      return PagesReport(month, year, request, context);
    }
    case CalMode::kYear: {
      const Year year = operands.empty() ? context.Today().year
                                         : ParseYear(operands[0], context.DecimalSeparator());
      return YearReport(year, request.weekNumbers, request.json, context);
    }
    case CalMode::kDistance: {
      const char separator = context.DecimalSeparator();
      // The operands are read in order in separate statements, so when both are wrong the first is
      // the one reported.
      const CivilDate from = ParseDateOperand(operands[0], separator, context.today);
      const CivilDate to = ParseDateOperand(operands[1], separator, context.today);
      return DistanceReport(from, to, request.json, context);
    }
    case CalMode::kAdd:
      // The first operand and the list of those after it go on as text; AddReport receives them
      // unparsed.
      return AddReport(operands[0], {operands.begin() + 1, operands.end()}, request.json, context);
    case CalMode::kSpan:
    case CalMode::kWorkdays: {
      // These modes take the range parser, so a well-written date outside the range ends as a
      // CalFailure with status 1, not as the year conversion's error.
      const CivilDate from = ParseRangeDateOperand(operands[0], context.today);
      const CivilDate to = ParseRangeDateOperand(operands[1], context.today);
      return request.mode == CalMode::kSpan
                 ? SpanReport(from, to, request.inclusive, request.json, context)
                 : WorkdaysReport(from, to, request.inclusive, request.json, context);
    }
    case CalMode::kAbout: {
      // Without a month, the page shown is today's, as in the main window after start-up.
      const Month shownMonth = operands.size() == 2
                                   ? ParseMonthOperand(operands[0], context.Table())
                                   : context.Today().month;
      // The last operand is the one asked about, whether or not a month stands before it.
      return AboutReport(operands.back(), shownMonth, request.json, context);
    }
    case CalMode::kSame:
      return SameReport(ParseYear(operands[0], context.DecimalSeparator()), request.sameYears,
                        request.json, context);
    case CalMode::kHelp:
      return HelpText(context.lang);
    case CalMode::kVersion:
      return VersionText();
  }
  // Every case returns, so only a mode without a case gets this empty text.
  return {};
}

}  // namespace

// Has no newline at its end; RunCal adds one.
std::string UsageLine(Lang lang) {
  return std::string(lang == kRussian ? "использование: " : "usage: ") + kSynopsis;
}

CalOutcome RunCal(const std::vector<std::string>& arguments, const CalSurroundings& surroundings) {
  // Made before the try block so that every handler can use it.
  const std::string prefix = kMessagePrefix;
  try {
    const CalRequest request = ParseArguments(arguments);
    // A language given as an option wins over the environment's. JSON counts as not being on a
    // terminal, even when it is shown on one.
    const CalContext context{request.lang.value_or(surroundings.lang),
                             surroundings.decimalSeparator, surroundings.today,
                             surroundings.terminal && !request.json};
    // The report is complete before the outcome is made, so a failure halfway leaves the output
    // empty, never cut short.
    return {0, Report(request, context), {}};
  } catch (const UsageError& error) {
    // The request is out of reach here, and does not exist if parsing itself failed, so the
    // language is looked for again in the raw arguments.
    const Lang lang = LanguageAsked(arguments).value_or(surroundings.lang);
    return {2, {}, prefix + error.Reason().In(lang) + "\n" + UsageLine(lang) + "\n"};
  } catch (const CalFailure& failure) {
    // The command was well formed but cannot be answered: status 1 and no usage line, where a
    // usage error gives 2 and adds it.
    const Lang lang = LanguageAsked(arguments).value_or(surroundings.lang);
    return {1, {}, prefix + failure.Reason().In(lang) + "\n"};
  } catch (const Failure& failure) {
    // The window's text, which may quote what the user wrote as it was written.
    return {1, {}, prefix + VisibleText(failure.Text()) + "\n"};
  } catch (const std::exception& unforeseen) {
    // Handlers are tried from the top, so this general one must stay below the specific ones.
    // Memory running out while a message is built leaves RunCal and is caught in main.
    return {1, {}, prefix + VisibleText(unforeseen.what()) + "\n"};
  } catch (...) {
    // Reached by a thrown value that is not a std::exception and so has no text to show.
    return {1, {}, prefix + "unknown error\n"};
  }
}

}  // namespace dayvane
