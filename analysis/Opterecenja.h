#pragma once
// The loads of a span besides its uniform loads, as the beam model takes them.
// A load is one record (TSila, TDjelomicnoOpterecenje in Proracun.h) and each
// shape lives in its own file, which says which mesh nodes it needs, what it
// puts on the nodes and on the elements (whose moment inside an element
// follows from MomentProsteGrede), and the forces it puts on a buckling
// segment (which do work against the load height):
//   OpterecenjeSila.cpp        a point load (at a node: nodal force only);
//   OpterecenjeDjelomicno.cpp  a partial, linearly varying line load (nodes at
//                              both ends; a linear load on each element
//                              between them).
// Opterecenja.cpp keeps the table of shapes and gathers over it; the beam
// model and the buckling diagram call only the gathered functions. Every
// load joins the load case of its action on its span, so the combinations
// treat it as that span's uniform load of the same action is treated.
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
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

// A callable passed down for the length of one call, without copying it
// (the gathering runs for every element of a loaded span in every
// arrangement, so it must not allocate).
template <class Potpis>
class TPoziv;
template <class R, class... A>
class TPoziv<R(A...)> {
public:
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TPoziv> &&
                 std::is_invocable_r_v<R, const std::remove_reference_t<F>&, A...>)
    TPoziv(F&& f) // NOLINT: implicit from a lambda, like std::function
        : objekt_(static_cast<const void*>(std::addressof(f))),
          poziv_([](const void* o, A... a) -> R {
              return (*static_cast<const std::remove_reference_t<F>*>(o))(
                  std::forward<A>(a)...);
          }) {}
    R operator()(A... a) const { return poziv_(objekt_, std::forward<A>(a)...); }

private:
    const void* objekt_;
    R (*poziv_)(const void*, A...);
};

// What a shape hands to the model, one call per load:
// a linear load (kN/m at x0 and x1) of action `djelovanje` on an element;
using TDodajLinijsko = TPoziv<void(int djelovanje, const TLinijsko& p)>;
// a nodal action at a (m from span `polje`'s left support) of action
// `djelovanje`: a force P (kN, downwards) on the deflection (stupanj 0) or
// a moment (kNm, in the direction of the rotation degree) (stupanj 1);
using TDodajCvorno =
    TPoziv<void(int polje, double a, int djelovanje, int stupanj, double vrijednost)>;
// a force P (kN, downwards) at a (m from the span's left support) of action
// `djelovanje`, standing on the beam's top flange or wherever the load height
// puts it, so that it does work in lateral-torsional buckling.
using TDodajSiluIzvijanja = TPoziv<void(double a, int djelovanje, double P)>;

// Each shape gives, for the loads of its kind (j a span, 1..n):
//   ...Opterecuje(ulaz, a, j)  whether one of variable action a (0 imposed,
//                              1 snow, 2 wind) loads span j (non-zero);
//   ...NaPolju(ulaz, j)        whether one stands on span j at all;
//   ...Cvorovi(ulaz, j, x)     appends the nodes span j needs for them;
//   ...Linijska(ulaz, j, x0, x1, dodaj)
//                              every one on span j, in input order, hands its
//                              linear load on the element x0..x1 (span
//                              coordinates; zero when it puts none there);
//   ...Cvorne(ulaz, n, dodaj)  every one on spans 1..n hands its nodal action;
//   ...Izvijanje(ulaz, j, dodaj)
//                              every one on span j hands its working force.

// --- Point load --------------------------------------------------------------
// The node it needs: at a (m from the span's left support).
void CvoroviSile(const TSila& s, std::vector<double>& x);
bool SileOpterecuju(const TUlaz& ulaz, int a, int j);
bool SileNaPolju(const TUlaz& ulaz, int j);
void SileCvorovi(const TUlaz& ulaz, int j, std::vector<double>& x);
void SileLinijska(const TUlaz& ulaz, int j, double x0, double x1, const TDodajLinijsko& dodaj);
void SileCvorne(const TUlaz& ulaz, int n, const TDodajCvorno& dodaj);
void SileIzvijanje(const TUlaz& ulaz, int j, const TDodajSiluIzvijanja& dodaj);

// Positions (m from the span's left support, within the span, ascending) of
// the point loads on span j whose members restrain the beam laterally.
std::vector<double> PridrzanjaSila(const TUlaz& ulaz, int j);

// --- Partial line load ---------------------------------------------------------
// The nodes it needs: at a and at b.
void CvoroviDjelomicnog(const TDjelomicnoOpterecenje& d, std::vector<double>& x);
// Its intensities over the element x0..x1 (span coordinates, an element
// wholly inside a..b or wholly outside it: zero outside).
TLinijsko DjelomicnoNaElementu(const TDjelomicnoOpterecenje& d, double x0, double x1);
bool DjelomicnaOpterecuju(const TUlaz& ulaz, int a, int j);
bool DjelomicnaNaPolju(const TUlaz& ulaz, int j);
void DjelomicnaCvorovi(const TUlaz& ulaz, int j, std::vector<double>& x);
void DjelomicnaLinijska(const TUlaz& ulaz, int j, double x0, double x1,
                        const TDodajLinijsko& dodaj);
void DjelomicnaCvorne(const TUlaz& ulaz, int n, const TDodajCvorno& dodaj);
void DjelomicnaIzvijanje(const TUlaz& ulaz, int j, const TDodajSiluIzvijanja& dodaj);

// --- Gathered for a design ----------------------------------------------------
// Whether variable action a (0 imposed, 1 snow, 2 wind) loads span j at all:
// its uniform load, a point or a partial load.
bool SlucajOpterecen(const TUlaz& ulaz, int a, int j);
// Whether span j carries any load besides its uniform loads.
bool PoljeImaDodatnih(const TUlaz& ulaz, int j);
// Node positions span j needs besides its equal divisions (m from its left
// support, ascending, within (0, L), duplicates within rounding removed).
std::vector<double> DodatniCvoroviPolja(const TUlaz& ulaz, int j);
// Every shape's linear loads on the element x0..x1 of span j (shape by shape
// in table order, each in input order; zero ones handed too).
void LinijskaNaElementu(const TUlaz& ulaz, int j, double x0, double x1,
                        const TDodajLinijsko& dodaj);
// Every shape's nodal actions on spans 1..n.
void CvornaOpterecenja(const TUlaz& ulaz, int n, const TDodajCvorno& dodaj);
// Every shape's forces on span j that work against the load height in
// lateral-torsional buckling.
void SileIzvijanjaPolja(const TUlaz& ulaz, int j, const TDodajSiluIzvijanja& dodaj);
// Every node of span j, from 0 to L (m from its left support): the
// ElemenataPoPolju equal divisions, with the nodes the loads need (a division
// node closer to one than a thousandth of a division moves onto it).
std::vector<double> CvoroviPolja(const TUlaz& ulaz, int j);

