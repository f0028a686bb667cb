#pragma once

#include "integer.h"

#include <QtGlobal>
#include <limits>

namespace valtrena {

// Throws the overflow Failure for `a operation b = exact`; out of line, as it
// happens once a run at most.
[[noreturn]] void throwIntegerOverflow(Integer a, char16_t operation, Integer b, int exact);

// Both operands fit in 16 bits, so their exact sum or product fits in an int.
inline Integer checkedResult(Integer a, char16_t operation, Integer b, int exact)
{
    if (exact < std::numeric_limits<Integer>::min() || exact > std::numeric_limits<Integer>::max())
        throwIntegerOverflow(a, operation, b, exact);
    return static_cast<Integer>(exact);
}

// Throw an overflow Failure when the exact result leaves the Integer range.
// Inline: the exercises' loops call them on every pass.
inline Integer checkedAdd(Integer a, Integer b)
{
    return checkedResult(a, u'+', b, int{a} + int{b});
}

inline Integer checkedMultiply(Integer a, Integer b)
{
    return checkedResult(a, u'×', b, int{a} * int{b});
}

// Remainder with the sign of the dividend (-7 mod 2 is -1). divisor must not
// be 0. Computed in int, where -32768 % -1 is 0, not a trap.
inline Integer mod(Integer dividend, Integer divisor)
{
    Q_ASSERT(divisor != 0);
    return static_cast<Integer>(int{dividend} % int{divisor});
}

// Real product; a result beyond the double range is an overflow Failure.
double checkedMultiply(double a, double b);

} // namespace valtrena
