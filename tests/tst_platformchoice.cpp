/*
 * Table-driven check of valtrena::preferredPlatform. Each row gives the platform chosen through
 * the environment, the X display value and the command line, and the byte string it must return.
 * The checks run without a GUI, so no platform plugin is loaded while the choice is made.
 */
#include "platformchoice.h"

#include <QtTest>

// Which platform the program asks Qt for, from what the user chose and
// whether an X display is there.
class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void TestPlatformChoice::choice_data()
{
    QTest::addColumn<QByteArray>("chosenPlatform");
    QTest::addColumn<QByteArray>("xDisplay");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");

    const QStringList plain{"valtrena"};
    // Only a display with no choice anywhere gives xcb first and wayland after. Every row that
    // names a platform, or has no display, expects an empty result.
    QTest::newRow("X display, nothing chosen")
        << QByteArray() << QByteArray(":0") << plain << QByteArray("xcb;wayland");
    QTest::newRow("Wayland only") << QByteArray() << QByteArray() << plain << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM wins")
        << QByteArray("wayland") << QByteArray(":0") << plain << QByteArray();
    QTest::newRow("-platform wins")
        << QByteArray() << QByteArray(":0") << QStringList{"valtrena", "-platform", "wayland"}
        << QByteArray();
    QTest::newRow("--platform wins")
        << QByteArray() << QByteArray(":0") << QStringList{"valtrena", "--platform", "wayland"}
        << QByteArray();
    // Options that merely begin like -platform, and other options' values, leave the answer as in
    // the plain case.
    QTest::newRow("other Qt options choose no platform")
        << QByteArray() << QByteArray(":0")
        << QStringList{"valtrena", "-style", "Fusion", "-platformtheme", "gtk3"}
        << QByteArray("xcb;wayland");
    // A trailing -platform with nothing after it is no choice, so the display still decides.
    QTest::newRow("-platform without its value names none")
        << QByteArray() << QByteArray(":0") << QStringList{"valtrena", "-platform"}
        << QByteArray("xcb;wayland");
}

void TestPlatformChoice::choice()
{
    QFETCH(QByteArray, chosenPlatform);
    QFETCH(QByteArray, xDisplay);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);

    QCOMPARE(valtrena::preferredPlatform(chosenPlatform, xDisplay, arguments), expected);
}

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
