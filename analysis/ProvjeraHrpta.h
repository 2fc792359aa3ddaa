#pragma once
// The web under the support reactions and the point loads, EN 1993-1-5
// section 6 with the interaction of 7.2: where the checks stand, their
// design forces and the type of Figure 6.1 each one takes.
#include <array>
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
// in the envelopes). Each check takes the smallest resistance of the types
// it weighs: a point load over a support within its bearing length makes
// both checks the smaller of (a) and (b) (at an end support also (c));
// otherwise an end support is of type (c) with its distance c to the end,
// an internal support and a load in the span of type (a); and wherever the
// stiff bearing's near edge is less than hw from an end (RazmakDoKrajeva),
// type (c) from that end is weighed too.
void ProvjeriHrbat(const TUlaz& ulaz, TRezultati& rez);

// The distances c (mm) from the beam's left and right ends to the near
// edges of a stiff bearing ss (mm) centred x m from support A, on a beam of
// `duljina` m between its end supports; negative where the bearing reaches
// past the end.
std::array<double, 2> RazmakDoKrajeva(const TUlaz& ulaz, double duljina, double x, double ss);

// The check's place as the outputs name it: "ležaj B", "sila 2", "sile 2, 3".
std::string MjestoProvjereHrpta(const TProvjeraHrpta& p);
