#!/usr/bin/env python3
"""Reads the running program through AT-SPI, as a screen reader does.

Checks the window's and buttons' names, answers the prime test's dialog
through the entry's editable text, reads the results pane's lines and the
changes it announced, then enters abc and reads the failure box before
dismissing it. Squares enough lines into the pane to scroll it and checks
that each line's characters are reported where the line is drawn, as
magnifiers follow them. Prints what a screen reader is told at each step.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspitree import application, descendants, wait  # noqa: E402

WINDOW = "Valtrena For, While y Do-Loop"
CAPTIONS = ["1: Primo", "2: Cuadrado", "3: Suma pares", "4: Tabla multiplicar",
            "5: Número dígitos", "Salir"]
PROMPT = "Introduce un número positivo"
SQUARES_PROMPT = "Introduce un número (0 para terminar)"

heard = []


def on_event(event):
    source = event.source
    name = source.get_name() if source else ""
    if event.type.startswith("object:text-changed"):
        heard.append(f"{event.type} on {name}: {event.any_data!r}")
    elif event.type.startswith("object:state-changed:focused") and event.detail1:
        heard.append(f"focus: {source.get_role_name()} {name!r}")
    elif event.type.startswith("window:activate"):
        heard.append(f"window: {name!r}")


def find(root, role, name):
    for node in descendants(root):
        if node.get_role() == role and node.get_name() == name:
            return node
    return None


def entry_dialog(entry):
    dialog = entry.get_parent()
    while dialog.get_role() not in (Atspi.Role.DIALOG, Atspi.Role.FRAME, Atspi.Role.WINDOW):
        dialog = dialog.get_parent()
    return dialog


def pane_text(pane):
    return Atspi.Text.get_text(pane, 0, Atspi.Text.get_character_count(pane))


def answer(app, prompt, text):
    """Types `text` into the question asking `prompt` and presses Aceptar."""
    entry = wait(10, lambda: find(app, Atspi.Role.TEXT, prompt))
    Atspi.EditableText.set_text_contents(entry, text)
    dialog = entry_dialog(entry)
    Atspi.Action.do_action(find(dialog, Atspi.Role.PUSH_BUTTON, "Aceptar"), 0)
    return dialog


def line_positions_are_true(pane):
    """Each line's first character lies inside the pane while the line is in
    view, one line under another; scrolled-away lines lie outside; the caret
    is on the newest line."""
    box = Atspi.Component.get_extents(pane, Atspi.CoordType.SCREEN)

    def inside(rect):
        return (box.x <= rect.x and rect.x + rect.width <= box.x + box.width and
                box.y <= rect.y and rect.y + rect.height <= box.y + box.height)

    text = pane_text(pane)
    starts = [0] + [i + 1 for i, c in enumerate(text) if c == "\n"]
    rects = [Atspi.Text.get_character_extents(pane, start, Atspi.CoordType.SCREEN)
             for start in starts]
    tops = [rect.y for rect in rects if inside(rect)]
    caret = Atspi.Text.get_character_extents(pane, Atspi.Text.get_caret_offset(pane),
                                             Atspi.CoordType.SCREEN)
    print(f"pane at y {box.y}..{box.y + box.height}: lines in view at y {tops},"
          f" first line at y {rects[0].y}, caret at y {caret.y}")
    return (len(tops) >= 5 and tops == sorted(set(tops)) and not inside(rects[0]) and
            inside(rects[-1]) and caret.y == rects[-1].y)


def main():
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:text-changed", "object:state-changed:focused", "window:activate"):
        listener.register(kind)

    app = wait(20, application)
    window = wait(10, lambda: find(app, Atspi.Role.FRAME, WINDOW))
    for caption in CAPTIONS:
        if find(window, Atspi.Role.PUSH_BUTTON, caption) is None:
            raise SystemExit(f"no button named {caption!r}")
    pane = [n for n in descendants(window) if n.get_name() == "Resultados"]
    if not pane or "Text" not in pane[0].get_interfaces():
        raise SystemExit("the results pane exposes no text")
    pane = pane[0]
    print("window:", WINDOW, "| buttons:", ", ".join(CAPTIONS), "| pane role:",
          pane.get_role_name())

    for entry_text, verdict in (("7", "El número 7 es primo"), ("9", "El número 9 no es primo")):
        Atspi.Action.do_action(find(window, Atspi.Role.PUSH_BUTTON, "1: Primo"), 0)
        entry = wait(10, lambda: find(app, Atspi.Role.TEXT, PROMPT))
        Atspi.EditableText.set_text_contents(entry, entry_text)
        dialog = entry_dialog(entry)
        if dialog.get_name() != "Valtrena":
            raise SystemExit(f"the dialog is named {dialog.get_name()!r}")
        Atspi.Action.do_action(find(dialog, Atspi.Role.PUSH_BUTTON, "Aceptar"), 0)
        wait(10, lambda: pane_text(pane) == verdict)

    print("pane reads:", pane_text(pane))

    # More squares than the pane holds, so that it scrolls.
    Atspi.Action.do_action(find(window, Atspi.Role.PUSH_BUTTON, "2: Cuadrado"), 0)
    for n in range(1, 16):
        answer(app, SQUARES_PROMPT, str(n))
        wait(10, lambda: pane_text(pane).endswith(str(n * n)))
    answer(app, SQUARES_PROMPT, "0")
    if not line_positions_are_true(pane):
        raise SystemExit("the pane reports its lines where they are not drawn")

    # A bad entry: the failure box must read out its message.
    Atspi.Action.do_action(find(window, Atspi.Role.PUSH_BUTTON, "1: Primo"), 0)
    entry = wait(10, lambda: find(app, Atspi.Role.TEXT, PROMPT))
    Atspi.EditableText.set_text_contents(entry, "abc")
    Atspi.Action.do_action(find(entry_dialog(entry), Atspi.Role.PUSH_BUTTON, "Aceptar"), 0)
    def failure_message(dialog):
        return [n.get_name() for n in descendants(dialog) if "no es un número" in (n.get_name() or "")]

    box = wait(10, lambda: next((n for n in descendants(app) if n.get_role() == Atspi.Role.DIALOG
                                 and failure_message(n)), None))
    message = failure_message(box)
    if box.get_name() != "Valtrena":
        raise SystemExit(f"the failure box reads {box.get_name()!r}: {message!r}")
    heard.append(f"failure box {box.get_name()!r}: {message[0]!r}")
    Atspi.Action.do_action(find(box, Atspi.Role.PUSH_BUTTON, "Aceptar"), 0)

    wait(5, lambda: any(verdict in line for line in heard))
    print("heard:")
    for line in heard:
        print("  " + line)
    inserted = [line for line in heard if "text-changed:insert on Resultados" in line]
    removed = [line for line in heard if "text-changed:delete on Resultados" in line]
    if not inserted or not removed:
        raise SystemExit("the pane announced no insert or no delete")


if __name__ == "__main__":
    sys.exit(main())
