/*
 * Prints the square of each integer entered, until 0, which prints nothing; 182 squared is 33124,
 * beyond 16 bits, and throws.
 */
#include "exercises.h"

#include "arithmetic.h"
#include "console.h"
#include "conversions.h"

namespace valtrena {

void squaresUntilZero(Console &console)
{
    console.clear();
    Integer n = 0;
    do {
        n = textToInteger(console.askText(QStringLiteral("Introduce un número (0 para terminar)")));
        if (n != 0)
            console.printInteger(checkedMultiply(n, n));
    } while (n != 0);
}

} // namespace valtrena
