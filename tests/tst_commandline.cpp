#include <QProcess>
#include <QtTest>

namespace {

// Every line of the help, in Spanish: a line left to Qt would come in English.
const QString help = QStringLiteral(
    "Uso: valtrena [opciones]\n"
    "Ejercicios de bucles For, While y Do-Loop: abre la ventana con los cinco ejercicios.\n"
    "\n"
    "Opciones:\n"
    "  -h, --help      Muestra esta ayuda y termina.\n"
    "  -v, --version   Muestra el nombre y la versión y termina.\n"
    "\n"
    "Admite también las opciones de Qt, como -platform y -style.\n");

} // namespace

// The program run as a user runs it from a terminal, with no display at
// all: an answer that needed a window would make it abort instead.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
};

void TestCommandLine::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Valtrena 1.00\n"
                               << "";
    QTest::newRow("after a Qt option")
        << QStringList{"-platform", "offscreen", "-style=Fusion", "-v"} << 0 << "Valtrena 1.00\n"
        << "";
    // A display that does not exist: the answer needs none.
    QTest::newRow("after Qt's -display and -reverse")
        << QStringList{"-display", ":9", "-reverse", "--version"} << 0 << "Valtrena 1.00\n"
        << "";
    // The parser's own complaints, in the words of Qt's Spanish catalogue.
    QTest::newRow("unknown option") << QStringList{"--tabla"} << 2 << ""
                                    << "valtrena: Opción desconocida «tabla».";
    QTest::newRow("Qt option without its value") << QStringList{"-platform"} << 2 << ""
                                                 << "valtrena: Falta valor tras «-platform».";
    QTest::newRow("value given to a flag") << QStringList{"--version=1"} << 2 << ""
                                           << "valtrena: Valor inesperado tras «--version».";
    QTest::newRow("argument") << QStringList{"7"} << 2 << ""
                              << "No admite argumentos: «7».";
    QTest::newRow("non-ASCII arguments") << QStringList{"número", "7"} << 2 << ""
                                         << "No admite argumentos: «número», «7».";
}

void TestCommandLine::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VALTRENA_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // Line by line, so that a line that differs is named.
    QCOMPARE(stdOut.split(QLatin1Char('\n')), out.split(QLatin1Char('\n')));
    QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    if (status == 0)
        QCOMPARE(stdErr, QString());
    else
        QVERIFY2(stdErr.contains(QStringLiteral("valtrena --help")), qPrintable(stdErr));
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
