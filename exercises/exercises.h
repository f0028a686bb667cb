#pragma once

namespace valtrena {

class Console;

// One click procedure per exercise button. Each runs to its end or throws a
// Failure at the step that failed.

// "1: Primo": searches the smallest divisor with a loop that tests first.
void primeTest(Console &console);

// "2: Cuadrado": squares of integers until 0; the loop tests after each pass.
void squaresUntilZero(Console &console);

// "3: Suma pares": adds the even integers entered until 0, then prints the sum.
void sumOfEvens(Console &console);

// "4: Tabla multiplicar": a counted loop prints each table, inside a loop
// that asks until 0.
void multiplicationTable(Console &console);

// "5: Número dígitos": raises a power of ten past the number, testing first.
void digitCount(Console &console);

} // namespace valtrena
