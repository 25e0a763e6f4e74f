// SPDX-License-Identifier: GPL-3.0-or-later
// dayvane-cal's whole front-end, run once for each line of standard input, without a process of
// its own: the checks that put tens of thousands of requests to the program read it through this.
// A line holds the arguments, separated by tabs; each answer is one line of JSON,
// {"status":S,"out":"...","err":"..."}, in the order of the lines.
//
//   cal_run_lines Y-M-D en|ru     today is held at Y-M-D; the environment's language is en or ru
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cal/json.h"
#include "cal/run.h"

namespace {

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  while (true) {
    const std::size_t tab = line.find('\t');
    fields.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace dayvane;
  int year = 0;
  int month = 0;
  int day = 0;
  if (argc != 3 || std::sscanf(argv[1], "%d-%d-%d", &year, &month, &day) != 3) {
    std::fputs("usage: cal_run_lines Y-M-D en|ru\n", stderr);
    return 2;
  }
  const CalSurroundings surroundings{std::string_view(argv[2]) == "ru" ? kRussian : kEnglish, '.',
                                     CivilDate{year, month, day}, false};
  std::string line;
  std::string answers;
  while (std::getline(std::cin, line)) {
    const CalOutcome outcome =
        RunCal(line.empty() ? std::vector<std::string>{} : Fields(line), surroundings);
    answers += JsonObject()
                   .Add("status", std::to_string(outcome.status))
                   .Add("out", JsonString(outcome.out))
                   .Add("err", JsonString(outcome.err))
                   .Text() +
               "\n";
  }
  std::fwrite(answers.data(), 1, answers.size(), stdout);
  return 0;
}
