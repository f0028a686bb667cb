#include "placement.h"

#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <utility>

namespace valtrena {

namespace {

// `rect` moved the least needed to lie on `screen`, as far as it fits.
QRect keptOn(QRect rect, const QRect &screen)
{
    rect.moveLeft(
        std::max(screen.left(), std::min(rect.left(), screen.right() - rect.width() + 1)));
    rect.moveTop(std::max(screen.top(), std::min(rect.top(), screen.bottom() - rect.height() + 1)));
    return rect;
}

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Moves `dialog`, at the size it is shown at, clear of `pane` and of the
// pane's window.
void placeClearOf(QWidget *dialog, const QWidget *pane)
{
    const QWidget *window = pane->window();
    // The dialog's frame is not known before it is shown; the window's is a
    // good guess, as the same window manager draws both. The client area is
    // placed, which every window manager takes the same way.
    const QPoint frameOffset = window->geometry().topLeft() - window->frameGeometry().topLeft();
    const QSize frame = window->frameGeometry().size() - window->size();
    const QRect paneRect(pane->mapToGlobal(QPoint(0, 0)), pane->size());
    const QRect screen = window->screen()->availableGeometry();
    const QPoint place =
        placementFor(window->frameGeometry(), paneRect, dialog->size() + frame, screen);
    dialog->setGeometry(QRect(place + frameOffset, dialog->size()));
}

// Keeps a dialog clear of a pane while it is shown: placed as it is shown,
// and again whenever its size changes, as a message box's does when it lays
// its text out, once shown, for the screen it is on.
class KeptClear : public QObject {
public:
    KeptClear(QWidget *dialog, const QWidget *pane)
        : m_pane(pane)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show ||
            (event->type() == QEvent::Resize && dialog->isVisible()))
            placeClearOf(dialog, m_pane);
        return false;
    }

private:
    const QWidget *m_pane;
};

} // namespace

QPoint placementFor(const QRect &window, const QRect &pane, QSize size, const QRect &screen)
{
    const QPoint candidates[] = {
        {window.left(), window.bottom() + 1},          // below
        {window.left() - size.width(), window.top()},  // left
        {window.left(), window.top() - size.height()}, // above
        {window.right() + 1, window.top()},            // right
    };
    // What each place covers, the pane first, then the rest of the window.
    QPoint best;
    std::pair<qint64, qint64> leastCovered{std::numeric_limits<qint64>::max(), 0};
    for (const QPoint &candidate : candidates) {
        const QRect placed = keptOn(QRect(candidate, size), screen);
        const std::pair<qint64, qint64> covered{area(placed & pane), area(placed & window)};
        if (covered < leastCovered) {
            best = placed.topLeft();
            leastCovered = covered;
        }
    }
    return best;
}

int execClearOf(QDialog &dialog, const QWidget *pane)
{
    // As a tool window of its parent the dialog stays modal and above it, and
    // every X11 window manager takes its place, where GNOME's would attach a
    // modal dialog over the parent.
    dialog.setWindowFlag(Qt::Tool);
    const KeptClear keptClear(&dialog, pane);
    // Meanwhile the window takes no keyboard focus, so that a click on it
    // leaves the keyboard with the dialog (kwin would hand it to the window).
    // It takes it again before the dialog goes, when the window manager
    // chooses who gets the keyboard next.
    QWindow *window = pane->window()->windowHandle();
    if (window) {
        window->setFlag(Qt::WindowDoesNotAcceptFocus);
        // Its window made now, to be watched; winId() would make every other
        // child of the parent a native window too.
        dialog.createWinId();
        QObject::connect(dialog.windowHandle(), &QWindow::visibleChanged, window,
                         [window](bool visible) {
                             if (!visible)
                                 window->setFlag(Qt::WindowDoesNotAcceptFocus, false);
                         });
    }
    return dialog.exec();
}

} // namespace valtrena
