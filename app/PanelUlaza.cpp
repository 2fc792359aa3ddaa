#include "PanelUlaza.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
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
#include "MrezaLezajeva.h"
#include "OdjeljciUlaza.h"
#include "OpisiUlaza.h"
#include "MrezaOpterecenja.h"
#include "MrezaPolja.h"
#include "Profili.h"
#include "UlazJson.h"

namespace {

constexpr int RubStupca = 8; // margins and the space between groups of controls
constexpr int SirinaPoljaUnosa = 60;
constexpr int SirinaMreze = 425;
constexpr int VisinaMreze = 214;            // ten spans and the header
constexpr int VisinaMrezeOpterecenja = 150; // at least seven rows; more where there is room
constexpr int VisinaTipke = 30;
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
    // The sections fill the column; the commands stand under them, outside
    // the scrolling pages, so they are in reach at every window height.
    auto* raspored = new QVBoxLayout(this);
    raspored->setContentsMargins(0, 0, 0, RubStupca);
    raspored->setSpacing(RubStupca);
    Odjeljci = new TOdjeljciUlaza(this);
    raspored->addWidget(Odjeljci, 1);

    // Every control starts with the example's value and is made in its
    // section's reading order, which is the order Tab follows.
    const TUlazTekst primjer = PrimjerUlaza();
    NapraviGredu(primjer);
    NapraviOpterecenja();
    NapraviIzvijanje(primjer);
    NapraviHrbat(primjer);
    NapraviParametre(primjer);
    raspored->addLayout(NapraviNaredbe());

    PostaviOpiseUlaza(*this, *GridPolja);

    // Every change of an input, whichever section it is in, is one change of
    // the design.
    for (QWidget* povrsina : Odjeljci->Povrsine()) {
        for (QLineEdit* okvirUnosa : povrsina->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            connect(okvirUnosa, &QLineEdit::textChanged, this,
                    [this, okvirUnosa] { NakonIzmjene(okvirUnosa); });
        for (QCheckBox* kvacica : povrsina->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
            connect(kvacica, &QCheckBox::toggled, this, [this, kvacica] { NakonIzmjene(kvacica); });
        // A closed list changes only by the keyboard or a click when it has
        // the focus; the wheel over it scrolls the section instead.
        for (QComboBox* lista : povrsina->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) {
            connect(lista, &QComboBox::currentIndexChanged, this,
                    [this, lista] { NakonIzmjene(lista); });
            lista->setFocusPolicy(Qt::StrongFocus);
            lista->installEventFilter(this);
        }
    }
    connect(GridPolja, &QTableWidget::itemChanged, this, [this] { NakonIzmjene(GridPolja); });
    connect(GridOpterecenja, &QTableWidget::itemChanged, this,
            [this] { NakonIzmjene(GridOpterecenja); });
}

void TPanelUlaza::NapraviGredu(const TUlazTekst& primjer) {
    Povrsina = Odjeljci->NoviOdjeljak(Q("Greda"), "OdjeljakGreda");
    auto* odjeljak = new QVBoxLayout(Povrsina);
    odjeljak->setContentsMargins(RubStupca, RubStupca, RubStupca, RubStupca);

    // Project, position and span count.
    auto* naziv = new QGridLayout;
    naziv->setColumnStretch(1, 1);
    EdProjekt = NoviEdit(Q(primjer.Projekt), "EdProjekt", 340);
    naziv->addWidget(NoviLabel(Q("Pro&jekt:"), EdProjekt), 0, 0);
    naziv->addWidget(EdProjekt, 0, 1, Qt::AlignLeft);
    EdPozicija = NoviEdit(Q(primjer.Pozicija), "EdPozicija", 340);
    naziv->addWidget(NoviLabel(Q("Po&zicija:"), EdPozicija), 1, 0);
    naziv->addWidget(EdPozicija, 1, 1, Qt::AlignLeft);
    EdBrojPolja = NoviEdit(Q("1"), "EdBrojPolja", 40);
    naziv->addWidget(NoviLabel(Q("&Broj polja:"), EdBrojPolja), 2, 0);
    // The spinner stands against the right edge of the span box.
    UdBrojPolja = new TGoreDolje(Povrsina);
    UdBrojPolja->setObjectName(QStringLiteral("UdBrojPolja"));
    auto* broj = new QHBoxLayout;
    broj->setSpacing(0);
    broj->addWidget(EdBrojPolja);
    broj->addWidget(UdBrojPolja);
    broj->addSpacing(RubStupca * 2);
    broj->addWidget(NoviLabel(Q("(najviše ") + QString::number(MaxBrojPolja) + Q(")")));
    broj->addStretch(1);
    naziv->addLayout(broj, 2, 1);
    odjeljak->addLayout(naziv);

    // Span grid with its header and the first span.
    GridPolja = new TMrezaPolja(1, StupacaMreze, Povrsina);
    GridPolja->setObjectName(QStringLiteral("GridPolja"));
    GridPolja->setFixedSize(SirinaMreze, VisinaMreze);
    GridPolja->PostaviIzgled(VisinaRetkaMreze, VisinaRetkaMreze);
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
    odjeljak->addWidget(GridPolja);

    // Every change of the span box's text, typed or stepped, reshapes the grid.
    connect(EdBrojPolja, &QLineEdit::textChanged, this, [this] { EdBrojPoljaChange(); });
    // The spinner writes its position 0 on attaching (one span, which the grid
    // already has); the example's span count reaches the box when it is set.
    UdBrojPolja->PostaviOpseg(1, MaxBrojPolja);
    UdBrojPolja->Pridruzi(EdBrojPolja);
    UdBrojPolja->setFixedSize(UdBrojPolja->width(), EdBrojPolja->sizeHint().height());
    EdBrojPoljaChange();
    UdBrojPolja->PostaviPoziciju(static_cast<int>(primjer.Polja.size()));

    // Profile and steel grade.
    auto* profil = new QHBoxLayout;
    CbSerija = NovaLista("CbSerija", 70);
    profil->addWidget(NoviLabel(Q("Pro&fil:"), CbSerija));
    profil->addWidget(CbSerija);
    for (const char* serija : NaziviSerija)
        CbSerija->addItem(Q(serija));
    CbSerija->setCurrentIndex(primjer.Serija);
    // Only the user's choice reaches the handler: selections made in code are
    // done with the list's signals blocked.
    connect(CbSerija, &QComboBox::currentIndexChanged, this, [this] { CbSerijaChange(); });
    CbProfil = NovaLista("CbProfil", 100);
    CbProfil->setMaxVisibleItems(PrikazanihProfila);
    profil->addWidget(CbProfil);
    CbSerijaChange();
    {
        const QSignalBlocker bez(CbProfil);
        CbProfil->setCurrentIndex(primjer.ProfilIdx);
    }
    profil->addSpacing(RubStupca * 2);
    CbCelik = NovaLista("CbCelik", 80);
    profil->addWidget(NoviLabel(Q("Čeli&k:"), CbCelik));
    profil->addWidget(CbCelik);
    for (const char* celik : NaziviCelika)
        CbCelik->addItem(Q(celik));
    CbCelik->setCurrentIndex(primjer.Celik);
    profil->addStretch(1);
    odjeljak->addLayout(profil);

    auto* kvacice = new QHBoxLayout;
    ChkVlastitaTezina =
        NoviCheck(Q("&Vlastita težina profila"), primjer.VlastitaTezina, "ChkVlastitaTezina");
    ChkLijeviUpet = NoviCheck(Q("&Lijevi kraj upet"), primjer.LijeviUpet, "ChkLijeviUpet");
    ChkDesniUpet = NoviCheck(Q("D&esni kraj upet"), primjer.DesniUpet, "ChkDesniUpet");
    for (QCheckBox* k : {ChkVlastitaTezina, ChkLijeviUpet, ChkDesniUpet})
        kvacice->addWidget(k);
    kvacice->addStretch(1);
    odjeljak->addLayout(kvacice);

    odjeljak->addWidget(NovaUputa(
        Q("Napomena: unutarnji ležajevi su zglobni. Vjetar w: + prema dolje, – odizanje."),
        QColor(128, 128, 128)));
    odjeljak->addStretch(1);
}

void TPanelUlaza::NapraviOpterecenja() {
    Povrsina = Odjeljci->NoviOdjeljak(Q("Opterećenja"), "OdjeljakOpterecenja");
    auto* odjeljak = new QVBoxLayout(Povrsina);
    odjeljak->setContentsMargins(RubStupca, RubStupca, RubStupca, RubStupca);
    // Point loads and partial line loads, one row each; the grid shows as
    // many rows as the section has room for.
    odjeljak->addWidget(NoviNaslov(Q("Dodatna opterećenja")));
    GridOpterecenja = new TMrezaOpterecenja(Povrsina);
    GridOpterecenja->setObjectName(QStringLiteral("GridOpterecenja"));
    GridOpterecenja->setFixedWidth(SirinaMreze);
    GridOpterecenja->setMinimumHeight(VisinaMrezeOpterecenja);
    GridOpterecenja->Odbijeno = [this](const QString& poruka) { emit Poruka(poruka); };
    GridOpterecenja->setCurrentCell(0, 1);
    odjeljak->addWidget(GridOpterecenja, 1);
    // How many of each kind the file still takes, said before the one too many.
    BrojOpterecenja = NovaUputa(QString(), QColor(96, 96, 96));
    BrojOpterecenja->setObjectName(QStringLiteral("BrojOpterecenja"));
    odjeljak->addWidget(BrojOpterecenja);
    connect(GridOpterecenja, &QTableWidget::itemChanged, this, [this] { OsvjeziBrojOpterecenja(); });
    OsvjeziBrojOpterecenja();
}

void TPanelUlaza::NapraviIzvijanje(const TUlazTekst& primjer) {
    Povrsina = Odjeljci->NoviOdjeljak(Q("Izvijanje"), "OdjeljakIzvijanje");
    auto* odjeljak = new QVBoxLayout(Povrsina);
    odjeljak->setContentsMargins(RubStupca, RubStupca, RubStupca, RubStupca);
    odjeljak->addWidget(NoviNaslov(Q("Bočno-torzijsko izvijanje")));
    ChkBTI = NoviCheck(Q("Provjeri B&TI (tlačni pojas nije kontinuirano pridržan)"),
                       primjer.ProvjeriBTI, "ChkBTI");
    odjeljak->addWidget(ChkBTI);
    auto* duljine = NovaMrezaFaktora();
    ParFaktora(*duljine, 0, 10, primjer);
    for (QLabel* natpisOkvira : Povrsina->findChildren<QLabel*>())
        if (natpisOkvira->buddy() == Faktori[10]) NatpisLcr = natpisOkvira;
    odjeljak->addLayout(duljine);
    // What Lcr stands for depends on how Mcr is found.
    UputaLcr = NovaUputa(QString(), QColor(96, 96, 96));
    UputaLcr->setObjectName(QStringLiteral("UputaLcr"));
    odjeljak->addWidget(UputaLcr);
    // How Mcr is found, and where the loads act for the eigenvalue analysis;
    // the formula takes them at the shear centre, so that list is then off.
    auto* nacin = new QHBoxLayout;
    CbNacinMcr = NovaLista("CbNacinMcr", 170);
    nacin->addWidget(NoviLabel(Q("&Mcr:"), CbNacinMcr));
    nacin->addWidget(CbNacinMcr);
    CbNacinMcr->addItems({Q("formula (C1)"), Q("analiza vlastitih vrijednosti")});
    CbNacinMcr->setCurrentIndex(primjer.NacinMcr);
    nacin->addSpacing(RubStupca);
    CbHvatiste = NovaLista("CbHvatiste", 115);
    nacin->addWidget(NoviLabel(Q("&Opterećenje na:"), CbHvatiste));
    nacin->addWidget(CbHvatiste);
    CbHvatiste->addItems({Q("središte posmika"), Q("gornji pojas"), Q("donji pojas")});
    CbHvatiste->setCurrentIndex(primjer.HvatisteOpterecenja);
    nacin->addStretch(1);
    odjeljak->addLayout(nacin);
    connect(CbNacinMcr, &QComboBox::currentIndexChanged, this, [this](int nacin) {
        if (nacin == 0) CbHvatiste->setCurrentIndex(0);
        OsvjeziNacinMcr();
    });
    OsvjeziNacinMcr();
    odjeljak->addStretch(1);
}

void TPanelUlaza::NapraviHrbat(const TUlazTekst& primjer) {
    Povrsina = Odjeljci->NoviOdjeljak(Q("Hrbat"), "OdjeljakHrbat");
    auto* odjeljak = new QVBoxLayout(Povrsina);
    odjeljak->setContentsMargins(RubStupca, RubStupca, RubStupca, RubStupca);
    odjeljak->addWidget(NoviNaslov(Q("Lokalne sile na hrbat (HRN EN 1993-1-5)")));
    ChkHrbat = NoviCheck(Q("Provjeri hrbat na lokalne sile (HRN EN 1993-1-5)"),
                         primjer.ProvjeriHrbat, "ChkHrbat");
    odjeljak->addWidget(ChkHrbat);
    // The supports' records, shown while the check is on.
    GridLezajeva = new TMrezaLezajeva(Povrsina);
    GridLezajeva->setObjectName(QStringLiteral("GridLezajeva"));
    GridLezajeva->setFixedWidth(SirinaMreze);
    GridLezajeva->setMinimumHeight(VisinaMrezeOpterecenja);
    GridLezajeva->setMaximumHeight(VisinaMreze + VisinaRetkaMreze);
    GridLezajeva->Odbijeno = [this](const QString& poruka) { emit Poruka(poruka); };
    odjeljak->addWidget(GridLezajeva, 1);
    connect(ChkHrbat, &QCheckBox::toggled, this, [this] { PrikaziLezajeve(); });
    connect(GridLezajeva, &QTableWidget::itemChanged, this, [this] {
        GridLezajeva->Procitaj(LezajeviHrpta);
        NakonIzmjene(GridLezajeva);
    });
    odjeljak->addWidget(NovaUputa(
        Q("ss: duljina krutog ležaja (prazno = 100 mm); kroz pojasnicu: reakcija ulazi kroz "
          "donju pojasnicu (isključiti za čeonu ploču); do kraja nosača: od ruba ležaja do "
          "kraja nosača (prazno = 0). Koncentrirane sile imaju svoj ss u popisu opterećenja."),
        QColor(96, 96, 96)));
    odjeljak->addStretch(1);
    PrikaziLezajeve();
}

void TPanelUlaza::NapraviParametre(const TUlazTekst& primjer) {
    Povrsina = Odjeljci->NoviOdjeljak(Q("Parametri"), "OdjeljakParametri");
    auto* odjeljak = new QVBoxLayout(Povrsina);
    odjeljak->setContentsMargins(RubStupca, RubStupca, RubStupca, RubStupca);
    odjeljak->addWidget(
        NoviNaslov(Q("Parcijalni faktori i kombinacije (HRN EN 1990, HRN EN 1993-1-1)")));
    // The eight boxes in their reading order, two to a row.
    auto* faktori = NovaMrezaFaktora();
    for (std::size_t k = 0; k < 8; k += 2)
        ParFaktora(*faktori, static_cast<int>(k / 2), k, primjer);
    odjeljak->addLayout(faktori);
    ChkKrovH = NoviCheck(Q("Krov kategorije H (uporabno bez snijega i vjetra)"),
                         primjer.KrovKategorijeH, "ChkKrovH");
    odjeljak->addWidget(ChkKrovH);
    odjeljak->addSpacing(RubStupca);
    odjeljak->addWidget(NoviNaslov(Q("Granični progibi (GSU)")));
    auto* progibi = NovaMrezaFaktora();
    ParFaktora(*progibi, 0, 8, primjer);
    odjeljak->addLayout(progibi);
    odjeljak->addStretch(1);
}

QLayout* TPanelUlaza::NapraviNaredbe() {
    const auto tipka = [this](int sirina, const char* natpis, const char* ime) {
        auto* t = new QPushButton(Q(natpis), this);
        t->setObjectName(QString::fromUtf8(ime));
        t->setFixedHeight(VisinaTipke);
        t->setMinimumWidth(std::max(sirina, t->sizeHint().width()));
        t->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        t->resize(t->minimumWidth(), VisinaTipke);
        // Enter presses the focused button, as Space does.
        t->setAutoDefault(true);
        return t;
    };
    BtnProracun = tipka(130, "P&roračun", "BtnProracun");
    connect(BtnProracun, &QPushButton::clicked, this, &TPanelUlaza::ProracunZatrazen);
    BtnOdabir = tipka(150, "&Automatski odabir profila", "BtnOdabir");
    connect(BtnOdabir, &QPushButton::clicked, this, &TPanelUlaza::OdabirZatrazen);
    BtnWord = tipka(130, "Ispis u &Word", "BtnWord");
    connect(BtnWord, &QPushButton::clicked, this, &TPanelUlaza::IzvjestajZatrazen);
    BtnIzvjestajKao = tipka(130, "Spremi izvještaj kao…", "BtnIzvjestajKao");
    connect(BtnIzvjestajKao, &QPushButton::clicked, this, &TPanelUlaza::IzvjestajKaoZatrazen);
    auto* naredbe = new QGridLayout;
    naredbe->setContentsMargins(RubStupca, 0, RubStupca, 0);
    naredbe->addWidget(BtnProracun, 0, 0);
    naredbe->addWidget(BtnOdabir, 0, 1);
    naredbe->addWidget(BtnWord, 0, 2);
    naredbe->addWidget(BtnIzvjestajKao, 1, 2);
    naredbe->setColumnStretch(3, 1);
    return naredbe;
}

QLabel* TPanelUlaza::NoviLabel(const QString& natpis, QWidget* okvir) {
    auto* label = new QLabel(natpis, Povrsina);
    if (okvir) label->setBuddy(okvir);
    return label;
}

QLabel* TPanelUlaza::NoviNaslov(const QString& natpis) {
    // Section headings are bold.
    QLabel* label = NoviLabel(natpis);
    QFont podebljani = label->font();
    podebljani.setBold(true);
    label->setFont(podebljani);
    label->setWordWrap(true);
    return label;
}

QLabel* TPanelUlaza::NovaUputa(const QString& tekst, const QColor& boja) {
    // A hint wraps within the column instead of being cut at its edge.
    QLabel* label = NoviLabel(tekst);
    label->setWordWrap(true);
    QPalette siva = label->palette();
    siva.setColor(QPalette::WindowText, boja);
    label->setPalette(siva);
    return label;
}

QLineEdit* TPanelUlaza::NoviEdit(const QString& tekst, const char* ime, int sirina) {
    auto* edit = new QLineEdit(tekst, Povrsina);
    edit->setObjectName(QString::fromUtf8(ime));
    edit->setFixedWidth(sirina);
    edit->setCursorPosition(0);
    return edit;
}

QComboBox* TPanelUlaza::NovaLista(const char* ime, int sirina) {
    auto* lista = new QComboBox(Povrsina);
    lista->setObjectName(QString::fromUtf8(ime));
    lista->setFixedWidth(sirina);
    return lista;
}

QCheckBox* TPanelUlaza::NoviCheck(const QString& natpis, bool kvacica, const char* ime) {
    auto* check = new QCheckBox(natpis, Povrsina);
    check->setObjectName(QString::fromUtf8(ime));
    check->setChecked(kvacica);
    return check;
}

QGridLayout* TPanelUlaza::NovaMrezaFaktora() {
    // Two labelled boxes to a row: label, box, label, box.
    auto* mreza = new QGridLayout;
    mreza->setColumnMinimumWidth(2, RubStupca * 2);
    mreza->setColumnStretch(5, 1);
    return mreza;
}

void TPanelUlaza::ParFaktora(QGridLayout& mreza, int red, std::size_t k, const TUlazTekst& primjer) {
    // Every Alt letter of the window is used once (the menu bar holds D, U
    // and P); the letters run out before the last four boxes, which Tab reaches.
    static const char* const natpisi[BrojFaktora] = {
        "Gama G,&sup",          "&Gama G,inf", "Gama &Q",     "Gama M&0",      "Gama M1",
        "Psi0 uporabno",        "Psi0 snijeg", "Psi0 vjetar", "Ukup&ni:  L /", "Promjenj&ivi:  L /",
        "L&cr [m] (0 = polje)", "C&1"};
    static const char* const imena[BrojFaktora] = {"EdGamaGsup",  "EdGamaGinf",    "EdGamaQ", "EdGamaM0",
                                                   "EdGamaM1",    "EdPsi0Q",       "EdPsi0S", "EdPsi0W",
                                                   "EdGranicaUk", "EdGranicaProm", "EdLcr",   "EdC1"};
    for (std::size_t i = k; i < k + 2; ++i) {
        Faktori[i] = NoviEdit(Q(primjer.Faktori[i]), imena[i], SirinaPoljaUnosa);
        const int stupac = i == k ? 0 : 3;
        mreza.addWidget(NoviLabel(Q(natpisi[i]), Faktori[i]), red, stupac);
        mreza.addWidget(Faktori[i], red, stupac + 1);
    }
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
    UputaLcr->setText(formula ? Q("Lcr: duljina izvijanja (0 = duljina polja); C1 prema "
                                  "obliku dijagrama momenata.")
                              : Q("Lcr: razmak bočnih pridržanja od lijevog ležaja polja "
                                  "(0 = samo na ležajevima); C1 se ne koristi."));
}

QWidget* TPanelUlaza::ZadnjaKontrola() const {
    return BtnIzvjestajKao;
}

void TPanelUlaza::FokusNaPocetak() {
    Odjeljci->Pokazi(EdProjekt);
    EdProjekt->setFocus();
}

bool TPanelUlaza::TipkaOdjeljaka(const QKeyEvent& tipka) {
    return Odjeljci->Tipka(tipka);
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

void TPanelUlaza::OsvjeziBrojOpterecenja() {
    const int sila = GridOpterecenja->BrojSila(), djelomicnih = GridOpterecenja->BrojDjelomicnih();
    QString tekst = Q("Koncentrirane sile: %1 od najviše %3; djelomična linijska opterećenja: %2 "
                      "od najviše %3.")
                        .arg(sila)
                        .arg(djelomicnih)
                        .arg(MaxDodatnihOpterecenja);
    const bool puno = sila >= MaxDodatnihOpterecenja || djelomicnih >= MaxDodatnihOpterecenja;
    if (puno)
        tekst += Q(" Popunjeno – datoteka projekta ne prima više ") +
                 (sila >= MaxDodatnihOpterecenja ? Q("koncentriranih sila.")
                                                 : Q("djelomičnih linijskih opterećenja."));
    BrojOpterecenja->setText(tekst);
    QPalette boja = BrojOpterecenja->palette();
    boja.setColor(QPalette::WindowText, puno ? QColor(176, 0, 0) : QColor(96, 96, 96));
    BrojOpterecenja->setPalette(boja);
}

void TPanelUlaza::PrikaziLezajeve() {
    if (!GridLezajeva) return; // the span grid is made before the supports' table
    GridLezajeva->Prikazi(LezajeviHrpta, GridPolja->rowCount());
    GridLezajeva->setVisible(ChkHrbat->isChecked());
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
    // A span beyond those remembered brings a new end support like the old one.
    PrilagodiLezajeve(LezajeviHrpta, static_cast<std::size_t>(ZapamcenihRedaka()) + 1, true);
    PrikaziLezajeve();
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
    // One record per support of every span row remembered.
    TUlazTekst lezajevi = LezajeviHrpta;
    PrilagodiLezajeve(lezajevi, t.Polja.size() + 1, true);
    t.DuljinaLezaja = lezajevi.DuljinaLezaja;
    t.PrekoPojasniceLezaja = lezajevi.PrekoPojasniceLezaja;
    t.RazmakDoKraja = lezajevi.RazmakDoKraja;
    for (std::size_t k = 0; k < t.Faktori.size(); ++k)
        t.Faktori[k] = OkvirFaktora(k)->text().toStdString();
    GridOpterecenja->Procitaj(t.Sile, t.DjelomicnaOpterecenja, &p.RedciOpterecenja);
    t.NacinMcr = CbNacinMcr->currentIndex();
    // The formula has no load position: saved as 0.
    t.HvatisteOpterecenja = t.NacinMcr == 0 ? 0 : CbHvatiste->currentIndex();
    return p;
}

void TPanelUlaza::PostaviProjekt(const TProjekt& projekt) {
    const TUlazTekst& t = projekt.Ulaz;
    Ucitavanje = true;
    // The supports' records first, one per support of the rows (missing ones
    // take the defaults), so that the span count shows them.
    LezajeviHrpta.DuljinaLezaja = t.DuljinaLezaja;
    LezajeviHrpta.PrekoPojasniceLezaja = t.PrekoPojasniceLezaja;
    LezajeviHrpta.RazmakDoKraja = t.RazmakDoKraja;
    PrilagodiLezajeve(LezajeviHrpta, std::max<std::size_t>(t.Polja.size(), 1) + 1, false);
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
    PrikaziLezajeve();
    GridOpterecenja->Postavi(t.Sile, t.DjelomicnaOpterecenja, projekt.RedciOpterecenja);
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
        Odjeljci->Pokazi(mreza);
        mreza->setFocus();
        mreza->setCurrentCell(red, stupac);
        // The cell's editor opens with its text selected, ready to be retyped.
        mreza->editItem(mreza->item(red, stupac));
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            editor->selectAll();
        return;
    }
    if (greska.Kljuc == "DuljinaLezaja" || greska.Kljuc == "RazmakDoKraja") {
        // A support's length in its row; the end distance in the end's row.
        const bool duljina = greska.Kljuc == "DuljinaLezaja";
        const int red = duljina ? greska.Polje - 1 : (greska.Polje == 1 ? 0 : GridLezajeva->rowCount() - 1);
        if (red < 0 || red >= GridLezajeva->rowCount()) return;
        Odjeljci->Pokazi(GridLezajeva);
        GridLezajeva->setFocus();
        GridLezajeva->setCurrentCell(red, duljina ? 1 : 3);
        GridLezajeva->editItem(GridLezajeva->currentItem());
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            editor->selectAll();
        return;
    }
    if (greska.Kljuc == "NacinMcr" || greska.Kljuc == "HvatisteOpterecenja") {
        QComboBox* lista = greska.Kljuc == "NacinMcr" ? CbNacinMcr : CbHvatiste;
        Odjeljci->Pokazi(lista);
        lista->setFocus();
        return;
    }
    const auto naziv = std::find(NaziviFaktora.begin(), NaziviFaktora.end(), greska.Kljuc);
    if (naziv == NaziviFaktora.end()) return;
    QLineEdit* okvirUnosa = OkvirFaktora(static_cast<std::size_t>(naziv - NaziviFaktora.begin()));
    Odjeljci->Pokazi(okvirUnosa);
    okvirUnosa->setFocus();
    okvirUnosa->selectAll();
}

bool TPanelUlaza::eventFilter(QObject* objekt, QEvent* dogadjaj) {
    // The wheel over a closed list without the keyboard focus scrolls the
    // section instead of changing the design.
    if (dogadjaj->type() == QEvent::Wheel) {
        auto* kontrola = qobject_cast<QWidget*>(objekt);
        QScrollArea* stranica = Odjeljci->Stranica(kontrola);
        if (kontrola && stranica && !kontrola->hasFocus()) {
            QCoreApplication::sendEvent(stranica->verticalScrollBar(), dogadjaj);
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
    UmetniLezaj(p.Ulaz, indeks, static_cast<int>(redovi.size()));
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
    UkloniLezaj(p.Ulaz, indeks, static_cast<int>(p.Ulaz.Polja.size()));
    p.Ulaz.Polja.erase(p.Ulaz.Polja.begin() + indeks);
    PomakniOpterecenja(p.Ulaz, indeks + 1, true);
    p.BrojPolja = std::to_string(polja - 1);
    PostaviProjekt(p);
    GridPolja->setCurrentCell(std::min(indeks, polja - 2), 1);
}

