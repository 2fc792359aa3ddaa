// The window's own costs on Qt's offscreen platform: building the window with
// all its controls, one "Proračun" for ten spans (read, analyse, six pictures,
// summary) and one automatic selection. Message boxes are swallowed.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

#include "Brojevi.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "PanelRezultata.h"

namespace {

struct TTihiDijalozi : TDijalozi {
    int Poruka_ = 0;
    void Poruka(const std::string&) override { ++Poruka_; }
    void Greska(const std::string&) override { ++Poruka_; }
    EOdgovor PitajSpremanje(const std::string&) override { return EOdgovor::Odbaci; }
    std::string DatotekaZaOtvaranje(const std::string&, const std::string&,
                                    const std::string&) override {
        return {};
    }
    std::string DatotekaZaSpremanje(const std::string&, const std::string&,
                                    const std::string&) override {
        return {};
    }
    void PostaviCekanje() override {}
    void VratiKursor() override {}
};

QApplication& Aplikacija() {
    static int argc = 1;
    static char ime[] = "bench_app";
    static char* argv[] = {ime, nullptr};
    static std::unique_ptr<QApplication> aplikacija = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        PostaviDecimalniSeparator(',');
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *aplikacija;
}

void BM_StvaranjeProzora(benchmark::State& stanje) {
    Aplikacija();
    TTihiDijalozi dijalozi;
    for (auto _ : stanje) {
        TFormMain prozor(&dijalozi, [](const TUlaz&, const TRezultati&) {});
        prozor.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(prozor.BrojRedakaMreze());
    }
}
BENCHMARK(BM_StvaranjeProzora)->Unit(benchmark::kMillisecond);

void BM_ProracunDesetPolja(benchmark::State& stanje) {
    Aplikacija();
    TTihiDijalozi dijalozi;
    TFormMain prozor(&dijalozi, [](const TUlaz&, const TRezultati&) {});
    prozor.findChild<QLineEdit*>("EdBrojPolja")->setText("10");
    for (auto _ : stanje)
        prozor.BtnProracunClick();
    if (dijalozi.Poruka_ != 0) stanje.SkipWithError("calculation showed a message");
}
BENCHMARK(BM_ProracunDesetPolja)->Unit(benchmark::kMillisecond);

// One redraw of a fitted or zoomed picture: the moment diagram of ten spans
// drawn for the view at a tab width (pixels).
void BM_SlikaZaSirinuKartice(benchmark::State& stanje) {
    Aplikacija();
    TTihiDijalozi dijalozi;
    TFormMain prozor(&dijalozi, [](const TUlaz&, const TRezultati&) {});
    prozor.findChild<QLineEdit*>("EdBrojPolja")->setText("10");
    prozor.BtnProracunClick();
    const TUlaz& ulaz = prozor.Ulaz();
    const TRezultati& rez = prozor.Rezultati();
    QImage slika;
    for (auto _ : stanje) {
        NacrtajZaPrikaz(slika, 2, ulaz, rez, static_cast<int>(stanje.range(0)));
        benchmark::DoNotOptimize(slika.constBits());
    }
}
BENCHMARK(BM_SlikaZaSirinuKartice)->Arg(900)->Arg(2400)->Unit(benchmark::kMillisecond);

// The example beam: the search runs IPE 80 upwards until a profile passes.
void BM_AutomatskiOdabir(benchmark::State& stanje) {
    Aplikacija();
    TTihiDijalozi dijalozi;
    TFormMain prozor(&dijalozi, [](const TUlaz&, const TRezultati&) {});
    for (auto _ : stanje)
        prozor.BtnOdabirClick();
    stanje.counters["profil"] = prozor.Ulaz().ProfilIdx;
}
BENCHMARK(BM_AutomatskiOdabir)->Unit(benchmark::kMillisecond);

// Ten spans and HEA: no profile passes, so all 19 are analysed.
void BM_AutomatskiOdabirSvihProfila(benchmark::State& stanje) {
    Aplikacija();
    TTihiDijalozi dijalozi;
    TFormMain prozor(&dijalozi, [](const TUlaz&, const TRezultati&) {});
    prozor.findChild<QLineEdit*>("EdBrojPolja")->setText("10");
    prozor.findChild<QComboBox*>("CbSerija")->setCurrentIndex(1);
    auto* mreza = prozor.findChild<QTableWidget*>("GridPolja");
    for (int red = 0; red < mreza->rowCount(); ++red)
        mreza->item(red, 2)->setText("900");
    for (auto _ : stanje)
        prozor.BtnOdabirClick();
    stanje.counters["profil"] = prozor.Ulaz().ProfilIdx;
}
BENCHMARK(BM_AutomatskiOdabirSvihProfila)->Unit(benchmark::kMillisecond);

} // namespace
