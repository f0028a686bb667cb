#include "platformchoice.h"

namespace valtrena {

namespace {

// Whether the command line names a platform as Qt reads it: -platform or
// --platform followed by its value.
bool namesPlatform(const QStringList &arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return true;
    }
    return false;
}

} // namespace

QByteArray preferredPlatform(const QByteArray &chosenPlatform, const QByteArray &xDisplay,
                             const QStringList &arguments)
{
    if (!chosenPlatform.isEmpty() || xDisplay.isEmpty() || namesPlatform(arguments))
        return {};
    // Wayland stays as the way out where the X display does not answer.
    return QByteArrayLiteral("xcb;wayland");
}

} // namespace valtrena
