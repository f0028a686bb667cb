#pragma once

#include <cstdint>

namespace valtrena {

// The program's integer: 16 bits, signed. Every sum and product is checked.
using Integer = std::int16_t;

// Throw an overflow Failure when the exact result leaves the Integer range.
Integer checkedAdd(Integer a, Integer b);
Integer checkedMultiply(Integer a, Integer b);

// Remainder with the sign of the dividend (-7 mod 2 is -1). divisor must not be 0.
Integer mod(Integer dividend, Integer divisor);

// Real product; a result beyond the double range is an overflow Failure.
double checkedMultiply(double a, double b);

} // namespace valtrena
