#include "conversions.h"

#include "failure.h"

#include <cmath>
#include <limits>

namespace valtrena {

namespace {

constexpr int significantDigits = 15;

// [sign] digits [separator digits], at least one digit, ASCII digits only.
bool isPlainNumber(QStringView text, QStringView decimalPoint)
{
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text = text.mid(1);
    bool seenPoint = false;
    qsizetype digits = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (!seenPoint && text.mid(i).startsWith(decimalPoint)) {
            seenPoint = true;
            i += decimalPoint.size();
        } else if (text[i] >= u'0' && text[i] <= u'9') {
            ++digits;
            ++i;
        } else {
            return false;
        }
    }
    return digits > 0;
}

} // namespace

double textToReal(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (!isPlainNumber(trimmed, locale.decimalPoint()))
        throw Failure::typeMismatch(text);

    QString plain = trimmed;
    plain.replace(locale.decimalPoint(), QStringLiteral("."));
    const double value = QLocale::c().toDouble(plain);
    // The check admits only numbers, so a refusal is a range error: too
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
