#!/usr/bin/env python3
"""Walks the program with the keyboard while GNOME's magnifier follows focus
and caret, and checks that each place the keyboard reaches lies inside the
magnified view: each Tab stop, the pane's caret after Up, Down, Ctrl+Home and
Ctrl+End, the question's entry and the failure box's button.

Where each control is drawn comes from X (the window's client area) and the
window's layout scaled by the text scale; where the caret, the entry and the
failure box's button are drawn, from AT-SPI, checked to lie inside the pane
or the dialog as X places it. The view is read from gnome-shell (Eval).
Usage: magnifier.py TEXT_SCALE
"""
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspitree import application, descendants, wait  # noqa: E402
from gnomeshell import shell_eval  # noqa: E402

WINDOW = "Valtrena For, While y Do-Loop"
# The window's layout in its own pixels, as Form1 lays it out.
LAYOUT = {
    "1: Primo": (8, 24, 105, 25),
    "2: Cuadrado": (8, 64, 105, 25),
    "3: Suma pares": (8, 104, 105, 25),
    "4: Tabla multiplicar": (128, 24, 113, 25),
    "5: Número dígitos": (128, 64, 113, 25),
    "Salir": (128, 104, 113, 25),
    "Resultados": (264, 8, 185, 145),
}
# Away from the screen's top-left corner, with room below for the question.
WINDOW_AT = (560, 420)
SCALE = float(sys.argv[1]) if len(sys.argv) > 1 else 1.0
SCREEN = Atspi.CoordType.SCREEN


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def view():
    """The magnified view: x, y, width, height on the screen."""
    return shell_eval("Main.magnifier.getZoomRegions()[0].getROI()")


def window_id(title):
    """The program's X window named `title`: not a frame that the window
    manager draws as a client of its own and names alike (mutter from 44)."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         capture_output=True, text=True).stdout.split()
    for window in ids:
        if '"valtrena"' in run("xprop", "-id", window, "WM_CLASS"):
            return window
    return None


def client_area(window):
    """x, y, width, height of an X window's client area on the screen."""
    values = {}
    for line in run("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def shows(view_rect, target):
    """Whether the view shows `target`, or as much of it as the view holds."""
    def axis(start, length, view_start, view_length):
        overlap = min(start + length, view_start + view_length) - max(start, view_start)
        return overlap >= min(length, view_length) - 0.5

    x, y, w, h = target
    vx, vy, vw, vh = view_rect
    return axis(x, w, vx, vw) and axis(y, h, vy, vh)


def rect(extents):
    return (extents.x, extents.y, extents.width, extents.height)


def drawn(name):
    """Where the window's control `name` is drawn on the screen."""
    cx, cy, _, _ = client_area(window_id(WINDOW))
    x, y, w, h = LAYOUT[name]
    return (cx + round(x * SCALE), cy + round(y * SCALE), round(w * SCALE), round(h * SCALE))


def key(*keys):
    run("xdotool", "key", "--delay", "100", *keys)


def type_text(text):
    run("xdotool", "type", "--delay", "100", text)


def check_in_view(what, target):
    """Waits for the view to take in `target`; fails with both if it does not."""
    try:
        found = wait(5, lambda: (lambda v: v if v and shows(v, target) else None)(view()),
                     what)
    except SystemExit:
        raise SystemExit(f"FAIL: {what} at {target} is outside the magnified view {view()}")
    print(f"{what:34} at {target} in view {tuple(round(v) for v in found)}")


def focused(app):
    for node in descendants(app):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
    return None


def focused_named(app, name):
    node = focused(app)
    return node if node is not None and node.get_name() == name else None


def caret(pane):
    offset = Atspi.Text.get_caret_offset(pane)
    return rect(Atspi.Text.get_character_extents(pane, offset, SCREEN))


def check_caret(pane, after):
    where = caret(pane)
    if not inside(where, drawn("Resultados")):
        raise SystemExit(f"FAIL: the caret after {after} is reported at {where}, outside the pane "
                         f"drawn at {drawn('Resultados')}")
    check_in_view(f"the pane's caret after {after}", where)


def focused_in_dialog(app, role):
    """The focused control of the role in the active dialog."""
    for dialog in descendants(app):
        if (dialog.get_role() == Atspi.Role.DIALOG and
                dialog.get_state_set().contains(Atspi.StateType.ACTIVE)):
            for node in descendants(dialog):
                if (node.get_role() == role and
                        node.get_state_set().contains(Atspi.StateType.FOCUSED)):
                    return node
    return None


def dialog_control(app, role):
    """The focused control of a dialog, checked to lie inside the dialog."""
    node = wait(10, lambda: focused_in_dialog(app, role), f"the focus on a {role.value_nick}")
    where = rect(Atspi.Component.get_extents(node, SCREEN))
    box = client_area(wait(10, lambda: window_id("Valtrena"), "the dialog"))
    if not inside(where, box):
        raise SystemExit(f"FAIL: {node.get_name()!r} is reported at {where}, outside its dialog "
                         f"at {box}")
    return where


def main():
    wait(30, lambda: shell_eval("Main.magnifier.isActive()"), "the magnifier")
    app = wait(60, application, "the program on the accessibility bus")
    window = wait(60, lambda: window_id(WINDOW), "the window")
    placed = client_area(window)[:2]

    def moved_and_active():
        # A window manager busy mapping the window may drop either request.
        if client_area(window)[:2] == placed:
            run("xdotool", "windowmove", window, *map(str, WINDOW_AT))
            return False
        if run("xdotool", "getactivewindow").strip() != window:
            run("xdotool", "windowactivate", window)
            return False
        return True

    wait(30, moved_and_active, "the window to move and take the keyboard")
    _, _, width, height = client_area(window)
    print(f"window at {client_area(window)}, text scale {SCALE}")
    if abs(width - 460 * SCALE) > 2 or abs(height - 165 * SCALE) > 2:
        raise SystemExit(f"FAIL: the window is {width}x{height}, not scaled by {SCALE}")
    wait(10, lambda: focused_named(app, "1: Primo"), "the focus on the first button")

    # The multiplication table of 7, through the question: lines to move in.
    key("Tab", "Tab", "Tab")
    wait(5, lambda: focused_named(app, "4: Tabla multiplicar"), "the focus on the table")
    key("Return")
    check_in_view("the question's entry", dialog_control(app, Atspi.Role.TEXT))
    type_text("7")
    key("Return")
    dialog_control(app, Atspi.Role.TEXT)
    type_text("0")
    key("Return")
    wait(10, lambda: focused_named(app, "4: Tabla multiplicar"), "the focus back on the table")

    # Every Tab stop in turn; in the pane, the caret.
    for name in ("5: Número dígitos", "Resultados", "Salir", "1: Primo", "2: Cuadrado",
                 "3: Suma pares", "4: Tabla multiplicar"):
        key("Tab")
        node = wait(5, lambda: focused_named(app, name), f"the focus on {name!r}")
        check_in_view(f"Tab stop {name!r}", drawn(name))
        if name == "Resultados":
            for keys in (["Up", "Up"], ["Down"], ["ctrl+Home"], ["ctrl+End"]):
                before = Atspi.Text.get_caret_offset(node)
                key(*keys)
                wait(5, lambda: Atspi.Text.get_caret_offset(node) != before, "the caret to move")
                check_caret(node, "+".join(keys))

    # A failure: its box's button.
    key("shift+Tab", "shift+Tab", "shift+Tab")
    wait(5, lambda: focused_named(app, "1: Primo"), "the focus on the first button")
    key("Return")
    dialog_control(app, Atspi.Role.TEXT)
    type_text("abc")
    key("Return")
    check_in_view("the failure box's button", dialog_control(app, Atspi.Role.PUSH_BUTTON))
    key("Return")


if __name__ == "__main__":
    sys.exit(main())
