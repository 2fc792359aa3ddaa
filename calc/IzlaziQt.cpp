#include "IzlaziQt.h"

#include <cstdlib>

#include "Crtanje.h"
#include "Izvjestaj.h"

namespace {

void OsigurajAplikaciju(std::unique_ptr<QGuiApplication>& aplikacija) {
    if (aplikacija) return;
    // QGuiApplication keeps a reference to argc and the argv strings for its
    // whole life.
    static int argc = 1;
    static char ime[] = "nostrel-calc";
    static char* argv[] = {ime, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    aplikacija = std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

TVanjskiIzlazi QtIzlazi(std::unique_ptr<QGuiApplication>& aplikacija) {
    TVanjskiIzlazi izlazi;
    izlazi.SpremiSlike = [&aplikacija](const TUlaz& ulaz, const TRezultati& rez,
                                       const std::string& mapa) {
        OsigurajAplikaciju(aplikacija);
        SpremiSlike(ulaz, rez, mapa);
    };
    izlazi.IzradiIzvjestaj = [&aplikacija](const TUlaz& ulaz, const TRezultati& rez,
                                           const std::string& put) {
        OsigurajAplikaciju(aplikacija);
        IzradiIzvjestajUDatoteku(ulaz, rez, put);
    };
    return izlazi;
}
