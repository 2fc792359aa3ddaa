// The whole report of a ten-span beam: six pictures drawn and saved, the
// document built, packed and written to a file. Budget: 300 ms.
#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Brojevi.h"
#include "Crtanje.h"
#include "Datoteke.h"
#include "Dijelovi.h"
#include "Graditelj.h"
#include "Izvjestaj.h"
#include "IzvjestajVerifikacije.h"
#include "SlikeIzvjestaja.h"
#include "Ulaz.h"
#include "UlazZaTest.h"

namespace {

void BM_IzvjestajDesetPolja(benchmark::State& stanje) {
    TUlaz ulaz;
    TRezultati rez;
    PrimjerProracunat(ulaz, rez, MaxBrojPolja);
    QTemporaryDir mapa;
    const std::string put = mapa.filePath(QStringLiteral("izvjestaj.docx")).toStdString();
    for (auto _ : stanje)
        IzradiIzvjestajUDatoteku(ulaz, rez, put);
}
BENCHMARK(BM_IzvjestajDesetPolja)->Unit(benchmark::kMillisecond);

// The example's whole report (two spans), as the window makes it: pictures
// drawn and encoded, the document built and packed, into memory.
void BM_IzvjestajPrimjera(benchmark::State& stanje) {
    TUlaz ulaz;
    TRezultati rez;
    PrimjerProracunat(ulaz, rez);
    for (auto _ : stanje)
        benchmark::DoNotOptimize(IzvjestajUMemoriji(ulaz, rez, false, {}));
}
BENCHMARK(BM_IzvjestajPrimjera)->Unit(benchmark::kMillisecond);

// The ten-span report's six pictures encoded as PNG, argument the zlib level
// (-1: as 24-bit colour at Qt's default level, the encoding of old); the
// counter is their bytes in all.
void BM_PngSlikeDesetPolja(benchmark::State& stanje) {
    TUlaz ulaz;
    TRezultati rez;
    PrimjerProracunat(ulaz, rez, MaxBrojPolja);
    std::vector<QImage> slike(6);
    NacrtajPresjek(slike[0], rez.Profil, "S235", IzgledSlikaIzvjestaja());
    NacrtajShemu(slike[1], ulaz, rez, IzgledSlikaIzvjestaja());
    for (int vrsta = 0; vrsta < 3; ++vrsta)
        NacrtajDijagram(slike[2 + static_cast<std::size_t>(vrsta)], ulaz, rez, vrsta,
                        IzgledSlikaIzvjestaja());
    NacrtajReakcije(slike[5], ulaz, rez, IzgledSlikaIzvjestaja());
    const int razina = static_cast<int>(stanje.range(0));
    double bajtova = 0;
    for (auto _ : stanje) {
        bajtova = 0;
        for (const QImage& s : slike) {
            QByteArray png;
            if (razina < 0) {
                QBuffer b(&png);
                b.open(QIODevice::WriteOnly);
                s.convertToFormat(QImage::Format_RGB32).save(&b, "PNG");
            } else {
                png = PngSlike(s, razina);
            }
            bajtova += static_cast<double>(png.size());
        }
    }
    stanje.counters["bajtova"] = bajtova;
}
BENCHMARK(BM_PngSlikeDesetPolja)->DenseRange(-1, 9)->Unit(benchmark::kMillisecond);

// The document alone, from pictures already encoded to the packed bytes.
void BM_DokumentDesetPolja(benchmark::State& stanje) {
    TUlaz ulaz;
    TRezultati rez;
    PrimjerProracunat(ulaz, rez, MaxBrojPolja);
    const TSlikeIzvjestaja slike = NacrtajSlikeIzvjestaja(ulaz, rez, IzgledSlikaIzvjestaja());
    for (auto _ : stanje) {
        GraditeljDocx word;
        PisiIzvjestaj(ulaz, rez, slike, "1. 1. 2026.", QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC), word);
        benchmark::DoNotOptimize(Paket(word.Dokument()));
    }
}
BENCHMARK(BM_DokumentDesetPolja)->Unit(benchmark::kMillisecond);

// The whole report as PDF: the .docx above converted by LibreOffice headless
// (a fresh profile every time, as every conversion gets one).
void BM_PdfDesetPolja(benchmark::State& stanje) {
    TUlaz ulaz;
    TRezultati rez;
    PrimjerProracunat(ulaz, rez, MaxBrojPolja);
    QTemporaryDir mapa;
    const std::string put = mapa.filePath(QStringLiteral("izvjestaj.pdf")).toStdString();
    for (auto _ : stanje)
        IzradiIzvjestajUDatoteku(ulaz, rez, put);
}
BENCHMARK(BM_PdfDesetPolja)->Unit(benchmark::kMillisecond)->Iterations(5);

// The verification: every case of the table run, then its report written as
// .docx and as PDF. Budget: under 10 s in all, the PDF's conversion included.
void BM_VerifikacijaSlucajevi(benchmark::State& stanje) {
    for (auto _ : stanje)
        benchmark::DoNotOptimize(IzvrsiVerifikaciju(SlucajeviVerifikacije()));
}
BENCHMARK(BM_VerifikacijaSlucajevi)->Unit(benchmark::kMillisecond);

void BM_VerifikacijaIzvjestaj(benchmark::State& stanje) {
    QTemporaryDir mapa;
    const std::string put =
        mapa.filePath(stanje.range(0) ? QStringLiteral("v.pdf") : QStringLiteral("v.docx"))
            .toStdString();
    for (auto _ : stanje)
        SpremiVerifikaciju(IzvrsiVerifikaciju(SlucajeviVerifikacije()), put);
}
BENCHMARK(BM_VerifikacijaIzvjestaj)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir predmemorija; // keeps the user's own cache folder clean
    qputenv("XDG_CACHE_HOME", predmemorija.path().toUtf8());
    QGuiApplication app(argc, argv);
    PostaviDecimalniSeparator(',');
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
