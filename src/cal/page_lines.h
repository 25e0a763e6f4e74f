// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cal/environment.h"
#include "engine/month_page.h"
#include "engine/texts.h"

namespace dayvane {

// Every line of a page is this many columns wide: the weekday's two letters, then each of the
// six weeks as a space and a day of two columns.
inline constexpr std::size_t kPageColumns = 2 + 3 * kPageWeekColumns;

struct PageLook {
  bool weekNumbers = false;           // a line of ISO week numbers under the weeks
  std::optional<CivilDate> reversed;  // a day shown in reverse video when it is on the page
};

// The page as the day grid lays it out: the title centred, then one line per weekday, Monday
// first, and the week numbers when asked for. Every line is exactly kPageColumns columns wide
// (escape codes aside), so that pages can stand side by side.
std::vector<std::string> PageLines(const MonthPage& page, const std::string& title,
                                   const Texts& texts, Lang lang, const PageLook& look);

}  // namespace dayvane
