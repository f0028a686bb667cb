#pragma once

#include <QColor>

namespace valtrena {

// WCAG 2's relative luminance of a colour, from 0 (black) to 1 (white).
qreal relativeLuminance(const QColor &color);

// WCAG 2's contrast ratio between two colours, from 1 to 21.
qreal contrastRatio(const QColor &first, const QColor &second);

// The colour on the way from `background` to `foreground` nearest to the
// background that stands out from it at `ratio`; `foreground` if none does.
QColor mixedToContrast(const QColor &background, const QColor &foreground, qreal ratio);

} // namespace valtrena
