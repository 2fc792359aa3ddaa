#include "IzlaziQt.h"

#include <cstdio>
#include <cstdlib>

#include "Crtanje.h"
#include "Pisma.h"
#include "Izvjestaj.h"
#include "IzvjestajVerifikacije.h"
#include "Pdf.h"
#include "Platforma.h"

namespace {

// stderr carries only the calculator's own messages: Qt's warnings (such as
// "QStandardPaths: XDG_RUNTIME_DIR not set" under cron or ssh) are dropped.
// A fatal message still reaches the terminal, since the program ends with it.
void SamoKobneQtPoruke(QtMsgType vrsta, const QMessageLogContext&, const QString& poruka) {
    if (vrsta == QtFatalMsg) std::fprintf(stderr, "%s\n", poruka.toLocal8Bit().constData());
}

void OsigurajAplikaciju(std::unique_ptr<QGuiApplication>& aplikacija) {
    if (aplikacija) return;
    qInstallMessageHandler(SamoKobneQtPoruke);
    // QGuiApplication keeps a reference to argc and the argv strings for its
    // whole life.
    static int argc = 1;
    static char ime[] = "nostrel-calc";
    static char* argv[] = {ime, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    aplikacija = std::make_unique<QGuiApplication>(argc, argv);
    // The Windows build carries its fonts (offscreen there sees no system font).
    UcitajUgradjenaPisma();
}

// Ctrl+C or SIGTERM while pictures or the report are made: the work stops
// cleanly (LibreOffice's process group ended, the private folder removed,
// nothing under the final name); the program then ends by that signal once
// its message is out (main, ZavrsiSignalom), so that a shell loop stops too.
template <class F> void SPrekidomSignalima(F&& posao) {
    const TPrekidSignalima prekid;
    posao([] { return TPrekidSignalima::Primljen() != 0; });
}

} // namespace

TVanjskiIzlazi QtIzlazi(std::unique_ptr<QGuiApplication>& aplikacija) {
    TVanjskiIzlazi izlazi;
    // The single run: the files written where the user named them, Ctrl+C
    // taken for the time the work lasts.
    izlazi.SpremiSlike = [&aplikacija](const TUlaz& ulaz, const TRezultati& rez,
                                       const std::string& mapa) {
        OsigurajAplikaciju(aplikacija);
        // Each picture takes a fraction of a second: a signal waits until the
        // picture in hand is under its name, never leaving a temporary beside it.
        SPrekidomSignalima([&](const TPrekid&) { SpremiSlike(ulaz, rez, mapa); });
    };
    izlazi.IzradiIzvjestaj = [&aplikacija](const TUlaz& ulaz, const TRezultati& rez,
                                           const std::string& put) {
        OsigurajAplikaciju(aplikacija);
        SPrekidomSignalima([&](const TPrekid& prekinuto) {
            TNapredak napredak;
            napredak.Prekinuto = prekinuto;
            SpremiIzvjestaj(ulaz, rez, put, napredak);
        });
    };
    izlazi.IzvjestajVerifikacije = [&aplikacija](const std::vector<TIshodVerifikacije>& ishodi,
                                                 const std::string& put) {
        OsigurajAplikaciju(aplikacija);
        SPrekidomSignalima([&](const TPrekid& prekinuto) {
            TNapredak napredak;
            napredak.Prekinuto = prekinuto;
            SpremiVerifikaciju(ishodi, put, napredak);
        });
    };
    // The batch: the pictures and reports run side by side on the workers and
    // the batch writes their files itself; Ctrl+C is already the batch's, so
    // they ask its stop request instead of taking the signals for themselves.
    izlazi.NacrtajSlike = [&aplikacija](const TUlaz& ulaz, const TRezultati& rez,
                                        const TVanjskiIzlazi::TPrimiSliku& primi) {
        OsigurajAplikaciju(aplikacija);
        NacrtajSlikeBmp(ulaz, rez, primi);
    };
    izlazi.IzvjestajUMemoriji = [&aplikacija](const TUlaz& ulaz, const TRezultati& rez) {
        OsigurajAplikaciju(aplikacija);
        TNapredak napredak;
        napredak.Prekinuto = [] { return PrekidZatrazen(); };
        return IzvjestajUMemoriji(ulaz, rez, false, napredak);
    };
    // Qt's application object belongs to the first thread; a batch draws on
    // its workers only once it exists.
    izlazi.ZaSeriju = [&aplikacija] { OsigurajAplikaciju(aplikacija); };
    return izlazi;
}
