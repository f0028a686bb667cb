#include "accessiblefactory.h"

#include "atspiextents.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace valtrena {

namespace {

QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("valtrena::Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    // A dialog, as GTK 4 presents its alert dialogs: GNOME's magnifier follows
    // the keyboard only inside frames, dialogs and windows, not alerts.
    if (className == QLatin1String("QMessageBox"))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

// The platform's bridge comes up when a screen reader or magnifier starts
// listening, and only after it says so: the extents are taken over a turn of
// the event loop later.
class BridgeWatcher : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(qApp, &answerExtentsOnTheAccessibilityBus,
                                      Qt::QueuedConnection);
    }
};

} // namespace

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        static BridgeWatcher watcher;
        QAccessible::installActivationObserver(&watcher);
        watcher.accessibilityActiveChanged(QAccessible::isActive());
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace valtrena
