#include "failure.h"
#include "failurereport.h"
#include "form1.h"
#include "modalanswerer.h"
#include "numberprompt.h"
#include "outputpane.h"
#include "placement.h"
#include "windowincorner.h"

#include <QDialog>
#include <QScreen>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

using namespace valtrena;

// The program's two dialogs, each sized only as it is laid out.
enum class Dialog { Question, FailureBox };
Q_DECLARE_METATYPE(Dialog)

namespace {

// The window as the window manager frames it, and its pane, where the
// window's layout puts it under a 4 px border and a 20 px title bar.
const QSize frameSize(468, 189);
const QSize dialogSize(300, 130);

QRect paneOf(const QRect &window)
{
    return QRect(window.topLeft() + QPoint(4 + 264, 20 + 8), QSize(185, 145));
}

// Where a frame of `size` lies right against `window` on `side`, at its top
// or left edge.
QPoint against(const QRect &window, QSize size, const QString &side)
{
    if (side == QLatin1String("below"))
        return window.bottomLeft() + QPoint(0, 1);
    if (side == QLatin1String("left"))
        return window.topLeft() - QPoint(size.width(), 0);
    if (side == QLatin1String("above"))
        return window.topLeft() - QPoint(0, size.height());
    return window.topRight() + QPoint(1, 0);
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void dialogsLeaveThePaneUncovered_data();
    void dialogsLeaveThePaneUncovered();
    void dialogFramesSitAgainstTheWindowFrame_data();
    void dialogFramesSitAgainstTheWindowFrame();
    void realDialogsStayOnTheWindowsScreen_data();
    void realDialogsStayOnTheWindowsScreen();
};

void TestPlacement::dialogsLeaveThePaneUncovered_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<QPoint>("dialog");

    const QRect large(0, 0, 1280, 1024);
    const QRect small(0, 0, 800, 600);
    QTest::newRow("below") << large << QPoint(100, 100) << QPoint(100, 289);
    QTest::newRow("below, small screen") << small << QPoint(0, 0) << QPoint(0, 189);
    QTest::newRow("left, window at the bottom") << large << QPoint(400, 830) << QPoint(100, 830);
    QTest::newRow("above, window in the bottom left corner")
        << small << QPoint(0, 411) << QPoint(0, 281);
    // Dragged partly below the screen: the dialog beside it is kept on the
    // screen, against its bottom edge.
    QTest::newRow("left, window partly below the screen")
        << small << QPoint(400, 500) << QPoint(100, 470);
    QTest::newRow("right, window in the bottom left corner of a wide screen")
        << QRect(0, 0, 1280, 300) << QPoint(0, 111) << QPoint(468, 111);
    // No room anywhere: (0, 0) covers 32 x 102 px of the pane, the least any
    // place on this screen can (at (0, 70), below, it would be 32 x 103).
    QTest::newRow("least covered, screen hardly larger than the window")
        << QRect(0, 0, 480, 200) << QPoint(0, 0) << QPoint(0, 0);
}

void TestPlacement::dialogsLeaveThePaneUncovered()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, window);
    QFETCH(QPoint, dialog);

    const QRect frame(window, frameSize);
    const QPoint placed = placementFor(frame, paneOf(frame), dialogSize, screen);
    QCOMPARE(placed, dialog);
    QVERIFY(screen.contains(QRect(placed, dialogSize)));
}

void TestPlacement::dialogFramesSitAgainstTheWindowFrame_data()
{
    // Where the window's frame is, the dialog's client size, and on which
    // side of the window the dialog's frame belongs, on an 800 x 600 screen.
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QString>("side");

    QTest::newRow("below") << QPoint(100, 100) << QSize(200, 100) << "below";
    QTest::newRow("left, window at the bottom") << QPoint(300, 431) << QSize(200, 100) << "left";
    QTest::newRow("above, window in the bottom left corner")
        << QPoint(0, 431) << QSize(200, 100) << "above";
    QTest::newRow("right, tall dialog") << QPoint(0, 200) << QSize(200, 300) << "right";
}

// The dialog as shown, frames included, where the platform draws them (the
// offscreen one draws 2 px on each side): right against the window's frame,
// covering none of it.
void TestPlacement::dialogFramesSitAgainstTheWindowFrame()
{
    QFETCH(QPoint, window);
    QFETCH(QSize, dialog);
    QFETCH(QString, side);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));

    QWidget main;
    main.resize(460, 165);
    main.move(window);
    auto *pane = new QWidget(&main);
    pane->setGeometry(264, 8, 185, 145);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QRect mainFrame = main.frameGeometry();
    QCOMPARE(mainFrame.topLeft(), window);
    QVERIFY2(mainFrame != main.geometry(), "the platform draws no frames");

    QDialog box(&main);
    box.setFixedSize(dialog);
    QRect boxFrame;
    bool windowTookKeys = true;
    QTimer::singleShot(0, &box, [&] {
        boxFrame = box.frameGeometry();
        windowTookKeys = !main.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
        box.accept();
    });
    QCOMPARE(execClearOf(box, pane), int(QDialog::Accepted));
    // A click on the window leaves the keyboard with the dialog, and once the
    // dialog is gone the window takes the keyboard again.
    QVERIFY(!windowTookKeys);
    QVERIFY(!main.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY2(boxFrame.size() != dialog, "the dialog has no frame");
    QVERIFY(!boxFrame.intersects(mainFrame));
    QCOMPARE(boxFrame.topLeft(), against(mainFrame, boxFrame.size(), side));
}

void TestPlacement::realDialogsStayOnTheWindowsScreen_data()
{
    // On which screen the window is (CTest gives an 800 x 600 one with a
    // 1280 x 1024 one on its right), what a panel or a docked keyboard keeps
    // of that screen's edges, and in which corner of the rest the window is.
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QMargins>("panel");
    QTest::addColumn<Qt::Corner>("corner");

    struct Situation {
        const char *name;
        int screen;
        QMargins panel;
        Qt::Corner corner;
    };
    const Situation situations[] = {
        {"window in the bottom left corner", 0, {}, Qt::BottomLeftCorner},
        {"window in the bottom right corner, by the other screen", 0, {}, Qt::BottomRightCorner},
        {"window on the second screen, bottom left", 1, {}, Qt::BottomLeftCorner},
        {"window above a keyboard docked at the bottom", 0, {0, 0, 0, 250}, Qt::BottomLeftCorner},
        {"window under a top bar, second screen, bottom right",
         1,
         {0, 32, 0, 0},
         Qt::BottomRightCorner},
    };
    for (const Situation &situation : situations) {
        for (const auto &[name, dialog] : {std::pair{"question", Dialog::Question},
                                           std::pair{"failure box", Dialog::FailureBox}}) {
            QTest::addRow("%s, %s", name, situation.name)
                << dialog << situation.screen << situation.panel << situation.corner;
        }
    }
}

// The real dialogs, at the size they are laid out to, stay in the free part of
// the window's screen, right against the window and clear of it.
void TestPlacement::realDialogsStayOnTheWindowsScreen()
{
    QFETCH(Dialog, dialog);
    QFETCH(int, screen);
    QFETCH(QMargins, panel);
    QFETCH(Qt::Corner, corner);
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QScreen *onScreen = QGuiApplication::screens().at(screen);
    const QRect whole = onScreen->geometry();
    QWindowSystemInterface::handleScreenGeometryChange(onScreen, whole, whole - panel);
    const auto restore = qScopeGuard(
        [&] { QWindowSystemInterface::handleScreenGeometryChange(onScreen, whole, whole); });
    QTRY_COMPARE(onScreen->availableGeometry(), whole - panel);
    const QRect free = onScreen->availableGeometry();

    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(moveIntoBottomCorner(window, free, corner));
    const QRect frame = window.frameGeometry();
    QTRY_COMPARE(window.screen(), onScreen);

    QRect dialogFrame;
    ModalAnswerer answerer;
    answerer.then([&](QWidget *modal) {
        dialogFrame = modal->frameGeometry();
        auto *shown = static_cast<QDialog *>(modal);
        // Its edge dragged, it keeps its size, and so its place.
        shown->resize(dialogFrame.size() + QSize(40, 40));
        QCOMPARE(shown->frameGeometry(), dialogFrame);
        shown->reject();
    });
    const auto *pane = window.findChild<OutputPane *>();
    if (dialog == Dialog::Question)
        NumberPrompt(&window).ask(QStringLiteral("Introduce un número natural"), pane);
    else
        reportFailure(&window, Failure::typeMismatch(QStringLiteral("abc")), pane);
    QVERIFY(answerer.done());
    QString where;
    QDebug(&where) << "dialog" << dialogFrame << "window" << frame << "free" << free;
    QVERIFY2(free.contains(dialogFrame), qPrintable(where));
    QVERIFY2(!dialogFrame.intersects(frame), qPrintable(where));
    QVERIFY2(dialogFrame.adjusted(-1, -1, 1, 1).intersects(frame), qPrintable(where));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
