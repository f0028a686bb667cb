#include "announcer.h"

#include "accessiblefactory.h"

#include <QAccessible>
#include <QEventLoop>
#include <QTimer>

namespace valtrena {

namespace {

// Long enough for a busy screen reader to finish with what came before (the
// key that closed the last dialog, the result just printed), short enough
// not to drag.
constexpr int dialogDelayMs = 500;

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    installAccessibleFactory();
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::queue(const QString &line)
{
    m_queued.append(line);
}

void Announcer::announce()
{
    if (m_queued.isEmpty())
        return;
    // Hidden and shown again, so each announcement is a new appearance.
    hide();
    // One line, each result a sentence: the output modules of speech-dispatcher
    // 0.11 and 0.12 can read parts of a text of three lines or more twice.
    setAccessibleName(m_queued.join(QStringLiteral(". ")));
    m_queued.clear();
    show();
}

void Announcer::announceBeforeDialog()
{
    announce();
    // Without a screen reader listening, nobody needs the wait.
    if (!QAccessible::isActive())
        return;
    QEventLoop pause;
    QTimer::singleShot(dialogDelayMs, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace valtrena
