# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real program by keys while Orca runs, and checks what Orca speaks.

Usage: orca_speaks.py ORCA_DEBUG_LOG PROGRAM_LOG MOMENT COMMAND...

COMMAND starts the program with its clock held at MOMENT ("YYYY-MM-DD HH:MM:SS"), from which
the steps take what they expect of the page that the program opens on.

Orca runs with its speech off; every utterance still reaches its debug log as a line
"SPEECH OUTPUT: '...'", and a message that Orca presents (an announcement) as a line
"BRAILLE: Display message: '...'" where Orca leaves it to braille while its speech is off.
For each language the program is started afresh on the X display of
the environment, its window is given the input focus (the window manager's part, as Xvfb has
none), and the steps below are played: keys go to the focused window through the XTEST
extension (xdotool), and each step waits, with a timeout, until Orca has spoken every text the
step expects. A failing step prints what Orca spoke since the step began and the whole run.
"""


import datetime
import re
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field

TIMEOUT = 30.0
PRESENTED = re.compile(r"(?:SPEECH OUTPUT|BRAILLE: Display message): '(.*?)'"
                       r"(?:\s*(?:voice=\S+\s*)?\{.*\}|\s*\(flashTime: \d+\))?\s*$")


class SpokenLog:
    """What Orca has spoken so far, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.spoken = []

    def poll(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        for line in lines:
            match = PRESENTED.search(line)
            if match:
                self.spoken.append(match.group(1))


@dataclass
class Step:
    name: str
    keys: list  # xdotool key names, or ("type", text), or "focus" for the window manager's part
    expected: list = field(default_factory=list)  # what Orca is to speak: see heard()
    # What Orca must not speak before it has spoken all it is to speak: an old description, a
    # selection state read out for each cell of a row.
    unheard: list = field(default_factory=list)


def send(keys, window):
    for key in keys:
        if key == "focus":
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        elif isinstance(key, tuple):
            subprocess.run(["xdotool", "type", "--delay", "50", key[1]], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.1)


def normal(text):
    return text.strip().rstrip(".").strip()


def heard(expected, spoken):
    """A text is heard within one utterance. A tuple of texts (the cells of a row, or a single
    utterance of its own: a window's name with its role, a cell after its row's header) is heard
    as utterances in that order, each that text with the blanks and the full stop that Orca adds,
    after what Orca may say of the cell's state ("not selected"); Orca may say more between them
    (each cell's description)."""
    if isinstance(expected, str):
        return any(expected in text for text in spoken)
    said = iter(normal(text) for text in spoken)
    return all(any(text == cell or text.endswith(" " + cell) for text in said)
               for cell in expected)


def describe(expected):
    return " | ".join(expected) if isinstance(expected, tuple) else f"'{expected}'"


def play(step, log, window):
    mark = len(log.spoken)
    send(step.keys, window)
    deadline = time.monotonic() + TIMEOUT
    while True:
        log.poll()
        since = log.spoken[mark:]
        missing = [e for e in step.expected if not heard(e, since)]
        wrong = [e for e in step.unheard if heard(e, since)]
        if not missing and wrong:
            print(f"FAIL {step.name}: spoken: {', '.join(describe(e) for e in wrong)}")
            print("     Orca spoke since the step began:")
            for text in since:
                print(f"       '{text}'")
            return False
        if not missing:
            print(f"ok   {step.name}: " + " | ".join(since))
            return True
        if time.monotonic() > deadline:
            print(f"FAIL {step.name}: not spoken: {', '.join(describe(e) for e in missing)}")
            print("     Orca spoke since the step began:")
            for text in since:
                print(f"       '{text}'")
            return False
        time.sleep(0.1)


def main_window(program_process):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if program_process.poll() is not None:
            break
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Dayvane$"],
                               capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.2)
    return None


@dataclass(frozen=True)
class OrcaWords:
    """What one Orca release says of the same fact: the words around the names that the program
    gives ("{}" stands for the name), and what it reads of a table's cells."""
    # A window named as the place of the first control that takes the focus in it, and a window
    # that becomes active again, each an utterance of its own.
    window_of_focus: str
    window: str
    button: str
    text_box: str  # by its label
    table: str  # on entry into it, with "{rows}" and "{columns}"
    unselected: str  # the state of a cell that could be selected apart from the focus
    # The cell that Tab or Shift+Tab brings the focus to, in a row that its first cell heads:
    # None for the whole row read cell by cell, or the words around "{header}" and "{cell}".
    tabbed_cell: str | None
    # Whether a cell that an arrow reaches in another row is described after its row is read.
    describes_after_row: bool
    # Whether the control that has the focus in a window that a key opened is read. Orca 46 to
    # 48, taking a key press, look for the active window, and when they find a new one before its
    # own events have reached them, they name it and move their focus to its focused control
    # without a word (default.presentKeyboardEvent): that control's own focus event then changes
    # nothing and goes unread, and of a table only the cell that the focus moves on to is read.
    # The program opens a window on a key at once, so this is the usual case; with a window
    # manager, which takes its time to activate a window, Orca more often gets the key first.
    reads_focus_of_window_a_key_opened: bool

    def window_of_focus_named(self, title):
        return (self.window_of_focus.format(title),)

    def window_named(self, title):
        return (self.window.format(title),)

    def table_sized(self, rows, columns):
        return self.table.format(rows=rows, columns=columns)

    def tabbed_into(self, row, cell):
        """What is read of the cell CELL of ROW when Tab brings the focus to it."""
        if self.tabbed_cell is None:
            return tuple(row)
        return (self.tabbed_cell.format(header=row[0], cell=cell),)

    def row_reached(self, row, description):
        """A cell reached by an arrow from another row: its row, then its description."""
        return [tuple(row)] + ([description] if self.describes_after_row else [])


# Orca's own words for the same facts, in Orca's language (which the environment fixes to
# English), by the first release that speaks them so; a release speaks as the newest entry at or
# before it.
ORCA_WORDS = {
    43: OrcaWords(window_of_focus="{} frame", window="{} frame", button="{} push button",
                  text_box="{} text", table="table with {rows} rows {columns} columns",
                  unselected="not selected", tabbed_cell=None, describes_after_row=True,
                  reads_focus_of_window_a_key_opened=True),
    48: OrcaWords(window_of_focus="{} frame", window="{} frame", button="{} button",
                  text_box="{} text", table="table with {rows} rows {columns} columns",
                  unselected="not selected", tabbed_cell=None, describes_after_row=True,
                  reads_focus_of_window_a_key_opened=False),
    # The window of the focus by its name alone; a row read only when an arrow changes it, and
    # then without the cell's description.
    51: OrcaWords(window_of_focus="{}", window="{} frame", button="{} button",
                  text_box="{} text", table="table with {rows} rows {columns} columns",
                  unselected="not selected", tabbed_cell="{header} row header {cell}",
                  describes_after_row=False, reads_focus_of_window_a_key_opened=True),
}


def orca_words(version):
    """The release of ORCA_WORDS that speaks for the Orca whose --version is VERSION ("Orca
    version 51.1, ..." or "orca 43.1"), and its words."""
    match = re.search(r"(\d+)\.\d+", version)
    if not match:
        sys.exit(f"no Orca release in \"{version}\"")
    major = int(match.group(1))
    known = [release for release in ORCA_WORDS if release <= major]
    if not known:
        sys.exit(f"Orca {major} is older than every release whose words the steps know")
    return max(known), ORCA_WORDS[max(known)]


# The texts of each language that the steps expect, as the program gives them.
ENGLISH = {
    "year_label": "Year:",
    "year_box_description": "ENTER YEAR",
    "month_picker": "SELECT MONTH",
    "months": ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"],
    "month_names": ["January", "February", "March", "April", "May", "June", "July", "August",
                    "September", "October", "November", "December"],
    "result_label": "In days:",
    "first_of_june": "1-st date: 1 June, year: 2004",
    "memorize_button": "MEMORIZE DATE",
    "result_grid": "DIFFERENCE IN DATES",
    "day_grid": "SELECT DAY",
    "tuesday_row": ("TU", "1", "8", "15", "22", "29"),
    "june_1": "1 June 2004",
    "june_8": "8 June 2004",
    "memorized": "2-nd date: 1 June, year: 2004. In days: 0",
    "wednesday_row": ("WE", "2", "9", "16", "23", "30"),
    "june_2": "2 June 2004",
    "june_9": "9 June 2004",
    "june_10": "10 June 2004",
    "thursday_row": ("TH", "3", "10", "17", "24"),
    "week": "Week",
    "second_of_june": "1-st date: 2 June, year: 2004. In days: 1",
    "result_row": ("In days:", "1"),
    "about_year": "About Year",
    "information_table": "INFORMATION ABOUT YEAR",
    "information_year": ("Year", "2004"),
    "eras_table": "2004 year is:",
    "old_christian_era": "7512",
    "old_christian_name": "in Old Christian calendar",
    "symbol_row": ("Symbol", "Monkey"),
    "keypad_button": "ENTER YEAR",
    "keypad_box": "Insert year:",
    "russian_flag_told": "ВЫБРАТЬ РУССКИЙ ЯЗЫК",
    "english_flag_told": "SELECT ENGLISH LANGUAGE",
    "monday_row": ("MO", "blank", "7", "14", "21", "28"),
}
RUSSIAN = {
    "year_label": "Год:",
    "year_box_description": "ВВЕДИТЕ ГОД",
    "month_picker": "ВЫБЕРИТЕ МЕСЯЦ",
    "months": ["Янв", "Фев", "Мар", "Апр", "Май", "Июн", "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"],
    "month_names": ["Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
                    "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"],
    "result_label": "В днях:",
    "first_of_june": "1-ая дата: 1 Июнь, год: 2004",
    "memorize_button": "ЗАПОМНИТЬ ДАТУ",
    "result_grid": "РАССТОЯНИЕ МЕЖДУ ДАТАМИ",
    "day_grid": "ВЫБЕРИТЕ ДЕНЬ",
    "tuesday_row": ("ВТ", "1", "8", "15", "22", "29"),
    "june_1": "1 Июнь 2004",
    "june_8": "8 Июнь 2004",
    "memorized": "2-ая дата: 1 Июнь, год: 2004. В днях: 0",
    "wednesday_row": ("СР", "2", "9", "16", "23", "30"),
    "june_2": "2 Июнь 2004",
    "june_9": "9 Июнь 2004",
    "june_10": "10 Июнь 2004",
    "thursday_row": ("ЧТ", "3", "10", "17", "24"),
    "week": "Неделя",
    "second_of_june": "1-ая дата: 2 Июнь, год: 2004. В днях: 1",
    "result_row": ("В днях:", "1"),
    "about_year": "Об этом годе",
    "information_table": "ИНФОРМАЦИЯ ОБ ЭТОМ ГОДЕ",
    "information_year": ("Год", "2004"),
    "eras_table": "2004 год в других календарях:",
    "old_christian_era": "7512",
    "old_christian_name": "от Сотв.Мира (Христиан.)",
    "symbol_row": ("Символ", "Обезьяна"),
    "keypad_button": "ВВЕДИТЕ ГОД",
    "keypad_box": "Введите год:",
    "russian_flag_told": "ВЫБРАТЬ РУССКИЙ ЯЗЫК",
    "english_flag_told": "SELECT ENGLISH LANGUAGE",
    "monday_row": ("ПН", "пусто", "7", "14", "21", "28"),
}


def june_in_the_picker(texts, year):
    """The month picker's June read after its row: its cell, then its description."""
    return (texts["months"][5], f"{texts['month_names'][5]} {year}")


def switch(to_russian, words):
    """From the month picker onto a flag, Enter on it, and back through the year box into the
    month picker: the box's label and description and June are read in the new language. The
    Russian flag is the stop before the year box, the English flag the one before it."""
    texts, old = (RUSSIAN, ENGLISH) if to_russian else (ENGLISH, RUSSIAN)
    flag, told = ("Russian", texts["russian_flag_told"]) if to_russian else \
        ("English", texts["english_flag_told"])
    tabs = 2 if to_russian else 3
    return [
        Step(f"Shift+Tab onto the {flag} flag, Enter: the switch is told",
             ["shift+Tab"] * tabs + ["Return"], [told]),
        Step(f"Tab back onto the year box: its label and description in {flag}",
             ["Tab"] * (tabs - 1),
             [words.text_box.format(texts["year_label"]), texts["year_box_description"]],
             [f"{old['year_label']} {texts['year_label']}", old["year_box_description"]]),
        Step(f"Tab into the month picker: June in {flag}, described afresh", ["Tab"],
             [texts["month_picker"], june_in_the_picker(texts, 2004)],
             [f"{old['month_names'][5]} 2004"]),
    ]


def weeks(t, words):
    """From 2 June 2004 an arrow to the next week and back: Orca says the week of the column
    reached, once, as its header ("Week 24 column header 9."), and says no week on a move within a
    column. The weeks are Python's ISO weeks."""
    def week(day):
        return f"{t['week']} {datetime.date(2004, 6, day).isocalendar()[1]}"

    def described(day):
        return [t[f"june_{day}"]] if words.describes_after_row else []
    in_the_week = ["column header", t["week"]]
    return [
        Step("Right: the next week, told by its header, and the 9th", ["Right"],
             [week(9)] + described(9)),
        Step("Down: the 10th in the same week, no week", ["Down"],
             words.row_reached(t["thursday_row"], t["june_10"]), in_the_week),
        Step("Up: back on the 9th, no week", ["Up"],
             words.row_reached(t["wednesday_row"], t["june_9"]), in_the_week),
        Step("Left: the week before, told by its header, and the 2nd", ["Left"],
             [week(2)] + described(2)),
    ]


def steps(texts, words, russian, moment):
    t = texts
    # The month picker starts on the month of the program's start, in the row of its half-year.
    month = moment.month
    half_year = t["months"][:6] if month <= 6 else t["months"][6:]
    month_name = t["month_names"][month - 1]
    # Ctrl+Home reaches January from any other month; from January itself it would move nothing
    # and leave Orca nothing to read, so the focus goes to the last cell first. Orca reads the
    # whole row when the focus comes from the other row, and the cell alone within a row.
    to_january = ["ctrl+Home"] if month != 1 else ["ctrl+End", "ctrl+Home"]
    january_described = f"{t['month_names'][0]} 2004"
    january_read = words.row_reached(t["months"][:6], january_described) \
        if month == 1 or month > 6 else [(t["months"][0],), january_described]
    june = t["month_names"][5]
    # Orca 48 reads a whole row of a table, each cell's description and, for a cell that could
    # be selected apart from the focus, its state: only the focused cell may stand out.
    only_the_focus = [words.unselected]
    year_box = words.text_box.format(t["year_label"])
    start = [Step("start-up", ["focus"], [words.window_of_focus_named("Dayvane"),
                                          words.text_box.format(ENGLISH["year_label"])])]
    if russian:
        start += [
            Step("Shift+Tab onto the Russian flag", ["shift+Tab"],
                 [words.button.format("SELECT RUSSIAN LANGUAGE")]),
            Step("Enter on the Russian flag: the switch is told, Tab onto the year box",
                 ["Return", "Tab"], [t["russian_flag_told"], year_box]),
        ]
    return start + [
        Step("type 2004, Enter: the new page, the month picker named, its row",
             [("type", "2004"), "Return"],
             [f"{month_name} 2004", t["month_picker"], words.table_sized(2, 7),
              tuple(half_year)], only_the_focus),
        Step("Ctrl+Home: January, only the focused month described", to_january, january_read,
             only_the_focus + [f"{t['month_names'][1]} 2004"]),
        Step("End: June described", ["End"], [june_in_the_picker(t, 2004)]),
        # Orca 48 keeps what it read of an object for up to two seconds: read again so soon
        # after a new page, a cell must not bring back its old description.
        Step("Shift+Tab, type 2005, Tab: June described with the new year",
             ["shift+Tab", ("type", "2005"), "Tab"], [june_in_the_picker(t, 2005)],
             [f"{june} 2004"]),
        Step("Shift+Tab, type 2004, Tab: June described with 2004 again",
             ["shift+Tab", ("type", "2004"), "Tab"], [june_in_the_picker(t, 2004)],
             [f"{june} 2005"]),
    ] + switch(not russian, words) + switch(russian, words) + [
        Step("Enter on June: the date panel", ["Return"], [t["first_of_june"]]),
        Step("Tab onto >", ["Tab"], [words.button.format(t["memorize_button"])]),
        Step("Tab into the result grid", ["Tab"],
             [t["result_grid"], words.table_sized(6, 2), t["result_label"]]),
        Step("Tab into the day grid", ["Tab"],
             [t["day_grid"], words.table_sized(7, 7), words.tabbed_into(t["tuesday_row"], "1"),
              t["june_1"]],
             only_the_focus + [t["june_8"]]),
        Step("Shift+Tab twice onto >, Enter: memorize", ["shift+Tab", "shift+Tab", "Return"],
             [t["memorized"]]),
        # Down waits until the grid has been read: an arrow a moment after the Tab tells the cell
        # so soon after the grid that Orca 48 at times passes over the grid's name.
        Step("Tab twice into the day grid", ["Tab", "Tab"],
             [t["day_grid"], words.tabbed_into(t["tuesday_row"], "1")], only_the_focus),
        Step("Down: the 2nd", ["Down"], words.row_reached(t["wednesday_row"], t["june_2"]),
             only_the_focus),
        Step("Enter on the day: the date panel and the distance", ["Return"],
             [t["second_of_june"]]),
        Step("Up twice onto the blank cell before the 1st", ["Up", "Up"], [t["monday_row"]],
             only_the_focus),
        Step("Down twice, back on the 2nd", ["Down", "Down"],
             words.row_reached(t["wednesday_row"], t["june_2"])),
    ] + weeks(t, words) + [
        Step("Shift+Tab into the result grid", ["shift+Tab"],
             [t["result_grid"], words.tabbed_into(t["result_row"], t["result_row"][1])]),
        Step("Tab twice onto About Year", ["Tab", "Tab"], [words.button.format(t["about_year"])]),
        Step("Enter: the information window", ["Return"],
             [words.window_of_focus_named("Information about")] +
             ([t["information_table"]] if words.reads_focus_of_window_a_key_opened else []) +
             [t["information_year"]],
             only_the_focus),
        Step("Down twice: the animal with its row's label", ["Down", "Down"], [t["symbol_row"]]),
        Step("Tab into the eras", ["Tab"],
             [t["eras_table"], t["old_christian_era"], t["old_christian_name"]], only_the_focus),
        Step("Escape, back in the main window", ["Escape", "focus"],
             [words.window_named("Dayvane")]),
        Step("Tab onto the keypad button", ["Tab", "Tab", "Tab", "Tab"],
             [words.button.format(t["keypad_button"])]),
        Step("Enter: the keypad", ["Return"],
             [words.window_of_focus_named("Year")] +
             ([t["keypad_box"]] if words.reads_focus_of_window_a_key_opened else [])),
        Step("Tab onto the key 1, Space, Tab twice onto 3, Space: the box's text",
             ["Tab", "space", "Tab", "Tab", "space"], ["13"]),
        # The main window shows June since the day grid's steps.
        Step("Tab onto OK, Enter: the new page", ["Tab"] * 11 + ["Return"], [f"{june} 13"]),
    ]


def run(language, texts, words, command, moment, log, program_log):
    print(f"--- {language}")
    with open(program_log, "a") as out:
        process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT)
    try:
        window = main_window(process)
        if window is None:
            print("FAIL: no window \"Dayvane\" appeared")
            return False
        for step in steps(texts, words, language == "Russian", moment):
            if not play(step, log, window):
                return False
        return True
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()


def main():
    orca_log, program_log = sys.argv[1:3]
    moment = datetime.datetime.strptime(sys.argv[3], "%Y-%m-%d %H:%M:%S")
    command = sys.argv[4:]
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout.strip()
    release, words = orca_words(version)
    print(f"{version}: the words of Orca {release}")
    log = SpokenLog(orca_log)
    ok = all(run(language, texts, words, command, moment, log, program_log)
             for language, texts in (("English", ENGLISH), ("Russian", RUSSIAN)))
    if not ok:
        log.poll()
        print("--- everything Orca spoke")
        for text in log.spoken:
            print(f"  '{text}'")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
