#!/usr/bin/env python3
"""Pings a window as a window manager does, with nothing but the X library.

  wm-ping.py WINDOW SECONDS   sends WINDOW _NET_WM_PING and prints the seconds
                              it took to answer; fails if no answer came
                              within SECONDS

A program answers the ping from its event loop, so the time is how long the
program left its window without an answer.
"""

import ctypes
import select
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
CURRENT_TIME = 0


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def is_answer(event, protocols, ping, window):
    client = event.client
    return (client.type == CLIENT_MESSAGE and client.message_type == protocols
            and client.data[0] == ping and client.data[2] == window)


def main(window, seconds):
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    root = x11.XDefaultRootWindow(display)
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    ping = x11.XInternAtom(display, b"_NET_WM_PING", 0)
    # The answer goes to the root window, to whoever listens there for one of
    # the two masks toolkits send it with.
    x11.XSelectInput(display, root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
    request = Event()
    request.client.type = CLIENT_MESSAGE
    request.client.window = window
    request.client.message_type = protocols
    request.client.format = 32
    request.client.data[:] = [ping, CURRENT_TIME, window, 0, 0]
    start = time.monotonic()
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(request))
    x11.XFlush(display)
    deadline = start + seconds
    event = Event()
    while True:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            if is_answer(event, protocols, ping, window):
                print(f"{time.monotonic() - start:.3f}")
                return
        left = deadline - time.monotonic()
        if left <= 0:
            sys.exit(f"window {window} did not answer a ping within {seconds} s")
        select.select([x11.XConnectionNumber(display)], [], [], left)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(int(sys.argv[1], 0), float(sys.argv[2]))
