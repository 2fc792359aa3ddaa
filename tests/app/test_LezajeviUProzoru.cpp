// The web check's supports in the window: one row per support, each that
// support's record, which stays with its support when spans are inserted or
// deleted (and comes back with undo), reaches the calculation and the file,
// and is named by its support when it cannot be read.
#include <QApplication>
#include <QComboBox>
#include <array>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Projekt.h"
#include "ProzorZaTest.h"

namespace {

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

class LezajeviUProzoru : public TProzorZaTest {
  protected:
    // Two spans, supports A, B, C told apart by their bearing lengths; the
    // right end on an end plate.
    void SetUp() override {
        TProzorZaTest::SetUp();
        TProjekt p = PrimjerProjekta();
        p.Ulaz.ProvjeriHrbat = true;
        p.Ulaz.DuljinaLezaja = {"10", "20", "30"};
        p.Ulaz.PrekoPojasniceLezaja = {true, true, false};
        p.Ulaz.RazmakDoKraja = {"5", "7"};
        P->PostaviProjekt(p);
        QApplication::processEvents();
    }
    TPanelUlaza* Panel() const { return D.K<TPanelUlaza>("PanelUlaz"); }
    TMrezaPolja* Tablica() const { return D.K<TMrezaPolja>("GridLezajeva"); }
    std::vector<std::string> Duljine() const { return P->Projekt().Ulaz.DuljinaLezaja; }
    std::vector<bool> Pojasnice() const { return P->Projekt().Ulaz.PrekoPojasniceLezaja; }
};

TEST_F(LezajeviUProzoru, RedakJeLezajSPodacima) {
    ASSERT_EQ(Tablica()->rowCount(), 3);
    const char* const oznake[] = {"A", "B", "C"};
    const char* const duljine[] = {"10", "20", "30"};
    for (int red = 0; red < 3; ++red) {
        SCOPED_TRACE(red);
        EXPECT_EQ(Tablica()->item(red, 0)->text(), Q(oznake[red]));
        EXPECT_EQ(Tablica()->item(red, 1)->text(), Q(duljine[red]));
        EXPECT_EQ(Tablica()->item(red, 2)->checkState(), red < 2 ? Qt::Checked : Qt::Unchecked);
    }
    // The end distance only at the two end supports.
    EXPECT_EQ(Tablica()->item(0, 3)->text(), "5");
    EXPECT_EQ(Tablica()->item(2, 3)->text(), "7");
    EXPECT_FALSE(Tablica()->item(1, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(Tablica()->isHidden());
    D.Kvacica("ChkHrbat")->setChecked(false);
    EXPECT_TRUE(Tablica()->isHidden());
    // A third span adds a support D like the old end; C keeps its record.
    D.Kvacica("ChkHrbat")->setChecked(true);
    D.Okvir("EdBrojPolja")->setText("3");
    ASSERT_EQ(Tablica()->rowCount(), 4);
    EXPECT_EQ(Duljine(), (std::vector<std::string>{"10", "20", "30", "30"}));
    EXPECT_EQ(Tablica()->item(3, 3)->text(), "7");
    EXPECT_FALSE(Tablica()->item(2, 3)->flags() & Qt::ItemIsEditable);

    // Typed and ticked in the table: the design's records.
    Tablica()->item(1, 1)->setText("55");
    Tablica()->item(1, 2)->setCheckState(Qt::Unchecked);
    Tablica()->item(0, 3)->setText("12");
    const TUlazTekst t = P->Projekt().Ulaz;
    EXPECT_EQ(t.DuljinaLezaja, (std::vector<std::string>{"10", "55", "30", "30"}));
    EXPECT_EQ(t.PrekoPojasniceLezaja, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(t.RazmakDoKraja[0], "12");
    EXPECT_EQ(t.RazmakDoKraja[1], "7");
}

// A span inserted or deleted: every record with its support.
struct TPomak {
    const char* opis;
    bool umetni;
    int polje;
    std::vector<std::string> duljine;
    std::vector<bool> pojasnice;
};

TEST_F(LezajeviUProzoru, PodaciIduSaSvojimLezajemIVracajuSePonistavanjem) {
    const TPomak pomaci[] = {
        // A new internal support like its internal neighbour B.
        {"umetni iznad polja 1", true, 0, {"10", "20", "20", "30"}, {true, true, true, false}},
        {"umetni iznad polja 2", true, 1, {"10", "20", "20", "30"}, {true, true, true, false}},
        // After the last span: C stays, the new end D is like C.
        {"umetni iza zadnjeg", true, 2, {"10", "20", "30", "30"}, {true, true, false, false}},
        // The first span takes A with it, another span its right support.
        {"obriši polje 1", false, 0, {"20", "30"}, {true, false}},
        {"obriši polje 2", false, 1, {"10", "20"}, {true, true}},
    };
    for (const TPomak& p : pomaci) {
        SCOPED_TRACE(p.opis);
        const std::string prije = ProjektUJson(P->Projekt());
        if (p.umetni)
            Panel()->UmetniPolje(p.polje);
        else
            Panel()->ObrisiPolje(p.polje);
        QApplication::processEvents();
        EXPECT_EQ(Duljine(), p.duljine);
        EXPECT_EQ(Pojasnice(), p.pojasnice);
        ASSERT_EQ(Tablica()->rowCount(), static_cast<int>(p.duljine.size()));
        EXPECT_EQ(Tablica()->item(Tablica()->rowCount() - 1, 3)->text(), "7");
        // The calculation reads the records where the supports now are.
        ASSERT_TRUE(P->ProcitajUlaz()) << Zapis.Poruke.back();
        for (std::size_t s = 0; s < p.duljine.size(); ++s) {
            EXPECT_EQ(P->Ulaz().DuljinaLezaja[s], std::stod(p.duljine[s])) << s;
            EXPECT_EQ(P->Ulaz().PrekoPojasniceLezaja[s], p.pojasnice[s]) << s;
        }
        D.Akcija("AkcPonisti")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(ProjektUJson(P->Projekt()), prije);
        EXPECT_EQ(Tablica()->item(2, 1)->text(), "30");
        EXPECT_EQ(Tablica()->item(2, 2)->checkState(), Qt::Unchecked);
    }
}

TEST_F(LezajeviUProzoru, SpremljenoIOtvorenoIGreskaNaSvomLezaju) {
    Tablica()->item(1, 1)->setText("x");
    Zapis.Poruke.clear();
    EXPECT_FALSE(P->Izracunaj());
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_NE(Zapis.Poruke[0].find("ležaj B"), std::string::npos) << Zapis.Poruke[0];
    EXPECT_EQ(D.Odjeljci()->currentWidget(), D.Stranica("GridLezajeva"));
    EXPECT_EQ(Tablica()->currentRow(), 1);
    EXPECT_EQ(Tablica()->currentColumn(), 1);
    Tablica()->item(1, 1)->setText("0");
    // Through the design file's text and back: the same records.
    const TProjekt procitan = ProcitajProjekt(ProjektUJson(P->Projekt()));
    EXPECT_EQ(procitan.Ulaz.DuljinaLezaja, (std::vector<std::string>{"10", "0", "30"}));
    EXPECT_EQ(procitan.Ulaz.PrekoPojasniceLezaja, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(procitan.Ulaz.RazmakDoKraja[0], "5");
    EXPECT_EQ(procitan.Ulaz.RazmakDoKraja[1], "7");
    // All back at their defaults: no arrays written.
    for (int red = 0; red < 3; ++red) {
        Tablica()->item(red, 1)->setText("");
        Tablica()->item(red, 2)->setCheckState(Qt::Checked);
    }
    EXPECT_TRUE(P->Projekt().Ulaz.DuljinaLezaja.empty());
    EXPECT_EQ(ProjektUJson(P->Projekt()).find("PrekoPojasnice"), std::string::npos);
}

} // namespace

namespace {

// A point load's ss and flange switch are cells of its row: shown when
// opened, toggled as a check box, cleared with the load.
TEST_F(LezajeviUProzoru, SsIPojasnicaSileIduSRetkom) {
    TProjekt p = P->Projekt();
    TSilaTekst s;
    s.Polje = "1";
    s.a = "2";
    s.Djelovanje = "G";
    s.P = "50";
    s.ss = "200";
    s.PrekoPojasnice = false;
    p.Ulaz.Sile = {s};
    P->PostaviProjekt(p);
    TMrezaOpterecenja* m = D.MrezaOpterecenja();
    EXPECT_EQ(m->item(0, 9)->text(), "200");
    EXPECT_EQ(m->item(0, 10)->text(), "ne");
    // Space on the flange's cell switches it back on (blank, the default).
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    D.Odjeljci()->setCurrentWidget(D.Stranica("GridOpterecenja"));
    m->setFocus();
    m->setCurrentCell(0, 10);
    QTest::keyClick(m, Qt::Key_Space);
    EXPECT_EQ(m->item(0, 10)->text(), "");
    EXPECT_TRUE(P->Projekt().Ulaz.Sile.at(0).PrekoPojasnice);
    QTest::keyClick(m, Qt::Key_Space);
    EXPECT_FALSE(P->Projekt().Ulaz.Sile.at(0).PrekoPojasnice);
    // The row cleared and a new load typed: nothing of the old one stays.
    m->setRangeSelected(QTableWidgetSelectionRange(0, 1, 0, 10), true);
    QTest::keyClick(m, Qt::Key_Delete);
    for (int stupac = 1; stupac <= 6; ++stupac)
        m->item(0, stupac)->setText(Q(std::array<const char*, 6>{"1", "sila", "Q", "3", "", "80"}
                                          [static_cast<std::size_t>(stupac - 1)]));
    const std::string zapis = ProjektUJson(P->Projekt());
    EXPECT_EQ(zapis.find("\"ss\""), std::string::npos) << zapis;
    const TUlazTekst t = ProcitajProjekt(zapis).Ulaz;
    ASSERT_EQ(t.Sile.size(), 1u);
    EXPECT_EQ(t.Sile[0].P, "80");
    EXPECT_TRUE(t.Sile[0].ss.empty());
    EXPECT_TRUE(t.Sile[0].PrekoPojasnice);
    // The kind is chosen from a list.
    m->setCurrentCell(0, 2);
    m->editItem(m->item(0, 2));
    auto* lista = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->currentText(), "sila");
}

} // namespace
