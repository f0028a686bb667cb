#include "exercises.h"

#include "arithmetic.h"
#include "console.h"
#include "conversions.h"

namespace valtrena {

void sumOfEvens(Console &console)
{
    console.clear();
    Integer sum = 0;
    Integer n = 0;
    do {
        n = textToInteger(
            console.askText(QStringLiteral("Introduce un número natural (0 para terminar)")));
        // The remainder takes the dividend's sign: negative odd numbers give -1.
        if (mod(n, 2) == 0)
            sum = checkedAdd(sum, n);
    } while (n != 0);
    console.printInteger(sum);
}

} // namespace valtrena
