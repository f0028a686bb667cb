#include "commandline.h"
#include "terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

namespace valtrena {

namespace {

// Qt's own options, as QGuiApplication and QApplication take them: accepted
// here, hidden from the help, and acted on by QApplication.
const char *const qtOptionsWithValue[] = {"platform",    "platformpluginpath", "platformtheme",
                                          "plugin",      "qmljsdebugger",      "qwindowgeometry",
                                          "qwindowicon", "qwindowtitle",       "session",
                                          "display",     "geometry",           "name",
                                          "style",       "stylesheet"};
const char *const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The parser's own error messages, in the program's language.
class SpanishParserMessages : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        const QLatin1String text(source);
        if (text == QLatin1String("Unknown option '%1'."))
            return QStringLiteral("Opción desconocida: «%1».");
        if (text == QLatin1String("Unknown options: %1."))
            return QStringLiteral("Opciones desconocidas: %1.");
        if (text == QLatin1String("Missing value after '%1'."))
            return QStringLiteral("Falta el valor de «%1».");
        if (text == QLatin1String("Unexpected value after '%1'."))
            return QStringLiteral("La opción «%1» no lleva valor.");
        return {};
    }
};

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

// The parser's complaint about `arguments`, in Spanish. Its texts are
// translated through an application object, made here just for that: the
// program ends after the complaint.
QString spanishParserError(const QStringList &arguments)
{
    int argc = 1;
    char name[] = "valtrena";
    char *argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    SpanishParserMessages messages;
    QCoreApplication::installTranslator(&messages);
    QCommandLineParser parser;
    addOptions(parser);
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
    if (!parser.parse(arguments))
        m_error = spanishParserError(arguments);
    else if (!parser.positionalArguments().isEmpty())
        m_error = QStringLiteral("No admite argumentos: «%1».")
                      .arg(parser.positionalArguments().join(QStringLiteral("», «")));
    else if (parser.isSet(helpOption))
        m_action = Action::Help;
    else if (parser.isSet(versionOption))
        m_action = Action::Version;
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
        return 2;
    case Action::Run:
        break;
    }
    return 0;
}

} // namespace valtrena
