#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <queue>

// Answers the modal windows an action opens, in order: each handler gets the
// next modal widget that appears. Polls the event loop, never sleeps.
//
// A failed check leaves no dialog behind to block the test: once the test has
// failed, or when a dialog comes that no handler expects, or a handler leaves
// its dialog open, the dialog is closed.
class ModalAnswerer : public QObject {
public:
    using Handler = std::function<void(QWidget *)>;

    ModalAnswerer()
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswerer::answerNext);
        m_poll.start(5);
    }

    void then(Handler handler) { m_handlers.push(std::move(handler)); }
    bool done() const { return m_handlers.empty(); }

private:
    // A modal widget is never left open here, so one seen again has been
    // shown again: a dialog object that asks twice gets the next answer.
    void answerNext()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (QTest::currentTestFailed() || m_handlers.empty()) {
            closeFailing(modal, QStringLiteral("unexpected dialog: "));
            return;
        }
        // Guarded: the handler may delete the dialog.
        const QPointer<QWidget> answered = modal;
        Handler handler = std::move(m_handlers.front());
        m_handlers.pop();
        handler(modal);
        if (answered && QApplication::activeModalWidget() == answered)
            closeFailing(modal, QStringLiteral("still open after its answer: "));
    }

    // Closes `modal`; fails the test with `why` unless it has failed already.
    static void closeFailing(QWidget *modal, const QString &why)
    {
        if (!QTest::currentTestFailed()) {
            const QString what = QString::fromLatin1(modal->metaObject()->className()) +
                                 QLatin1Char(' ') + modal->windowTitle();
            QTest::qFail(qPrintable(why + what), __FILE__, __LINE__);
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer m_poll;
    std::queue<Handler> m_handlers;
};
