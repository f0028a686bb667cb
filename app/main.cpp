/*
 * Reads the command line first and, for any action other than running, answers it and exits
 * without creating QApplication. Otherwise it may set QT_QPA_PLATFORM, builds the window, links
 * the desktop's contrast setting to it, and shows it.
 */
#include "commandline.h"
#include "contrastwatcher.h"
#include "form1.h"
#include "platformchoice.h"
#include "qtspanish.h"
#include "terminal.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QStringList arguments = valtrena::commandLineArguments(argc, argv);
    const valtrena::CommandLine commandLine(arguments);
    if (commandLine.action() != valtrena::CommandLine::Action::Run)
        return commandLine.answer();

    const QByteArray platform =
        valtrena::preferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), arguments);
    // This must happen before QApplication is constructed, because the application reads the
    // variable when it is created.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Valtrena"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VALTRENA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("valtrena"));
    valtrena::installQtSpanish();

    valtrena::Form1 form;
    const valtrena::ContrastWatcher contrast;
    QObject::connect(&contrast, &valtrena::ContrastWatcher::highContrastChanged, &form,
                     &valtrena::Form1::setHighContrast);
    form.show();
    return QApplication::exec();
}
