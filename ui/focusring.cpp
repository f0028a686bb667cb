/*
 * Follows application-wide focus changes and moves the ring onto each newly focused widget of its
 * own window only.
 */
#include "focusring.h"

#include <QApplication>

namespace valtrena {

FocusRing::FocusRing(QWidget *window, QStyle *style)
    : QFocusFrame(window)
{
    setStyle(style);
    connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget *, QWidget *now) {
        if (now && now->window() == window)
            setWidget(now);
    });
}

} // namespace valtrena
