/*
 * Serves a screen reader the pane's plain text. Offsets count QChars of OutputPane::text(), with
 * lines joined by newlines; positions are mapped between screen and widget coordinates.
 */
#include "outputpaneaccessible.h"

#include "outputpane.h"

namespace valtrena {

OutputPaneAccessible::OutputPaneAccessible(OutputPane *pane)
    : QAccessibleWidget(pane, QAccessible::StaticText)
{
}

OutputPane *OutputPaneAccessible::pane() const
{
    // Valid because the widget is always the OutputPane given to the constructor.
    return static_cast<OutputPane *>(widget());
}

void *OutputPaneAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the text interface is added; any other comes from QAccessibleWidget.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString OutputPaneAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return pane()->text();
    return QAccessibleWidget::text(type);
}

QString OutputPaneAccessible::text(int startOffset, int endOffset) const
{
    // mid clamps the end, so 5..100 on ten characters gives the last five.
    return pane()->text().mid(startOffset, endOffset - startOffset);
}

int OutputPaneAccessible::characterCount() const
{
    return int(pane()->text().size());
}

QRect OutputPaneAccessible::characterRect(int offset) const
{
    const QRect rect = pane()->characterRect(offset);
    // A null rectangle passes through unmoved, not shifted to the widget's screen position.
    return rect.isNull() ? rect : rect.translated(pane()->mapToGlobal(QPoint(0, 0)));
}

int OutputPaneAccessible::offsetAtPoint(const QPoint &point) const
{
    return pane()->offsetAt(pane()->mapFromGlobal(point));
}

QString OutputPaneAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void OutputPaneAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

} // namespace valtrena
