#pragma once
// The window as its tests drive it: controls are found by their names (the
// object names the window gives them), never through the window's members,
// so the window may be rebuilt inside without touching its tests. A missing
// control fails the test with its name instead of crashing it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "GlavniProzor.h"
#include "GoreDolje.h"
#include "KarticaSlike.h"
#include "MrezaOpterecenja.h"
#include "MrezaPolja.h"
#include "ObavijestIzvjestaja.h"

class TVozacProzora {
  public:
    TVozacProzora() = default;
    explicit TVozacProzora(TFormMain& prozor) : P(&prozor) {}

    // The control named `ime` of type T.
    template <class T = QWidget> T* K(const char* ime) const {
        T* kontrola = P->findChild<T*>(QString::fromUtf8(ime));
        if (!kontrola) throw std::logic_error(std::string("prozor nema kontrolu ") + ime);
        return kontrola;
    }
    QLineEdit* Okvir(const char* ime) const { return K<QLineEdit>(ime); }
    QComboBox* Lista(const char* ime) const { return K<QComboBox>(ime); }
    QCheckBox* Kvacica(const char* ime) const { return K<QCheckBox>(ime); }
    QPushButton* Tipka(const char* ime) const { return K<QPushButton>(ime); }
    QAction* Akcija(const char* ime) const { return K<QAction>(ime); }
    // The i-th entry (0 = first) of the recent files under "Datoteka".
    QAction* Nedavna(int i) const {
        return K<QAction>(("AkcNedavna" + std::to_string(i + 1)).c_str());
    }
    TMrezaPolja* Mreza() const { return K<TMrezaPolja>("GridPolja"); }
    TMrezaOpterecenja* MrezaOpterecenja() const {
        return K<TMrezaOpterecenja>("GridOpterecenja");
    }
    TGoreDolje* Spiner() const { return K<TGoreDolje>("UdBrojPolja"); }
    QWidget* PanelUlaza() const { return K<QWidget>("PanelUlaz"); }
    // The input column's sections and the scrolling page that holds a control.
    QTabWidget* Odjeljci() const { return K<QTabWidget>("OdjeljciUlaza"); }
    QScrollArea* Stranica(const char* kontrola) const {
        for (int i = 0; i < Odjeljci()->count(); ++i) {
            auto* stranica = qobject_cast<QScrollArea*>(Odjeljci()->widget(i));
            if (stranica && stranica->widget()->isAncestorOf(K<QWidget>(kontrola))) return stranica;
        }
        throw std::logic_error(std::string("kontrola nije u odjeljku: ") + kontrola);
    }
    QTabWidget* Kartice() const { return K<QTabWidget>("PageRezultati"); }
    QPlainTextEdit* Sazetak() const { return K<QPlainTextEdit>("MemoRezultati"); }
    QLabel* ObavijestZastarjelo() const { return K<QLabel>("ObavijestZastarjelo"); }
    TObavijestIzvjestaja* ObavijestIzvjestaja() const {
        return K<TObavijestIzvjestaja>("ObavijestIzvjestaja");
    }
    QMenuBar* Izbornik() const { return K<QMenuBar>("Izbornik"); }
    // The label that shows picture k (0 = scheme ... 5 = reactions).
    QLabel* Slika(int k) const { return P->KarticaSlike(k)->Slika(); }

    // Span i is row i of the grid, as the window addresses it.
    void UpisiCeliju(int stupac, int red, const QString& tekst) const {
        QTableWidgetItem* stavka = Mreza()->item(red - 1, stupac);
        if (!stavka) throw std::logic_error("mreža nema ćeliju " + std::to_string(red));
        stavka->setText(tekst);
    }
    QStringList Linije() const { return Sazetak()->toPlainText().split(QChar('\n')); }

  private:
    TFormMain* P = nullptr;
};

inline TVozacProzora V(TFormMain& prozor) {
    return TVozacProzora(prozor);
}

// The input column as a reader meets it, whatever the coordinates (the
// window shown): in each section every control lies inside the section's
// surface, nothing is cut at its right edge (no sideways scrolling), no two
// controls overlap, the inputs stand in reading order (top to bottom, left to
// right within a row) in the section they belong to, and the note comes last
// in its section; the commands stand under the sections, outside them.
inline void ProvjeriStupacUnosa(const TVozacProzora& d) {
    const std::vector<std::vector<const char*>> odjeljci = {
        {"EdProjekt", "EdPozicija", "EdBrojPolja", "GridPolja", "CbSerija", "CbProfil", "CbCelik",
         "ChkVlastitaTezina", "ChkLijeviUpet", "ChkDesniUpet"},
        {"GridOpterecenja"},
        {"ChkBTI", "EdLcr", "EdC1", "CbNacinMcr", "CbHvatiste"},
        {"ChkHrbat"},
        {"EdGamaGsup", "EdGamaGinf", "EdGamaQ", "EdGamaM0", "EdGamaM1", "EdPsi0Q", "EdPsi0S",
         "EdPsi0W", "ChkKrovH", "EdGranicaUk", "EdGranicaProm"}};
    const auto ime = [](const QWidget* k) {
        const auto* label = qobject_cast<const QLabel*>(k);
        return (label ? label->text() : k->objectName()).toStdString();
    };
    // The same row: tops level within a box height; else below.
    const auto iza = [](const QWidget* a, const QWidget* b) {
        const QRect ra = a->geometry(), rb = b->geometry();
        const bool istiRed = rb.top() < ra.bottom() && ra.top() < rb.bottom();
        return istiRed ? rb.left() > ra.right() : rb.top() > ra.bottom();
    };
    ASSERT_EQ(d.Odjeljci()->count(), static_cast<int>(odjeljci.size()));
    const int prikazan = d.Odjeljci()->currentIndex();
    std::size_t svih = 0;
    for (int i = 0; i < d.Odjeljci()->count(); ++i) {
        SCOPED_TRACE(d.Odjeljci()->tabText(i).toStdString());
        d.Odjeljci()->setCurrentIndex(i);
        QApplication::processEvents();
        auto* stranica = qobject_cast<QScrollArea*>(d.Odjeljci()->widget(i));
        ASSERT_NE(stranica, nullptr);
        const QWidget* povrsina = stranica->widget();
        EXPECT_EQ(stranica->horizontalScrollBar()->maximum(), 0);
        std::vector<const QWidget*> kontrole;
        for (const QWidget* k : povrsina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!k->isHidden()) kontrole.push_back(k);
        svih += kontrole.size();
        for (std::size_t a = 0; a < kontrole.size(); ++a) {
            const QRect r = kontrole[a]->geometry();
            EXPECT_TRUE(povrsina->rect().contains(r)) << ime(kontrole[a]);
            for (std::size_t b = a + 1; b < kontrole.size(); ++b)
                EXPECT_FALSE(r.intersects(kontrole[b]->geometry()))
                    << ime(kontrole[a]) << " / " << ime(kontrole[b]);
        }
        const QWidget* prethodna = nullptr;
        for (const char* naziv : odjeljci[static_cast<std::size_t>(i)]) {
            const QWidget* k = d.K<QWidget>(naziv);
            EXPECT_EQ(k->parentWidget(), povrsina) << naziv;
            if (prethodna) {
                EXPECT_TRUE(iza(prethodna, k)) << prethodna->objectName().toStdString() << " -> " << naziv;
            }
            prethodna = k;
        }
        for (const QWidget* k : kontrole) {
            if (ime(k).rfind("Napomena", 0) != 0) continue;
            for (const QWidget* druga : kontrole) {
                if (druga != k) {
                    EXPECT_GT(k->y(), druga->geometry().bottom()) << ime(druga);
                }
            }
        }
    }
    d.Odjeljci()->setCurrentIndex(prikazan);
    EXPECT_GT(svih, 30u);
    const QWidget* prethodna = nullptr;
    for (const char* naziv : {"BtnProracun", "BtnOdabir", "BtnWord", "BtnIzvjestajKao"}) {
        const QWidget* k = d.K<QWidget>(naziv);
        EXPECT_EQ(k->parentWidget(), d.PanelUlaza()) << naziv;
        EXPECT_GT(k->y(), d.Odjeljci()->geometry().bottom()) << naziv;
        EXPECT_TRUE(d.PanelUlaza()->rect().contains(k->geometry())) << naziv;
        if (prethodna) {
            EXPECT_TRUE(iza(prethodna, k)) << prethodna->objectName().toStdString() << " -> " << naziv;
        }
        prethodna = k;
    }
}
