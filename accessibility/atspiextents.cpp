/*
 * Takes over the AT-SPI object path from Qt's D-Bus bridge. The bridge is unregistered and an
 * ExtentsAnswerer wrapping it is registered in its place, so questions about geometry are answered
 * with AccessibleExtents and every other message goes to the bridge. The two structures and their
 * streaming operators give D-Bus the (iiii) rectangle and the (so) object reference that the
 * replies carry. Both must be registered as metatypes before a reply holding them is sent.
 * interfaceAt and pathOf convert between object paths and interfaces through the QAccessible::Id
 * at the end of each path.
 */
#include "atspiextents.h"

#include "accessibleextents.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

namespace valtrena {

namespace {

// Qt's bridge keeps its bus connection under this name and serves every
// object below this path, each named by its QAccessible::Id.
const QString connectionName = QStringLiteral("a11y");
// Paths below this prefix end either in /root, for the application, or in a decimal id;
// interfaceAt relies on that shape.
const QString objectsPath = QStringLiteral("/org/a11y/atspi/accessible");

// AT-SPI's coordinate types: 0 the screen, 1 the window.
enum CoordType : uint { ScreenCoordinates = 0, WindowCoordinates = 1 };

// AT-SPI's rectangle, (iiii).
struct SpiRect {
    QRect rect;
};

QDBusArgument &operator<<(QDBusArgument &argument, const SpiRect &spi)
{
    argument.beginStructure();
    // The fields are written in AT-SPI's order of x, y, width, height, and the reader below reads
    // them back in the same order.
    argument << spi.rect.x() << spi.rect.y() << spi.rect.width() << spi.rect.height();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SpiRect &spi)
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    argument.beginStructure();
    argument >> x >> y >> width >> height;
    argument.endStructure();
    spi.rect = QRect(x, y, width, height);
    return argument;
}

// AT-SPI's reference to an object, (so): the bus name and the object's path.
struct SpiObject {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const SpiObject &object)
{
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SpiObject &object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace valtrena

Q_DECLARE_METATYPE(valtrena::SpiRect)
Q_DECLARE_METATYPE(valtrena::SpiObject)

namespace valtrena {

namespace {

QAccessibleInterface *interfaceAt(const QString &path)
{
    // The root stands for the application object, which has no numeric id in the path.
    if (path == objectsPath + QStringLiteral("/root"))
        return QAccessible::queryAccessibleInterface(qApp);
    bool isNumber = false;
    // Takes the text after the prefix and its slash; a tail that is not a plain number gives no
    // interface.
    const QAccessible::Id id = path.sliced(objectsPath.size() + 1).toUInt(&isNumber);
    return isNumber ? QAccessible::accessibleInterface(id) : nullptr;
}

QDBusObjectPath pathOf(QAccessibleInterface *iface)
{
    // A missing object is sent as AT-SPI's null path, which is how GetAccessibleAtPoint reports
    // that nothing is at the point.
    if (!iface)
        return QDBusObjectPath(QStringLiteral("/org/a11y/atspi/null"));
    return QDBusObjectPath(objectsPath + QLatin1Char('/') +
                           QString::number(QAccessible::uniqueId(iface)));
}

// The questions whose answers say where something is drawn, answered here.
class ExtentsAnswerer : public QDBusVirtualObject {
public:
    // Because the answerer is parented to the bridge, it is deleted along with the bridge.
    explicit ExtentsAnswerer(QDBusVirtualObject *bridge)
        : QDBusVirtualObject(bridge)
        , m_bridge(bridge)
    {
    }

    // Introspection is left to the bridge, so the interfaces a client sees do not change.
    QString introspect(const QString &path) const override { return m_bridge->introspect(path); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QVariant reply = answer(message, connection);
        // An invalid answer means the question is not one handled here, so the message goes to
        // Qt's bridge; otherwise the list's items become the reply's arguments.
        if (!reply.isValid())
            return m_bridge->handleMessage(message, connection);
        return connection.send(message.createReply(reply.toList()));
    }

private:
    static QVariant answer(const QDBusMessage &message, const QDBusConnection &connection)
    {
        const QList<QVariant> arguments = message.arguments();
        // The coordinate type comes last; GetSize has none, and none is the screen.
        const uint coordType = arguments.isEmpty() ? ScreenCoordinates : arguments.last().toUInt();
        // A path no longer than the prefix is not an object under it, and any other coordinate
        // type is not understood; both cases go to the bridge.
        if (message.path().size() <= objectsPath.size() ||
            (coordType != ScreenCoordinates && coordType != WindowCoordinates))
            return {};
        QAccessibleInterface *iface = interfaceAt(message.path());
        // Unknown ids and objects that are no longer valid are also left to the bridge.
        if (!iface || !iface->isValid())
            return {};
        const auto origin = coordType == ScreenCoordinates ? AccessibleExtents::Origin::Screen
                                                           : AccessibleExtents::Origin::Window;
        const QString member = message.member();
        // Each member is matched together with its argument count, so a call of the same name with
        // another signature falls through to the bridge; GetExtents takes only the coordinate
        // type.
        if (member == QLatin1String("GetExtents") && arguments.size() == 1) {
            const SpiRect extents{AccessibleExtents::ofObject(iface, origin)};
            return QVariantList{QVariant::fromValue(extents)};
        }
        if (member == QLatin1String("GetSize") && arguments.isEmpty()) {
            const QRect extents = AccessibleExtents::ofObject(iface, origin);
            return QVariantList{extents.width(), extents.height()};
        }
        if (member == QLatin1String("GetPosition") && arguments.size() == 1) {
            const QRect extents = AccessibleExtents::ofObject(iface, origin);
            return QVariantList{extents.x(), extents.y()};
        }
        // Contains takes x, y and the coordinate type, and compares the point in the same pixels
        // and origin as the extents.
        if (member == QLatin1String("Contains") && arguments.size() == 3) {
            const QPoint point(arguments.at(0).toInt(), arguments.at(1).toInt());
            return QVariantList{AccessibleExtents::ofObject(iface, origin).contains(point)};
        }
        if (member == QLatin1String("GetAccessibleAtPoint") && arguments.size() == 3) {
            const QPoint point(arguments.at(0).toInt(), arguments.at(1).toInt());
            // The reply pairs this connection's unique bus name with the path, so a client can
            // address the object that was found.
            const SpiObject object{connection.baseService(),
                                   pathOf(AccessibleExtents::objectAt(iface, point, origin))};
            return QVariantList{QVariant::fromValue(object)};
        }
        // This is answered only for objects with text, and the reply is four separate integers,
        // not a structure.
        if (member == QLatin1String("GetCharacterExtents") && arguments.size() == 2 &&
            iface->textInterface()) {
            const QRect extents =
                AccessibleExtents::ofCharacter(iface, arguments.at(0).toInt(), origin);
            return QVariantList{extents.x(), extents.y(), extents.width(), extents.height()};
        }
        return {};
    }

    // Qt's own object, our parent.
    QDBusVirtualObject *m_bridge;
};

} // namespace

void answerExtentsOnTheAccessibilityBus()
{
    QDBusConnection connection(connectionName);
    QObject *registered = connection.objectRegisteredAt(objectsPath);
    auto *bridge = qobject_cast<QDBusVirtualObject *>(registered);
    // Only a virtual object registered by Qt's bridge is wrapped; if an ExtentsAnswerer is already
    // there, a second call does nothing, and with nothing registered there is nothing to wrap.
    if (!bridge || dynamic_cast<ExtentsAnswerer *>(bridge))
        return;
    qDBusRegisterMetaType<SpiRect>();
    qDBusRegisterMetaType<SpiObject>();
    // The path is freed first so the answerer can take it; SubPath makes the answerer receive
    // every object path below it.
    connection.unregisterObject(objectsPath);
    connection.registerVirtualObject(objectsPath, new ExtentsAnswerer(bridge),
                                     QDBusConnection::SubPath);
}

} // namespace valtrena
