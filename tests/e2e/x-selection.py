#!/usr/bin/env python3
"""Looks at and holds X selections with nothing but the X library.

  x-selection.py owner SELECTION   prints the id of the window that owns
                                   SELECTION, 0 if none does
  x-selection.py hold SELECTION    takes SELECTION and never answers a request
                                   for it, as a hung program would; prints
                                   "held" once it owns it and runs until killed
"""

import ctypes
import signal
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [
    ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

CURRENT_TIME = 0


def main(command, selection_name):
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    selection = x11.XInternAtom(display, selection_name.encode(), 0)
    if command == "owner":
        print(x11.XGetSelectionOwner(display, selection))
        return
    if command != "hold":
        sys.exit(__doc__)
    window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    x11.XSetSelectionOwner(display, selection, window, CURRENT_TIME)
    x11.XSync(display, 0)
    if x11.XGetSelectionOwner(display, selection) != window:
        sys.exit("could not take the selection")
    print("held", flush=True)
    # The requests queue up unread: the requestor waits for an answer that
    # never comes. A signal's default action ends this.
    signal.pause()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
