// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/environment.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace dayvane {

// Reads the process's surroundings: language, local date and terminal. The functions that take
// pointers decide from their arguments alone, so they work without touching the real environment.
Lang LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    // The first non-empty value ends the search: LC_ALL=C with LANG=ru_RU.UTF-8 gives English.
    return std::string_view(value).starts_with("ru") ? kRussian : kEnglish;
  }
  return kEnglish;
}

Lang LanguageFromEnvironment() {
  return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

CivilDate LocalToday() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so March 2004 arrives as 104 and 2.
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
