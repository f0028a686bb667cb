"""gnome-shell as the end-to-end runs talk to it: its Eval, and keys sent
through mutter as a physical keyboard's arrive, so that both Wayland clients
(Orca, through mutter's keyboard monitor) and Xwayland get them."""
import ast
import json
import subprocess

from gi.repository import Gio, GLib

from atspitree import wait


def shell_eval(code):
    """The JSON value of `code` evaluated in the shell; None if the shell is
    not in its unsafe mode (see enable_gnome_shell_eval in xsession.sh)."""
    out = subprocess.run(["gdbus", "call", "--session", "--dest", "org.gnome.Shell",
                          "--object-path", "/org/gnome/Shell", "--method",
                          "org.gnome.Shell.Eval", code],
                         check=True, capture_output=True, text=True).stdout
    # gdbus prints (true, 'JSON'); a shell not in its unsafe mode, (false, '').
    ok, _, value = out.strip()[1:-1].partition(", ")
    value = ast.literal_eval(value)
    return json.loads(value) if ok == "true" and value else None


# The keysyms of the keys the runs press by name; a character is its own.
KEYSYMS = {"Return": 0xff0d, "Tab": 0xff09, "Up": 0xff52, "shift": 0xffe1}


def keyboard_ready():
    """Whether mutter's focus window can take keys: an X window has none
    until Xwayland gives it a Wayland surface, and mutter drops what is
    typed to it until then."""
    return shell_eval("(() => { const actor = global.display.focus_window"
                      "?.get_compositor_private(); return !!actor?.get_texture(); })()")


class RemoteKeyboard:
    """A keyboard of mutter's remote desktop: its keys pass mutter, as a
    physical keyboard's do."""

    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.session = self.call("/org/gnome/Mutter/RemoteDesktop",
                                 "org.gnome.Mutter.RemoteDesktop", "CreateSession",
                                 reply="(o)")[0]
        self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", "Start")
        # Mutter makes the session's keyboard at its first key and drops that
        # key, sent before the seat knows the keyboard: a lone Shift, which
        # nobody acts on, until the seat lists it.
        self.keysym(KEYSYMS["shift"], True)
        wait(10, lambda: shell_eval("global.stage.context.get_backend().get_default_seat()"
                                    ".list_devices().some("
                                    "device => device.get_device_type() == "
                                    "imports.gi.Clutter.InputDeviceType.KEYBOARD_DEVICE)"),
             "mutter's seat to list the remote keyboard")
        self.keysym(KEYSYMS["shift"], False)

    def call(self, path, interface, method, arguments=None, reply=None):
        return self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method,
                                  arguments, reply and GLib.VariantType(reply),
                                  Gio.DBusCallFlags.NONE, -1, None)

    def keysym(self, keysym, pressed):
        self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session",
                  "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, pressed)))

    def key(self, name):
        """Presses and releases `name`, "Return" or "shift+Tab" (held
        modifiers first) or a character, once the focus window takes keys."""
        wait(10, keyboard_ready, "the focus window to take keys")
        held = [KEYSYMS.get(part, ord(part[0])) for part in name.split("+")]
        for keysym in held:
            self.keysym(keysym, True)
        for keysym in reversed(held):
            self.keysym(keysym, False)

