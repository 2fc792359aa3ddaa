// Every catalogue row against the published table of EN 10365 sections
// (tests/podaci/en10365-i-h.csv): nominal dimensions exactly; A, Iy, Wpl,y
// and Iz within half a unit of the table's last digit plus 0.1 %; It and Iw,
// whose published values rest on a finer fillet model, within that plus 1 %.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Profili.h"

namespace {

// One published value as written: its number and the unit of its last
// significant digit (trailing zeros of a whole number, as in 1320 written to
// three figures, are not significant).
struct TObjavljeno {
    double vrijednost = 0;
    double jedinica = 1;
};

TObjavljeno Procitaj(const std::string& t) {
    TObjavljeno o;
    const auto [kraj, ec] = std::from_chars(t.data(), t.data() + t.size(), o.vrijednost);
    if (ec != std::errc() || kraj != t.data() + t.size()) ADD_FAILURE() << "broj: " << t;
    const std::size_t tocka = t.find('.');
    if (tocka != std::string::npos) {
        o.jedinica = std::pow(10.0, -static_cast<double>(t.size() - tocka - 1));
    } else {
        const std::size_t zadnja = t.find_last_not_of('0');
        o.jedinica = zadnja == std::string::npos
                         ? 1.0
                         : std::pow(10.0, static_cast<double>(t.size() - zadnja - 1));
    }
    return o;
}

// name -> h, b, tw, tf, r, A, Iy, Wply, Iz, It, Iw (units of the table's header).
std::map<std::string, std::vector<TObjavljeno>> ProcitajTablicu() {
    std::ifstream f(NOSTREL_TESTNI_PODACI "/en10365-i-h.csv");
    EXPECT_TRUE(f) << "nema tablice";
    std::map<std::string, std::vector<TObjavljeno>> tablica;
    std::string red;
    bool zaglavlje = true;
    while (std::getline(f, red)) {
        if (red.empty() || red[0] == '#') continue;
        if (zaglavlje) {
            EXPECT_EQ(red, "name,h,b,tw,tf,r,A,Iy,Wply,Iz,It,Iw");
            zaglavlje = false;
            continue;
        }
        std::istringstream s(red);
        std::string naziv, celija;
        std::getline(s, naziv, ',');
        while (std::getline(s, celija, ','))
            tablica[naziv].push_back(Procitaj(celija));
        EXPECT_EQ(tablica[naziv].size(), 11u) << naziv;
    }
    return tablica;
}

bool Unutar(double izracunato, const TObjavljeno& o, double udio) {
    return std::fabs(izracunato - o.vrijednost) <=
           0.5 * o.jedinica + udio * std::fabs(o.vrijednost);
}

TEST(TablicaProfila, SviRedoviKatalogaPremaObjavljenojTablici) {
    const auto tablica = ProcitajTablicu();
    ASSERT_EQ(tablica.size(), 56u);
    int provjereno = 0;
    for (int serija = 0; serija < BrojSerija; ++serija)
        for (int i = 0; i < BrojProfila(serija); ++i) {
            TProfil p;
            UcitajProfil(serija, i, p);
            const auto it = tablica.find(p.Naziv);
            ASSERT_NE(it, tablica.end()) << p.Naziv;
            const std::vector<TObjavljeno>& o = it->second;
            ++provjereno;
            // Nominal dimensions, mm: exactly.
            EXPECT_EQ(p.h, o[0].vrijednost) << p.Naziv;
            EXPECT_EQ(p.b, o[1].vrijednost) << p.Naziv;
            EXPECT_EQ(p.tw, o[2].vrijednost) << p.Naziv;
            EXPECT_EQ(p.tf, o[3].vrijednost) << p.Naziv;
            EXPECT_EQ(p.r, o[4].vrijednost) << p.Naziv;
            // Section constants in the table's units: cm2, cm4, cm3, cm4, cm4, cm6 x 10^3.
            EXPECT_TRUE(Unutar(p.A / 1e2, o[5], 0.001)) << p.Naziv << " A " << p.A / 1e2;
            EXPECT_TRUE(Unutar(p.Iy / 1e4, o[6], 0.001)) << p.Naziv << " Iy " << p.Iy / 1e4;
            EXPECT_TRUE(Unutar(p.Wply / 1e3, o[7], 0.001)) << p.Naziv << " Wpl,y " << p.Wply / 1e3;
            EXPECT_TRUE(Unutar(p.Iz / 1e4, o[8], 0.001)) << p.Naziv << " Iz " << p.Iz / 1e4;
            EXPECT_TRUE(Unutar(p.It / 1e4, o[9], 0.01)) << p.Naziv << " It " << p.It / 1e4;
            EXPECT_TRUE(Unutar(p.Iw / 1e9, o[10], 0.01)) << p.Naziv << " Iw " << p.Iw / 1e9;
        }
    EXPECT_EQ(provjereno, 56);
}

} // namespace
