#include "commandline.h"
#include "form1.h"
#include "qtspanish.h"
#include "terminal.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const valtrena::CommandLine commandLine(valtrena::commandLineArguments(argc, argv));
    if (commandLine.action() != valtrena::CommandLine::Action::Run)
        return commandLine.answer();

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Valtrena"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VALTRENA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("valtrena"));
    valtrena::installQtSpanish();

    valtrena::Form1 form;
    form.show();
    return QApplication::exec();
}
