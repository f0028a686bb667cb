#include "outputpane.h"

#include <QAccessible>
#include <QtTest>

using namespace valtrena;

namespace {

// A pane the size of the window's, in the window's font.
struct PaneFixture {
    PaneFixture()
    {
        QFont font = pane.font();
        font.setPointSize(8);
        pane.setFont(font);
        pane.resize(185, 145);
    }

    void print(int count)
    {
        for (int i = 1; i <= count; ++i)
            pane.printLine(QStringLiteral("línea %1").arg(i));
    }

    // Where the character at `offset` of the pane's text is drawn.
    QRect lineAt(int offset) const { return pane.characterRect(offset); }

    int lastLineOffset() const { return int(pane.text().lastIndexOf(QLatin1Char('\n'))) + 1; }

    OutputPane pane;
};

} // namespace

class TestOutputPane : public QObject {
    Q_OBJECT

private slots:
    void printsLinesTopDown();
    void clearStartsAtTheTopAgain();
    void overflowingLinesScrollUp();
    void accessibleTextHoldsTheLines();
};

void TestOutputPane::printsLinesTopDown()
{
    PaneFixture f;
    f.print(2);
    const QRect first = f.lineAt(0);
    const QRect second = f.lineAt(int(QStringLiteral("línea 1\n").size()));
    QCOMPARE(f.pane.text(), QStringLiteral("línea 1\nlínea 2"));
    QVERIFY(f.pane.contentsRect().contains(first.topLeft()));
    QCOMPARE(second.left(), first.left());
    QCOMPARE(second.top(), first.bottom() + 1);
}

void TestOutputPane::clearStartsAtTheTopAgain()
{
    PaneFixture f;
    f.pane.clear();
    QCOMPARE(f.pane.text(), QString());
    f.print(1);
    const QRect top = f.lineAt(0);
    f.print(12);
    f.pane.clear();
    f.pane.printLine(QStringLiteral("nueva"));
    QCOMPARE(f.pane.text(), QStringLiteral("nueva"));
    QCOMPARE(f.lineAt(0).topLeft(), top.topLeft());
}

void TestOutputPane::overflowingLinesScrollUp()
{
    PaneFixture f;
    f.print(1);
    const QRect top = f.lineAt(0);
    f.print(40);
    const int lastLine = f.lastLineOffset();
    QVERIFY(!f.pane.contentsRect().contains(f.lineAt(0)));
    QVERIFY2(f.pane.contentsRect().contains(f.lineAt(lastLine)), "the newest line is cut off");
    QVERIFY(f.lineAt(lastLine).top() > top.top());
}

void TestOutputPane::accessibleTextHoldsTheLines()
{
    PaneFixture f;
    f.pane.printLine(QStringLiteral("9"));
    f.pane.printInteger(-16);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&f.pane);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("9\n-16"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("9\n-16"));
    f.pane.clear();
    QCOMPARE(text->characterCount(), 0);
}

QTEST_MAIN(TestOutputPane)
#include "tst_outputpane.moc"
