#include "form1.h"
#include "modalanswerer.h"
#include "outputpane.h"
#include "qtspanish.h"

#include <QAccessible>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <memory>
#include <optional>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

using namespace valtrena;

namespace {

QPushButton *buttonWithText(QWidget *window, const QString &text)
{
    const auto buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Types `entry` into the prompt, then leaves it by `ending`: "Return",
// "Escape", "Cancelar" (a click) or "close" (the window closed).
ModalAnswerer::Handler answer(const QString &entry,
                              const QString &ending = QStringLiteral("Return"))
{
    return [entry, ending](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        QTest::keyClicks(edit, entry);
        if (ending == QLatin1String("Return"))
            QTest::keyClick(edit, Qt::Key_Return);
        else if (ending == QLatin1String("Escape"))
            QTest::keyClick(edit, Qt::Key_Escape);
        else if (ending == QLatin1String("Cancelar"))
            QTest::mouseClick(buttonWithText(dialog, ending), Qt::LeftButton);
        else
            dialog->close();
    };
}

// `iface` and every accessible object below it.
QList<QAccessibleInterface *> accessibleTree(QAccessibleInterface *iface)
{
    QList<QAccessibleInterface *> tree{iface};
    for (int i = 0; i < iface->childCount(); ++i)
        tree << accessibleTree(iface->child(i));
    return tree;
}

// The accessible names of `iface` and all below it.
QStringList accessibleNames(QAccessibleInterface *iface)
{
    QStringList names;
    const QList<QAccessibleInterface *> tree = accessibleTree(iface);
    for (QAccessibleInterface *each : tree)
        names << each->text(QAccessible::Name);
    return names;
}

// Return and a click at `at`, queued as the window system queues them for
// `window`, for whichever event loop takes user input next.
void queueReturnAndClick(QWindow *window, QPoint at)
{
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, Qt::Key_Return,
                                                   Qt::NoModifier, QStringLiteral("\r"));
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, Qt::Key_Return,
                                                   Qt::NoModifier, QStringLiteral("\r"));
    const QPointF global = window->mapToGlobal(QPointF(at));
    QWindowSystemInterface::handleMouseEvent<Queued>(window, QPointF(at), global, Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, QPointF(at), global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}

// Calls `action` whenever `watched` receives an event of `type`.
class EventSpy : public QObject {
public:
    EventSpy(QObject *watched, QEvent::Type type, std::function<void()> action)
        : m_type(type)
        , m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_action();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};

// The entries of the menu that a right click on `widget` opens, without the
// shortcuts, which each platform chooses.
QStringList contextMenuTexts(QWidget *widget)
{
    // What a right click turns into, sent where the click lands.
    const QPoint centre = widget->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &rightClick);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList texts;
    const auto actions = menu->actions();
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    menu->close();
    return texts;
}

// Starts or stops a screen reader's listening, as the desktop's accessibility
// bridge would. The offscreen platform has no bridge, and
// QAccessible::setActive() only tells observers, so this flips the platform's
// own switch, which QAccessible::isActive() reads.
void setScreenReaderListening(bool listening)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(listening);
}

// Runs `action` from the event loop and gives the status the program exits
// with; fails, giving -1, when it has not exited within five seconds.
int exitStatusAfter(QObject *context, std::function<void()> action)
{
    QTimer::singleShot(0, context, std::move(action));
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] {
        QTest::qFail("the program has not exited within 5 s", __FILE__, __LINE__);
        QCoreApplication::exit(-1);
    });
    deadline.start(5000);
    return QApplication::exec();
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowStartsWithCaptionSizeAndEmptyPane();
    void controls_data();
    void controls();
    void tabOrderFollowsTheTable();
    void screenReaderNamesAreTheCaptions();
    void rendersAtTheScreensPixelRatio();
    void nineLinesFitThePane();
    void primeTestAsksThroughTheDialog();
    void contextMenusAreSpanish_data();
    void contextMenusAreSpanish();
    void noControlGetsAPlatformWindowOfItsOwn();
    void tableStaysInViewAfterZero_data();
    void tableStaysInViewAfterZero();
    void paneShowsWhenItHasTheFocus();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void resultsAreAnnounced_data();
    void resultsAreAnnounced();
    void dialogsWaitOnlyWhileAScreenReaderListens_data();
    void dialogsWaitOnlyWhileAScreenReaderListens();
    void badEntryEndsWithFailureReport_data();
    void badEntryEndsWithFailureReport();
    void salirEndsWithStatusZero();
    void closingTheWindowEndsWithStatusZero();

private:
    QPushButton *button(const char *name) const { return m_form->findChild<QPushButton *>(name); }
    OutputPane *pane() const { return m_form->findChild<OutputPane *>("pctRes"); }
    // Whether the pane shows the start of its first and of its last line.
    bool firstAndLastLineInView() const
    {
        const QRect view = pane()->viewport()->rect();
        const QTextCursor first(pane()->document());
        const QTextCursor last(pane()->document()->lastBlock());
        return view.contains(pane()->cursorRect(first)) && view.contains(pane()->cursorRect(last));
    }

    std::unique_ptr<Form1> m_form;
};

void TestForm1::initTestCase()
{
    installQtSpanish();
}

void TestForm1::init()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestForm1::cleanup()
{
    setScreenReaderListening(false);
    m_form.reset();
    // A test that failed half-way may have left the program's exit pending,
    // which would end every later dialog at once; a turn of the event loop
    // clears it.
    if (QTest::currentTestFailed())
        exitStatusAfter(qApp, [] { QCoreApplication::exit(0); });
}

void TestForm1::windowStartsWithCaptionSizeAndEmptyPane()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Valtrena For, While y Do-Loop"));
    QCOMPARE(m_form->size(), QSize(460, 165));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(pane());
    QCOMPARE(pane()->text(), QString());
    QCOMPARE(m_form->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly).size(), 6);
}

void TestForm1::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("cmdEj1") << "cmdEj1"
                            << "1: Primo" << QRect(8, 24, 105, 25);
    QTest::newRow("cmdEj2") << "cmdEj2"
                            << "2: Cuadrado" << QRect(8, 64, 105, 25);
    QTest::newRow("cmdEj3") << "cmdEj3"
                            << "3: Suma pares" << QRect(8, 104, 105, 25);
    QTest::newRow("cmdEj4") << "cmdEj4"
                            << "4: Tabla multiplicar" << QRect(128, 24, 113, 25);
    QTest::newRow("cmdEj5") << "cmdEj5"
                            << "5: Número dígitos" << QRect(128, 64, 113, 25);
    QTest::newRow("cmdSalir") << "cmdSalir"
                              << "Salir" << QRect(128, 104, 113, 25);
    QTest::newRow("pctRes") << "pctRes"
                            << "" << QRect(264, 8, 185, 145);
}

void TestForm1::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);

    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    auto *button = qobject_cast<QPushButton *>(control);
    if (!button)
        return;
    QCOMPARE(button->text(), caption);
    // No default button; the focused one stands in for it, as in dialogs.
    QCOMPARE(button->isDefault(), button->hasFocus());
    QVERIFY(button->shortcut().isEmpty());

    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
    QVERIFY2(
        textWidth <= contents.width(),
        qPrintable(QStringLiteral("%1 px of text in %2 px").arg(textWidth).arg(contents.width())));
    QVERIFY(button->fontMetrics().height() <= contents.height());
}

void TestForm1::tabOrderFollowsTheTable()
{
    const QStringList expected{"cmdEj1", "cmdEj2", "cmdEj3",   "cmdEj4",
                               "cmdEj5", "pctRes", "cmdSalir", "cmdEj1"};
    QStringList order;
    QWidget *widget = button("cmdEj1");
    // The chain is a ring: a walk round it that finds no control ends here.
    const qsizetype ring = m_form->findChildren<QWidget *>().size() + 1;
    for (int i = 0; i < expected.size(); ++i) {
        order << widget->objectName();
        qsizetype steps = 0;
        do {
            widget = widget->nextInFocusChain();
            QVERIFY2(++steps <= ring, "no control after it takes the focus by Tab");
        } while (!(widget->focusPolicy() & Qt::TabFocus) || widget == m_form.get());
    }
    QCOMPARE(order, expected);
}

void TestForm1::screenReaderNamesAreTheCaptions()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Valtrena For, While y Do-Loop"));
    const QStringList names = accessibleNames(window);
    const auto buttons = m_form->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    for (QPushButton *button : buttons) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), button->text());
        QVERIFY(names.contains(button->text()));
    }
    QVERIFY(names.contains(QStringLiteral("Resultados")));
    // Nothing inside reads as a window of its own, such as the parts of the
    // pane: a screen reader would speak each as an unnamed window.
    const QList<QAccessibleInterface *> tree = accessibleTree(window);
    for (QAccessibleInterface *iface : tree.mid(1))
        QVERIFY2(iface->role() != QAccessible::Window,
                 iface->object() ? iface->object()->metaObject()->className() : "?");
}

// Under QT_SCALE_FACTOR=2 the window is drawn with twice the pixels, not
// blown up from a small picture.
void TestForm1::rendersAtTheScreensPixelRatio()
{
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    QCOMPARE(m_form->devicePixelRatioF(), scale);
    const QPixmap picture = m_form->grab();
    QCOMPARE(picture.devicePixelRatio(), scale);
    QCOMPARE(picture.size(), QSize(460, 165) * scale);
}

void TestForm1::nineLinesFitThePane()
{
    for (int i = 1; i <= 9; ++i)
        pane()->printLine(QStringLiteral("2,5 x %1 = %2").arg(i).arg(i * 25));
    QVERIFY2(firstAndLastLineInView(), "line nine is cut off");
}

void TestForm1::primeTestAsksThroughTheDialog()
{
    pane()->printLine(QStringLiteral("earlier output"));
    ModalAnswerer answerer;
    answerer.then([](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Valtrena"));
        QVERIFY(dialog->findChild<QLabel *>()->text() ==
                QStringLiteral("Introduce un número positivo"));
        auto *edit = dialog->findChild<QLineEdit *>();
        QCOMPARE(edit->text(), QString());
        QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Introduce un número positivo"));
        QCOMPARE(entry->relations(QAccessible::Label).size(), 1);
        QCOMPARE(dialog->focusWidget(), edit);
        QVERIFY(buttonWithText(dialog, QStringLiteral("Aceptar")));
        QVERIFY(buttonWithText(dialog, QStringLiteral("Cancelar")));
        // Modal: a click on another exercise, sent to the window as a user's
        // would be, does not reach it (it would open a second prompt here).
        QWidget *window = dialog->parentWidget();
        const QPoint squares = window->findChild<QPushButton *>("cmdEj2")->geometry().center();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, squares);
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        answer(QStringLiteral("7"))(dialog);
    });
    QTest::mouseClick(button("cmdEj1"), Qt::LeftButton);
    QVERIFY(answerer.done());
    QCOMPARE(pane()->text(), QStringLiteral("El número 7 es primo"));
}

void TestForm1::contextMenusAreSpanish_data()
{
    QTest::addColumn<bool>("inTheQuestion");
    QTest::addColumn<QStringList>("entries");

    // Read-only: copying, and nothing that would edit.
    QTest::newRow("results pane") << false << QStringList{"&Copiar", "Seleccionar todo"};
    QTest::newRow("question's entry")
        << true << QStringList{"&Deshacer", "&Rehacer", "Cor&tar",         "&Copiar",
                               "&Pegar",    "Borrar",   "Seleccionar todo"};
}

void TestForm1::contextMenusAreSpanish()
{
    QFETCH(bool, inTheQuestion);
    QFETCH(QStringList, entries);

    pane()->printLine(QStringLiteral("El número 7 es primo"));
    QStringList texts;
    if (inTheQuestion) {
        ModalAnswerer answerer;
        answerer.then([&texts](QWidget *dialog) {
            texts = contextMenuTexts(dialog->findChild<QLineEdit *>());
            answer(QStringLiteral("7"))(dialog);
        });
        QTest::mouseClick(button("cmdEj1"), Qt::LeftButton);
        QVERIFY(answerer.done());
    } else {
        texts = contextMenuTexts(pane()->viewport());
    }
    QCOMPARE(texts, entries);
}

// Each control is drawn in its window's platform window: had the questions
// made them native, each would become a window of the display server.
void TestForm1::noControlGetsAPlatformWindowOfItsOwn()
{
    ModalAnswerer answerer;
    for (const char *entry : {"3", "4", "0"})
        answerer.then(answer(QLatin1String(entry)));
    QTest::mouseClick(button("cmdEj2"), Qt::LeftButton);
    QVERIFY(answerer.done());
    const auto children = m_form->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (!child->isWindow())
            QVERIFY2(!child->windowHandle(), qPrintable(child->objectName()));
    }
}

void TestForm1::tableStaysInViewAfterZero_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("lastLine");

    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << "2,5"
                           << "2,5 x 9 = 22,5";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "2.5"
                           << "2.5 x 9 = 22.5";
}

void TestForm1::tableStaysInViewAfterZero()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, entry);
    QFETCH(QString, lastLine);

    QLocale::setDefault(locale);
    ModalAnswerer answerer;
    answerer.then(answer(entry));
    answerer.then(answer(QStringLiteral("0")));
    QTest::mouseClick(button("cmdEj4"), Qt::LeftButton);
    QVERIFY(answerer.done());

    const QStringList lines = pane()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.last(), lastLine);
    QVERIFY(firstAndLastLineInView());
}

void TestForm1::paneShowsWhenItHasTheFocus()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    button("cmdEj5")->setFocus();
    const QImage unfocused = pane()->grab().toImage();
    QTest::keyClick(button("cmdEj5"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pane());
    QVERIFY(pane()->grab().toImage() != unfocused);
}

void TestForm1::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

void TestForm1::returnPressesTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    button("cmdEj5")->setFocus();
    {
        ModalAnswerer answerer;
        answerer.then(answer(QStringLiteral("123")));
        QTest::keyClick(button("cmdEj5"), key);
        QVERIFY(answerer.done());
    }
    QCOMPARE(pane()->text(), QStringLiteral("El número 123 tiene 3 dígitos"));

    // On the pane it presses nothing: the window has no default button.
    pane()->setFocus();
    ModalAnswerer answerer;
    answerer.then(answer(QStringLiteral("7")));
    QTest::keyClick(pane(), key);
    QVERIFY(!answerer.done());
}

void TestForm1::resultsAreAnnounced_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("announcements");

    QTest::newRow("prime") << "cmdEj1" << QStringList{"7"} << QStringList{"El número 7 es primo"};
    QTest::newRow("squares") << "cmdEj2" << QStringList{"3", "3", "-4", "0"}
                             << QStringList{"9", "9", "16"};
    QTest::newRow("even sum") << "cmdEj3" << QStringList{"2", "3", "4", "0"} << QStringList{"6"};
    QStringList table;
    for (int i = 1; i <= 9; ++i)
        table << QStringLiteral("7 x %1 = %2").arg(i).arg(7 * i);
    QTest::newRow("table") << "cmdEj4" << QStringList{"7", "0"}
                           << QStringList{table.join(QStringLiteral(". "))};
    QTest::newRow("digits") << "cmdEj5" << QStringList{"123"}
                            << QStringList{"El número 123 tiene 3 dígitos"};
}

// Each result reaches screen readers as a notification that appears with
// it, after its dialog has closed and before the next one opens.
void TestForm1::resultsAreAnnounced()
{
    QFETCH(QString, exercise);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, announcements);

    QWidget *announcer = m_form->findChild<QWidget *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QStringList heard;
    EventSpy shown(announcer, QEvent::Show, [&] {
        QVERIFY(!QApplication::activeModalWidget());
        heard << notification->text(QAccessible::Name);
    });
    ModalAnswerer answerer;
    for (const QString &entry : std::as_const(entries))
        answerer.then(answer(entry));
    QTest::mouseClick(m_form->findChild<QPushButton *>(exercise), Qt::LeftButton);
    QVERIFY(answerer.done());
    QCOMPARE(heard, announcements);
    QVERIFY(!notification->state().invisible);
    QVERIFY(!announcer->hasFocus());
}

void TestForm1::dialogsWaitOnlyWhileAScreenReaderListens_data()
{
    QTest::addColumn<bool>("listening");
    // The question of "1: Primo", or the failure box after abc.
    QTest::addColumn<bool>("failureBox");
    QTest::newRow("question, no screen reader") << false << false;
    QTest::newRow("question, screen reader") << true << false;
    QTest::newRow("failure box, no screen reader") << false << true;
    QTest::newRow("failure box, screen reader") << true << true;
}

// A listening screen reader gets a pause to finish the last result before a
// question or the failure box opens; without one, nobody waits. Keys and
// clicks meanwhile reach no button: Return again on "1: Primo", or a click
// on "2: Cuadrado", would start a second exercise under the first.
void TestForm1::dialogsWaitOnlyWhileAScreenReaderListens()
{
    QFETCH(bool, listening);
    QFETCH(bool, failureBox);
    setScreenReaderListening(listening);
    QCOMPARE(QAccessible::isActive(), listening);
    button("cmdEj1")->setFocus();

    QElapsedTimer clock;
    bool called = false;
    // The question answered abc, until it is gone.
    QPointer<QWidget> answered;
    // On the first turn of an event loop once the dialog is called (the
    // pause's if there is one, else the dialog's), whether it is open; then
    // the user's Return and click.
    std::optional<bool> openAtOnce;
    QTimer firstTurn;
    connect(&firstTurn, &QTimer::timeout, this, [&] {
        if (!called || answered || openAtOnce)
            return;
        openAtOnce = QApplication::activeModalWidget() != nullptr;
        queueReturnAndClick(m_form->windowHandle(), button("cmdEj2")->geometry().center());
    });
    firstTurn.start(1);
    qint64 openedAfterMs = -1;
    const auto opened = [&] {
        openedAfterMs = clock.elapsed();
        // The answer waits for the first turn's look: the answerer's timer may
        // come first in the dialog's event loop, and the answer close it unseen.
        QTRY_VERIFY(openAtOnce);
        // Whatever input is still queued reaches the window now, behind the dialog.
        QWindowSystemInterface::flushWindowSystemEvents();
    };
    const auto call = [&] {
        called = true;
        clock.start();
    };
    ModalAnswerer answerer;
    if (failureBox) {
        answerer.then([&](QWidget *question) {
            answered = question;
            call();
            answer(QStringLiteral("abc"))(question);
        });
        answerer.then([&](QWidget *box) {
            opened();
            QVERIFY(qobject_cast<QMessageBox *>(box));
            QTest::mouseClick(buttonWithText(box, QStringLiteral("Aceptar")), Qt::LeftButton);
        });
        QCOMPARE(
            exitStatusAfter(this, [this] { QTest::mouseClick(button("cmdEj1"), Qt::LeftButton); }),
            1);
    } else {
        answerer.then([&](QWidget *question) {
            opened();
            answer(QStringLiteral("7"))(question);
        });
        call();
        QTest::mouseClick(button("cmdEj1"), Qt::LeftButton);
        QCOMPARE(pane()->text(), QStringLiteral("El número 7 es primo"));
    }
    QVERIFY(answerer.done());
    QVERIFY(openAtOnce);
    QCOMPARE(*openAtOnce, !listening);
    // Coarse: the pause is half a second, and a timer may end a little early.
    if (listening)
        QVERIFY2(openedAfterMs >= 400, qPrintable(QStringLiteral("%1 ms").arg(openedAfterMs)));
}

void TestForm1::badEntryEndsWithFailureReport_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("message");

    const QString nothing = QStringLiteral("No se ha escrito ningún número");
    QTest::newRow("letters") << "abc"
                             << "Return"
                             << "«abc» no es un número";
    QTest::newRow("empty") << ""
                           << "Return" << nothing;
    QTest::newRow("cancel") << "7"
                            << "Cancelar" << nothing;
    QTest::newRow("escape") << "7"
                            << "Escape" << nothing;
    QTest::newRow("dialog closed") << "7"
                                   << "close" << nothing;
    QTest::newRow("out of range") << "40000"
                                  << "Return"
                                  << "«40000» no cabe en un entero";
}

void TestForm1::badEntryEndsWithFailureReport()
{
    QFETCH(QString, entry);
    QFETCH(QString, ending);
    QFETCH(QString, message);

    pane()->printLine(QStringLiteral("earlier output"));
    QString title;
    QString text;
    ModalAnswerer answerer;
    answerer.then(answer(entry, ending));
    answerer.then([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        // Read out on one line, each paragraph a sentence, in a dialog: in
        // an alert GNOME's magnifier would not follow its button.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QVERIFY(accessibleNames(iface).contains(text.simplified()));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), 1);
        QPushButton *ok = buttonWithText(box, QStringLiteral("Aceptar"));
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    const int status =
        exitStatusAfter(this, [this] { QTest::mouseClick(button("cmdEj1"), Qt::LeftButton); });
    QVERIFY2(answerer.done(), "the error box has not opened");
    QCOMPARE(status, 1);
    QCOMPARE(title, QStringLiteral("Valtrena"));
    QVERIFY2(text.contains(message), qPrintable(text));
    QCOMPARE(pane()->text(), QString());
}

void TestForm1::salirEndsWithStatusZero()
{
    pane()->printLine(QStringLiteral("output"));
    QCOMPARE(
        exitStatusAfter(this, [this] { QTest::mouseClick(button("cmdSalir"), Qt::LeftButton); }),
        0);
}

void TestForm1::closingTheWindowEndsWithStatusZero()
{
    QCOMPARE(exitStatusAfter(m_form.get(), [this] { m_form->close(); }), 0);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
