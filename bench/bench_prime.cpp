// The prime test of 32749 (32,747 passes of checked 16-bit arithmetic)
// through the scripted console, against a plain int loop doing the same
// divisions.
#include "exercises.h"
#include "scriptedconsole.h"

#include <benchmark/benchmark.h>

namespace {

void primeTestChecked(benchmark::State &state)
{
    for (auto _ : state) {
        ScriptedConsole console({QStringLiteral("32749")});
        valtrena::primeTest(console);
        benchmark::DoNotOptimize(console.pane());
    }
}

void primeTestPlainInt(benchmark::State &state)
{
    for (auto _ : state) {
        int n = 32749;
        benchmark::DoNotOptimize(n);
        int d = 2;
        while (n % d != 0 && d < n)
            ++d;
        benchmark::DoNotOptimize(d);
    }
}

} // namespace

BENCHMARK(primeTestChecked);
BENCHMARK(primeTestPlainInt);
BENCHMARK_MAIN();
