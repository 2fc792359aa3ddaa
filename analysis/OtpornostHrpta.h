#pragma once
// Resistance of an unstiffened rolled web to a transverse force entering
// through a flange, EN 1993-1-5 section 6, and its interaction with bending,
// 7.2. Every intermediate value is kept so that the report can print it.
#include <array>
#include <cstdint>

#include "Profili.h"

// How the force enters the web, EN 1993-1-5 Figure 6.1: (a) through one
// flange, resisted by shear in the web; (b) through one flange and carried
// through the web straight to the other (a point load over a support); (c)
// through one flange near an unstiffened end, c from it.
enum ETipUnosaSile : std::int32_t { UnosTipA = 0, UnosTipB = 1, UnosTipC = 2 };

// The values that depend on m2 (6.9): one branch of 6.5(1).
struct TGranaM2 {
    double m2 = 0;
    double ly = 0;                 // (6.10) to (6.12), mm
    std::int32_t JednadzbaLy = 10; // the equation that gave ly: 10, 11 or 12
    // Type (c): the three lengths of 6.5(3), (6.10), (6.11) and (6.12), mm.
    std::array<double, 3> LyJednadzbi{};
    double LambdaF = 0;            // (6.4)
    double ChiF = 0;               // (6.3)
    double Leff = 0;               // (6.2), mm
    double FRd = 0;                // (6.1), kN
};

struct TOtpornostHrpta {
    std::int32_t Tip = UnosTipA;
    double hw = 0;     // clear web depth between the flanges, mm
    double ss = 0;     // stiff bearing length used (at most hw), mm
    double c = 0;      // type (c): distance from the end, mm
    double a = 0;      // spacing of transverse stiffeners, mm; 0 = none
    double kF = 0;     // Figure 6.1
    double Fcr = 0;    // (6.5), kN
    double m1 = 0;     // (6.8)
    double m2 = 0;     // (6.9) of the governing branch (0: lambda_F <= 0,5)
    double le = 0;     // type (c): (6.13), mm
    double ly = 0;     // (6.10) to (6.12), mm
    std::int32_t JednadzbaLy = 10; // the equation that gave ly: 10, 11 or 12
    std::array<double, 3> LyJednadzbi{}; // type (c): (6.10), (6.11), (6.12), mm
    double LambdaF = 0;            // (6.4)
    double ChiF = 0;               // (6.3)
    double Leff = 0;               // (6.2), mm
    double FRd = 0;                // (6.1), kN
    // lambda_F depends on m2 and m2 on lambda_F: where both branches are
    // self-consistent (lambda_F > 0,5 with m2 of (6.9), lambda_F <= 0,5 with
    // m2 = 0) the smaller FRd governs, and Druga holds the other one.
    bool ObjeGrane = false;
    TGranaM2 Druga;
};

// FRd = fyw Leff tw / gamma_M1 of profile `p` in steel of yield strength `fy`
// (N/mm2; web and flanges alike), for a force of type `tip` over a stiff
// bearing length ss (mm, taken at most hw), c (mm) the distance to the end
// for type (c), `a` the spacing of transverse stiffeners (mm; 0 = an
// unstiffened web, a -> infinity).
TOtpornostHrpta OtpornostHrpta(const TProfil& p, double fy, double gamaM1, ETipUnosaSile tip,
                               double ss, double c = 0, double a = 0);
