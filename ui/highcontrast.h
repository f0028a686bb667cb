#pragma once

#include <QPalette>

namespace valtrena {

// Black on white, or white on black where the desktop is dark: text, edges
// and the highlight at 7:1 or more against their background.
QPalette highContrastPalette(bool dark);

// Sets the application's palette to the high-contrast one, dark or light as
// the desktop's own, or gives the desktop's own back.
void applyHighContrastPalette(bool on);

} // namespace valtrena
