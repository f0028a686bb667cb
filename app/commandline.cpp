/*
 * Parses the command line with Qt's parser before any application object exists and settles on one
 * action: run, print the help, print the version, or report an error. Qt's own options are
 * declared only so that parsing accepts them, and acting on them is left to QApplication. A failed
 * parse is repeated under a temporary QCoreApplication, so its message comes from Qt's Spanish
 * catalogue.
 */
#include "commandline.h"
#include "qtspanish.h"
#include "terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace valtrena {

namespace {

// Qt's own options, as QGuiApplication and QApplication take them: accepted
// here, hidden from the help, and acted on by QApplication.
const char *const qtOptionsWithValue[] = {"platform",    "platformpluginpath", "platformtheme",
                                          "plugin",      "qmljsdebugger",      "qwindowgeometry",
                                          "qwindowicon", "qwindowtitle",       "session",
                                          "display",     "geometry",           "name",
                                          "style",       "stylesheet"};
// These options take no value, so the word after one of them is read as the next argument.
const char *const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});

void addOptions(QCommandLineParser &parser)
{
    // Qt's options are written with one dash: -platform, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    for (const char *name : qtOptionsWithValue)
        parser.addOption(QCommandLineOption(QLatin1String(name), {}, QStringLiteral("valor")));
    for (const char *name : qtFlags)
        parser.addOption(QCommandLineOption(QLatin1String(name)));
}

// The parser's complaint about `arguments`, in Spanish from Qt's catalogue,
// which needs an application object: made here just for that, as the
// program ends after the complaint.
QString spanishParserError(const QStringList &arguments)
{
    // A one-entry argv ended by a null pointer is enough for the application object, and argc must
    // outlive it, which it does as a local in the same scope.
    int argc = 1;
    char name[] = "valtrena";
    char *argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    installQtSpanish();
    QCommandLineParser parser;
    addOptions(parser);
    // The same options and arguments reproduce the same failure, and this time its text is
    // translated.
    parser.parse(arguments);
    return parser.errorText();
}

QString helpText()
{
    return QStringLiteral(
        "Uso: valtrena [opciones]\n"
        "Ejercicios de bucles For, While y Do-Loop: abre la ventana con los cinco ejercicios.\n"
        "\n"
        "Opciones:\n"
        "  -h, --help      Muestra esta ayuda y termina.\n"
        "  -v, --version   Muestra el nombre y la versión y termina.\n"
        "\n"
        "Admite también las opciones de Qt, como -platform y -style.\n");
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    // The order sets precedence: a parse error first, then stray words, then --help ahead of
    // --version when both are given.
    if (!parser.parse(arguments))
        m_error = spanishParserError(arguments);
    else if (!parser.positionalArguments().isEmpty())
        m_error = QStringLiteral("No admite argumentos: «%1».")
                      .arg(parser.positionalArguments().join(QStringLiteral("», «")));
    else if (parser.isSet(helpOption))
        m_action = Action::Help;
    else if (parser.isSet(versionOption))
        m_action = Action::Version;
    // Every error branch fills m_error, so this single check turns any of them into Action::Error.
    if (!m_error.isEmpty())
        m_action = Action::Error;
}

int CommandLine::answer() const
{
    switch (m_action) {
    case Action::Help:
        writeToTerminal(stdout, helpText());
        return 0;
    case Action::Version:
        writeToTerminal(stdout,
                        QStringLiteral("Valtrena %1\n").arg(QStringLiteral(VALTRENA_VERSION)));
        return 0;
    case Action::Error:
        writeToTerminal(stderr,
                        QStringLiteral("valtrena: %1\nEscribe «valtrena --help» para ver las "
                                       "opciones.\n")
                            .arg(m_error));
        // Status 2 marks a command line that cannot be used, set apart from the 0 returned for the
        // help and the version.
        return 2;
    case Action::Run:
        break;
    }
    // Run prints nothing; main calls answer only for the other actions.
    return 0;
}

} // namespace valtrena
