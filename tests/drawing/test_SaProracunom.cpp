// The pictures of beams calculated by the analysis itself.
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "Crtanje.h"
#include "Greska.h"
#include "Pomoc.h"
#include "Primitivi.h"
#include "UlazZaTest.h"

namespace {

// The window's start example: two spans of 6 m, g 4, q 2, s 3, w -1,5 kN/m,
// IPE 300 in S355, pinned ends, self-weight and buckling check on.
TUlaz Primjer(int polja) {
    TUlaz u = UlazZaTest(polja, TPolje{6, 4, 2, 3, -1.5});
    u.Psi0Q = 0.0; // the window's box starts at 0
    return u;
}

// Both spans reach their smallest moment at support B: the value is written
// twice, ending 3 pixels left of B and starting 3 pixels right of it.
TEST(SaProracunom, MomentNadLezajemDvaPuta) {
    const TUlaz u = Primjer(2);
    TRezultati r;
    Proracunaj(u, r);
    QImage s;
    NacrtajDijagram(s, u, r, 0);
    int lijevo = 0, desno = 1400;
    for (int y = 60; y < 90; ++y)
        for (int x = 600; x < 820; ++x)
            if (Piksel(s, x, y) == MinTekst) {
                if (x < 710)
                    lijevo = std::max(lijevo, x);
                else
                    desno = std::min(desno, x);
            }
    EXPECT_LE(lijevo, 706);
    EXPECT_GE(lijevo, 703);
    EXPECT_GE(desno, 713);
    EXPECT_LE(desno, 716);
    // Sagging labels below the curves of both spans.
    EXPECT_GT(Broj(s, MaxTekst, 81, 300, 709, 400), 10);
    EXPECT_GT(Broj(s, MaxTekst, 711, 300, 1339, 400), 10);
}

// Ten spans with fixed ends: every picture drawn into one bitmap and saved.
TEST(SaProracunom, DesetPoljaUpetiKrajevi) {
    TUlaz u = Primjer(10);
    u.LijeviUpet = u.DesniUpet = true;
    TRezultati r;
    Proracunaj(u, r);
    QTemporaryDir mapa;
    SpremiSlike(u, r, mapa.path().toStdString() + "/");
    const QImage shema(mapa.path() + "/nostrel_shema.bmp");
    ASSERT_EQ(shema.size(), QSize(1400, 340));
    for (int i = 1; i <= 10; ++i) {
        const int xa = XPiksel(r, SirinaSheme, r.XLezaj[i - 1]);
        const int xb = XPiksel(r, SirinaSheme, r.XLezaj[i]);
        EXPECT_EQ(Nizova(shema, Siva, 170, xa, xb), 5) << i;
    }
    const QImage reakcije(mapa.path() + "/nostrel_R.bmp");
    EXPECT_GT(Broj(reakcije, Crna, 90, 50, 250, 66), 20);    // MA,Ed
    EXPECT_GT(Broj(reakcije, Crna, 1170, 50, 1330, 66), 20); // MEd
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(Piksel(reakcije, XPiksel(r, SirinaSheme, r.XLezaj[i]), 180), Zelena);
}

// Whatever a record holds, drawing ends in a picture or an EGreska.
TEST(SaProracunom, NeobicniPodaciNeRusePrograma) {
    QImage s;
    EXPECT_NO_THROW(NacrtajPresjek(s, TProfil{}, "S235"));
    EXPECT_EQ(s.size(), QSize(860, 540));
    TUlaz u = Greda({6.0});
    TRezultati r = Raspored(u);
    r.MEdMax[3] = std::nan("");
    r.MEdMin[5] = -INFINITY;
    r.ProgibMax[4] = 1e308;
    for (int vrsta : {0, 1, 2})
        EXPECT_NO_THROW(NacrtajDijagram(s, u, r, vrsta));
    EXPECT_THROW(NacrtajReakcije(s, u, TRezultati{}), ENutarnjaGreska);
    EXPECT_THROW(NacrtajShemu(s, Greda({}), r), ENutarnjaGreska);
}

} // namespace
