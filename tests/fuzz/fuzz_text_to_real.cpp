// Any text gives a finite real or exactly one failure kind; accepted text
// holds only blanks, signs, ASCII digits, the exponent mark and the
// separator; the value read is written back as text that reads back.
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
    const QString accepted = text.trimmed().remove(locale.decimalPoint());
    for (const QChar c : accepted)
        FUZZ_REQUIRE((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'E' || c == u'e');
    requireReadsBack(value, locale);
    return 0;
}
