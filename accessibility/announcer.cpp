#include "announcer.h"

#include "accessiblefactory.h"

#include <QAccessible>
#include <QEventLoop>
#include <QGuiApplication>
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
    const QString text = m_queued.join(QStringLiteral(". "));
    setAccessibleName(text);
    m_queued.clear();
    show();
    // Qt's UI Automation layer passes on no "shown" event; a value change
    // carrying text it raises as a notification, which Narrator and NVDA speak.
    // Elsewhere the appearance is enough, and AT-SPI would only warn.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        QAccessibleValueChangeEvent event(this, text);
        QAccessible::updateAccessibility(&event);
    }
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
