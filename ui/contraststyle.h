#pragma once

#include <QProxyStyle>

namespace valtrena {

// The desktop's own style, with the edges a user must find drawn to stand out
// from the window: the focus ring (QFocusFrame) at 3:1, 2 px thick, and a
// scroll area's frame at 3:1. Under high contrast both, and a button's edge,
// at 7:1. Colours come from the palette at each paint, so they follow it.
class ContrastStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit ContrastStyle(QObject *parent = nullptr);

    void setHighContrast(bool on) { m_highContrast = on; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    qreal edgeRatio() const { return m_highContrast ? 7 : 3; }
    QColor focusColor(const QPalette &palette) const;
    void drawEdge(const QStyleOption *option, QPainter *painter) const;

    bool m_highContrast = false;
};

} // namespace valtrena
