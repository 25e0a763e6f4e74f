// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_year_texts.h"

#include <vector>

namespace dayvane::soak {

// Builds random year texts for the soak run. Next first draws one of twelve equally likely kinds
// of input, then draws again to fill in the details, either from a fixed table or by spelling out
// a number from AnyYear and Digits. All draws come from the one generator that the caller owns, so
// adding, removing or reordering a draw changes every text that follows for the same seed.
std::string YearTexts::Digits(std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + Pick(10)));
  return digits;
}

std::int64_t YearTexts::AnyYear() {
  // The ranges are the full 32-bit span, -6000 to 5999, -5878000 to 5878999, and 1900 to 2099. In
  // the first, the low 32 bits are read as signed, so 4294967295 becomes -1.
  switch (Pick(4)) {
    case 0:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(random_()));
    case 1:
      return static_cast<std::int64_t>(Pick(12000)) - 6000;
    case 2:
      return static_cast<std::int64_t>(Pick(11757000)) - 5878000;
    default:
      return 1900 + static_cast<std::int64_t>(Pick(200));
  }
}

std::string YearTexts::Next() {
  const std::string sep(1, separator_);
  const std::string other(1, separator_ == '.' ? ',' : '.');
  // Mostly pairs on either side of a limit. In the reference loop 4802 needs one 2800-year step
  // (to 2002) but 4803 needs two, and -2147480848 - 2800 is exactly the lowest 32-bit value, so
  // -2147480849 overflows.
  static const std::vector<std::string> kLimits{
      "5879202",
      "5879203",
      "5879201",
      "-5877606",
      "-5877607",
      "-5877608",
      "2147483647",
      "2147483648",
      "-2147483648",
      "-2147483649",
      "2147483247",
      "2147483248",
      "2147478139",
      "2147478140",
      "2147478138",
      "-2147480848",
      "-2147480849",
      "9223372036854775807",
      "9223372036854775808",
      "-9223372036854775808",
      "-9223372036854775809",
      "1e18",
      "1e19",
      "0",
      "-0",
      "-2698",
      "-2697",
      "4802",
      "4803",
      "2003",
      "100",
      "89478485",
  };
  // '#' stands for the decimal separator. Under rounding to even 2004.5 gives 2004 and 2005.5
  // gives 2006, while 2147483647.5 goes up past the 32-bit range.
  static const std::vector<std::string> kHalves{"2147483647#5",  "2147483646#5", "-2147483648#5",
                                                "-2147483647#5", "2004#5",       "2005#5",
                                                "-0#4",          "0#5",          "#5",
                                                "1#5",           "-1#5",         "5879202#4",
                                                "5879202#5",     "5879201#5"};
  static const std::vector<std::string> kMarkup{
      "<b>2004</b>", "&lt;2004&gt;",   "<i>", "2004<br>", "<script>alert(1)</script>",
      "&amp;",       "<a href=x>1</a>"};
  static const std::vector<std::string> kNonAscii{"２００４", "٢٠٠٤", "−2004", "2004 год", "年",
                                                  "Ⅻ",        "😀",    "é1",    "год",      "2004€"};
  switch (Pick(12)) {
    case 0:
    case 1:
      return std::to_string(AnyYear());
    case 2: {
      const std::int64_t year = AnyYear();
      // Sign and digits are kept apart so that zeros can go between them, as in -0044. Negating
      // -2147483648 is fine here because the year is held in 64 bits.
      const std::string digits = std::to_string(year < 0 ? -year : year);
      const std::string sign = year < 0 ? "-" : (Chance(50) ? "+" : "");
      switch (Pick(5)) {
        case 0:
          return sign + std::string(1 + Pick(5), '0') + digits;
        case 1:
          return std::string(1 + Pick(3), ' ') + sign + digits + std::string(Pick(3), ' ');
        case 2:
          return sign + digits + sep + Digits(1 + Pick(3));
        case 3:
          // Scientific form of the same value: 2004 becomes 2.004e3. A one-digit year leaves
          // nothing after the separator, as in 7.e0.
          return sign + digits.substr(0, 1) + sep + digits.substr(1) + (Chance(50) ? "e" : "E") +
                 (Chance(50) ? "+" : "") + std::to_string(digits.size() - 1);
        default:
          // The extra zero and the exponent cancel out: 20040e-1 is 2004.
          return sign + digits + "0e-1";
      }
    }
    case 3:
      return kLimits[Pick(kLimits.size())];
    case 4: {
      std::string text = kHalves[Pick(kHalves.size())];
      // Each entry must contain a '#'; without one, find returns npos and replace throws.
      text.replace(text.find('#'), 1, sep);
      return text;
    }
    case 5:
      return Chance(50) ? "" : std::string(1 + Pick(4), ' ');
    case 6: {
      static const std::vector<std::string> kExponents{
          "1e3",  "2E+3",  "1e",   "e5",    "1e19", "9.2e18", "2004e0", "2.004E3", "1e3.5", "1e-1",
          "-1e9", "1E+09", "5e-1", "15e-1", "1ee3", "1e+",    "+",      "-",       "--1"};
      std::string text = kExponents[Pick(kExponents.size())];
      for (char& c : text)
        if (c == '.') c = separator_;
      return text;
    }
    case 7:
      return std::to_string(AnyYear()) + other + Digits(1 + Pick(2));
    case 8: {
      switch (Pick(4)) {
        case 0:
          // The mask keeps the number within 0 to 65535 even for a negative year, so the text has
          // at most 189 + 5 characters.
          return std::string(Pick(kLongestText - 10), '0') + std::to_string(AnyYear() & 0xFFFF);
        case 1:
          // A nonzero first digit and at least 19 more make the value 10^19 or above, beyond
          // 64-bit signed range; the longest is 199 characters.
          return std::string(1, static_cast<char>('1' + Pick(9))) +
                 Digits(19 + Pick(kLongestText - 20));
        case 2:
          return "0" + sep + std::string(Pick(kLongestText - 10), '0') + Digits(1 + Pick(5));
        default:
          // May be a lone minus sign, when no digits are drawn.
          return "-" + Digits(Pick(kLongestText - 1));
      }
    }
    case 9:
      return kMarkup[Pick(kMarkup.size())];
    case 10:
      return kNonAscii[Pick(kNonAscii.size())];
    default:
      return std::to_string(1 + Pick(9999));
  }
}

}  // namespace dayvane::soak
