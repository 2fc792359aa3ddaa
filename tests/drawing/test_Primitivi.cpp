// Primitives: the prepared bitmap, the beam mapping, and what each primitive
// draws and leaves behind on the canvas.
#include <gtest/gtest.h>

#include "Greska.h"
#include "Pomoc.h"
#include "Primitivi.h"

namespace {

TEST(PripremiSliku, VecaSlikaPostajeNovaIBijela) {
    QImage s(2000, 900, QImage::Format_ARGB32);
    s.fill(Qt::red);
    TPlatno c(s);
    c.Olovka = TOlovka{Zelena, 3, EStilOlovke::Tockasta};
    c.Kist = TKist{EStilKista::Prazan, MinIspuna};
    c.Font = TFont{"Courier", 20, Siva, true, true};
    PripremiSliku(c, 860, 540);
    c.Zavrsi();
    EXPECT_EQ(s.format(), QImage::Format_RGB888);
    EXPECT_EQ(s.size(), QSize(860, 540));
    EXPECT_EQ(Broj(s, Bijela), 860 * 540);
    EXPECT_EQ(c.Olovka.Boja, Crna);
    EXPECT_EQ(c.Olovka.Sirina, 1);
    EXPECT_EQ(c.Olovka.Stil, EStilOlovke::Puna);
    EXPECT_EQ(c.Kist.Stil, EStilKista::Pun);
    EXPECT_EQ(c.Kist.Boja, Bijela);
    EXPECT_EQ(c.Font.Ime, "Arial");
    EXPECT_EQ(c.Font.Velicina, 9);
    EXPECT_EQ(c.Font.Boja, Crna);
    EXPECT_FALSE(c.Font.Podebljano);
    EXPECT_FALSE(c.Font.Kurziv);
}

// The beam's ends land on columns 80 and 1340 whatever its length.
TEST(XPiksel, KrajeviGrede) {
    for (double L : {0.37, 1.0, 6.0, 12.35, 77.7, 100.0}) {
        TRezultati r;
        r.UkupnaDuljina = L;
        EXPECT_EQ(XPiksel(r, SirinaSheme, 0), 80);
        EXPECT_EQ(XPiksel(r, SirinaSheme, L), 1340);
    }
    TRezultati r;
    r.UkupnaDuljina = 2520;                      // 0.5 m per pixel: halves go to the even column
    EXPECT_EQ(XPiksel(r, SirinaSheme, 1.0), 80); // 0.5 -> 0
    EXPECT_EQ(XPiksel(r, SirinaSheme, 3.0), 82); // 1.5 -> 2
    EXPECT_EQ(XPiksel(r, SirinaSheme, 5.0), 82); // 2.5 -> 2
}

// What each primitive leaves behind, which the pictures rely on.
TEST(Primitivi, StanjePlatnaNakonPrimitiva) {
    QImage s;
    TPlatno c(s);
    PripremiSliku(c, 400, 200);

    c.Font.Boja = Siva;
    c.Font.Kurziv = true;
    NacrtajNaslov(c, "Naslov");
    EXPECT_EQ(c.Kist.Stil, EStilKista::Prazan);
    EXPECT_EQ(c.Font.Boja, Crna);
    EXPECT_EQ(c.Font.Velicina, 9);
    EXPECT_FALSE(c.Font.Podebljano);
    EXPECT_FALSE(c.Font.Kurziv);

    c.Kist.Stil = EStilKista::Pun;
    TekstSredina(c, 100, 100, "x");
    EXPECT_EQ(c.Kist.Stil, EStilKista::Prazan);

    c.Olovka = TOlovka{Zelena, 2, EStilOlovke::Puna};
    NacrtajStrelicu(c, 50, 150, 100);
    EXPECT_EQ(c.Kist.Stil, EStilKista::Pun);
    EXPECT_EQ(c.Kist.Boja, Zelena);
    EXPECT_EQ(c.Olovka.Sirina, 2);

    c.Olovka = TOlovka{Siva, 3, EStilOlovke::Puna};
    c.Kist = TKist{EStilKista::Prazan, Siva};
    NacrtajZglob(c, 200, 100);
    EXPECT_EQ(c.Olovka.Boja, Crna);
    EXPECT_EQ(c.Olovka.Sirina, 1);
    EXPECT_EQ(c.Kist.Stil, EStilKista::Pun);
    EXPECT_EQ(c.Kist.Boja, Bijela);

    c.Olovka = TOlovka{Siva, 2, EStilOlovke::Puna};
    c.Kist = TKist{EStilKista::Prazan, Siva};
    NacrtajUpetost(c, 300, 100, true);
    EXPECT_EQ(c.Olovka.Boja, Crna);
    EXPECT_EQ(c.Olovka.Sirina, 1);
    EXPECT_EQ(c.Kist.Stil, EStilKista::Prazan); // the brush is not touched
    EXPECT_EQ(c.Kist.Boja, Siva);
}

TEST(Primitivi, StrelicaDoljeIGore) {
    QImage s;
    TPlatno c(s);
    PripremiSliku(c, 100, 200);
    c.Olovka.Boja = Zelena;
    NacrtajStrelicu(c, 30, 150, 80); // upwards, tip at row 80
    c.Olovka.Boja = Siva;
    NacrtajStrelicu(c, 70, 20, 66); // downwards, tip at row 66
    c.Zavrsi();
    EXPECT_EQ(Piksel(s, 30, 80), Zelena);
    EXPECT_EQ(Piksel(s, 30, 79), Bijela);
    EXPECT_EQ(Piksel(s, 26, 89), Zelena); // base of the head 9 pixels below the tip
    EXPECT_EQ(Piksel(s, 34, 89), Zelena);
    EXPECT_EQ(Piksel(s, 30, 85), Zelena); // filled in the pen's colour
    EXPECT_EQ(Piksel(s, 26, 90), Bijela);
    EXPECT_EQ(Piksel(s, 30, 150), Zelena);
    EXPECT_EQ(Piksel(s, 70, 66), Siva);
    EXPECT_EQ(Piksel(s, 70, 67), Bijela);
    EXPECT_EQ(Piksel(s, 66, 57), Siva);
    EXPECT_EQ(Piksel(s, 74, 57), Siva);
    EXPECT_EQ(Piksel(s, 70, 20), Siva);
}

TEST(Primitivi, ZglobBijeliTrokutISrafura) {
    QImage s;
    TPlatno c(s);
    PripremiSliku(c, 100, 100);
    c.Kist = TKist{EStilKista::Pun, SivaPresjeka};
    c.IspuniPravokutnik(0, 0, 100, 100);
    NacrtajZglob(c, 50, 40);
    c.Zavrsi();
    EXPECT_EQ(Piksel(s, 50, 40), Crna);   // apex on the beam point
    EXPECT_EQ(Piksel(s, 50, 50), Bijela); // white inside
    EXPECT_EQ(Piksel(s, 40, 56), Crna);   // base corners
    EXPECT_EQ(Piksel(s, 60, 56), Crna);
    EXPECT_EQ(Piksel(s, 34, 60), Crna);         // ground line from x - 16 ...
    EXPECT_EQ(Piksel(s, 66, 60), Crna);         // ... to x + 16
    EXPECT_EQ(Piksel(s, 67, 60), SivaPresjeka); // its end pixel excluded
    EXPECT_EQ(Piksel(s, 35, 61), Crna);         // first hatch stroke leans left
    EXPECT_EQ(Broj(s, Crna, 30, 61, 70, 66), 8 * 4);
}

TEST(Primitivi, UpetostSrafuraIzvanGrede) {
    for (bool lijevi : {true, false}) {
        QImage s;
        TPlatno c(s);
        PripremiSliku(c, 100, 100);
        NacrtajUpetost(c, 50, 50, lijevi);
        c.Zavrsi();
        // Wall of width 3 from row 25 to row 75 (the end pixel, row 76, excluded).
        for (int x : {49, 50, 51}) {
            EXPECT_EQ(Piksel(s, x, 25), Crna);
            EXPECT_EQ(Piksel(s, x, 75), Crna);
            EXPECT_EQ(Piksel(s, x, 76), Bijela);
            EXPECT_EQ(Piksel(s, x, 24), Bijela);
        }
        const int lijevo = Broj(s, Crna, 0, 0, 49, 100);
        const int desno = Broj(s, Crna, 52, 0, 100, 100);
        EXPECT_GT(lijevi ? lijevo : desno, 30) << lijevi;
        EXPECT_EQ(lijevi ? desno : lijevo, 0) << lijevi;
        // First stroke (x, y - 22) -> (x + 8d, y - 28): it rises towards the outside.
        const int d = lijevi ? -1 : 1;
        EXPECT_EQ(Piksel(s, 50 + 4 * d, 25), Crna);
        EXPECT_EQ(Piksel(s, 50 + 7 * d, 23), Crna);
        EXPECT_EQ(Piksel(s, 50 + 8 * d, 22), Bijela);
    }
}

// Ten spans: eleven supports A ... K; fixed-end symbols only where an end is fixed.
TEST(Primitivi, LezajeviDesetPolja) {
    const std::vector<double> duljine(10, 5.0);
    for (bool upeto : {false, true}) {
        TUlaz u = Greda(duljine);
        u.LijeviUpet = u.DesniUpet = upeto;
        const TRezultati r = Raspored(u);
        QImage s;
        TPlatno c(s);
        PripremiSliku(c, SirinaSheme, 200);
        NacrtajLezajeve(c, u, r, 100);
        EXPECT_EQ(c.Kist.Stil, EStilKista::Prazan);
        EXPECT_EQ(c.Olovka.Boja, Crna);
        EXPECT_EQ(c.Olovka.Sirina, 1);
        EXPECT_FALSE(c.Font.Podebljano);
        c.Zavrsi();
        for (int i = 0; i <= 10; ++i) {
            const int x = 80 + 126 * i;
            const bool zid = upeto && (i == 0 || i == 10);
            EXPECT_EQ(Piksel(s, x, 110), zid ? Crna : Bijela) << i; // wall, or inside the triangle
            EXPECT_EQ(Piksel(s, x, 100), Crna) << i;
            EXPECT_GT(Broj(s, Crna, x - 10, 130, x + 10, 146), 5) << i; // the letter
        }
        // Hatching of the fixed ends outside the beam, above its row.
        EXPECT_EQ(Broj(s, Crna, 0, 60, 79, 100) > 0, upeto);
        EXPECT_EQ(Broj(s, Crna, 1342, 60, 1400, 100) > 0, upeto);
    }
}

TEST(Primitivi, NepotpuniRezultatiSeNeCrtaju) {
    TUlaz u = Greda({6.0, 6.0});
    TRezultati r = Raspored(u);
    EXPECT_NO_THROW(ProvjeriZaCrtanje(u, r, true));
    TRezultati kratki = r;
    kratki.MEdMin.pop_back();
    EXPECT_THROW(ProvjeriZaCrtanje(u, kratki, true), ENutarnjaGreska);
    EXPECT_NO_THROW(ProvjeriZaCrtanje(u, kratki, false));
    TRezultati bezDuljine = r;
    bezDuljine.UkupnaDuljina = 0;
    EXPECT_THROW(ProvjeriZaCrtanje(u, bezDuljine, false), ENutarnjaGreska);
    u.BrojPolja = 11;
    EXPECT_THROW(ProvjeriZaCrtanje(u, r, false), ENutarnjaGreska);
}

} // namespace
