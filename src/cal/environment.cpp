// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/environment.h"

#include <locale.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace dayvane {

Lang LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    return std::string_view(value).starts_with("ru") ? kRussian : kEnglish;
  }
  return kEnglish;
}

Lang LanguageFromEnvironment() {
  return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

char DecimalSeparatorFromLocale() {
  // The numeric category alone: taking every category from the environment reads a file for
  // each, and the program needs none of the others on its way to success.
  setlocale(LC_NUMERIC, "");
  const lconv* conventions = localeconv();
  const char separator = conventions != nullptr && conventions->decimal_point != nullptr
                             ? conventions->decimal_point[0]
                             : '.';
  // A multi-byte separator has no single character the year conversion could read.
  return separator != '\0' && (static_cast<unsigned char>(separator) & 0x80u) == 0 ? separator
                                                                                   : '.';
}

CivilDate LocalToday() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool OutputIsTerminal() {
  return isatty(STDOUT_FILENO) == 1;
}

bool ReverseVideoAllowed(const char* term, const char* noColor) {
  const bool dumb = term != nullptr && std::string_view(term) == "dumb";
  const bool colourless = noColor != nullptr && *noColor != '\0';
  return !dumb && !colourless;
}

}  // namespace dayvane
