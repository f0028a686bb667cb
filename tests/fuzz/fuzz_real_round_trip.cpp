// Any finite double written as text reads back to its first 15 significant
// digits; only very large or very small values get an exponent.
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
    FUZZ_REQUIRE(!realToText(value, locale).contains(u'E') || !isOrdinaryMagnitude(value));
    requireReadsBack(value, locale);
    return 0;
}
