// SPDX-License-Identifier: GPL-3.0-or-later
// The distance texts at any 32-bit number of days, with the point and with the comma as
// separator; the input holds the days, a row number and a text for ClipTo14.
// - rows 0 to 2 never fail; rows 3 to 5 fail with exactly "Integer overflow" when the days times
//   24 leave 32 bits, and any other row fails with "Range check error";
// - every row has at most 14 characters;
// - days, hours, minutes and seconds are the whole numbers worked out here in 64 bits;
// - weeks are the quotient by 7 worked out here by long division, rounded to 15 significant
//   digits, laid out by the rule and cut after 14 characters;
// - months read back to within what the cut and the 15 digits leave off, and are not cut unless
//   they need more than 14 characters;
// - ClipTo14 keeps the first 14 whole characters of a UTF-8 text, and a prefix of any text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/distance.h"
#include "engine/failure.h"
#include "engine/number_text.h"
#include "fuzz_support.h"

namespace {

using dayvane::Real;
using dayvane::fuzz::Require;

// |days| / 7 to 15 significant digits in the general number format, cut after 14 characters.
std::string WeeksText(std::int32_t days, char separator) {
  if (days == 0) return "0";
  const std::int64_t magnitude = days < 0 ? -std::int64_t{days} : days;
  std::int64_t rest = magnitude % 7;
  std::string digits = magnitude >= 7 ? std::to_string(magnitude / 7) : "";
  int power = digits.empty() ? 0 : static_cast<int>(digits.size()) - 1;
  while (digits.size() < 16 && rest != 0) {
    rest *= 10;
    const char digit = static_cast<char>('0' + rest / 7);
    rest %= 7;
    if (digits.empty()) {
      --power;
      if (digit == '0') continue;
    }
    digits += digit;
  }
  if (digits.size() == 16) {  // never a tie: a seventh has no end
    const bool up = digits.back() >= '5';
    digits.pop_back();
    for (int at = 14; up && at >= 0; --at) {
      if (digits[at] != '9') {
        ++digits[at];
        break;
      }
      digits[at] = '0';
      if (at == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++power;
      }
    }
  }
  while (digits.back() == '0') digits.pop_back();
  return dayvane::fuzz::GeneralLayout(days < 0, digits, power, separator).substr(0, 14);
}

std::string RowOutcome(const dayvane::DistanceTexts& texts, int row, bool& failed) {
  std::string outcome;
  failed = !dayvane::fuzz::Returns([&] { outcome = texts.Row(row); },
                                   [&](std::string failure) { outcome = std::move(failure); },
                                   std::to_string(row));
  return outcome;
}

void CheckMonths(const std::string& text, std::int32_t days, char separator) {
  const Real months = days / 30.435L;
  Real back = 0;
  dayvane::fuzz::Returns(
      [&] { back = dayvane::ParseReal(text, separator); },
      [&](const std::string&) { dayvane::fuzz::Broken("the months do not read back", text); },
      text);
  const std::size_t point = text.find(separator);
  const int fractionDigits =
      point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  const Real cut = text.size() < 14 ? 0 : std::pow(10.0L, -fractionDigits);
  Require(std::fabs(back - months) <= cut + 5.001e-15L * std::fabs(months),
          "the months are not the quotient by 30.435", text);
  Require(text.find('E') == std::string::npos, "the months are in scientific notation", text);
}

void CheckDistance(std::int32_t days, int anyRow, char separator) {
  const dayvane::DistanceTexts texts(days, separator);
  const std::int64_t hours = std::int64_t{days} * 24;
  const bool hoursFit = hours >= INT32_MIN && hours <= INT32_MAX;
  const std::string expected[] = {
      std::to_string(days),  WeeksText(days, separator), "",
      std::to_string(hours), std::to_string(hours * 60), std::to_string(hours * 3600)};
  for (int row = 0; row < 6; ++row) {
    bool failed = false;
    const std::string text = RowOutcome(texts, row, failed);
    if (row >= 3 && !hoursFit) {
      Require(failed && text == dayvane::kIntegerOverflow,
              "hours outside 32 bits did not fail with \"Integer overflow\"", text);
      continue;
    }
    Require(!failed, "a row failed where it must not", text);
    Require(text.size() <= 14, "a row has more than 14 characters", text);
    if (row == 2) {
      CheckMonths(text, days, separator);
    } else {
      Require(text == expected[row], "a row is not the value worked out here", text);
    }
  }
  for (int row : {-1, 6, anyRow}) {
    if (row >= 0 && row < 6) continue;
    bool failed = false;
    const std::string text = RowOutcome(texts, row, failed);
    Require(failed && text == dayvane::kRangeCheckError,
            "a row outside 0..5 did not fail with \"Range check error\"", text);
  }
}

void CheckClip(std::string_view text) {
  const std::string clipped = dayvane::ClipTo14(text);
  Require(text.substr(0, clipped.size()) == clipped, "ClipTo14 is not a prefix", text);
  if (!dayvane::fuzz::IsUtf8(text)) return;
  std::size_t end = 0;
  for (int character = 0; character < 14 && end < text.size(); ++character) {
    end += dayvane::fuzz::Utf8Length(text.substr(end));
  }
  Require(clipped == text.substr(0, end), "ClipTo14 does not keep the first 14 characters", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dayvane::fuzz::ByteReader bytes(data, size);
  const std::int32_t days = bytes.Int32();
  const int anyRow = bytes.Int32();
  CheckDistance(days, anyRow, '.');
  CheckDistance(days, anyRow, ',');
  CheckClip(bytes.Rest());
  return 0;
}
