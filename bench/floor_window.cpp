// What Qt itself costs for Valtrena's window: six push buttons and a framed
// pane at the same places, nothing else.
#include <QApplication>
#include <QFrame>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(460, 165);
    const QRect buttons[] = {{8, 24, 105, 25},   {8, 64, 105, 25},   {8, 104, 105, 25},
                             {128, 24, 113, 25}, {128, 64, 113, 25}, {128, 104, 113, 25}};
    for (const QRect &geometry : buttons)
        (new QPushButton(QStringLiteral("Botón"), &window))->setGeometry(geometry);
    auto *pane = new QFrame(&window);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setGeometry(264, 8, 185, 145);
    window.show();
    return QApplication::exec();
}
