// SPDX-License-Identifier: GPL-3.0-or-later
// dayvane-cal's argument parser and the whole front-end on any list of arguments. The first byte
// chooses the surroundings (language, decimal separator, terminal); the rest, split at each NUL
// byte, is the argument list.
// - the parser returns a request or throws its usage error, nothing else;
// - the front-end ends with status 0, 1 or 2, and never throws;
// - status 0 writes standard output and nothing on standard error; 1 and 2 write nothing on
//   standard output and one message that starts with the program's name; 2 ends in the usage
//   line, and comes whenever the parser refuses the arguments (an operand it keeps, such as a
//   date or a step, may be refused later too);
// - a message is one line, and a usage error's two, and no control character stands in it raw,
//   whatever the arguments hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cal/arguments.h"
#include "cal/run.h"
#include "cal/usage_error.h"
#include "fuzz_support.h"

namespace {

using dayvane::fuzz::Require;

std::vector<std::string> Arguments(std::string_view rest) {
  std::vector<std::string> arguments;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\0');
    arguments.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return arguments;
}

// True when the parser accepts the arguments.
bool Parses(const std::vector<std::string>& arguments, std::string_view input) {
  try {
    dayvane::ParseArguments(arguments);
    return true;
  } catch (const dayvane::UsageError& error) {
    Require(!error.Reason().english.empty() && !error.Reason().russian.empty(),
            "a usage error without its reason", input);
  } catch (...) {
    dayvane::fuzz::Broken("the parser threw something other than a usage error", input);
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dayvane::fuzz::ByteReader bytes(data, size);
  const std::uint8_t choice = bytes.Byte();
  const std::string_view rest = bytes.Rest();
  const std::vector<std::string> arguments = Arguments(rest);
  const bool parses = Parses(arguments, rest);

  const dayvane::CalSurroundings surroundings{
      (choice & 1) != 0 ? dayvane::kRussian : dayvane::kEnglish, (choice & 2) != 0 ? ',' : '.',
      dayvane::CivilDate{2004 + (choice >> 4), 1 + (choice >> 4) % 12, 28}, (choice & 4) != 0};
  dayvane::CalOutcome outcome;
  try {
    outcome = dayvane::RunCal(arguments, surroundings);
  } catch (...) {
    dayvane::fuzz::Broken("the front-end threw", rest);
  }
  Require(outcome.status == 0 || outcome.status == 1 || outcome.status == 2,
          "an exit status other than 0, 1 and 2", rest);
  Require(parses || outcome.status == 2, "the parser refused, the front-end did not", rest);
  if (outcome.status == 0) {
    Require(!outcome.out.empty() && outcome.err.empty(), "success without output only", rest);
    return 0;
  }
  Require(outcome.out.empty(), "a failure wrote standard output", rest);
  Require(outcome.err.starts_with("dayvane-cal: ") && outcome.err.ends_with("\n"),
          "a message without the program's name", rest);
  // Whatever the arguments hold, a message is its lines and shows no control character raw.
  std::size_t lines = 0;
  for (const char byte : outcome.err) {
    const auto code = static_cast<unsigned char>(byte);
    lines += byte == '\n' ? 1 : 0;
    Require(byte == '\n' || (code >= 0x20 && code != 0x7F), "a control character in a message",
            rest);
  }
  Require(lines == (outcome.status == 2 ? 2u : 1u), "a message of other lines than its own", rest);
  if (outcome.status == 2)
    Require(outcome.err.ends_with("\n" + dayvane::UsageLine(dayvane::kEnglish) + "\n") ||
                outcome.err.ends_with("\n" + dayvane::UsageLine(dayvane::kRussian) + "\n"),
            "a usage error without the usage line", rest);
  return 0;
}
