#include "conversions.h"

#include "failure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace valtrena {

namespace {

constexpr int significantDigits = 15;
// Rounded to 15 digits, the largest doubles would be written as
// 1.79769313486232E+308, beyond the largest double; they are written as this,
// so that whatever is written reads back.
constexpr double largestWritten = 1.79769313486231e308;
// Far beyond any double's exponent, and small enough to add up without
// overflowing.
constexpr qint64 exponentLimit = 1'000'000'000;

// A number as typed: its digits without the separator, how many of them stand
// before the separator, and the exponent after "E".
struct Decimal {
    bool negative = false;
    QString digits;
    qsizetype wholeDigits = 0;
    qint64 exponent = 0;
};

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a run of ASCII digits from `text` at `i` into `digits`.
void takeDigits(QStringView text, qsizetype &i, QString &digits)
{
    while (i < text.size() && isAsciiDigit(text[i]))
        digits += text[i++];
}

// The index of the first digit other than 0, or -1.
qsizetype firstNonZero(QStringView digits)
{
    const auto it = std::find_if(digits.begin(), digits.end(), [](QChar c) { return c != u'0'; });
    return it == digits.end() ? -1 : it - digits.begin();
}

bool takeSign(QStringView text, qsizetype &i)
{
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        return text[i++] == u'-';
    return false;
}

// [sign] digits [separator digits] [E [sign] digits], at least one digit
// before the exponent.
std::optional<Decimal> parse(QStringView text, QStringView decimalPoint)
{
    Decimal number;
    qsizetype i = 0;
    number.negative = takeSign(text, i);
    takeDigits(text, i, number.digits);
    number.wholeDigits = number.digits.size();
    if (text.mid(i).startsWith(decimalPoint)) {
        i += decimalPoint.size();
        takeDigits(text, i, number.digits);
    }
    if (number.digits.isEmpty())
        return std::nullopt;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        const bool negative = takeSign(text, i);
        QString exponent;
        takeDigits(text, i, exponent);
        if (exponent.isEmpty())
            return std::nullopt;
        for (QChar digit : std::as_const(exponent))
            number.exponent = std::min(number.exponent * 10 + digit.digitValue(), exponentLimit);
        if (negative)
            number.exponent = -number.exponent;
    }
    if (i != text.size())
        return std::nullopt;
    return number;
}

Decimal parseOrThrow(const QString &text, const QLocale &locale)
{
    const std::optional<Decimal> number = parse(QStringView(text).trimmed(), locale.decimalPoint());
    if (!number)
        throw Failure::typeMismatch(text);
    return *number;
}

// The integer nearest to `number`, halves to even, decided on the digits
// themselves: a double would make 2,5000000000000000001 a tie. None when the
// magnitude reaches a million.
std::optional<int> nearestInteger(const Decimal &number)
{
    const qsizetype first = firstNonZero(number.digits);
    if (first < 0)
        return 0;
    const QStringView significant = QStringView(number.digits).mid(first);
    // Where the separator falls, counted from the first significant digit.
    const qint64 point = qint64(number.wholeDigits) - first + number.exponent;
    if (point > 6)
        return std::nullopt;
    int whole = 0;
    for (qint64 i = 0; i < point; ++i)
        whole = whole * 10 + (i < significant.size() ? significant[i].digitValue() : 0);
    const bool hasNext = point >= 0 && point < significant.size();
    const QChar next = hasNext ? significant[point] : QChar(u'0');
    const bool moreAfter = hasNext && firstNonZero(significant.mid(point + 1)) >= 0;
    const bool up = next > u'5' || (next == u'5' && (moreAfter || whole % 2 == 1));
    const int magnitude = whole + (up ? 1 : 0);
    return number.negative ? -magnitude : magnitude;
}

} // namespace

double textToReal(const QString &text, const QLocale &locale)
{
    const Decimal number = parseOrThrow(text, locale);
    const qint64 exponent = number.exponent - (number.digits.size() - number.wholeDigits);
    const QString plain = (number.negative ? QStringLiteral("-") : QString()) + number.digits +
                          QLatin1Char('e') + QString::number(exponent);
    // The text is a number, so a refusal is a range error: too large is an
    // overflow, too small has already been rounded to zero.
    const double value = QLocale::c().toDouble(plain);
    if (std::isinf(value))
        throw Failure::entryOverflow(text, Failure::Type::Real);
    return value;
}

Integer textToInteger(const QString &text, const QLocale &locale)
{
    const std::optional<int> value = nearestInteger(parseOrThrow(text, locale));
    if (!value || *value < std::numeric_limits<Integer>::min() ||
        *value > std::numeric_limits<Integer>::max())
        throw Failure::entryOverflow(text, Failure::Type::Integer);
    return static_cast<Integer>(*value);
}

QString integerToText(Integer value)
{
    return QString::number(value);
}

QString realToText(double value, const QLocale &locale)
{
    // Adding 0.0 turns -0 into 0, which is what the user typed or meant.
    const double shown = std::clamp(value + 0.0, -largestWritten, largestWritten);
    QString text = QString::number(shown, 'g', significantDigits).toUpper();
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

} // namespace valtrena
