// Lateral-torsional buckling in the window: the table under the summary, the
// controls that follow the way Mcr is found, and the load arrangement text.
#include <QHeaderView>
#include <QTableWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "Brojevi.h"
#include "GlavniProzor.h"
#include "Proracun.h"
#include "SeparatorZaTest.h"
#include "TablicaIzvijanja.h"
#include "ProzorZaTest.h"
#include "UlazZaTest.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

namespace {

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

double Broj(const QString& tekst) {
    QString t = tekst;
    return t.replace(',', '.').toDouble();
}

class IzvijanjeUProzoru : public TProzorZaTest {
  protected:
    QTableWidget* Tablica() const { return D.K<QTableWidget>("TablicaBTI"); }
    QString Celija(int red, const char* stupac) const {
        for (int s = 0; s < Tablica()->columnCount(); ++s)
            if (Tablica()->horizontalHeaderItem(s)->text() == Q(stupac))
                return Tablica()->item(red, s)->text();
        ADD_FAILURE() << "nema stupca " << stupac;
        return {};
    }
};

// The example: two spans of 6 m, IPE 300 S355, restraints only at the
// supports, C1 = 1, gamma_M1 = 1. Published IPE 300: Iz = 603,8 cm4,
// It = 20,12 cm4, Iw = 125,9e3 cm6, Wpl,y = 628,4 cm3; E = 210 000 and
// G = 81 000 N/mm2 (EN 1993-1-1 3.2.6).
TEST_F(IzvijanjeUProzoru, FormulaSC1DajeMcrIChiZatvorenogOblika) {
    D.Tipka("BtnProracun")->click();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    // The designed summary is unchanged; the table stands under it.
    EXPECT_EQ(D.Linije().size(), 15);
    ASSERT_FALSE(Tablica()->isHidden());
    ASSERT_EQ(Tablica()->rowCount(), 2);
    ASSERT_EQ(Tablica()->columnCount(), 9);
    const double pi = 3.14159265358979, E = 210000, G = 81000, L = 6000;
    const double Iz = 603.8e4, It = 20.12e4, Iw = 125.9e9, Wpl = 628.4e3, fy = 355;
    const double mcr =
        pi * pi * E * Iz / (L * L) * std::sqrt(Iw / Iz + L * L * G * It / (pi * pi * E * Iz)) / 1e6;
    const double lambda = std::sqrt(Wpl * fy / (mcr * 1e6));
    // Rolled I section, h/b = 2: curve b, alpha_LT = 0,34, lambda_LT,0 = 0,4,
    // beta = 0,75 (6.3.2.3).
    const double fi = 0.5 * (1 + 0.34 * (lambda - 0.4) + 0.75 * lambda * lambda);
    const double chi = std::min(
        {1.0, 1 / (lambda * lambda), 1 / (fi + std::sqrt(fi * fi - 0.75 * lambda * lambda))});
    for (int red = 0; red < 2; ++red) {
        SCOPED_TRACE(red);
        EXPECT_EQ(Celija(red, "Polje"), QString::number(red + 1));
        EXPECT_EQ(Celija(red, "Mcr prema"), Q("formula, C1 = 1,00"));
        EXPECT_EQ(Celija(red, "Lcr [m]"), "6,00");
        EXPECT_NEAR(Broj(Celija(red, "Mcr [kNm]")), mcr, 0.01 * mcr);
        EXPECT_NEAR(Broj(Celija(red, "λLT")), lambda, 0.01);
        EXPECT_NEAR(Broj(Celija(red, "χLT")), chi, 0.005);
        EXPECT_NEAR(Broj(Celija(red, "Mb,Rd [kNm]")), chi * Wpl * fy / 1e6,
                    0.01 * chi * Wpl * fy / 1e6);
        const double mEd = Broj(Celija(red, "MEd [kNm]"));
        EXPECT_NEAR(Broj(Celija(red, "MEd / Mb,Rd")), mEd / Broj(Celija(red, "Mb,Rd [kNm]")),
                    0.002);
    }
    // Without the check, no table.
    D.Kvacica("ChkBTI")->setChecked(false);
    D.Tipka("BtnProracun")->click();
    EXPECT_TRUE(Tablica()->isHidden());
}

TEST_F(IzvijanjeUProzoru, AnalizaPokazujeAlfaSegmentIRaspored) {
    // C1 and the meaning of Lcr follow the method.
    EXPECT_TRUE(D.Okvir("EdC1")->isEnabled());
    EXPECT_TRUE(D.K<QLabel>("UputaLcr")->text().contains(Q("duljina izvijanja")));
    D.Lista("CbNacinMcr")->setCurrentIndex(1);
    EXPECT_FALSE(D.Okvir("EdC1")->isEnabled());
    EXPECT_TRUE(D.K<QLabel>("UputaLcr")->text().contains(Q("razmak bočnih pridržanja")));
    D.Lista("CbHvatiste")->setCurrentIndex(1);
    D.Okvir("EdLcr")->setText("2");
    D.Tipka("BtnProracun")->click();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    ASSERT_EQ(Tablica()->columnCount(), 13);
    for (int red = 0; red < 2; ++red) {
        SCOPED_TRACE(red);
        EXPECT_EQ(Celija(red, "Mcr prema"), Q("analiza vlastitih vrijednosti, gornji pojas"));
        EXPECT_EQ(Celija(red, "Lcr [m]"), "2,00");
        // Mcr is the critical factor times the diagram's largest moment.
        const double alfa = Broj(Celija(red, "αcr"));
        const double mEd = Broj(Celija(red, "MEd [kNm]"));
        EXPECT_GT(alfa, 1);
        EXPECT_NEAR(Broj(Celija(red, "Mcr [kNm]")), alfa * mEd, 0.002 * alfa * mEd + 0.01);
        EXPECT_EQ(mEd, std::round(P->Rezultati().Polja[red + 1].MEdBTI * 100) / 100);
        // A segment of 2 m between the restraints every 2 m, as the analysis
        // recorded it.
        const TSegmentBTI& s = P->Rezultati().Polja[red + 1].SegmentBTI;
        EXPECT_NEAR(s.Do - s.Od, 2.0, 1e-9);
        EXPECT_EQ(Celija(red, "Mjerodavni segment (od lijevog ležaja polja)"),
                  QString::fromStdString(FormatirajBroj(s.Od, 2) + " – " +
                                         FormatirajBroj(s.Do, 2) + " m"));
        EXPECT_EQ(Celija(red, "Bočna pridržanja (od lijevog ležaja polja)"),
                  Q("0,00; 2,00; 4,00; 6,00 m"));
        EXPECT_TRUE(Celija(red, "Raspored opterećenja").startsWith(Q("1,35 G")))
            << Celija(red, "Raspored opterećenja").toStdString();
    }
    D.Lista("CbNacinMcr")->setCurrentIndex(0);
    EXPECT_TRUE(D.Okvir("EdC1")->isEnabled());
    EXPECT_TRUE(D.K<QLabel>("UputaLcr")->text().contains(Q("duljina izvijanja")));
}

// A point load whose member holds the beam laterally cuts the span: the
// table names the segment the analysis checked, from that restraint on.
TEST(TablicaIzvijanja, SegmentOdPridrzanjaSilom) {
    const TSeparatorZaTest separator(',');
    TUlaz u = UlazZaTest(1, TPolje{6.0, 10.0, 5.0, 0.0, 0.0});
    u.NacinMcr = 1;
    TSila s;
    s.Polje = 1;
    s.a = 1.5;
    s.P = 5;
    s.Pridrzanje = true;
    u.Sile.push_back(s);
    TRezultati rez;
    Proracunaj(u, rez);
    const TTablicaIzvijanja t = TablicaIzvijanja(u, rez);
    ASSERT_EQ(t.Zaglavlje[10], "Mjerodavni segment (od lijevog ležaja polja)");
    // The largest moment stands near midspan, in the longer segment 1,5 – 6 m.
    ASSERT_GT(rez.Polja[1].XBTI, 2.0);
    EXPECT_EQ(t.Redci[0][10], "1,50 – 6,00 m");
    EXPECT_EQ(t.Redci[0][12], "0,00; 1,50; 6,00 m");
    EXPECT_EQ(t.Redci[0][2], "4,50");
}

// Restraining loads every 2 m on a simply supported span of 6 m under a
// uniform load: the moment is largest and most uniform between 2 and 4 m,
// so that segment governs; the table names it as the analysis recorded it
// for the report (its 4.2 prints SegmentBTI), not the span.
TEST(TablicaIzvijanja, SegmentJeAnalizin) {
    const TSeparatorZaTest separator(',');
    TUlaz u = UlazZaTest(1, TPolje{6.0, 10.0, 5.0, 0.0, 0.0});
    u.NacinMcr = 1;
    for (const double a : {2.0, 4.0}) {
        TSila s;
        s.Polje = 1;
        s.a = a;
        s.P = 5;
        s.Pridrzanje = true;
        u.Sile.push_back(s);
    }
    TRezultati rez;
    Proracunaj(u, rez);
    const TTablicaIzvijanja t = TablicaIzvijanja(u, rez);
    const TSegmentBTI& s = rez.Polja[1].SegmentBTI;
    EXPECT_NEAR(s.Od, 2.0, 1e-9);
    EXPECT_NEAR(s.Do, 4.0, 1e-9);
    EXPECT_EQ(t.Redci[0][10], "2,00 – 4,00 m");
    EXPECT_EQ(t.Redci[0][12], "0,00; 2,00; 4,00; 6,00 m");
}

struct TOpis {
    TKombinacijaBTI kombinacija;
    const char* tekst;
};

TEST(OpisKombinacije, KakoGaInzenjerPise) {
    const TSeparatorZaTest separator(',');
    const TOpis slucajevi[] = {
        {{1.35, 1, {0b011u, 0b010u, 0u}}, "1,35 G; ψ0 q (1, 2); vodeće s (2)"},
        {{1.0, 2, {0u, 0u, 0b101u}}, "1,00 G; vodeće w (1, 3)"},
        {{1.0, -1, {0u, 0u, 0u}}, "1,00 G"},
        {{0, -1, {0u, 0u, 0u}}, "–"},
    };
    for (const TOpis& s : slucajevi)
        EXPECT_EQ(OpisKombinacije(s.kombinacija, 3), s.tekst);
}

} // namespace
