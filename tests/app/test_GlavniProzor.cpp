// The window against the real core, drawings and summary; only the message
// boxes, the cursor and the report writer are recorded instead of shown.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "Brojevi.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "Greska.h"
#include "SeparatorZaTest.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

namespace {

// Each test gets a fresh window whose dialogs go to Zapis. The report writer is a lambda that
// records what it was handed and the cursor state at that moment. It throws EGreska while
// GreskaIzvjestaja is non-empty, so the report tests can drive both its success and its failure
// from the test body.
class Prozor : public ::testing::Test {
  protected:
    // Declared first, so it is built before the window and destroyed after it. The ',' is the
    // decimal separator that every expected text here assumes, such as "6,00" or "1,4".
    TSeparatorZaTest separator_{','};
    void SetUp() override {
        // The span count is pushed before the possible throw, so Izvjestaji grows even when a
        // report fails. UzCekanje samples CekaSe() at the moment of the call: it is true only
        // while PostaviCekanje has run more times than VratiKursor.
        P = std::make_unique<TFormMain>(&Zapis, [this](const TUlaz& ulaz, const TRezultati& rez) {
            Izvjestaji.push_back(ulaz.BrojPolja);
            UzCekanje = Zapis.CekaSe();
            // On a failed report ProfilIzvjestaja keeps its old value, because the throw comes
            // before the assignment.
            if (!GreskaIzvjestaja.empty()) throw EGreska(GreskaIzvjestaja);
            ProfilIzvjestaja = rez.Profil.Naziv;
        });
        // The driver keeps a raw pointer to the window, so it is rebuilt after P exists. A
        // default-built D points at nothing until this line runs.
        D = TVozacProzora(*P);
    }

    // Grid rows are addressed as in the window: span i is row i.
    void Upisi(int stupac, int red, const char* tekst) {
        // Window row `red` counts the header as row 0, while QTableWidget items start at the first
        // span. Span red is therefore item row red - 1, and column 0 is the span number.
        D.Mreza()->item(red - 1, stupac)->setText(QString::fromUtf8(tekst));
    }
    // BrojRedakaMreze() includes the header row, so the loop covers spans 1 .. count - 1. With the
    // default 3 rows that is spans 1 and 2. L goes to column 1, and the same load goes to g, q, s
    // and w in columns 2 to 5.
    void SvaPolja(const char* L, const char* opterecenje) {
        for (int red = 1; red < P->BrojRedakaMreze(); ++red) {
            Upisi(1, red, L);
            for (int stupac = 2; stupac <= 5; ++stupac)
                Upisi(stupac, red, opterecenje);
        }
    }
    // The counts checked below, 15 lines for two spans and 31 for ten, are the pieces produced by
    // splitting on '\n'.
    QStringList Linije() const { return D.Sazetak()->toPlainText().split(QChar('\n')); }

    TZapisDijaloga Zapis;
    // One entry per report call, holding the span count the report received.
    std::vector<int> Izvjestaji;
    // Empty means the report succeeds; any text becomes the message of the thrown EGreska.
    std::string GreskaIzvjestaja;
    std::string ProfilIzvjestaja;
    bool UzCekanje = false;
    std::unique_ptr<TFormMain> P;
    TVozacProzora D;
};

// Expected texts with č, ć, – or „” go through here, decoded as UTF-8.
QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

TEST_F(Prozor, PocetnoStanjeJePrimjerDvajuJednakihPolja) {
    EXPECT_EQ(P->windowTitle(),
              Q("Kontinuirana čelična greda – GSN / GSU prema HRN EN 1993-1-1"));
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "2");
    // Three rows: the header plus two spans.
    ASSERT_EQ(P->BrojRedakaMreze(), 3);
    const char* const zaglavlje[] = {"Polje",    "L [m]",    "g [kN/m]",
                                     "q [kN/m]", "s [kN/m]", "w [kN/m]"};
    // Both default spans carry the same L, g, q, s and w, shown with two decimals and a decimal
    // comma.
    const char* const polje[] = {"6,00", "4,00", "2,00", "3,00", "-1,50"};
    for (int stupac = 0; stupac < 6; ++stupac)
        EXPECT_EQ(P->Celija(stupac, 0), zaglavlje[stupac]);
    for (int red = 1; red <= 2; ++red) {
        EXPECT_EQ(P->Celija(0, red), QString::number(red));
        for (int stupac = 1; stupac < 6; ++stupac)
            EXPECT_EQ(P->Celija(stupac, red), polje[stupac - 1]) << red << "," << stupac;
    }
    EXPECT_EQ(D.Lista("CbSerija")->currentText(), "IPE");
    // The IPE list runs from index 0 (IPE 80) to 17 (IPE 600). The default IPE 300 sits at index
    // 10, the ProfilIdx that a later test expects.
    ASSERT_EQ(D.Lista("CbProfil")->count(), 18);
    EXPECT_EQ(D.Lista("CbProfil")->itemText(0), "IPE 80");
    EXPECT_EQ(D.Lista("CbProfil")->itemText(17), "IPE 600");
    EXPECT_EQ(D.Lista("CbProfil")->currentText(), "IPE 300");
    EXPECT_EQ(D.Lista("CbCelik")->currentText(), "S355");
    EXPECT_TRUE(D.Kvacica("ChkVlastitaTezina")->isChecked());
    EXPECT_FALSE(D.Kvacica("ChkLijeviUpet")->isChecked());
    EXPECT_FALSE(D.Kvacica("ChkDesniUpet")->isChecked());
    EXPECT_TRUE(D.Kvacica("ChkBTI")->isChecked());
    EXPECT_EQ(D.Okvir("EdPozicija")->text(), Q("POZ 1 – krovni nosač"));
    EXPECT_EQ(D.Okvir("EdPsi0Q")->text(), "0,00");
    EXPECT_EQ(D.Okvir("EdGranicaUk")->text(), "250");

    const char* const kartice[] = {"Shema",     "Presjek",  "Momenti M", "Poprečne sile V",
                                   "Progibi w", "Reakcije", "Rezultati"};
    ASSERT_EQ(D.Kartice()->count(), 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(D.Kartice()->tabText(k), Q(kartice[k]));
    // Before the first calculation no picture has been drawn, so every label is empty.
    for (const QLabel* slika :
         {D.Slika(0), D.Slika(1), D.Slika(2), D.Slika(3), D.Slika(4), D.Slika(5)})
        EXPECT_TRUE(slika->pixmap().isNull());
    EXPECT_TRUE(D.Sazetak()->toPlainText().isEmpty());
    EXPECT_TRUE(D.Sazetak()->isReadOnly());
    EXPECT_EQ(D.Sazetak()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(QFontInfo(D.Sazetak()->font()).fixedPitch());
    EXPECT_TRUE(Zapis.Poruke.empty());
}

// The window is shown and exposed so that layouts have run before any geometry is read. The sizes
// below are pixel-exact on the offscreen screen that the test main sets up.
TEST_F(Prozor, StupacUnosaJeUredan) {
    EXPECT_EQ(P->size(), QSize(1320, 880));
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    EXPECT_EQ(D.PanelUlaza()->width(), 460);
    // This switches through every input section and restores the one that was shown, so the widths
    // below are read in the starting section.
    ProvjeriStupacUnosa(D);
    // The designed sizes of the controls.
    struct TSirina {
        QWidget* kontrola;
        int sirina;
    };
    const TSirina sirine[] = {
        {D.Okvir("EdProjekt"), 340},  {D.Okvir("EdBrojPolja"), 40},  {D.Mreza(), 425},
        {D.Lista("CbSerija"), 70},    {D.Lista("CbProfil"), 100},    {D.Lista("CbCelik"), 80},
        {D.Okvir("EdGamaGsup"), 60},  {D.Okvir("EdC1"), 60},         {D.Lista("CbNacinMcr"), 170},
        {D.Lista("CbHvatiste"), 115}, {D.Tipka("BtnProracun"), 130}, {D.Tipka("BtnOdabir"), 150},
        {D.Tipka("BtnWord"), 130},
    };
    for (const TSirina& s : sirine) {
        SCOPED_TRACE(s.kontrola->objectName().toStdString());
        EXPECT_EQ(s.kontrola->width(), s.sirina);
    }
    EXPECT_EQ(D.Mreza()->height(), 214);
    EXPECT_EQ(D.Tipka("BtnProracun")->height(), 30);
    EXPECT_EQ(D.Tipka("BtnProracun")->text(), Q("P&roračun"));
    EXPECT_EQ(D.Tipka("BtnOdabir")->text(), Q("&Automatski odabir profila"));
    EXPECT_EQ(D.Tipka("BtnWord")->text(), Q("Ispis u &Word"));
    // The spinner stands against the right edge of the span box.
    EXPECT_EQ(D.Spiner()->x(), D.Okvir("EdBrojPolja")->x() + D.Okvir("EdBrojPolja")->width());
    EXPECT_EQ(D.Spiner()->y(), D.Okvir("EdBrojPolja")->y());
    EXPECT_EQ(D.Mreza()->columnWidth(0), 45);
    for (int stupac = 1; stupac < 6; ++stupac)
        EXPECT_EQ(D.Mreza()->columnWidth(stupac), 72);
    EXPECT_EQ(D.Mreza()->rowHeight(0), 18);
    EXPECT_EQ(D.Mreza()->horizontalHeader()->height(), 18);
}

// Controls hidden in an inactive tab page may not have their final size, so each section is made
// current and events are processed before its labels are measured.
TEST_F(Prozor, SviNatpisiStanuUSvojeKontrole) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    // Each section shown in turn, as the user sees it; a label that wraps
    // may be narrower than its one line, never lower than its lines.
    for (int i = 0; i < D.Odjeljci()->count(); ++i) {
        D.Odjeljci()->setCurrentIndex(i);
        QApplication::processEvents();
        // findChildren searches recursively, so labels nested anywhere in the section's page are
        // included.
        for (const QLabel* label : D.Odjeljci()->widget(i)->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->text().toStdString());
            // A wrapping label may trade width for lines, so only its height is compared, against
            // what its current width needs. A single-line label must be at least as wide as its
            // text.
            if (label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            else
                EXPECT_GE(label->width(), label->sizeHint().width());
        }
    }
    for (const QAbstractButton* tipka : D.PanelUlaza()->findChildren<QAbstractButton*>()) {
        // Hidden buttons are skipped because they take no space in the panel.
        if (!tipka->isVisible()) continue;
        SCOPED_TRACE(tipka->text().toStdString());
        EXPECT_GE(tipka->width(), tipka->sizeHint().width());
    }
}

// Text typed into the span box and the number of spans the grid then holds.
struct TBrojPolja {
    const char* utipkano;
    int polja;
};
// Deriving from Prozor gives each parameter its own fresh window and dialog record.
class BrojPolja : public Prozor, public ::testing::WithParamInterface<TBrojPolja> {};

// The grid gets the clamped count, from 1 up to at most 10, while the box keeps the text exactly
// as typed. Text that is not a positive whole number ("", "a", "-3", "2,5", "0") gives one span.
TEST_P(BrojPolja, UtipkaniBrojOdredjujeRetkeMrezeAOkvirZadrzavaTekst) {
    D.Okvir("EdBrojPolja")->setText(Q(GetParam().utipkano));
    EXPECT_EQ(P->BrojRedakaMreze(), GetParam().polja + 1);
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), Q(GetParam().utipkano));
    for (int red = 1; red <= GetParam().polja; ++red)
        EXPECT_EQ(P->Celija(0, red), QString::number(red));
}
INSTANTIATE_TEST_SUITE_P(Okvir, BrojPolja,
                         ::testing::Values(TBrojPolja{"0", 1}, TBrojPolja{"", 1},
                                           TBrojPolja{"a", 1}, TBrojPolja{"-3", 1},
                                           TBrojPolja{"15", 10}, TBrojPolja{"12", 10},
                                           TBrojPolja{"4", 4}, TBrojPolja{"10", 10},
                                           TBrojPolja{"2,5", 1}));

// Spans added by a larger count copy the last span the grid remembers. Spans 3 and 4 here repeat
// span 2's 7,5 / 1 / 2 / 3 / 4.
TEST_F(Prozor, NovaPoljaKopirajuZadnjeZapamcenoAUklonjenaSeVracaju) {
    const char* const drugo[] = {"7,5", "1", "2", "3", "4"};
    for (int stupac = 1; stupac <= 5; ++stupac)
        Upisi(stupac, 2, drugo[stupac - 1]);
    D.Okvir("EdBrojPolja")->setText("4");
    for (int red = 3; red <= 4; ++red)
        for (int stupac = 1; stupac <= 5; ++stupac)
            EXPECT_EQ(P->Celija(stupac, red), Q(drugo[stupac - 1])) << red << "," << stupac;
    // Spans removed by a lower count come back with their values.
    Upisi(1, 3, "8");
    // Dropping to one span leaves the grid with 2 rows, yet 4 remembered rows remain. Raising the
    // count again brings back each span's own values: span 3 returns as 8, not as a fresh copy.
    D.Okvir("EdBrojPolja")->setText("1");
    EXPECT_EQ(P->BrojRedakaMreze(), 2);
    EXPECT_EQ(P->ZapamcenihRedaka(), 4);
    D.Okvir("EdBrojPolja")->setText("3");
    EXPECT_EQ(P->Celija(1, 2), "7,5");
    EXPECT_EQ(P->Celija(1, 3), "8");
    D.Okvir("EdBrojPolja")->setText("4");
    EXPECT_EQ(P->Celija(1, 4), "7,5");
}

// Steps start from the clamped value of the box. A typed 12 counts as 10, so down gives 9 and up
// stays at 10. At 1 the down arrow changes nothing, because 1 is the lower bound.
TEST_F(Prozor, SpinerKoracaOdUtipkanogBrojaUnutarOpsega) {
    D.Spiner()->Gore()->click();
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "3");
    EXPECT_EQ(P->BrojRedakaMreze(), 4);
    // From a typed 12 (ten spans) a step down gives 9, a step up stays at 10.
    D.Okvir("EdBrojPolja")->setText("12");
    D.Spiner()->Dolje()->click();
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "9");
    D.Okvir("EdBrojPolja")->setText("12");
    D.Spiner()->Gore()->click();
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "10");
    // The arrow keys in the box step as well.
    D.Okvir("EdBrojPolja")->setText("1");
    QTest::keyClick(D.Okvir("EdBrojPolja"), Qt::Key_Down);
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "1");
    QTest::keyClick(D.Okvir("EdBrojPolja"), Qt::Key_Up);
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "2");
    EXPECT_EQ(P->BrojRedakaMreze(), 3);
}

// The profile's position in the list is kept across a series change. Index 10 gives HEB 300 in
// series 2 (19 profiles) and HEA 300 in series 1. Index 18, the last HEA, has no counterpart among
// IPE's 18 entries (0..17), and the list falls to index 0, IPE 80, rather than to the last entry.
TEST_F(Prozor, PromjenaSerijeZadrzavaPolozajProfila) {
    D.Lista("CbSerija")->setCurrentIndex(2); // as the user's choice: raises the change event
    ASSERT_EQ(D.Lista("CbProfil")->count(), 19);
    EXPECT_EQ(D.Lista("CbProfil")->currentText(), "HEB 300");
    D.Lista("CbSerija")->setCurrentIndex(1);
    EXPECT_EQ(D.Lista("CbProfil")->currentText(), "HEA 300");
    D.Lista("CbProfil")->setCurrentIndex(18);
    D.Lista("CbSerija")->setCurrentIndex(0);
    ASSERT_EQ(D.Lista("CbProfil")->count(), 18);
    EXPECT_EQ(D.Lista("CbProfil")->currentIndex(), 0);
    EXPECT_EQ(D.Lista("CbProfil")->currentText(), "IPE 80");
}

// One faulty input: what is changed in the window and the only message shown.
struct TNeispravanUlaz {
    // Names the case for readers of the source; the test itself uses only promjena and poruka.
    const char* opis;
    std::function<void(TFormMain&)> promjena;
    const char* poruka;
};
// Like BrojPolja, each faulty input is tried on a fresh window.
class NeispravanUlaz : public Prozor, public ::testing::WithParamInterface<TNeispravanUlaz> {};

// The parameter lambdas cannot reach the fixture, so this helper takes the window and builds a
// driver through V for each write.
void Celija(TFormMain& p, int stupac, int red, const char* tekst) {
    V(p).Mreza()->item(red - 1, stupac)->setText(Q(tekst));
}

// The span box text is taken after the change, so the check shows that a refused calculation does
// not rewrite it. The summary and the first picture stay empty because no calculation has run yet
// in this window.
TEST_P(NeispravanUlaz, PrvaGreskaJeJedinaPorukaIProracunaSeNista) {
    GetParam().promjena(*P);
    const QString prije = D.Okvir("EdBrojPolja")->text();
    D.Tipka("BtnProracun")->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], std::string("Greška u ulaznim podacima: ") + GetParam().poruka);
    EXPECT_TRUE(D.Sazetak()->toPlainText().isEmpty());
    EXPECT_TRUE(D.Slika(0)->pixmap().isNull());
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), prije);
}

// Together the cases fix the order of the checks. All cells are read as numbers before any value
// rule: span 2's 'abc' is reported although its length is 0. Spans are checked in order. A number
// with both separators is refused. Deflection limits are checked before the gamma M factors.
INSTANTIATE_TEST_SUITE_P(
    Redoslijed, NeispravanUlaz,
    ::testing::Values(
        TNeispravanUlaz{"duljina drugog polja nula", [](TFormMain& p) { Celija(p, 1, 2, "0"); },
                        "duljina polja 2 mora biti veća od nule."},
        TNeispravanUlaz{"prazna duljina", [](TFormMain& p) { Celija(p, 1, 1, ""); },
                        "duljina polja 1 mora biti veća od nule."},
        // Spans 1 and 3 both wrong: the first one wins.
        TNeispravanUlaz{"prvo neispravno polje",
                        [](TFormMain& p) {
                            // The count is raised first so that span 3's row exists before its
                            // cell is written.
                            V(p).Okvir("EdBrojPolja")->setText("3");
                            Celija(p, 1, 3, "-2");
                            Celija(p, 1, 1, "0");
                        },
                        "duljina polja 1 mora biti veća od nule."},
        // An unreadable load of span 2 before its own length and the boxes below.
        TNeispravanUlaz{"nečitljiva ćelija",
                        [](TFormMain& p) {
                            Celija(p, 1, 2, "0");
                            Celija(p, 3, 2, "abc");
                            V(p).Okvir("EdGamaM0")->setText("0");
                        },
                        "Polje 2, q [kN/m] – 'abc' nije ispravan broj."},
        TNeispravanUlaz{"oba separatora",
                        [](TFormMain& p) { V(p).Okvir("EdGamaGsup")->setText("1.000,5"); },
                        "Gama G,sup – '1.000,5' nije ispravan broj."},
        // Deflection limits are checked before the gamma M factors.
        TNeispravanUlaz{"granica i gama M",
                        [](TFormMain& p) {
                            V(p).Okvir("EdGranicaUk")->setText("0");
                            V(p).Okvir("EdGamaM0")->setText("0");
                        },
                        "granice progiba moraju biti pozitivne."},
        TNeispravanUlaz{"granica promjenjivog",
                        [](TFormMain& p) { V(p).Okvir("EdGranicaProm")->setText("-300"); },
                        "granice progiba moraju biti pozitivne."},
        TNeispravanUlaz{"gama M1", [](TFormMain& p) { V(p).Okvir("EdGamaM1")->setText("0"); },
                        "faktori gama M moraju biti pozitivni."}),
    [](const auto& info) { return "slucaj" + std::to_string(info.index); });

// Empty or blank boxes take default values: Psi0Q 0.7, GamaGsup 1.35. " 1.5 " is read with a point
// despite the comma separator. C1 = -2 becomes 1.0 without any message. The project name keeps its
// spaces. An empty s cell reads as 0.
TEST_F(Prozor, PrazniOkviriDajuZamjenskeVrijednostiIC1SeTihoIspravlja) {
    D.Okvir("EdPsi0Q")->setText("");
    D.Okvir("EdGamaGsup")->setText("  ");
    D.Okvir("EdGamaQ")->setText(" 1.5 ");
    D.Okvir("EdC1")->setText("-2");
    D.Okvir("EdProjekt")->setText("  Hala 2 ");
    Upisi(4, 2, "");
    ASSERT_TRUE(P->ProcitajUlaz());
    EXPECT_TRUE(Zapis.Poruke.empty());
    EXPECT_DOUBLE_EQ(P->Ulaz().Psi0Q, 0.7);
    EXPECT_DOUBLE_EQ(P->Ulaz().GamaGsup, 1.35);
    EXPECT_DOUBLE_EQ(P->Ulaz().GamaQ, 1.5);
    EXPECT_DOUBLE_EQ(P->Ulaz().C1, 1.0);
    EXPECT_EQ(P->Ulaz().Projekt, "  Hala 2 ");
    EXPECT_EQ(P->Ulaz().BrojPolja, 2);
    // Polja is indexed by span number, so Polja[2] is span 2: its s cell was emptied and its w
    // keeps -1,50.
    EXPECT_DOUBLE_EQ(P->Ulaz().Polja[2].s, 0.0);
    EXPECT_DOUBLE_EQ(P->Ulaz().Polja[2].w, -1.5);
    // These are the list indices of the defaults IPE 300 and S355.
    EXPECT_EQ(P->Ulaz().ProfilIdx, 10);
    EXPECT_EQ(P->Ulaz().Celik, 2);
    EXPECT_TRUE(P->Ulaz().ProvjeriBTI);
}

// The buckling method's row: the load position counts only for the
// eigenvalue analysis, is disabled with the formula and then read as 0.
TEST_F(Prozor, NacinMcrIHvatisteOpterecenja) {
    ASSERT_EQ(D.Lista("CbNacinMcr")->count(), 2);
    EXPECT_EQ(D.Lista("CbNacinMcr")->itemText(0), Q("formula (C1)"));
    EXPECT_EQ(D.Lista("CbNacinMcr")->itemText(1), Q("analiza vlastitih vrijednosti"));
    ASSERT_EQ(D.Lista("CbHvatiste")->count(), 3);
    EXPECT_EQ(D.Lista("CbHvatiste")->itemText(0), Q("središte posmika"));
    EXPECT_EQ(D.Lista("CbHvatiste")->itemText(1), Q("gornji pojas"));
    EXPECT_EQ(D.Lista("CbHvatiste")->itemText(2), Q("donji pojas"));
    EXPECT_EQ(D.Lista("CbNacinMcr")->currentIndex(), 0);
    // With the formula selected the load position cannot be chosen.
    EXPECT_FALSE(D.Lista("CbHvatiste")->isEnabled());

    D.Lista("CbNacinMcr")->setCurrentIndex(1);
    EXPECT_TRUE(D.Lista("CbHvatiste")->isEnabled());
    D.Lista("CbHvatiste")->setCurrentIndex(1);
    D.Tipka("BtnProracun")->click();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    EXPECT_EQ(P->Ulaz().NacinMcr, 1);
    EXPECT_EQ(P->Ulaz().HvatisteOpterecenja, 1);
    EXPECT_GT(P->Rezultati().Polja[1].AlfaCr, 0);
    // Two spans still give the 15-line summary with the eigenvalue method.
    EXPECT_EQ(Linije().size(), 15);
    // This value from the eigenvalue method is kept to show, below, that the formula gives a
    // different factor. AlfaCr reads 0 with the formula.
    const double analiza = P->Rezultati().Polja[1].EtaBTI;

    // Back to the formula: the position list is off and saved as 0.
    D.Lista("CbNacinMcr")->setCurrentIndex(0);
    EXPECT_FALSE(D.Lista("CbHvatiste")->isEnabled());
    // Even though the list still holds index 1, the project reads 0 while the list is disabled.
    EXPECT_EQ(P->Projekt().Ulaz.HvatisteOpterecenja, 0);
    D.Tipka("BtnProracun")->click();
    EXPECT_EQ(P->Ulaz().NacinMcr, 0);
    EXPECT_EQ(P->Rezultati().Polja[1].AlfaCr, 0);
    EXPECT_NE(P->Rezultati().Polja[1].EtaBTI, analiza);

    // A design file brings both lists back.
    TProjekt projekt = P->Projekt();
    // A project set from outside drives both lists and turns the position list back on.
    projekt.Ulaz.NacinMcr = 1;
    projekt.Ulaz.HvatisteOpterecenja = 2;
    P->PostaviProjekt(projekt);
    EXPECT_EQ(D.Lista("CbNacinMcr")->currentIndex(), 1);
    EXPECT_TRUE(D.Lista("CbHvatiste")->isEnabled());
    EXPECT_EQ(D.Lista("CbHvatiste")->currentIndex(), 2);
    EXPECT_EQ(P->Projekt().Ulaz.HvatisteOpterecenja, 2);
}

TEST_F(Prozor, ProracunPrikazujeSlikeISazetak) {
    D.Tipka("BtnProracun")->click();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    const QStringList linije = Linije();
    ASSERT_EQ(linije.size(), 15);
    EXPECT_TRUE(linije[0].startsWith("Profil: IPE 300   S355   klasa presjeka "))
        << linije[0].toStdString();
    EXPECT_TRUE(linije[10].startsWith("  A ")) << linije[10].toStdString();
    EXPECT_TRUE(linije[12].startsWith("  C ")) << linije[12].toStdString();
    EXPECT_TRUE(linije[14].startsWith(Q("Najveća iskoristivost: ")));

    const std::array<QLabel*, 6> slike = {D.Slika(0), D.Slika(1), D.Slika(2),
                                          D.Slika(3), D.Slika(4), D.Slika(5)};
    // Drawn for the view at their natural widths; the height follows from
    // the rows of text.
    const int sirine[6] = {1400, 860, 1400, 1400, 1400, 1400};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(P->Bitmapa(k).width(), sirine[k]);
        EXPECT_GT(P->Bitmapa(k).height(), 250);
        EXPECT_EQ(slike[k]->pixmap().size(), P->Bitmapa(k).size());
        // The picture shows at its natural size, scrolled by its white area.
        EXPECT_EQ(slike[k]->size(), P->Bitmapa(k).size());
        // Something besides the white background has been drawn.
        const QImage slika = P->Bitmapa(k).convertToFormat(QImage::Format_RGB32);
        bool nacrtano = false;
        // Every second pixel in both directions is sampled, which is enough to find a drawn line.
        for (int y = 0; y < slika.height() && !nacrtano; y += 2)
            for (int x = 0; x < slika.width() && !nacrtano; x += 2)
                nacrtano = slika.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(nacrtano);
    }
    // When the user has not chosen a tab, the first one (Shema) stays in front.
    EXPECT_EQ(D.Kartice()->currentIndex(), 0);
}

TEST_F(Prozor, DesetPoljaImaLezajeveOdADoK) {
    D.Okvir("EdBrojPolja")->setText("10");
    D.Tipka("BtnProracun")->click();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    const QStringList linije = Linije();
    ASSERT_EQ(linije.size(), 31);
    EXPECT_TRUE(linije[18].startsWith("  A "));
    EXPECT_TRUE(linije[28].startsWith("  K "));
}

TEST_F(Prozor, KarticaKojuJeKorisnikOdabraoOstajeSprijeda) {
    // Tab 6 is Rezultati; choosing it marks the tab as the user's choice, so a calculation keeps
    // it in front.
    D.Kartice()->setCurrentIndex(6);
    D.Tipka("BtnProracun")->click();
    EXPECT_EQ(D.Kartice()->currentIndex(), 6);
    EXPECT_TRUE(P->KarticaOdabrana());
}

TEST_F(Prozor, NeuspjeliProracunOstavljaZadnjePrikazaneRezultate) {
    D.Tipka("BtnProracun")->click();
    ASSERT_TRUE(Zapis.Poruke.empty());
    const QString sazetak = D.Sazetak()->toPlainText();
    const qint64 slika = D.Slika(2)->pixmap().cacheKey();
    const QImage bitmapa = P->Bitmapa(2);
    // Accepted by the value rules, rejected by the analysis.
    Upisi(2, 1, "1e300");
    Upisi(2, 2, "1e300");
    D.Tipka("BtnProracun")->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0].rfind("Greška u proračunu: ", 0), 0u) << Zapis.Poruke[0];
    EXPECT_EQ(D.Sazetak()->toPlainText(), sazetak);
    EXPECT_EQ(D.Slika(2)->pixmap().cacheKey(), slika);
    EXPECT_EQ(P->Bitmapa(2), bitmapa);
}

TEST_F(Prozor, OdabirUzimaNajmanjiProfilKadaOnZadovoljava) {
    // Light loads on 1 m spans let the first IPE profile suffice. The percentage in the message
    // carries a decimal comma. The cursor is set and restored exactly once, and no message appears
    // while it is set.
    SvaPolja("1", "0,1");
    D.Tipka("BtnOdabir")->click();
    ASSERT_TRUE(Zapis.Greske.empty()) << Zapis.Greske[0];
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    const QString poruka = QString::fromStdString(Zapis.Poruke[0]);
    EXPECT_TRUE(poruka.startsWith("Odabran je profil IPE 80 (iskoristivost ")) << Zapis.Poruke[0];
    EXPECT_TRUE(poruka.endsWith(" %).")) << Zapis.Poruke[0];
    EXPECT_TRUE(poruka.contains(',')) << Zapis.Poruke[0];
    EXPECT_EQ(D.Lista("CbProfil")->currentIndex(), 0);
    EXPECT_EQ(P->Ulaz().ProfilIdx, 0);
    EXPECT_TRUE(Linije()[0].startsWith("Profil: IPE 80 "));
    EXPECT_FALSE(D.Slika(0)->pixmap().isNull());
    EXPECT_EQ(Zapis.Cekanja, 1);
    EXPECT_EQ(Zapis.Vracanja, 1);
    EXPECT_FALSE(Zapis.PorukaUzCekanje);
}

TEST_F(Prozor, OdabirBezUspjehaPrikazujeNajveciProfilSerije) {
    D.Lista("CbSerija")->setCurrentIndex(1);
    // 12 m spans under 400 kN/m defeat every HEA profile. The largest, index 18, is shown, and "NE
    // ZADOVOLJAVA" appears on one of the last two summary lines.
    SvaPolja("12", "400");
    D.Tipka("BtnOdabir")->click();
    ASSERT_TRUE(Zapis.Greske.empty()) << Zapis.Greske[0];
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], "Nijedan profil serije HEA ne zadovoljava. Prikazan je najveći.");
    EXPECT_EQ(D.Lista("CbProfil")->currentIndex(), 18);
    EXPECT_EQ(D.Lista("CbProfil")->currentText(),
              QString::fromStdString(P->Rezultati().Profil.Naziv));
    EXPECT_TRUE(Linije()[0].startsWith("Profil: " + D.Lista("CbProfil")->currentText() + " "));
    EXPECT_TRUE(Linije().last().contains("NE ZADOVOLJAVA") ||
                Linije()[Linije().size() - 2].contains("NE ZADOVOLJAVA"));
    EXPECT_EQ(Zapis.Cekanja, Zapis.Vracanja);
}

TEST_F(Prozor, GreskaAnalizeUOdabiruIdeUStandardniOkvirBezPrefiksa) {
    D.Tipka("BtnProracun")->click();
    const QString sazetak = D.Sazetak()->toPlainText();
    const qint64 slika = D.Slika(0)->pixmap().cacheKey();
    // A failed analysis during the search goes to Greska, not Poruka, without the calculation
    // prefix and ending in '.'. The cursor is restored before the box appears. The profile list
    // still shows IPE 300, and the summary and picture are untouched.
    Upisi(2, 1, "1e300");
    Upisi(2, 2, "1e300");
    D.Tipka("BtnOdabir")->click();
    EXPECT_TRUE(Zapis.Poruke.empty());
    ASSERT_EQ(Zapis.Greske.size(), 1u);
    EXPECT_EQ(Zapis.Greske[0].find("Greška u proračunu"), std::string::npos);
    EXPECT_EQ(Zapis.Greske[0].back(), '.');
    EXPECT_EQ(Zapis.Cekanja, 1);
    EXPECT_EQ(Zapis.Vracanja, 1);
    EXPECT_FALSE(Zapis.PorukaUzCekanje);
    // The search stopped at the first profile; nothing on screen changed.
    EXPECT_EQ(P->Ulaz().ProfilIdx, 0);
    EXPECT_EQ(D.Lista("CbProfil")->currentText(), "IPE 300");
    EXPECT_EQ(D.Sazetak()->toPlainText(), sazetak);
    EXPECT_EQ(D.Slika(0)->pixmap().cacheKey(), slika);
}

TEST_F(Prozor, OdabirSNeispravnimUlazomNePostavljaKursor) {
    // Input is read before the wait cursor is set, so a refused input never touches the cursor and
    // leaves the profile list as it was.
    D.Okvir("EdGamaM0")->setText("0");
    D.Tipka("BtnOdabir")->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], "Greška u ulaznim podacima: faktori gama M moraju biti pozitivni.");
    EXPECT_EQ(Zapis.Cekanja, 0);
    EXPECT_EQ(D.Lista("CbProfil")->currentText(), "IPE 300");
}

TEST_F(Prozor, IzvjestajDobivaSvjezeRezultate) {
    // The report receives the results of a calculation made at that moment: 2 spans and IPE 300,
    // with the wait cursor up. The summary on screen is refreshed too.
    D.Tipka("BtnWord")->click();
    EXPECT_TRUE(Zapis.Poruke.empty());
    ASSERT_EQ(Izvjestaji.size(), 1u);
    EXPECT_EQ(Izvjestaji[0], 2);
    EXPECT_EQ(ProfilIzvjestaja, "IPE 300");
    EXPECT_TRUE(UzCekanje);
    EXPECT_EQ(Zapis.Cekanja, 1);
    EXPECT_EQ(Zapis.Vracanja, 1);
    EXPECT_EQ(Linije().size(), 15);
}

TEST_F(Prozor, IzvjestajSNeispravnimUlazomSeNePokrece) {
    // An unreadable span length stops the report before the writer runs or the cursor is set.
    Upisi(1, 2, "x");
    D.Tipka("BtnWord")->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0],
              "Greška u ulaznim podacima: Polje 2, L [m] – 'x' nije ispravan broj.");
    EXPECT_TRUE(Izvjestaji.empty());
    EXPECT_EQ(Zapis.Cekanja, 0);
}

TEST_F(Prozor, NeuspjeliIzvjestajNosiPrefiksIVracaKursor) {
    // The writer's own text follows the prefix "Greška pri izradi Word dokumenta: ". The cursor is
    // restored before the message appears.
    GreskaIzvjestaja = "Nije moguće pokrenuti Microsoft Word. Provjerite je li instaliran.";
    D.Tipka("BtnWord")->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], "Greška pri izradi Word dokumenta: " + GreskaIzvjestaja);
    EXPECT_EQ(Zapis.Cekanja, 1);
    EXPECT_EQ(Zapis.Vracanja, 1);
    EXPECT_FALSE(Zapis.PorukaUzCekanje);
    // The fresh calculation stays on screen.
    EXPECT_EQ(Linije().size(), 15);
}

// Tab from the last column of row 0 moves to column 1 of the next row. Column 0 holds the span
// number and cannot be edited, so Tab passes over it.
TEST_F(Prozor, TabulatorUMreziPreskaceStupacBrojeva) {
    D.Mreza()->setFocus();
    D.Mreza()->setCurrentCell(0, 5);
    QTest::keyClick(D.Mreza(), Qt::Key_Tab);
    EXPECT_EQ(D.Mreza()->currentRow(), 1);
    EXPECT_EQ(D.Mreza()->currentColumn(), 1);
    EXPECT_FALSE(D.Mreza()->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(D.Mreza()->item(0, 1)->flags() & Qt::ItemIsEditable);
}

TEST_F(Prozor, TabulatorIzRubnihCelijaIzlaziIzMreze) {
    P->show();
    P->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    // When the window opens, focus starts in the project name box.
    EXPECT_EQ(QApplication::focusWidget(), D.Okvir("EdProjekt"));
    const int zadnji = D.Mreza()->rowCount() - 1;
    D.Mreza()->setFocus();
    D.Mreza()->setCurrentCell(zadnji, 5);
    QTest::keyClick(D.Mreza(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), D.Lista("CbSerija"));
    // Also from an open editor: the typed value is kept and the focus moves on.
    D.Mreza()->setFocus();
    D.Mreza()->setCurrentCell(zadnji, 5);
    // A typed key opens the cell editor, which takes the focus from the grid. Tab from there
    // commits "7": table row zadnji is window row zadnji + 1.
    QTest::keyClick(D.Mreza(), Qt::Key_7);
    ASSERT_NE(QApplication::focusWidget(), D.Mreza());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(P->Celija(5, zadnji + 1), "7");
    EXPECT_EQ(QApplication::focusWidget(), D.Lista("CbSerija"));
    D.Mreza()->setFocus();
    D.Mreza()->setCurrentCell(0, 1);
    // Backtab from the first editable cell leaves the grid for the span box in front of it.
    QTest::keyClick(D.Mreza(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), D.Okvir("EdBrojPolja"));
}

// The standard error box ends a message with a full stop unless its last
// character sorts at or below '.'.
struct TTocka {
    const char* poruka;
    const char* prikaz;
};
class Tocka : public ::testing::TestWithParam<TTocka> {};
// ':' and '3' sort above '.' and get a full stop; ')', '!' and ',' sort below it and get none. A
// final letter outside ASCII, as in "Fč", also gets one. An empty message stays empty.
TEST_P(Tocka, DodajeSeSamoIzaZnakaVecegOdTocke) {
    EXPECT_EQ(DopuniTocku(GetParam().poruka), GetParam().prikaz);
}
INSTANTIATE_TEST_SUITE_P(
    Pravilo, Tocka,
    ::testing::Values(TTocka{"Preljev", "Preljev."}, TTocka{"indeks 3", "indeks 3."},
                      TTocka{"vrijednost:", "vrijednost:."}, TTocka{"gotovo.", "gotovo."},
                      TTocka{"(indeks 3)", "(indeks 3)"}, TTocka{"stoj!", "stoj!"},
                      TTocka{"x,", "x,"}, TTocka{"sila Fč", "sila Fč."}, TTocka{"", ""}));

} // namespace
