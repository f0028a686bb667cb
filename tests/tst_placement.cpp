#include "placement.h"

#include <QDialog>
#include <QWindow>
#include <QtTest>

using namespace valtrena;

namespace {

// The window as the window manager frames it, and its pane, where the
// window's layout puts it under a 4 px border and a 20 px title bar.
const QSize frameSize(468, 189);
const QSize dialogSize(300, 130);

QRect paneOf(const QRect &window)
{
    return QRect(window.topLeft() + QPoint(4 + 264, 20 + 8), QSize(185, 145));
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void dialogsLeaveThePaneUncovered_data();
    void dialogsLeaveThePaneUncovered();
    void windowTakesNoKeyboardWhileTheDialogIsOpen();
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

void TestPlacement::windowTakesNoKeyboardWhileTheDialogIsOpen()
{
    QWidget window;
    window.resize(frameSize);
    auto *pane = new QWidget(&window);
    pane->setGeometry(264, 8, 185, 145);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto refusesKeyboard = [&window] {
        return window.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
    };

    QDialog dialog(&window);
    bool refusedWhileOpen = false;
    bool modalToolWindow = false;
    QTimer::singleShot(0, &dialog, [&] {
        refusedWhileOpen = refusesKeyboard();
        modalToolWindow = dialog.isModal() && dialog.windowType() == Qt::Tool;
        dialog.accept();
    });
    QCOMPARE(execClearOf(dialog, pane), int(QDialog::Accepted));
    QVERIFY(modalToolWindow);
    QVERIFY(refusedWhileOpen);
    QVERIFY(!refusesKeyboard());
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
