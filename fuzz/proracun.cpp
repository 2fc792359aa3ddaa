// The analysis on inputs inside the window's value rules (1..10 spans of at
// least 0,01 m, gamma M and deflection limits > 0, C1 > 0, valid indexes).
//
// Point and partial loads, the web check's inputs (bearing lengths, flanges,
// end distances, a point load's ss and flange), both ways to Mcr with loads.
//
// Always: Proracunaj completes or raises EGreska; a completed result holds no
// inf or NaN and has the sizes of its span count.
//
// On beams of engineering proportions (the first byte's low bit clear) also:
//  - equilibrium, EN 1990 load cases: the support reactions of every load case
//    sum to the load of that case (permanent case: g plus self-weight on every
//    span; variable cases: one action on one span; point and partial loads in
//    the case of their action and span);
//  - symmetry: the mirror image of the beam (spans, loads and end fixities
//    reversed; a point load at L - a, a partial load's ends and intensities
//    swapped, the supports' web data reversed) has mirrored envelopes -- moments and deflections at mirrored
//    points, shear with its sign reversed (V = dM/dx), reactions at mirrored
//    supports, span checks of mirrored spans.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Dokazi.h"
#include "Greska.h"
#include "Kalkulator.h"
#include "Konstante.h"
#include "Mkr.h"
#include "Profili.h"
#include "Proracun.h"
#include "Slucajevi.h"
#include "Ulaz.h"

namespace {

// Relative tolerance of the two checks: far above rounding in a well-posed
// 402-equation band solve, far below any modelling fault.
constexpr double Tolerancija = 1e-7;

double BiloKojiKonacan(FuzzedDataProvider& fdp) {
    std::uint64_t bitovi = fdp.ConsumeIntegral<std::uint64_t>();
    double v = 0;
    std::memcpy(&v, &bitovi, sizeof v);
    return std::isfinite(v) ? v : 1.0;
}

double BiloKojiPozitivan(FuzzedDataProvider& fdp) {
    const double v = std::fabs(BiloKojiKonacan(fdp));
    return v > 0 ? v : 1.0;
}

TUlaz NapraviUlaz(FuzzedDataProvider& fdp, bool razumno) {
    TUlaz u;
    u.BrojPolja = fdp.ConsumeIntegralInRange<std::int32_t>(1, MaxBrojPolja);
    auto broj = [&](double od, double dos) {
        return razumno ? fdp.ConsumeFloatingPointInRange(od, dos) : BiloKojiKonacan(fdp);
    };
    auto pozitivan = [&](double od, double dos) {
        return razumno ? fdp.ConsumeFloatingPointInRange(od, dos) : BiloKojiPozitivan(fdp);
    };
    for (int i = 1; i <= u.BrojPolja; ++i) {
        TPolje& p = u.Polja[static_cast<std::size_t>(i)];
        p.L = std::max(pozitivan(0.1, 40), MinDuljinaPolja);
        p.g = broj(-50, 200);
        p.q = broj(-50, 200);
        p.s = broj(-50, 200);
        p.w = broj(-50, 200);
    }
    u.Serija = fdp.ConsumeIntegralInRange<std::int32_t>(0, BrojSerija - 1);
    u.ProfilIdx = fdp.ConsumeIntegralInRange<std::int32_t>(0, BrojProfila(u.Serija) - 1);
    u.Celik = fdp.ConsumeIntegralInRange<std::int32_t>(0, BrojCelika - 1);
    u.VlastitaTezina = fdp.ConsumeBool();
    u.LijeviUpet = fdp.ConsumeBool();
    u.DesniUpet = fdp.ConsumeBool();
    u.ProvjeriBTI = fdp.ConsumeBool();
    u.GamaGsup = broj(0, 2);
    u.GamaGinf = broj(0, 2);
    u.GamaQ = broj(0, 2);
    u.GamaM0 = pozitivan(0.5, 1.5);
    u.GamaM1 = pozitivan(0.5, 1.5);
    u.Psi0Q = broj(0, 1);
    u.Psi0S = broj(0, 1);
    u.Psi0W = broj(0, 1);
    u.GranicaUk = pozitivan(50, 1000);
    u.GranicaProm = pozitivan(50, 1000);
    u.Lcr = broj(0, 50);
    u.C1 = pozitivan(0.5, 3);
    u.NacinMcr = fdp.ConsumeBool() ? 1 : 0;
    u.HvatisteOpterecenja = fdp.ConsumeIntegralInRange<std::int32_t>(0, BrojHvatista - 1);
    // Point and partial loads, on beams of engineering proportions at
    // sixty-fourths of a span (never ambiguous against the mesh's twentieths,
    // so that the mirror image meshes alike), elsewhere anywhere in the span.
    const auto polozaj = [&](double L) {
        return razumno ? L * fdp.ConsumeIntegralInRange<int>(0, 64) / 64
                       : L * fdp.ConsumeFloatingPointInRange(0.0, 1.0);
    };
    const int brojSila = fdp.ConsumeIntegralInRange<int>(0, 3);
    for (int k = 0; k < brojSila; ++k) {
        TSila sila;
        sila.Polje = fdp.ConsumeIntegralInRange<std::int32_t>(1, u.BrojPolja);
        sila.a = polozaj(u.Polja[static_cast<std::size_t>(sila.Polje)].L);
        sila.Djelovanje = fdp.ConsumeIntegralInRange<std::int32_t>(0, BrojDjelovanja - 1);
        sila.P = broj(-100, 300);
        sila.Pridrzanje = fdp.ConsumeBool();
        sila.PrekoPojasnice = fdp.ConsumeBool();
        sila.ss = razumno ? fdp.ConsumeFloatingPointInRange(0.0, 300.0)
                          : std::fabs(BiloKojiKonacan(fdp));
        u.Sile.push_back(sila);
    }
    const int brojDjelomicnih = fdp.ConsumeIntegralInRange<int>(0, 2);
    for (int k = 0; k < brojDjelomicnih; ++k) {
        TDjelomicnoOpterecenje d;
        d.Polje = fdp.ConsumeIntegralInRange<std::int32_t>(1, u.BrojPolja);
        const double L = u.Polja[static_cast<std::size_t>(d.Polje)].L;
        const double x1 = polozaj(L), x2 = polozaj(L);
        d.a = std::min(x1, x2);
        d.b = std::max(x1, x2);
        d.Djelovanje = fdp.ConsumeIntegralInRange<std::int32_t>(0, BrojDjelovanja - 1);
        d.pa = broj(-50, 200);
        d.pb = broj(-50, 200);
        if (!IstoMjestoOpterecenja(d.a, d.b)) u.DjelomicnaOpterecenja.push_back(d);
    }
    // Loads closer than a millimetre at one place, as the input rules put them.
    SpojiBliskaMjesta(u);
    // The web under the reactions and the point loads: per support its
    // bearing length (on beams of engineering proportions short enough that
    // no two supports' lengths overlap, which would make the mirror image
    // choose the other support) and whether the reaction enters through the
    // flange; the ends' distances.
    u.ProvjeriHrbat = fdp.ConsumeBool();
    for (int s = 0; s <= u.BrojPolja; ++s) {
        u.DuljinaLezaja[static_cast<std::size_t>(s)] = pozitivan(10, 90);
        u.PrekoPojasniceLezaja[static_cast<std::size_t>(s)] = fdp.ConsumeBool();
    }
    for (double& c : u.RazmakDoKraja)
        c = razumno ? fdp.ConsumeFloatingPointInRange(0.0, 500.0) : std::fabs(BiloKojiKonacan(fdp));
    // The input rules refuse restraints closer than a hundredth of a span.
    if (!UlazJeProvjeren(u)) u.Lcr = 0;
    return u;
}

TUlaz Zrcalo(const TUlaz& u) {
    TUlaz z = u;
    for (int i = 1; i <= u.BrojPolja; ++i)
        z.Polja[static_cast<std::size_t>(i)] =
            u.Polja[static_cast<std::size_t>(u.BrojPolja + 1 - i)];
    z.LijeviUpet = u.DesniUpet;
    z.DesniUpet = u.LijeviUpet;
    for (int s = 0; s <= u.BrojPolja; ++s) {
        const auto i = static_cast<std::size_t>(s), j = static_cast<std::size_t>(u.BrojPolja - s);
        z.DuljinaLezaja[i] = u.DuljinaLezaja[j];
        z.PrekoPojasniceLezaja[i] = u.PrekoPojasniceLezaja[j];
    }
    std::swap(z.RazmakDoKraja[0], z.RazmakDoKraja[1]);
    // Every load at the mirrored place of the mirrored span: a -> L - a, a
    // partial load's ends and intensities swapped.
    for (TSila& s : z.Sile) {
        s.Polje = u.BrojPolja + 1 - s.Polje;
        s.a = z.Polja[static_cast<std::size_t>(s.Polje)].L - s.a;
    }
    for (TDjelomicnoOpterecenje& d : z.DjelomicnaOpterecenja) {
        d.Polje = u.BrojPolja + 1 - d.Polje;
        const double L = z.Polja[static_cast<std::size_t>(d.Polje)].L;
        const double a = d.a;
        d.a = L - d.b;
        d.b = L - a;
        std::swap(d.pa, d.pb);
    }
    return z;
}

double NajvecaApsolutna(const TVek& v) {
    double m = 0;
    for (const double x : v)
        m = std::max(m, std::fabs(x));
    return m;
}

// Rounding is judged against the size of the whole quantity (all moments, all
// deflections, ...), not of one envelope: an envelope that is zero in theory
// carries rounding noise of the others.
double Mjerilo(std::initializer_list<const TVek*> vektori) {
    double m = 0;
    for (const TVek* v : vektori)
        m = std::max(m, NajvecaApsolutna(*v));
    return m;
}

bool Blizu(double a, double b, double mjerilo) {
    return std::fabs(a - b) <= Tolerancija * mjerilo + 1e-300;
}

// a[i] against predznak * b[n - 1 - i].
void ProvjeriZrcalno(const TVek& a, const TVek& b, double predznak, double mjerilo) {
    if (a.size() != b.size()) __builtin_trap();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Blizu(a[i], predznak * b[a.size() - 1 - i], mjerilo)) __builtin_trap();
}

void ProvjeriRavnotezu(const TUlaz& u, const TRezultati& rez) {
    TMreza mreza;
    TTablice tablice;
    IzracunajTablice(u, KrutostNaSavijanje(rez.Profil.Iy), rez.Profil.g0, mreza, tablice);
    const int n = u.BrojPolja;
    const TSlucajevi slucajevi(n);
    const auto brojSlucajeva = static_cast<std::size_t>(slucajevi.Broj());
    if (tablice.R.size() != brojSlucajeva) __builtin_trap();
    auto zbroj = [](const TVek& r) {
        double s = 0, mjerilo = 0;
        for (const double x : r)
            s += x, mjerilo += std::fabs(x);
        return std::pair{s, mjerilo};
    };
    double permanentno = 0, mjeriloG = 0;
    for (int i = 1; i <= n; ++i) {
        const TPolje& p = u.Polja[static_cast<std::size_t>(i)];
        const double g = p.g + (u.VlastitaTezina ? rez.Profil.g0 : 0);
        permanentno += g * p.L;
        mjeriloG += std::fabs(g * p.L);
    }
    // Point and partial loads join the case of their action on their span.
    std::vector<double> dodatno(brojSlucajeva, 0.0), mjeriloDodatnog(brojSlucajeva, 0.0);
    const auto slucaj = [&slucajevi](int djelovanje, int j) {
        return static_cast<std::size_t>(slucajevi.Djelovanja(djelovanje, j));
    };
    for (const TSila& s : u.Sile) {
        dodatno[slucaj(s.Djelovanje, s.Polje)] += s.P;
        mjeriloDodatnog[slucaj(s.Djelovanje, s.Polje)] += std::fabs(s.P);
    }
    for (const TDjelomicnoOpterecenje& d : u.DjelomicnaOpterecenja) {
        const double teret = (d.pa + d.pb) / 2 * (d.b - d.a);
        dodatno[slucaj(d.Djelovanje, d.Polje)] += teret;
        mjeriloDodatnog[slucaj(d.Djelovanje, d.Polje)] +=
            (std::fabs(d.pa) + std::fabs(d.pb)) * (d.b - d.a);
    }
    // Upward reactions balance the downward load.
    const auto [rg, mg] = zbroj(tablice.R[TSlucajevi::Stalni]);
    const auto stalni = static_cast<std::size_t>(TSlucajevi::Stalni);
    if (!Blizu(rg, permanentno + dodatno[stalni],
               std::max(mg, mjeriloG + mjeriloDodatnog[stalni])))
        __builtin_trap();
    for (int a = 0; a < BrojPromjenjivih; ++a)
        for (int j = 1; j <= n; ++j) {
            const auto c = static_cast<std::size_t>(slucajevi.Promjenjivi(a, j));
            const double jednoliko =
                OpterecenjePolja(u, a, j) * u.Polja[static_cast<std::size_t>(j)].L;
            const double teret = jednoliko + dodatno[c];
            const auto [r, m] = zbroj(tablice.R[c]);
            if (!Blizu(r, teret, std::max(m, std::fabs(jednoliko) + mjeriloDodatnog[c])))
                __builtin_trap();
        }
}

void ProvjeriSimetriju(const TUlaz& u, const TRezultati& rez) {
    TRezultati z;
    try {
        Proracunaj(Zrcalo(u), z);
    } catch (const EGreska&) {
        __builtin_trap(); // the mirror image of a beam that works must work
    }
    const double m = Mjerilo({&rez.MEdMax, &rez.MEdMin, &z.MEdMax, &z.MEdMin});
    ProvjeriZrcalno(rez.MEdMax, z.MEdMax, 1, m);
    ProvjeriZrcalno(rez.MEdMin, z.MEdMin, 1, m);
    const double v = Mjerilo({&rez.VEdMax, &rez.VEdMin, &z.VEdMax, &z.VEdMin});
    ProvjeriZrcalno(rez.VEdMax, z.VEdMin, -1, v);
    ProvjeriZrcalno(rez.VEdMin, z.VEdMax, -1, v);
    const double w = Mjerilo({&rez.ProgibMax, &rez.ProgibMin, &z.ProgibMax, &z.ProgibMin,
                              &rez.Progib2Max, &rez.Progib2Min, &z.Progib2Max, &z.Progib2Min});
    ProvjeriZrcalno(rez.ProgibMax, z.ProgibMax, 1, w);
    ProvjeriZrcalno(rez.ProgibMin, z.ProgibMin, 1, w);
    ProvjeriZrcalno(rez.Progib2Max, z.Progib2Max, 1, w);
    ProvjeriZrcalno(rez.Progib2Min, z.Progib2Min, 1, w);
    const double r = Mjerilo({&rez.REdMax, &rez.REdMin, &rez.Gk, &z.REdMax, &z.REdMin, &z.Gk});
    ProvjeriZrcalno(rez.REdMax, z.REdMax, 1, r);
    ProvjeriZrcalno(rez.REdMin, z.REdMin, 1, r);
    ProvjeriZrcalno(rez.Gk, z.Gk, 1, r);
    const int n = u.BrojPolja;
    // Utilisations on the scale of the largest one, quantities on their own.
    const double eta = std::max({rez.MaxIskoristivost, z.MaxIskoristivost, 1e-300});
    struct TUsporedba {
        double TRezPolje::*polje;
        double mjerilo;
    };
    const TUsporedba usporedbe[] = {
        {&TRezPolje::MEd, m},    {&TRezPolje::VEd, v},     {&TRezPolje::Wmax, w},
        {&TRezPolje::Wup, w},    {&TRezPolje::W2, w},      {&TRezPolje::EtaM, eta},
        {&TRezPolje::EtaV, eta}, {&TRezPolje::EtaMV, eta}, {&TRezPolje::EtaBTI, eta},
        {&TRezPolje::EtaW, eta}, {&TRezPolje::EtaW2, eta}};
    for (int i = 1; i <= n; ++i) {
        const TRezPolje& a = rez.Polja[static_cast<std::size_t>(i)];
        const TRezPolje& b = z.Polja[static_cast<std::size_t>(n + 1 - i)];
        for (const TUsporedba& us : usporedbe)
            if (!Blizu(a.*us.polje, b.*us.polje, us.mjerilo)) __builtin_trap();
    }
    if (!Blizu(rez.MaxIskoristivost, z.MaxIskoristivost, rez.MaxIskoristivost)) __builtin_trap();
    if (std::fabs(rez.MaxIskoristivost - 1) > 1e-6 && rez.Zadovoljava != z.Zadovoljava)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
    FuzzedDataProvider fdp(podaci, velicina);
    const bool razumno = (fdp.ConsumeIntegral<std::uint8_t>() & 1) == 0;
    const TUlaz u = NapraviUlaz(fdp, razumno);
    TRezultati rez;
    try {
        Proracunaj(u, rez);
    } catch (const EGreska&) {
        // A clear message is an acceptable end for extreme numbers; a beam of
        // engineering proportions must be analysed.
        if (razumno) __builtin_trap();
        return 0;
    }
    const std::size_t n = static_cast<std::size_t>(u.BrojPolja);
    if (rez.X.size() != static_cast<std::size_t>(2 * (rez.BrojCvorova - 1)) ||
        rez.XCvor.size() < ElemenataPoPolju * n + 1 || rez.REdMax.size() != n + 1)
        __builtin_trap();
    try {
        RezultatiUJson(u, rez); // refuses inf and NaN anywhere in the results
    } catch (const EGreska&) {
        __builtin_trap();
    }
    if (razumno) {
        ProvjeriRavnotezu(u, rez);
        // Restraints every Lcr from each span's left support are not
        // symmetric: the mirror is a different design.
        // Nor are they beside restraining point loads, which cut the
        // intervals where they fall.
        bool pridrzanjaSila = false;
        for (const TSila& s : u.Sile)
            pridrzanjaSila = pridrzanjaSila || s.Pridrzanje;
        if (!(u.ProvjeriBTI && u.Lcr > 0 && (u.NacinMcr == 1 || pridrzanjaSila)))
            ProvjeriSimetriju(u, rez);
    }
    return 0;
}
