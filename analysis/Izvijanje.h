#pragma once
// Elastic lateral-torsional buckling of one segment between lateral restraints
// (EN 1993-1-1 6.3.2.2: Mcr from an eigenvalue analysis instead of a formula).
//
// The segment is a doubly symmetric I section with fork supports at both ends
// (lateral displacement and twist prevented, lateral bending and warping free:
// k = kw = 1). Thin-walled beam elements with cubic Hermite functions for the
// lateral displacement v and the twist phi, four degrees of freedom per node
// (v, v', phi, phi'); EIz, GIt and EIw from the profile, E = 210 000 N/mm^2,
// G = 81 000 N/mm^2. The in-plane moment M(x) acts through the second-order
// term  integral M v'' phi dx;  a transverse load p at the height zg above the
// shear centre adds  -1/2 integral p zg phi^2 dx:  a gravity load above the
// shear centre destabilises, an uplift load there stabilises.
#include <memory>
#include <vector>

#include "Profili.h"

// Elements per segment. The model converges from above (a Galerkin
// approximation stiffens the segment), so a coarse mesh overestimates Mcr, on
// the unsafe side, most for short stocky segments with hogging at both ends
// and the load on the bottom flange (8 elements: about 1 % over). With 16 the
// critical factor lies within 0.1 % above the 64-element value for every
// diagram of the tests (uniform moment, contraflexure, both load heights, end
// moments of either sign); no refinement at run time.
inline constexpr int ElemenataIzvijanja = 16;
// The most elements a segment may be given (tests of convergence).
inline constexpr int MaxElemenataIzvijanja = 64;

// The moment diagram along a segment of length L: linear between the end
// moments and parabolic from the uniform load q, which is the exact diagram of
// a uniformly loaded stretch of beam.
//   M(x) = MA (1 - x/L) + MB x/L + q x (L - x) / 2,   x from the left end.
struct TDijagramSegmenta {
    double MA = 0; // kNm at the left end, sagging positive
    double MB = 0; // kNm at the right end
    double q = 0;  // kN/m, the whole load that shapes M, positive downward
};

// Moment of the diagram at x (m) of a segment of length L (m).
double MomentSegmenta(const TDijagramSegmenta& d, double L, double x);
// Largest |M| of the diagram over the segment (the ends and the vertex).
double NajveciMomentSegmenta(const TDijagramSegmenta& d, double L);

// The diagram of a stretch with point loads (a kink under each) or partial
// line loads (a cubic where a linearly varying load acts), in pieces: on the
// piece x0..x1 (m from the segment's left end) the moment is linear between
// M0 and M1 (kNm) plus the simple-beam moment of the linear load q0..q1 (kN/m,
// the whole load that shapes M over the piece); p0..p1 (kN/m) is the part of
// that load acting at the load height. The pieces cover the segment in order.
struct TDioDijagrama {
    double x0 = 0, x1 = 0, M0 = 0, M1 = 0, q0 = 0, q1 = 0, p0 = 0, p1 = 0;
};
// A point load P (kN, positive downward) at x (m from the segment's left end)
// acting at the load height: second-order work -1/2 P zg phi(x)^2.
struct TSilaSegmenta {
    double x = 0, P = 0;
};
struct TDijagramDijelova {
    std::vector<TDioDijagrama> Dijelovi;
    std::vector<TSilaSegmenta> Sile;
};
// Moment of a piece at x (m from the segment's left end, within the piece).
double MomentDijela(const TDioDijagrama& d, double x);
// The extreme of the diagram: the moment of largest |M| (kNm, signed) and its
// abscissa x (m from the segment's left end), found at the ends of every piece
// and at the points of zero shear inside them; the first of equal ones.
struct TEkstremMomenta {
    double x = 0, M = 0;
};
TEkstremMomenta EkstremSegmenta(const TDijagramDijelova& d);
// Largest |M| over the segment, |EkstremSegmenta(d).M|.
double NajveciMomentSegmenta(const TDijagramDijelova& d);

// The critical load factor alpha_cr: the smallest positive factor by which the
// moment diagram and the load pVisina (kN/m, positive downward) acting at the
// height zg (mm above the shear centre; negative below it) can be multiplied
// before the segment buckles. The part of the load that acts at the shear
// centre (such as the self-weight) shapes the diagram but is not in pVisina.
// Returns 0 when no positive factor exists (neither flange in compression and
// no destabilising load). L > 0 in m.
double KriticniFaktor(const TProfil& profil, double L, const TDijagramSegmenta& dijagram,
                      double pVisina, double zg, int brojElemenata = ElemenataIzvijanja);

// The same for a diagram in pieces (the point loads and the load of the pieces
// at the height zg).
double KriticniFaktor(const TProfil& profil, double L, const TDijagramDijelova& dijagram,
                      double zg, int brojElemenata = ElemenataIzvijanja);

// The same factor from the whole spectrum of the dense problem (Eigen's
// symmetric solver): the fallback of KriticniFaktor and its reference in tests.
double KriticniFaktorGusto(const TProfil& profil, double L, const TDijagramSegmenta& dijagram,
                           double pVisina, double zg, int brojElemenata = ElemenataIzvijanja);

// One segment prepared for many diagrams: its stiffness is assembled and
// factored once, and each diagram adds only its geometric stiffness. The
// factors equal those of KriticniFaktor for the same profile, length and
// elements.
class TSegmentIzvijanja {
  public:
    TSegmentIzvijanja(const TProfil& profil, double L, int brojElemenata = ElemenataIzvijanja);
    ~TSegmentIzvijanja();
    TSegmentIzvijanja(TSegmentIzvijanja&&) noexcept;
    TSegmentIzvijanja& operator=(TSegmentIzvijanja&&) noexcept;

    // The critical load factor as KriticniFaktor gives it.
    double Faktor(const TDijagramSegmenta& dijagram, double pVisina, double zg) const;
    // The same from the dense solver.
    double FaktorGustim(const TDijagramSegmenta& dijagram, double pVisina, double zg) const;
    // True when no critical load factor lies in (0, alfa]: K + alfa Kg is
    // positive definite (Sylvester's law of inertia), proved by one Cholesky
    // factorisation, far cheaper than finding the factor.
    bool BezKriticnogDo(const TDijagramSegmenta& dijagram, double pVisina, double zg,
                        double alfa) const;
    // The same three for a diagram in pieces.
    double Faktor(const TDijagramDijelova& dijagram, double zg) const;
    double FaktorGustim(const TDijagramDijelova& dijagram, double zg) const;
    bool BezKriticnogDo(const TDijagramDijelova& dijagram, double zg, double alfa) const;

    struct TOsnova;

  private:
    std::unique_ptr<TOsnova> o_;
};
