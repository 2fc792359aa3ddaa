#include "PanelUlaza.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "GoreDolje.h"
#include "MrezaOpterecenja.h"
#include "MrezaPolja.h"
#include "Profili.h"
#include "UlazJson.h"

namespace {

constexpr int PomakLabela = 3;       // a label's text lines up with an edit box 3 px lower
constexpr int PomakPoljaUnosa = 120; // labelled input: edit box right of its label
constexpr int SirinaPoljaUnosa = 60;
constexpr int LijeviStupac = 8;  // x of the left labelled input of a row
constexpr int DesniStupac = 225; // x of the right labelled input of a row
constexpr int RedOkvira = 26;    // from one row of boxes to the next
constexpr int RubSadrzaja = 8;   // free space below the last control of the column
constexpr int VisinaMreze = 214;
constexpr int VisinaMrezeOpterecenja = 150; // seven rows; the grid scrolls
constexpr int PrikazanihProfila = 20;

const char* const ZaglavljeMreze[StupacaMreze] = {"Polje",    "L [m]",    "g [kN/m]",
                                                  "q [kN/m]", "s [kN/m]", "w [kN/m]"};

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}
QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// The numbering column of the grid is fixed: shown like a header, never
// edited, selected or reached by Tab.
QTableWidgetItem* NovaOznakaRetka(int red, const QPalette& paleta) {
    auto* stavka = new QTableWidgetItem(QString::number(red));
    stavka->setFlags(Qt::NoItemFlags);
    stavka->setBackground(paleta.color(QPalette::Button));
    stavka->setForeground(paleta.color(QPalette::ButtonText));
    return stavka;
}

void PostaviCeliju(QTableWidget& mreza, int stupac, int redak, const QString& tekst) {
    if (QTableWidgetItem* stavka = mreza.item(redak, stupac))
        stavka->setText(tekst);
    else
        mreza.setItem(redak, stupac, new QTableWidgetItem(tekst));
}

// A span inserted at `polje` (1-based) moves the loads on it and beyond one
// span on; a span removed takes its loads with it and moves those beyond one
// span back. A span cell that is not a span number is left as typed.
void PomakniOpterecenja(TUlazTekst& t, const int polje, const bool uklonjeno) {
    const auto novo = [&](std::string& tekst, bool& ukloni) {
        bool ok = false;
        const int p = QString::fromStdString(tekst).trimmed().toInt(&ok);
        if (!ok || p < polje) return;
        if (uklonjeno && p == polje) ukloni = true;
        tekst = std::to_string(uklonjeno ? p - 1 : p + 1);
    };
    const auto pomakni = [&](auto& lista) {
        for (auto it = lista.begin(); it != lista.end();) {
            bool ukloni = false;
            novo(it->Polje, ukloni);
            it = ukloni ? lista.erase(it) : it + 1;
        }
    };
    pomakni(t.Sile);
    pomakni(t.DjelomicnaOpterecenja);
}

} // namespace

TPanelUlaza::TPanelUlaza(QWidget* roditelj) : QWidget(roditelj) {
    setObjectName(QStringLiteral("PanelUlaz"));
    setFixedWidth(SirinaUlaza);
    auto* raspored = new QVBoxLayout(this);
    raspored->setContentsMargins(0, 0, 0, 0);
    ScrollUlaz = new QScrollArea(this);
    ScrollUlaz->setObjectName(QStringLiteral("ScrollUlaz"));
    ScrollUlaz->setFrameShape(QFrame::NoFrame);
    ScrollUlaz->setWidgetResizable(false);
    raspored->addWidget(ScrollUlaz);
    Sadrzaj = new QWidget;
    ScrollUlaz->setWidget(Sadrzaj);

    // Every control starts with the example's value. The rows stand one below
    // the other from the top: `y` is the top of the row being built, and a
    // row added anywhere moves every row below it down.
    const TUlazTekst primjer = PrimjerUlaza();
    int y = 8;

    // Project, position and span count.
    QLabel* natpis = NoviLabel(8, y, Q("Pro&jekt:"));
    EdProjekt = NoviEdit(90, y, 340, Q(primjer.Projekt), "EdProjekt");
    natpis->setBuddy(EdProjekt);
    y += RedOkvira;
    natpis = NoviLabel(8, y, Q("Po&zicija:"));
    EdPozicija = NoviEdit(90, y, 340, Q(primjer.Pozicija), "EdPozicija");
    natpis->setBuddy(EdPozicija);
    y += 34;
    natpis = NoviLabel(8, y, Q("&Broj polja:"));
    EdBrojPolja = NoviEdit(90, y, 40, Q("1"), "EdBrojPolja");
    natpis->setBuddy(EdBrojPolja);
    NoviLabel(160, y, Q("(najviše ") + QString::number(MaxBrojPolja) + Q(")"));
    y += 28;

    // Span grid with its header and the first span.
    GridPolja = new TMrezaPolja(1, StupacaMreze, Sadrzaj);
    GridPolja->setObjectName(QStringLiteral("GridPolja"));
    GridPolja->setGeometry(8, y, 425, VisinaMreze);
    GridPolja->verticalHeader()->hide();
    GridPolja->verticalHeader()->setMinimumSectionSize(0);
    GridPolja->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GridPolja->verticalHeader()->setDefaultSectionSize(VisinaRetkaMreze);
    QHeaderView* zaglavlje = GridPolja->horizontalHeader();
    zaglavlje->setMinimumSectionSize(0);
    zaglavlje->setSectionResizeMode(QHeaderView::Fixed);
    zaglavlje->setFixedHeight(VisinaRetkaMreze);
    zaglavlje->setHighlightSections(false);
    zaglavlje->setSectionsClickable(false);
    GridPolja->setColumnWidth(0, SirinaStupcaBroja);
    for (int stupac = 1; stupac < StupacaMreze; ++stupac)
        GridPolja->setColumnWidth(stupac, SirinaStupcaVrijednosti);
    for (int stupac = 0; stupac < StupacaMreze; ++stupac)
        GridPolja->setHorizontalHeaderItem(stupac, new QTableWidgetItem(Q(ZaglavljeMreze[stupac])));
    GridPolja->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A pasted block longer than the grid raises the span count (up to ten).
    GridPolja->TrebaRedaka = [this](int redaka) {
        if (redaka > GridPolja->rowCount())
            EdBrojPolja->setText(QString::number(std::min(redaka, MaxBrojPolja)));
    };
    GridPolja->NajviseRedaka = MaxBrojPolja;
    GridPolja->Odbijeno = [this](const QString& poruka) { emit Poruka(poruka); };
    GridPolja->setTabKeyNavigation(true);
    GridPolja->setItem(0, 0, NovaOznakaRetka(1, palette()));
    for (int stupac = 1; stupac < StupacaMreze; ++stupac)
        PostaviCeliju(*GridPolja, stupac, 0, Q(primjer.Polja.front()[stupac - 1]));
    GridPolja->setCurrentCell(0, 1);
    GridPolja->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GridPolja, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& mjesto) { IzbornikMreze(mjesto); });
    y += VisinaMreze + 10;

    // Point loads and partial line loads, one row each.
    QLabel* naslovOpterecenja = NoviLabel(8, y, Q("Dodatna opterećenja"));
    {
        QFont podebljani = naslovOpterecenja->font();
        podebljani.setBold(true);
        naslovOpterecenja->setFont(podebljani);
        naslovOpterecenja->adjustSize();
    }
    y += 20;
    GridOpterecenja = new TMrezaOpterecenja(Sadrzaj);
    GridOpterecenja->setObjectName(QStringLiteral("GridOpterecenja"));
    GridOpterecenja->setGeometry(8, y, 425, VisinaMrezeOpterecenja);
    GridOpterecenja->Odbijeno = [this](const QString& poruka) { emit Poruka(poruka); };
    GridOpterecenja->setCurrentCell(0, 1);
    y += VisinaMrezeOpterecenja + 10;

    // Every change of the span box's text, typed or stepped, reshapes the grid.
    connect(EdBrojPolja, &QLineEdit::textChanged, this, [this] { EdBrojPoljaChange(); });
    // The spinner writes its position 0 on attaching (one span, which the grid
    // already has); the example's span count reaches the box when it is set.
    UdBrojPolja = new TGoreDolje(Sadrzaj);
    UdBrojPolja->setObjectName(QStringLiteral("UdBrojPolja"));
    UdBrojPolja->PostaviOpseg(1, MaxBrojPolja);
    UdBrojPolja->Pridruzi(EdBrojPolja);
    EdBrojPoljaChange();
    UdBrojPolja->PostaviPoziciju(static_cast<int>(primjer.Polja.size()));

    // Profile and steel grade.
    natpis = NoviLabel(8, y, Q("Pro&fil:"));
    CbSerija = new QComboBox(Sadrzaj);
    natpis->setBuddy(CbSerija);
    CbSerija->setObjectName(QStringLiteral("CbSerija"));
    CbSerija->setGeometry(90, y, 70, CbSerija->sizeHint().height());
    for (const char* serija : NaziviSerija)
        CbSerija->addItem(Q(serija));
    CbSerija->setCurrentIndex(primjer.Serija);
    // Only the user's choice reaches the handler: selections made in code are
    // done with the list's signals blocked.
    connect(CbSerija, &QComboBox::currentIndexChanged, this, [this] { CbSerijaChange(); });
    CbProfil = new QComboBox(Sadrzaj);
    CbProfil->setObjectName(QStringLiteral("CbProfil"));
    CbProfil->setGeometry(166, y, 100, CbProfil->sizeHint().height());
    CbProfil->setMaxVisibleItems(PrikazanihProfila);
    CbSerijaChange();
    {
        const QSignalBlocker bez(CbProfil);
        CbProfil->setCurrentIndex(primjer.ProfilIdx);
    }
    natpis = NoviLabel(285, y, Q("Čeli&k:"));
    CbCelik = new QComboBox(Sadrzaj);
    natpis->setBuddy(CbCelik);
    CbCelik->setObjectName(QStringLiteral("CbCelik"));
    CbCelik->setGeometry(330, y, 80, CbCelik->sizeHint().height());
    for (const char* celik : NaziviCelika)
        CbCelik->addItem(Q(celik));
    CbCelik->setCurrentIndex(primjer.Celik);
    y += 30;

    // Check boxes, factors, limits, buckling data, commands, note.
    ChkVlastitaTezina = NoviCheck(8, y, 140, Q("&Vlastita težina profila"), primjer.VlastitaTezina,
                                  "ChkVlastitaTezina");
    ChkLijeviUpet =
        NoviCheck(160, y, 120, Q("&Lijevi kraj upet"), primjer.LijeviUpet, "ChkLijeviUpet");
    ChkDesniUpet = NoviCheck(290, y, 130, Q("D&esni kraj upet"), primjer.DesniUpet, "ChkDesniUpet");
    y += 30;

    // Section headings are bold; the label sizes itself to the bold text.
    const auto naslov = [](QLabel* label) {
        QFont podebljani = label->font();
        podebljani.setBold(true);
        label->setFont(podebljani);
        label->adjustSize();
    };
    naslov(NoviLabel(8, y, Q("Parcijalni faktori i kombinacije (HRN EN 1990, HRN EN 1993-1-1)")));
    y += 22;
    // The twelve boxes in their reading order, two to a row.
    // Every Alt letter of the window is used once (the menu bar holds D, U
    // and P); the letters run out before the last four boxes, which Tab reaches.
    const char* const natpisi[BrojFaktora] = {
        "Gama G,&sup",          "&Gama G,inf", "Gama &Q",     "Gama M&0",      "Gama M1",
        "Psi0 uporabno",        "Psi0 snijeg", "Psi0 vjetar", "Ukup&ni:  L /", "Promjenj&ivi:  L /",
        "L&cr [m] (0 = polje)", "C&1"};
    const char* const imena[BrojFaktora] = {"EdGamaGsup",  "EdGamaGinf",    "EdGamaQ", "EdGamaM0",
                                            "EdGamaM1",    "EdPsi0Q",       "EdPsi0S", "EdPsi0W",
                                            "EdGranicaUk", "EdGranicaProm", "EdLcr",   "EdC1"};
    const auto par = [&](std::size_t k) {
        Faktori[k] = NovoPolje(LijeviStupac, y, Q(natpisi[k]), Q(primjer.Faktori[k]), imena[k]);
        Faktori[k + 1] =
            NovoPolje(DesniStupac, y, Q(natpisi[k + 1]), Q(primjer.Faktori[k + 1]), imena[k + 1]);
    };
    for (std::size_t k = 0; k < 8; k += 2) {
        par(k);
        y += RedOkvira;
    }
    ChkKrovH = NoviCheck(8, y - 4, 400, Q("Krov kategorije H (uporabno bez snijega i vjetra)"),
                         primjer.KrovKategorijeH, "ChkKrovH");
    y += 20;
    ChkHrbat = NoviCheck(8, y - 4, 400, Q("Provjeri hrbat na lokalne sile (HRN EN 1993-1-5)"),
                         primjer.ProvjeriHrbat, "ChkHrbat");
    y += 20;
    y += 6;
    naslov(NoviLabel(8, y, Q("Granični progibi (GSU)")));
    y += 22;
    par(8);
    y += 32;
    naslov(NoviLabel(8, y, Q("Bočno-torzijsko izvijanje")));
    y += 22;
    ChkBTI = NoviCheck(8, y, 300, Q("Provjeri B&TI (tlačni pojas nije kontinuirano pridržan)"),
                       primjer.ProvjeriBTI, "ChkBTI");
    y += 24;
    par(10);
    for (QLabel* natpisOkvira : Sadrzaj->findChildren<QLabel*>())
        if (natpisOkvira->buddy() == Faktori[10]) NatpisLcr = natpisOkvira;
    y += RedOkvira - 4;
    // What Lcr stands for depends on how Mcr is found.
    UputaLcr = NoviLabel(8, y - PomakLabela, QString());
    UputaLcr->setObjectName(QStringLiteral("UputaLcr"));
    {
        QPalette siva = UputaLcr->palette();
        siva.setColor(QPalette::WindowText, QColor(96, 96, 96));
        UputaLcr->setPalette(siva);
    }
    y += 18;
    // How Mcr is found, and where the loads act for the eigenvalue analysis;
    // the formula takes them at the shear centre, so that list is then off.
    natpis = NoviLabel(8, y, Q("&Mcr:"));
    CbNacinMcr = new QComboBox(Sadrzaj);
    natpis->setBuddy(CbNacinMcr);
    CbNacinMcr->setObjectName(QStringLiteral("CbNacinMcr"));
    CbNacinMcr->setGeometry(40, y, 170, CbNacinMcr->sizeHint().height());
    CbNacinMcr->addItems({Q("formula (C1)"), Q("analiza vlastitih vrijednosti")});
    CbNacinMcr->setCurrentIndex(primjer.NacinMcr);
    natpis = NoviLabel(225, y, Q("&Opterećenje na:"));
    CbHvatiste = new QComboBox(Sadrzaj);
    natpis->setBuddy(CbHvatiste);
    CbHvatiste->setObjectName(QStringLiteral("CbHvatiste"));
    CbHvatiste->setGeometry(318, y, 115, CbHvatiste->sizeHint().height());
    CbHvatiste->addItems({Q("središte posmika"), Q("gornji pojas"), Q("donji pojas")});
    CbHvatiste->setCurrentIndex(primjer.HvatisteOpterecenja);
    connect(CbNacinMcr, &QComboBox::currentIndexChanged, this, [this](int nacin) {
        if (nacin == 0) CbHvatiste->setCurrentIndex(0);
        OsvjeziNacinMcr();
    });
    OsvjeziNacinMcr();
    y += 40;

    const auto tipka = [&](int x, int sirina, const char* natpis, const char* ime) {
        auto* t = new QPushButton(Q(natpis), Sadrzaj);
        t->setObjectName(QString::fromUtf8(ime));
        t->setGeometry(x, y, sirina, 30);
        // Enter presses the focused button, as Space does.
        t->setAutoDefault(true);
        return t;
    };
    BtnProracun = tipka(8, 130, "P&roračun", "BtnProracun");
    connect(BtnProracun, &QPushButton::clicked, this, &TPanelUlaza::ProracunZatrazen);
    BtnOdabir = tipka(146, 150, "&Automatski odabir profila", "BtnOdabir");
    connect(BtnOdabir, &QPushButton::clicked, this, &TPanelUlaza::OdabirZatrazen);
    BtnWord = tipka(304, 130, "Ispis u &Word", "BtnWord");
    connect(BtnWord, &QPushButton::clicked, this, &TPanelUlaza::IzvjestajZatrazen);
    y += 44;

    QLabel* napomena = NoviLabel(
        8, y, Q("Napomena: unutarnji ležajevi su zglobni. Vjetar w: + prema dolje, – odizanje."));
    QPalette siva = napomena->palette();
    siva.setColor(QPalette::WindowText, QColor(128, 128, 128));
    napomena->setPalette(siva);

    PostaviOpise();

    // The scrolled surface spans every control, so a window lower than the
    // column reaches the last one through the vertical scroll bar.
    const QRect opseg = Sadrzaj->childrenRect();
    Sadrzaj->setFixedSize(opseg.right() + 1, opseg.bottom() + 1 + RubSadrzaja);

    // Every change of an input, whichever control of the column it is in,
    // is one change of the design.
    for (QLineEdit* okvirUnosa : Sadrzaj->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        connect(okvirUnosa, &QLineEdit::textChanged, this,
                [this, okvirUnosa] { NakonIzmjene(okvirUnosa); });
    connect(GridPolja, &QTableWidget::itemChanged, this, [this] { NakonIzmjene(GridPolja); });
    connect(GridOpterecenja, &QTableWidget::itemChanged, this,
            [this] { NakonIzmjene(GridOpterecenja); });
    for (QCheckBox* kvacica : Sadrzaj->findChildren<QCheckBox*>())
        connect(kvacica, &QCheckBox::toggled, this, [this, kvacica] { NakonIzmjene(kvacica); });
    // A closed list changes only by the keyboard or a click when it has the
    // focus; the wheel over it scrolls the input column instead.
    for (QComboBox* lista : Sadrzaj->findChildren<QComboBox*>()) {
        connect(lista, &QComboBox::currentIndexChanged, this,
                [this, lista] { NakonIzmjene(lista); });
        lista->setFocusPolicy(Qt::StrongFocus);
        lista->installEventFilter(this);
    }
}

QLabel* TPanelUlaza::NoviLabel(int x, int y, const QString& natpis) {
    auto* label = new QLabel(natpis, Sadrzaj);
    label->move(x, y + PomakLabela);
    label->adjustSize();
    return label;
}

QLineEdit* TPanelUlaza::NoviEdit(int x, int y, int sirina, const QString& tekst, const char* ime) {
    auto* edit = new QLineEdit(tekst, Sadrzaj);
    edit->setObjectName(QString::fromUtf8(ime));
    edit->setGeometry(x, y, sirina, edit->sizeHint().height());
    edit->setCursorPosition(0);
    return edit;
}

QLineEdit* TPanelUlaza::NovoPolje(int x, int y, const QString& natpis, const QString& tekst,
                                  const char* ime) {
    QLabel* label = NoviLabel(x, y, natpis);
    QLineEdit* okvir = NoviEdit(x + PomakPoljaUnosa, y, SirinaPoljaUnosa, tekst, ime);
    label->setBuddy(okvir);
    return okvir;
}

QCheckBox* TPanelUlaza::NoviCheck(int x, int y, int sirina, const QString& natpis, bool kvacica,
                                  const char* ime) {
    auto* check = new QCheckBox(natpis, Sadrzaj);
    check->setObjectName(QString::fromUtf8(ime));
    check->setGeometry(x, y, sirina, check->sizeHint().height());
    check->setChecked(kvacica);
    return check;
}

QLineEdit* TPanelUlaza::OkvirFaktora(std::size_t k) const {
    return Faktori.at(k);
}

void TPanelUlaza::OsvjeziNacinMcr() {
    // The formula (EN 1993-1-1 6.3.2.2 with C1) takes Lcr as the buckling
    // length and the loads at the shear centre; the eigenvalue analysis finds
    // Mcr of each segment between lateral restraints from its own moment
    // diagram, so C1 is not used and Lcr is the restraints' spacing.
    const bool formula = CbNacinMcr->currentIndex() == 0;
    CbHvatiste->setEnabled(!formula);
    Faktori[11]->setEnabled(formula);
    NatpisLcr->setText(formula ? Q("L&cr [m] (0 = polje)") : Q("L&cr [m] (razmak)"));
    NatpisLcr->adjustSize();
    UputaLcr->setText(formula ? Q("Lcr: duljina izvijanja (0 = duljina polja); C1 prema "
                                  "obliku dijagrama momenata.")
                              : Q("Lcr: razmak bočnih pridržanja od lijevog ležaja polja "
                                  "(0 = samo na ležajevima); C1 se ne koristi."));
    UputaLcr->adjustSize();
}

QWidget* TPanelUlaza::ZadnjaKontrola() const {
    return BtnWord;
}

void TPanelUlaza::FokusNaPocetak() {
    EdProjekt->setFocus();
}

void TPanelUlaza::PotvrdiUredjivanje() {
    GridPolja->PotvrdiUredjivanje();
    GridOpterecenja->PotvrdiUredjivanje();
}

void TPanelUlaza::ProvjeriOpterecenja() const {
    GridOpterecenja->Provjeri();
}

EGreskaUlaza TPanelUlaza::GreskaURetku(const EGreskaUlaza& greska) const {
    return GridOpterecenja->URedak(greska);
}

bool TPanelUlaza::UredjujeSe() const {
    // The cell editor lives on the grid's viewport and has the keyboard.
    const QWidget* fokus = QApplication::focusWidget();
    return fokus && (GridPolja->viewport()->isAncestorOf(fokus) ||
                     GridOpterecenja->viewport()->isAncestorOf(fokus));
}

void TPanelUlaza::NakonIzmjene(QWidget* izvor) {
    if (!Ucitavanje) emit Izmjena(izvor);
}

QString TPanelUlaza::Celija(int stupac, int red) const {
    if (red == 0) {
        const QTableWidgetItem* zaglavlje = GridPolja->horizontalHeaderItem(stupac);
        return zaglavlje ? zaglavlje->text() : QString();
    }
    const QTableWidgetItem* stavka = GridPolja->item(red - 1, stupac);
    return stavka ? stavka->text() : QString();
}

int TPanelUlaza::BrojRedakaMreze() const {
    return GridPolja->rowCount() + 1;
}

int TPanelUlaza::ZapamcenihRedaka() const {
    return GridPolja->rowCount() + static_cast<int>(Skriveni.size());
}

void TPanelUlaza::EdBrojPoljaChange() {
    const int n = BrojPoljaIzTeksta(EdBrojPolja->text().toStdString());
    const int stari = GridPolja->rowCount();
    if (n == stari) return;
    const bool ucitavanje = Ucitavanje;
    Ucitavanje = true;
    // Rows removed by a lower count are remembered in order and come back,
    // with their values, when the count rises again: typing 10 over 3 spans
    // passes through 1 without losing spans 2 and 3.
    std::vector<std::array<QString, 5>> uklonjeni;
    for (int red = n + 1; red <= stari; ++red) {
        std::array<QString, 5> redak;
        for (int stupac = 1; stupac < StupacaMreze; ++stupac)
            redak[stupac - 1] = Celija(stupac, red);
        uklonjeni.push_back(redak);
    }
    Skriveni.insert(Skriveni.begin(), uklonjeni.begin(), uklonjeni.end());
    GridPolja->setRowCount(n);
    // Further spans start as copies of the last remembered span, the usual
    // case of a beam of equal spans.
    for (int red = stari + 1; red <= n; ++red) {
        std::array<QString, 5> redak;
        if (!Skriveni.empty()) {
            redak = Skriveni.front();
            Skriveni.erase(Skriveni.begin());
        } else {
            for (int stupac = 1; stupac < StupacaMreze; ++stupac)
                redak[stupac - 1] = Celija(stupac, red - 1);
        }
        GridPolja->setItem(red - 1, 0, NovaOznakaRetka(red, palette()));
        for (int stupac = 1; stupac < StupacaMreze; ++stupac)
            PostaviCeliju(*GridPolja, stupac, red - 1, redak[stupac - 1]);
    }
    Ucitavanje = ucitavanje;
}

void TPanelUlaza::CbSerijaChange() {
    // The position in the series survives a change of series (IPE 300 becomes
    // HEB 300); a position the new series lacks falls back to its first profile.
    const int stari = CbProfil->currentIndex();
    const int serija = CbSerija->currentIndex();
    const QSignalBlocker bez(CbProfil);
    CbProfil->clear();
    TProfil profil;
    for (int i = 0; i < BrojProfila(serija); ++i) {
        UcitajProfil(serija, i, profil);
        CbProfil->addItem(QString::fromStdString(profil.Naziv));
    }
    CbProfil->setCurrentIndex(stari >= 0 && stari < CbProfil->count() ? stari : 0);
}

void TPanelUlaza::PostaviProfil(int indeks) {
    {
        const QSignalBlocker bez(CbProfil);
        CbProfil->setCurrentIndex(indeks);
    }
    NakonIzmjene(CbProfil);
}

TProjekt TPanelUlaza::Projekt() const {
    TProjekt p;
    TUlazTekst& t = p.Ulaz;
    t.Projekt = EdProjekt->text().toStdString();
    t.Pozicija = EdPozicija->text().toStdString();
    p.BrojPolja = EdBrojPolja->text().toStdString();
    for (int red = 1; red < BrojRedakaMreze(); ++red) {
        std::array<std::string, 5> polje;
        for (int stupac = 1; stupac < StupacaMreze; ++stupac)
            polje[stupac - 1] = Celija(stupac, red).toStdString();
        t.Polja.push_back(polje);
    }
    for (const auto& skriveni : Skriveni) {
        std::array<std::string, 5> polje;
        for (std::size_t k = 0; k < polje.size(); ++k)
            polje[k] = skriveni[k].toStdString();
        t.Polja.push_back(polje);
    }
    t.Serija = CbSerija->currentIndex();
    t.ProfilIdx = CbProfil->currentIndex();
    t.Celik = CbCelik->currentIndex();
    t.VlastitaTezina = ChkVlastitaTezina->isChecked();
    t.LijeviUpet = ChkLijeviUpet->isChecked();
    t.DesniUpet = ChkDesniUpet->isChecked();
    t.ProvjeriBTI = ChkBTI->isChecked();
    t.KrovKategorijeH = ChkKrovH->isChecked();
    t.ProvjeriHrbat = ChkHrbat->isChecked();
    // The bearing data have no boxes yet: kept as the design file gave them.
    t.DuljinaLezaja = LezajeviHrpta.DuljinaLezaja;
    t.PrekoPojasniceLezaja = LezajeviHrpta.PrekoPojasniceLezaja;
    t.RazmakDoKraja = LezajeviHrpta.RazmakDoKraja;
    for (std::size_t k = 0; k < t.Faktori.size(); ++k)
        t.Faktori[k] = OkvirFaktora(k)->text().toStdString();
    GridOpterecenja->Procitaj(t.Sile, t.DjelomicnaOpterecenja);
    t.NacinMcr = CbNacinMcr->currentIndex();
    // The formula has no load position: saved as 0.
    t.HvatisteOpterecenja = t.NacinMcr == 0 ? 0 : CbHvatiste->currentIndex();
    return p;
}

void TPanelUlaza::PostaviProjekt(const TProjekt& projekt) {
    const TUlazTekst& t = projekt.Ulaz;
    Ucitavanje = true;
    EdProjekt->setText(Q(t.Projekt));
    EdPozicija->setText(Q(t.Pozicija));
    // The remembered rows first, then the span box shows as many as it says.
    {
        const QSignalBlocker bez(EdBrojPolja);
        EdBrojPolja->setText(Q("1"));
    }
    std::vector<std::array<QString, 5>> redovi;
    for (const auto& polje : t.Polja) {
        std::array<QString, 5> redak;
        for (std::size_t k = 0; k < redak.size(); ++k)
            redak[k] = Q(polje[k]);
        redovi.push_back(redak);
    }
    if (redovi.empty()) redovi.emplace_back();
    GridPolja->setRowCount(1);
    for (int stupac = 1; stupac < StupacaMreze; ++stupac)
        PostaviCeliju(*GridPolja, stupac, 0, redovi.front()[stupac - 1]);
    Skriveni.assign(redovi.begin() + 1, redovi.end());
    EdBrojPolja->setText(Q(projekt.BrojPolja));
    EdBrojPoljaChange(); // also when the text did not change ("1")
    {
        const QSignalBlocker bez(CbSerija);
        CbSerija->setCurrentIndex(t.Serija);
    }
    CbSerijaChange();
    {
        const QSignalBlocker bez(CbProfil);
        CbProfil->setCurrentIndex(t.ProfilIdx);
    }
    CbCelik->setCurrentIndex(t.Celik);
    ChkVlastitaTezina->setChecked(t.VlastitaTezina);
    ChkLijeviUpet->setChecked(t.LijeviUpet);
    ChkDesniUpet->setChecked(t.DesniUpet);
    ChkBTI->setChecked(t.ProvjeriBTI);
    ChkKrovH->setChecked(t.KrovKategorijeH);
    ChkHrbat->setChecked(t.ProvjeriHrbat);
    LezajeviHrpta.DuljinaLezaja = t.DuljinaLezaja;
    LezajeviHrpta.PrekoPojasniceLezaja = t.PrekoPojasniceLezaja;
    LezajeviHrpta.RazmakDoKraja = t.RazmakDoKraja;
    GridOpterecenja->Postavi(t.Sile, t.DjelomicnaOpterecenja);
    CbNacinMcr->setCurrentIndex(t.NacinMcr);
    OsvjeziNacinMcr();
    CbHvatiste->setCurrentIndex(t.NacinMcr == 0 ? 0 : t.HvatisteOpterecenja);
    for (std::size_t k = 0; k < t.Faktori.size(); ++k) {
        OkvirFaktora(k)->setText(Q(t.Faktori[k]));
        OkvirFaktora(k)->setCursorPosition(0);
    }
    EdProjekt->setCursorPosition(0);
    EdPozicija->setCursorPosition(0);
    GridPolja->setCurrentCell(0, 1);
    Ucitavanje = false;
    NakonIzmjene(nullptr);
}

void TPanelUlaza::FokusNaGresku(const EGreskaUlaza& greska) {
    if (greska.Kljuc == "Polja" || greska.Kljuc == "DodatnaOpterecenja") {
        TMrezaPolja* mreza = greska.Kljuc == "Polja" ? GridPolja : GridOpterecenja;
        const int red = greska.Polje - 1;
        // The span grid's columns count from its first value (L).
        const int stupac = greska.Kljuc == "Polja" ? greska.Stupac + 1 : greska.Stupac;
        if (red < 0 || red >= mreza->rowCount()) return;
        ScrollUlaz->ensureWidgetVisible(mreza);
        mreza->setFocus();
        mreza->setCurrentCell(red, stupac);
        // The cell's editor opens with its text selected, ready to be retyped.
        mreza->editItem(mreza->item(red, stupac));
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            editor->selectAll();
        return;
    }
    if (greska.Kljuc == "NacinMcr" || greska.Kljuc == "HvatisteOpterecenja") {
        QComboBox* lista = greska.Kljuc == "NacinMcr" ? CbNacinMcr : CbHvatiste;
        ScrollUlaz->ensureWidgetVisible(lista);
        lista->setFocus();
        return;
    }
    const auto naziv = std::find(NaziviFaktora.begin(), NaziviFaktora.end(), greska.Kljuc);
    if (naziv == NaziviFaktora.end()) return;
    QLineEdit* okvirUnosa = OkvirFaktora(static_cast<std::size_t>(naziv - NaziviFaktora.begin()));
    ScrollUlaz->ensureWidgetVisible(okvirUnosa);
    okvirUnosa->setFocus();
    okvirUnosa->selectAll();
}

bool TPanelUlaza::eventFilter(QObject* objekt, QEvent* dogadjaj) {
    // The wheel over a closed list without the keyboard focus scrolls the
    // input column instead of changing the design.
    if (dogadjaj->type() == QEvent::Wheel) {
        auto* kontrola = qobject_cast<QWidget*>(objekt);
        if (kontrola && !kontrola->hasFocus()) {
            QCoreApplication::sendEvent(ScrollUlaz->verticalScrollBar(), dogadjaj);
            return true;
        }
    }
    return QWidget::eventFilter(objekt, dogadjaj);
}

void TPanelUlaza::IzbornikMreze(const QPoint& mjesto) {
    const QModelIndex celija = GridPolja->indexAt(mjesto);
    const int red = celija.isValid() ? celija.row() : GridPolja->currentRow();
    if (red < 0) return;
    if (celija.isValid() && celija.column() > 0) GridPolja->setCurrentCell(red, celija.column());
    const int polja = GridPolja->rowCount();
    QMenu izbornik(this);
    QAction* iznad = izbornik.addAction(Q("Umetni polje &iznad"));
    QAction* ispod = izbornik.addAction(Q("Umetni polje i&spod"));
    izbornik.addSeparator();
    QAction* obrisi = izbornik.addAction(Q("&Obriši polje %1").arg(red + 1));
    iznad->setEnabled(polja < MaxBrojPolja);
    ispod->setEnabled(polja < MaxBrojPolja);
    obrisi->setEnabled(polja > 1);
    QAction* odabrano = izbornik.exec(GridPolja->viewport()->mapToGlobal(mjesto));
    if (odabrano == iznad)
        UmetniPolje(red);
    else if (odabrano == ispod)
        UmetniPolje(red + 1);
    else if (odabrano == obrisi)
        ObrisiPolje(red);
}

void TPanelUlaza::UmetniPolje(int indeks) {
    PotvrdiUredjivanje();
    const int polja = GridPolja->rowCount();
    if (polja >= MaxBrojPolja || indeks < 0 || indeks > polja) return;
    TProjekt p = Projekt();
    auto& redovi = p.Ulaz.Polja;
    // The new span copies its neighbour, the usual case of equal spans.
    const auto uzor = redovi[static_cast<std::size_t>(std::min(indeks, polja - 1))];
    redovi.insert(redovi.begin() + indeks, uzor);
    PomakniOpterecenja(p.Ulaz, indeks + 1, false);
    // No more rows remembered than a beam can have spans.
    if (redovi.size() > static_cast<std::size_t>(MaxBrojPolja)) redovi.resize(MaxBrojPolja);
    p.BrojPolja = std::to_string(polja + 1);
    PostaviProjekt(p);
    GridPolja->setCurrentCell(indeks, 1);
}

void TPanelUlaza::ObrisiPolje(int indeks) {
    PotvrdiUredjivanje();
    const int polja = GridPolja->rowCount();
    if (polja <= 1 || indeks < 0 || indeks >= polja) return;
    TProjekt p = Projekt();
    p.Ulaz.Polja.erase(p.Ulaz.Polja.begin() + indeks);
    PomakniOpterecenja(p.Ulaz, indeks + 1, true);
    p.BrojPolja = std::to_string(polja - 1);
    PostaviProjekt(p);
    GridPolja->setCurrentCell(std::min(indeks, polja - 2), 1);
}

void TPanelUlaza::PostaviOpise() {
    // What each input means, its unit and the clause it comes from; a label
    // shows the tip of its box.
    struct TOpis {
        const char* ime;
        const char* opis;
    };
    static const TOpis opisi[] = {
        {"EdProjekt", "Naziv projekta; ispisuje se u zaglavlju izvještaja."},
        {"EdPozicija", "Oznaka pozicije nosača; od nje se predlaže ime datoteke projekta."},
        {"EdBrojPolja", "Broj polja kontinuiranog nosača, od 1 do 10 (strelice ↑ ↓ korak)."},
        {"GridPolja", "Rasponi i karakteristična jednolika opterećenja po poljima. Enter: "
                      "sljedeća ćelija; Ctrl+V: blok iz tablice; desni klik: umetanje i "
                      "brisanje polja."},
        {"GridOpterecenja", "Koncentrirane sile i djelomična linijska opterećenja, jedno po "
                            "retku (karakteristične vrijednosti). Ctrl+V: blok iz tablice; "
                            "Delete briše označene ćelije; prazan redak se preskače."},
        {"CbSerija", "Serija toplo valjanih profila: IPE, HEA ili HEB."},
        {"CbProfil", "Profil iz serije; svojstva presjeka prema tablicama profila."},
        {"CbCelik", "Kvaliteta čelika; granica popuštanja fy prema HRN EN 1993-1-1, "
                    "tablica 3.1 (debljina do 40 mm)."},
        {"ChkVlastitaTezina", "Vlastita težina profila [kN/m] dodaje se stalnom djelovanju G "
                              "(HRN EN 1991-1-1)."},
        {"ChkLijeviUpet", "Lijevi kraj nosača potpuno upet umjesto zglobno oslonjen."},
        {"ChkDesniUpet", "Desni kraj nosača potpuno upet umjesto zglobno oslonjen."},
        {"ChkKrovH", "Krov kategorije H: uporabno opterećenje ne kombinira se ni sa snijegom "
                     "ni s vjetrom (HRN EN 1991-1-1, 3.3.2(1)); svako od njih može biti "
                     "prevladavajuće, a snijeg i vjetar kombiniraju se međusobno."},
        {"ChkHrbat", "Otpornost hrpta na poprečne sile na ležajevima i pod koncentriranim "
                     "silama (HRN EN 1993-1-5, točke 6 i 7.2); duljina ležaja 100 mm ako "
                     "nije zadana u datoteci projekta."},
        {"EdGamaGsup", "γG,sup – parcijalni faktor nepovoljnoga stalnog djelovanja, bez "
                       "jedinice (HRN EN 1990, tablica A1.2(B)); preporučeno 1,35."},
        {"EdGamaGinf", "γG,inf – parcijalni faktor povoljnoga stalnog djelovanja, bez "
                       "jedinice (HRN EN 1990, tablica A1.2(B)); preporučeno 1,00."},
        {"EdGamaQ", "γQ – parcijalni faktor promjenjivih djelovanja, bez jedinice "
                    "(HRN EN 1990, tablica A1.2(B)); preporučeno 1,50."},
        {"EdGamaM0", "γM0 – parcijalni faktor otpornosti poprečnog presjeka, bez jedinice "
                     "(HRN EN 1993-1-1, 6.1); preporučeno 1,00."},
        {"EdGamaM1", "γM1 – parcijalni faktor otpornosti elementa na nestabilnost, bez "
                     "jedinice (HRN EN 1993-1-1, 6.1); preporučeno 1,00."},
        {"EdPsi0Q", "ψ0 – faktor kombinacije uporabnog opterećenja, bez jedinice "
                    "(HRN EN 1990, tablica A1.1; krov kategorije H: 0)."},
        {"EdPsi0S", "ψ0 – faktor kombinacije opterećenja snijegom, bez jedinice "
                    "(HRN EN 1990, tablica A1.1; do 1000 m nad morem: 0,5)."},
        {"EdPsi0W", "ψ0 – faktor kombinacije opterećenja vjetrom, bez jedinice "
                    "(HRN EN 1990, tablica A1.1: 0,6)."},
        {"EdGranicaUk", "Granica ukupnog progiba wmax kao L / broj (HRN EN 1993-1-1, 7.2.1; "
                        "HRN EN 1990, A1.4.3); npr. 250."},
        {"EdGranicaProm", "Granica progiba od promjenjivih djelovanja w2 kao L / broj "
                          "(HRN EN 1993-1-1, 7.2.1; HRN EN 1990, A1.4.3); npr. 300."},
        {"ChkBTI", "Provjera bočno-torzijskog izvijanja (HRN EN 1993-1-1, 6.3.2) kada tlačni "
                   "pojas nije kontinuirano bočno pridržan."},
        {"EdLcr", "Lcr [m]: uz izraz s C1 duljina izvijanja, uz analizu vlastitih vrijednosti "
                  "razmak bočnih pridržanja od lijevog ležaja polja; 0 = duljina polja "
                  "(HRN EN 1993-1-1, 6.3.2.2)."},
        {"EdC1", "C1 – faktor oblika dijagrama momenata u izrazu za Mcr, bez jedinice; 1,00 "
                 "(jednoliki moment) je na strani sigurnosti. Ne koristi se uz analizu "
                 "vlastitih vrijednosti."},
        {"CbNacinMcr", "Kako se određuje elastični kritični moment Mcr (HRN EN 1993-1-1, "
                       "6.3.2.2): izrazom s C1 ili analizom vlastitih vrijednosti svakog "
                       "segmenta između bočnih pridržanja."},
        {"CbHvatiste", "Gdje djeluje opterećenje u analizi vlastitih vrijednosti: središte "
                       "posmika, gornji pojas (nepovoljno) ili donji pojas; vlastita težina "
                       "uvijek u središtu posmika."},
        {"BtnProracun", "Proračun (F9): analiza, ovojnice (HRN EN 1990, 6.10) i provjere "
                        "GSN i GSU."},
        {"BtnOdabir", "Najlakši profil odabrane serije koji zadovoljava sve provjere."},
        {"BtnWord", "Izvještaj o proračunu (.docx) otvoren u programu za obradu teksta."},
    };
    for (const TOpis& o : opisi) {
        auto* kontrola = Sadrzaj->findChild<QWidget*>(QString::fromUtf8(o.ime));
        if (!kontrola) continue;
        kontrola->setToolTip(Q(o.opis));
    }
    for (QLabel* natpis : Sadrzaj->findChildren<QLabel*>())
        if (natpis->buddy()) natpis->setToolTip(natpis->buddy()->toolTip());
    const char* const stupci[StupacaMreze] = {
        "Redni broj polja, s lijeva na desno.",
        "L [m] – raspon polja, razmak osi susjednih ležajeva.",
        "g [kN/m] – dodatno stalno opterećenje (karakteristično), bez vlastite težine profila "
        "(HRN EN 1991-1-1).",
        "q [kN/m] – uporabno opterećenje (karakteristično, HRN EN 1991-1-1).",
        "s [kN/m] – opterećenje snijegom (karakteristično, HRN EN 1991-1-3).",
        "w [kN/m] – opterećenje vjetrom (karakteristično, HRN EN 1991-1-4); + prema dolje, "
        "– odizanje."};
    for (int stupac = 0; stupac < StupacaMreze; ++stupac)
        GridPolja->horizontalHeaderItem(stupac)->setToolTip(Q(stupci[stupac]));
}
