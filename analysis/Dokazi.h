#pragma once
// The design stages of Proracunaj, exposed for tests and fuzzers: the EN 1990
// (6.10) combination rules and envelopes, the EN 1993-1-1 classification
// (Table 5.2), resistances, lateral-torsional buckling (6.3.2.3) and
// deflections, each stage writing its part of TRezultati. Units and signs are
// those of Proracun.h; the per-case tables come from the finite-element model
// (Mkr.h).
#include <array>

#include "Kombinacije.h"
#include "Mkr.h"
#include "PravilaIzvijanja.h"
#include "Proracun.h"

// The combination rules (Kombinacije.h) and the buckling rules shared with the
// eigenvalue analysis (PravilaIzvijanja.h).
// --- Result stages written into TRezultati ------------------------------------
// Each stage expects the records filled by the earlier stages for the same
// input (Proracunaj runs them in order).
// Stage 1: profile, fy and epsilon.
void UcitajPresjek(const TUlaz& ulaz, TRezultati& rez);
// EIy in kNm^2 from Iy in mm^4 (E = 2.1e8 kN/m^2).
double KrutostNaSavijanje(double Iy);
// Stages 5 to 7: stations, ULS envelopes, SLS deflections, reactions.
void IzracunajAnvelope(const TUlaz& ulaz, const TMreza& mreza, const TTablice& tablice,
                       TRezultati& rez);
// Stage 8: classification and resistances from rez.Profil, rez.Fy, rez.Eps.
void KlasificirajPresjek(const TUlaz& ulaz, TRezultati& rez);
// Stage 9: the checks of every span and MaxIskoristivost. The eigenvalue
// analysis of lateral-torsional buckling (NacinMcr = 1) needs the mesh and the
// per-case tables.
void ProvjeriPolja(const TUlaz& ulaz, TRezultati& rez, const TMreza* mreza = nullptr,
                   const TTablice* tablice = nullptr);
// Stage 10: the verdict from MaxIskoristivost, Klasa, HwTw and HwTwGranica.
void OdrediPresudu(TRezultati& rez);

// --- Single rules -------------------------------------------------------------
// Depth of the web between the flanges, hw = h - 2 tf (mm), and its area
// Aw = hw tw (mm^2), as EN 1993-1-1 6.2.6(6) and 6.2.8(3) take them.
double VisinaHrpta(const TProfil& p);
double PovrsinaHrpta(const TProfil& p);
// EN 1993-1-1 6.2.8 at one station with |VEd| = Vabs (kN): rho and the bending
// resistance My,V,Rd (kNm). Up to 0.5 Vpl,Rd rho = 0 and My,V,Rd = Mc,Rd;
// above, rho = (2 VEd / Vpl,Rd - 1)^2 (at most 1) reduces the plastic modulus
// by (6.30), rho Aw^2 / (4 tw), and the elastic one (class 3) by the web's
// share rho tw hw^3 / (6 h); never above Mc,Rd. ModulUmanjenja is the
// subtracted modulus (mm^3).
struct TInterakcijaMV {
    double Rho = 0, ModulUmanjenja = 0, MyVRd = 0;
};
TInterakcijaMV InterakcijaMV(const TRezultati& rez, double gamaM0, double Vabs);
// EN 1993-1-1 Table 5.2: outstand flange in compression, web in bending; a
// ratio equal to a limit takes the lower class.
int OdrediKlasuPojasnice(double ct, double eps);
int OdrediKlasuHrpta(double ct, double eps);

