/*
 * Converts Qt's logical rectangles and points to screen pixels and back, scaling about the
 * top-left corner of the widget's screen, and can make them relative to the window's client area.
 * Each public function first climbs to the nearest interface backed by a widget, because the
 * screen and the scale come from that widget. ofObject and ofCharacter map rectangles outwards.
 * objectAt maps the point inwards and then descends through childAt to the innermost object.
 */
#include "accessibleextents.h"

#include <QAccessible>
#include <QScreen>
#include <QWidget>

namespace valtrena::AccessibleExtents {

namespace {

QWidget *widgetOf(QAccessibleInterface *iface)
{
    // Walks up the parent chain to the first interface whose object is a widget, and returns null
    // when the chain ends without one.
    for (; iface; iface = iface->parent()) {
        if (iface->object() && iface->object()->isWidgetType())
            return static_cast<QWidget *>(iface->object());
    }
    return nullptr;
}

// Qt scales about the screen's top-left corner, which stays where it is, and
// draws each edge on the screen pixel nearest to it.
QRect toScreenPixels(const QRect &logical, const QWidget *widget)
{
    const QPoint corner = widget->screen()->geometry().topLeft();
    const qreal scale = widget->devicePixelRatioF();
    // With the screen's corner at (1920, 0) and a scale of 1.5, the logical point (2020, 10) lands
    // at (1920 + 100 × 1.5, 10 × 1.5) = (2070, 15).
    const QPointF topLeft = QPointF(corner) + QPointF(logical.topLeft() - corner) * scale;
    return QRectF(topLeft, logical.size().toSizeF() * scale).toRect();
}

QPoint fromScreenPixels(const QPoint &point, const QWidget *widget)
{
    const QPoint corner = widget->screen()->geometry().topLeft();
    // This is the inverse of toScreenPixels: (2070, 15) at a scale of 1.5 goes back to (2020, 10),
    // and toPoint rounds to the nearest pixel.
    return corner + (QPointF(point - corner) / widget->devicePixelRatioF()).toPoint();
}

QRect clientAreaOf(const QWidget *widget)
{
    const QWidget *window = widget->window();
    // The client area is the window's own rectangle, placed at its global top-left and scaled by
    // the window's ratio, so Window-origin results subtract it in screen pixels.
    return toScreenPixels(QRect(window->mapToGlobal(QPoint()), window->size()), window);
}

QRect placed(const QRect &logical, const QWidget *widget, Origin origin)
{
    // An empty rectangle is passed through unscaled and unshifted, so a missing extent stays
    // empty.
    if (logical.isEmpty())
        return logical;
    const QRect onScreen = toScreenPixels(logical, widget);
    return origin == Origin::Screen ? onScreen
                                    : onScreen.translated(-clientAreaOf(widget).topLeft());
}

// The caret as drawn, one pixel wide (an entry widens its own for input
// methods, about the caret).
QRect caretOf(const QWidget *widget)
{
    const QRect caret = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Takes the middle column of the reported rectangle: width 5 at left 10 gives column 10 + 2 =
    // 12.
    const QPoint top(caret.left() + (caret.width() - 1) / 2, caret.top());
    return QRect(widget->mapToGlobal(top), QSize(1, caret.height()));
}

} // namespace

QRect ofObject(QAccessibleInterface *iface, Origin origin)
{
    const QWidget *widget = widgetOf(iface);
    // Without a widget there is no screen or scale to use, so Qt's rectangle is returned as it is.
    return widget ? placed(iface->rect(), widget, origin) : iface->rect();
}

QRect ofCharacter(QAccessibleInterface *iface, int offset, Origin origin)
{
    QAccessibleTextInterface *text = iface->textInterface();
    const QWidget *widget = widgetOf(iface);
    if (!text || !widget)
        return {};
    // Past the last character Qt has no rectangle, and warns of asking.
    QRect logical = offset < text->characterCount() ? text->characterRect(offset) : QRect();
    // The caret stands in only at the cursor's offset, so any other empty character stays empty.
    if (logical.isEmpty() && offset == text->cursorPosition())
        logical = caretOf(widget);
    return placed(logical, widget, origin);
}

QAccessibleInterface *objectAt(QAccessibleInterface *iface, const QPoint &point, Origin origin)
{
    const QWidget *widget = widgetOf(iface);
    if (!widget)
        return nullptr;
    const QPoint onScreen =
        origin == Origin::Screen ? point : point + clientAreaOf(widget).topLeft();
    const QPoint logical = fromScreenPixels(onScreen, widget);
    QAccessibleInterface *found = nullptr;
    // Each step asks the last child found for its child at the point, and the loop stops when
    // there is none, which leaves the deepest hit.
    for (QAccessibleInterface *child = iface->childAt(logical.x(), logical.y()); child;
         child = child->childAt(logical.x(), logical.y()))
        found = child;
    return found;
}

} // namespace valtrena::AccessibleExtents
