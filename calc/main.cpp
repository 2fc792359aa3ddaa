// nostrel-calc: the headless calculator (see Kalkulator.h).
#include <iostream>
#include <string>
#include <vector>

#include "Brojevi.h"
#include "Kalkulator.h"
#ifdef NOSTREL_CALC_QT
#include "IzlaziQt.h"
#endif

int main(int argc, char** argv) {
    // Numbers in the summary follow the user's locale, like the window's.
    PostaviSeparatorIzLokala();
    const std::vector<std::string> argumenti(argv + 1, argv + argc);
#ifdef NOSTREL_CALC_QT
    std::unique_ptr<QGuiApplication> aplikacija;
    return PokreniKalkulator(argumenti, std::cin, std::cout, std::cerr, QtIzlazi(aplikacija));
#else
    return PokreniKalkulator(argumenti, std::cin, std::cout, std::cerr);
#endif
}
