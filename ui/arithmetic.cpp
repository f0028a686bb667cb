/*
 * Real multiplication that throws the overflow Failure whenever the product is infinite or NaN.
 */
#include "arithmetic.h"

#include "failure.h"

#include <cmath>

namespace valtrena {

void throwOverflow()
{
    throw Failure::overflow();
}

double checkedMultiply(double a, double b)
{
    const double product = a * b;
    if (!std::isfinite(product))
        throwOverflow();
    return product;
}

} // namespace valtrena
