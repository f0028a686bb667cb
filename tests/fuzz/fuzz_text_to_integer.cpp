// Any text gives an integer or exactly one failure kind, and the integer is
// the real reading of the same text rounded half to even.
#include "properties.h"

#include <limits>

using namespace valtrena;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QLocale locale = localeFor(data, size);
    const QString text = textOf(data, size);
    const auto integer = outcomeOf([&] { return textToInteger(text, locale); });
    const auto real = outcomeOf([&] { return textToReal(text, locale); });

    if (const auto *kind = std::get_if<Failure::Kind>(&real)) {
        FUZZ_REQUIRE(std::get<Failure::Kind>(integer) == *kind);
        return 0;
    }
    const double rounded = std::nearbyint(std::get<double>(real));
    const bool fits = rounded >= std::numeric_limits<Integer>::min() &&
                      rounded <= std::numeric_limits<Integer>::max();
    if (fits)
        FUZZ_REQUIRE(std::get<Integer>(integer) == rounded);
    else
        FUZZ_REQUIRE(std::get<Failure::Kind>(integer) == Failure::Kind::Overflow);
    return 0;
}
