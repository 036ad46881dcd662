"""One Xvfb for the whole run, on a display it picks itself."""

import contextlib
import os
import subprocess


@contextlib.contextmanager
def virtual_display():
    """Starts Xvfb with no window manager and yields its display name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
         "-screen", "0", "1280x1024x24"],
        pass_fds=[write_end],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    try:
        # Xvfb writes the display number once it accepts clients.
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        yield f":{number}"
    finally:
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


def qt_environment(display):
    """The environment the Qt programs run in: that display, no desktop theme."""
    environment = dict(os.environ)
    environment.pop("WAYLAND_DISPLAY", None)
    environment.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_QPA_PLATFORMTHEME="")
    return environment
