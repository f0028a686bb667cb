/*
 * Checks how the output pane behaves on screen. PaneFixture builds a small, shown and focused pane
 * with an 8-point font and prints numbered lines into it. It finds where a line is drawn from the
 * caret rectangle at the line's first character, and counts the line as in view if that rectangle
 * lies inside the viewport. The slots cover line order, clearing, scrolling to the newest line,
 * wrapping, scrolling back, the absence of scroll bars, focus, copying and the accessibility
 * interface. The helpers assume that each printed line is one text block, so block numbers serve
 * as line numbers.
 */
#include "outputpane.h"

#include <QAccessible>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

using namespace valtrena;

namespace {

// A pane the size of the window's, in the window's font, shown and focused.
struct PaneFixture {
    PaneFixture()
    {
        // The pane is shown, activated and focused so that layout, scrolling and key handling
        // happen as in a live window, and the fixed size and font make 30 or 40 lines more than
        // fit.
        QFont font = pane.font();
        font.setPointSize(8);
        pane.setFont(font);
        pane.resize(185, 145);
        pane.show();
        pane.activateWindow();
        pane.setFocus();
    }

    void print(int count)
    {
        // Lines are numbered from 1, each with its own printLine call, so a count of 0 prints
        // nothing.
        for (int i = 1; i <= count; ++i)
            pane.printLine(QStringLiteral("línea %1").arg(i));
    }

    // Where the caret stands at `position` of the pane's text.
    QRect caretAt(int position) const
    {
        // A separate cursor leaves the pane's own caret where it is, and the rectangle comes back
        // in viewport coordinates, which is what lineInView compares against.
        QTextCursor cursor(pane.document());
        cursor.setPosition(position);
        return pane.cursorRect(cursor);
    }

    QRect lineRect(int line) const
    {
        // Block number line is the printed line with that index, counted from 0, and the caret at
        // its start marks its top-left corner.
        return caretAt(pane.document()->findBlockByNumber(line).position());
    }

    // A half-visible line does not count, because the whole caret rectangle must lie inside the
    // viewport.
    bool lineInView(int line) const { return pane.viewport()->rect().contains(lineRect(line)); }

    OutputPane pane;
};

} // namespace

class TestOutputPane : public QObject {
    Q_OBJECT

private slots:
    void printsLinesTopDown();
    void clearStartsAtTheTopAgain();
    void newestLineStaysInView();
    void longLinesWrapInsideThePane_data();
    void longLinesWrapInsideThePane();
    void earlierLinesComeBack_data();
    void earlierLinesComeBack();
    void noScrollBarShows_data();
    void noScrollBarShows();
    void aClickGivesItTheKeyboard();
    void selectedTextCopies();
    void screenReadersReadItAsText();
    void screenReadersFindEachLineWhereItIsDrawn();
};

void TestOutputPane::printsLinesTopDown()
{
    PaneFixture f;
    f.print(2);
    QCOMPARE(f.pane.text(), QStringLiteral("línea 1\nlínea 2"));
    QVERIFY(f.lineInView(0));
    QCOMPARE(f.lineRect(1).left(), f.lineRect(0).left());
    // The second line starts at the same left edge and exactly one line spacing lower, so no extra
    // gap is added between printed lines.
    QCOMPARE(f.lineRect(1).top(), f.lineRect(0).top() + f.pane.fontMetrics().lineSpacing());
}

void TestOutputPane::clearStartsAtTheTopAgain()
{
    PaneFixture f;
    // Clearing an empty pane must leave it empty.
    f.pane.clear();
    QCOMPARE(f.pane.text(), QString());
    f.print(1);
    const QRect top = f.lineRect(0);
    f.print(30);
    f.pane.clear();
    f.pane.printLine(QStringLiteral("nueva"));
    QCOMPARE(f.pane.text(), QStringLiteral("nueva"));
    // The first line's position is taken on a fresh pane and compared after 31 lines and a clear,
    // so clear must also bring the view back to the top.
    QCOMPARE(f.lineRect(0), top);
}

void TestOutputPane::newestLineStaysInView()
{
    PaneFixture f;
    f.print(40);
    QVERIFY(!f.lineInView(0));
    QVERIFY2(f.lineInView(39), "the newest line is out of view");
    // Even after the user scrolled back to the top.
    f.pane.verticalScrollBar()->setValue(0);
    f.pane.printLine(QStringLiteral("última"));
    QVERIFY(f.lineInView(40));
}

void TestOutputPane::longLinesWrapInsideThePane_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("digit count") << "El número 999999 tiene 6 dígitos";
    QTest::newRow("table of pi") << "3,14159265358979 x 9 = 28,2743338823081";
    QTest::newRow("one long word") << QString(60, QLatin1Char('9'));
}

// No character of a line wider than the pane lies outside it.
void TestOutputPane::longLinesWrapInsideThePane()
{
    QFETCH(QString, line);
    PaneFixture f;
    f.pane.printLine(line);
    const QRect inside = f.pane.viewport()->rect();
    // Every caret position up to one past the last character is checked, and the failure message
    // shows the line up to the position that failed. The 60-digit word has no break point, so it
    // must be broken inside the word.
    for (int position = 0; position <= line.size(); ++position)
        QVERIFY2(inside.contains(f.caretAt(position)), qPrintable(line.left(position)));
}

void TestOutputPane::earlierLinesComeBack_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("presses");
    QTest::newRow("Up") << QKeyCombination(Qt::Key_Up) << 40;
    QTest::newRow("PageUp") << QKeyCombination(Qt::Key_PageUp) << 5;
    QTest::newRow("Ctrl+Home") << QKeyCombination(Qt::CTRL | Qt::Key_Home) << 1;
    QTest::newRow("wheel") << QKeyCombination() << 20;
}

void TestOutputPane::earlierLinesComeBack()
{
    QFETCH(QKeyCombination, key);
    QFETCH(int, presses);
    PaneFixture f;
    f.print(30);
    QVERIFY(!f.lineInView(0));
    for (int i = 0; i < presses; ++i) {
        if (key.key() == Qt::Key_unknown) {
            const QPoint centre = f.pane.viewport()->rect().center();
            // An angle delta of 120 upward is one standard wheel notch, sent to the viewport where
            // real wheel events arrive.
            QWheelEvent wheel(centre, f.pane.viewport()->mapToGlobal(centre), {}, {0, 120},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(f.pane.viewport(), &wheel);
        } else {
            QTest::keyClick(&f.pane, key.key(), key.keyboardModifiers());
        }
    }
    QVERIFY(f.lineInView(0));
}

void TestOutputPane::noScrollBarShows_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("more lines than fit") << QStringList(40, QStringLiteral("9"));
    QTest::newRow("one long word") << QStringList{QString(60, QLatin1Char('9'))};
    QTest::newRow("both") << QStringList(40, QString(60, QLatin1Char('9')));
}

// Nothing the exercises print brings a scroll bar, across or down: the text
// keeps the whole pane.
void TestOutputPane::noScrollBarShows()
{
    QFETCH(QStringList, lines);
    PaneFixture f;
    for (const QString &line : std::as_const(lines))
        f.pane.printLine(line);
    QVERIFY(!f.pane.verticalScrollBar()->isVisible());
    QVERIFY(!f.pane.horizontalScrollBar()->isVisible());
    // The viewport must fill the whole contents rectangle, so no room is kept for a hidden scroll
    // bar either.
    QCOMPARE(f.pane.viewport()->geometry(), f.pane.contentsRect());
}

// A click on the results moves the keyboard there, as the arrows and
// Ctrl+C then need.
void TestOutputPane::aClickGivesItTheKeyboard()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("1: Primo"), &window);
    auto *pane = new OutputPane(&window);
    // The pane sits to the right of the button so that the click lands only on the pane, and focus
    // can move only once the window is active.
    pane->setGeometry(100, 0, 185, 145);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), button);
    // The click is sent to the viewport, where mouse presses on the pane arrive.
    QTest::mouseClick(pane->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), pane);
}

void TestOutputPane::selectedTextCopies()
{
    PaneFixture f;
    f.print(3);
    QTest::keyClick(&f.pane, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&f.pane, Qt::Key_C, Qt::ControlModifier);
    // The clipboard must hold all the text exactly, newlines included.
    QCOMPARE(QGuiApplication::clipboard()->text(), f.pane.text());
}

void TestOutputPane::screenReadersReadItAsText()
{
    PaneFixture f;
    f.pane.printLine(QStringLiteral("9"));
    f.pane.printInteger(-16);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&f.pane);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Resultados"));
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().readOnly);
    QVERIFY(iface->state().multiLine);
    QVERIFY(iface->state().focusable);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    // The accessible text must match the printed lines, which are joined by single newlines.
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("9\n-16"));
    // The caret is on the newest line, which a screen reader reads first.
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
             QStringLiteral("-16"));
}

// Magnifiers and mouse review follow the rectangles screen readers are given:
// each line's is where the line is drawn, inside the pane while it is in view
// and outside once scrolled away; the caret's is where the caret is drawn.
void TestOutputPane::screenReadersFindEachLineWhereItIsDrawn()
{
    PaneFixture f;
    f.print(20);
    QAccessibleTextInterface *text =
        QAccessible::queryAccessibleInterface(&f.pane)->textInterface();
    // The viewport is given in global coordinates because accessible rectangles are reported on
    // screen, and onScreen moves a viewport-local rectangle there.
    const QRect viewport(f.pane.viewport()->mapToGlobal(QPoint()), f.pane.viewport()->size());
    const auto onScreen = [&](const QRect &rect) { return rect.translated(viewport.topLeft()); };
    int linesInView = 0;
    for (int line = 0; line < 20; ++line) {
        const int start = f.pane.document()->findBlockByNumber(line).position();
        const QRect reported = text->characterRect(start);
        // The top-left corner is compared for every line, in view or not, while containment is
        // checked only for lines in view.
        QCOMPARE(reported.topLeft(), onScreen(f.lineRect(line)).topLeft());
        if (f.lineInView(line)) {
            QVERIFY(viewport.contains(reported));
            ++linesInView;
        }
    }
    // At least five lines must fit in view. After 20 lines the first has scrolled away, so its
    // rectangle must lie wholly outside the viewport.
    QVERIFY(linesInView >= 5);
    QVERIFY(!viewport.intersects(text->characterRect(0)));
    QCOMPARE(text->characterRect(text->cursorPosition()).topLeft(),
             onScreen(f.pane.cursorRect()).topLeft());
}

QTEST_MAIN(TestOutputPane)
#include "tst_outputpane.moc"
