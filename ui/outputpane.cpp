#include "outputpane.h"

#include "accessiblefactory.h"
#include "conversions.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace valtrena {

namespace {

constexpr int margin = 2; // between the border and the text

} // namespace

OutputPane::OutputPane(QWidget *parent)
    : QFrame(parent)
{
    installAccessibleFactory();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus); // so a screen reader user can tab to the results
    setAccessibleName(QStringLiteral("Resultados"));
}

void OutputPane::clear()
{
    if (m_lines.isEmpty())
        return;
    const QString removed = text();
    m_lines.clear();
    update();
    QAccessibleTextRemoveEvent event(this, 0, removed);
    QAccessible::updateAccessibility(&event);
}

void OutputPane::printLine(const QString &line)
{
    const int position = text().size();
    const QString inserted = m_lines.isEmpty() ? line : QLatin1Char('\n') + line;
    m_lines.append(line);
    update();
    QAccessibleTextInsertEvent event(this, position, inserted);
    QAccessible::updateAccessibility(&event);
}

void OutputPane::printInteger(Integer value)
{
    printLine(integerToText(value));
}

QString OutputPane::text() const
{
    return m_lines.join(QLatin1Char('\n'));
}

int OutputPane::visibleLineCount() const
{
    return (contentsRect().height() - 2 * margin) / fontMetrics().lineSpacing();
}

int OutputPane::firstVisibleLine() const
{
    return qMax(0, int(m_lines.size()) - visibleLineCount());
}

QRect OutputPane::lineRect(int index) const
{
    const QRect area = contentsRect().adjusted(margin, margin, -margin, -margin);
    const int spacing = fontMetrics().lineSpacing();
    return {area.left(), area.top() + (index - firstVisibleLine()) * spacing, area.width(),
            spacing};
}

void OutputPane::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    // The pane takes the Tab focus, so keyboard users must see when it has it.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    for (int i = firstVisibleLine(); i < m_lines.size(); ++i)
        painter.drawText(lineRect(i), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         m_lines[i]);
}

QRect OutputPane::characterRect(int offset) const
{
    int start = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines[i];
        if (offset <= start + line.size()) {
            const QRect rect = lineRect(i);
            const int column = offset - start;
            const int x = rect.left() + fontMetrics().horizontalAdvance(line.left(column));
            const int width = fontMetrics().horizontalAdvance(line.mid(column, 1));
            return {x, rect.top(), width, rect.height()};
        }
        start += line.size() + 1;
    }
    return {};
}

int OutputPane::offsetAt(const QPoint &point) const
{
    int start = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines[i];
        const QRect rect = lineRect(i);
        if (rect.contains(point)) {
            for (int column = 0; column < line.size(); ++column) {
                if (point.x() <
                    rect.left() + fontMetrics().horizontalAdvance(line.left(column + 1)))
                    return start + column;
            }
            return -1;
        }
        start += line.size() + 1;
    }
    return -1;
}

} // namespace valtrena
