#pragma once

#include <QFocusFrame>

namespace valtrena {

// A ring around whichever of `window`'s widgets has the keyboard focus, drawn
// by `style` (a ContrastStyle) outside the widget, so the desktop's own focus
// look stays and the ring adds what it lacks.
class FocusRing : public QFocusFrame {
    Q_OBJECT

public:
    FocusRing(QWidget *window, QStyle *style);
};

} // namespace valtrena
