#include "contraststyle.h"

#include "contrast.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace valtrena {

namespace {

// WCAG asks 3:1 of a focus indicator; 2 px is the least it counts as seen.
constexpr int focusRingWidth = 2;

} // namespace

// A style of the application's own kind, so everything else looks as before.
ContrastStyle::ContrastStyle(QObject *parent)
    : QProxyStyle(QApplication::style()->name())
{
    setParent(parent);
}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_Frame || (element == PE_PanelButtonCommand && m_highContrast))
        drawEdge(option, painter);
}

void ContrastStyle::drawControl(ControlElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    if (element == CE_FocusFrame)
        painter->fillRect(option->rect, focusColor(option->palette));
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

int ContrastStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                               const QWidget *widget) const
{
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
        return focusRingWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ContrastStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    // The focus ring is a ring, so what it frames shows through where a style
    // (Breeze) puts it above the widget; Fusion puts it below.
    auto *mask = qstyleoption_cast<QStyleHintReturnMask *>(returnData);
    if (hint != SH_FocusFrame_Mask || !mask || !widget)
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    const QRect outer = widget->rect();
    mask->region = QRegion(outer) -
                   outer.adjusted(focusRingWidth, focusRingWidth, -focusRingWidth, -focusRingWidth);
    return 1;
}

// The desktop's highlight where it stands out enough, else its text colour
// mixed in until it does.
QColor ContrastStyle::focusColor(const QPalette &palette) const
{
    const QColor window = palette.color(QPalette::Window);
    const QColor highlight = palette.color(QPalette::Highlight);
    if (contrastRatio(highlight, window) >= edgeRatio())
        return highlight;
    return mixedToContrast(window, palette.color(QPalette::WindowText), edgeRatio());
}

void ContrastStyle::drawEdge(const QStyleOption *option, QPainter *painter) const
{
    const QPalette &palette = option->palette;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(mixedToContrast(palette.color(QPalette::Window),
                                    palette.color(QPalette::WindowText), edgeRatio()));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace valtrena
