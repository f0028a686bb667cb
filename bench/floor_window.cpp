// What Qt itself costs for Valtrena's window: six push buttons with the same
// captions and a read-only text pane at the same places, nothing else. With
// --bare the pane is a bare frame, to show what the text view costs.
#include <QApplication>
#include <QPushButton>
#include <QTextEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(460, 165);
    QFont font = window.font();
    font.setPointSize(8);
    window.setFont(font);
    const std::pair<const char *, QRect> buttons[] = {{"1: Primo", {8, 24, 105, 25}},
                                                      {"2: Cuadrado", {8, 64, 105, 25}},
                                                      {"3: Suma pares", {8, 104, 105, 25}},
                                                      {"4: Tabla multiplicar", {128, 24, 113, 25}},
                                                      {"5: Número dígitos", {128, 64, 113, 25}},
                                                      {"Salir", {128, 104, 113, 25}}};
    for (const auto &[caption, geometry] : buttons)
        (new QPushButton(QString::fromUtf8(caption), &window))->setGeometry(geometry);
    QFrame *pane = nullptr;
    if (QApplication::arguments().contains(QStringLiteral("--bare"))) {
        pane = new QFrame(&window);
    } else {
        auto *text = new QTextEdit(&window);
        text->setReadOnly(true);
        pane = text;
    }
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setGeometry(264, 8, 185, 145);
    window.show();
    return QApplication::exec();
}
