// The calculation of a continuous beam: profile and material, finite-element
// analysis (Mkr.cpp), EN 1990 (6.10) envelopes, EN 1993-1-1 classification and
// resistance, lateral-torsional buckling, deflections and the verdict.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Dokazi.h"
#include "Greska.h"
#include "Konstante.h"
#include "IzvijanjeGrede.h"
#include "Mkr.h"
#include "ObjektNiti.h"
#include "Proracun.h"
#include "ProvjeraHrpta.h"
#include "Slucajevi.h"
#include "Ulaz.h"

namespace {

constexpr double Mm4UM4 = 1e-12; // mm^4 -> m^4
// Station ratio taken when the reduced resistance is not positive.
constexpr double NadomjesniOmjer = 99.0;

constexpr double NmmUkNm = 1e6;
constexpr double NUkN = 1000.0;
constexpr double MmPoM = 1000.0;

// Second net behind the IEEE flags: no result may hold inf or NaN.
void ProvjeriRezultat(double x) {
    if (std::isfinite(x)) return;
    if (std::isnan(x)) throw EGreska("Nedopuštena operacija s realnim brojevima u proračunu.");
    throw EGreska("Preljev realnog broja u proračunu.");
}

void ProvjeriRezultat(const TVek& v) {
    for (const double x : v)
        ProvjeriRezultat(x);
}

void ProvjeriKonacnostRezultata(const TUlaz& ulaz, const TRezultati& rez) {
    const TProfil& p = rez.Profil;
    for (const double x : {p.h,
                           p.b,
                           p.tw,
                           p.tf,
                           p.r,
                           p.A,
                           p.Iy,
                           p.Iz,
                           p.It,
                           p.Wely,
                           p.Wply,
                           p.Welz,
                           p.Iw,
                           p.Avz,
                           p.iy,
                           p.iz,
                           p.g0,
                           rez.Fy,
                           rez.Eps,
                           rez.UkupnaDuljina,
                           rez.CfTf,
                           rez.CwTw,
                           rez.Wy,
                           rez.McRd,
                           rez.VplRd,
                           rez.HwTw,
                           rez.HwTwGranica,
                           rez.MaxIskoristivost})
        ProvjeriRezultat(x);
    for (const TVek* v :
         {&rez.X,      &rez.MEdMax,    &rez.MEdMin,    &rez.VEdMax,     &rez.VEdMin,
          &rez.XCvor,  &rez.ProgibMax, &rez.ProgibMin, &rez.Progib2Max, &rez.Progib2Min,
          &rez.XLezaj, &rez.REdMax,    &rez.REdMin,    &rez.Gk,         &rez.QkMax,
          &rez.QkMin,  &rez.SkMax,     &rez.SkMin,     &rez.WkMax,      &rez.WkMin})
        ProvjeriRezultat(*v);
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const TRezPolje& r = rez.Polja[i];
        for (const double x :
             {r.MEd, r.VEd, r.EtaM, r.EtaV, r.EtaMV, r.Lcr, r.Mcr, r.LambdaLT, r.ChiLT, r.MbRd,
              r.EtaBTI, r.Wmax, r.Wup, r.W2, r.WLim, r.W2Lim, r.EtaW, r.EtaW2, r.AlfaCr, r.MEdBTI, r.XBTI,
              r.XMV, r.MEdMV, r.VEdMV, r.RhoMV, r.MyVRd})
            ProvjeriRezultat(x);
    }
}

} // namespace

// --- Combination rules -----------------------------------------------------

namespace {

// ZbrojiDoprinose for every column at once, with the same additions in the
// same order for each column: whole strips of columns through the fast
// kernel of Mkr.h, the rest column by column.
struct TSviDoprinosi {
    std::array<TVek, BrojPromjenjivih> P, N;
};

void ZbrojiSveDoprinose(const TMat& tablica, int brojPolja, std::size_t brojStupaca,
                        TSviDoprinosi& d) {
    const TSlucajevi slucajevi(brojPolja);
    std::array<const double*, MaxBrojPolja> redci;
    const std::size_t cijele = brojStupaca / StupaciTrake * StupaciTrake;
    for (int a = 0; a < BrojPromjenjivih; ++a) {
        d.P[a].resize(brojStupaca);
        d.N[a].resize(brojStupaca);
        double* const P = d.P[a].data();
        double* const N = d.N[a].data();
        for (int j = 1; j <= brojPolja; ++j)
            redci[j - 1] = tablica[static_cast<std::size_t>(slucajevi.Promjenjivi(a, j))].data();
        ZbrojiPoZnakuTrake(redci.data(), brojPolja, cijele, P, N);
        for (std::size_t t = cijele; t < brojStupaca; ++t) {
            P[t] = 0.0;
            N[t] = 0.0;
            for (int j = 0; j < brojPolja; ++j)
                DodajDoprinos(redci[j][t], P[t], N[t]);
        }
    }
}

TTrojka Stupac(const std::array<TVek, BrojPromjenjivih>& v, std::size_t t) {
    return TTrojka{v[0][t], v[1][t], v[2][t]};
}

} // namespace

// --- Single rules ------------------------------------------------------------

int OdrediKlasuPojasnice(double ct, double eps) {
    if (ct <= PojasnicaKlasa1 * eps) return 1;
    if (ct <= PojasnicaKlasa2 * eps) return 2;
    if (ct <= PojasnicaKlasa3 * eps) return 3;
    return KlasaIzvanPrograma;
}

int OdrediKlasuHrpta(double ct, double eps) {
    if (ct <= HrbatKlasa1 * eps) return 1;
    if (ct <= HrbatKlasa2 * eps) return 2;
    if (ct <= HrbatKlasa3 * eps) return 3;
    return KlasaIzvanPrograma;
}

// --- Stages -------------------------------------------------------------------

double KrutostNaSavijanje(double Iy) {
    return Iy * ModulElasticnostiKNm2 * Mm4UM4;
}

void UcitajPresjek(const TUlaz& ulaz, TRezultati& rez) {
    TProfil profil;
    UcitajProfil(ulaz.Serija, ulaz.ProfilIdx, profil);
    rez.Profil = profil;
    ProvjeriUgovor(PostojiCelik(ulaz.Celik), "UcitajPresjek: čelik izvan kataloga");
    rez.Fy = FyCelika[ulaz.Celik];
    rez.Eps = std::sqrt(FyReferentni / rez.Fy);
}

void IzracunajAnvelope(const TUlaz& ulaz, const TMreza& mreza, const TTablice& tablice,
                       TRezultati& rez) {
    const int n = mreza.BrojPolja;
    const TPsi psi = FaktoriPsi(ulaz);
    const auto gMax = [&](double G) { return std::max(ulaz.GamaGsup * G, ulaz.GamaGinf * G); };
    const auto gMin = [&](double G) { return std::min(ulaz.GamaGsup * G, ulaz.GamaGinf * G); };

    // ULS at the stations, EN 1990 (6.10): the permanent action whole with
    // gamma_G,sup or gamma_G,inf, the variable ones on the unfavourable spans.
    const std::int32_t ne = mreza.BrojElemenata;
    rez.BrojTocaka = 2 * ne;
    rez.X.assign(rez.BrojTocaka, 0.0);
    rez.PoljeTocke.assign(rez.BrojTocaka, 0);
    rez.MEdMax.assign(rez.BrojTocaka, 0.0);
    rez.MEdMin.assign(rez.BrojTocaka, 0.0);
    rez.VEdMax.assign(rez.BrojTocaka, 0.0);
    rez.VEdMin.assign(rez.BrojTocaka, 0.0);
    for (std::int32_t k = 0; k < ne; ++k) {
        rez.X[2 * k] = mreza.XCvor[k];
        rez.X[2 * k + 1] = mreza.XCvor[k + 1];
        rez.PoljeTocke[2 * k] = rez.PoljeTocke[2 * k + 1] = mreza.PoljeEl[k];
    }
    TSviDoprinosi d;
    ZbrojiSveDoprinose(tablice.M, n, rez.BrojTocaka, d);
    for (std::int32_t t = 0; t < rez.BrojTocaka; ++t) {
        const double G = tablice.M[TSlucajevi::Stalni][t];
        rez.MEdMax[t] = gMax(G) + ulaz.GamaQ * KombinacijaMax(Stupac(d.P, t), psi);
        rez.MEdMin[t] = gMin(G) + ulaz.GamaQ * KombinacijaMin(Stupac(d.N, t), psi);
    }
    ZbrojiSveDoprinose(tablice.V, n, rez.BrojTocaka, d);
    for (std::int32_t t = 0; t < rez.BrojTocaka; ++t) {
        const double G = tablice.V[TSlucajevi::Stalni][t];
        rez.VEdMax[t] = gMax(G) + ulaz.GamaQ * KombinacijaMax(Stupac(d.P, t), psi);
        rez.VEdMin[t] = gMin(G) + ulaz.GamaQ * KombinacijaMin(Stupac(d.N, t), psi);
    }

    // SLS characteristic combination, EN 1990 (6.14b): no partial factors.
    rez.BrojCvorova = mreza.BrojCvorova;
    rez.XCvor = mreza.XCvor;
    rez.ProgibMax.assign(rez.BrojCvorova, 0.0);
    rez.ProgibMin.assign(rez.BrojCvorova, 0.0);
    rez.Progib2Max.assign(rez.BrojCvorova, 0.0);
    rez.Progib2Min.assign(rez.BrojCvorova, 0.0);
    ZbrojiSveDoprinose(tablice.W, n, rez.BrojCvorova, d);
    for (std::int32_t m = 0; m < rez.BrojCvorova; ++m) {
        const double G = tablice.W[TSlucajevi::Stalni][m];
        rez.Progib2Max[m] = KombinacijaMax(Stupac(d.P, m), psi);
        rez.Progib2Min[m] = KombinacijaMin(Stupac(d.N, m), psi);
        rez.ProgibMax[m] = G + rez.Progib2Max[m];
        rez.ProgibMin[m] = G + rez.Progib2Min[m];
    }

    rez.BrojLezajeva = n + 1;
    rez.CvorLezaja = mreza.CvorLezaja;
    for (TVek* v : {&rez.XLezaj, &rez.REdMax, &rez.REdMin, &rez.Gk, &rez.QkMax, &rez.QkMin,
                    &rez.SkMax, &rez.SkMin, &rez.WkMax, &rez.WkMin})
        v->assign(rez.BrojLezajeva, 0.0);
    for (std::int32_t s = 0; s <= n; ++s) {
        rez.XLezaj[s] = mreza.XCvor[mreza.CvorLezaja[static_cast<std::size_t>(s)]];
        const TDoprinosi r = ZbrojiDoprinose(tablice.R, s, n);
        const double G = tablice.R[TSlucajevi::Stalni][s];
        rez.Gk[s] = G;
        rez.QkMax[s] = r.P[0];
        rez.QkMin[s] = r.N[0];
        rez.SkMax[s] = r.P[1];
        rez.SkMin[s] = r.N[1];
        rez.WkMax[s] = r.P[2];
        rez.WkMin[s] = r.N[2];
        rez.REdMax[s] = gMax(G) + ulaz.GamaQ * KombinacijaMax(r.P, psi);
        rez.REdMin[s] = gMin(G) + ulaz.GamaQ * KombinacijaMin(r.N, psi);
    }
}

double VisinaHrpta(const TProfil& p) {
    return p.h - 2 * p.tf;
}

double PovrsinaHrpta(const TProfil& p) {
    return VisinaHrpta(p) * p.tw;
}

TInterakcijaMV InterakcijaMV(const TRezultati& rez, double gamaM0, double Vabs) {
    TInterakcijaMV mv;
    mv.MyVRd = rez.McRd;
    // 6.2.8(2): no reduction while VEd does not exceed half of Vpl,Rd.
    if (Vabs > UdioBezRedukcije * rez.VplRd) {
        const TProfil& p = rez.Profil;
        const double hw = VisinaHrpta(p);
        const double Aw = PovrsinaHrpta(p);
        const double u = 2 * Vabs / rez.VplRd - 1;
        mv.Rho = u * u;
        if (mv.Rho > 1) mv.Rho = 1;
        // (6.30) for the plastic modulus; for the elastic modulus (6.2.8(3)
        // with class 3) the web's share tw*hw^3/(6h) is reduced by rho in the
        // same way.
        mv.ModulUmanjenja = rez.Klasa <= NajvisaPlasticnaKlasa
                                ? mv.Rho * Aw * Aw / (4 * p.tw)
                                : mv.Rho * p.tw * hw * hw * hw / (6 * p.h);
        const double Wred = (rez.Klasa <= NajvisaPlasticnaKlasa ? p.Wply : p.Wely) -
                            mv.ModulUmanjenja;
        mv.MyVRd = std::min(rez.McRd, Wred * rez.Fy / gamaM0 / NmmUkNm);
    }
    return mv;
}

void KlasificirajPresjek(const TUlaz& ulaz, TRezultati& rez) {
    const TProfil& p = rez.Profil;
    const double hw = VisinaHrpta(p);
    // EN 1993-1-1 Table 5.2: c measured from the root radii.
    rez.CfTf = ((p.b - p.tw - 2 * p.r) / 2) / p.tf;
    rez.CwTw = (p.h - 2 * p.tf - 2 * p.r) / p.tw;
    rez.KlasaPojasnice = OdrediKlasuPojasnice(rez.CfTf, rez.Eps);
    rez.KlasaHrpta = OdrediKlasuHrpta(rez.CwTw, rez.Eps);
    rez.Klasa = std::max(rez.KlasaPojasnice, rez.KlasaHrpta);
    // EN 1993-1-1 6.2.5(2): plastic modulus for classes 1 and 2, elastic for
    // class 3 (and class 4, which the verdict rejects).
    rez.Wy = rez.Klasa <= NajvisaPlasticnaKlasa ? p.Wply : p.Wely;
    rez.McRd = rez.Wy * rez.Fy / ulaz.GamaM0 / NmmUkNm;
    // EN 1993-1-1 (6.18).
    rez.VplRd = p.Avz * (rez.Fy / std::sqrt(3.0)) / ulaz.GamaM0 / NUkN;
    rez.HwTw = hw / p.tw;
    rez.HwTwGranica = GranicaIzbocavanjaHrpta * rez.Eps / FaktorEta;
}

namespace {

// EN 1993-1-1 6.2.5, 6.2.6 and 6.2.8 for span i.
void ProvjeriOtpornost(const TUlaz& ulaz, const TRezultati& rez, int i, TRezPolje& rp) {
    bool prva = true;
    for (std::int32_t t = 0; t < rez.BrojTocaka; ++t) {
        if (rez.PoljeTocke[t] != i) continue;
        // The largest |M| and |V| at a station are taken together even when
        // they come from different load arrangements (on the safe side).
        const double Mabs = std::max(std::fabs(rez.MEdMax[t]), std::fabs(rez.MEdMin[t]));
        const double Vabs = std::max(std::fabs(rez.VEdMax[t]), std::fabs(rez.VEdMin[t]));
        rp.MEd = std::max(rp.MEd, Mabs);
        rp.VEd = std::max(rp.VEd, Vabs);

        const TInterakcijaMV mv = InterakcijaMV(rez, ulaz.GamaM0, Vabs);
        const double omjer = mv.MyVRd > 0 ? Mabs / mv.MyVRd : NadomjesniOmjer;
        if (prva || omjer > rp.EtaMV) {
            // The station shown as the governing one of the M-V check.
            rp.XMV = rez.X[t];
            rp.MEdMV = Mabs;
            rp.VEdMV = Vabs;
            rp.RhoMV = mv.Rho;
            rp.MyVRd = mv.MyVRd;
        }
        prva = false;
        rp.EtaMV = std::max(rp.EtaMV, omjer);
    }
    rp.EtaM = rp.MEd / rez.McRd;
    rp.EtaV = rp.VEd / rez.VplRd;
}

// EN 1993-1-1 6.3.2.2 and 6.3.2.3; Mcr of a doubly symmetric section loaded at
// the shear centre, k = kw = 1, with C1 for the moment distribution.
void ProvjeriBocnoIzvijanje(const TUlaz& ulaz, const TRezultati& rez, int i, TRezPolje& rp) {
    const TProfil& p = rez.Profil;
    rp.Lcr = DuljinaIzvijanjaPolja(ulaz, i);
    const double L = rp.Lcr * MmPoM;
    const double P = Pi2E * p.Iz / (L * L);
    rp.Mcr = ulaz.C1 * P * std::sqrt(p.Iw / p.Iz + L * L * ModulPosmika * p.It / (Pi2E * p.Iz)) /
             NmmUkNm;
    rp.LambdaLT = std::sqrt(rez.Wy * rez.Fy / (rp.Mcr * NmmUkNm));
    // EN 1993-1-1 Table 6.5: rolled I sections, curve b up to h/b = 2, c above.
    const double alfa = p.h / p.b > OmjerHBKrivulje ? AlfaKrivuljaC : AlfaKrivuljaB;
    rp.ChiLT = FaktorChiLT(rp.LambdaLT, alfa);
    rp.MbRd = rp.ChiLT * rez.Wy * rez.Fy / ulaz.GamaM1 / NmmUkNm;
    rp.EtaBTI = rp.MEd / rp.MbRd;
}

// EN 1990 A1.4.3 with the limits L/n of the input; span i covers the nodes
// between its supports, the supports included.
void ProvjeriProgibe(const TUlaz& ulaz, const TRezultati& rez, int i, TRezPolje& rp) {
    for (std::int32_t m = CvorLezajaRezultata(rez, i - 1); m <= CvorLezajaRezultata(rez, i); ++m) {
        rp.Wmax = std::max(rp.Wmax, rez.ProgibMax[m]);
        rp.Wup = std::max(rp.Wup, -rez.ProgibMin[m]);
        rp.W2 = std::max(rp.W2, std::max(rez.Progib2Max[m], -rez.Progib2Min[m]));
    }
    rp.WLim = ulaz.Polja[i].L * MmPoM / ulaz.GranicaUk;
    rp.W2Lim = ulaz.Polja[i].L * MmPoM / ulaz.GranicaProm;
    // Upward deflection is held to the same limit as the downward one.
    rp.EtaW = std::max(rp.Wmax, rp.Wup) / rp.WLim;
    rp.EtaW2 = rp.W2 / rp.W2Lim;
}

} // namespace

void ProvjeriPolja(const TUlaz& ulaz, TRezultati& rez, const TMreza* mreza,
                   const TTablice* tablice) {
    const bool analiza = ulaz.ProvjeriBTI && ulaz.NacinMcr == 1;
    ProvjeriUgovor(!analiza || (mreza && tablice),
                   "ProvjeriPolja: analiza izvijanja bez mreže i tablica");
    rez.MaxIskoristivost = 0;
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        TRezPolje rp{};
        ProvjeriOtpornost(ulaz, rez, i, rp);
        if (analiza) ProvjeriBocnoIzvijanjeAnalizom(ulaz, *mreza, *tablice, rez, i, rp);
        else if (ulaz.ProvjeriBTI) ProvjeriBocnoIzvijanje(ulaz, rez, i, rp);
        ProvjeriProgibe(ulaz, rez, i, rp);
        rez.MaxIskoristivost = std::max(rez.MaxIskoristivost, std::max(rp.EtaM, rp.EtaV));
        rez.MaxIskoristivost = std::max(rez.MaxIskoristivost, std::max(rp.EtaMV, rp.EtaBTI));
        rez.MaxIskoristivost = std::max(rez.MaxIskoristivost, std::max(rp.EtaW, rp.EtaW2));
        rez.Polja[i] = rp;
    }
}

void OdrediPresudu(TRezultati& rez) {
    // Class 4 sections and webs that would need a shear-buckling check to
    // EN 1993-1-5 are outside the scope of the design.
    rez.Zadovoljava = rez.MaxIskoristivost <= 1.0 && rez.Klasa <= NajvisaObuhvacenaKlasa &&
                      rez.HwTw <= rez.HwTwGranica;
}

namespace {
void ProracunajProvjereno(const TUlaz& ulaz, TRezultati& rez);
} // namespace

void Proracunaj(const TUlaz& ulaz, TRezultati& rez) {
    ProvjeriUgovor(UlazJeProvjeren(ulaz), "Proracunaj: ulaz nije prošao ProcitajUlaz");
    try {
        ProracunajProvjereno(ulaz, rez);
    } catch (const EGreska& e) {
        // An analysis that fails on an input the plausibility rules question
        // (an overflow from a load of 1E+300 kN/m) fails because of those
        // values: the message names them, so the user knows what to change.
        if (ulaz.Upozorenja.empty()) throw;
        std::string poruka = std::string(e.what()) + " Provjerite neuobičajene vrijednosti:";
        for (const std::string& upozorenje : ulaz.Upozorenja)
            poruka += " " + upozorenje;
        throw EGreska(poruka);
    }
}

namespace {

void ProracunajProvjereno(const TUlaz& ulaz, TRezultati& rez) {
    ObrisiAritmetickeGreske();

    UcitajPresjek(ulaz, rez);
    ProvjeriAritmetiku();

    // Kept by the thread from call to call, so that the rows of the tables
    // are not allocated again; every entry is rewritten by each call.
    TMreza& mreza = ObjektNiti<TMreza>();
    TTablice& tablice = ObjektNiti<TTablice>();
    IzracunajTablice(ulaz, KrutostNaSavijanje(rez.Profil.Iy), rez.Profil.g0, mreza, tablice);
    rez.UkupnaDuljina = mreza.XCvor.back();

    IzracunajAnvelope(ulaz, mreza, tablice, rez);
    ProvjeriAritmetiku();
    KlasificirajPresjek(ulaz, rez);
    ProvjeriAritmetiku();
    ProvjeriPolja(ulaz, rez, &mreza, &tablice);
    ProvjeriAritmetiku();
    ProvjeriHrbat(ulaz, rez);
    ProvjeriAritmetiku();
    OdrediPresudu(rez);
    ProvjeriKonacnostRezultata(ulaz, rez);
}

} // namespace
