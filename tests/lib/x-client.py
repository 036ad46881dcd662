#!/usr/bin/python3
"""Another client of the X display, as the tests need one: it looks at,
waits on and holds selections, pings a window as a window manager does, and
tells of changes on the display, so that a test can check its condition
again at each change instead of on a clock. Debian's own Python: the X
library, python3-xlib, is a Debian package.

  x-client.py owner SELECTION   prints the id of the window that owns
                                SELECTION, 0 if none does
  x-client.py await-owner SELECTION SECONDS [FORMER]
                                waits until a window other than FORMER owns
                                SELECTION and prints its id; fails if none
                                does within SECONDS
  x-client.py hold SELECTION    takes SELECTION and never answers a request
                                for it, as a hung program would; prints
                                "held" once it owns it and runs until killed
  x-client.py offer SELECTION TEXT
                                takes SELECTION and offers TEXT as UTF-8
                                text; prints "offering WINDOW" once it owns
                                it, then "gave TARGET" after each request it
                                answered, and ends when it loses SELECTION
  x-client.py ping WINDOW SECONDS
                                sends WINDOW _NET_WM_PING and prints the
                                seconds it took to answer; fails if no answer
                                came within SECONDS. A program answers from
                                its event loop, so the time is how long it
                                left its window without an answer.
  x-client.py handled WINDOW SECONDS COMMAND...
                                runs COMMAND, input for WINDOW, then pings
                                WINDOW twice, the second time once the first
                                is answered, and prints the seconds from
                                COMMAND's start to the second answer; fails
                                if it did not come within SECONDS. Qt
                                answers a ping the moment it reads it, and
                                only then hands the input read with it to
                                its windows: a first answer can come before
                                the input is handled, the second cannot.
  x-client.py mapped            prints "listening" once it listens, then
                                "mapped WINDOW" for each window mapped on
                                the root (top-level windows and the frames
                                around them) and "unmapped WINDOW" for each
                                one unmapped, until killed
  x-client.py keys              prints "listening" once it listens, then
                                "pressed" for each key press the X server
                                makes, its own repeats of a held key too,
                                whichever window gets it, until killed
  x-client.py events            reads commands, a line each, and answers on
                                its output:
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

import os
import select
import signal
import subprocess
import sys
import time

from Xlib import X, Xatom, display, error
from Xlib.ext import damage, record, xfixes
from Xlib.protocol import event, rq

STDIN = 0


def window_id(window):
    """The id of WINDOW, which the library gives as an object, or as 0 for
    none."""
    return getattr(window, "id", window)


def queued(x):
    """Yields the events that have come, without waiting for more."""
    while x.pending_events():
        yield x.next_event()


def readable(x, others=(), deadline=None):
    """Waits until the display or one of the files OTHERS has something to
    read, or until DEADLINE; returns the files that have."""
    left = None if deadline is None else max(0, deadline - time.monotonic())
    return select.select([x.fileno(), *others], [], [], left)[0]


def events(x, deadline=None):
    """Yields the display's events as they come; ends at DEADLINE. Events
    read along with a request's reply wait in the library's queue, where
    select() does not see them: the queue is emptied first."""
    while True:
        yield from queued(x)
        if deadline is not None and time.monotonic() >= deadline:
            return
        readable(x, deadline=deadline)


def need_extension(x, name):
    if not x.has_extension(name):
        sys.exit(f"the display has no {name} extension")


def await_owner(x, selection, seconds, former):
    need_extension(x, xfixes.extname)
    # The server takes an extension's requests only once the client has
    # told it which version it speaks.
    x.xfixes_query_version()
    deadline = time.monotonic() + seconds
    # Every change of owner, also when the owner's window or connection goes.
    x.xfixes_select_selection_input(
        x.screen().root, selection,
        xfixes.XFixesSetSelectionOwnerNotifyMask
        | xfixes.XFixesSelectionWindowDestroyNotifyMask
        | xfixes.XFixesSelectionClientCloseNotifyMask)
    changed = x.extension_event.SetSelectionOwnerNotify[0]
    # Asked only once changes are told, so that none is missed in between.
    owner = window_id(x.get_selection_owner(selection))
    if owner in (X.NONE, former):
        for told in events(x, deadline):
            if told.type == changed:
                owner = window_id(told.owner)
                if owner not in (X.NONE, former):
                    break
        else:
            sys.exit(f"no window but {former} took the selection within {seconds} s")
    print(owner)


def own(x, selection):
    window = x.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    window.set_selection_owner(selection, X.CurrentTime)
    if window_id(x.get_selection_owner(selection)) != window.id:
        sys.exit("could not take the selection")
    return window


class Offer:
    """TEXT, offered as UTF-8 under the names programs ask for."""

    def __init__(self, x, text):
        self.x = x
        self.text = text
        self.utf8 = x.intern_atom("UTF8_STRING")
        self.texts = [self.utf8] + [x.intern_atom(name) for name in
                                    ("TEXT", "text/plain;charset=utf-8")]
        self.targets = x.intern_atom("TARGETS")

    def answer(self, request):
        """Answers REQUEST with the text or its targets; returns whether it
        could."""
        requestor = request.requestor
        # An obsolete requestor names no property: the target is the property.
        given = request.property or request.target
        if request.target == self.targets:
            requestor.change_property(given, Xatom.ATOM, 32, [self.targets] + self.texts)
        elif request.target in self.texts:
            requestor.change_property(given, self.utf8, 8, self.text)
        else:
            given = X.NONE
        requestor.send_event(event.SelectionNotify(
            time=request.time, requestor=requestor, selection=request.selection,
            target=request.target, property=given))
        self.x.flush()
        return given != X.NONE


def offer(x, selection, text):
    offered = Offer(x, text)
    print("offering", own(x, selection).id, flush=True)
    for told in events(x):
        if told.type == X.SelectionClear:
            return
        if told.type == X.SelectionRequest and offered.answer(told):
            print("gave", x.get_atom_name(told.target), flush=True)


def hold(x, selection):
    own(x, selection)
    print("held", flush=True)
    # The requests queue up unread: the requestor waits for an answer that
    # never comes. A signal's default action ends this.
    signal.pause()


class Pinger:
    """Pings a window as a window manager does, and waits for its answers."""

    def __init__(self, x, window):
        self.x = x
        self.window = window
        self.protocols = x.intern_atom("WM_PROTOCOLS")
        self.pinged = x.intern_atom("_NET_WM_PING")
        self.sent = 0
        # The answer goes to the root window, to whoever listens there for one
        # of the two masks toolkits send it with.
        x.screen().root.change_attributes(
            event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)

    def ping(self, deadline):
        """Pings the window and waits until it answers; fails at DEADLINE.
        Each ping carries its own number, which the answer returns."""
        self.sent += 1
        self.x.create_resource_object("window", self.window).send_event(event.ClientMessage(
            window=self.window, client_type=self.protocols,
            data=(32, [self.pinged, X.CurrentTime, self.window, self.sent, 0])))
        for told in events(self.x, deadline):
            if (told.type == X.ClientMessage and told.client_type == self.protocols
                    and told.data[1][0] == self.pinged and told.data[1][2] == self.window
                    and told.data[1][3] == self.sent):
                return
        sys.exit(f"window {self.window} did not answer a ping in time")


def ping(x, window, seconds):
    pinger = Pinger(x, window)
    start = time.monotonic()
    pinger.ping(start + seconds)
    print(f"{time.monotonic() - start:.3f}")


def handled(x, window, seconds, command):
    pinger = Pinger(x, window)
    x.sync()
    start = time.monotonic()
    # Its output is not the answer.
    if subprocess.run(command, stdout=sys.stderr, check=False).returncode != 0:
        sys.exit(f"{command[0]} failed")
    for _ in range(2):
        pinger.ping(start + seconds)
    print(f"{time.monotonic() - start:.3f}")


def tell_mapped(x):
    x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()
    print("listening", flush=True)
    for told in events(x):
        if told.type == X.MapNotify:
            print("mapped", told.window.id, flush=True)
        elif told.type == X.UnmapNotify:
            print("unmapped", told.window.id, flush=True)


def tell_keys(x):
    """Through the RECORD extension, which sees the keyboard's events before
    any window does: a window's own listeners miss what goes to another."""
    need_extension(x, record.extname)
    recorder = display.Display()
    context = x.record_create_context(0, [record.AllClients], [{
        "core_requests": (0, 0), "core_replies": (0, 0), "ext_requests": (0, 0, 0, 0),
        "ext_replies": (0, 0, 0, 0), "delivered_events": (0, 0),
        "device_events": (X.KeyPress, X.KeyPress), "errors": (0, 0),
        "client_started": False, "client_died": False}])
    x.sync()
    print("listening", flush=True)

    def told(reply):
        if reply.category != record.FromServer:
            return
        data = reply.data
        while data:
            key, data = rq.EventField(None).parse_binary_value(data, recorder.display, None, None)
            if key.type == X.KeyPress:
                print("pressed", flush=True)

    recorder.record_enable_context(context, told)


class Drawing:
    """Tells of drawing in windows, through the Damage extension."""

    def __init__(self, x):
        need_extension(x, damage.extname)
        x.damage_query_version()
        self.x = x
        self.notify = x.extension_event.DamageNotify
        self.watched = set()

    def watch(self, window):
        if window.id not in self.watched:
            window.damage_create(damage.DamageReportNonEmpty)
            self.watched.add(window.id)

    def rearm(self, told):
        """A window is told of once until its damage is taken away again."""
        if told.type == self.notify:
            self.x.damage_subtract(told.damage)


class Watch:
    """Tells of the changes that the last watch command asked for."""

    def __init__(self, x):
        self.x = x
        self.drawing = None
        self.telling = False
        # Errors about windows that have gone are expected, and ignored.
        x.set_error_handler(lambda *error: None)
        x.screen().root.change_attributes(
            event_mask=X.SubstructureNotifyMask | X.PropertyChangeMask)

    def take(self, told):
        if self.drawing:
            self.drawing.rearm(told)
        if self.telling:
            print("changed", flush=True)

    def command(self, words):
        self.telling = words[:1] == ["watch"]
        if not self.telling:
            return
        arguments = words[1:]
        split = arguments.index("--drawn") if "--drawn" in arguments else len(arguments)
        for window in arguments[:split] + arguments[split + 1:]:
            self.window(window).change_attributes(
                event_mask=X.StructureNotifyMask | X.PropertyChangeMask)
        if split < len(arguments) and not self.drawing:
            self.drawing = Drawing(self.x)
        for window in arguments[split + 1:]:
            self.drawing.watch(self.window(window))
        self.x.sync()
        print("watching", flush=True)

    def window(self, number):
        return self.x.create_resource_object("window", int(number, 0))


def tell_changes(x):
    watch = Watch(x)
    # Read unbuffered: a command must not wait in a buffer that select()
    # does not see.
    unread = b""
    while True:
        for told in queued(x):
            watch.take(told)
        if STDIN not in readable(x, [STDIN]):
            continue
        read = os.read(STDIN, 4096)
        if not read:
            return
        unread += read
        while b"\n" in unread:
            line, unread = unread.split(b"\n", 1)
            watch.command(line.decode().split())


def run(x, command, *rest):
    """Runs COMMAND; returns False if there is no such command, or its
    arguments do not fit."""
    if command == "events" and not rest:
        tell_changes(x)
        return True
    if command == "keys" and not rest:
        tell_keys(x)
        return True
    if command == "mapped" and not rest:
        tell_mapped(x)
        return True
    if command == "ping" and len(rest) == 2:
        ping(x, int(rest[0], 0), float(rest[1]))
        return True
    if command == "handled" and len(rest) > 2:
        handled(x, int(rest[0], 0), float(rest[1]), rest[2:])
        return True
    if not rest:
        return False
    selection, rest = x.intern_atom(rest[0]), rest[1:]
    if command == "owner" and not rest:
        print(window_id(x.get_selection_owner(selection)))
    elif command == "await-owner" and len(rest) in (1, 2):
        await_owner(x, selection, float(rest[0]), int(rest[1], 0) if rest[1:] else X.NONE)
    elif command == "offer" and len(rest) == 1:
        offer(x, selection, rest[0].encode())
    elif command == "hold" and not rest:
        hold(x, selection)
    else:
        return False
    return True


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    try:
        x = display.Display()
    except error.DisplayError as refused:
        sys.exit(f"cannot open the display: {refused}")
    if not run(x, *sys.argv[1:]):
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
