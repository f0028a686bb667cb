/*
 * Asks for numbers until 0 and prints, for each nonzero one, its products with 1 through 9, one
 * row each, in real arithmetic.
 */
#include "exercises.h"

#include "arithmetic.h"
#include "console.h"
#include "conversions.h"

namespace valtrena {

void multiplicationTable(Console &console)
{
    double x = 0;
    do {
        x = textToReal(
            console.askText(QStringLiteral("¿La tabla de qué número natural (0 para terminar)?")));
        if (x != 0) {
            // Each table replaces the previous one; 0 leaves the last in view.
            console.clear();
            for (Integer i = 1; i <= 9; ++i) {
                // A real multiply, not the Integer one: 1E308 x 2 is infinite and throws a
                // Failure, ending the exercise mid-table.
                const double product = checkedMultiply(x, static_cast<double>(i));
                console.printLine(realToText(x) + QStringLiteral(" x ") + integerToText(i) +
                                  QStringLiteral(" = ") + realToText(product));
            }
        }
    } while (x != 0);
}

} // namespace valtrena
