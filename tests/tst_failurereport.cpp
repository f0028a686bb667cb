/*
 * Tests how failures are worded and how they are shown. failureMessage must build the Spanish
 * error text for overflow and type-mismatch failures, which exercises raise when run on scripted
 * entries under locales with different decimal separators. reportFailure's message box must show
 * that text literally, fit the screen, and sit next to the window without covering it or its
 * results pane. Each box test queues a handler on a ModalAnswerer before calling reportFailure.
 * The handler reads the box and clicks its first button to close it, and done() afterwards
 * confirms the handler ran.
 */
#include "exercises.h"
#include "failure.h"
#include "failurereport.h"
#include "form1.h"
#include "modalanswerer.h"
#include "outputpane.h"
#include "scriptedconsole.h"
#include "windowincorner.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QtTest>
#include <optional>

using namespace valtrena;

namespace {

// Default locale for every test, restored by init; the messages rows switch to the other two.
const QLocale spanish(QLocale::Spanish, QLocale::Spain);
const QLocale english(QLocale::English, QLocale::UnitedStates);
// Its decimal separator is neither a comma nor a point, but U+066B.
const QLocale arabic(QLocale::Arabic, QLocale::Egypt);

using Exercise = void (*)(Console &);

// The failure that `exercise` raises when fed `entries`; none when it ends
// normally.
std::optional<Failure> failureRaisedBy(Exercise exercise, const QStringList &entries)
{
    // Any exception that is not a Failure propagates out of the test.
    ScriptedConsole console(entries);
    try {
        exercise(console);
    } catch (const Failure &failure) {
        return failure;
    }
    return std::nullopt;
}

// Three thousand words, "palabra0" to "palabra2999", far past the forty characters that are quoted
// whole, so it exercises both cutting the quote and keeping a large box on screen.
QString pastedParagraph()
{
    QStringList words;
    for (int i = 0; i < 3000; ++i)
        words << QStringLiteral("palabra%1").arg(i);
    return words.join(QLatin1Char(' '));
}

} // namespace

// Lets a plain function pointer be stored in a QTest data column and read back by QFETCH.
Q_DECLARE_METATYPE(Exercise)

class TestFailureReport : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row, so a locale set by one messages row does not leak into the next
    // test.
    void init() { QLocale::setDefault(spanish); }
    void messages_data();
    void messages();
    void boxShowsTheMessageAsWritten_data();
    void boxShowsTheMessageAsWritten();
    void boxFitsTheScreen();
    void boxLeavesTheWindowUncovered_data();
    void boxLeavesTheWindowUncovered();
};

void TestFailureReport::messages_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");

    const QString overflow = QStringLiteral("Error: desbordamiento.\n\n");
    // The largest double, 1.7976931348623157e308, written with fifteen significant digits and a
    // Spanish decimal comma.
    const QString largestReal = QStringLiteral("1,79769313486231E+308");
    QTest::newRow("entry too large")
        << spanish << Exercise(primeTest) << QStringList{"40000"}
        << overflow + "«40000» no cabe en un entero: los enteros van de -32768 a 32767.";
    // 181 × 181 = 32761 still fits under 32767, so only the second entry overflows.
    QTest::newRow("square too large")
        << spanish << Exercise(squaresUntilZero) << QStringList{"181", "182"}
        << overflow + "182 × 182 = 33124 no cabe en un entero (de -32768 a 32767).";
    // 20000 + 12768 = 32768, one past the largest integer.
    QTest::newRow("sum too large")
        << spanish << Exercise(sumOfEvens) << QStringList{"20000", "12768"}
        << overflow + "20000 + 12768 = 32768 no cabe en un entero (de -32768 a 32767).";
    // -1E+308 × 2 = -2E+308, below the most negative real.
    QTest::newRow("real product too large")
        << spanish << Exercise(multiplicationTable) << QStringList{"-1E+308"}
        << overflow + "-1E+308 × 2 no cabe en un número real (de -" + largestReal + " a " +
               largestReal + ").";
    QTest::newRow("real entry too large")
        << spanish << Exercise(digitCount) << QStringList{"1E400"}
        << overflow + "«1E400» no cabe en un número real: los reales van de -" + largestReal +
               " a " + largestReal + ".";
    QTest::newRow("negative real entry too large")
        << spanish << Exercise(digitCount) << QStringList{"-1E400"}
        << overflow + "«-1E400» no cabe en un número real: los reales van de -" + largestReal +
               " a " + largestReal + ".";
    // Forty characters are quoted whole; the forty-first would be cut.
    const QString fortyDigits = QStringLiteral("1234567890").repeated(4);
    // Exactly forty digits, the longest entry quoted without an ellipsis.
    QTest::newRow("entry of 40 characters")
        << spanish << Exercise(squaresUntilZero) << QStringList{fortyDigits}
        << overflow + "«" + fortyDigits +
               "» no cabe en un entero: los enteros van de -32768 a 32767.";
    const QString advice = QStringLiteral(
        "\nEscribe solo cifras, con un signo menos delante si es negativo; el separador decimal "
        "es ");
    const QString mismatchAdvice = advice + "la coma (por ejemplo 2,5).";
    // "palabra0 " is nine characters, so four such words plus "pala" make forty, and the ellipsis
    // follows.
    QTest::newRow("long entry") << spanish << Exercise(primeTest) << QStringList{pastedParagraph()}
                                << "Error: tipos no coincidentes.\n\n«palabra0 palabra1 palabra2 "
                                   "palabra3 pala…» no es un número." +
                                       mismatchAdvice;
    // Each of the three line-break characters, \n, \r and \n, becomes one space, which gives "12
    // 34" followed by two spaces.
    QTest::newRow("pasted lines") << spanish << Exercise(primeTest) << QStringList{"12\n34\r\n"}
                                  << "Error: tipos no coincidentes.\n\n«12 34  » no es un número." +
                                         mismatchAdvice;
    // What was typed is quoted as typed: a placeholder is not filled in, nor
    // markup or an entity read.
    QTest::newRow("percent signs typed")
        << spanish << Exercise(primeTest) << QStringList{"%1 50%"}
        << "Error: tipos no coincidentes.\n\n«%1 50%» no es un número." + mismatchAdvice;
    QTest::newRow("markup typed")
        << spanish << Exercise(primeTest) << QStringList{"<b>x</b> &amp;"}
        << "Error: tipos no coincidentes.\n\n«<b>x</b> &amp;» no es un número." + mismatchAdvice;
    QTest::newRow("nothing typed")
        << spanish << Exercise(digitCount) << QStringList{""}
        << "Error: tipos no coincidentes.\n\nNo se ha escrito ningún número." + mismatchAdvice;
    // The advice names the locale's own separator: the point under en_US, and the quoted U+066B
    // under ar_EG.
    QTest::newRow("comma under en_US")
        << english << Exercise(primeTest) << QStringList{"2,5"}
        << "Error: tipos no coincidentes.\n\n«2,5» no es un número." + advice +
               "el punto (por ejemplo 2.5).";
    QTest::newRow("comma under ar_EG")
        << arabic << Exercise(primeTest) << QStringList{"2,5"}
        << "Error: tipos no coincidentes.\n\n«2,5» no es un número." + advice + "«\u066B».";
}

void TestFailureReport::messages()
{
    QFETCH(QLocale, locale);
    QFETCH(Exercise, exercise);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);

    // Set before the exercise runs, so the entries are parsed and the message is written under
    // this row's locale.
    QLocale::setDefault(locale);
    const std::optional<Failure> failure = failureRaisedBy(exercise, entries);
    // QVERIFY2 leaves the test when it fails, so failure is only dereferenced when it holds a
    // value.
    QVERIFY2(failure, "the exercise ended without a failure");
    QCOMPARE(failureMessage(*failure), message);
}

void TestFailureReport::boxShowsTheMessageAsWritten_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("markup") << QStringLiteral("<b>x</b>");
    QTest::newRow("entity") << QStringLiteral("&amp;");
    QTest::newRow("placeholder") << QStringLiteral("%1");
}

// The box draws the message as plain text, on its lines, markup and all.
void TestFailureReport::boxShowsTheMessageAsWritten()
{
    QFETCH(QString, entry);
    // Built directly rather than raised by an exercise, so each entry reaches the box unchanged.
    const Failure failure = Failure::typeMismatch(entry);
    QString shown;
    ModalAnswerer answerer;
    answerer.then([&](QWidget *box) {
        // QMessageBox gives its text label this object name.
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // Where a label keeps a document, it draws that; elsewhere its text.
        const auto *document = label->findChild<QTextDocument *>();
        shown = document ? document->toPlainText() : label->text();
        // Closing the box lets reportFailure return, so the checks after it can run.
        qobject_cast<QMessageBox *>(box)->buttons().constFirst()->click();
    });
    QWidget window;
    // Parented to window, which deletes it.
    const OutputPane *pane = new OutputPane(&window);
    window.show();
    reportFailure(&window, failure, pane);
    QVERIFY(answerer.done());
    QCOMPARE(shown, failureMessage(failure));
}

// Whatever was pasted, the box and its button stay on the screen (CTest runs
// this on an 800 x 600 and on a 1280 x 1024 one).
void TestFailureReport::boxFitsTheScreen()
{
    // Available geometry leaves out the areas that panels and taskbars reserve.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ModalAnswerer answerer;
    answerer.then([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QVERIFY2(screen.contains(box->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(box->width()).arg(box->height())));
        QAbstractButton *button = box->buttons().constFirst();
        // The button's position is relative to its parent, so it is mapped to global coordinates
        // to match the screen rectangle.
        QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
        button->click();
    });
    QWidget window;
    const OutputPane *pane = new OutputPane(&window);
    window.show();
    // The pasted paragraph gives the longest message the exercise can produce, which makes the box
    // as large as it can get.
    const std::optional<Failure> failure = failureRaisedBy(primeTest, {pastedParagraph()});
    QVERIFY(failure);
    reportFailure(&window, *failure, pane);
    QVERIFY(answerer.done());
}

void TestFailureReport::boxLeavesTheWindowUncovered_data()
{
    QTest::addColumn<Qt::Corner>("corner");
    QTest::addColumn<QString>("entry");
    // With the window at the bottom of the screen the box goes left of it
    // where there is room, above it where there is none.
    const QList<std::pair<const char *, Qt::Corner>> corners{
        {"window in the bottom left corner", Qt::BottomLeftCorner},
        {"window in the bottom right corner", Qt::BottomRightCorner},
    };
    // Two rows per corner: a short entry and the pasted paragraph, which gives a much larger box.
    for (const auto &[name, corner] : corners) {
        QTest::addRow("%s, short entry", name) << corner << QStringLiteral("abc");
        QTest::addRow("%s, pasted paragraph", name) << corner << pastedParagraph();
    }
}

// The real box, which lays its text out only once shown, clear of the real
// window and its results pane.
void TestFailureReport::boxLeavesTheWindowUncovered()
{
    QFETCH(Qt::Corner, corner);
    QFETCH(QString, entry);
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // Fails the row if the window could not be placed in that corner of the screen.
    QVERIFY(moveIntoBottomCorner(window, screen, corner));
    const QRect frame = window.frameGeometry();
    const auto *pane = window.findChild<OutputPane *>();
    // In global coordinates, like the frames it is compared with.
    const QRect paneRect(pane->mapToGlobal(QPoint()), pane->size());

    QRect boxFrame;
    ModalAnswerer answerer;
    answerer.then([&](QWidget *box) {
        // Captured while the box is open, because its frame only has its real size once shown.
        boxFrame = box->frameGeometry();
        qobject_cast<QMessageBox *>(box)->buttons().constFirst()->click();
    });
    reportFailure(&window, Failure::typeMismatch(entry), pane);
    QVERIFY(answerer.done());
    QString where;
    QDebug(&where) << "box" << boxFrame << "window" << frame;
    // The message is built once and reused by each check below, so a failure prints both
    // rectangles.
    QVERIFY2(!boxFrame.intersects(frame), qPrintable(where));
    // Right against it, as the question is, to be seen with it.
    QVERIFY2(boxFrame.adjusted(-1, -1, 1, 1).intersects(frame), qPrintable(where));
    QVERIFY2(!boxFrame.intersects(paneRect), qPrintable(where));
    QVERIFY2(screen.contains(boxFrame), qPrintable(where));
}

QTEST_MAIN(TestFailureReport)
#include "tst_failurereport.moc"
