#pragma once
// Lateral-torsional buckling of a span by eigenvalue analysis (NacinMcr = 1):
// the span is cut into segments between lateral restraints (Pridrzanja.h),
// and each segment is analysed (Izvijanje.h) under the ULS combinations that produce
// its extreme moments.
#include <cstdint>

#include "Kombinacije.h"
#include "Mkr.h"
#include "Pridrzanja.h"
#include "Proracun.h"
#include "Slucajevi.h"

// The factors of one ULS combination (EN 1990 (6.10)) as the envelope rules
// chose them at one station: the permanent case's factor and each span case's
// factor (0 where the case does not enter).
struct TKombinacija {
    double FaktorG = 0;
    std::int32_t Vodece = -1; // the leading action, -1 when none leads
    // By load case (Slucajevi.h): the factor of each variable case, 0 where
    // it does not enter; the permanent case's entry stays 0 (FaktorG).
    std::array<double, TSlucajevi::Najvise> Faktori{};
    double Faktor(int slucaj) const { return Faktori[static_cast<std::size_t>(slucaj)]; }
};

// The combination behind MEdMax (najveci = true) or MEdMin at station t,
// rebuilt with exactly the rules of the envelope: the permanent factor that
// max()/min() picked there, the leading action that won, and the span cases
// whose effect at t has the sign that was summed (x > 0 for the maximum,
// x <= 0 for the minimum), with gamma_Q or gamma_Q psi0.
TKombinacija KombinacijaUTocki(const TUlaz& ulaz, const TTablice& tablice, int brojPolja,
                               std::int32_t t, bool najveci);

// That combination's moment at station s (kNm).
double MomentKombinacije(const TKombinacija& k, const TTablice& tablice, int brojPolja,
                         std::int32_t s);

// Fills the six buckling fields of span i and AlfaCr, MEdBTI, XBTI,
// AnvelopaBTI, using rp.MEd only when no segment of the span holds a moment.
void ProvjeriBocnoIzvijanjeAnalizom(const TUlaz& ulaz, const TMreza& mreza, const TTablice& tablice,
                                    const TRezultati& rez, int i, TRezPolje& rp);
