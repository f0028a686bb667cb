#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Valtrena"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VALTRENA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("valtrena"));

    valtrena::Form1 form;
    form.show();
    return QApplication::exec();
}
