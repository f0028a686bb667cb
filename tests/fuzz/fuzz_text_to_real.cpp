// Any text gives a finite real or exactly one failure kind; accepted text holds
// only blanks, a sign, digits and the separator; an ordinary value written
// back as text reads back to the same 15 significant digits.
#include "properties.h"

using namespace valtrena;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QLocale locale = localeFor(data, size);
    const QString text = textOf(data, size);
    const auto real = outcomeOf([&] { return textToReal(text, locale); });
    if (std::holds_alternative<Failure::Kind>(real)) {
        FUZZ_REQUIRE(!text.trimmed().isEmpty() ||
                     std::get<Failure::Kind>(real) == Failure::Kind::TypeMismatch);
        return 0;
    }

    const double value = std::get<double>(real);
    FUZZ_REQUIRE(std::isfinite(value));
    for (const QChar c : text.trimmed())
        FUZZ_REQUIRE(c.isDigit() || c == u'+' || c == u'-' || locale.decimalPoint() == c);
    if (isOrdinaryMagnitude(value))
        FUZZ_REQUIRE(sameTo15Digits(value, textToReal(realToText(value, locale), locale)));
    return 0;
}
