#pragma once
// The loads of a span besides its uniform loads, as the beam model takes them.
// A load is one record (TSila, TDjelomicnoOpterecenje in Proracun.h) and each
// shape lives in its own file, which says which mesh nodes it needs, what it
// puts on the nodes and on the elements, and its moment inside an element:
//   OpterecenjeSila.cpp        a point load (at a node: nodal force only);
//   OpterecenjeDjelomicno.cpp  a partial, linearly varying line load (nodes at
//                              both ends; a linear load on each element
//                              between them).
// This file gathers them for the model (Opterecenja.cpp). Every load joins
// the load case of its action on its span, so the combinations treat it as
// that span's uniform load of the same action is treated.
#include <array>
#include <cstdint>
#include <vector>

#include "Proracun.h"

// A linear line load on one element: kN/m at its left and right end.
struct TLinijsko {
    double p1 = 0, p2 = 0;
};

// Fixed-end forces of an element of length l under a linear load, in the
// directions of the element's degrees (w1, theta1, w2, theta2), and what the
// right-end values need: the resultant and its moment about the right end.
struct TSileUpetosti {
    double F1 = 0, M1 = 0, F2 = 0, M2 = 0, Rezultanta = 0, MomentDesno = 0;
};
// Exactly pl/2, pl^2/12, pl/2, pl^2/12, pl, pl^2/2 when p1 == p2.
TSileUpetosti SileUpetosti(const TLinijsko& p, double l);
// Moment at xi (0..l) of a simply supported element of length l under the
// load (sagging positive).
double MomentProsteGrede(const TLinijsko& p, double l, double xi);

// --- Point load --------------------------------------------------------------
// The node it needs: at a (m from the span's left support).
void CvoroviSile(const TSila& s, std::vector<double>& x);

// Positions (m from the span's left support, within the span, ascending) of
// the point loads on span j whose members restrain the beam laterally.
std::vector<double> PridrzanjaSila(const TUlaz& ulaz, int j);

// --- Partial line load ---------------------------------------------------------
// The nodes it needs: at a and at b.
void CvoroviDjelomicnog(const TDjelomicnoOpterecenje& d, std::vector<double>& x);
// Its intensities over the element x0..x1 (span coordinates, an element
// wholly inside a..b or wholly outside it: zero outside).
TLinijsko DjelomicnoNaElementu(const TDjelomicnoOpterecenje& d, double x0, double x1);

// --- Gathered for a design ----------------------------------------------------
// The load case (as in Mkr.h) of action `djelovanje` on span j of n spans.
int SlucajDjelovanja(int djelovanje, int j, int n);
// Whether variable action a (0 imposed, 1 snow, 2 wind) loads span j at all:
// its uniform load, a point or a partial load.
bool SlucajOpterecen(const TUlaz& ulaz, int a, int j);
// Whether span j carries any load besides its uniform loads.
bool PoljeImaDodatnih(const TUlaz& ulaz, int j);
// Node positions span j needs besides its equal divisions (m from its left
// support, ascending, within (0, L), duplicates within rounding removed).
std::vector<double> DodatniCvoroviPolja(const TUlaz& ulaz, int j);
// Every node of span j, from 0 to L (m from its left support): the
// ElemenataPoPolju equal divisions, with the nodes the loads need (a division
// node closer to one than a thousandth of a division moves onto it).
std::vector<double> CvoroviPolja(const TUlaz& ulaz, int j);

