// Detection of floating-point faults through the sticky IEEE flags. Kept in a
// translation unit of its own so that every call is opaque to the optimiser in
// the calling code: the results stored before the call are computed before the
// flags are read.
#include <cfenv>

#include "Greska.h"
#include "Mkr.h"

namespace {
constexpr int Greske = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}

void ObrisiAritmetickeGreske() {
    std::feclearexcept(Greske);
}

void ProvjeriAritmetiku() {
    const int zastavice = std::fetestexcept(Greske);
    if (zastavice == 0) return;
    std::feclearexcept(Greske);
    // An infinity from a division by zero or an overflow makes later
    // operations invalid (inf - inf, 0 * inf), never the other way round, so
    // those two name the first fault.
    if (zastavice & FE_DIVBYZERO) throw EGreska("Dijeljenje s nulom u proračunu.");
    if (zastavice & FE_OVERFLOW) throw EGreska("Preljev realnog broja u proračunu.");
    throw EGreska("Nedopuštena operacija s realnim brojevima u proračunu.");
}
