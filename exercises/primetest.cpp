/*
 * Reads one integer and finds its smallest divisor from 2 up; the number is prime when that
 * divisor is the number itself.
 */
#include "exercises.h"

#include "arithmetic.h"
#include "console.h"
#include "conversions.h"

namespace valtrena {

void primeTest(Console &console)
{
    console.clear();
    const Integer n =
        textToInteger(console.askText(QStringLiteral("Introduce un número positivo")));

    Integer d = 2;
    // d never passes n, so d + 1 stays in range.
    while (mod(n, d) != 0 && d < n)
        d = checkedAdd(d, 1);

    // For n of 1 or less the loop stops at d = 2, so the verdict is no es primo.
    const QString verdict = d == n ? QStringLiteral(" es primo") : QStringLiteral(" no es primo");
    console.printLine(QStringLiteral("El número ") + integerToText(n) + verdict);
}

} // namespace valtrena
