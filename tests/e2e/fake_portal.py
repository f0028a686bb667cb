"""The freedesktop settings portal as the desktop serves it, for the
high-contrast run: GNOME 48's, which has org.freedesktop.appearance
"contrast", or GNOME 43's ("gnome43"), which has GNOME's own key only.
High contrast starts off and flips on each SIGUSR1, with SettingChanged.
Usage: fake_portal.py gnome48|gnome43"""
import signal
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node><interface name="org.freedesktop.portal.Settings">
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="v" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
</interface></node>"""
PATH = "/org/freedesktop/portal/desktop"

desktop = sys.argv[1]
high_contrast = False


def settings():
    """The keys this desktop's portal serves, with their values now."""
    served = {("org.gnome.desktop.a11y.interface", "high-contrast"):
              GLib.Variant("b", high_contrast)}
    if desktop == "gnome48":
        served[("org.freedesktop.appearance", "contrast")] = GLib.Variant("u", int(high_contrast))
    return served


def on_call(connection, sender, path, interface, method, args, invocation):
    value = settings().get(tuple(args.unpack()))
    if value is None:
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                     "Requested setting not found")
    else:
        # The portal's Read wraps the value in a second variant.
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))


def flip(connection):
    global high_contrast
    high_contrast = not high_contrast
    for (group, key), value in settings().items():
        connection.emit_signal(None, PATH, "org.freedesktop.portal.Settings", "SettingChanged",
                               GLib.Variant("(ssv)", (group, key, value)))
    return GLib.SOURCE_CONTINUE


def on_bus(connection, name):
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    connection.register_object(PATH, node.interfaces[0], on_call, None, None)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, flip, connection)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                 Gio.BusNameOwnerFlags.NONE, on_bus, None, None)
GLib.MainLoop().run()
