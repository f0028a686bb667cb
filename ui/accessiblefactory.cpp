/*
 * Gives Announcer objects a Notification role and plain top-level QWidgets a Window role. Any
 * other object gets null, which leaves it to Qt's other factories.
 */
#include "accessiblefactory.h"

#include <QAccessibleWidget>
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
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    // A function-local static runs its initializer once, so repeated calls install the factory
    // only once.
    static const bool installed = (QAccessible::installFactory(createInterface), true);
    Q_UNUSED(installed);
}

} // namespace valtrena
