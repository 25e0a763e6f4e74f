// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/usage_reasons.h"

#include <string>

#include "cal/visible_text.h"

namespace dayvane {

// Words the reasons for refusing a command line, each as a pair of English and Russian texts. What
// the user typed goes through Quoted, which escapes it with VisibleText and puts it between single
// quotes. The functions only build messages and neither check the command line nor throw a usage
// error themselves.
std::string Quoted(std::string_view text) {
  return "'" + VisibleText(text) + "'";
}

Message UnknownOption(std::string_view option) {
  return {"unknown option " + Quoted(option), "неизвестный параметр " + Quoted(option)};
}

Message UnknownLanguage(std::string_view language) {
  return {"unknown language " + Quoted(language) + ": write en or ru",
          "неизвестный язык " + Quoted(language) + ": пишите en или ru"};
}

// The option is printed as given, without Quoted, so it has to be an option's known spelling and
// not just any typed text.
Message OptionNeedsValue(std::string_view option) {
  return {std::string(option) + " needs a value", std::string(option) + " требует значения"};
}

// The lowest count depends on the option: 1 for -n, 0 for every other. With "-n", "0" and a limit
// of 50 the English text is: -n takes a whole number from 1 to 50, not '0'.
Message CountOutOfRange(std::string_view option, std::string_view value, int most) {
  const std::string low = option == "-n" ? "1" : "0";
  return {std::string(option) + " takes a whole number from " + low + " to " +
              std::to_string(most) + ", not " + Quoted(value),
          std::string(option) + " принимает целое число от " + low + " до " + std::to_string(most) +
              ", а не " + Quoted(value)};
}

Message ModesClash(std::string_view first, std::string_view second) {
  return {Quoted(first) + " and " + Quoted(second) + " do not go together",
          Quoted(first) + " и " + Quoted(second) + " не сочетаются"};
}

Message TakesNothingElse(std::string_view option) {
  return {Quoted(option) + " takes nothing else", Quoted(option) + " не сочетается ни с чем"};
}

Message WeekNumbersNeedPages() {
  return {"-w goes with pages only", "-w — только для страниц месяцев"};
}

Message NeighboursNeedAMonth() {
  return {"-3, -A and -B go with a month's page only", "-3, -A и -B — только для страницы месяца"};
}

Message CountNeedsSame() {
  return {"-n goes with --same only", "-n — только вместе с --same"};
}

// The shape is printed as it stands, without quotes or escapes, unlike the operand in
// UnexpectedOperand.
Message MissingOperand(std::string_view shape) {
  return {"missing operand: " + std::string(shape), "не хватает операнда: " + std::string(shape)};
}

Message UnexpectedOperand(std::string_view operand) {
  return {"unexpected operand " + Quoted(operand), "лишний операнд " + Quoted(operand)};
}

Message NoSuchMonth(std::string_view text) {
  return {Quoted(text) + " is no month: write 1 to 12 or a month's name",
          Quoted(text) + " — не месяц: пишите число от 1 до 12 или название месяца"};
}

Message NotADate(std::string_view text) {
  return {Quoted(text) + " is no date: write Y-M-D or today",
          Quoted(text) + " — не дата: пишите Г-М-Д (Y-M-D) или today"};
}

// A month outside 1 to 12 has a reason of its own, as there is no month length to name for it.
Message NoSuchDateMonth(std::string_view text) {
  return {"there is no date " + Quoted(text) + ": a month is 1 to 12",
          "даты " + Quoted(text) + " нет: месяц — число от 1 до 12"};
}

// The step letters and the examples stay Latin in the Russian text too, because they show what to
// type.
Message NoSuchStep(std::string_view text) {
  return {Quoted(text) + " is no step: write + or -, a number and d, w, m or y (+1m, -3d)",
          Quoted(text) + " — не шаг: пишите + или -, число и d, w, m или y (+1m, -3d)"};
}

Message InclusiveNeedsACount() {
  return {"--inclusive goes with --span and --workdays only",
          "--inclusive — только вместе с --span и --workdays"};
}

// For '2003-02-30' and 28 the reason ends in "that month has 28 days". The Russian text puts the
// number last, so the noun need not agree with it.
Message NoSuchDateDay(std::string_view text, std::int32_t daysInMonth) {
  return {"there is no date " + Quoted(text) + ": that month has " + std::to_string(daysInMonth) +
              " days",
          "даты " + Quoted(text) + " нет: дней в этом месяце — " + std::to_string(daysInMonth)};
}

}  // namespace dayvane
