#include "failurereport.h"

#include "failure.h"

#include <QMessageBox>

namespace valtrena {

namespace {

QString decimalSeparatorName(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    if (point == QLatin1String(","))
        return QStringLiteral("la coma (por ejemplo 2,5)");
    if (point == QLatin1String("."))
        return QStringLiteral("el punto (por ejemplo 2.5)");
    return QStringLiteral("«%1»").arg(point);
}

QString typeMismatchMessage(const QString &entry, const QLocale &locale)
{
    const QString what = entry.isEmpty() ? QStringLiteral("No se ha escrito ningún número.")
                                         : QStringLiteral("«%1» no es un número.").arg(entry);
    return QStringLiteral("Error: tipos no coincidentes.\n\n%1\nEscribe solo cifras, con un signo "
                          "menos delante si es negativo; el separador decimal es %2.")
        .arg(what, decimalSeparatorName(locale));
}

QString overflowMessage()
{
    return QStringLiteral("Error: desbordamiento.\n\nEl número no cabe en el tipo de dato. Los "
                          "números enteros deben estar entre -32768 y 32767.");
}

} // namespace

QString failureMessage(const Failure &failure, const QLocale &locale)
{
    switch (failure.kind()) {
    case Failure::Kind::TypeMismatch:
        return typeMismatchMessage(failure.entry(), locale);
    case Failure::Kind::Overflow:
        return overflowMessage();
    }
    Q_UNREACHABLE();
}

void reportFailure(QWidget *parent, const Failure &failure)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Valtrena"), failureMessage(failure),
                    QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace valtrena
