#pragma once
// The window as its tests drive it: controls are found by their names (the
// object names the window gives them), never through the window's members,
// so the window may be rebuilt inside without touching its tests. A missing
// control fails the test with its name instead of crashing it.
#include <QAction>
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
    QScrollArea* Stupac() const { return K<QScrollArea>("ScrollUlaz"); }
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

// The input column as a reader meets it, whatever the coordinates: every
// control lies inside the column (clear of its scroll bar) and inside the
// scrolled surface, no two controls overlap, the inputs stand in reading
// order (top to bottom, left to right within a row) and the note comes last.
inline void ProvjeriStupacUnosa(const TVozacProzora& d) {
    const QWidget* povrsina = d.Stupac()->widget();
    const int desniRub =
        d.PanelUlaza()->width() - d.Stupac()->verticalScrollBar()->sizeHint().width();
    std::vector<const QWidget*> kontrole;
    for (const QWidget* k : povrsina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!k->isHidden()) kontrole.push_back(k);
    ASSERT_GT(kontrole.size(), 30u);
    const auto ime = [](const QWidget* k) {
        const auto* label = qobject_cast<const QLabel*>(k);
        return (label ? label->text() : k->objectName()).toStdString();
    };
    for (std::size_t i = 0; i < kontrole.size(); ++i) {
        const QRect r = kontrole[i]->geometry();
        EXPECT_TRUE(povrsina->rect().contains(r)) << ime(kontrole[i]);
        EXPECT_GE(r.left(), 0) << ime(kontrole[i]);
        EXPECT_LE(r.right(), desniRub) << ime(kontrole[i]);
        for (std::size_t j = i + 1; j < kontrole.size(); ++j)
            EXPECT_FALSE(r.intersects(kontrole[j]->geometry()))
                << ime(kontrole[i]) << " / " << ime(kontrole[j]);
    }
    const char* const redoslijed[] = {
        "EdProjekt",     "EdPozicija",   "EdBrojPolja", "GridPolja",       "GridOpterecenja",
        "CbSerija",      "CbProfil",     "CbCelik",     "ChkVlastitaTezina",
        "ChkLijeviUpet", "ChkDesniUpet", "EdGamaGsup",  "EdGamaGinf",
        "EdGamaQ",       "EdGamaM0",     "EdGamaM1",    "EdPsi0Q",
        "EdPsi0S",       "EdPsi0W",      "EdGranicaUk", "EdGranicaProm",
        "ChkBTI",        "EdLcr",        "EdC1",        "CbNacinMcr",
        "CbHvatiste",    "BtnProracun",  "BtnOdabir",   "BtnWord"};
    const QWidget* prethodna = nullptr;
    for (const char* naziv : redoslijed) {
        const QWidget* k = d.K<QWidget>(naziv);
        if (prethodna) {
            const QRect a = prethodna->geometry();
            const QRect b = k->geometry();
            // The same row: tops level within a box height; else below.
            const bool istiRed = b.top() < a.bottom() && a.top() < b.bottom();
            EXPECT_TRUE(istiRed ? b.left() > a.right() : b.top() > a.bottom())
                << prethodna->objectName().toStdString() << " -> " << naziv;
        }
        prethodna = k;
    }
    for (const QWidget* k : kontrole) {
        if (ime(k).rfind("Napomena", 0) == 0) {
            EXPECT_GT(k->y(), d.Tipka("BtnWord")->geometry().bottom());
        }
    }
}
