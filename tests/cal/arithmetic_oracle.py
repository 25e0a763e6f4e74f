#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""dayvane-cal's date arithmetic (--add, --span, --workdays) against references that share nothing
with it:
- numpy's datetime64, proleptic Gregorian with astronomical years and far wider than the range,
  for days, months and weekdays over the whole range, -5877607-07-01 to 5879202-12-31;
- numpy's busday_count for the days Monday to Friday;
- python-dateutil's relativedelta for spans and steps in the years 1 to 9999;
- at both ends of the range, the calendar's repetition every 400 years: 146097 days, of which
  104355 are Monday to Friday.

Every request goes to the program's front-end through RUN_LINES, which answers a line of
arguments at a time without a process of its own; a sample of them goes to the real program too,
which must answer the same. Only the answers are read: JSON fields and failure texts.

usage: arithmetic_oracle.py RUN_LINES DAYVANE_CAL
"""
import datetime
import json
import os
import random
import subprocess
import sys

import numpy as np
from dateutil.relativedelta import relativedelta

# The range's ends, as numpy reads them.
FIRST = np.datetime64("-5877607-07-01", "D")
LAST = np.datetime64("5879202-12-31", "D")
ERA_DAYS = 146097        # 400 years of days
ERA_WORKDAYS = 104355    # 20871 weeks of five working days
WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
HELD_TODAY = "2004-03-15"  # the front-end's today; no request here names it

rng = random.Random(35)


def ymd(day):
    """(year, month, day) of a numpy day."""
    month = day.astype("M8[M]")
    return (int(day.astype("M8[Y]").astype(np.int64)) + 1970,
            int(month.astype(np.int64)) % 12 + 1,
            int((day - month.astype("M8[D]")).astype(np.int64)) + 1)


def written(day):
    return "%d-%d-%d" % ymd(day)


def shown(day):
    """The date as the program prints it: the year, then the month and day in two digits."""
    return "%d-%02d-%02d" % ymd(day)


def as_json(day):
    year, month, dom = ymd(day)
    return {"year": year, "month": month, "day": dom}


def weekday(day):
    return (int(day.astype(np.int64)) + 3) % 7 + 1  # 1970-01-01 was a Thursday


def add_months(day, months):
    """The month-end rule in numpy's month arithmetic: the same day in the month `months` later,
    or that month's last day."""
    month = day.astype("M8[M]") + np.timedelta64(months, "M")
    last = ymd((month + np.timedelta64(1, "M")).astype("M8[D]") - np.timedelta64(1, "D"))[2]
    return month.astype("M8[D]") + np.timedelta64(min(ymd(day)[2], last) - 1, "D")


def in_range(day):
    return FIRST <= day <= LAST


def random_day(low=FIRST, high=LAST):
    span = int((high - low).astype(np.int64))
    return low + np.timedelta64(rng.randint(0, span), "D")


def step_taken(day, count, unit):
    if unit == "d":
        return day + np.timedelta64(count, "D")
    if unit == "w":
        return day + np.timedelta64(7 * count, "D")
    return add_months(day, count * (12 if unit == "y" else 1))


def step_text(count, unit):
    return "%s%d%s" % ("-" if count < 0 else "+", abs(count), unit)


def leaving(step, day, forward):
    where = ("goes past the range's last date, 5879202-12-31" if forward
             else "goes before the range's first date, -5877607-07-01")
    return "dayvane-cal: '%s' from %s %s\n" % (step, shown(day), where)


class Checks:
    """Requests with what their answers must be, put to the front-end all at once."""

    def __init__(self):
        self.requests = []
        self.failures = []
        self.counts = {}

    def ask(self, group, arguments, check):
        self.requests.append((group, arguments, check))

    def run(self, run_lines):
        lines = "".join("\t".join(arguments) + "\n" for _, arguments, _ in self.requests)
        done = subprocess.run([run_lines, HELD_TODAY, "en"], input=lines.encode(),
                              capture_output=True, check=True, timeout=600)
        answers = [json.loads(line) for line in done.stdout.decode().splitlines()]
        assert len(answers) == len(self.requests), (len(answers), len(self.requests))
        for (group, arguments, check), answer in zip(self.requests, answers):
            self.counts[group] = self.counts.get(group, 0) + 1
            problem = check(answer)
            if problem:
                self.failures.append("%s: %s: %s (answer %s)" % (group, " ".join(arguments),
                                                                 problem, answer))
        return answers


def expect_json(expected):
    """The answer's JSON holds every field of `expected` with its value."""
    def check(answer):
        if answer["status"] != 0:
            return "status %d, not 0" % answer["status"]
        got = json.loads(answer["out"])
        wrong = {key: got.get(key) for key, value in expected.items() if got.get(key) != value}
        return "got %s, not %s" % (wrong, {key: expected[key] for key in wrong}) if wrong else None
    return check


def expect_failure(err):
    def check(answer):
        if (answer["status"], answer["out"], answer["err"]) != (1, "", err):
            return "not the failure %r" % err
        return None
    return check


def check_span_definition(a, b):
    """numpy's months and days take the first date to the second: from + years and months (under
    the month-end rule) + days is the second date, with one sign, months at most 11 in size, and
    a month more would overshoot."""
    def check(answer):
        if answer["status"] != 0:
            return "status %d" % answer["status"]
        got = json.loads(answer["out"])
        years, months, days = got["years"], got["months"], got["days"]
        whole = 12 * years + months
        forward = b >= a
        if add_months(a, whole) + np.timedelta64(days, "D") != b:
            return "from + span is not the second date"
        if abs(months) > 11:
            return "months beyond 11"
        signs = [x for x in (years, months, days) if x != 0]
        if any((x > 0) != forward for x in signs):
            return "mixed signs"
        beyond = add_months(a, whole + (1 if forward else -1))
        if (beyond <= b) if forward else (beyond >= b):
            return "a month more still fits"
        if got["totalDays"] != int((b - a).astype(np.int64)):
            return "totalDays %d" % got["totalDays"]
        return None
    return check


def workdays(a, b, inclusive=False):
    """busday_count's count from the earlier date up to the later, the later counted too when
    inclusive, negative backwards. busday_count is asked only forwards: of a backward range,
    numpy 1 counts the earlier date and numpy 2 the later one instead."""
    earlier, later = min(a, b), max(a, b)
    if inclusive:
        later += np.timedelta64(1, "D")
    count = int(np.busday_count(earlier, later))
    return -count if b < a else count


def whole_range_days(checks):
    """Pairs over the whole range, its ends and the turns of the calendar among them."""
    ends = [FIRST, FIRST + np.timedelta64(1, "D"), LAST - np.timedelta64(1, "D"), LAST,
            np.datetime64("0000-02-29"), np.datetime64("-0001-12-31"), np.datetime64("0000-03-01"),
            np.datetime64("-0100-02-28"), np.datetime64("-0400-02-29"), np.datetime64("2004-01-01")]
    pairs = [(a, b) for a in ends for b in ends]
    pairs += [(random_day(), random_day()) for _ in range(1500)]
    # Near pairs, where months and days are small.
    for _ in range(500):
        a = random_day()
        b = a + np.timedelta64(rng.randint(-800, 800), "D")
        if in_range(b):
            pairs.append((a, b))
    for a, b in pairs:
        days = int((b - a).astype(np.int64))
        checks.ask("span over the whole range against numpy", ["--json", "--span", written(a),
                                                               written(b)],
                   check_span_definition(a, b))
        checks.ask("span over the whole range against numpy",
                   ["--json", "--inclusive", "--span", written(a), written(b)],
                   expect_json({"totalDays": days + (1 if b >= a else -1), "from": as_json(a),
                                "to": as_json(b), "inclusive": True}))
        checks.ask("workdays against numpy's busday_count",
                   ["--json", "--workdays", written(a), written(b)],
                   expect_json({"workdays": workdays(a, b), "inclusive": False}))
        checks.ask("workdays against numpy's busday_count",
                   ["--workdays", written(a), written(b), "--inclusive", "--json"],
                   expect_json({"workdays": workdays(a, b, True)}))


def whole_range_steps(checks):
    """Steps of every unit and size from dates over the whole range, one at a time and in
    chains, and where they leave it."""
    sizes = [lambda: rng.randint(0, 40), lambda: rng.randint(0, 5000),
             lambda: rng.randint(0, 5_000_000_000)]
    for _ in range(2500):
        a = random_day()
        if rng.random() < 0.3:  # the ends of months, where the month-end rule works
            a = add_months(a - np.timedelta64(ymd(a)[2] - 1, "D"), 1) - np.timedelta64(
                rng.randint(1, 4), "D")
        unit = rng.choice("dwmy")
        count = rng.choice(sizes)() * rng.choice([1, -1])
        if unit in "my":
            count //= 12 if unit == "m" else 365
        else:
            count //= 7 if unit == "w" else 1
        step = step_text(count, unit)
        to = step_taken(a, count, unit)
        if in_range(to):
            check = expect_json({"from": as_json(a), "to": as_json(to), "weekday": weekday(to),
                                 "steps": [{"count": count, "unit": unit}],
                                 "texts": {"to": shown(to), "weekday": WEEKDAYS[weekday(to) - 1]}})
        else:
            check = expect_failure(leaving(step, a, count > 0))
        checks.ask("steps over the whole range against numpy", ["--json", "--add", written(a),
                                                                step], check)
    for _ in range(500):
        a = random_day()
        steps = [(rng.randint(-3000, 3000), rng.choice("dwmy")) for _ in range(rng.randint(2, 4))]
        if rng.random() < 0.2:  # a large step that may take the chain out of the range
            steps.append((rng.choice([1, -1]) * rng.randint(1, 12_000_000), "y"))
        day, check = a, None
        for count, unit in steps:
            taken = step_taken(day, count, unit)
            if not in_range(taken):
                check = expect_failure(leaving(step_text(count, unit), day, count > 0))
                break
            day = taken
        if check is None:
            check = expect_json({"to": as_json(day), "weekday": weekday(day)})
        checks.ask("chains of steps against numpy",
                   ["--json", "--add", written(a)] + [step_text(*step) for step in steps], check)


def random_date():
    return datetime.date.fromordinal(rng.randint(1, datetime.date.max.toordinal()))


def numpy_day(date):
    return np.datetime64(date.isoformat(), "D")


def relativedelta_years(checks):
    """Spans and steps in the years 1 to 9999 against relativedelta."""
    dates = [random_date() for _ in range(3000)]
    # Every day from the 27th to the end of each month of 1999 to 2001 and of 2100, where the
    # month-end rule and the leap years meet.
    for year in (1999, 2000, 2001, 2100):
        for month in range(1, 13):
            for dom in range(27, 32):
                try:
                    dates.append(datetime.date(year, month, dom))
                except ValueError:
                    pass
    for a in dates:
        try:
            b = rng.choice([random_date(), a + datetime.timedelta(days=rng.randint(-1200, 1200))])
        except OverflowError:
            continue
        delta = relativedelta(b, a)
        checks.ask("span against relativedelta", ["--json", "--span", str(a), str(b)],
                   expect_json({"years": delta.years, "months": delta.months, "days": delta.days,
                                "totalDays": (b - a).days}))
        unit = rng.choice("dwmy")
        count = rng.randint(-30, 30) if unit in "my" else rng.randint(-3000, 3000)
        step = {"d": relativedelta(days=count), "w": relativedelta(weeks=count),
                "m": relativedelta(months=count), "y": relativedelta(years=count)}[unit]
        try:
            to = a + step
        except (OverflowError, ValueError):
            continue
        checks.ask("steps against relativedelta",
                   ["--json", "--add", str(a), step_text(count, unit)],
                   expect_json({"to": {"year": to.year, "month": to.month, "day": to.day},
                                "weekday": to.isoweekday()}))
    for _ in range(500):
        a = random_date()
        steps = [(rng.randint(-40, 40), rng.choice("dwmy")) for _ in range(rng.randint(2, 4))]
        day = a
        try:
            for count, unit in steps:
                day = day + {"d": relativedelta(days=count), "w": relativedelta(weeks=count),
                             "m": relativedelta(months=count), "y": relativedelta(years=count)}[unit]
        except (OverflowError, ValueError):
            continue
        checks.ask("chains of steps against relativedelta",
                   ["--json", "--add", str(a)] + [step_text(*step) for step in steps],
                   expect_json({"to": {"year": day.year, "month": day.month, "day": day.day}}))


def four_hundred_years(checks):
    """At both ends of the range, 400 years later is 146097 days later, on the same weekday, with
    104355 working days between."""
    era = np.timedelta64(ERA_DAYS, "D")
    starts = [FIRST, LAST - era]
    starts += [random_day(FIRST, FIRST + 2 * era) for _ in range(150)]
    starts += [random_day(LAST - 3 * era, LAST - era) for _ in range(150)]
    for a in starts:
        b = a + era
        group = "400 years at the ends of the range"
        checks.ask(group, ["--json", "--add", written(a), "+400y"],
                   expect_json({"to": as_json(b), "weekday": weekday(a)}))
        checks.ask(group, ["--json", "--add", written(a), "+%dd" % ERA_DAYS],
                   expect_json({"to": as_json(b), "weekday": weekday(a)}))
        checks.ask(group, ["--json", "--add", written(b), "-400y"], expect_json({"to": as_json(a)}))
        checks.ask(group, ["--json", "--span", written(a), written(b)],
                   expect_json({"years": 400, "months": 0, "days": 0, "totalDays": ERA_DAYS}))
        checks.ask(group, ["--json", "--span", written(b), written(a)],
                   expect_json({"years": -400, "months": 0, "days": 0, "totalDays": -ERA_DAYS}))
        checks.ask(group, ["--json", "--workdays", written(a), written(b)],
                   expect_json({"workdays": ERA_WORKDAYS}))
        checks.ask(group, ["--json", "--workdays", written(b), written(a)],
                   expect_json({"workdays": -ERA_WORKDAYS}))
    # One step beyond either end.
    checks.ask("400 years at the ends of the range", ["--json", "--add", written(LAST - era),
                                                      "+400y", "+1d"],
               expect_failure(leaving("+1d", LAST, True)))
    checks.ask("400 years at the ends of the range", ["--json", "--add", written(FIRST + era),
                                                      "-146097d", "-1m"],
               expect_failure(leaving("-1m", FIRST, False)))


def same_answers_from_the_program(cal, requests, answers):
    """A sample of the requests, put to the real program, answered the same."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")}
    env["LANG"] = "C.UTF-8"
    problems = []
    for at in random.Random(36).sample(range(len(requests)), 40):
        arguments = requests[at][1]
        done = subprocess.run([cal, *arguments], capture_output=True, env=env, timeout=60)
        got = {"status": done.returncode, "out": done.stdout.decode(), "err": done.stderr.decode()}
        if got != answers[at]:
            problems.append("the program: %s: %s, not %s" % (" ".join(arguments), got, answers[at]))
    return problems


def main():
    run_lines, cal = sys.argv[1], sys.argv[2]
    checks = Checks()
    whole_range_days(checks)
    whole_range_steps(checks)
    relativedelta_years(checks)
    four_hundred_years(checks)
    answers = checks.run(run_lines)
    checks.failures += same_answers_from_the_program(cal, checks.requests, answers)
    for group, count in checks.counts.items():
        print("%6d  %s" % (count, group))
    print("    40  the same requests put to the program")
    for failure in checks.failures[:30]:
        print("FAIL:", failure)
    if checks.failures:
        print("%d check(s) failed" % len(checks.failures))
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
