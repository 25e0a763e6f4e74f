// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/arguments.h"

#include <cctype>
#include <string_view>

#include "cal/usage_error.h"

namespace dayvane {

namespace {

bool IsOperand(std::string_view argument) {
  if (argument.empty() || argument.front() != '-') return true;
  return argument.size() > 1 && std::isdigit(static_cast<unsigned char>(argument[1])) != 0;
}

Lang LanguageNamed(std::string_view name) {
  if (name == "en") return kEnglish;
  if (name == "ru") return kRussian;
  throw UsageError("unknown language");
}

void SetMode(CalRequest& request, CalMode mode, bool& modeGiven) {
  if (modeGiven && request.mode != mode) throw UsageError("two modes");
  request.mode = mode;
  modeGiven = true;
}

// The number of operands each mode takes, and the options that go with it.
void CheckShape(const CalRequest& request) {
  const std::size_t count = request.operands.size();
  bool fits = false;
  switch (request.mode) {
    case CalMode::kCurrentMonth:
      fits = count == 0 || count == 2;
      break;
    case CalMode::kYear:
      fits = count == 1;
      break;
    case CalMode::kDistance:
      fits = count == 2;
      break;
    case CalMode::kAbout:
      fits = count == 1 || count == 2;
      break;
    case CalMode::kMonth:
    case CalMode::kHelp:
    case CalMode::kVersion:
      fits = true;
      break;
  }
  if (!fits) throw UsageError("wrong number of operands");
  const bool page = request.mode == CalMode::kCurrentMonth || request.mode == CalMode::kMonth ||
                    request.mode == CalMode::kYear;
  if (request.weekNumbers && !page) throw UsageError("-w goes with a page");
}

}  // namespace

CalRequest ParseArguments(const std::vector<std::string>& arguments) {
  CalRequest request;
  bool modeGiven = false;
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (optionsEnded || IsOperand(argument)) {
      request.operands.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-w") {
      request.weekNumbers = true;
    } else if (argument == "-y") {
      SetMode(request, CalMode::kYear, modeGiven);
    } else if (argument == "--distance") {
      SetMode(request, CalMode::kDistance, modeGiven);
    } else if (argument == "--about") {
      SetMode(request, CalMode::kAbout, modeGiven);
    } else if (argument == "--json") {
      request.json = true;
    } else if (argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--lang") {
      if (++at == arguments.size()) throw UsageError("--lang needs a language");
      request.lang = LanguageNamed(arguments[at]);
    } else if (argument.starts_with("--lang=")) {
      request.lang = LanguageNamed(std::string_view(argument).substr(7));
    } else {
      throw UsageError("unknown option");
    }
  }
  if (help || version) {
    request.mode = help ? CalMode::kHelp : CalMode::kVersion;
    return request;
  }
  CheckShape(request);
  if (request.mode == CalMode::kCurrentMonth && request.operands.size() == 2)
    request.mode = CalMode::kMonth;
  return request;
}

}  // namespace dayvane
