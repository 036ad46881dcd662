#!/usr/bin/python3
"""Tells of changes on an X display, with nothing but the X library, so that
a test can check its condition again at each change instead of on a clock.

  x-events.py   reads commands, a line each, and answers on its output:

  watch [WINDOW...] [--drawn WINDOW...]
      watches the root window's properties and its children (the top-level
      windows and frames: mapped, unmapped, moved, restacked), and each
      WINDOW's properties and structure; a WINDOW after --drawn also for
      drawing in it. Prints "watching" once it watches, then "changed" for
      each change, until the next command. A window that has gone already
      is no failure: its going was the change.
  rest
      prints nothing more until the next watch.
"""

import ctypes
import os
import select
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]

STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
PROPERTY_CHANGE_MASK = 1 << 22
DAMAGE_REPORT_NON_EMPTY = 3
DAMAGE_NOTIFY = 0


class DamageNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong),
                ("damage", ctypes.c_ulong)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", DamageNotify), ("pad", ctypes.c_long * 24)]


# Errors about windows that have gone are expected, and ignored.
ignore_errors = ERROR_HANDLER(lambda display, error: 0)


class Drawing:
    """Tells of drawing in windows, through the Damage extension."""

    def __init__(self, display):
        self.library = ctypes.CDLL("libXdamage.so.1")
        self.library.XDamageQueryExtension.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        self.library.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.library.XDamageCreate.restype = ctypes.c_ulong
        self.library.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                 ctypes.c_ulong, ctypes.c_ulong]
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.library.XDamageQueryExtension(display, ctypes.byref(event_base),
                                                  ctypes.byref(error_base)):
            sys.exit("the display has no Damage extension")
        self.notify = event_base.value + DAMAGE_NOTIFY
        self.display = display
        self.watched = set()

    def watch(self, window):
        if window not in self.watched:
            self.library.XDamageCreate(self.display, window, DAMAGE_REPORT_NON_EMPTY)
            self.watched.add(window)

    def rearm(self, event):
        """A window is told of once until its damage is taken away again."""
        if event.type == self.notify:
            self.library.XDamageSubtract(self.display, event.damage.damage, 0, 0)


def watch(display, drawing, arguments):
    windows = [int(window, 0) for window in arguments if window != "--drawn"]
    drawn = arguments[arguments.index("--drawn") + 1:] if "--drawn" in arguments else []
    for window in windows:
        x11.XSelectInput(display, window, STRUCTURE_NOTIFY_MASK | PROPERTY_CHANGE_MASK)
    for window in drawn:
        drawing.watch(int(window, 0))
    x11.XSync(display, 0)


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    x11.XSetErrorHandler(ignore_errors)
    x11.XSelectInput(display, x11.XDefaultRootWindow(display),
                     SUBSTRUCTURE_NOTIFY_MASK | PROPERTY_CHANGE_MASK)
    drawing = None
    telling = False
    # Read unbuffered: a command must not wait in a buffer that select()
    # does not see.
    unread = b""
    event = Event()
    while True:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            if drawing:
                drawing.rearm(event)
            if telling:
                print("changed", flush=True)
        if 0 not in select.select([x11.XConnectionNumber(display), 0], [], [])[0]:
            continue
        read = os.read(0, 4096)
        if not read:
            return
        unread += read
        while b"\n" in unread:
            line, unread = unread.split(b"\n", 1)
            command = line.decode().split()
            telling = command[:1] == ["watch"]
            if telling:
                if "--drawn" in command and not drawing:
                    drawing = Drawing(display)
                watch(display, drawing, command[1:])
                print("watching", flush=True)


if __name__ == "__main__":
    main()
