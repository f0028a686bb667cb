#pragma once

#include "conversions.h"
#include "failure.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <variant>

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

// The first byte picks the locale, so both separators get explored.
inline QLocale localeFor(const uint8_t *data, size_t size)
{
    const bool spanish = size == 0 || data[0] % 2 == 0;
    return spanish ? QLocale(QLocale::Spanish, QLocale::Spain)
                   : QLocale(QLocale::English, QLocale::UnitedStates);
}

inline QString textOf(const uint8_t *data, size_t size)
{
    if (size == 0)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
}

// Magnitudes that must be written without exponent, so their text reads
// back. (Just below 1e15 or 1e-4, rounding to 15 digits may add one.)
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

#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition))                                                                          \
            std::abort();                                                                          \
    } while (false)
