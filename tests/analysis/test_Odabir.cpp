// Automatic selection of the lightest adequate profile of a series.
#include <gtest/gtest.h>

#include "Brojevi.h"
#include "Greska.h"
#include "Odabir.h"
#include "SeparatorZaTest.h"
#include "UlazZaTest.h"

namespace {

constexpr int IPE = 0, HEA = 1, HEB = 2;

// Two equal spans; the profile chosen before (IPE 300's index) is ignored by
// the selection.
TUlaz Ulaz(int serija, double L, double q) {
    TUlaz u = UlazZaTest(2, TPolje{L, 4, q, 3, -1.5});
    u.Serija = serija;
    return u;
}

// The profile found passes and the one below it does not.
TEST(Odabir, PrviKojiZadovoljava) {
    for (int serija : {IPE, HEA, HEB}) {
        TUlaz u = Ulaz(serija, 6.0, 2.0);
        TRezultati r;
        const int k = OdaberiProfil(u, r);
        ASSERT_GT(k, 0) << serija;
        EXPECT_EQ(u.ProfilIdx, k);
        EXPECT_TRUE(r.Zadovoljava);
        EXPECT_LE(r.MaxIskoristivost, 1.0);
        TRezultati manji;
        u.ProfilIdx = k - 1;
        Proracunaj(u, manji);
        EXPECT_FALSE(manji.Zadovoljava) << manji.Profil.Naziv;
    }
}

TEST(Odabir, NajmanjiZadovoljava) {
    TUlaz u = Ulaz(IPE, 0.5, 0.1);
    TRezultati r;
    EXPECT_EQ(OdaberiProfil(u, r), 0);
    EXPECT_EQ(u.ProfilIdx, 0);
    EXPECT_EQ(r.Profil.Naziv, "IPE 80");
}

TEST(Odabir, NijedanNeZadovoljava) {
    TUlaz u = Ulaz(HEA, 12.0, 500.0);
    TRezultati r;
    const int k = OdaberiProfil(u, r);
    EXPECT_EQ(k, -1);
    EXPECT_EQ(u.ProfilIdx, 18);
    EXPECT_EQ(r.Profil.Naziv, "HEA 600"); // the last analysis is the largest profile
    EXPECT_FALSE(r.Zadovoljava);
    EXPECT_EQ(PorukaOdabira(u, r, k),
              "Nijedan profil serije HEA ne zadovoljava. Prikazan je najveći.");
}

// An analysis error stops the search at the profile that failed.
TEST(Odabir, GreskaSePropagira) {
    TUlaz u = Ulaz(HEB, 6.0, 2.0);
    u.Polja[2].g = 1e300; // overflows in the first analysis
    TRezultati r;
    EXPECT_THROW(OdaberiProfil(u, r), EGreska);
    EXPECT_EQ(u.ProfilIdx, 0);

    u = Ulaz(7, 6.0, 2.0); // no such series: not a validated input
    EXPECT_THROW(OdaberiProfil(u, r), ENutarnjaGreska);
}

TEST(Odabir, PorukaUspjeha) {
    const TSeparatorZaTest separator(',');
    TUlaz u = Ulaz(IPE, 6.0, 2.0);
    TRezultati r;
    r.Profil.Naziv = "IPE 270";
    r.MaxIskoristivost = 0.9234;
    EXPECT_EQ(PorukaOdabira(u, r, 9), "Odabran je profil IPE 270 (iskoristivost 92,3 %).");
    r.MaxIskoristivost = 1.0;
    EXPECT_EQ(PorukaOdabira(u, r, 9), "Odabran je profil IPE 270 (iskoristivost 100,0 %).");
}

} // namespace
