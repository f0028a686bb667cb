#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace valtrena {

// Where a dialog of `size` (its frame included) goes so that it covers none
// of `pane`: below, left of, above or right of `window`, the first that fits
// on `screen`; where none does, wherever on the screen covers the least of
// the pane. All rectangles in global coordinates.
QPoint placementFor(const QRect &window, const QRect &pane, QSize size, const QRect &screen);

// Makes `dialog`, before it is shown, a tool window of its parent and moves
// it clear of `pane` and of the pane's window. Wayland compositors place
// windows themselves.
void placeClearOf(QWidget *dialog, const QWidget *pane);

} // namespace valtrena
