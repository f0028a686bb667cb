#pragma once

#include <QByteArray>
#include <QStringList>

namespace valtrena {

// The display platform to ask Qt for, decided before QApplication exists.
// Where the user chose none (no QT_QPA_PLATFORM, no -platform) and an X
// display is there, X11 comes first: there the window manager keeps the
// question and the failure box off the results pane and the keyboard with
// them, which Debian 13's Wayland compositors do not for a native client.
// Returns the value for QT_QPA_PLATFORM, or nothing to leave Qt's choice.
QByteArray preferredPlatform(const QByteArray &chosenPlatform, const QByteArray &xDisplay,
                             const QStringList &arguments);

} // namespace valtrena
