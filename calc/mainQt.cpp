// nostrel-calc-qt: the calculator with its pictures and report, the Qt part of
// nostrel-calc. nostrel-calc hands a run over to it (same arguments, same
// standard streams) when pictures or a report are asked for; it can also be
// started on its own.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Brojevi.h"
#include "Datoteke.h"
#include "IzlaziQt.h"
#include "Kalkulator.h"
#include "Platforma.h"

int main(int argc, char** argv) {
    PostaviSeparatorIzLokala();
    PripremiStandardneTokove();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> argumenti = ArgumentiPrograma(argc, argv);
    std::unique_ptr<QGuiApplication> aplikacija;
    TOkolina okolina;
    okolina.Napredak = GreskeNaTerminalu();
    okolina.IzlazNaTerminalu = IzlazNaTerminalu();
    okolina.UhvatiPrekid = true;
    // Results through the file layer's standard output: a reader of the pipe
    // that stops reading never holds up a stop request.
    TStandardniIzlaz tok;
    std::ostream izlaz(&tok);
    const int kod = PokreniKalkulator(argumenti, std::cin, izlaz, std::cerr,
                                      QtIzlazi(aplikacija), okolina);
    // Stopped by a signal: everything is tidied up and said, the program now
    // ends by that signal, as the shell expects.
    izlaz.flush();
    ZavrsiSignalom();
    return kod;
}
