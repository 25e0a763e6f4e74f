// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cal/message.h"

namespace dayvane {

// A text the user wrote, between single quotes, its control characters shown as escapes.
std::string Quoted(std::string_view text);

// Why a command line was refused, in both languages; each names what the user wrote.
Message UnknownOption(std::string_view option);
Message UnknownLanguage(std::string_view language);
Message OptionNeedsValue(std::string_view option);
Message CountOutOfRange(std::string_view option, std::string_view value, int most);
Message ModesClash(std::string_view first, std::string_view second);
Message TakesNothingElse(std::string_view option);
Message WeekNumbersNeedPages();
Message NeighboursNeedAMonth();
Message CountNeedsSame();
Message MissingOperand(std::string_view shape);
Message UnexpectedOperand(std::string_view operand);
Message NoSuchMonth(std::string_view text);
Message NotADate(std::string_view text);
Message NoSuchDateMonth(std::string_view text);
Message NoSuchDateDay(std::string_view text, std::int32_t daysInMonth);
Message NoSuchStep(std::string_view text);
Message InclusiveNeedsACount();

}  // namespace dayvane
