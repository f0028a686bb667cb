/*
 * Loads Qt's Spanish catalogue from resources once per application, and reads Qt's button words
 * through it.
 */
#include "qtspanish.h"

#include <QCoreApplication>
#include <QTranslator>

namespace valtrena {

namespace {

const char catalogueName[] = "qtbase_es";

} // namespace

void installQtSpanish()
{
    QCoreApplication *application = QCoreApplication::instance();
    const QString name = QLatin1String(catalogueName);
    // The translator is named after the catalogue and owned by the application, so a second call
    // finds it and returns.
    if (application->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *catalogue = new QTranslator(application);
    catalogue->setObjectName(name);
    // Stored uncompressed, so Qt reads it in place instead of copying it.
    if (catalogue->load(name, QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(catalogue);
}

QString okText()
{
    // Qt's standard button words live in the QPlatformTheme context; without the catalogue the
    // English word comes back.
    return QCoreApplication::translate("QPlatformTheme", "OK");
}

QString cancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace valtrena
