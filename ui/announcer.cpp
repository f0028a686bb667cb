#include "announcer.h"

#include "accessiblefactory.h"

#include <QEventLoop>
#include <QTimer>

namespace valtrena {

namespace {

// Long enough for a screen reader to take the notification on a busy
// machine, short enough to pass unnoticed.
constexpr int dialogDelayMs = 250;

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
    setAccessibleName(m_queued.join(QLatin1Char('\n')));
    m_queued.clear();
    show();
}

void Announcer::announceBeforeDialog()
{
    if (m_queued.isEmpty())
        return;
    announce();
    QEventLoop pause;
    QTimer::singleShot(dialogDelayMs, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace valtrena
