#pragma once

#include <QStringList>
#include <QWidget>

namespace valtrena {

// Tells screen readers the results without moving the focus: a notification
// that shows with the lines printed since the last announcement. Screen
// readers speak a notification as it appears; sighted users see nothing.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void queue(const QString &line);
    // Speaks the queued lines, if any. Call it once a dialog has closed: a
    // screen reader cuts speech short when a window goes.
    void announce();
    // The same, just before a dialog opens. Screen readers take window events
    // before any other and cut speech short for them, so while one listens
    // the dialog waits a moment, user input with it, for what came before.
    void announceBeforeDialog();

private:
    QStringList m_queued;
};

} // namespace valtrena
