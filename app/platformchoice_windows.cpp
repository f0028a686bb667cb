#include "platformchoice.h"

namespace valtrena {

// Windows has a platform of its own and no other: a DISPLAY inherited under
// Wine, or set for an X server on Windows, is no reason to ask for X11.
QByteArray preferredPlatform(const QByteArray &, const QByteArray &, const QStringList &)
{
    return {};
}

} // namespace valtrena
