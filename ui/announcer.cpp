#include "announcer.h"

#include "accessiblefactory.h"

namespace valtrena {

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

} // namespace valtrena
