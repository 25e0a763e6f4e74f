#pragma once

#include <string_view>

namespace dayvane {

// The author block and the web site shown by "About Author". A packager changes them here and
// nowhere else. Each author entry begins with one space.
struct AuthorEntries {
  std::string_view name;
  std::string_view city;
  std::string_view country;
  std::string_view email;
};

inline constexpr AuthorEntries kAuthorEnglish{" Dayvane Team", " Springfield", " Nowhere Land",
                                              " team@dayvane.invalid"};
inline constexpr AuthorEntries kAuthorRussian{" Команда Dayvane", " Спрингфилд", " Нигдения",
                                              " team@dayvane.invalid"};
inline constexpr std::string_view kWebSite = "https://dayvane.invalid";

}  // namespace dayvane
