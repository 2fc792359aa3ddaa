/*
 * Edits the extra loads of a beam in a fixed grid of 2 × MaxDodatnihOpterecenja rows; each row is
 * a concentrated force or a partial linear load, held as text. A delegate shows the kind and the
 * action as lists and the restraint and flange as check boxes, and greys out the cells a row's
 * kind does not use. Procitaj and Postavi convert between the grid and the two load vectors,
 * forces before partial loads, together with each load's grid row, so a round trip keeps the
 * layout. Row edits rebuild the whole grid through PostaviRetke, which emits one itemChanged.
 * Provjeri checks the text, and URedak turns the core's errors, which count loads within their
 * kind, into grid rows.
 */
#include "MrezaOpterecenja.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

constexpr int StupacPolja = 1, StupacVrste = 2, StupacDjelovanja = 3, StupacA = 4, StupacB = 5,
              StupacVrijednosti = 6, StupacPb = 7, StupacPridrzanja = 8, StupacSs = 9,
              StupacPojasnice = 10;
// Room for the maximum of both kinds at once.
constexpr int Redaka = 2 * MaxDodatnihOpterecenja;

const char* const Zaglavlje[StupacaOpterecenja] = {
    "",      "Polje", "Vrsta",   "Djel.",   "a od lijevog ležaja\npolja [m]", "b [m]",
    "P, pa", "pb",    "Pridrž.", "ss [mm]", "Kroz pojasnicu"};
const int Sirine[StupacaOpterecenja] = {26, 40, 62, 40, 112, 46, 50, 46, 50, 50, 92};

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}
std::string S(const QString& t) {
    return t.toStdString();
}

enum class EVrsta { Sila, Linijsko, Nepoznata };
// Matches by prefix: blank, "s" or "si" mean a force and "l" means a linear load. Text that is the
// start of neither word, such as "silax", is unknown.
EVrsta Vrsta(const QString& tekst) {
    const QString t = tekst.trimmed().toLower();
    if (t.isEmpty() || QStringLiteral("sila").startsWith(t)) return EVrsta::Sila;
    if (QStringLiteral("linijsko").startsWith(t)) return EVrsta::Linijsko;
    return EVrsta::Nepoznata;
}
// A yes/no cell: "da" (or any start of it), "ne" or blank (its default).
bool Da(const QString& tekst) {
    const QString t = tekst.trimmed().toLower();
    // Only "d" and "da" pass. Blank gives false here, and each caller decides what blank means.
    return !t.isEmpty() && QStringLiteral("da").startsWith(t);
}
bool Ne(const QString& tekst) {
    // Unlike Da, only the whole word counts: "n" is neither yes nor no, so PoznatDaNe rejects it.
    return tekst.trimmed().toLower() == QStringLiteral("ne");
}
bool PoznatDaNe(const QString& tekst) {
    return tekst.trimmed().isEmpty() || Ne(tekst) || Da(tekst);
}
bool Pridrzava(const QString& tekst) {
    return Da(tekst);
}
// Through the flange unless the cell says "ne".
bool KrozPojasnicu(const QString& tekst) {
    return !Ne(tekst);
}

// Whether a kind uses a column: a point load has no b and pb, a partial load
// no restraint, ss or flange.
bool Koristi(EVrsta vrsta, int stupac) {
    // An unknown kind uses every column, so none of its cells are greyed while the error stands.
    if (vrsta == EVrsta::Linijsko)
        return stupac != StupacPridrzanja && stupac != StupacSs && stupac != StupacPojasnice;
    if (vrsta == EVrsta::Sila) return stupac != StupacB && stupac != StupacPb;
    return true;
}

// The grid's view of its text cells: the kind and the action chosen from
// lists, the restraint and the flange as check boxes (their cells hold "da",
// "ne" or blank, as typed or pasted), and the cells a row's kind does not use
// greyed out.
class TDelegatOpterecenja : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static bool Kvacica(int stupac) { return stupac == StupacPridrzanja || stupac == StupacPojasnice; }
    // A blank restraint is off and a blank flange is on.
    static bool Ukljucena(int stupac, const QString& tekst) {
        return stupac == StupacPridrzanja ? Da(tekst) : KrozPojasnicu(tekst);
    }
    static QStringList Izbor(int stupac) {
        if (stupac == StupacVrste) return {QStringLiteral("sila"), QStringLiteral("linijsko")};
        if (stupac == StupacDjelovanja)
            return {QStringLiteral("G"), QStringLiteral("Q"), QStringLiteral("S"), QStringLiteral("W")};
        return {};
    }

    QWidget* createEditor(QWidget* roditelj, const QStyleOptionViewItem& opcija,
                          const QModelIndex& indeks) const override {
        // Check-box columns get no editor; they are toggled in editorEvent instead.
        if (Kvacica(indeks.column())) return nullptr;
        const QStringList izbor = Izbor(indeks.column());
        if (izbor.isEmpty()) return QStyledItemDelegate::createEditor(roditelj, opcija, indeks);
        auto* lista = new QComboBox(roditelj);
        lista->addItems(izbor);
        return lista;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indeks) const override {
        auto* lista = qobject_cast<QComboBox*>(editor);
        if (!lista) return QStyledItemDelegate::setEditorData(editor, indeks);
        // The typed text's item ("l" is linijsko, "q" is Q); a blank kind is a point load.
        const QString t = indeks.data().toString().trimmed().toLower();
        int odabir = 0;
        // The last item that starts with the typed text wins. With no match, or with blank text,
        // the first item is chosen.
        for (int i = 0; i < lista->count(); ++i)
            if (!t.isEmpty() && lista->itemText(i).toLower().startsWith(t)) odabir = i;
        lista->setCurrentIndex(odabir);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& indeks) const override {
        auto* lista = qobject_cast<QComboBox*>(editor);
        if (!lista) return QStyledItemDelegate::setModelData(editor, model, indeks);
        // The cell keeps what was typed while it means the same choice.
        const QString staro = indeks.data().toString().trimmed().toLower();
        // Example: a cell holding "l" with linijsko chosen stays "l", while choosing sila over "l"
        // writes "sila".
        if (!staro.isEmpty() && lista->currentText().toLower().startsWith(staro)) return;
        model->setData(indeks, lista->currentText());
    }

    void paint(QPainter* slikar, const QStyleOptionViewItem& opcija,
               const QModelIndex& indeks) const override {
        QStyleOptionViewItem o = opcija;
        initStyleOption(&o, indeks);
        const auto* mreza = qobject_cast<const QTableWidget*>(o.widget);
        const bool prazan = mreza && Prazan(*mreza, indeks.row());
        const EVrsta vrsta =
            Vrsta(indeks.sibling(indeks.row(), StupacVrste).data().toString());
        // Column 0 and the cells of an empty row are never greyed, so a blank row does not look
        // half disabled.
        if (indeks.column() > 0 && !prazan && !Koristi(vrsta, indeks.column()))
            o.backgroundBrush = o.palette.brush(QPalette::Disabled, QPalette::Window);
        const QString tekst = indeks.data().toString();
        // Text that is not a yes/no value is drawn as text, so the value Provjeri will reject
        // stays visible.
        if (!Kvacica(indeks.column()) || !PoznatDaNe(tekst)) {
            QStyledItemDelegate::paint(slikar, o, indeks);
            return;
        }
        // A check box in place of the text.
        o.text.clear();
        QStyle* stil = o.widget ? o.widget->style() : QApplication::style();
        // Draws the cell's background and selection, with its text cleared.
        stil->drawControl(QStyle::CE_ItemViewItem, &o, slikar, o.widget);
        // Without this, an empty row would show its flange box checked by default.
        if (prazan && indeks.column() == StupacPojasnice) return; // nothing to say yet
        QStyleOptionButton kvacica;
        kvacica.rect = Mjesto(o);
        kvacica.state = QStyle::State_Enabled |
                        (Ukljucena(indeks.column(), tekst) ? QStyle::State_On : QStyle::State_Off);
        stil->drawPrimitive(QStyle::PE_IndicatorCheckBox, &kvacica, slikar, o.widget);
    }

    bool editorEvent(QEvent* dogadjaj, QAbstractItemModel* model,
                     const QStyleOptionViewItem& opcija, const QModelIndex& indeks) override {
        // Cells holding other text behave as plain text cells.
        if (!Kvacica(indeks.column()) || !PoznatDaNe(indeks.data().toString()))
            return QStyledItemDelegate::editorEvent(dogadjaj, model, opcija, indeks);
        bool prebaci = false;
        if (dogadjaj->type() == QEvent::MouseButtonRelease) {
            const auto* mis = static_cast<QMouseEvent*>(dogadjaj);
            // Only a left-button release inside the cell toggles.
            prebaci = mis->button() == Qt::LeftButton && opcija.rect.contains(mis->position().toPoint());
        } else if (dogadjaj->type() == QEvent::KeyPress) {
            const int tipka = static_cast<QKeyEvent*>(dogadjaj)->key();
            prebaci = tipka == Qt::Key_Space || tipka == Qt::Key_Select;
        } else if (dogadjaj->type() == QEvent::MouseButtonDblClick) {
            return true; // no text editor
        }
        if (!prebaci) return false;
        const bool ukljucena = Ukljucena(indeks.column(), indeks.data().toString());
        // The restraint is "da" or blank; the flange blank (its default) or "ne".
        const QString novo = indeks.column() == StupacPridrzanja
                                 ? (ukljucena ? QString() : QStringLiteral("da"))
                                 : (ukljucena ? QStringLiteral("ne") : QString());
        // The new text goes through the model, as a typed edit would.
        model->setData(indeks, novo);
        return true;
    }

    static bool Prazan(const QTableWidget& mreza, int red) {
        // Column 0 holds the fixed row number and is left out; a missing item counts as blank.
        for (int stupac = 1; stupac < StupacaOpterecenja; ++stupac) {
            const QTableWidgetItem* stavka = mreza.item(red, stupac);
            if (stavka && !stavka->text().trimmed().isEmpty()) return false;
        }
        return true;
    }

  private:
    static QRect Mjesto(const QStyleOptionViewItem& o) {
        // A square of up to 13 pixels, or 2 less than the row height when the row is shorter,
        // centred in the cell.
        const int a = std::min(13, o.rect.height() - 2);
        return QRect(o.rect.center().x() - a / 2, o.rect.center().y() - a / 2, a, a);
    }
};

// The grid column of each cell the core names, by its column of the record.
constexpr int StupciSile[] = {StupacPolja, StupacA, StupacDjelovanja, StupacVrijednosti, StupacSs};
// Entry i of each table is the grid column for column i of the core's record. A force record is
// therefore ordered span, a, action, P, ss, and a partial load span, a, b, action, pa, pb.
constexpr int StupciDjelomicnog[] = {StupacPolja, StupacA,           StupacB,
                                     StupacDjelovanja, StupacVrijednosti, StupacPb};

} // namespace

TMrezaOpterecenja::TMrezaOpterecenja(QWidget* roditelj)
    : TMrezaPolja(Redaka, StupacaOpterecenja, roditelj) {
    // The second figure fits the two-line header of the a column.
    PostaviIzgled(18, 2 * fontMetrics().height() + 4); // "a od lijevog ležaja / polja [m]"
    for (int stupac = 0; stupac < StupacaOpterecenja; ++stupac) {
        setColumnWidth(stupac, Sirine[stupac]);
        setHorizontalHeaderItem(stupac, new QTableWidgetItem(QString::fromUtf8(Zaglavlje[stupac])));
    }
    setItemDelegate(new TDelegatOpterecenja(this));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& mjesto) { Izbornik(mjesto); });
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    NajviseRedaka = Redaka;
    OdabraniRedak = QStringLiteral("retka");
    ZadnjiRedak = QStringLiteral("retka");
    for (int red = 0; red < Redaka; ++red) {
        // The fixed row numbers, shown like a header.
        auto* broj = new QTableWidgetItem(QString::number(red + 1));
        broj->setFlags(Qt::NoItemFlags);
        broj->setBackground(palette().color(QPalette::Button));
        broj->setForeground(palette().color(QPalette::ButtonText));
        setItem(red, 0, broj);
        // Every other cell gets an empty item here, so later code calls item(...) without a null
        // check.
        for (int stupac = 1; stupac < StupacaOpterecenja; ++stupac)
            setItem(red, stupac, new QTableWidgetItem);
    }
    const char* const opisi[StupacaOpterecenja] = {
        "Redni broj opterećenja.",
        "Polje na kojem djeluje (1 = prvo s lijeva).",
        "„sila” – koncentrirana sila P; „linijsko” – djelomično linijsko opterećenje od pa "
        "u a do pb u b (dovoljno je s ili l).",
        "Djelovanje: G stalno, Q uporabno, S snijeg, W vjetar.",
        "a [m] – razmak sile ili početka opterećenja od lijevog ležaja polja. Sila nad "
        "unutarnjim ležajem: polje desno od ležaja i a = 0 (nad desnim krajnjim ležajem: "
        "zadnje polje i a = L).",
        "b [m] – kraj linijskog opterećenja od lijevog ležaja polja (a < b ≤ L).",
        "P [kN] sile ili pa [kN/m] linijskog opterećenja u a (karakteristično; + prema dolje).",
        "pb [kN/m] – linijsko opterećenje u b (karakteristično; + prema dolje).",
        "Kvačica kada element koji unosi silu (npr. sekundarni nosač) bočno pridržava nosač.",
        "ss [mm] – duljina krutog unosa sile za provjeru hrpta (HRN EN 1993-1-5, 6.3); "
        "prazno = 0.",
        "Sila ulazi kroz gornju pojasnicu; isključite za spoj na hrbat ili čeonu ploču (tada "
        "se hrbat pod silom ne provjerava)."};
    // The header items were created in the loop above, so horizontalHeaderItem is not null.
    for (int stupac = 0; stupac < StupacaOpterecenja; ++stupac)
        horizontalHeaderItem(stupac)->setToolTip(QString::fromUtf8(opisi[stupac]));
}

QString TMrezaOpterecenja::Tekst(int red, int stupac) const {
    // Gives blank for a missing item.
    const QTableWidgetItem* stavka = item(red, stupac);
    return stavka ? stavka->text() : QString();
}

bool TMrezaOpterecenja::Prazan(int red) const {
    return TDelegatOpterecenja::Prazan(*this, red);
}

void TMrezaOpterecenja::Procitaj(std::vector<TSilaTekst>& sile,
                                 std::vector<TDjelomicnoTekst>& djelomicna,
                                 std::vector<int>* redci) const {
    sile.clear();
    djelomicna.clear();
    std::vector<int> redciSila, redciDjelomicnih;
    for (int red = 0; red < rowCount(); ++red) {
        // Empty rows are skipped, so a gap between loads never reaches the core.
        if (Prazan(red)) continue;
        // Only an explicit linear kind goes to djelomicna. A blank or unknown kind is read as a
        // force, the same split that BrojSila, BrojDjelomicnih and URedak use.
        if (Vrsta(Tekst(red, StupacVrste)) == EVrsta::Linijsko) {
            djelomicna.push_back({S(Tekst(red, StupacPolja)), S(Tekst(red, StupacA)),
                                  S(Tekst(red, StupacB)), S(Tekst(red, StupacDjelovanja)),
                                  S(Tekst(red, StupacVrijednosti)), S(Tekst(red, StupacPb))});
            redciDjelomicnih.push_back(red);
            continue;
        }
        TSilaTekst s;
        s.Polje = S(Tekst(red, StupacPolja));
        s.a = S(Tekst(red, StupacA));
        s.Djelovanje = S(Tekst(red, StupacDjelovanja));
        s.P = S(Tekst(red, StupacVrijednosti));
        // Only "d" or "da" restrains; blank, "ne" and any other text do not.
        s.Pridrzanje = Pridrzava(Tekst(red, StupacPridrzanja));
        s.ss = S(Tekst(red, StupacSs));
        s.PrekoPojasnice = KrozPojasnicu(Tekst(red, StupacPojasnice));
        sile.push_back(s);
        redciSila.push_back(red);
    }
    // Force rows come first, then partial rows: the order in which Postavi takes them.
    if (redci) {
        *redci = redciSila;
        redci->insert(redci->end(), redciDjelomicnih.begin(), redciDjelomicnih.end());
    }
}

void TMrezaOpterecenja::Postavi(const std::vector<TSilaTekst>& sile,
                                const std::vector<TDjelomicnoTekst>& djelomicna,
                                const std::vector<int>& redci) {
    // The rows given, when they are a distinct row of the grid for every load.
    std::vector<int> mjesta = redci;
    std::vector<int> poredano = mjesta;
    std::sort(poredano.begin(), poredano.end());
    // Example: one force, one partial load and redci {3, 0} put the force on grid row 3 and the
    // partial load on row 0. Redci {2, 2}, a value out of range or a wrong count falls back to
    // rows 0, 1 and so on in order.
    const bool svojiRedci =
        mjesta.size() == sile.size() + djelomicna.size() &&
        std::adjacent_find(poredano.begin(), poredano.end()) == poredano.end() &&
        (poredano.empty() || (poredano.front() >= 0 && poredano.back() < rowCount()));
    if (!svojiRedci) {
        mjesta.clear();
        for (int r = 0; r < static_cast<int>(sile.size() + djelomicna.size()); ++r)
            mjesta.push_back(r);
    }
    std::size_t sljedeci = 0;
    // All cells are cleared first, so rows not named keep nothing of an earlier design.
    for (int red = 0; red < rowCount(); ++red) {
        for (int stupac = 1; stupac < StupacaOpterecenja; ++stupac)
            item(red, stupac)->setText(QString());
    }
    int red = 0;
    const auto celija = [&](int stupac, const std::string& tekst) {
        item(red, stupac)->setText(Q(tekst));
    };
    for (const TSilaTekst& s : sile) {
        red = mjesta[sljedeci++];
        // Only reachable in the fallback, when there are more loads than rows.
        if (red >= rowCount()) break;
        celija(StupacPolja, s.Polje);
        celija(StupacVrste, "sila");
        celija(StupacDjelovanja, s.Djelovanje);
        celija(StupacA, s.a);
        celija(StupacVrijednosti, s.P);
        // Written the way the delegate toggles them: the restraint as "da" or blank, the flange as
        // blank or "ne".
        celija(StupacPridrzanja, s.Pridrzanje ? "da" : "");
        celija(StupacSs, s.ss);
        celija(StupacPojasnice, s.PrekoPojasnice ? "" : "ne");
    }
    for (const TDjelomicnoTekst& d : djelomicna) {
        red = mjesta[sljedeci++];
        if (red >= rowCount()) break;
        celija(StupacPolja, d.Polje);
        celija(StupacVrste, "linijsko");
        celija(StupacDjelovanja, d.Djelovanje);
        celija(StupacA, d.a);
        celija(StupacB, d.b);
        celija(StupacVrijednosti, d.pa);
        celija(StupacPb, d.pb);
    }
}

QStringList TMrezaOpterecenja::Redak(int red) const {
    QStringList celije;
    for (int stupac = 1; stupac < columnCount(); ++stupac)
        celije << Tekst(red, stupac);
    return celije;
}

void TMrezaOpterecenja::PostaviRedak(int red, const QStringList& celije) {
    // Missing entries blank the cell, so an empty list clears the row.
    for (int stupac = 1; stupac < columnCount(); ++stupac)
        item(red, stupac)->setText(celije.value(stupac - 1));
}

void TMrezaOpterecenja::PostaviRetke(const std::vector<QStringList>& redci) {
    {
        // Blocking keeps the rewrite from emitting itemChanged for every cell. The single signal
        // below, naming the first editable cell, stands for the whole change.
        const QSignalBlocker bez(this);
        for (int red = 0; red < rowCount(); ++red)
            PostaviRedak(red, red < static_cast<int>(redci.size()) ? redci[static_cast<std::size_t>(red)]
                                                                   : QStringList());
    }
    viewport()->update();
    emit itemChanged(item(0, 1));
}

bool TMrezaOpterecenja::UmetniRedak(int red) {
    PotvrdiUredjivanje();
    // The grid has a fixed number of rows, so inserting pushes the last one out, and that row must
    // be empty. Example with 4 rows: inserting at row 1 moves rows 1 and 2 down by one and drops
    // row 3.
    if (red < 0 || red >= rowCount() || !Prazan(rowCount() - 1)) return false;
    std::vector<QStringList> redci;
    for (int r = 0; r < rowCount(); ++r)
        redci.push_back(Redak(r));
    redci.insert(redci.begin() + red, QStringList());
    redci.pop_back();
    PostaviRetke(redci);
    setCurrentCell(red, StupacPolja);
    return true;
}

bool TMrezaOpterecenja::ObrisiRedak(int red) {
    PotvrdiUredjivanje();
    if (red < 0 || red >= rowCount()) return false;
    std::vector<QStringList> redci;
    for (int r = 0; r < rowCount(); ++r)
        if (r != red) redci.push_back(Redak(r));
    PostaviRetke(redci);
    return true;
}

bool TMrezaOpterecenja::KopirajRedak(int red) {
    PotvrdiUredjivanje();
    // Needs a non-empty source, a row below it and an empty last row to push out.
    if (red < 0 || red + 1 >= rowCount() || Prazan(red) || !Prazan(rowCount() - 1)) return false;
    // The copy counts against its kind's limit as a typed load would.
    const bool sila = Vrsta(Tekst(red, StupacVrste)) != EVrsta::Linijsko;
    if ((sila ? BrojSila() : BrojDjelomicnih()) >= MaxDodatnihOpterecenja) {
        // Odbijeno is called only when set; without it the copy is refused with no message.
        if (Odbijeno)
            Odbijeno(QString::fromUtf8(sila ? "Datoteka projekta prima najviše %1 koncentriranih sila."
                                            : "Datoteka projekta prima najviše %1 djelomičnih "
                                              "linijskih opterećenja.")
                         .arg(MaxDodatnihOpterecenja));
        return false;
    }
    std::vector<QStringList> redci;
    for (int r = 0; r < rowCount(); ++r)
        redci.push_back(Redak(r));
    redci.insert(redci.begin() + red + 1, Redak(red));
    redci.pop_back();
    PostaviRetke(redci);
    setCurrentCell(red + 1, currentColumn() > 0 ? currentColumn() : StupacPolja);
    return true;
}

bool TMrezaOpterecenja::PomakniRedak(int red, int smjer) {
    PotvrdiUredjivanje();
    const int drugi = red + smjer;
    // Any offset is accepted here; the menu passes -1 or +1.
    if (red < 0 || red >= rowCount() || drugi < 0 || drugi >= rowCount()) return false;
    std::vector<QStringList> redci;
    for (int r = 0; r < rowCount(); ++r)
        redci.push_back(Redak(r));
    std::swap(redci[static_cast<std::size_t>(red)], redci[static_cast<std::size_t>(drugi)]);
    PostaviRetke(redci);
    setCurrentCell(drugi, currentColumn() > 0 ? currentColumn() : StupacPolja);
    return true;
}

void TMrezaOpterecenja::Izbornik(const QPoint& mjesto) {
    const QModelIndex celija = indexAt(mjesto);
    // A click outside the cells uses the current row.
    const int red = celija.isValid() ? celija.row() : currentRow();
    if (red < 0) return;
    // The current cell follows the right click, except on the row-number column.
    if (celija.isValid() && celija.column() > 0) setCurrentCell(red, celija.column());
    QMenu izbornik(this);
    QAction* umetni = izbornik.addAction(QString::fromUtf8("&Umetni redak"));
    QAction* kopiraj = izbornik.addAction(QString::fromUtf8("&Kopiraj redak ispod"));
    QAction* gore = izbornik.addAction(QString::fromUtf8("Pomakni &gore"));
    QAction* dolje = izbornik.addAction(QString::fromUtf8("Pomakni &dolje"));
    izbornik.addSeparator();
    QAction* obrisi = izbornik.addAction(QString::fromUtf8("&Obriši redak %1").arg(red + 1));
    // These enabled states repeat the guards of UmetniRedak and KopirajRedak. The kind's limit is
    // checked only when the copy runs, and delete is always enabled.
    umetni->setEnabled(Prazan(rowCount() - 1));
    kopiraj->setEnabled(!Prazan(red) && red + 1 < rowCount() && Prazan(rowCount() - 1));
    gore->setEnabled(red > 0);
    dolje->setEnabled(red + 1 < rowCount());
    QAction* odabrano = izbornik.exec(viewport()->mapToGlobal(mjesto));
    if (odabrano == umetni)
        UmetniRedak(red);
    else if (odabrano == kopiraj)
        KopirajRedak(red);
    else if (odabrano == gore)
        PomakniRedak(red, -1);
    else if (odabrano == dolje)
        PomakniRedak(red, +1);
    else if (odabrano == obrisi)
        ObrisiRedak(red);
}

int TMrezaOpterecenja::BrojSila() const {
    int n = 0;
    for (int red = 0; red < rowCount(); ++red)
        if (!Prazan(red) && Vrsta(Tekst(red, StupacVrste)) != EVrsta::Linijsko) ++n;
    return n;
}

int TMrezaOpterecenja::BrojDjelomicnih() const {
    int n = 0;
    for (int red = 0; red < rowCount(); ++red)
        if (!Prazan(red) && Vrsta(Tekst(red, StupacVrste)) == EVrsta::Linijsko) ++n;
    return n;
}

void TMrezaOpterecenja::Zalijepi(const QString& tekst) {
    // Tried with the signals held back; kept only when the file can take it.
    std::vector<QString> prije;
    // The grid is saved cell by cell, without column 0, both to detect a change and to restore it.
    for (int red = 0; red < rowCount(); ++red)
        for (int stupac = 1; stupac < columnCount(); ++stupac)
            prije.push_back(Tekst(red, stupac));
    {
        const QSignalBlocker bez(this);
        TMrezaPolja::Zalijepi(tekst);
    }
    const int sila = BrojSila(), djelomicnih = BrojDjelomicnih();
    std::size_t k = 0;
    bool promjena = false;
    for (int red = 0; red < rowCount(); ++red)
        for (int stupac = 1; stupac < columnCount(); ++stupac)
            promjena = promjena || Tekst(red, stupac) != prije[k++];
    // A paste that changed nothing emits no signal.
    if (!promjena) return;
    // When both kinds overflow, the forces are the ones reported.
    if (sila > MaxDodatnihOpterecenja || djelomicnih > MaxDodatnihOpterecenja) {
        const QSignalBlocker bez(this);
        k = 0;
        for (int red = 0; red < rowCount(); ++red)
            for (int stupac = 1; stupac < columnCount(); ++stupac)
                item(red, stupac)->setText(prije[k++]);
        const bool sile = sila > MaxDodatnihOpterecenja;
        const QString poruka =
            QString::fromUtf8(sile ? "Nakon lijepljenja broj koncentriranih sila bio bi %1, a "
                                     "datoteka projekta prima najviše %2."
                                   : "Nakon lijepljenja broj djelomičnih linijskih opterećenja "
                                     "bio bi %1, a datoteka projekta prima najviše %2.")
                .arg(sile ? sila : djelomicnih)
                .arg(MaxDodatnihOpterecenja);
        if (Odbijeno) Odbijeno(poruka);
        return;
    }
    viewport()->update();
    // One change for the whole block, as the span grid's paste.
    emit itemChanged(currentItem() ? currentItem() : item(0, 1));
}

namespace {
// red is the 1-based row the user sees; the message, the key, the row and the column all go into
// the error.
EGreskaUlaza GreskaRetka(int red, int stupac, const std::string& razlog) {
    return EGreskaUlaza("Dodatna opterećenja, redak " + std::to_string(red) + " – " + razlog,
                        "DodatnaOpterecenja", red, stupac);
}
} // namespace

// The first problem found, scanning from the top, is thrown, and empty rows are skipped. Each
// row's checks run in a fixed order: kind, restraint text, flange text, then the rules for its
// kind. The first load of a kind past MaxDodatnihOpterecenja throws on its own row.
void TMrezaOpterecenja::Provjeri() const {
    int sila = 0, linijskih = 0;
    for (int red = 0; red < rowCount(); ++red) {
        if (Prazan(red)) continue;
        const EVrsta vrsta = Vrsta(Tekst(red, StupacVrste));
        if (vrsta == EVrsta::Nepoznata)
            throw GreskaRetka(red + 1, StupacVrste, "vrsta mora biti „sila” ili „linijsko”.");
        if (!PoznatDaNe(Tekst(red, StupacPridrzanja)))
            throw GreskaRetka(red + 1, StupacPridrzanja,
                              "pridržanje mora biti „da”, „ne” ili prazno.");
        if (!PoznatDaNe(Tekst(red, StupacPojasnice)))
            throw GreskaRetka(red + 1, StupacPojasnice,
                              "kroz pojasnicu mora biti „da”, „ne” ili prazno.");
        if (vrsta == EVrsta::Sila) {
            for (const int stupac : {StupacB, StupacPb})
                if (!Tekst(red, stupac).trimmed().isEmpty())
                    throw GreskaRetka(red + 1, stupac,
                                      "koncentrirana sila nema b ni pb: obrišite ih ili za "
                                      "vrstu upišite „linijsko”.");
            if (++sila > MaxDodatnihOpterecenja)
                throw GreskaRetka(red + 1, StupacVrste,
                                  "najviše " + std::to_string(MaxDodatnihOpterecenja) +
                                      " koncentriranih sila po nosaču.");
        } else {
            // Only a yes is rejected here: "ne" in the restraint of a linear load passes.
            if (Pridrzava(Tekst(red, StupacPridrzanja)))
                throw GreskaRetka(red + 1, StupacPridrzanja,
                                  "bočno pridržanje zadaje se samo uz koncentriranu silu.");
            // Unlike the restraint, any text here is rejected, "ne" included.
            for (const int stupac : {StupacSs, StupacPojasnice})
                if (!Tekst(red, stupac).trimmed().isEmpty())
                    throw GreskaRetka(red + 1, stupac,
                                      "ss i unos kroz pojasnicu zadaju se samo uz koncentriranu "
                                      "silu.");
            if (++linijskih > MaxDodatnihOpterecenja)
                throw GreskaRetka(red + 1, StupacVrste,
                                  "najviše " + std::to_string(MaxDodatnihOpterecenja) +
                                      " djelomičnih linijskih opterećenja po nosaču.");
        }
    }
}

EGreskaUlaza TMrezaOpterecenja::URedak(const EGreskaUlaza& greska) const {
    const bool sila = greska.Kljuc == "Sile";
    // Errors with other keys, and those with no load index, pass unchanged.
    if ((!sila && greska.Kljuc != "DjelomicnaOpterecenja") || greska.Polje < 1) return greska;
    int k = 0;
    for (int red = 0; red < rowCount(); ++red) {
        if (Prazan(red)) continue;
        // The count must match Procitaj, where every row that is not linear counts as a force.
        if ((Vrsta(Tekst(red, StupacVrste)) == EVrsta::Linijsko) == sila) continue;
        // greska.Polje is taken as the 1-based index of the load within its kind.
        if (++k < greska.Polje) continue;
        int stupac = StupacPolja;
        // A column outside the table's range points to the span column.
        if (sila && greska.Stupac >= 0 && greska.Stupac < 5) stupac = StupciSile[greska.Stupac];
        if (!sila && greska.Stupac >= 0 && greska.Stupac < 6)
            stupac = StupciDjelomicnog[greska.Stupac];
        // The row the user sees names the load: the core's own count of
        // the load among its kind ("sila 2: …") would only confuse.
        static const QRegularExpression brojTereta(
            QStringLiteral("^(sila|linijsko opterećenje|djelomično linijsko opterećenje) \\d+: "));
        const QString poruka = QString::fromStdString(greska.what()).remove(brojTereta);
        // Example: with a force on row 1, a linear load on row 2 and a force on row 4, a "Sile"
        // error with Polje 2 lands on row 4, with the message "Dodatna opterećenja, redak 4 – …".
        return GreskaRetka(red + 1, stupac, poruka.toStdString());
    }
    // With no matching row, the error comes back as it was.
    return greska;
}
