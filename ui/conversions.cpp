#include "conversions.h"

#include "failure.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace valtrena {

namespace {

constexpr int significantDigits = 15;

QRegularExpression numberPattern(const QString &decimalPoint)
{
    const QString point = QRegularExpression::escape(decimalPoint);
    return QRegularExpression(QStringLiteral("^[+-]?(?:[0-9]+(?:%1[0-9]*)?|%1[0-9]+)$").arg(point));
}

} // namespace

double textToReal(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (!numberPattern(locale.decimalPoint()).match(trimmed).hasMatch())
        throw Failure::typeMismatch(text);

    QString plain = trimmed;
    plain.replace(locale.decimalPoint(), QStringLiteral("."));
    const double value = QLocale::c().toDouble(plain);
    // The pattern admits only numbers, so a refusal is a range error: too
    // large is an overflow, too small has already been rounded to zero.
    if (std::isinf(value))
        throw Failure::overflow();
    return value;
}

Integer textToInteger(const QString &text, const QLocale &locale)
{
    const double rounded = std::nearbyint(textToReal(text, locale)); // halves to even
    if (rounded < std::numeric_limits<Integer>::min() ||
        rounded > std::numeric_limits<Integer>::max())
        throw Failure::overflow();
    return static_cast<Integer>(rounded);
}

QString integerToText(Integer value)
{
    return QString::number(value);
}

QString realToText(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // Adding 0.0 turns -0 into 0, which is what the user typed or meant.
    return plain.toString(value + 0.0, 'g', significantDigits);
}

} // namespace valtrena
