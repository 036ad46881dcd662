#!/usr/bin/python3
"""Looks at, waits on and holds X selections with nothing but the X library.

  x-selection.py owner SELECTION   prints the id of the window that owns
                                   SELECTION, 0 if none does
  x-selection.py await-owner SELECTION SECONDS [FORMER]
                                   waits until a window other than FORMER
                                   owns SELECTION and prints its id; fails
                                   if none does within SECONDS
  x-selection.py hold SELECTION    takes SELECTION and never answers a request
                                   for it, as a hung program would; prints
                                   "held" once it owns it and runs until killed
  x-selection.py offer SELECTION TEXT
                                   takes SELECTION and offers TEXT as UTF-8
                                   text; prints "offering WINDOW" once it owns
                                   it, then "gave TARGET" after each request it
                                   answered, and ends when it loses SELECTION
"""

import ctypes
import select
import signal
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGetAtomName.restype = ctypes.c_void_p
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [
    ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]

CURRENT_TIME = 0
NONE = 0
XA_ATOM = 4
PROP_MODE_REPLACE = 0
SELECTION_CLEAR = 29
SELECTION_REQUEST = 30
SELECTION_NOTIFY = 31
# XFixes: tell of every change of a selection's owner, also when the owner's
# window or connection goes.
FIXES_SELECTION_NOTIFY = 0
FIXES_EVERY_OWNER_CHANGE = 0b111


class SelectionRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", ctypes.c_ulong),
                ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                ("target", ctypes.c_ulong), ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class SelectionAnswer(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong),
                ("selection", ctypes.c_ulong), ("target", ctypes.c_ulong),
                ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class OwnerChange(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("subtype", ctypes.c_int), ("owner", ctypes.c_ulong),
                ("selection", ctypes.c_ulong), ("timestamp", ctypes.c_ulong),
                ("selection_timestamp", ctypes.c_ulong)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("request", SelectionRequest),
                ("answer", SelectionAnswer), ("owner_change", OwnerChange),
                ("pad", ctypes.c_long * 24)]


def atom(display, name):
    return x11.XInternAtom(display, name.encode(), 0)


def atom_name(display, value):
    name = x11.XGetAtomName(display, value)
    try:
        return ctypes.string_at(name).decode()
    finally:
        x11.XFree(name)


def next_events(display, deadline=None):
    """Yields the display's events as they come; ends at DEADLINE."""
    event = Event()
    while True:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            yield event
        left = None if deadline is None else deadline - time.monotonic()
        if left is not None and left <= 0:
            return
        select.select([x11.XConnectionNumber(display)], [], [], left)


def await_owner(display, selection, seconds, former):
    fixes = ctypes.CDLL("libXfixes.so.3")
    fixes.XFixesQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                           ctypes.POINTER(ctypes.c_int)]
    fixes.XFixesSelectSelectionInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                 ctypes.c_ulong, ctypes.c_ulong]
    event_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not fixes.XFixesQueryExtension(display, ctypes.byref(event_base), ctypes.byref(error_base)):
        sys.exit("the display has no XFixes extension")
    deadline = time.monotonic() + seconds
    fixes.XFixesSelectSelectionInput(display, x11.XDefaultRootWindow(display), selection,
                                     FIXES_EVERY_OWNER_CHANGE)
    # Asked only once changes are told, so that none is missed in between.
    owner = x11.XGetSelectionOwner(display, selection)
    if owner in (NONE, former):
        for event in next_events(display, deadline):
            if event.type == event_base.value + FIXES_SELECTION_NOTIFY:
                owner = event.owner_change.owner
                if owner not in (NONE, former):
                    break
        else:
            sys.exit(f"no window but {former} took the selection within {seconds} s")
    print(owner)


def own(display, selection):
    window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    x11.XSetSelectionOwner(display, selection, window, CURRENT_TIME)
    x11.XSync(display, 0)
    if x11.XGetSelectionOwner(display, selection) != window:
        sys.exit("could not take the selection")
    return window


def answer(display, request, text):
    """Answers REQUEST with TEXT or its targets; returns whether it could."""
    utf8 = atom(display, "UTF8_STRING")
    texts = [utf8] + [atom(display, name) for name in ("TEXT", "text/plain;charset=utf-8")]
    targets = [atom(display, "TARGETS")] + texts
    # An obsolete requestor names no property: the target is the property.
    target_property = request.property or request.target
    if request.target == targets[0]:
        offered = (ctypes.c_ulong * len(targets))(*targets)
        x11.XChangeProperty(display, request.requestor, target_property, XA_ATOM, 32,
                            PROP_MODE_REPLACE, offered, len(targets))
    elif request.target in texts:
        x11.XChangeProperty(display, request.requestor, target_property, utf8, 8,
                            PROP_MODE_REPLACE, text, len(text))
    else:
        target_property = NONE
    notice = Event()
    notice.answer.type = SELECTION_NOTIFY
    notice.answer.requestor = request.requestor
    notice.answer.selection = request.selection
    notice.answer.target = request.target
    notice.answer.property = target_property
    notice.answer.time = request.time
    x11.XSendEvent(display, request.requestor, 0, 0, ctypes.byref(notice))
    x11.XFlush(display)
    return target_property != NONE


def offer(display, selection, text):
    print("offering", own(display, selection), flush=True)
    for event in next_events(display):
        if event.type == SELECTION_CLEAR:
            return
        if event.type == SELECTION_REQUEST and answer(display, event.request, text):
            print("gave", atom_name(display, event.request.target), flush=True)


def main(command, selection_name, *rest):
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    selection = atom(display, selection_name)
    if command == "owner" and not rest:
        print(x11.XGetSelectionOwner(display, selection))
    elif command == "await-owner" and len(rest) in (1, 2):
        await_owner(display, selection, float(rest[0]), int(rest[1]) if rest[1:] else NONE)
    elif command == "offer" and len(rest) == 1:
        offer(display, selection, rest[0].encode())
    elif command == "hold" and not rest:
        own(display, selection)
        print("held", flush=True)
        # The requests queue up unread: the requestor waits for an answer
        # that never comes. A signal's default action ends this.
        signal.pause()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
