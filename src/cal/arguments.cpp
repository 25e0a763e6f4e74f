// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/arguments.h"

#include <algorithm>
#include <string_view>

#include "cal/usage_error.h"
#include "cal/usage_reasons.h"
#include "engine/digits.h"

namespace dayvane {

namespace {

// Turns the words after the program's name into one CalRequest, or throws UsageError at the first
// thing that does not fit. Parse walks the arguments once, keeping operands and letting LongOption
// and ShortOptions record flags and the mode; CheckShape then judges the whole, since a mode may
// stand after its operands. The walk's index is a member, so an option that takes a value can move
// it past that value. AddsSteps looks ahead before the walk, because --add changes how -3w is
// read. LanguageAsked scans separately, without throwing UsageError.
constexpr std::string_view kLangOption = "--lang";
constexpr std::string_view kLangPrefix = "--lang=";
// The short options that take no value, which may follow -3 in one argument.
constexpr std::string_view kFlagLetters = "3wyh";

// "-3", "-3w", "-w3y": short options, though the argument starts with '-' and a digit.
bool IsClusterWithThree(std::string_view argument) {
  // -3 alone holds no letter, so the loop below would give false and make it an operand.
  if (argument == "-3") return true;
  bool letter = false;
  for (const char c : argument.substr(1)) {
    if (kFlagLetters.find(c) == std::string_view::npos) return false;
    letter = letter || !IsDigit(c);
  }
  // Threes alone are no cluster: -33 gets through the loop but stays an operand, the year -33.
  return letter;
}

// "-3w", "-12y": what --add reads as a step, where it is no cluster of options.
bool IsNegativeStep(std::string_view argument) {
  // Three characters leave at least one digit between the sign and the unit: 12 in -12y.
  if (argument.size() < 3 || argument.front() != '-') return false;
  if (!AllDigits(argument.substr(1, argument.size() - 2))) return false;
  return std::string_view("dwmy").find(argument.back()) != std::string_view::npos;
}

// The step test comes before the cluster test, so -3w is an operand with --add and a cluster
// without it. -03 is an operand because 0 is no flag letter. A lone - is not one, and ShortOptions
// refuses it.
bool IsOperand(std::string_view argument, bool stepsTaken) {
  if (argument.empty() || argument.front() != '-') return true;
  if (stepsTaken && IsNegativeStep(argument)) return true;
  return argument.size() > 1 && IsDigit(argument[1]) && !IsClusterWithThree(argument);
}

// Whether --add stands among the options, so that "-3w" is a step wherever it stands.
bool AddsSteps(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") return false;
    if (argument == "--add") return true;
  }
  return false;
}

bool HoldsADigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsDigit);
}

// The match is exact, so RU names nothing. An unknown name gives nothing instead of throwing,
// because LanguageAsked passes over it while RequiredLanguage refuses it.
std::optional<Lang> LanguageNamed(std::string_view name) {
  if (name == "en") return kEnglish;
  if (name == "ru") return kRussian;
  return std::nullopt;
}

Lang RequiredLanguage(std::string_view name) {
  const std::optional<Lang> lang = LanguageNamed(name);
  if (!lang) throw UsageError(UnknownLanguage(name));
  return *lang;
}

int Count(std::string_view option, std::string_view value, int least, int most) {
  // The length is checked before converting, so the sum stays at 99999 or less and cannot
  // overflow. Leading zeros count too: 01200 is read as 1200, while 001200 is refused.
  const bool fits = value.size() <= 5 && AllDigits(value);
  int count = 0;
  if (fits)
    for (const char c : value) count = count * 10 + (c - '0');
  if (!fits || count < least || count > most)
    throw UsageError(CountOutOfRange(option, value, most));
  return count;
}

// Good for one Parse, as nothing resets the request or the flags. It refers to the caller's
// vector, which must outlive it.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  CalRequest Parse() {
    bool optionsEnded = false;
    const bool stepsTaken = AddsSteps(arguments_);
    for (at_ = 0; at_ < arguments_.size(); ++at_) {
      const std::string& argument = arguments_[at_];
      if (optionsEnded || IsOperand(argument, stepsTaken)) {
        request_.operands.push_back(argument);
      } else if (argument == "--") {
        optionsEnded = true;
      } else if (argument.starts_with("--")) {
        LongOption(argument);
      } else {
        ShortOptions(argument);
      }
    }
    // Tested after the walk, so an unknown option beside --help is reported first, and before
    // CheckShape, which has no rules for these two modes.
    if (helpOrVersion_) {
      // "-hy" and "-hh" hold more than -h, though they are one argument.
      if (arguments_.size() != 1 || arguments_.front() != *helpOrVersion_)
        throw UsageError(TakesNothingElse(*helpOrVersion_));
      request_.mode = *helpOrVersionMode_;
      return request_;
    }
    CheckShape();
    return request_;
  }

 private:
  // The same mode may be given twice, as in -yy; a different second one clashes. modeOption_ tells
  // a chosen mode from the default kCurrentMonth, which clashes with nothing.
  void SetMode(CalMode mode, std::string_view written) {
    if (modeOption_ && request_.mode != mode) throw UsageError(ModesClash(*modeOption_, written));
    request_.mode = mode;
    modeOption_ = std::string(written);
  }

  void HelpOrVersion(CalMode mode, std::string_view written) {
    if (helpOrVersion_) return;
    helpOrVersion_ = std::string(written);
    helpOrVersionMode_ = mode;
  }

  // Takes the next argument whatever it looks like, even one starting with '-', and advances at_
  // so that Parse does not read it again.
  std::string_view NextValue(std::string_view option) {
    if (at_ + 1 == arguments_.size()) throw UsageError(OptionNeedsValue(option));
    return arguments_[++at_];
  }

  void LongOption(std::string_view argument) {
    if (argument == "--distance") {
      SetMode(CalMode::kDistance, argument);
    } else if (argument == "--about") {
      SetMode(CalMode::kAbout, argument);
    } else if (argument == "--same") {
      SetMode(CalMode::kSame, argument);
    } else if (argument == "--add") {
      SetMode(CalMode::kAdd, argument);
    } else if (argument == "--span") {
      SetMode(CalMode::kSpan, argument);
    } else if (argument == "--workdays") {
      SetMode(CalMode::kWorkdays, argument);
    } else if (argument == "--inclusive") {
      request_.inclusive = true;
    } else if (argument == "--json") {
      request_.json = true;
    } else if (argument == "--help") {
      HelpOrVersion(CalMode::kHelp, argument);
    } else if (argument == "--version") {
      HelpOrVersion(CalMode::kVersion, argument);
    } else if (argument == kLangOption) {
      request_.lang = RequiredLanguage(NextValue(kLangOption));
    } else if (argument.starts_with(kLangPrefix)) {
      request_.lang = RequiredLanguage(argument.substr(kLangPrefix.size()));
    } else {
      throw UsageError(UnknownOption(argument));
    }
  }

  // One or more letters after a single '-'; a letter that takes a value takes the rest of the
  // argument, or the next argument when it is the last letter.
  void ShortOptions(std::string_view argument) {
    if (argument.size() < 2) throw UsageError(UnknownOption(argument));
    for (std::size_t letter = 1; letter < argument.size(); ++letter) {
      const char c = argument[letter];
      const std::string option = std::string("-") + c;
      switch (c) {
        case 'w':
          request_.weekNumbers = true;
          continue;
        case 'y':
          SetMode(CalMode::kYear, option);
          continue;
        case 'h':
          HelpOrVersion(CalMode::kHelp, option);
          continue;
        case '3':
          // Only noted here: CheckShape turns it into month counts once -A and -B are known.
          three_ = true;
          continue;
        case 'A':
        case 'B':
        case 'n': {
          // In -wA12 the rest after A is 12; in -wA it is empty and the next argument is taken.
          const std::string_view rest = argument.substr(letter + 1);
          const std::string_view value = rest.empty() ? NextValue(option) : rest;
          if (c == 'n') {
            request_.sameYears = Count(option, value, 1, kMostSameYears);
            countGiven_ = true;
          } else {
            int& months = c == 'A' ? request_.monthsAfter : request_.monthsBefore;
            months = Count(option, value, 0, kMostNeighbourMonths);
            neighbours_ = true;
          }
          // The value has used up the rest of the argument, so no letters are left to read.
          return;
        }
        default:
          throw UsageError(UnknownOption(option));
      }
    }
  }

  // The number of operands each mode takes, and the options that go with it. A page of a month
  // with one operand is the page of a year, as -y asks, unless the operand is a month's name.
  void CheckShape() {
    const std::vector<std::string>& operands = request_.operands;
    std::size_t least = 0;
    std::size_t most = 0;
    std::string_view shape;
    switch (request_.mode) {
      case CalMode::kCurrentMonth:
        most = 2;
        break;
      case CalMode::kYear:
        most = 1;
        break;
      case CalMode::kDistance:
        least = most = 2;
        shape = "--distance DATE DATE";
        break;
      case CalMode::kAdd:
        least = 2;
        // No upper limit: every operand after the date is a step.
        most = operands.size();
        shape = "--add DATE STEP...";
        break;
      case CalMode::kSpan:
        least = most = 2;
        shape = "--span DATE DATE";
        break;
      case CalMode::kWorkdays:
        least = most = 2;
        shape = "--workdays DATE DATE";
        break;
      case CalMode::kAbout:
        least = 1;
        most = 2;
        shape = "--about [MONTH] YEAR";
        break;
      case CalMode::kSame:
        least = most = 1;
        shape = "--same YEAR";
        break;
      // None of these is the mode at this point: kMonth is assigned only below, and Parse returns
      // earlier for the other two.
      case CalMode::kMonth:
      case CalMode::kHelp:
      case CalMode::kVersion:
        break;
    }
    if (operands.size() < least) throw UsageError(MissingOperand(shape));
    // Names the first operand too many; the index is valid because size exceeds most.
    if (operands.size() > most) throw UsageError(UnexpectedOperand(operands[most]));
    // With the mode left at its default, 2004 becomes kYear and feb becomes kMonth. The checks
    // below rely on this final mode: -3 2004 is refused as a year page, -3 feb is accepted.
    if (request_.mode == CalMode::kCurrentMonth && operands.size() == 1)
      request_.mode = HoldsADigit(operands[0]) ? CalMode::kYear : CalMode::kMonth;
    if (request_.mode == CalMode::kCurrentMonth && operands.size() == 2)
      request_.mode = CalMode::kMonth;

    const bool month = request_.mode == CalMode::kCurrentMonth || request_.mode == CalMode::kMonth;
    const bool page = month || request_.mode == CalMode::kYear;
    if (request_.weekNumbers && !page) throw UsageError(WeekNumbersNeedPages());
    if ((three_ || neighbours_) && !month) throw UsageError(NeighboursNeedAMonth());
    if (countGiven_ && request_.mode != CalMode::kSame) throw UsageError(CountNeedsSame());
    if (request_.inclusive && request_.mode != CalMode::kSpan &&
        request_.mode != CalMode::kWorkdays)
      throw UsageError(InclusiveNeedsACount());
    if (three_) {
      // -3 sets a minimum of one month on each side, in whatever order the options came: -3 -A 5
      // gives 1 before and 5 after.
      request_.monthsBefore = std::max(request_.monthsBefore, 1);
      request_.monthsAfter = std::max(request_.monthsAfter, 1);
    }
  }

  const std::vector<std::string>& arguments_;
  std::size_t at_ = 0;
  CalRequest request_;
  // Owns its text, since ShortOptions passes a view of a string that lives for one turn of its
  // loop.
  std::optional<std::string> modeOption_;     // the option that chose the mode, as written
  std::optional<std::string> helpOrVersion_;  // the first of --help, -h and --version
  // Kept apart from the request's mode, so that --help --add is reported as help with something
  // beside it, not as clashing modes.
  std::optional<CalMode> helpOrVersionMode_;
  bool three_ = false;
  bool neighbours_ = false;
  bool countGiven_ = false;
};

}  // namespace

CalRequest ParseArguments(const std::vector<std::string>& arguments) {
  return Parser(arguments).Parse();
}

std::optional<Lang> LanguageAsked(const std::vector<std::string>& arguments) {
  std::optional<Lang> asked;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    if (argument == "--") break;
    std::optional<Lang> lang;
    // The value is skipped as Parse skips it, so a -- taken as the language does not end the scan.
    if (argument == kLangOption && at + 1 < arguments.size()) {
      lang = LanguageNamed(arguments[++at]);
    } else if (argument.starts_with(kLangPrefix)) {
      lang = LanguageNamed(argument.substr(kLangPrefix.size()));
    }
    // The last known name wins: --lang=ru --lang=xx still gives Russian.
    if (lang) asked = lang;
  }
  return asked;
}

}  // namespace dayvane
