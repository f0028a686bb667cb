#pragma once

namespace valtrena {

// Registers, once, the accessible roles that Qt does not give this program's
// widgets: the announcer as a notification, and a plain top-level widget as a
// window (Qt would call it a filler, which screen readers do not announce).
// Then, once a screen reader or magnifier listens, answers where things are
// drawn (see atspiextents.h). Call it after QApplication exists: Qt asks the
// newest factory first.
void installAccessibleFactory();

} // namespace valtrena
