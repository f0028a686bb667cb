#include "commandline.h"
#include "form1.h"

#include <QApplication>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    const valtrena::CommandLine commandLine(argumentsOf(argc, argv));
    if (commandLine.action() != valtrena::CommandLine::Action::Run)
        return commandLine.answer();

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Valtrena"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VALTRENA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("valtrena"));

    valtrena::Form1 form;
    form.show();
    return QApplication::exec();
}
