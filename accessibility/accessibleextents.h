#pragma once

#include <QRect>

class QAccessibleInterface;

namespace valtrena {

// Where an accessible object, or a character of its text, is drawn, as the
// desktop's accessibility bus (AT-SPI) counts it: in the pixels of the screen
// rather than Qt's scaled ones, on the screen or from the top-left corner of
// its window's client area. Magnifiers and mouse review follow these.
namespace AccessibleExtents {

enum class Origin { Screen, Window };

QRect ofObject(QAccessibleInterface *iface, Origin origin);

// A character's rectangle; at the caret past the last character, or in an
// empty entry, where Qt gives an empty one, the caret's own.
QRect ofCharacter(QAccessibleInterface *iface, int offset, Origin origin);

// The innermost object drawn at `point` among those below `iface`, for mouse
// review; null when none is.
QAccessibleInterface *objectAt(QAccessibleInterface *iface, const QPoint &point, Origin origin);

} // namespace AccessibleExtents

} // namespace valtrena
