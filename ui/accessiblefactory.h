#pragma once

namespace valtrena {

// Registers, once, the accessible interfaces that Qt lacks for this program:
// the results pane as static text, and a plain top-level widget as a window
// (Qt would call it a filler, which screen readers do not announce).
void installAccessibleFactory();

} // namespace valtrena
