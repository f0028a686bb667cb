#pragma once

#include <QObject>
#include <optional>

class QDBusMessage;

namespace valtrena {

// Whether the desktop asks for high contrast, now and whenever it changes:
// the freedesktop settings portal's "contrast" where it has that key (GNOME
// 47 on), GNOME's own "high-contrast" through the same portal where it has
// not (GNOME 43). Qt 6.4 and 6.8 report neither. Without a portal, on
// Windows and under KDE Plasma (whose colour schemes reach Qt through its
// theme), it never signals.
class ContrastWatcher : public QObject {
    Q_OBJECT

public:
    explicit ContrastWatcher(QObject *parent = nullptr);

signals:
    void highContrastChanged(bool on);

#if VALTRENA_SETTINGS_PORTAL
private slots:
    void settingChanged(const QDBusMessage &message);
#endif

private:
    void read(const QString &group, const QString &key);
    void take(const QString &group, const QVariant &value);

    std::optional<bool> m_portalContrast;
    std::optional<bool> m_gnomeHighContrast;
    // Off until the desktop says otherwise: the desktop's own palette is
    // left alone unless high contrast comes on.
    bool m_reported = false;
};

} // namespace valtrena
