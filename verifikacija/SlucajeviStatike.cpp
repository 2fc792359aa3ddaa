// Statics of continuous beams by closed forms, the ULS envelope of two- and
// three-span beams against an enumeration of every load arrangement, and
// deflections. Every beam is typed as a user types it and run through the
// program's whole path; the design values equal the characteristic ones
// where gamma_G = 1,0.
#include <array>
#include <cmath>

#include "PomocVerifikacije.h"
#include "SlucajeviVerifikacije.h"

namespace {

// Group titles, passed as the Skupina of each case in the group.
const char* const Statika = "Statika kontinuiranih nosača";
const char* const Anvelopa = "Anvelopa GSN prema HRN EN 1990 (6.10)";
const char* const Progibi = "Progibi";

// The finite-element solution of a beam under uniform, point and linearly
// varying loads is exact at the nodes (cubic elements, consistent loads):
// only rounding separates it from the closed form.
constexpr double TolerancijaStatike = 1e-6;

// Characteristic permanent reaction at a support, counted from the left end: 0 is A, and 1 is B,
// which is also the right end of a single span, as S18 reads it.
double Gk(const TUlazTekst& t, int lezaj) {
    return Izracunato(t).Gk.at(static_cast<std::size_t>(lezaj));
}
// x is in metres from the left end of the beam, so 6 is support B of two 6 m spans; true asks for
// the largest moment at x and false for the smallest, as the envelope cases use them.
double Moment(const TUlazTekst& t, double x) {
    return MomentUTocki(Izracunato(t), x, true);
}

// Adds a point load to span "1" at distance a, as a permanent action G, in text as a user types
// it; t is taken by value, so the base beam stays as it was.
TUlazTekst SaSilom(TUlazTekst t, const char* a, const char* P) {
    TSilaTekst s;
    s.Polje = "1";
    s.a = a;
    s.Djelovanje = "G";
    s.P = P;
    t.Sile.push_back(s);
    return t;
}

// Sets the end fixities on a copy, so the beam passed in keeps its pinned ends.
TUlazTekst Upeto(TUlazTekst t, bool lijevo, bool desno) {
    t.LijeviUpet = lijevo;
    t.DesniUpet = desno;
    return t;
}

// --- The reference enumeration -------------------------------------------------
// A continuous beam of n <= 3 spans on pinned supports, EI constant, each span
// under a uniform load: the support moments from the three-moment equation
// (Clapeyron), for interior support i
//   M(i-1) L(i) + 2 M(i) (L(i) + L(i+1)) + M(i+1) L(i+1) = -(q(i) L(i)^3 + q(i+1) L(i+1)^3) / 4,
// solved by Gaussian elimination, and the mid-span moment q L^2 / 8 + (Ml + Md) / 2.
constexpr int NajviseRaspona = 3;
using TRaspon = std::array<double, NajviseRaspona>;

// Lezaj holds n + 1 support moments, 0..n; the two end entries stay zero because the ends are
// pinned. Sredina holds one mid-span moment per span.
struct TMomenti {
    std::array<double, NajviseRaspona + 1> Lezaj{};
    TRaspon Sredina{};
};

// Builds the k x (k + 1) augmented system for the interior support moments, one row per interior
// support, with the right-hand side in column k. For n = 1, k is 0, so no row is built and only q
// L^2 / 8 remains. For example, L = 6, 6 and q = 10 give 2·12·M1 = −(2160 + 2160)/4, so M1 = −45
// and the mid-span moment is 45 − 22,5 = 22,5.
TMomenti MomentiClapeyron(int n, const TRaspon& L, const TRaspon& q) {
    TMomenti m;
    const int k = n - 1; // interior supports
    double a[NajviseRaspona][NajviseRaspona + 1] = {};
    for (int i = 1; i <= k; ++i) {
        double* red = a[i - 1];
        // The M(i−1) term is only written for i > 1 and the M(i+1) term only for i < k, because
        // M(0) and M(n) are zero at the pinned ends.
        if (i > 1) red[i - 2] = L[i - 1];
        red[i - 1] = 2 * (L[i - 1] + L[i]);
        if (i < k) red[i] = L[i];
        red[k] = -(q[i - 1] * L[i - 1] * L[i - 1] * L[i - 1] + q[i] * L[i] * L[i] * L[i]) / 4;
    }
    // Forward elimination without pivoting. It does not divide by zero for positive spans because
    // each diagonal 2(L(i) + L(i+1)) exceeds the sum of the row's off-diagonal terms.
    for (int i = 0; i < k; ++i)
        for (int r = i + 1; r < k; ++r) {
            const double f = a[r][i] / a[i][i];
            for (int c = i; c <= k; ++c)
                a[r][c] -= f * a[i][c];
        }
    // Back substitution: unknown i is the moment at support i + 1, and the supports to its right
    // are already solved when row i is reached.
    for (int i = k - 1; i >= 0; --i) {
        double s = a[i][k];
        for (int c = i + 1; c < k; ++c)
            s -= a[i][c] * m.Lezaj[static_cast<std::size_t>(c + 1)];
        m.Lezaj[static_cast<std::size_t>(i + 1)] = s / a[i][i];
    }
    // The support moments vary linearly along the span, so the mid-span moment adds their average
    // to the simply supported q L^2 / 8.
    for (int j = 0; j < n; ++j)
        m.Sredina[j] = q[j] * L[j] * L[j] / 8 + (m.Lezaj[j] + m.Lezaj[j + 1]) / 2;
    return m;
}

// Every EN 1990 (6.10) arrangement of a permanent load g and two variable
// actions (imposed q, snow s) on n spans: gamma_G 1,35 or 1,0 on all spans
// together, each action on each span present or not (2^(2n) placements), the
// imposed load or the snow leading (gamma_Q 1,5) with the other accompanying
// (gamma_Q psi0: 0,7 imposed, 0,5 snow). Returns the largest (najveci) or
// smallest moment at support `lezaj` (0..n) or, for lezaj < 0, at the middle
// of span -lezaj.
double EnumeriraniMoment(int n, const TRaspon& L, double g, double q, double s, int lezaj,
                         bool najveci) {
    // Starts at the opposite infinity so that the first arrangement always replaces it.
    double ekstrem = najveci ? -HUGE_VAL : HUGE_VAL;
    for (const double gamaG : {1.35, 1.0})
        for (int vodece = 0; vodece < 2; ++vodece) {
            // The leading action takes 1,5 and the other one 1,5·psi0: imposed 1,5 or 1,05, snow
            // 1,5 or 0,75.
            const double fq = vodece == 0 ? 1.5 : 1.5 * 0.7;
            const double fs = vodece == 1 ? 1.5 : 1.5 * 0.5;
            // Bits 0..n−1 put the imposed load on span j, and bits n..2n−1 put the snow on span j.
            // For n = 2, raspored = 6 (binary 110) loads span 2 with imposed load and span 1 with
            // snow. For n = 3 this is 64 placements, times 2 values of gamma_G and 2 leading
            // actions, so 256 solves.
            for (unsigned raspored = 0; raspored < (1u << (2 * n)); ++raspored) {
                TRaspon opt{};
                for (int j = 0; j < n; ++j)
                    opt[j] = gamaG * g + ((raspored >> j) & 1u ? fq * q : 0.0) +
                             ((raspored >> (n + j)) & 1u ? fs * s : 0.0);
                const TMomenti m = MomentiClapeyron(n, L, opt);
                // A negative lezaj selects a mid-span point: −1 is span 1, stored at index 0.
                const double M = lezaj >= 0 ? m.Lezaj[static_cast<std::size_t>(lezaj)]
                                            : m.Sredina[static_cast<std::size_t>(-lezaj - 1)];
                ekstrem = najveci ? std::max(ekstrem, M) : std::min(ekstrem, M);
            }
        }
    return ekstrem;
}

// Writes the same q and s text into columns 2 and 3 of every span row, matching the uniform loads
// of the enumeration, and sets the first factor to 1,35 so that the program combines with the same
// gamma_G,sup.
TUlazTekst NosacAnvelope(const std::vector<std::string>& rasponi, const char* g, const char* q,
                         const char* s) {
    TUlazTekst t = NosacVerifikacije(rasponi, g);
    for (auto& red : t.Polja) {
        red[2] = q;
        red[3] = s;
    }
    t.Faktori[0] = "1,35"; // gamma_G,sup
    return t;
}

} // namespace

// Each Program lambda captures its beam by copy ([=]), so the cases stay usable after this
// function's locals are gone.
void DodajSlucajeveStatike(std::vector<TSlucajVerifikacije>& s) {
    // --- Closed forms -------------------------------------------------------------
    const TUlazTekst prosta = NosacVerifikacije({"6"}, "10");
    const TUlazTekst dva = NosacVerifikacije({"6", "6"}, "10");
    const TUlazTekst tri = NosacVerifikacije({"6", "6", "6"}, "10");
    const char* const opisProste = "Prosta greda L = 6 m, jednoliko opterećenje g = 10 kN/m.";
    const char* const opisDva = "Kontinuirani nosač 2 × 6 m, jednoliko opterećenje g = 10 kN/m.";
    const char* const opisTri = "Kontinuirani nosač 3 × 6 m, jednoliko opterećenje g = 10 kN/m.";
    // Field order: label, group, description, source, quantity, unit, reference, tolerance,
    // program value.
    s.push_back({"S1", Statika, opisProste, "M = g·L²/8 = 10·6²/8 = 45,000 kNm",
                 "M u sredini polja", "kNm", Vrijednost(45), TolerancijaStatike,
                 [=] { return Moment(prosta, 3); }});
    s.push_back({"S2", Statika, opisProste, "RA = g·L/2 = 10·6/2 = 30,000 kN", "RA", "kN",
                 Vrijednost(30), TolerancijaStatike, [=] { return Gk(prosta, 0); }});
    s.push_back({"S3", Statika, opisDva, "MB = −g·L²/8 = −10·6²/8 = −45,000 kNm",
                 "M nad ležajem B", "kNm", Vrijednost(-45), TolerancijaStatike,
                 [=] { return Moment(dva, 6); }});
    s.push_back({"S4", Statika, opisDva, "RA = 3·g·L/8 = 3·10·6/8 = 22,500 kN", "RA", "kN",
                 Vrijednost(22.5), TolerancijaStatike, [=] { return Gk(dva, 0); }});
    s.push_back({"S5", Statika, opisDva, "RB = 10·g·L/8 = 10·10·6/8 = 75,000 kN", "RB", "kN",
                 Vrijednost(75), TolerancijaStatike, [=] { return Gk(dva, 1); }});
    s.push_back({"S6", Statika, opisTri, "MB = −0,1·g·L² = −0,1·10·6² = −36,000 kNm",
                 "M nad ležajem B", "kNm", Vrijednost(-36), TolerancijaStatike,
                 [=] { return Moment(tri, 6); }});
    // x = 9 is the middle of span 2 (6 + 3); the reference is 45 − 36.
    s.push_back({"S7", Statika, opisTri,
                 "M2 = g·L²/8 + MB = 10·6²/8 − 36 = 9,000 kNm (sredina srednjeg polja)",
                 "M u sredini polja 2", "kNm", Vrijednost(9), TolerancijaStatike,
                 [=] { return Moment(tri, 9); }});
    s.push_back({"S8", Statika, opisTri, "RB = 1,1·g·L = 1,1·10·6 = 66,000 kN", "RB", "kN",
                 Vrijednost(66), TolerancijaStatike, [=] { return Gk(tri, 1); }});

    // The beam's own load is "0", so only the point load acts.
    const TUlazTekst sila = SaSilom(NosacVerifikacije({"6"}, "0"), "2", "50");
    const char* const opisSile = "Prosta greda L = 6 m, koncentrirana sila P = 50 kN na a = 2 m.";
    // The reference stays an expression rather than the printed 66,667, so the comparison at 1e-6
    // is not spoiled by rounding.
    s.push_back({"S9", Statika, opisSile, "M = P·a·b/L = 50·2·4/6 = 66,667 kNm", "M pod silom",
                 "kNm", Vrijednost(50.0 * 2 * 4 / 6), TolerancijaStatike,
                 [=] { return Moment(sila, 2); }});
    s.push_back({"S10", Statika, opisSile, "RA = P·b/L = 50·4/6 = 33,333 kN", "RA", "kN",
                 Vrijednost(50.0 * 4 / 6), TolerancijaStatike, [=] { return Gk(sila, 0); }});

    TUlazTekst djelomicno = NosacVerifikacije({"6"}, "0");
    // Fields: span, start, end, action, intensity at the start and at the end; equal intensities
    // give a uniform partial load.
    djelomicno.DjelomicnaOpterecenja.push_back({"1", "1", "4", "G", "20", "20"});
    const char* const opisDjelomicnog =
        "Prosta greda L = 6 m, jednoliko djelomično opterećenje p = 20 kN/m od 1 do 4 m.";
    s.push_back({"S11", Statika, opisDjelomicnog,
                 "RA = p·(b − a)·(L − (a + b)/2)/L = 20·3·3,5/6 = 35,000 kN", "RA", "kN",
                 Vrijednost(35), TolerancijaStatike, [=] { return Gk(djelomicno, 0); }});
    s.push_back({"S12", Statika, opisDjelomicnog,
                 "M(3 m) = RA·3 − p·(3 − a)²/2 = 35·3 − 20·2²/2 = 65,000 kNm", "M na x = 3 m",
                 "kNm", Vrijednost(65), TolerancijaStatike, [=] { return Moment(djelomicno, 3); }});

    TUlazTekst trapez = NosacVerifikacije({"6"}, "0");
    trapez.DjelomicnaOpterecenja.push_back({"1", "2", "5", "G", "10", "40"});
    const char* const opisTrapeza = "Prosta greda L = 6 m, linearno promjenjivo djelomično "
                                    "opterećenje od 10 kN/m na 2 m do 40 kN/m na 5 m.";
    // Checking the centroid: 2 + 3·90/150 = 3,8 m, so RA = 75·2,2/6 = 27,5 kN.
    s.push_back({"S13", Statika, opisTrapeza,
                 "Rezultanta F = (10 + 40)/2·3 = 75 kN na 2 + 3·(10 + 2·40)/(3·(10 + 40)) = 3,8 m; "
                 "RA = 75·(6 − 3,8)/6 = 27,500 kN",
                 "RA", "kN", Vrijednost(27.5), TolerancijaStatike,
                 [=] { return Gk(trapez, 0); }});
    // Between 2 and 3 m the load rises from 10 to 20 kN/m, split into a uniform part (5 kNm) and a
    // triangular part (10/6 kNm). This gives 82,5 − 6,6667.
    s.push_back({"S14", Statika, opisTrapeza,
                 "M(3 m) = RA·3 − [10·1²/2 + (20 − 10)·1²/6] = 82,5 − 6,6667 = 75,833 kNm",
                 "M na x = 3 m", "kNm", Vrijednost(82.5 - 5 - 10.0 / 6), TolerancijaStatike,
                 [=] { return Moment(trapez, 3); }});

    // prosta itself stays pinned, so D1 still checks the simply supported beam.
    const TUlazTekst upeta = Upeto(prosta, true, true);
    const char* const opisUpete = "Obostrano upeta greda L = 6 m, g = 10 kN/m.";
    s.push_back({"S15", Statika, opisUpete, "MA = −g·L²/12 = −10·6²/12 = −30,000 kNm",
                 "M na upetom kraju A", "kNm", Vrijednost(-30), TolerancijaStatike,
                 [=] { return Moment(upeta, 0); }});
    s.push_back({"S16", Statika, opisUpete, "M = g·L²/24 = 10·6²/24 = 15,000 kNm",
                 "M u sredini polja", "kNm", Vrijednost(15), TolerancijaStatike,
                 [=] { return Moment(upeta, 3); }});
    // Clamped at A and pinned at B; B is the reaction index 1.
    const TUlazTekst jednostrano = Upeto(prosta, true, false);
    const char* const opisJednostrane =
        "Greda upeta na lijevom kraju, zglobno oslonjena na desnom, L = 6 m, g = 10 kN/m.";
    s.push_back({"S17", Statika, opisJednostrane, "MA = −g·L²/8 = −10·6²/8 = −45,000 kNm",
                 "M na upetom kraju A", "kNm", Vrijednost(-45), TolerancijaStatike,
                 [=] { return Moment(jednostrano, 0); }});
    s.push_back({"S18", Statika, opisJednostrane, "RB = 3·g·L/8 = 3·10·6/8 = 22,500 kN", "RB",
                 "kN", Vrijednost(22.5), TolerancijaStatike,
                 [=] { return Gk(jednostrano, 1); }});
    const TUlazTekst upetaSila = Upeto(SaSilom(NosacVerifikacije({"6"}, "0"), "3", "40"), true, true);
    const char* const opisUpeteSile =
        "Obostrano upeta greda L = 6 m, sila P = 40 kN u sredini raspona.";
    s.push_back({"S19", Statika, opisUpeteSile, "MA = −P·L/8 = −40·6/8 = −30,000 kNm",
                 "M na upetom kraju A", "kNm", Vrijednost(-30), TolerancijaStatike,
                 [=] { return Moment(upetaSila, 0); }});
    s.push_back({"S20", Statika, opisUpeteSile, "M = P·L/8 = 40·6/8 = 30,000 kNm", "M pod silom",
                 "kNm", Vrijednost(30), TolerancijaStatike,
                 [=] { return Moment(upetaSila, 3); }});

    // --- The ULS envelope against every arrangement -------------------------------
    const char* const izvorAnvelope =
        "Nabrajanje svih rasporeda: γG = 1,35 ili 1,0 na svim poljima, svako promjenjivo "
        "djelovanje (q, s) na svakom polju prisutno ili ne (2^(2n) rasporeda), vodeće q ili s "
        "(γQ = 1,5), prateće s γQ·ψ0 (ψ0 = 0,7 za q, 0,5 za s); momenti iz jednadžbe triju "
        "momenata (Clapeyron) i M = p·L²/8 + (Ml + Md)/2 u sredini polja.";
    // The text spans use a decimal comma ("4,5"), and L2 must hold the same lengths as doubles.
    // The third entry of L2 is never read for n = 2.
    const TUlazTekst dvaPolja = NosacAnvelope({"6", "4,5"}, "8", "10", "4");
    const TRaspon L2{6, 4.5, 0};
    const char* const opisDvaPolja =
        "Kontinuirani nosač 6 + 4,5 m; g = 8, q = 10, s = 4 kN/m na svakom polju.";
    // Here the reference is a lambda that runs the enumeration, not a constant, and the program
    // reads its smallest moment at x = 6, support B.
    s.push_back({"E1", Anvelopa, opisDvaPolja, izvorAnvelope, "min MEd nad ležajem B", "kNm",
                 [=] { return EnumeriraniMoment(2, L2, 8, 10, 4, 1, false); }, TolerancijaStatike,
                 [=] { return MomentUTocki(Izracunato(dvaPolja), 6, false); }});
    s.push_back({"E2", Anvelopa, opisDvaPolja, izvorAnvelope, "max MEd u sredini polja 1", "kNm",
                 [=] { return EnumeriraniMoment(2, L2, 8, 10, 4, -1, true); }, TolerancijaStatike,
                 [=] { return MomentUTocki(Izracunato(dvaPolja), 3, true); }});
    // x = 8,25 is the middle of span 2 (6 + 4,5/2).
    s.push_back({"E3", Anvelopa, opisDvaPolja, izvorAnvelope, "min MEd u sredini polja 2", "kNm",
                 [=] { return EnumeriraniMoment(2, L2, 8, 10, 4, -2, false); }, TolerancijaStatike,
                 [=] { return MomentUTocki(Izracunato(dvaPolja), 8.25, false); }});
    // With a small g the middle span can hog. For example, gamma_G = 1,0 with only the outer spans
    // loaded at 2 + 15 + 3 = 20 kN/m gives 28·MB = −733, so MB = MC = −26,18 and the middle of
    // span 2 is at 9 − 26,18 = −17,2 kNm. E7 checks this sign change.
    const TUlazTekst triPolja = NosacAnvelope({"5", "6", "5"}, "2", "10", "4");
    const TRaspon L3{5, 6, 5};
    const char* const opisTriPolja =
        "Kontinuirani nosač 5 + 6 + 5 m; g = 2, q = 10, s = 4 kN/m na svakom polju.";
    // x = 5 is support B, and x = 8 is the middle of span 2 (5 + 3).
    s.push_back({"E4", Anvelopa, opisTriPolja, izvorAnvelope, "min MEd nad ležajem B", "kNm",
                 [=] { return EnumeriraniMoment(3, L3, 2, 10, 4, 1, false); }, TolerancijaStatike,
                 [=] { return MomentUTocki(Izracunato(triPolja), 5, false); }});
    s.push_back({"E5", Anvelopa, opisTriPolja, izvorAnvelope, "max MEd nad ležajem B", "kNm",
                 [=] { return EnumeriraniMoment(3, L3, 2, 10, 4, 1, true); }, TolerancijaStatike,
                 [=] { return MomentUTocki(Izracunato(triPolja), 5, true); }});
    s.push_back({"E6", Anvelopa, opisTriPolja, izvorAnvelope, "max MEd u sredini polja 2", "kNm",
                 [=] { return EnumeriraniMoment(3, L3, 2, 10, 4, -2, true); }, TolerancijaStatike,
                 [=] { return MomentUTocki(Izracunato(triPolja), 8, true); }});
    s.push_back({"E7", Anvelopa, opisTriPolja, izvorAnvelope, "min MEd u sredini polja 2", "kNm",
                 [=] { return EnumeriraniMoment(3, L3, 2, 10, 4, -2, false); }, TolerancijaStatike,
                 [=] { return MomentUTocki(Izracunato(triPolja), 8, false); }});

    // --- Deflections --------------------------------------------------------------
    // EI of IPE 300 from the published Iy = 8360 cm4 (EN 10365:2017), E = 210 000
    // N/mm2: EI = 2,1e8 kN/m2 · 8360e-8 m4 = 17 556 kNm2. The program's Iy from
    // the nominal dimensions lies within the table's rounding of it.
    constexpr double EI = 2.1e8 * 8360e-8;
    // The wider tolerance allows for the program's Iy from nominal dimensions differing from the
    // table's Iy.
    constexpr double TolerancijaProgiba = 0.005;
    // The factor 1000 turns the deflection from metres into millimetres, the unit of Wmax.
    s.push_back({"D1", Progibi, std::string(opisProste) + " IPE 300.",
                 "w = 5·g·L⁴/(384·E·Iy) = 5·10·6⁴/(384·17 556) m = 9,612 mm "
                 "(Iy = 8360 cm4 prema EN 10365:2017)",
                 "w u sredini polja", "mm", Vrijednost(5 * 10 * std::pow(6.0, 4) / (384 * EI) * 1000),
                 TolerancijaProgiba, [=] { return Izracunato(prosta).Polja[1].Wmax; }});
    // Both ends clamped gives 1/384 instead of 5/384, so exactly a fifth of D1: 9,612/5 = 1,922
    // mm.
    s.push_back({"D2", Progibi, std::string(opisUpete) + " IPE 300.",
                 "w = g·L⁴/(384·E·Iy) = 10·6⁴/(384·17 556) m = 1,922 mm",
                 "w u sredini polja", "mm", Vrijednost(10 * std::pow(6.0, 4) / (384 * EI) * 1000),
                 TolerancijaProgiba, [=] { return Izracunato(upeta).Polja[1].Wmax; }});
    // P is at a = 3 m, mid-span, where the deflection under the force is the maximum PL³/48EI.
    const TUlazTekst silaSredina = SaSilom(NosacVerifikacije({"6"}, "0"), "3", "50");
    s.push_back({"D3", Progibi, "Prosta greda L = 6 m, sila P = 50 kN u sredini raspona, IPE 300.",
                 "w = P·L³/(48·E·Iy) = 50·6³/(48·17 556) m = 12,816 mm", "w pod silom", "mm",
                 Vrijednost(50 * std::pow(6.0, 3) / (48 * EI) * 1000), TolerancijaProgiba,
                 [=] { return Izracunato(silaSredina).Polja[1].Wmax; }});
}
