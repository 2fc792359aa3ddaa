// Cost of writing and reading numbers: the text summary and the report write
// a few thousand of them per calculation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Brojevi.h"

namespace {

std::vector<double> Vrijednosti() {
    std::vector<double> v;
    // There are 1000 values of alternating sign, growing by about 37 per step. For example, i = 1
    // gives −37.128456789.
    for (int i = 0; i < 1000; ++i)
        v.push_back((i % 2 ? -1 : 1) * (i * 37.123456789 + 0.005));
    return v;
}

void BM_FormatirajBroj(benchmark::State& stanje) {
    PostaviDecimalniSeparator(',');
    const auto v = Vrijednosti();
    // The argument is the number of decimals: 2 and 20 are measured.
    const int d = static_cast<int>(stanje.range(0));
    for (auto _ : stanje)
        for (const double x : v)
            benchmark::DoNotOptimize(FormatirajBroj(x, d));
    // The rate is counted per number formatted, not per pass over the vector.
    stanje.SetItemsProcessed(stanje.iterations() * static_cast<long long>(v.size()));
}
BENCHMARK(BM_FormatirajBroj)->Arg(2)->Arg(20);

void BM_ProcitajBroj(benchmark::State& stanje) {
    PostaviDecimalniSeparator(',');
    std::vector<std::string> t;
    for (const double x : Vrijednosti())
        t.push_back(FormatirajBroj(x, 3));
    for (auto _ : stanje)
        for (const auto& s : t)
            benchmark::DoNotOptimize(ProcitajBroj(s, 0));
    stanje.SetItemsProcessed(stanje.iterations() * static_cast<long long>(t.size()));
}
BENCHMARK(BM_ProcitajBroj);

} // namespace
