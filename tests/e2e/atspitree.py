"""The program's accessible tree as the end-to-end runs walk it over AT-SPI."""
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def descendants(node):
    """Every object below `node`, depth first; vanished ones are left out."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application():
    """The running program's root object, or None before it registers."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Valtrena":
            return app
    return None


def wait(seconds, until, what="the program"):
    """Runs the event loop until `until()` gives a value, for at most `seconds`.

    A window closing while the tree is walked makes its objects vanish
    mid-walk, and a desktop tool may fail while the desktop settles; both
    are retried, not errors."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        try:
            value = until()
        except (GLib.GError, subprocess.CalledProcessError):
            value = None
        if value:
            return value
        time.sleep(0.02)
    raise SystemExit(f"FAIL: timed out after {seconds} s waiting for {what}")
