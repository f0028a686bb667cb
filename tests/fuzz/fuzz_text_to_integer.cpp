// Any text gives the integer, or the failure kind, that the text itself
// calls for when worked out digit by digit.
#include "properties.h"

using namespace valtrena;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QLocale locale = localeFor(data, size);
    const QString text = textOf(data, size);
    FUZZ_REQUIRE(outcomeOf([&] { return textToInteger(text, locale); }) ==
                 expectedInteger(text, locale));
    return 0;
}
