#include "contrastwatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace valtrena {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString contrastKey = QStringLiteral("contrast");
const QString gnomeGroup = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString gnomeKey = QStringLiteral("high-contrast");

// Older portals wrap Read's value in a second variant.
QVariant unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

ContrastWatcher::ContrastWatcher(QObject *parent)
    : QObject(parent)
{
    read(appearanceGroup, contrastKey);
    read(gnomeGroup, gnomeKey);
    // The whole message: Qt 6.4 refuses a slot of (QString, QString,
    // QDBusVariant) until its D-Bus types happen to be registered.
    QDBusConnection::sessionBus().connect(portalService, portalPath, settingsInterface,
                                          QStringLiteral("SettingChanged"), this,
                                          SLOT(settingChanged(QDBusMessage)));
}

void ContrastWatcher::settingChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3)
        return;
    const QString group = arguments.at(0).toString();
    const QString key = arguments.at(1).toString();
    if ((group == appearanceGroup && key == contrastKey) ||
        (group == gnomeGroup && key == gnomeKey))
        take(group, arguments.at(2));
}

// Asked without waiting: a portal that is slow to start does not hold up the
// window.
void ContrastWatcher::read(const QString &group, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("Read"));
    call << group << key;
    auto *pending =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, group, pending] {
        const QDBusPendingReply<QDBusVariant> reply = *pending;
        if (!reply.isError())
            take(group, reply.value().variant());
        pending->deleteLater();
    });
}

// The portal's "contrast" is 1 for high contrast, GNOME's key a boolean; the
// portal's, where it has one, is the desktop's answer.
void ContrastWatcher::take(const QString &group, const QVariant &value)
{
    const QVariant setting = unwrapped(value);
    if (group == appearanceGroup)
        m_portalContrast = setting.toUInt() == 1;
    else
        m_gnomeHighContrast = setting.toBool();
    const bool on = m_portalContrast.value_or(m_gnomeHighContrast.value_or(false));
    if (m_reported != on) {
        m_reported = on;
        emit highContrastChanged(on);
    }
}

} // namespace valtrena
