#include "contrast.h"
#include "form1.h"
#include "highcontrast.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QtTest>

using namespace valtrena;

namespace {

// GNOME's dark style as Qt gets it from GNOME's theme: its highlight stands
// out from the window at less than 3:1.
QPalette darkPalette()
{
    QPalette palette(QColor(0xee, 0xee, 0xec), QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    return palette;
}

// The colour drawn at logical point `at` of `image`.
QColor drawn(const QImage &image, QPoint at)
{
    return image.pixelColor(at * image.devicePixelRatio());
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void ratiosAreWcags_data();
    void ratiosAreWcags();
    void mixingStopsAtTheRatio_data();
    void mixingStopsAtTheRatio();
    void edgesStandOutFromTheWindow_data();
    void edgesStandOutFromTheWindow();
};

void TestContrast::cleanup()
{
    QApplication::setPalette(QPalette());
}

void TestContrast::ratiosAreWcags_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    // WCAG's own example of the least grey that passes 4.5:1 on white.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("pure green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.3;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
}

void TestContrast::ratiosAreWcags()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QCOMPARE(qRound(valtrena::contrastRatio(first, second) * 100) / 100.0, ratio);
}

void TestContrast::mixingStopsAtTheRatio_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<double>("ratio");
    QTest::newRow("Fusion's window, 3:1") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << 3.0;
    QTest::newRow("dark window, 3:1")
        << QColor(0x35, 0x35, 0x35) << QColor(0xee, 0xee, 0xec) << 3.0;
    QTest::newRow("white, 7:1") << QColor(Qt::white) << QColor(Qt::black) << 7.0;
    QTest::newRow("black, 7:1") << QColor(Qt::black) << QColor(Qt::white) << 7.0;
}

// Reaches the ratio, and no more than a little past it: the edge keeps as
// much of the desktop's softness as it can.
void TestContrast::mixingStopsAtTheRatio()
{
    QFETCH(QColor, background);
    QFETCH(QColor, foreground);
    QFETCH(double, ratio);
    const qreal reached =
        contrastRatio(valtrena::mixedToContrast(background, foreground, ratio), background);
    QVERIFY2(reached >= ratio && reached < ratio * 1.15, qPrintable(QString::number(reached)));
}

void TestContrast::edgesStandOutFromTheWindow_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<double>("least");
    QTest::newRow("light") << QApplication::style()->standardPalette() << false << 3.0;
    QTest::newRow("dark") << darkPalette() << false << 3.0;
    QTest::newRow("high contrast, light") << highContrastPalette(false) << true << 7.0;
    QTest::newRow("high contrast, dark") << highContrastPalette(true) << true << 7.0;
}

// Measured on the drawn pixels, against the window's background beside them:
// the focus ring, 2 px thick; the results pane's edge; under high contrast a
// button's edge too, which otherwise stays the desktop's own.
void TestContrast::edgesStandOutFromTheWindow()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, highContrast);
    QFETCH(double, least);
    Form1 form;
    form.setHighContrast(highContrast);
    QApplication::setPalette(palette);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *focused = form.findChild<QPushButton *>(QStringLiteral("cmdEj1"));
    focused->setFocus(Qt::TabFocusReason);
    const QRect button = focused->geometry();
    const QRect other = form.findChild<QPushButton *>(QStringLiteral("cmdEj2"))->geometry();
    const QRect pane = form.findChild<QTextEdit *>(QStringLiteral("pctRes"))->geometry();
    QTRY_VERIFY(focused->hasFocus());
    const QImage image = form.grab().toImage();
    const QColor window = drawn(image, {2, 2});
    const int middle = button.center().y();
    const auto ratioAt = [&](QPoint at) { return contrastRatio(drawn(image, at), window); };
    QVERIFY2(ratioAt({button.left() - 1, middle}) >= least, "focus ring, inner pixel");
    QVERIFY2(ratioAt({button.left() - 2, middle}) >= least, "focus ring, outer pixel");
    QVERIFY2(ratioAt({pane.left(), pane.center().y()}) >= least, "results pane's edge");
    QVERIFY2(ratioAt({pane.right(), pane.center().y()}) >= least, "results pane's far edge");
    const qreal buttonEdge = ratioAt({other.left(), other.center().y()});
    if (highContrast)
        QVERIFY2(buttonEdge >= least, "a button's edge");
    else
        QVERIFY2(buttonEdge < 3, "a button's edge is the desktop's own");
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
