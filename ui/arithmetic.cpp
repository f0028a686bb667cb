#include "arithmetic.h"

#include "failure.h"

#include <QtGlobal>
#include <cmath>
#include <limits>

namespace valtrena {

namespace {

// Both operands fit in 16 bits, so their exact sum or product fits in an int.
Integer narrowed(int exact)
{
    if (exact < std::numeric_limits<Integer>::min() || exact > std::numeric_limits<Integer>::max())
        throw Failure::overflow();
    return static_cast<Integer>(exact);
}

} // namespace

Integer checkedAdd(Integer a, Integer b)
{
    return narrowed(int{a} + int{b});
}

Integer checkedMultiply(Integer a, Integer b)
{
    return narrowed(int{a} * int{b});
}

Integer mod(Integer dividend, Integer divisor)
{
    Q_ASSERT(divisor != 0);
    // Computed in int: -32768 % -1 is 0 there, not a trap.
    return static_cast<Integer>(int{dividend} % int{divisor});
}

double checkedMultiply(double a, double b)
{
    const double product = a * b;
    if (!std::isfinite(product))
        throw Failure::overflow();
    return product;
}

} // namespace valtrena
