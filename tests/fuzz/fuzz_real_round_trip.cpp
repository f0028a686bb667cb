// Any double written as text without exponent reads back with its first 15
// significant digits; only very large or very small values get an exponent.
#include "properties.h"

#include <cstring>

using namespace valtrena;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    double value = 0;
    if (size < 1 + sizeof value)
        return 0;
    std::memcpy(&value, data + 1, sizeof value);
    if (!std::isfinite(value))
        return 0;

    const QLocale locale = localeFor(data, size);
    const QString text = realToText(value, locale);
    const bool exponent = text.contains(locale.exponential(), Qt::CaseInsensitive);
    FUZZ_REQUIRE(!exponent || !isOrdinaryMagnitude(value));
    if (!exponent) {
        const auto back = outcomeOf([&] { return textToReal(text, locale); });
        FUZZ_REQUIRE(std::holds_alternative<double>(back));
        FUZZ_REQUIRE(sameTo15Digits(value, std::get<double>(back)));
    }
    return 0;
}
