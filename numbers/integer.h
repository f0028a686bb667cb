#pragma once

#include <cstdint>

namespace valtrena {

// The program's integer: 16 bits, signed. Every sum and product is checked
// (arithmetic.h).
using Integer = std::int16_t;

} // namespace valtrena
