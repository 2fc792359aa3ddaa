// Drawing the six pictures of the largest beam (ten spans, both ends fixed)
// into one reused bitmap, as the report does; and the same with the six BMP
// files written.
#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "Brojevi.h"
#include "Crtanje.h"
#include "UlazZaTest.h"

namespace {

// Spans of 4,5 / 5 / 4 m repeated, the window's example loads.
void DesetPolja(TUlaz& u, TRezultati& r) {
    u = UlazZaTest(MaxBrojPolja, TPolje{0, 4, 2, 3, -1.5});
    for (int i = 1; i <= MaxBrojPolja; ++i)
        u.Polja[i].L = 4.0 + 0.5 * (i % 3);
    u.LijeviUpet = u.DesniUpet = true;
    u.Psi0Q = 0.0;
    Proracunaj(u, r);
}

void SestSlika(benchmark::State& stanje) {
    TUlaz u;
    TRezultati r;
    DesetPolja(u, r);
    QImage slika;
    for (auto _ : stanje) {
        NacrtajPresjek(slika, r.Profil, NaziviCelika[u.Celik]);
        NacrtajShemu(slika, u, r);
        for (int vrsta = 0; vrsta < 3; ++vrsta)
            NacrtajDijagram(slika, u, r, vrsta);
        NacrtajReakcije(slika, u, r);
        benchmark::DoNotOptimize(slika.constBits());
    }
}
BENCHMARK(SestSlika)->Unit(benchmark::kMillisecond);

void SestSlikaUDatoteke(benchmark::State& stanje) {
    TUlaz u;
    TRezultati r;
    DesetPolja(u, r);
    const std::string mapa = QDir::tempPath().toStdString() + "/";
    for (auto _ : stanje)
        SpremiSlike(u, r, mapa);
}
BENCHMARK(SestSlikaUDatoteke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacija(argc, argv);
    PostaviDecimalniSeparator(',');
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
