// The report's copies of the pictures, drawn for paper: labels at least 2 mm
// high where the page prints them, black captions, no text over another, the
// lateral restraints on the scheme; the designed pictures stay as they were.
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

#include "Crtanje.h"
#include "Platno.h"
#include "Pomoc.h"
#include "Primitivi.h"
#include "UlazZaTest.h"

namespace {

// Printed widths of the report (points): wide pictures 480, the section 420.
constexpr int Siroka = 480, Presjek = 420;

struct TDizajn {
    const char* naziv;
    std::function<TUlaz()> ulaz;
};

TUlaz Polja(int n, bool upeto = false, int nacin = 0) {
    TUlaz u = UlazZaTest(n, TPolje{6, 4, 2, 3, -1.5});
    u.LijeviUpet = u.DesniUpet = upeto;
    u.NacinMcr = nacin;
    if (nacin == 1) {
        u.HvatisteOpterecenja = 1;
        u.Lcr = 2.0;
    }
    return u;
}

const TDizajn Dizajni[] = {
    {"dva_polja", [] { return Polja(2); }},
    {"deset_polja_upeto", [] { return Polja(10, true); }},
    {"analiza_vlastitih_vrijednosti", [] { return Polja(2, false, 1); }},
    {"kratko_i_dugo_polje",
     [] {
         TUlaz u = Polja(3);
         u.Polja[2].L = 0.8;
         u.Polja[3].L = 14;
         return u;
     }},
};

class SlikeZaPapir : public testing::TestWithParam<TDizajn> {};

TEST_P(SlikeZaPapir, CitljiveIBezPreklapanja) {
    const TUlaz u = GetParam().ulaz();
    TRezultati r;
    Proracunaj(u, r);
    std::vector<TPlatno::TCelija> tekstovi;
    const TIzgledSlika papir{',', true, Siroka, Presjek, &tekstovi};

    const std::function<void(QImage&)> slike[] = {
        [&](QImage& s) { NacrtajPresjek(s, r.Profil, "S355", papir); },
        [&](QImage& s) { NacrtajShemu(s, u, r, papir); },
        [&](QImage& s) { NacrtajDijagram(s, u, r, 0, papir); },
        [&](QImage& s) { NacrtajDijagram(s, u, r, 1, papir); },
        [&](QImage& s) { NacrtajDijagram(s, u, r, 2, papir); },
        [&](QImage& s) { NacrtajReakcije(s, u, r, papir); },
    };
    for (std::size_t k = 0; k < std::size(slike); ++k) {
        QImage s;
        slike[k](s);
        ASSERT_FALSE(tekstovi.empty()) << k;
        // mm of paper per pixel where the report prints the picture.
        const double mm = (k == 0 ? Presjek : Siroka) * 25.4 / 72 / s.width();
        for (std::size_t i = 0; i < tekstovi.size(); ++i) {
            const QRect& a = tekstovi[i].Okvir;
            EXPECT_GE(tekstovi[i].VisinaSlova * mm, 2.0) << "slika " << k << ", tekst " << i;
            EXPECT_TRUE(s.rect().contains(a)) << "slika " << k << ", tekst " << i;
            for (std::size_t j = i + 1; j < tekstovi.size(); ++j)
                EXPECT_FALSE(a.intersects(tekstovi[j].Okvir))
                    << "slika " << k << ": tekst " << i << " preko teksta " << j;
            // The captions at the foot of the picture print black, not grey.
            if (a.top() < s.height() - 4 * a.height()) continue;
            int sivih = 0;
            for (int y = a.top(); y <= a.bottom(); ++y)
                for (int x = a.left(); x <= a.right(); ++x)
                    sivih += Piksel(s, x, y) == Siva;
            EXPECT_EQ(sivih, 0) << "slika " << k << ", tekst " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Crtanje, SlikeZaPapir, testing::ValuesIn(Dizajni),
                         [](const auto& i) { return std::string(i.param.naziv); });

// The decimal comma on paper whatever the process-wide separator, the units
// with superscripts, and the designed picture untouched by the paper's
// options.
TEST(SlikeZaPapir, ZarezJediniceIDizajniraneSlike) {
    const TUlaz u = Polja(2);
    TRezultati r;
    Proracunaj(u, r);
    std::vector<TPlatno::TCelija> tekstovi;
    QImage zaslon, papir, zaslonOpet;
    NacrtajPresjek(zaslon, r.Profil, "S355");
    NacrtajPresjek(papir, r.Profil, "S355", TIzgledSlika{',', true, Siroka, Presjek, &tekstovi});
    NacrtajPresjek(zaslonOpet, r.Profil, "S355");
    EXPECT_EQ(zaslon.size(), QSize(860, 540));
    EXPECT_TRUE(zaslon == zaslonOpet);
    EXPECT_FALSE(zaslon == papir);
    // The paper's labels are larger: 2 mm of cap height on 420 pt for 860 px
    // is at least 11,6 px.
    int najmanja = 1000;
    for (const auto& t : tekstovi)
        najmanja = std::min(najmanja, t.VisinaSlova);
    EXPECT_GE(najmanja, 12);

    // The scheme of the eigenvalue analysis marks the restraints every 2 m:
    // two crosses in each span, at 2 and 4 m, none at the supports.
    const TUlaz v = Polja(2, false, 1);
    TRezultati rv;
    Proracunaj(v, rv);
    QImage shema;
    NacrtajShemu(shema, v, rv, TIzgledSlika{',', true, Siroka, Presjek, nullptr});
    QImage bez;
    NacrtajShemu(bez, u, r, TIzgledSlika{',', true, Siroka, Presjek, nullptr});
    ASSERT_EQ(shema.size(), bez.size());
    std::vector<int> stupci;
    for (int x = 0; x < shema.width(); ++x) {
        bool razlika = false;
        // Above the notes, whose last line names the restraints.
        for (int y = 0; y < shema.height() - 120 && !razlika; ++y)
            razlika = shema.pixel(x, y) != bez.pixel(x, y);
        if (razlika && (stupci.empty() || x > stupci.back() + 20)) stupci.push_back(x);
    }
    // Columns where the crosses start, 7 px left of each restraint.
    const std::vector<int>& kriz = stupci;
    const auto xRestraint = [&](double x) { return XPiksel(rv, SirinaSheme, x) - 7; };
    EXPECT_EQ(kriz,
              (std::vector<int>{xRestraint(2), xRestraint(4), xRestraint(8), xRestraint(10)}));
}

} // namespace
