#include "exercises.h"

#include "arithmetic.h"
#include "console.h"
#include "conversions.h"

#include <cmath>

namespace valtrena {

void digitCount(Console &console)
{
    console.clear();
    const double x = textToReal(console.askText(QStringLiteral("Introduce un número natural")));

    Integer a = 1;
    // Against the magnitude, so -123 has 3 digits; going on at equality gives
    // 10 its true 2. 10^309 is infinite, so a stays far below its limit.
    while (std::pow(10.0, a) <= std::abs(x))
        a = checkedAdd(a, 1);

    console.printLine(QStringLiteral("El número ") + realToText(x) + QStringLiteral(" tiene ") +
                      integerToText(a) + QStringLiteral(" dígitos"));
}

} // namespace valtrena
