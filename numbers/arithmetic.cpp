/*
 * Builds the overflow Failures for 16-bit sums and products, and multiplies reals, failing once
 * the product is no longer finite.
 */
#include "arithmetic.h"

#include "conversions.h"
#include "failure.h"

#include <cmath>

namespace valtrena {

void throwIntegerOverflow(Integer a, char16_t operation, Integer b, int exact)
{
    // The exact int result goes into the text, as in 182 × 182 = 33124.
    throw Failure::resultOverflow(QStringLiteral("%1 %2 %3 = %4")
                                      .arg(integerToText(a), QChar(operation), integerToText(b))
                                      .arg(exact),
                                  Failure::Type::Integer);
}

double checkedMultiply(double a, double b)
{
    const double product = a * b;
    if (!std::isfinite(product))
        throw Failure::resultOverflow(realToText(a) + QStringLiteral(" × ") + realToText(b),
                                      Failure::Type::Real);
    return product;
}

} // namespace valtrena
