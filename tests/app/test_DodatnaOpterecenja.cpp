// The grid of point loads and partial line loads: typed, calculated, saved
// and opened again; pasted, cleared and undone; a wrong row named.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>

#include "Brojevi.h"
#include "GlavniProzor.h"
#include "PanelUlaza.h"
#include "Poruke.h"
#include "Projekt.h"
#include "SeparatorZaTest.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

namespace {

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

class DodatnaOpterecenja : public ::testing::Test {
  protected:
    TSeparatorZaTest separator_{','};
    void SetUp() override {
        ASSERT_TRUE(Mapa.isValid());
        P = NoviProzor(Zapis);
        D = TVozacProzora(*P);
        // One simply supported span of 6 m carrying only the loads of the
        // load grid: the reactions follow from statics alone.
        D.Okvir("EdBrojPolja")->setText("1");
        for (int stupac = 1; stupac <= 5; ++stupac)
            D.UpisiCeliju(stupac, 1, stupac == 1 ? "6" : "0");
        D.Kvacica("ChkVlastitaTezina")->setChecked(false);
        D.Kvacica("ChkLijeviUpet")->setChecked(false);
        D.Kvacica("ChkDesniUpet")->setChecked(false);
    }
    std::unique_ptr<TFormMain> NoviProzor(TZapisDijaloga& zapis) {
        return std::make_unique<TFormMain>(
            &zapis, [](const TUlaz&, const TRezultati&) {}, nullptr,
            [](const TUlaz&, const TRezultati&, const std::string&) { return true; });
    }
    // Row `red` (1-based) of the load grid, cells from "Polje" on.
    void Redak(int red, const QStringList& celije) {
        for (int k = 0; k < celije.size(); ++k)
            D.MrezaOpterecenja()->item(red - 1, k + 1)->setText(celije[k]);
    }
    QString Celija(int red, int stupac) const {
        return D.MrezaOpterecenja()->item(red - 1, stupac)->text();
    }

    QTemporaryDir Mapa;
    TZapisDijaloga Zapis;
    std::unique_ptr<TFormMain> P;
    TVozacProzora D;
};

// Reactions of a simply supported span L = 6 m, by statics:
//   P = 12 kN (G) at a = 2 m:           R_A = 12*4/6 = 8,    R_B = 12*2/6 = 4
//   3 kN/m (Q) from 3 m to 6 m (9 kN at 4,5 m): R_A = 9*1,5/6 = 2,25, R_B = 6,75
void ProvjeriReakcije(const TRezultati& r) {
    ASSERT_EQ(r.BrojLezajeva, 2);
    EXPECT_NEAR(std::abs(r.Gk[0]), 8.0, 1e-9);
    EXPECT_NEAR(std::abs(r.Gk[1]), 4.0, 1e-9);
    EXPECT_NEAR(std::abs(r.QkMax[0]) + std::abs(r.QkMin[0]), 2.25, 1e-9);
    EXPECT_NEAR(std::abs(r.QkMax[1]) + std::abs(r.QkMin[1]), 6.75, 1e-9);
}

TEST_F(DodatnaOpterecenja, UpisanaSeRacunajuSpremajuIOtvarajuJednaka) {
    // A blank row between the loads is no load; "l" is enough for the kind.
    Redak(1, {"1", "sila", "G", "2", "", "12", "", "da"});
    Redak(3, {"1", "l", "q", "3", "6", "3", "3,0", ""});
    D.Tipka("BtnProracun")->click();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke.front();
    ASSERT_EQ(P->Ulaz().Sile.size(), 1u);
    EXPECT_TRUE(P->Ulaz().Sile[0].Pridrzanje);
    ASSERT_EQ(P->Ulaz().DjelomicnaOpterecenja.size(), 1u);
    ProvjeriReakcije(P->Rezultati());

    const QString put = Mapa.filePath("opterecenja.nostrel");
    Zapis.ZaSpremanje = put.toStdString();
    P->NaredbaSpremiKao();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke.front();
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string zapis = f.readAll().toStdString();
    EXPECT_NE(zapis.find("\"Pridrzanje\": true"), std::string::npos) << zapis;
    EXPECT_NE(zapis.find("\"pb\": \"3,0\""), std::string::npos) << zapis;

    TZapisDijaloga zapis2;
    auto drugi = NoviProzor(zapis2);
    ASSERT_TRUE(drugi->Otvori(put)) << (zapis2.Poruke.empty() ? "" : zapis2.Poruke.front());
    const TUlazTekst& a = P->Projekt().Ulaz;
    const TUlazTekst& b = drugi->Projekt().Ulaz;
    ASSERT_EQ(b.Sile.size(), 1u);
    ASSERT_EQ(b.DjelomicnaOpterecenja.size(), 1u);
    EXPECT_EQ(b.Sile[0].Polje + b.Sile[0].a + b.Sile[0].Djelovanje + b.Sile[0].P, "12G12");
    EXPECT_EQ(b.Sile[0].Pridrzanje, a.Sile[0].Pridrzanje);
    const auto& d = b.DjelomicnaOpterecenja[0];
    EXPECT_EQ(QStringList({Q(d.Polje.c_str()), Q(d.a.c_str()), Q(d.b.c_str()),
                           Q(d.Djelovanje.c_str()), Q(d.pa.c_str()), Q(d.pb.c_str())}),
              QStringList({"1", "3", "6", "q", "3", "3,0"}));
    // Nothing changed by the round trip: the file as written, no star.
    EXPECT_FALSE(drugi->windowTitle().contains('*'));
    TVozacProzora d2(*drugi);
    d2.Tipka("BtnProracun")->click();
    ASSERT_TRUE(zapis2.Poruke.empty()) << zapis2.Poruke.front();
    ProvjeriReakcije(drugi->Rezultati());
}

TEST_F(DodatnaOpterecenja, LijepljenjeBrisanjeIPonistavanje) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    TMrezaOpterecenja* m = D.MrezaOpterecenja();
    QApplication::clipboard()->setText("1\tsila\tG\t2\t\t12\t\tda\r\n"
                                       "1\tlinijsko\tQ\t3\t6\t3\t3\t\r\n");
    m->setFocus();
    m->setCurrentCell(0, 1);
    QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Celija(1, 8), "da");
    EXPECT_EQ(Celija(2, 5), "6");
    EXPECT_EQ(P->Projekt().Ulaz.Sile.size(), 1u);
    EXPECT_EQ(P->Projekt().Ulaz.DjelomicnaOpterecenja.size(), 1u);
    D.Tipka("BtnProracun")->click();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke.front();
    ProvjeriReakcije(P->Rezultati());

    // The paste is one step: undone whole, and done again.
    P->NaredbaPonisti();
    EXPECT_TRUE(P->Projekt().Ulaz.Sile.empty());
    EXPECT_TRUE(P->Projekt().Ulaz.DjelomicnaOpterecenja.empty());
    EXPECT_EQ(Celija(1, 1), "");
    P->NaredbaPonovi();
    EXPECT_EQ(Celija(2, 2), "linijsko");
    EXPECT_EQ(P->Projekt().Ulaz.DjelomicnaOpterecenja.size(), 1u);

    // Delete clears the selected cells, one step as well.
    m->setFocus();
    m->setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 8), true);
    QTest::keyClick(m, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_TRUE(P->Projekt().Ulaz.Sile.empty());
    EXPECT_TRUE(P->Projekt().Ulaz.DjelomicnaOpterecenja.empty());
    P->NaredbaPonisti();
    EXPECT_EQ(P->Projekt().Ulaz.Sile.size(), 1u);
    EXPECT_EQ(Celija(1, 6), "12");

    // A block wider than the columns to the right is refused whole.
    m->clearSelection();
    m->setCurrentCell(5, 2);
    QApplication::clipboard()->setText("1\tsila\tG\t2\t\t12\t\tda\t100\tne\n");
    QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], "Zalijepljeni blok ima 10 stupaca, a od odabrane "
                               "ćelije do stupca Kroz pojasnicu ima mjesta za 9.");
    EXPECT_EQ(Celija(6, 2), "");
}

// Undo and redo show every load in the row it stood in, a partial load
// above a point load and a blank row between them included.
TEST_F(DodatnaOpterecenja, PonistavanjeVracaRedoslijedRedaka) {
    Redak(1, {"1", "linijsko", "Q", "3", "6", "3", "3", ""});
    QApplication::processEvents();
    Redak(3, {"1", "sila", "G", "2", "", "12", "", "da"});
    QApplication::processEvents();
    D.Okvir("EdGamaQ")->setText("1,4");
    QApplication::processEvents();
    P->NaredbaPonisti();
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Celija(1, 2), "linijsko");
        EXPECT_EQ(Celija(2, 2), "");
        EXPECT_EQ(Celija(3, 2), "sila");
        EXPECT_EQ(Celija(3, 8), "da");
        P->NaredbaPonisti();
        P->NaredbaPonovi();
    }
    // Opened from a file: the point loads first, as the file lists them.
    TProjekt p = P->Projekt();
    p.RedciOpterecenja.clear();
    P->PostaviProjekt(p);
    EXPECT_EQ(Celija(1, 2), "sila");
    EXPECT_EQ(Celija(2, 2), "linijsko");
}

// The grid never takes more loads of a kind than the design file does (20):
// a paste that would pass it is refused with both numbers and changes
// nothing, and the count under the grid says when the kind is full.
TEST_F(DodatnaOpterecenja, NajviseOpterecenjaKolikoDatotekaPrima) {
    TMrezaOpterecenja* m = D.MrezaOpterecenja();
    const auto blok = [](int redaka, const char* vrsta) {
        QString t;
        for (int r = 0; r < redaka; ++r)
            t += Q("1\t") + Q(vrsta) + Q("\tG\t1\t2\t5\t5\n");
        return t;
    };
    Redak(1, {"1", "sila", "Q", "3", "", "7", "", ""});
    QApplication::processEvents();
    const std::string prije = ProjektUJson(P->Projekt());
    struct TSlucaj {
        int redaka;
        const char* vrsta;
        const char* poruka;
    } const slucajevi[] = {
        {20, "sila", "Nakon lijepljenja broj koncentriranih sila bio bi 21, a datoteka "
                     "projekta prima najviše 20."},
        {21, "linijsko", "Nakon lijepljenja broj djelomičnih linijskih opterećenja bio bi "
                         "21, a datoteka projekta prima najviše 20."},
    };
    for (const TSlucaj& s : slucajevi) {
        SCOPED_TRACE(s.vrsta);
        Zapis.Poruke.clear();
        m->setCurrentCell(1, 1);
        // A point load pasted has no b and pb: only the first four cells and P.
        QString t = blok(s.redaka, s.vrsta);
        if (Q(s.vrsta) == "sila") t.replace(Q("\t1\t2\t5\t5\n"), Q("\t1\t\t5\n"));
        m->Zalijepi(t);
        QApplication::processEvents();
        ASSERT_EQ(Zapis.Poruke.size(), 1u);
        EXPECT_EQ(Zapis.Poruke[0], s.poruka);
        EXPECT_EQ(ProjektUJson(P->Projekt()), prije);
    }
    // Nineteen more point loads: twenty, the most; the count says it is full.
    Zapis.Poruke.clear();
    m->setCurrentCell(1, 1);
    QString t = blok(19, "sila");
    t.replace(Q("\t1\t2\t5\t5\n"), Q("\t1\t\t5\n"));
    m->Zalijepi(t);
    QApplication::processEvents();
    EXPECT_TRUE(Zapis.Poruke.empty());
    EXPECT_EQ(P->Projekt().Ulaz.Sile.size(), 20u);
    const QString broj = D.K<QLabel>("BrojOpterecenja")->text();
    EXPECT_TRUE(broj.contains(Q("Koncentrirane sile: 20 od najviše 20"))) << broj.toStdString();
    EXPECT_TRUE(broj.contains(Q("ne prima više koncentriranih sila"))) << broj.toStdString();
    // The paste was one step.
    P->NaredbaPonisti();
    EXPECT_EQ(ProjektUJson(P->Projekt()), prije);
}

// The grid's context menu commands on whole rows, each one undoable step.
TEST_F(DodatnaOpterecenja, RedciSeUmecuBrisuKopirajuIPomicu) {
    TMrezaOpterecenja* m = D.MrezaOpterecenja();
    Redak(1, {"1", "sila", "G", "1", "", "5", "", "da", "80", "ne"});
    Redak(2, {"1", "linijsko", "Q", "0", "2", "1", "1", ""});
    QApplication::processEvents();
    const auto vrste = [&] {
        QString v;
        for (int red = 1; red <= 4; ++red)
            v += (Celija(red, 2).isEmpty() ? QString("-") : Celija(red, 2).left(1)) + " ";
        return v.trimmed().toStdString();
    };
    struct TKorak {
        const char* opis;
        std::function<bool()> naredba;
        const char* vrste;
    } const koraci[] = {
        {"umetni iznad 1", [&] { return m->UmetniRedak(0); }, "- s l -"},
        {"kopiraj 2 ispod", [&] { return m->KopirajRedak(1); }, "- s s l"},
        {"pomakni 4 gore", [&] { return m->PomakniRedak(3, -1); }, "- s l s"},
        {"obriši 1", [&] { return m->ObrisiRedak(0); }, "s l s -"},
    };
    for (const TKorak& k : koraci) {
        SCOPED_TRACE(k.opis);
        const std::string prije = vrste();
        ASSERT_TRUE(k.naredba());
        QApplication::processEvents();
        EXPECT_EQ(vrste(), k.vrste);
        P->NaredbaPonisti();
        EXPECT_EQ(vrste(), prije);
        P->NaredbaPonovi();
        EXPECT_EQ(vrste(), k.vrste);
    }
    // The copy took every datum of the load with it.
    EXPECT_EQ(Celija(3, 9), "80");
    EXPECT_EQ(Celija(3, 10), "ne");
    EXPECT_EQ(Celija(3, 8), "da");
}

TEST_F(DodatnaOpterecenja, GreskaImenujeRedakICeliju) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    struct TSlucaj {
        QStringList red1, red3;
        const char* poruka;
        int red, stupac; // the cell with the keyboard, 1-based row
    } const slucajevi[] = {
        // The core's rule, the load counted among its kind, the row of the grid.
        {{"1", "linijsko", "Q", "0", "2", "1", "1", ""},
         {"1", "sila", "G", "7", "", "12", "", ""},
         "Greška u ulaznim podacima: Dodatna opterećenja, redak 3 – razmak a = 7,00 m "
         "izvan polja 1 (od 0 do 6,00 m).",
         3, 4},
        {{"1", "sila", "G", "1", "", "5", "", ""},
         {"1", "linijsko", "W", "4", "3", "1", "1", ""},
         "Greška u ulaznim podacima: Dodatna opterećenja, redak 3 – mora biti 0 ≤ a < b ≤ 6,00 m (polje 1; zadano a = 4,00 m, b = 3,00 m).",
         3, 5},
        {{"1", "sila", "G", "1", "", "5", "", ""},
         {"1", "sila", "X", "2", "", "5", "", ""},
         "Greška u ulaznim podacima: Dodatna opterećenja, redak 3 – djelovanje mora "
         "biti G, Q, S ili W.",
         3, 3},
        // The grid's own rules.
        {{"1", "točka", "G", "1", "", "5", "", ""}, {},
         "Greška u ulaznim podacima: Dodatna opterećenja, redak 1 – vrsta mora biti „sila” ili "
         "„linijsko”.",
         1, 2},
        {{}, {"1", "sila", "G", "1", "2", "5", "", ""},
         "Greška u ulaznim podacima: Dodatna opterećenja, redak 3 – koncentrirana sila nema b ni "
         "pb: obrišite ih ili za vrstu upišite „linijsko”.",
         3, 5},
    };
    for (const TSlucaj& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        D.MrezaOpterecenja()->PotvrdiUredjivanje();
        Redak(1, s.red1.isEmpty() ? QStringList(8, "") : s.red1);
        Redak(3, s.red3.isEmpty() ? QStringList(8, "") : s.red3);
        Zapis.Poruke.clear();
        D.Tipka("BtnProracun")->click();
        ASSERT_EQ(Zapis.Poruke.size(), 1u);
        EXPECT_EQ(Q(Zapis.Poruke[0].c_str()), Q(s.poruka));
        EXPECT_EQ(D.MrezaOpterecenja()->currentRow(), s.red - 1);
        EXPECT_EQ(D.MrezaOpterecenja()->currentColumn(), s.stupac);
        EXPECT_TRUE(D.MrezaOpterecenja()->viewport()->isAncestorOf(QApplication::focusWidget()));
    }
}

TEST_F(DodatnaOpterecenja, UmetnutoIObrisanoPoljeOstavljaOpterecenjaNaSvomPolju) {
    auto* panel = D.K<TPanelUlaza>("PanelUlaz");
    D.Okvir("EdBrojPolja")->setText("2");
    Redak(1, {"2", "sila", "G", "1", "", "5", "", ""});
    Redak(2, {"1", "linijsko", "Q", "0", "2", "1", "1", ""});
    QApplication::processEvents(); // each change its own step
    const auto polja = [&] {
        const TUlazTekst t = P->Projekt().Ulaz;
        std::string s;
        for (const auto& f : t.Sile) s += "s" + f.Polje;
        for (const auto& d : t.DjelomicnaOpterecenja) s += "l" + d.Polje;
        return s;
    };
    ASSERT_EQ(polja(), "s2l1");
    panel->UmetniPolje(1); // a span before span 2: the point load moves on with it
    QApplication::processEvents(); // each change its own step
    EXPECT_EQ(polja(), "s3l1");
    panel->UmetniPolje(0);
    QApplication::processEvents(); // each change its own step
    EXPECT_EQ(polja(), "s4l2");
    panel->ObrisiPolje(1); // span 2 and its partial load go
    QApplication::processEvents(); // each change its own step
    EXPECT_EQ(polja(), "s3");
    P->NaredbaPonisti();
    EXPECT_EQ(polja(), "s4l2");
}

TEST_F(DodatnaOpterecenja, AnalizaVlastitihVrijednostiSaSilamaIzProzora) {
    // The eigenvalue buckling analysis with a restraining point load: either
    // the core's message (when it refuses the combination) or the results,
    // never a crash nor a message of the window's own.
    Redak(1, {"1", "sila", "G", "2", "", "12", "", "da"});
    D.Kvacica("ChkBTI")->setChecked(true);
    D.Lista("CbNacinMcr")->setCurrentIndex(1);
    TUlaz ulaz;
    std::string ocekivano;
    try {
        ::ProcitajUlaz(UlazProjekta(P->Projekt()), ulaz);
    } catch (const EGreskaUlaza& g) {
        ocekivano = PrefiksUlaz + g.Poruka();
    }
    D.Tipka("BtnProracun")->click();
    if (ocekivano.empty()) {
        EXPECT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke.front();
        EXPECT_EQ(P->Ulaz().NacinMcr, 1);
        ASSERT_EQ(P->Ulaz().Sile.size(), 1u);
        ASSERT_EQ(P->Rezultati().BrojLezajeva, 2);
        EXPECT_NEAR(std::abs(P->Rezultati().Gk[0]), 8.0, 1e-9); // 12 * 4 / 6
    } else {
        ASSERT_EQ(Zapis.Poruke.size(), 1u);
        EXPECT_EQ(Zapis.Poruke[0], ocekivano);
    }
}

} // namespace
