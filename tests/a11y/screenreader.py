#!/usr/bin/python3
"""Reads the running program as a screen reader does, through AT-SPI.

Run by tests/a11y/atspi.sh on a private session bus with the accessibility
bus, while the program shows its main window in an X server of the test's
own (keys go to it through xdotool). Prints what failed and exits 1, or
exits 0.
"""
import datetime
import math
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = "omq"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


def wait_for(find, seconds=10.0):
    """The first true value find() gives within the time, else None."""
    end = time.monotonic() + seconds
    while True:
        try:
            value = find()
        except Exception:  # an object that went away while being read
            value = None
        if value or time.monotonic() > end:
            return value
        time.sleep(0.1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == PROGRAM:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def role(node):
    return node.getRoleName()


def has_state(node, state):
    return node.getState().contains(state)


def labelled_by(node):
    return [relation.getTarget(i).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def window(name, roles):
    """A top-level window of the program, by its name and role."""
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == name and role(child) in roles and has_state(child, pyatspi.STATE_SHOWING):
            return child
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def percent(day, period):
    """round(100 sin(2 pi day / period)), halves away from zero."""
    value = 100 * math.sin(2 * math.pi * day / period)
    return int(math.copysign(math.floor(abs(value) + 0.5), value))


def values_in(text):
    found = re.search(r"Physical ([+-]?\d+)%, Emotional ([+-]?\d+)%, Intellectual ([+-]?\d+)%", text)
    return tuple(int(v) for v in found.groups()) if found else None


def expected_values(day):
    return tuple(percent(day, period) for period in (23, 28, 33))


def date_of(text):
    """A date as the program shows it in the C locale: month/day/year."""
    month, day, year = (int(part) for part in text.split("/"))
    return datetime.date(year if year >= 100 else 2000 + year, month, day)


def main_window_reads_well(main):
    menubar = next((n for n in walk(main) if role(n) == "menu bar"), None)
    if not check(menubar is not None, "the main window has no menu bar"):
        return
    titles = [menubar.getChildAtIndex(i).name for i in range(menubar.childCount)]
    check(titles == ["File", "Window", "Help"], f"menu bar items {titles}")
    for item in walk(menubar):
        if role(item) in ("menu item", "menu", "check menu item"):
            check(item.name.strip() != "", f"a {role(item)} without a name in the menu bar")
    buttons = [n for n in walk(main) if role(n) == "push button"
               and not any(role(p) == "menu bar" for p in ancestors(n))]
    names = [b.name for b in buttons]
    check(names == ["New", "Open", "Save", "Print", "About", "Help", "Exit"], f"tool buttons read as {names}")
    for b in buttons:
        check(b.description not in ("", b.name), f"tool button {b.name!r} has no description of what it does")


def ancestors(node):
    parent = node.parent
    while parent is not None:
        yield parent
        parent = parent.parent


def data_entry_dialog_reads_well(main):
    # Keys go to the active window, once the window manager has made it so.
    check(wait_for(lambda: has_state(main, pyatspi.STATE_ACTIVE)), "the main window never became active")
    key("F2")
    dialog = wait_for(lambda: window("Enter your data", ("dialog",)))
    if not check(dialog is not None, "F2 showed no dialog named 'Enter your data'"):
        return None
    check(wait_for(lambda: has_state(dialog, pyatspi.STATE_ACTIVE)), "the dialog never became active")
    nodes = list(walk(dialog))
    texts = [n for n in nodes if role(n) == "text"]
    check(len(texts) == 1 and texts[0].name == "Enter your name:", f"name box reads {[t.name for t in texts]}")
    check(len(texts) == 1 and labelled_by(texts[0]) == ["Enter your name:"], "the name box is not labelled by its label")
    dates = [n for n in nodes if role(n) == "spin button"]
    check([d.name for d in dates] == ["The date of your birthday:", "Calculate from the date:"],
          f"date fields read {[d.name for d in dates]}")
    check([labelled_by(d) for d in dates] == [["The date of your birthday:"], ["Calculate from the date:"]],
          "the date fields are not labelled by their labels")
    buttons = {n.name: role(n) for n in nodes if n.name in ("OK", "Cancel")}
    check(buttons == {"OK": "push button", "Cancel": "push button"}, f"OK and Cancel read as {buttons}")
    shown = [d.queryText().getText(0, -1) for d in dates]
    check(len(shown) == 2, "the date fields show no text")
    key("Return")
    check(wait_for(lambda: window("Enter your data", ("dialog",)) is None), "Enter did not close the dialog")
    return [date_of(text) for text in shown] if len(shown) == 2 else None


def the_chart(main):
    return next((n for n in walk(main) if role(n) == "chart"), None)


def chart_title(main):
    return next((n.name for n in walk(main) if role(n) == "label" and n.name.startswith("Biorhythm of ")), None)


def chart_reads_well(main, birth, start):
    chart = wait_for(lambda: the_chart(main))
    if not check(chart is not None, "no object of the chart role in the main window"):
        return None
    title = chart_title(main)
    check(chart.name == title and title, f"the chart is named {chart.name!r}, its title reads {title!r}")
    today = datetime.date.today()
    check(chart.description.startswith("Today, "), f"the chart's description: {chart.description!r}")
    check(values_in(chart.description) == expected_values((today - birth).days),
          f"today's values {values_in(chart.description)} for {expected_values((today - birth).days)}")
    before = chart.description
    key("Right")
    # The chart now starts tomorrow: today lies before it, and the first
    # day's values are read.
    moved = wait_for(lambda: the_chart(main).description != before and the_chart(main))
    if not check(moved, "the description stayed the same after Right"):
        return chart
    day = (start + datetime.timedelta(days=1) - birth).days
    check(values_in(moved.description) == expected_values(day),
          f"after Right: {moved.description!r}, the first day's values are {expected_values(day)}")
    # Its name follows the title, which names the new first day.
    title_now = chart_title(main)
    check(moved.name == title_now and title_now != title,
          f"after Right the chart is named {moved.name!r}, its title reads {title_now!r}")
    return moved


OPTIONS = ["Values Under Pointer", "Today", "Critical Days", "Average", "Colour-Blind Colours"]


def focus_during(steps, pause_ms=400):
    """Runs the steps one by one from the event loop, pause_ms apart, and
    returns what took the focus meanwhile, as a screen reader hears of it:
    (name, role, checkable, checked) of each object, in order."""
    heard = []

    def on_focus(event):
        if not event.detail1:
            return
        try:
            source = event.source
            heard.append((source.name, role(source), has_state(source, pyatspi.STATE_CHECKABLE),
                          has_state(source, pyatspi.STATE_CHECKED)))
        except Exception:  # gone before it was read
            pass

    queue = list(steps)

    def next_step():
        if not queue:
            pyatspi.Registry.stop()
            return False
        queue.pop(0)(heard)
        return True

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(pause_ms, next_step)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return heard


def press(*keys):
    return lambda heard: key(*keys)


def options_heard(heard):
    """The last thing heard of each option item."""
    return {name: (item_role, checkable, checked) for name, item_role, checkable, checked in heard if name in OPTIONS}


def chart_menu_reads_checks():
    # Through the whole menu with the arrow keys, as a user does.
    walk_through = [press("shift+F10")] + [press("Down")] * 9 + [press("Escape")]
    options = options_heard(focus_during(walk_through))
    check(sorted(options) == sorted(OPTIONS), f"the chart menu's options heard: {sorted(options)}")
    for name, (item_role, checkable, checked) in options.items():
        # Qt 6.4 tells neither the check menu item role nor the checkable
        # state: a menu item whose check is read when it is on.
        check(item_role in ("check menu item", "menu item"), f"{name!r} reads as a {item_role}")
        check(not checked, f"{name!r} reads as checked before it is turned on")

    # Down to Today, and Enter.
    def down_to_today(heard):
        if heard and heard[-1][0] == "Today":
            key("Return")
            heard.append(("<chosen>", "", False, False))
        elif not heard or heard[-1][0] != "<chosen>":
            key("Down")

    chosen = focus_during([press("shift+F10")] + [down_to_today] * 9)
    if not check(("<chosen>", "", False, False) in chosen, "Today was never reached with the arrow keys"):
        return
    options = options_heard(focus_during(walk_through))
    check(sorted(options) == sorted(OPTIONS), f"the chart menu's options heard the second time: {sorted(options)}")
    for name, (item_role, checkable, checked) in options.items():
        check(checked == (name == "Today"), f"once Today is chosen, {name!r} reads as {'checked' if checked else 'not checked'}")


def main():
    if not wait_for(application, 30):
        print("FAIL: the program never showed up on the accessibility bus")
        return 1
    main_window = wait_for(lambda: window("Omnira Biorhythm", ("frame",)))
    if not check(main_window is not None, "no frame named 'Omnira Biorhythm'"):
        return 1
    main_window_reads_well(main_window)
    dates = data_entry_dialog_reads_well(main_window)
    if dates:
        chart_reads_well(main_window, *dates)
        chart_menu_reads_checks()
    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    print("the screen reader's view: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
