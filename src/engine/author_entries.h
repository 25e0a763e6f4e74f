// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace dayvane {

// The author block and the web site shown by "About Author". A packager changes what the program
// shows here and nowhere else (the package's own contact and home page are in packaging/). Each
// author entry begins with one space. The names and addresses are made up; the addresses lie
// under the reserved .invalid domain. The Russian name, city and country are written wholly in
// Cyrillic letters. Every entry fits its cell in the window font (Liberation Sans 8 pt): an entry
// of the upper table has 92 pixels for its text, the site with its leading space 132.
struct AuthorEntries {
  std::string_view name;
  std::string_view city;
  std::string_view country;
  std::string_view email;
};

inline constexpr AuthorEntries kAuthorEnglish{" Dayvane Team", " Springfield", " Nowhere Land",
                                              " team@dv.invalid"};
inline constexpr AuthorEntries kAuthorRussian{" Группа Дэйвейн", " Спрингфилд", " Нигдения",
                                              " team@dv.invalid"};
inline constexpr std::string_view kWebSite = "https://dayvane.invalid";

}  // namespace dayvane
