#pragma once
// The groups of verification cases, each appended to the one table in order.
#include <vector>

#include "Verifikacija.h"

// Statics of continuous beams by closed forms, the ULS envelope against an
// enumeration of every arrangement, deflections.
void DodajSlucajeveStatike(std::vector<TSlucajVerifikacije>& s);
// Section properties against the published table, classification limits,
// Mc,Rd, Vpl,Rd and M-V.
void DodajSlucajevePresjeka(std::vector<TSlucajVerifikacije>& s);
// chi_LT, Mcr by the eigenvalue analysis, the web under a concentrated force.
void DodajSlucajeveStabilnosti(std::vector<TSlucajVerifikacije>& s);
