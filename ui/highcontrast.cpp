#include "highcontrast.h"

#include <QApplication>

namespace valtrena {

QPalette highContrastPalette(bool dark)
{
    const QColor text = dark ? Qt::white : Qt::black;
    const QColor background = dark ? Qt::black : Qt::white;
    // The edges' roles (light, dark, mid) take the text's colour, so styles
    // that draw edges from them draw them at full contrast.
    QPalette palette(text, background, text, text, text, text, text, background, background);
    palette.setColor(QPalette::Highlight, dark ? QColor(0x1a, 0xeb, 0xff) : QColor(0, 0, 0xc0));
    palette.setColor(QPalette::HighlightedText, background);
    return palette;
}

void applyHighContrastPalette(bool on)
{
    // An empty palette gives the desktop's own back, whose window tells
    // whether the desktop is dark.
    QApplication::setPalette(QPalette());
    if (!on)
        return;
    const QPalette desktop = QApplication::palette();
    const bool dark = desktop.color(QPalette::Window).lightness() <
                      desktop.color(QPalette::WindowText).lightness();
    QApplication::setPalette(highContrastPalette(dark));
}

} // namespace valtrena
