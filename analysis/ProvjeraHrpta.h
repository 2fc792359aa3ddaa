#pragma once
// The web under the support reactions and the point loads, EN 1993-1-5
// section 6 with the interaction of 7.2: where the checks stand, their
// design forces and the type of Figure 6.1 each one takes.
#include <string>

#include "Proracun.h"

// Fills rez.Hrbat (emptied when ulaz.ProvjeriHrbat is off) and raises
// rez.MaxIskoristivost by the checks' utilisations; needs the envelopes, the
// reactions and the section of the earlier stages.
//
// At every support whose reaction enters through the bottom flange,
// FEd = REd,max where it presses on the beam; under the point loads standing
// at one place that enter through the top flange, FEd = their (6.10) design
// value together (the permanent part with gamma_G,sup or gamma_G,inf,
// whichever is larger, the variable ones with the leading action and psi0 as
// in the envelopes). A point load over a support within its bearing length
// makes both checks of type (b) (at an end support the smaller of (b) and
// (c)); otherwise an end support is of type (c) with its distance c to the
// end, an internal support and a load in the span of type (a).
void ProvjeriHrbat(const TUlaz& ulaz, TRezultati& rez);

// The check's place as the outputs name it: "ležaj B", "sila 2", "sile 2, 3".
std::string MjestoProvjereHrpta(const TProvjeraHrpta& p);
