#include "accessibleextents.h"
#include "failure.h"
#include "failurereport.h"
#include "form1.h"
#include "modalanswerer.h"
#include "numberprompt.h"
#include "outputpane.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtMath>
#include <QtTest>
#include <qpa/qplatformwindow.h>

using namespace valtrena;
using Origin = AccessibleExtents::Origin;

Q_DECLARE_METATYPE(Origin)

namespace {

// Where the window and the dialogs go on the last screen: the second, where
// CTest gives two, whose corner is not the desktop's.
QScreen *lastScreen()
{
    return QGuiApplication::screens().constLast();
}

QPoint onLastScreen(int x, int y)
{
    return lastScreen()->geometry().topLeft() + QPoint(x, y);
}

QPoint formPosition()
{
    return onLastScreen(320, 240);
}

QPoint dialogPosition()
{
    return onLastScreen(320, 480);
}

// Qt keeps window positions in its scaled pixels, rounded: scaled back, an
// edge may be a screen pixel off, never more.
bool closeTo(const QRect &reported, const QRect &drawn)
{
    const QPoint topLeft = reported.topLeft() - drawn.topLeft();
    const QPoint bottomRight = reported.bottomRight() - drawn.bottomRight();
    return qAbs(topLeft.x()) <= 1 && qAbs(topLeft.y()) <= 1 && qAbs(bottomRight.x()) <= 1 &&
           qAbs(bottomRight.y()) <= 1;
}

#define COMPARE_EXTENTS(reported, drawn)                                                           \
    QVERIFY2(                                                                                      \
        closeTo(reported, drawn),                                                                  \
        qPrintable(                                                                                \
            QStringLiteral("reported %1, drawn %2").arg(toString(reported), toString(drawn))))

QString toString(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Where `local`, in `widget`'s coordinates, is drawn: in the screen's pixels,
// from the screen's or from the window's client area's top-left corner.
QRect drawn(const QWidget *widget, const QRect &local, Origin origin)
{
    const QWidget *window = widget->window();
    const qreal scale = window->devicePixelRatioF();
    const QPointF offset = widget->mapTo(window, local.topLeft());
    const QRect inWindow = QRectF(offset * scale, local.size().toSizeF() * scale).toRect();
    if (origin == Origin::Window)
        return inWindow;
    return inWindow.translated(window->windowHandle()->handle()->geometry().topLeft());
}

QRect drawn(const QWidget *widget, Origin origin)
{
    return drawn(widget, widget->rect(), origin);
}

// Mouse review asks what is under the pointer, a point in the screen's
// pixels: the answer is `control`, or a part of it.
bool foundUnderThePointer(QWidget *control, Origin origin)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(control->window());
    QAccessibleInterface *found =
        AccessibleExtents::objectAt(window, drawn(control, origin).center(), origin);
    while (found && found->object() != control)
        found = found->parent();
    return found;
}

QRect reported(QWidget *widget, Origin origin)
{
    return AccessibleExtents::ofObject(QAccessible::queryAccessibleInterface(widget), origin);
}

QRect reportedCaret(QWidget *widget, Origin origin)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return AccessibleExtents::ofCharacter(iface, iface->textInterface()->cursorPosition(), origin);
}

void addOrigins()
{
    QTest::addColumn<Origin>("origin");
    QTest::newRow("screen") << Origin::Screen;
    QTest::newRow("window") << Origin::Window;
}

} // namespace

// Magnifiers follow the keyboard to the rectangles the accessibility bus is
// given: each place the keyboard can be is given where it is drawn, in the
// screen's pixels (CTest runs this at several scales), from the screen's and
// from the window's corner.
class TestAccessibleExtents : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowControls_data();
    void windowControls();
    void paneCaret_data();
    void paneCaret();
    void question_data() { addOrigins(); }
    void question();
    void failureBoxButton_data() { addOrigins(); }
    void failureBoxButton();

private:
    OutputPane *pane() const { return m_form.findChild<OutputPane *>(); }

    Form1 m_form;
};

void TestAccessibleExtents::initTestCase()
{
    m_form.move(formPosition());
    m_form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_form));
    QTRY_COMPARE(m_form.screen(), lastScreen());
    for (int line = 1; line <= 30; ++line)
        pane()->printLine(QStringLiteral("7 x %1 = %2").arg(line).arg(7 * line));
}

void TestAccessibleExtents::windowControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Origin>("origin");
    for (const char *name :
         {"cmdEj1", "cmdEj2", "cmdEj3", "cmdEj4", "cmdEj5", "cmdSalir", "pctRes"}) {
        QTest::addRow("%s on the screen", name) << name << Origin::Screen;
        QTest::addRow("%s in the window", name) << name << Origin::Window;
    }
}

void TestAccessibleExtents::windowControls()
{
    QFETCH(QString, name);
    QFETCH(Origin, origin);
    auto *control = m_form.findChild<QWidget *>(name);
    QVERIFY(control);
    COMPARE_EXTENTS(reported(control, origin), drawn(control, origin));
    QVERIFY2(foundUnderThePointer(control, origin), "another object is named under the pointer");
}

void TestAccessibleExtents::paneCaret_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<Origin>("origin");
    const QList<std::pair<const char *, QKeyCombination>> keys{
        {"newest line", {}},
        {"Up", Qt::Key_Up},
        {"Ctrl+Home", Qt::CTRL | Qt::Key_Home},
        {"Down", Qt::Key_Down},
        {"Ctrl+End", Qt::CTRL | Qt::Key_End},
    };
    for (const auto &[name, key] : keys) {
        QTest::addRow("%s, on the screen", name) << key << Origin::Screen;
        QTest::addRow("%s, in the window", name) << key << Origin::Window;
    }
}

// Where the caret is, the caret is reported: from the left edge of the
// character after it, or past the last one, the caret itself.
void TestAccessibleExtents::paneCaret()
{
    QFETCH(QKeyCombination, key);
    QFETCH(Origin, origin);
    pane()->setFocus();
    pane()->printLine(QStringLiteral("7 x 9 = 63"));
    if (key.key() != Qt::Key_unknown)
        QTest::keyClick(pane(), key.key(), key.keyboardModifiers());
    const QRect caret = drawn(pane()->viewport(), pane()->cursorRect(), origin);
    const QRect reported = reportedCaret(pane(), origin);
    QVERIFY2(!reported.isEmpty(), "no rectangle for the caret");
    // Qt places characters and the caret a pixel apart at times.
    const int pixel = qCeil(pane()->devicePixelRatioF());
    QVERIFY2(
        qAbs(reported.left() - caret.left()) <= pixel,
        qPrintable(
            QStringLiteral("caret at %1, reported at %2").arg(caret.left()).arg(reported.left())));
    QVERIFY2(caret.top() <= reported.center().y() && reported.center().y() <= caret.bottom(),
             qPrintable(QStringLiteral("caret from %1 to %2, reported centre %3")
                            .arg(caret.top())
                            .arg(caret.bottom())
                            .arg(reported.center().y())));
}

// The entry and its buttons, and the caret in the entry, empty or not.
void TestAccessibleExtents::question()
{
    QFETCH(Origin, origin);
    NumberPrompt prompt(&m_form);
    prompt.move(dialogPosition());
    prompt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prompt));
    auto *entry = prompt.findChild<QLineEdit *>();
    COMPARE_EXTENTS(reported(entry, origin), drawn(entry, origin));
    QVERIFY2(foundUnderThePointer(entry, origin), "the entry is not named under the pointer");
    for (QPushButton *button : prompt.findChildren<QPushButton *>()) {
        COMPARE_EXTENTS(reported(button, origin), drawn(button, origin));
        QVERIFY2(foundUnderThePointer(button, origin),
                 qPrintable(button->text() + QStringLiteral(" is not named under the pointer")));
    }

    const QRect empty = reportedCaret(entry, origin);
    QVERIFY2(!empty.isEmpty(), "no rectangle for the caret in the empty entry");
    QVERIFY(drawn(entry, origin).adjusted(-1, -1, 1, 1).contains(empty));
    QTest::keyClicks(entry, QStringLiteral("97"));
    const QRect typed = reportedCaret(entry, origin);
    QVERIFY2(!typed.isEmpty(), "no rectangle for the caret after the digits");
    const int advance = qRound(entry->fontMetrics().horizontalAdvance(QStringLiteral("97")) *
                               entry->devicePixelRatioF());
    QVERIFY2(qAbs(typed.left() - empty.left() - advance) <= 1,
             qPrintable(QStringLiteral("the caret moved %1 px past 97, drawn %2 px wide")
                            .arg(typed.left() - empty.left())
                            .arg(advance)));
    QCOMPARE(typed.top(), empty.top());
}

void TestAccessibleExtents::failureBoxButton()
{
    QFETCH(Origin, origin);
    ModalAnswerer answerer;
    answerer.then([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        box->move(dialogPosition());
        QTRY_COMPARE(box->pos(), dialogPosition());
        QAbstractButton *button = box->buttons().constFirst();
        COMPARE_EXTENTS(reported(button, origin), drawn(button, origin));
        QVERIFY2(foundUnderThePointer(button, origin), "the button is not named under the pointer");
        button->click();
    });
    reportFailure(&m_form, Failure::typeMismatch(QStringLiteral("abc")), pane());
    QVERIFY(answerer.done());
}

QTEST_MAIN(TestAccessibleExtents)
#include "tst_accessibleextents.moc"
