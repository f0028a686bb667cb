#pragma once

namespace valtrena {

class Console;

// "1: Primo": searches the smallest divisor with a loop that tests first.
void primeTest(Console &console);

} // namespace valtrena
