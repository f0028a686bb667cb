#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

namespace valtrena {

// Where a dialog of `size` (its frame included) goes so that it covers none
// of `pane`: below, left of, above or right of `window`, the first that fits
// on `screen`; where none does, wherever on the screen covers the least of
// the pane. All rectangles in global coordinates.
QPoint placementFor(const QRect &window, const QRect &pane, QSize size, const QRect &screen);

// Runs `dialog` modally as a tool window of its parent, clear of `pane` and
// of the pane's window; returns its result. Wayland compositors place
// windows themselves.
int execClearOf(QDialog &dialog, const QWidget *pane);

} // namespace valtrena
