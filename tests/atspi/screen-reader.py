#!/usr/bin/python3
"""Reads the running program over AT-SPI, from another process, the way a
screen reader does: it finds the windows and controls by role and name,
presses buttons through their actions and reads the box through its text.

  screen-reader.py PID SAYINGS SECONDS

PID is the program's process; SAYINGS is the list of the ten sayings, one a
line before a '|'; every wait gives up after SECONDS, naming what it awaited,
and so does every call into the program. Ends the program through its "Exit" button. Prints what it
checked; exits non-zero with a message naming the failed check.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402 (the version comes first)

import pyatspi  # noqa: E402

# The events after which whatever a wait awaits is worth looking at again:
# the program tells of every change a screen reader follows.
CHANGES = ("object:children-changed", "object:state-changed", "object:text-changed",
           "object:property-change", "window")

MAIN_TITLE = "The Murmurine"
ABOUT_TITLE = "About This Program"
BOX_NAME = "Dovelet"
LABEL_TEXT = "Scramble this Dovelet"
BUTTONS = ("Generate a Dovelet", "Go", "Copy", "About", "Exit")
TEXT_INSERTED = "object:text-changed:insert"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def ignore(_event):
    pass


def wait_for(what, probe, limit):
    """Returns probe()'s first true value, trying it again after each change
    the program or the registry tells of; gives up after LIMIT seconds. A
    call that fails is taken as "not yet": the program may still be
    registering."""
    deadline = time.monotonic() + limit
    last_error = None
    context = GLib.MainContext.default()
    for change in CHANGES:
        pyatspi.Registry.registerEventListener(ignore, change)
    try:
        while True:
            try:
                value = probe()
                if value:
                    return value
            except GLib.Error as error:
                last_error = error
            left = deadline - time.monotonic()
            if left <= 0:
                detail = f" (last error: {last_error})" if last_error else ""
                raise Failure(f"timed out after {limit} s waiting for {what}{detail}")
            # Sleeps until an event comes, or the time is up.
            timer = GLib.timeout_add(int(left * 1000) + 1, lambda: False)
            context.iteration(True)
            while context.iteration(False):
                pass
            if context.find_source_by_id(timer) is not None:
                GLib.source_remove(timer)
    finally:
        for change in CHANGES:
            pyatspi.Registry.deregisterEventListener(ignore, change)


def load_sayings(path):
    with open(path, encoding="utf-8") as lines:
        return [line.rstrip("\n").split("|", 1)[0]
                for line in lines if line.strip() and not line.startswith("#")]


def describe(accessible):
    return f"{accessible.getRoleName()} {accessible.name!r}"


def find_application(pid, limit):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.get_process_id() == pid), None)

    app = wait_for(f"process {pid} to appear on the AT-SPI desktop", probe, limit)
    check(app.name == "Murmurine", f"the application is named {app.name!r}, not 'Murmurine'")
    return app


def find_window(app, title, limit):
    window = wait_for(f"a window named {title!r}",
                      lambda: next((child for child in app if child is not None and child.name == title), None),
                      limit)
    check(window.getRole() == pyatspi.ROLE_FRAME,
          f"the window {title!r} is presented as a {window.getRoleName()}, not a frame")
    return window


def find_control(window, role, name):
    control = pyatspi.findDescendant(window, lambda a: a is not None and a.name == name)
    check(control is not None, f"no control named {name!r} in {describe(window)}")
    check(control.getRole() == role,
          f"{describe(control)} is not a {Atspi.role_get_name(role)}")
    return control


def press(button):
    """Presses BUTTON through its action, as a screen reader's user does."""
    action = button.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    check(names, f"{describe(button)} offers no action")
    index = next((i for i, name in enumerate(names) if name in ("press", "click")), 0)
    check(action.doAction(index), f"{describe(button)} refused its action {names[index]!r}")


# A screen reader calls a control unavailable when it lacks either state.
USABLE_STATES = (pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE)


def usable_states(control):
    states = control.getState()
    return [Atspi.StateType(state).value_nick for state in USABLE_STATES if states.contains(state)]


def text_of(box):
    text = box.queryText()
    return text.getText(0, text.characterCount)


def read_main_window(app, limit):
    """Returns the buttons by name and the box, once each has its role."""
    window = find_window(app, MAIN_TITLE, limit)
    buttons = {name: find_control(window, pyatspi.ROLE_PUSH_BUTTON, name) for name in BUTTONS}
    box = find_control(window, pyatspi.ROLE_TEXT, BOX_NAME)
    find_control(window, pyatspi.ROLE_LABEL, LABEL_TEXT)
    print(f"found {describe(window)} with its buttons, box and label")
    return buttons, box


def check_fresh_window(buttons, box):
    for name in ("Go", "Copy"):
        states = usable_states(buttons[name])
        check(not states, f"{name!r} is {' and '.join(states)} before any saying was generated")
    shown = text_of(box)
    check(shown == "", f"the box holds {shown!r} before any saying was generated")


def generate(buttons, box, sayings, limit):
    """Presses Generate and checks what a screen reader then reads and hears."""
    inserted = []

    def on_text_inserted(event):
        if event.source is not None and event.source.name == BOX_NAME:
            inserted.append(event.any_data)

    pyatspi.Registry.registerEventListener(on_text_inserted, TEXT_INSERTED)
    press(buttons["Generate a Dovelet"])
    for name in ("Go", "Copy"):
        wait_for(f"{name!r} to become enabled and sensitive after Generate",
                 lambda button=buttons[name]: len(usable_states(button)) == len(USABLE_STATES),
                 limit)
    saying = text_of(box)
    check(saying in sayings, f"the box holds {saying!r}, which is none of the ten sayings")
    print(f"Generate put saying {sayings.index(saying) + 1} in the box: {saying!r}")
    # A screen reader speaks inserted text: the last insertion is what stays.
    wait_for("the box to announce the saying it shows as inserted text",
             lambda: inserted and inserted[-1] == saying, limit)
    print(f"the box announced {len(inserted)} insertions, the last one the saying")
    pyatspi.Registry.deregisterEventListener(on_text_inserted, TEXT_INSERTED)


def main(pid, sayings_path, limit):
    # A call into the program may meet it busy with a flicker on a loaded
    # machine: libatspi's own limit (800 ms) would fail there.
    call_limit_ms = int(limit * 1000)
    Atspi.set_timeout(call_limit_ms, call_limit_ms)
    sayings = load_sayings(sayings_path)
    check(len(sayings) == 10, f"{sayings_path} lists {len(sayings)} sayings, not 10")

    app = find_application(pid, limit)
    buttons, box = read_main_window(app, limit)
    check_fresh_window(buttons, box)
    generate(buttons, box, sayings, limit)

    press(buttons["About"])
    about = find_window(app, ABOUT_TITLE, limit)
    print(f"About opened {describe(about)}")

    press(buttons["Exit"])
    print("pressed Exit")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        main(int(sys.argv[1]), sys.argv[2], float(sys.argv[3]))
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
