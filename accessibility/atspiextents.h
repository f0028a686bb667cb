#pragma once

namespace valtrena {

// Answers the accessibility bus's questions of where things are drawn, and
// what is drawn at a point, with AccessibleExtents, in place of Qt's AT-SPI
// bridge, which on the Qt of
// Debian 12 stretches window-relative rectangles by the window's position,
// and on every Qt counts in scaled pixels and gives an empty caret past the
// last character. Everything else still goes to Qt's bridge. Call it once
// the bridge is up; it does nothing where there is no such bus.
void answerExtentsOnTheAccessibilityBus();

} // namespace valtrena
