#!/usr/bin/env python3
"""Drives the program with the keyboard while Orca listens, and checks from
Orca's own speech output, as the speech server received it, that each result
is spoken, and only once until the results are read back. Prints, step by
step, what Orca said.
Keys go through xdotool into the X server, or with VALTRENA_KEYS=mutter
through mutter's remote desktop, as a physical keyboard's do in a Wayland
session, where Orca hears keys only from mutter.
Usage: orca_run.py SPOKEN_FILE (one utterance, or chunk of one, a line)"""
import os
import subprocess
import sys
import time

LOG = sys.argv[1]
WINDOW = "Valtrena For, While y Do-Loop"
said = 0  # how many utterances have been read and printed
results = []  # the results Orca has announced
checked = []  # what Orca said outside of reading the results back


def utterances():
    # The speech server hands text on in the voice's charset, UTF-8 or Latin-1.
    def decoded(line):
        try:
            return line.decode("utf-8")
        except UnicodeDecodeError:
            return line.decode("latin-1")

    with open(LOG, "rb") as spoken:
        return [decoded(line) for line in spoken.read().splitlines()]


def says(utterance, result):
    """Whether `utterance` says `result`: a number as the utterance or its
    last word (Orca may name the role first), a longer result anywhere in
    it. Orca may end an utterance with a full stop."""
    spoken = utterance.strip().rstrip(".")
    if " " in result:
        return result in spoken
    return spoken == result or spoken.endswith(" " + result)


def take(new, again=False):
    """Prints the utterances `new` and counts them as heard. Unless the
    results are `again` being read back, no result may have been said twice."""
    global said
    for line in new:
        print(f"  Orca: {line!r}")
    said += len(new)
    if again:
        return
    checked.extend(new)
    for result in results:
        times = sum(says(utterance, result) for utterance in checked)
        if times > 1:
            raise SystemExit(f"Orca said {result!r} {times} times")


def said_in_order(heard, expected):
    """How many of the utterances `heard` it takes to say each of `expected`
    in this order, several in one utterance or each in its own; 0 if they
    do not say them all."""
    line, column = 0, 0
    for text in expected:
        while line < len(heard) and heard[line].find(text, column) < 0:
            line, column = line + 1, 0
        if line == len(heard):
            return 0
        column = heard[line].find(text, column) + len(text)
    return line + 1


def hear(*expected, seconds=20, again=False):
    """Waits until Orca has said each of `expected`, in this order, after
    what was heard before, and takes the new utterances."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        heard = utterances()[said:]
        taken = said_in_order(heard, expected)
        if taken:
            take(heard[:taken], again)
            return
        time.sleep(0.1)
    for line in utterances()[said:]:
        print(f"  Orca: {line!r}")
    raise SystemExit(f"Orca did not say {expected!r}")


def hear_results(*lines):
    """Waits until Orca has announced the result `lines`, in this order."""
    results.extend(lines)
    hear(*lines)


def settle(quiet=0.7, seconds=15):
    """Waits until Orca has said nothing for `quiet` seconds, as a listener
    lets the speech end before the next key: Orca lags behind the program,
    and keys that overtake it are presented silently."""
    deadline = time.monotonic() + seconds
    heard, since = len(utterances()), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = len(utterances())
        if now != heard:
            heard, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
    raise SystemExit("Orca did not fall silent")


remote = None  # mutter's remote keyboard, made at the first key


def remote_keyboard():
    """Mutter's remote keyboard, or None for xdotool's keys. Orca names the
    key that readies it: that is let pass before the run's first key."""
    global remote
    if remote is None and os.environ.get("VALTRENA_KEYS") == "mutter":
        from gnomeshell import RemoteKeyboard

        remote = RemoteKeyboard()
        settle()
    return remote


def keys(*names):
    print("keys:", " ".join(names))
    for name in names:
        if remote_keyboard():
            remote.key(name)
        else:
            subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def type_text(text):
    print("types:", text)
    if remote_keyboard():
        for character in text:
            remote.key(character)
            time.sleep(0.05)
    else:
        subprocess.run(["xdotool", "type", "--delay", "50", "--", text], check=True)


def main_window_active(seconds=10):
    """Waits until the main window has the keyboard again."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        name = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                              capture_output=True, text=True).stdout.strip()
        if name == WINDOW:
            return
        time.sleep(0.05)
    raise SystemExit("the main window did not get the keyboard back")


def press(caption, *moves):
    """Moves the focus with `moves`, waits until Orca names the button,
    then presses it with Return."""
    main_window_active()
    settle()
    keys(*moves)
    hear(caption)
    keys("Return")


def answer(prompt, entry):
    hear(prompt)
    settle()
    type_text(entry)
    keys("Return")


hear(WINDOW)

print("1: Primo with 7 (it has the focus as the window opens)")
keys("Return")
answer("Introduce un número positivo", "7")
hear_results("El número 7 es primo")

print("2: Cuadrado with 3, -4 and 0: each square before the next question")
press("2: Cuadrado", "Tab")
answer("Introduce un número (0 para terminar)", "3")
hear_results("9")
hear("Introduce un número (0 para terminar)")
type_text("-4")
keys("Return")
hear_results("16")
hear("Introduce un número (0 para terminar)")
type_text("0")
keys("Return")

print("3: Suma pares with 2, 3, 4 and 0")
press("3: Suma pares", "Tab")
for entry in ("2", "3", "4"):
    answer("Introduce un número natural (0 para terminar)", entry)
answer("Introduce un número natural (0 para terminar)", "0")
hear_results("6")

print("5: Número dígitos with 123")
press("5: Número dígitos", "Tab", "Tab")
answer("Introduce un número natural", "123")
hear_results("El número 123 tiene 3 dígitos")

print("4: Tabla multiplicar with 7 and 0: all nine lines, in order")
press("4: Tabla multiplicar", "shift+Tab")
answer("¿La tabla de qué número natural (0 para terminar)?", "7")
hear_results(*[f"7 x {i} = {7 * i}" for i in range(1, 10)])
answer("¿La tabla de qué número natural (0 para terminar)?", "0")

print("Tab to the results, then read them back line by line")
main_window_active()
settle()
keys("Tab")
hear("5: Número dígitos")
keys("Tab")
hear("Resultados", "7 x 9 = 63", again=True)
keys("Up")
hear("7 x 8 = 56", again=True)
keys("Up")
hear("7 x 7 = 49", again=True)

print("1: Primo with abc: the failure box reads out its message")
keys("Tab")
press("1: Primo", "Tab")
answer("Introduce un número positivo", "abc")
hear_results("Error: tipos no coincidentes")
keys("Return")
settle()
take(utterances()[said:])
print("Orca heard every result, each once")
