#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <queue>

// Answers the modal windows an action opens, in order: each handler gets the
// next modal widget that appears. Polls the event loop, never sleeps.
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
    void answerNext()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_answered || m_handlers.empty())
            return;
        m_answered = modal;
        Handler handler = std::move(m_handlers.front());
        m_handlers.pop();
        handler(modal);
    }

    QTimer m_poll;
    // Guarded: the next dialog may be built where the last one was.
    QPointer<QWidget> m_answered;
    std::queue<Handler> m_handlers;
};
