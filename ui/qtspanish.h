#pragma once

#include <QString>

namespace valtrena {

// Installs Qt's own Spanish catalogue, built into the program, in the running
// application, once: Qt's context menus, its command-line errors and the
// words of its standard buttons then read in Spanish on every system.
void installQtSpanish();

// Qt's words for OK and Cancel, from that catalogue. The dialogs make their
// own buttons with them: standard buttons would load the icon theme first.
QString okText();
QString cancelText();

} // namespace valtrena
