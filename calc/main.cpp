// nostrel-calc: the headless calculator (see Kalkulator.h). Built without Qt:
// a run that asks for pictures or a report is handed to the companion program
// beside this one (nostrel-calc-qt), found by its fixed place, never through
// PATH or the library search path.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "Brojevi.h"
#include "Datoteke.h"
#include "Kalkulator.h"
#include "Platforma.h"
#include "Poruke.h"

int main(int argc, char** argv) {
    // Numbers in the summary follow the user's locale, like the window's.
    PostaviSeparatorIzLokala();
    PripremiStandardneTokove();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> argumenti = ArgumentiPrograma(argc, argv);
#ifdef NOSTREL_CALC_PROGRAM_SLIKA
    if (TrebaSlikeIliIzvjestaj(argumenti)) {
        const bool slike = std::find(argumenti.begin(), argumenti.end(), "--slike") != argumenti.end();
        const std::string put = ProgramPokrajOvoga(NOSTREL_CALC_PROGRAM_SLIKA);
        const std::string greska = put.empty() ? "mapa programa nije poznata."
                                               : PrepustiProgramu(put, argumenti);
        std::cerr << (slike ? PrefiksSlike : PrefiksIzvjestaj) << BezKontrolnihZnakova(greska)
                  << "\n";
        return IzlazGreska;
    }
#endif
    TOkolina okolina;
    okolina.Napredak = GreskeNaTerminalu();
    okolina.IzlazNaTerminalu = IzlazNaTerminalu();
    okolina.UhvatiPrekid = true;
    // Results through the file layer's standard output: a reader of the pipe
    // that stops reading never holds up a stop request.
    TStandardniIzlaz tok;
    std::ostream izlaz(&tok);
    const int kod = PokreniKalkulator(argumenti, std::cin, izlaz, std::cerr, {}, okolina);
    // Stopped by a signal: everything is tidied up and said, the program now
    // ends by that signal, as the shell expects (Windows: the exit code 130).
    izlaz.flush();
    ZavrsiSignalom();
    return kod;
}
