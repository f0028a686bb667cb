#include "contrast.h"

#include <QtMath>

namespace valtrena {

namespace {

qreal linearChannel(qreal srgb)
{
    return srgb <= 0.04045 ? srgb / 12.92 : qPow((srgb + 0.055) / 1.055, 2.4);
}

// In whole 8-bit levels, as the screen shows it, so the ratio holds there.
QColor mixed(const QColor &from, const QColor &to, qreal share)
{
    const auto channel = [share](int start, int end) {
        return qRound(start + (end - start) * share);
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

qreal relativeLuminance(const QColor &color)
{
    return 0.2126 * linearChannel(color.redF()) + 0.7152 * linearChannel(color.greenF()) +
           0.0722 * linearChannel(color.blueF());
}

qreal contrastRatio(const QColor &first, const QColor &second)
{
    const qreal one = relativeLuminance(first);
    const qreal other = relativeLuminance(second);
    return (qMax(one, other) + 0.05) / (qMin(one, other) + 0.05);
}

QColor mixedToContrast(const QColor &background, const QColor &foreground, qreal ratio)
{
    // Fine enough to land within a few levels of the least colour that does.
    constexpr int steps = 64;
    for (int step = 1; step < steps; ++step) {
        const QColor candidate = mixed(background, foreground, qreal(step) / steps);
        if (contrastRatio(candidate, background) >= ratio)
            return candidate;
    }
    return foreground;
}

} // namespace valtrena
