#include "placement.h"

#include <QDialog>
#include <QScreen>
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
    QTimer::singleShot(0, &box, [&] {
        boxFrame = box.frameGeometry();
        box.accept();
    });
    QCOMPARE(execClearOf(box, pane), int(QDialog::Accepted));
    QVERIFY2(boxFrame.size() != dialog, "the dialog has no frame");
    QVERIFY(!boxFrame.intersects(mainFrame));
    QCOMPARE(boxFrame.topLeft(), against(mainFrame, boxFrame.size(), side));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
