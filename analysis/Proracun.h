#pragma once
// Design input and results of a continuous steel beam, and Proracunaj, the one
// operation that fills the results from the input (FE analysis, EN 1990 (6.10)
// envelopes, EN 1993-1-1 checks).
//
// Units and signs: lengths in m, loads kN/m, forces kN, moments kNm,
// deflections mm; loads and deflections positive downward, moments positive
// sagging, V = dM/dx, reactions positive upward. Variable actions always in the
// order imposed (0), snow (1), wind (2).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Konstante.h"
#include "OtpornostHrpta.h"
#include "Profili.h"

using TVek = std::vector<double>;
using TMat = std::vector<TVek>;

inline constexpr int MaxBrojPolja = 10;
inline constexpr int ElemenataPoPolju = 20;
// Variable actions: imposed load, snow, wind.
inline constexpr int BrojPromjenjivih = 3;

// One span: length and characteristic uniform loads (positive downward).
struct TPolje {
    double L = 0; // m
    double g = 0; // additional permanent load, kN/m
    double q = 0; // imposed
    double s = 0; // snow
    double w = 0; // wind, negative = uplift
};

// Spans are numbered from 1: Polja[1..BrojPolja]; Polja[0] is never used.
using TPoljaUlaza = std::array<TPolje, MaxBrojPolja + 1>;

// Actions of a point or partial load: the permanent action and the three
// variable ones in their usual order.
enum EDjelovanje : std::int32_t { DjelovanjeG = 0, DjelovanjeQ, DjelovanjeS, DjelovanjeW };
inline constexpr int BrojDjelovanja = 4;
// The most point loads, and the most partial line loads, on one beam.
inline constexpr int MaxDodatnihOpterecenja = 20;
// Loads closer than this (m) stand at one place: one mesh node carries them
// all and the web takes them together. A millimetre is below any
// construction tolerance, and no element of the model gets shorter.
inline constexpr double RazmakIstogMjesta = 1e-3;
// Whether two positions (m) are closer than RazmakIstogMjesta; a distance
// typed as exactly 1 mm is not, whatever the rounding of the positions.
inline bool IstoMjestoOpterecenja(double x1, double x2) {
    constexpr double Zaokruzivanje = 1e-9;
    const double d = x1 > x2 ? x1 - x2 : x2 - x1;
    return d < RazmakIstogMjesta * (1 - Zaokruzivanje);
}

// A point load on span Polje (1-based), a metres from its left support, of
// P kN (positive downward). Its member may also hold the beam laterally.
struct TSila {
    std::int32_t Polje = 0;
    double a = 0;
    std::int32_t Djelovanje = DjelovanjeG;
    double P = 0;
    bool Pridrzanje = false;
    // The web check (EN 1993-1-5 6): whether the load enters the web through
    // the top flange (false: a member on web cleats or an end plate, no
    // patch load) and its stiff bearing length ss, mm.
    bool PrekoPojasnice = true;
    double ss = 0;
    // Its place among the input's point loads (1-based, rows on spans beyond
    // the design counted), as messages name it ("sila 2"); 0 when the record
    // was not read from an input (then its index here).
    std::int32_t Redak = 0;
};

// A line load over a..b of span Polje (m from its left support), varying
// linearly from pa at a to pb at b (kN/m, positive downward).
struct TDjelomicnoOpterecenje {
    std::int32_t Polje = 0;
    double a = 0, b = 0;
    std::int32_t Djelovanje = DjelovanjeG;
    double pa = 0, pb = 0;
    // As TSila::Redak, among the input's partial loads.
    std::int32_t Redak = 0;
};

struct TUlaz {
    std::string Projekt;
    std::string Pozicija;
    std::int32_t BrojPolja = 0;
    TPoljaUlaza Polja{};
    std::int32_t Serija = 0;
    std::int32_t ProfilIdx = 0;
    std::int32_t Celik = 0;
    bool VlastitaTezina = false;
    bool LijeviUpet = false;
    bool DesniUpet = false;
    bool ProvjeriBTI = false;
    double GamaGsup = 0;
    double GamaGinf = 0;
    double GamaQ = 0;
    double GamaM0 = 0;
    double GamaM1 = 0;
    double Psi0Q = 0;
    double Psi0S = 0;
    double Psi0W = 0;
    double GranicaUk = 0;
    double GranicaProm = 0;
    double Lcr = 0; // m, 0 = span length
    double C1 = 0;
    // Mcr of the buckling check: 0 = the formula with C1, 1 = eigenvalue
    // analysis of each segment between lateral restraints.
    std::int32_t NacinMcr = 0;
    // Where the loads act for buckling (eigenvalue analysis only): 0 = shear
    // centre, 1 = top flange, 2 = bottom flange. The self-weight always acts
    // at the shear centre.
    std::int32_t HvatisteOpterecenja = 0;
    // The plausibility warnings of the input as read (Upozorenja.h), in the
    // rule table's order; every output shows them with the results.
    std::vector<std::string> Upozorenja;
    // Point loads and partial line loads besides the spans' uniform loads;
    // only those on spans 1..BrojPolja. Each joins the load case of its action
    // on its span.
    std::vector<TSila> Sile;
    std::vector<TDjelomicnoOpterecenje> DjelomicnaOpterecenja;
    // A roof of category H: the imposed load combines with neither snow nor
    // wind (EN 1991-1-1 3.3.2(1)); snow and wind still combine with each other.
    bool KrovKategorijeH = false;
    // The web under the support reactions and the point loads, EN 1993-1-5
    // 6 and 7.2: per support 0..BrojPolja its stiff bearing length (mm) and
    // whether the reaction enters through the bottom flange; the distances
    // c of the two end supports from the beam's ends (mm).
    bool ProvjeriHrbat = false;
    std::array<double, MaxBrojPolja + 1> DuljinaLezaja = PocetneDuljineLezaja();
    std::array<bool, MaxBrojPolja + 1> PrekoPojasniceLezaja = PocetnaPrekoPojasnice();
    std::array<double, 2> RazmakDoKraja{};

    static std::array<double, MaxBrojPolja + 1> PocetneDuljineLezaja() {
        std::array<double, MaxBrojPolja + 1> r{};
        r.fill(PocetnaDuljinaLezaja);
        return r;
    }
    static std::array<bool, MaxBrojPolja + 1> PocetnaPrekoPojasnice() {
        std::array<bool, MaxBrojPolja + 1> r{};
        r.fill(true);
        return r;
    }
};

// One EN 1990 (6.10) load arrangement, as the buckling check names the one that
// governs a span: the permanent action's factor on every span, the leading
// variable action and the spans on which each variable action is placed (the
// leading one with gamma_Q, the others with gamma_Q psi0).
struct TKombinacijaBTI {
    double GamaG = 0;         // 0: no arrangement (nothing in the span to buckle)
    std::int32_t Vodece = -1; // 0 imposed, 1 snow, 2 wind; -1 when none leads
    // Bit j-1 of Polja[a] set: action a placed on span j.
    std::array<std::uint32_t, BrojPromjenjivih> Polja{};
};

// The governing segment of the eigenvalue analysis, as a checker needs it to
// recompute alpha_cr: its ends (m from the span's left support), the governing
// arrangement's moment diagram there (end moments MA, MB in kNm, sagging
// positive, and the uniform load q in kN/m that shapes it), the part of q that
// acts at the load height (kN/m) and that height zg (mm above the shear
// centre, negative below).
//
// A span with point or partial loads has a diagram in pieces, which MA, MB
// and q alone do not describe: UDijelovima is then set, MEkstr (kNm, signed)
// at XEkstr (m from the segment's start) is the diagram's true extreme, and
// the point loads and the partial line loads acting inside the segment are
// listed with their design values in the governing arrangement (kN, kN/m,
// positive downward; positions in m from the segment's start; a partial load
// cut at the segment's ends with its values there). Both act at the height
// zg, as the part pVisina of q does.
struct TSilaBTI {
    double x = 0, P = 0;
};
struct TLinijskoBTI {
    double Od = 0, Do = 0, pOd = 0, pDo = 0;
};
struct TSegmentBTI {
    double Od = 0, Do = 0, MA = 0, MB = 0, q = 0, pVisina = 0, zg = 0;
    bool UDijelovima = false;
    double MEkstr = 0, XEkstr = 0;
    std::vector<TSilaBTI> Sile;
    std::vector<TLinijskoBTI> Linijska;
};

// Checks of one span; zero where not computed.
struct TRezPolje {
    double MEd = 0, VEd = 0, EtaM = 0, EtaV = 0, EtaMV = 0;
    double Lcr = 0, Mcr = 0, LambdaLT = 0, ChiLT = 0, MbRd = 0, EtaBTI = 0;
    double Wmax = 0, Wup = 0, W2 = 0, WLim = 0, W2Lim = 0, EtaW = 0, EtaW2 = 0;
    // Eigenvalue analysis only (NacinMcr = 1): the critical load factor of the
    // governing segment and diagram (0: no positive factor, chi_LT = 1), that
    // diagram's largest |M| in the segment (kNm), the station that defined it
    // (m) and its envelope (1 = MEdMax, -1 = MEdMin, 0 = the governing
    // arrangement is no envelope's at a station, XBTI then meaningless), and
    // the governing arrangement itself.
    double AlfaCr = 0, MEdBTI = 0, XBTI = 0;
    std::int32_t AnvelopaBTI = 0;
    TKombinacijaBTI KombinacijaBTI{};
    TSegmentBTI SegmentBTI{};
    // The station that governs the M-V ratio EtaMV (EN 1993-1-1 6.2.8): its
    // abscissa (m), |MEd| (kNm) and |VEd| (kN) there, the reduction factor rho
    // (0 when |VEd| <= 0.5 Vpl,Rd) and the bending resistance My,V,Rd used
    // there (kNm; Mc,Rd when not reduced).
    double XMV = 0, MEdMV = 0, VEdMV = 0, RhoMV = 0, MyVRd = 0;
};

using TPoljaRezultata = std::array<TRezPolje, MaxBrojPolja + 1>; // [1..BrojPolja]

// The web under one transverse force, EN 1993-1-5 6 and 7.2: at a support
// (Lezaj >= 0) or under the point loads standing at one place (Sile: their
// indexes in TUlaz::Sile). X in m from the beam's left end, forces kN,
// moment kNm; the resistance's every intermediate value (OtpornostHrpta.h).
struct TProvjeraHrpta {
    std::int32_t Lezaj = -1;
    std::vector<std::int32_t> Sile;
    double X = 0, FEd = 0, FRd = 0, Eta2 = 0;
    // 7.2: where the force acts on the compression flange, eta1 =
    // |MEd| / (Wel,y fy / gamma_M0) with that |MEd| and eta2 + 0,8 eta1;
    // Interakcija false where it does not apply (Eta1, MEd, EtaInterakcije 0).
    bool Interakcija = false;
    double MEd = 0, Eta1 = 0, EtaInterakcije = 0;
    // The largest of eta2 and (eta2 + 0,8 eta1) / 1,4.
    double Iskoristivost = 0;
    std::int32_t Tip = 0; // ETipUnosaSile
    double hw = 0, ss = 0, c = 0, kF = 0, Fcr = 0, m1 = 0, m2 = 0, le = 0, ly = 0;
    double ssZadano = 0; // the bearing length given, before ss <= hw
    std::int32_t JednadzbaLy = 10;
    std::array<double, 3> LyJednadzbi{}; // type (c): (6.10), (6.11), (6.12)
    double LambdaF = 0, ChiF = 0, Leff = 0;
    // Both branches of m2 self-consistent: the other one (6.5(1)).
    bool ObjeGrane = false;
    TGranaM2 Druga;
    // The types weighed, the smallest resistance governing: FRd of each type
    // considered (0: not), [a, b, c]. UzKraj: the stiff bearing's near edge
    // is less than hw from an unstiffened end (other than an end support's
    // own end), cKraja from end KrajC (0 left, 1 right), so type (c) is
    // weighed too.
    std::array<double, 3> FRdTipa{};
    bool UzKraj = false;
    std::int32_t KrajC = -1;
    double cKraja = 0;
};

struct TRezultati {
    TProfil Profil;
    double Fy = 0;
    double Eps = 0;
    double UkupnaDuljina = 0;
    std::int32_t BrojTocaka = 0;
    TVek X;
    std::vector<std::int32_t> PoljeTocke;
    TVek MEdMax, MEdMin, VEdMax, VEdMin;
    std::int32_t BrojCvorova = 0;
    TVek XCvor;
    TVek ProgibMax, ProgibMin, Progib2Max, Progib2Min;
    std::int32_t BrojLezajeva = 0;
    // The node of each support (span j's nodes run from CvorLezaja[j - 1] to
    // CvorLezaja[j]; spans with point or partial loads have more nodes).
    std::vector<std::int32_t> CvorLezaja;
    TVek XLezaj;
    TVek REdMax, REdMin, Gk, QkMax, QkMin, SkMax, SkMin, WkMax, WkMin;
    double CfTf = 0, CwTw = 0;
    std::int32_t KlasaPojasnice = 0, KlasaHrpta = 0, Klasa = 0;
    double Wy = 0, McRd = 0, VplRd = 0, HwTw = 0, HwTwGranica = 0;
    TPoljaRezultata Polja{};
    // The web checks in order along the beam (empty unless ProvjeriHrbat).
    std::vector<TProvjeraHrpta> Hrbat;
    double MaxIskoristivost = 0;
    bool Zadovoljava = false;
};

// The node of support s in the results: CvorLezaja, or for a record filled
// without it (every span of ElemenataPoPolju elements) ElemenataPoPolju * s.
inline std::int32_t CvorLezajaRezultata(const TRezultati& rez, int s) {
    const auto u = static_cast<std::size_t>(s);
    return u < rez.CvorLezaja.size() ? rez.CvorLezaja[u] : ElemenataPoPolju * s;
}

// Fills `rez` completely or throws EGreska with a Croatian message (a stiffness
// matrix that is not positive definite, or an arithmetic fault: division by
// zero, invalid operation, overflow). Never leaves inf or NaN in a result.
// Contract: `ulaz` satisfies UlazJeProvjeren (Ulaz.h), i.e. it came through
// ProcitajUlaz; otherwise ENutarnjaGreska.
void Proracunaj(const TUlaz& ulaz, TRezultati& rez);
