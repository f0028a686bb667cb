#pragma once

#include "conversions.h"
#include "failure.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <variant>

#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition))                                                                          \
            std::abort();                                                                          \
    } while (false)

// What a conversion gave: a value or exactly one failure kind. Any other
// exception escapes and libFuzzer reports it.
template <typename T> using Outcome = std::variant<T, valtrena::Failure::Kind>;

template <typename Convert> auto outcomeOf(Convert convert) -> Outcome<decltype(convert())>
{
    try {
        return convert();
    } catch (const valtrena::Failure &failure) {
        return failure.kind();
    }
}

// The first byte picks the locale, one for each kind of decimal separator
// that locales use: the comma, the point and the Arabic separator.
inline QLocale localeFor(const uint8_t *data, size_t size)
{
    static const QLocale locales[] = {QLocale(QLocale::Spanish, QLocale::Spain),
                                      QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::Arabic, QLocale::Egypt)};
    return locales[size == 0 ? 0 : data[0] % 3];
}

inline QString textOf(const uint8_t *data, size_t size)
{
    if (size == 0)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
}

// Magnitudes that must be written without exponent. (Just below 1e15 or
// 1e-4, rounding to 15 digits may add one.)
inline bool isOrdinaryMagnitude(double value)
{
    const double magnitude = std::abs(value);
    return magnitude == 0 || (magnitude >= 1e-4 && magnitude <= 1e14);
}

// Equal in the first 15 significant digits.
inline bool sameTo15Digits(double a, double b)
{
    return std::abs(a - b) <= std::abs(a) * 1e-14;
}

// A finite value written as text holds only ASCII digits, signs, "E" and the
// separator; it reads back to the same 15 digits, and writing that gives the
// same text again.
inline void requireReadsBack(double value, const QLocale &locale)
{
    const QString text = valtrena::realToText(value, locale);
    const QString withoutSeparator = QString(text).remove(locale.decimalPoint());
    for (const QChar c : withoutSeparator)
        FUZZ_REQUIRE((c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'E');
    const auto back = outcomeOf([&] { return valtrena::textToReal(text, locale); });
    FUZZ_REQUIRE(std::holds_alternative<double>(back));
    FUZZ_REQUIRE(sameTo15Digits(value, std::get<double>(back)));
    FUZZ_REQUIRE(valtrena::realToText(std::get<double>(back), locale) == text);
}

// The integer reading of `text`, worked out on the text alone: the exponent
// moves the separator through the digits, then the whole part is read and the
// digits after it, compared as text with "5", decide the rounding.
inline Outcome<valtrena::Integer> expectedInteger(const QString &text, const QLocale &locale)
{
    using Kind = valtrena::Failure::Kind;
    const QRegularExpression grammar(
        QStringLiteral("^([+-]?)([0-9]*)(?:%1([0-9]*))?(?:[Ee]([+-]?)([0-9]+))?$")
            .arg(QRegularExpression::escape(locale.decimalPoint())));
    const QRegularExpressionMatch match = grammar.match(text.trimmed());
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) == 0)
        return Kind::TypeMismatch;

    QString digits = match.captured(2) + match.captured(3);
    const bool zero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString exponentDigits = match.captured(5);
    exponentDigits.remove(QRegularExpression(QStringLiteral("^0+")));
    // Beyond six exponent digits the text is either below 0,5 or far beyond
    // the range, since fuzz inputs are short.
    const bool hugeExponent = exponentDigits.size() > 6;
    const qint64 exponent = hugeExponent ? 10'000'000 : exponentDigits.toLongLong();
    const bool shrinks = match.captured(4) == QLatin1String("-");
    const qint64 point = match.capturedLength(2) + (shrinks ? -exponent : exponent);
    if (zero || point < 0)
        return valtrena::Integer(0);
    if (point > digits.size() + 10)
        return Kind::Overflow;
    digits += QString(qMax<qint64>(0, point - digits.size()), QLatin1Char('0'));

    QString whole = digits.left(point);
    QString fraction = digits.mid(point);
    whole.remove(QRegularExpression(QStringLiteral("^0+")));
    fraction.remove(QRegularExpression(QStringLiteral("0+$")));
    if (whole.size() > 5)
        return Kind::Overflow;
    int value = whole.toInt(); // 0 when empty
    if (fraction > QLatin1String("5") || (fraction == QLatin1String("5") && value % 2 == 1))
        ++value;
    if (match.captured(1) == QLatin1String("-"))
        value = -value;
    if (value < -32768 || value > 32767)
        return Kind::Overflow;
    return valtrena::Integer(value);
}
