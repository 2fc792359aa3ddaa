/*
 * Keeps the per-support bearing entries of the design text in step with the spans, and shows them
 * in a grid with one row per support. The free functions resize, insert and remove entries on the
 * text alone, so a span edit moves each record with its support. Prikazi fills the rows from the
 * text and Procitaj writes them back. Whenever every entry is the default, the vectors are left
 * empty.
 */
#include "MrezaLezajeva.h"

#include <QHeaderView>
#include <algorithm>

namespace {

constexpr int StupacDuljine = 1, StupacPojasnice = 2, StupacRazmaka = 3;
const char* const Zaglavlje[StupacaLezajeva] = {"Ležaj", "ss [mm]", "Kroz pojasnicu",
                                                "Do kraja nosača [mm]"};
const int Sirine[StupacaLezajeva] = {45, 90, 110, 150};

// Also true when both vectors are empty. The two vectors are tested separately, so their lengths
// need not match.
bool Zadano(const TUlazTekst& t) {
    return std::all_of(t.DuljinaLezaja.begin(), t.DuljinaLezaja.end(),
                       [](const std::string& d) { return d.empty(); }) &&
           std::all_of(t.PrekoPojasniceLezaja.begin(), t.PrekoPojasniceLezaja.end(),
                       [](bool p) { return p; });
}

} // namespace

void PrilagodiLezajeve(TUlazTekst& t, std::size_t oslonaca, bool kopija) {
    auto& d = t.DuljinaLezaja;
    auto& p = t.PrekoPojasniceLezaja;
    // All-default entries are cleared rather than resized, so a design that never set a bearing
    // keeps empty vectors whatever its span count.
    if (Zadano(t)) {
        d.clear();
        p.clear();
        return;
    }
    // The last entry is taken before resizing, because growing appends after it. Without kopija,
    // or with nothing to copy, new entries get a blank length and go through the flange.
    const std::string zadnjaDuljina = kopija && !d.empty() ? d.back() : std::string();
    const bool zadnjaPojasnica = kopija && !p.empty() ? p.back() : true;
    // Each vector is resized on its own, so two vectors of unequal length end up the same length.
    d.resize(oslonaca, zadnjaDuljina);
    p.resize(oslonaca, zadnjaPojasnica);
}

void UmetniLezaj(TUlazTekst& t, const int polje, const int polja) {
    const auto oslonaca = static_cast<std::size_t>(polja + 1);
    PrilagodiLezajeve(t, oslonaca, false);
    // An empty result means every entry was the default, and an inserted default support then
    // needs no entry.
    if (t.DuljinaLezaja.empty()) return;
    // The new support's pattern: the old end for a span added after the
    // last, else an internal neighbour; none (the defaults) on a single span.
    int uzor = -1;
    // With polja = 3: polje 3 copies support 3, polje 0 copies support 1 and polje 2 copies
    // support 2. With polja = 1 and polje 0, both tests fail and uzor stays -1.
    if (polje == polja)
        uzor = polja;
    else if (polje + 1 < polja)
        uzor = polje + 1;
    else if (polje > 0)
        uzor = polje;
    std::string duljina;
    bool kroz = true;
    if (uzor >= 0) {
        duljina = t.DuljinaLezaja[static_cast<std::size_t>(uzor)];
        kroz = t.PrekoPojasniceLezaja[static_cast<std::size_t>(uzor)];
    }
    // After PrilagodiLezajeve both vectors hold polja + 1 entries and polje is at most polja, so
    // the insertion point is at most the end.
    const auto mjesto = static_cast<std::ptrdiff_t>(polje + 1);
    t.DuljinaLezaja.insert(t.DuljinaLezaja.begin() + mjesto, duljina);
    t.PrekoPojasniceLezaja.insert(t.PrekoPojasniceLezaja.begin() + mjesto, kroz);
}

void UkloniLezaj(TUlazTekst& t, const int polje, const int polja) {
    PrilagodiLezajeve(t, static_cast<std::size_t>(polja + 1), false);
    if (t.DuljinaLezaja.empty()) return;
    // With polja = 3: removing span 0 drops support 0, span 1 drops support 2 and span 2 drops
    // support 3.
    const auto mjesto = static_cast<std::ptrdiff_t>(polje == 0 ? 0 : polje + 1);
    t.DuljinaLezaja.erase(t.DuljinaLezaja.begin() + mjesto);
    t.PrekoPojasniceLezaja.erase(t.PrekoPojasniceLezaja.begin() + mjesto);
}

TMrezaLezajeva::TMrezaLezajeva(QWidget* roditelj) : TMrezaPolja(0, StupacaLezajeva, roditelj) {
    PostaviIzgled(18, 18);
    const char* const opisi[StupacaLezajeva] = {
        "Ležaj, s lijeva na desno (A je lijevi kraj).",
        "ss [mm] – duljina krutog ležaja (HRN EN 1993-1-5, 6.3); prazno = 100 mm, 0 na strani "
        "sigurnosti.",
        "Reakcija ulazi kroz donju pojasnicu; isključite za čeonu ploču ili spoj na hrbat "
        "(tada se hrbat na tom ležaju ne provjerava).",
        "Razmak od ruba ležaja do kraja nosača [mm], samo za krajnje ležajeve (c iz slike 6.1); "
        "prazno = 0."};
    for (int stupac = 0; stupac < StupacaLezajeva; ++stupac) {
        setColumnWidth(stupac, Sirine[stupac]);
        auto* naslov = new QTableWidgetItem(QString::fromUtf8(Zaglavlje[stupac]));
        naslov->setToolTip(QString::fromUtf8(opisi[stupac]));
        setHorizontalHeaderItem(stupac, naslov);
    }
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    OdabraniRedak = QStringLiteral("ležaja");
    ZadnjiRedak = QStringLiteral("ležaja");
}

void TMrezaLezajeva::Prikazi(const TUlazTekst& t, int brojPolja) {
    // Without the blocker, filling the cells would emit itemChanged for each one.
    const QSignalBlocker bez(this);
    const int redaka = brojPolja + 1;
    setRowCount(redaka);
    NajviseRedaka = redaka;
    for (int red = 0; red < redaka; ++red) {
        const auto r = static_cast<std::size_t>(red);
        // The letter column is not editable and is painted as a button, like a header.
        auto* oznaka = new QTableWidgetItem(QString(QChar('A' + red)));
        oznaka->setFlags(Qt::NoItemFlags);
        oznaka->setBackground(palette().color(QPalette::Button));
        oznaka->setForeground(palette().color(QPalette::ButtonText));
        setItem(red, 0, oznaka);
        setItem(red, StupacDuljine,
                new QTableWidgetItem(r < t.DuljinaLezaja.size()
                                         ? QString::fromStdString(t.DuljinaLezaja[r])
                                         : QString()));
        auto* pojasnica = new QTableWidgetItem;
        pojasnica->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A missing entry shows checked, the same default that PrilagodiLezajeve gives.
        const bool kroz = r >= t.PrekoPojasniceLezaja.size() || t.PrekoPojasniceLezaja[r];
        pojasnica->setCheckState(kroz ? Qt::Checked : Qt::Unchecked);
        setItem(red, StupacPojasnice, pojasnica);
        auto* razmak = new QTableWidgetItem;
        // With a single span brojPolja is 0, so the one row is both ends and shows
        // RazmakDoKraja[0].
        if (red == 0 || red == brojPolja) {
            razmak->setText(QString::fromStdString(t.RazmakDoKraja[red == 0 ? 0 : 1]));
        } else {
            // An internal support has no end distance.
            razmak->setFlags(Qt::NoItemFlags);
            razmak->setBackground(palette().color(QPalette::Window));
        }
        setItem(red, StupacRazmaka, razmak);
    }
    if (currentRow() < 0 && redaka > 0) setCurrentCell(0, StupacDuljine);
}

void TMrezaLezajeva::Procitaj(TUlazTekst& t) const {
    const int redaka = rowCount();
    if (redaka == 0) return;
    // The larger of the two sizes means the rows shown overwrite only their own entries.
    const auto oslonaca = std::max(t.DuljinaLezaja.size(), static_cast<std::size_t>(redaka));
    t.DuljinaLezaja.resize(oslonaca);
    t.PrekoPojasniceLezaja.resize(oslonaca, true);
    for (int red = 0; red < redaka; ++red) {
        const auto r = static_cast<std::size_t>(red);
        // item() is not null here, because Prikazi creates every cell of every row.
        t.DuljinaLezaja[r] = item(red, StupacDuljine)->text().toStdString();
        t.PrekoPojasniceLezaja[r] = item(red, StupacPojasnice)->checkState() == Qt::Checked;
    }
    t.RazmakDoKraja[0] = item(0, StupacRazmaka)->text().toStdString();
    // With one row, both end distances are read from row 0.
    t.RazmakDoKraja[1] = item(redaka - 1, StupacRazmaka)->text().toStdString();
    // Run last, so a grid left at all defaults empties the vectors again.
    PrilagodiLezajeve(t, oslonaca, false);
}
