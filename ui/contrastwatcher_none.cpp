#include "contrastwatcher.h"

namespace valtrena {

// No settings portal here: the platform's own theme is all there is.
ContrastWatcher::ContrastWatcher(QObject *parent)
    : QObject(parent)
{
}

} // namespace valtrena
