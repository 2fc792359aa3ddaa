#include "GlavniProzor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "Crtanje.h"
#include "Izvjestaj.h"
#include "KarticaSlike.h"
#include "MrezaPolja.h"
#include "ObavijestIzvjestaja.h"
#include "Odabir.h"
#include "Profili.h"
#include "Sazetak.h"
#include "SpremanjeIzvjestaja.h"
#include "Ulaz.h"
#include "UlazJson.h"
#include "Verzija.h"

namespace {

constexpr int PomakLabela = 3;       // a label's text lines up with an edit box 3 px lower
constexpr int PomakPoljaUnosa = 120; // labelled input: edit box right of its label
constexpr int SirinaPoljaUnosa = 60;
constexpr int LijeviStupac = 8;  // x of the left labelled input of a row
constexpr int DesniStupac = 225; // x of the right labelled input of a row
// The buckling method's row under Lcr and C1; the buttons and the note below
// stand lower by its height.
constexpr int RedIzvijanja = 638;
constexpr int VisinaRedaIzvijanja = 26;
constexpr int RubSadrzaja = 8;   // free space below the last control of the column
constexpr int PrikazanihProfila = 20;
constexpr int VelicinaFonta = 8;
constexpr int VelicinaFontaSazetka = 9;

const char* const FilterProjekta = "Nostrel EC3 projekt (*.nostrel)";
const char* const FilterIzvjestaja = "Word dokument (*.docx);;PDF dokument (*.pdf)";
const char* const KljucNedavnih = "NedavneDatoteke";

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

// "Tahoma" 8 pt where the host has it; otherwise the nearest sans font of
// similar width (the Arial-metric Liberation Sans), so that every caption
// fits the fixed control sizes; the host's sans font as the last resort.
QFont FontProzora() {
    QFont font;
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(VelicinaFonta);
    return font;
}

QFont FontSazetka() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(VelicinaFontaSazetka);
    return font;
}

// The list of recent files: per user, in a folder only the user may read.
std::unique_ptr<QSettings> Postavke() {
    auto postavke =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QStringLiteral("nostrel"), QStringLiteral("nostrel"));
    const QString mapa = QFileInfo(postavke->fileName()).absolutePath();
    if (QDir().mkpath(mapa))
        QFile::setPermissions(mapa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return postavke;
}

} // namespace

TFormMain::TFormMain(TDijalozi* dijalozi, TIzradaIzvjestaja izvjestaj, QWidget* roditelj,
                     TSpremanjeIzvjestaja spremanje)
    : QWidget(roditelj), VlastitiDijalozi(dijalozi ? nullptr : std::make_unique<TDijaloziQt>(this)),
      Dijalozi(dijalozi ? *dijalozi : *VlastitiDijalozi),
      Izvjestaj(izvjestaj ? std::move(izvjestaj) : [this](const TUlaz& ulaz, const TRezultati& rez) {
          IzradiIzvjestajSObavijescu(ulaz, rez, OtvaranjeIzvjestaja, *ObavijestIzvjestaja);
      }),
      SpremanjeIzvjestaja(spremanje ? std::move(spremanje)
                                    : [this](const TUlaz& ulaz, const TRezultati& rez,
                                             const std::string& put) {
                                          SpremiIzvjestajSNapretkom(this, ulaz, rez, put);
                                      }) {
    FormCreate();
    NapraviIzbornik();
    PrilagodiEkranu();
    SpremljeniZapis = ProjektUJson(Projekt());
    PostaviNaslov();
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate() {
    // Every control starts with the example's value.
    const TUlazTekst primjer = PrimjerUlaza();
    // 1. Window, left column and results area.
    setWindowTitle(Q(NaslovProzora));
    setFont(FontProzora());
    resize(SirinaProzora, VisinaProzora);
    // The menu bar and the notice over the results take their height from the
    // panes below them: the window keeps its size.
    auto* okvir = new QVBoxLayout(this);
    okvir->setContentsMargins(0, 0, 0, 0);
    okvir->setSpacing(0);
    Izbornik = new QMenuBar(this);
    okvir->setMenuBar(Izbornik);
    auto* raspored = new QHBoxLayout;
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setSpacing(0);
    okvir->addLayout(raspored, 1);
    PanelUlaz = new QWidget(this);
    PanelUlaz->setFixedWidth(SirinaUlaza);
    raspored->addWidget(PanelUlaz);
    auto* rasporedPanela = new QVBoxLayout(PanelUlaz);
    rasporedPanela->setContentsMargins(0, 0, 0, 0);
    ScrollUlaz = new QScrollArea(PanelUlaz);
    ScrollUlaz->setFrameShape(QFrame::NoFrame);
    ScrollUlaz->setWidgetResizable(false);
    rasporedPanela->addWidget(ScrollUlaz);
    Sadrzaj = new QWidget;
    ScrollUlaz->setWidget(Sadrzaj);
    auto* desno = new QVBoxLayout;
    desno->setContentsMargins(0, 0, 0, 0);
    desno->setSpacing(0);
    raspored->addLayout(desno, 1);
    ObavijestZastarjelo = new QLabel(Q(PorukaZastarjelo), this);
    ObavijestZastarjelo->setWordWrap(true);
    ObavijestZastarjelo->setContentsMargins(8, 4, 8, 4);
    ObavijestZastarjelo->setAutoFillBackground(true);
    {
        QPalette zuta = ObavijestZastarjelo->palette();
        zuta.setColor(QPalette::Window, QColor(255, 236, 160));
        zuta.setColor(QPalette::WindowText, Qt::black);
        ObavijestZastarjelo->setPalette(zuta);
        QFont podebljani = ObavijestZastarjelo->font();
        podebljani.setBold(true);
        ObavijestZastarjelo->setFont(podebljani);
    }
    ObavijestZastarjelo->hide();
    desno->addWidget(ObavijestZastarjelo);
    PageRezultati = new QTabWidget(this);
    // On a narrow screen the results give way (their tabs scroll), never the
    // input column.
    PageRezultati->setMinimumSize(1, 1);
    desno->addWidget(PageRezultati, 1);
    ObavijestIzvjestaja = new TObavijestIzvjestaja(this);
    desno->addWidget(ObavijestIzvjestaja);

    // 2. Project, position and span count.
    NoviLabel(8, 8, Q("Projekt:"));
    EdProjekt = NoviEdit(90, 8, 340, Q(primjer.Projekt));
    NoviLabel(8, 34, Q("Pozicija:"));
    EdPozicija = NoviEdit(90, 34, 340, Q(primjer.Pozicija));
    NoviLabel(8, 68, Q("Broj polja:"));
    EdBrojPolja = NoviEdit(90, 68, 40, Q("1"));
    NoviLabel(160, 68, Q("(najviše ") + QString::number(MaxBrojPolja) + Q(")"));

    // 3. Span grid with its header and the first span.
    GridPolja = new TMrezaPolja(1, StupacaMreze, Sadrzaj);
    GridPolja->setGeometry(8, 96, 425, 214);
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
    GridPolja->setTabKeyNavigation(true);
    GridPolja->setItem(0, 0, NovaOznakaRetka(1, palette()));
    for (int stupac = 1; stupac < StupacaMreze; ++stupac)
        PostaviCeliju(*GridPolja, stupac, 0, Q(primjer.Polja.front()[stupac - 1]));
    GridPolja->setCurrentCell(0, 1);

    // 4. Every change of the span box's text, typed or stepped, reshapes the grid.
    connect(EdBrojPolja, &QLineEdit::textChanged, this, [this] { EdBrojPoljaChange(); });

    // 5. The spinner writes its position 0 on attaching (one span, which the grid
    // already has); its position 2 reaches the box when it is set.
    UdBrojPolja = new TGoreDolje(Sadrzaj);
    UdBrojPolja->PostaviOpseg(1, MaxBrojPolja);
    UdBrojPolja->Pridruzi(EdBrojPolja);
    // 6.
    EdBrojPoljaChange();
    UdBrojPolja->PostaviPoziciju(static_cast<int>(primjer.Polja.size()));

    // 7. Profile and steel grade.
    NoviLabel(8, 320, Q("Profil:"));
    CbSerija = new QComboBox(Sadrzaj);
    CbSerija->setGeometry(90, 320, 70, CbSerija->sizeHint().height());
    for (const char* serija : NaziviSerija)
        CbSerija->addItem(Q(serija));
    CbSerija->setCurrentIndex(primjer.Serija);
    // Only the user's choice reaches the handler: selections made in code are
    // done with the list's signals blocked.
    connect(CbSerija, &QComboBox::currentIndexChanged, this, [this] { CbSerijaChange(); });
    CbProfil = new QComboBox(Sadrzaj);
    CbProfil->setGeometry(166, 320, 100, CbProfil->sizeHint().height());
    CbProfil->setMaxVisibleItems(PrikazanihProfila);
    CbSerijaChange();
    {
        const QSignalBlocker bez(CbProfil);
        CbProfil->setCurrentIndex(primjer.ProfilIdx);
    }
    NoviLabel(285, 320, Q("Čelik:"));
    CbCelik = new QComboBox(Sadrzaj);
    CbCelik->setGeometry(330, 320, 80, CbCelik->sizeHint().height());
    for (const char* celik : NaziviCelika)
        CbCelik->addItem(Q(celik));
    CbCelik->setCurrentIndex(primjer.Celik);

    // 8. Check boxes, factors, limits, buckling data, commands, note.
    ChkVlastitaTezina =
        NoviCheck(8, 350, 140, Q("Vlastita težina profila"), primjer.VlastitaTezina);
    ChkLijeviUpet = NoviCheck(160, 350, 120, Q("Lijevi kraj upet"), primjer.LijeviUpet);
    ChkDesniUpet = NoviCheck(290, 350, 130, Q("Desni kraj upet"), primjer.DesniUpet);

    // Section headings are bold; the label sizes itself to the bold text.
    const auto naslov = [](QLabel* label) {
        QFont podebljani = label->font();
        podebljani.setBold(true);
        label->setFont(podebljani);
        label->adjustSize();
    };
    naslov(NoviLabel(8, 380, Q("Parcijalni faktori i kombinacije (HRN EN 1990, HRN EN 1993-1-1)")));
    // Start texts of the twelve boxes in their reading order.
    EdGamaGsup = NovoPolje(LijeviStupac, 402, Q("Gama G,sup"), Q(primjer.Faktori[0]));
    EdGamaGinf = NovoPolje(DesniStupac, 402, Q("Gama G,inf"), Q(primjer.Faktori[1]));
    EdGamaQ = NovoPolje(LijeviStupac, 428, Q("Gama Q"), Q(primjer.Faktori[2]));
    EdGamaM0 = NovoPolje(DesniStupac, 428, Q("Gama M0"), Q(primjer.Faktori[3]));
    EdGamaM1 = NovoPolje(LijeviStupac, 454, Q("Gama M1"), Q(primjer.Faktori[4]));
    EdPsi0Q = NovoPolje(DesniStupac, 454, Q("Psi0 uporabno"), Q(primjer.Faktori[5]));
    EdPsi0S = NovoPolje(LijeviStupac, 480, Q("Psi0 snijeg"), Q(primjer.Faktori[6]));
    EdPsi0W = NovoPolje(DesniStupac, 480, Q("Psi0 vjetar"), Q(primjer.Faktori[7]));
    naslov(NoviLabel(8, 512, Q("Granični progibi (GSU)")));
    EdGranicaUk = NovoPolje(LijeviStupac, 534, Q("Ukupni:  L /"), Q(primjer.Faktori[8]));
    EdGranicaProm = NovoPolje(DesniStupac, 534, Q("Promjenjivi:  L /"), Q(primjer.Faktori[9]));
    naslov(NoviLabel(8, 566, Q("Bočno-torzijsko izvijanje")));
    ChkBTI = NoviCheck(8, 588, 300, Q("Provjeri BTI (tlačni pojas nije kontinuirano pridržan)"),
                       primjer.ProvjeriBTI);
    EdLcr = NovoPolje(LijeviStupac, 612, Q("Lcr [m] (0 = polje)"), Q(primjer.Faktori[10]));
    EdC1 = NovoPolje(DesniStupac, 612, Q("C1"), Q(primjer.Faktori[11]));
    // How Mcr is found, and where the loads act for the eigenvalue analysis;
    // the formula takes them at the shear centre, so that list is then off.
    NoviLabel(8, RedIzvijanja, Q("Mcr:"));
    CbNacinMcr = new QComboBox(Sadrzaj);
    CbNacinMcr->setGeometry(40, RedIzvijanja, 170, CbNacinMcr->sizeHint().height());
    CbNacinMcr->addItems({Q("formula (C1)"), Q("analiza vlastitih vrijednosti")});
    CbNacinMcr->setCurrentIndex(primjer.NacinMcr);
    NoviLabel(225, RedIzvijanja, Q("Opterećenje na:"));
    CbHvatiste = new QComboBox(Sadrzaj);
    CbHvatiste->setGeometry(318, RedIzvijanja, 115, CbHvatiste->sizeHint().height());
    CbHvatiste->addItems({Q("središte posmika"), Q("gornji pojas"), Q("donji pojas")});
    CbHvatiste->setCurrentIndex(primjer.HvatisteOpterecenja);
    CbHvatiste->setEnabled(primjer.NacinMcr != 0);
    connect(CbNacinMcr, &QComboBox::currentIndexChanged, this, [this](int nacin) {
        if (nacin == 0) CbHvatiste->setCurrentIndex(0);
        CbHvatiste->setEnabled(nacin > 0);
    });

    BtnProracun = new QPushButton(Q("Proračun"), Sadrzaj);
    BtnProracun->setGeometry(8, 652 + VisinaRedaIzvijanja, 130, 30);
    connect(BtnProracun, &QPushButton::clicked, this, [this] { BtnProracunClick(); });
    BtnOdabir = new QPushButton(Q("Automatski odabir profila"), Sadrzaj);
    BtnOdabir->setGeometry(146, 652 + VisinaRedaIzvijanja, 150, 30);
    connect(BtnOdabir, &QPushButton::clicked, this, [this] { BtnOdabirClick(); });
    BtnWord = new QPushButton(Q("Ispis u Word"), Sadrzaj);
    BtnWord->setGeometry(304, 652 + VisinaRedaIzvijanja, 130, 30);
    connect(BtnWord, &QPushButton::clicked, this, [this] { BtnWordClick(); });
    // Enter presses the focused button, as Space does.
    for (QPushButton* tipka : {BtnProracun, BtnOdabir, BtnWord})
        tipka->setAutoDefault(true);

    QLabel* napomena = NoviLabel(
        8, 696 + VisinaRedaIzvijanja, Q("Napomena: unutarnji ležajevi su zglobni. Vjetar w: + prema dolje, – odizanje."));
    QPalette siva = napomena->palette();
    siva.setColor(QPalette::WindowText, QColor(128, 128, 128));
    napomena->setPalette(siva);

    // The scrolled surface spans every control, so a window lower than the
    // column reaches the last one through the vertical scroll bar.
    const QRect opseg = Sadrzaj->childrenRect();
    Sadrzaj->setFixedSize(opseg.right() + 1, opseg.bottom() + 1 + RubSadrzaja);

    // 9. Result tabs.
    ImgShema = NovaKartica(Q("Shema"));
    ImgPresjek = NovaKartica(Q("Presjek"));
    ImgMomenti = NovaKartica(Q("Momenti M"));
    ImgPoprecne = NovaKartica(Q("Poprečne sile V"));
    ImgProgibi = NovaKartica(Q("Progibi w"));
    ImgReakcije = NovaKartica(Q("Reakcije"));
    MemoRezultati = new QPlainTextEdit;
    MemoRezultati->setReadOnly(true);
    MemoRezultati->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoRezultati->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoRezultati->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoRezultati->setFont(FontSazetka());
    PageRezultati->addTab(MemoRezultati, Q("Rezultati"));
    // Fit to width or natural size, for the picture tab in front.
    auto* prilagodi = new QToolButton(PageRezultati);
    prilagodi->setText(Q("Prilagodi širini"));
    prilagodi->setToolTip(
        Q("Slika prilagođena širini kartice ili u prirodnoj veličini (Ctrl + kotačić: "
          "povećanje)"));
    prilagodi->setCheckable(true);
    prilagodi->setAutoRaise(true);
    prilagodi->setFocusPolicy(Qt::NoFocus);
    PageRezultati->setCornerWidget(prilagodi, Qt::TopRightCorner);
    const auto osvjeziPrilagodi = [this, prilagodi] {
        const int k = PageRezultati->currentIndex();
        const bool slika = k >= 0 && k < BrojSlika;
        prilagodi->setEnabled(slika);
        const QSignalBlocker bez(prilagodi);
        prilagodi->setChecked(slika && Kartice[k]->Prilagodjeno());
    };
    connect(prilagodi, &QToolButton::toggled, this, [this](bool ukljuceno) {
        const int k = PageRezultati->currentIndex();
        if (k >= 0 && k < BrojSlika) Kartice[k]->PostaviPrilagodjeno(ukljuceno);
    });
    connect(PageRezultati, &QTabWidget::currentChanged, this, osvjeziPrilagodi);
    for (int k = 0; k < BrojSlika; ++k) {
        connect(Kartice[k], &TKarticaSlike::NacinPromijenjen, this, osvjeziPrilagodi);
        connect(Kartice[k], &TKarticaSlike::SpremanjeZatrazeno, this,
                [this, k] { SpremiSliku(k); });
    }
    osvjeziPrilagodi();
    // The keyboard starts in the first input and Tab runs down the input
    // column before it reaches the results.
    QWidget::setTabOrder(BtnWord, PageRezultati);
    EdProjekt->setFocus();

    // The tab bar always shows one tab; what matters is whether the user has
    // chosen one. Connected after the tabs exist, so only later changes count.
    connect(PageRezultati, &QTabWidget::currentChanged, this, [this] { Odabrana = true; });

    // Every change of an input, whichever control of the column it is in,
    // updates the caption's star and the notice over the results.
    for (QLineEdit* okvirUnosa : Sadrzaj->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        connect(okvirUnosa, &QLineEdit::textChanged, this, [this] { NakonIzmjene(); });
    connect(GridPolja, &QTableWidget::itemChanged, this, [this] { NakonIzmjene(); });
    for (QCheckBox* kvacica : Sadrzaj->findChildren<QCheckBox*>())
        connect(kvacica, &QCheckBox::toggled, this, [this] { NakonIzmjene(); });
    // A closed list changes only by the keyboard or a click when it has the
    // focus; the wheel over it scrolls the input column instead.
    for (QComboBox* lista : Sadrzaj->findChildren<QComboBox*>()) {
        connect(lista, &QComboBox::currentIndexChanged, this, [this] { NakonIzmjene(); });
        lista->setFocusPolicy(Qt::StrongFocus);
        lista->installEventFilter(this);
    }
}

QLabel* TFormMain::NoviLabel(int x, int y, const QString& natpis) {
    auto* label = new QLabel(natpis, Sadrzaj);
    label->move(x, y + PomakLabela);
    label->adjustSize();
    return label;
}

QLineEdit* TFormMain::NoviEdit(int x, int y, int sirina, const QString& tekst) {
    auto* edit = new QLineEdit(tekst, Sadrzaj);
    edit->setGeometry(x, y, sirina, edit->sizeHint().height());
    edit->setCursorPosition(0);
    return edit;
}

QLineEdit* TFormMain::NovoPolje(int x, int y, const QString& natpis, const QString& tekst) {
    NoviLabel(x, y, natpis);
    return NoviEdit(x + PomakPoljaUnosa, y, SirinaPoljaUnosa, tekst);
}

QCheckBox* TFormMain::NoviCheck(int x, int y, int sirina, const QString& natpis, bool kvacica) {
    auto* check = new QCheckBox(natpis, Sadrzaj);
    check->setGeometry(x, y, sirina, check->sizeHint().height());
    check->setChecked(kvacica);
    return check;
}

QLabel* TFormMain::NovaKartica(const QString& natpis) {
    auto* kartica = new TKarticaSlike;
    Kartice.at(static_cast<std::size_t>(PageRezultati->count())) = kartica;
    PageRezultati->addTab(kartica, natpis);
    return kartica->Slika();
}

QString TFormMain::Celija(int stupac, int red) const {
    if (red == 0) {
        const QTableWidgetItem* zaglavlje = GridPolja->horizontalHeaderItem(stupac);
        return zaglavlje ? zaglavlje->text() : QString();
    }
    const QTableWidgetItem* stavka = GridPolja->item(red - 1, stupac);
    return stavka ? stavka->text() : QString();
}

int TFormMain::BrojRedakaMreze() const {
    return GridPolja->rowCount() + 1;
}

void TFormMain::EdBrojPoljaChange() {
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

void TFormMain::CbSerijaChange() {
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

bool TFormMain::ProcitajUlaz() {
    // A value still being typed into a grid cell belongs to the input.
    GridPolja->PotvrdiUredjivanje();
    try {
        ::ProcitajUlaz(UlazProjekta(Projekt()), Ulaz);
        return true;
    } catch (const EGreskaUlaza& greska) {
        Dijalozi.Poruka(std::string("Greška u ulaznim podacima: ") + greska.what());
        FokusNaGresku(greska);
        return false;
    } catch (const std::exception& greska) {
        Dijalozi.Poruka(std::string("Greška u ulaznim podacima: ") + greska.what());
        return false;
    }
}

bool TFormMain::Izracunaj() {
    if (!ProcitajUlaz()) return false;
    try {
        Proracunaj(Ulaz, Rezultati);
        PrikaziRezultate();
        ProracunUspio();
        return true;
    } catch (const std::exception& greska) {
        Dijalozi.Poruka(std::string("Greška u proračunu: ") + greska.what());
        return false;
    }
}

void TFormMain::PrikaziRezultate() {
    // Everything is drawn and written off screen first: a failure part-way
    // leaves the last good results on screen instead of a mixture of two.
    std::array<QImage, BrojSlika> nove;
    NacrtajShemu(nove[0], Ulaz, Rezultati);
    NacrtajPresjek(nove[1], Rezultati.Profil, NazivCelika(Ulaz.Celik));
    NacrtajDijagram(nove[2], Ulaz, Rezultati, 0);
    NacrtajDijagram(nove[3], Ulaz, Rezultati, 1);
    NacrtajDijagram(nove[4], Ulaz, Rezultati, 2);
    NacrtajReakcije(nove[5], Ulaz, Rezultati);
    QStringList linije;
    for (const std::string& linija : SazetakRezultata(Ulaz, Rezultati))
        linije << QString::fromStdString(linija);

    for (int k = 0; k < BrojSlika; ++k) {
        Bitmape[k].swap(nove[k]);
        Kartice[k]->PostaviSliku(Bitmape[k]);
    }
    {
        // One update of the memo, reopened however this block is left.
        MemoRezultati->setUpdatesEnabled(false);
        const auto ponovo = [](QPlainTextEdit* memo) { memo->setUpdatesEnabled(true); };
        const std::unique_ptr<QPlainTextEdit, decltype(ponovo)> otvori(MemoRezultati, ponovo);
        MemoRezultati->clear();
        MemoRezultati->setPlainText(linije.join(QChar('\n')));
    }
    if (!Odabrana) {
        const QSignalBlocker bez(PageRezultati);
        PageRezultati->setCurrentIndex(0);
    }
}

void TFormMain::BtnProracunClick() {
    Izracunaj();
}

void TFormMain::BtnOdabirClick() {
    if (!ProcitajUlaz()) return;
    int nadjeni = -1;
    {
        TCekanje cekanje(Dijalozi);
        try {
            nadjeni = OdaberiProfil(Ulaz, Rezultati);
        } catch (const std::exception& greska) {
            // The search stops at the failing profile; nothing on screen changes.
            cekanje.Vrati();
            Dijalozi.Greska(DopuniTocku(greska.what()));
            return;
        }
    }
    try {
        // No profile passes: the largest of the series is the one analysed last.
        const int indeks = nadjeni < 0 ? BrojProfila(Ulaz.Serija) - 1 : nadjeni;
        {
            const QSignalBlocker bez(CbProfil);
            CbProfil->setCurrentIndex(indeks);
        }
        NakonIzmjene();
        PrikaziRezultate();
        ProracunUspio();
        Dijalozi.Poruka(PorukaOdabira(Ulaz, Rezultati, nadjeni));
    } catch (const std::exception& greska) {
        Dijalozi.Greska(DopuniTocku(greska.what()));
    }
}

void TFormMain::BtnWordClick() {
    // The report always describes a fresh analysis of what the window shows.
    if (!Izracunaj()) return;
    TCekanje cekanje(Dijalozi);
    try {
        Izvjestaj(Ulaz, Rezultati);
    } catch (const std::exception& greska) {
        // The hourglass would otherwise stand over the message box.
        cekanje.Vrati();
        Dijalozi.Poruka(std::string("Greška pri izradi Word dokumenta: ") + greska.what());
    }
}

// ------------------------------------------------------------ design files

QLineEdit* TFormMain::OkvirFaktora(std::size_t k) const {
    const std::array<QLineEdit*, BrojFaktora> faktori = {
        EdGamaGsup, EdGamaGinf, EdGamaQ,     EdGamaM0,      EdGamaM1, EdPsi0Q,
        EdPsi0S,    EdPsi0W,    EdGranicaUk, EdGranicaProm, EdLcr,    EdC1};
    return faktori.at(k);
}

TProjekt TFormMain::Projekt() const {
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
    for (std::size_t k = 0; k < t.Faktori.size(); ++k)
        t.Faktori[k] = OkvirFaktora(k)->text().toStdString();
    t.NacinMcr = CbNacinMcr->currentIndex();
    // The formula has no load position: saved as 0.
    t.HvatisteOpterecenja = t.NacinMcr == 0 ? 0 : CbHvatiste->currentIndex();
    return p;
}

void TFormMain::PostaviProjekt(const TProjekt& projekt) {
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
    CbNacinMcr->setCurrentIndex(t.NacinMcr);
    CbHvatiste->setEnabled(t.NacinMcr != 0);
    CbHvatiste->setCurrentIndex(t.NacinMcr == 0 ? 0 : t.HvatisteOpterecenja);
    for (std::size_t k = 0; k < t.Faktori.size(); ++k) {
        OkvirFaktora(k)->setText(Q(t.Faktori[k]));
        OkvirFaktora(k)->setCursorPosition(0);
    }
    EdProjekt->setCursorPosition(0);
    EdPozicija->setCursorPosition(0);
    GridPolja->setCurrentCell(0, 1);
    Ucitavanje = false;
    NakonIzmjene();
}

int TFormMain::ZapamcenihRedaka() const {
    return GridPolja->rowCount() + static_cast<int>(Skriveni.size());
}

bool TFormMain::Izmijenjeno() const {
    return ProjektUJson(Projekt()) != SpremljeniZapis;
}

std::string TFormMain::ZapisProracuna() const {
    TProjekt p = Projekt();
    p.Ulaz = UlazProjekta(p);
    p.BrojPolja = std::to_string(p.Ulaz.Polja.size());
    return ProjektUJson(p);
}

bool TFormMain::RezultatiZastarjeli() const {
    return !ObavijestZastarjelo->isHidden();
}

void TFormMain::ProracunUspio() {
    ZapisRezultata = ZapisProracuna();
    ObavijestZastarjelo->hide();
}

void TFormMain::OcistiRezultate() {
    for (int k = 0; k < BrojSlika; ++k) {
        Bitmape[k] = QImage();
        Kartice[k]->PostaviSliku(QImage());
    }
    MemoRezultati->clear();
    ZapisRezultata.clear();
    ObavijestZastarjelo->hide();
}

void TFormMain::NakonIzmjene() {
    if (Ucitavanje) return;
    ObavijestZastarjelo->setVisible(!ZapisRezultata.empty() && ZapisProracuna() != ZapisRezultata);
    PostaviNaslov();
}

void TFormMain::PostaviNaslov() {
    if (Datoteka.isEmpty()) {
        setWindowTitle(Q(NaslovProzora));
        return;
    }
    setWindowTitle(QFileInfo(Datoteka).fileName() + (Izmijenjeno() ? Q("*") : QString()) +
                   Q(" – ") + Q(NaslovProzora));
}

void TFormMain::NapraviIzbornik() {
    QMenu* datoteka = Izbornik->addMenu(Q("&Datoteka"));
    AkcNovi = datoteka->addAction(Q("&Novi"), this, [this] { NaredbaNovi(); });
    AkcNovi->setShortcut(QKeySequence::New);
    AkcOtvori = datoteka->addAction(Q("&Otvori…"), this, [this] { NaredbaOtvori(); });
    AkcOtvori->setShortcut(QKeySequence::Open);
    AkcSpremi = datoteka->addAction(Q("&Spremi"), this, [this] { NaredbaSpremi(); });
    AkcSpremi->setShortcut(QKeySequence::Save);
    AkcSpremiKao = datoteka->addAction(Q("Spremi &kao…"), this, [this] { NaredbaSpremiKao(); });
    AkcSpremiKao->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    datoteka->addSeparator();
    for (int i = 0; i < BrojNedavnih; ++i) {
        AkcNedavne[i] = datoteka->addAction(QString(), this, [this, i] {
            const QStringList nedavne = NedavneDatoteke();
            if (i >= nedavne.size()) return;
            GridPolja->PotvrdiUredjivanje();
            if (SmijeSeOdbaciti()) Otvori(nedavne[i]);
        });
        AkcNedavne[i]->setVisible(false);
    }
    datoteka->addSeparator();
    AkcIzvjestajKao =
        datoteka->addAction(Q("Spremi &izvještaj kao…"), this, [this] { NaredbaIzvjestajKao(); });
    datoteka->addSeparator();
    AkcIzlaz = datoteka->addAction(Q("&Izlaz"), this, [this] { close(); });
    AkcIzlaz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* pomoc = Izbornik->addMenu(Q("&Pomoć"));
    AkcOProgramu = pomoc->addAction(Q("&O programu"), this, [this] { NaredbaOProgramu(); });
    // F9 runs the calculation from anywhere in the window.
    AkcProracun = new QAction(Q("Proračun"), this);
    AkcProracun->setShortcut(Qt::Key_F9);
    connect(AkcProracun, &QAction::triggered, this, [this] { BtnProracunClick(); });
    addAction(AkcProracun);
    for (QAction* akcija : {AkcNovi, AkcOtvori, AkcSpremi, AkcSpremiKao, AkcIzlaz})
        addAction(akcija);
    OsvjeziNedavne();
}

void TFormMain::PrilagodiEkranu() {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran) return;
    // Where the screen has room the window keeps its designed size; on a
    // smaller one it fits the available area, caption bar included, and the
    // panes scroll.
    const QRect podrucje = ekran->availableGeometry();
    const int naslov = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int sirina = std::min(SirinaProzora, podrucje.width());
    const int visina = std::min(VisinaProzora, podrucje.height() - naslov);
    if (sirina < SirinaProzora || visina < VisinaProzora) {
        setMinimumSize(std::min(minimumSizeHint().width(), sirina), 0);
        resize(sirina, visina);
    }
    move(podrucje.left() + std::max(0, (podrucje.width() - width()) / 2),
         podrucje.top() + std::max(0, (podrucje.height() - height() - naslov) / 2));
}

QStringList TFormMain::NedavneDatoteke() const {
    QStringList nedavne = Postavke()->value(Q(KljucNedavnih)).toStringList();
    while (nedavne.size() > BrojNedavnih)
        nedavne.removeLast();
    return nedavne;
}

void TFormMain::DodajNedavnu(const QString& put) {
    QStringList nedavne = NedavneDatoteke();
    const QString apsolutni = QFileInfo(put).absoluteFilePath();
    nedavne.removeAll(apsolutni);
    nedavne.prepend(apsolutni);
    while (nedavne.size() > BrojNedavnih)
        nedavne.removeLast();
    Postavke()->setValue(Q(KljucNedavnih), nedavne);
    OsvjeziNedavne();
}

void TFormMain::OsvjeziNedavne() {
    const QStringList nedavne = NedavneDatoteke();
    for (int i = 0; i < BrojNedavnih; ++i) {
        const bool ima = i < nedavne.size();
        AkcNedavne[i]->setVisible(ima);
        if (ima) {
            QString ime = QFileInfo(nedavne[i]).fileName();
            ime.replace(QChar('&'), Q("&&"));
            AkcNedavne[i]->setText(Q("&") + QString::number(i + 1) + Q(" ") + ime);
            AkcNedavne[i]->setToolTip(nedavne[i]);
            AkcNedavne[i]->setStatusTip(nedavne[i]);
        }
    }
}

bool TFormMain::SmijeSeOdbaciti() {
    GridPolja->PotvrdiUredjivanje();
    if (!Izmijenjeno()) return true;
    const std::string pitanje =
        Datoteka.isEmpty()
            ? std::string("Spremiti izmjene?")
            : "Spremiti izmjene u " + QFileInfo(Datoteka).fileName().toStdString() + "?";
    switch (Dijalozi.PitajSpremanje(pitanje)) {
    case EOdgovor::Spremi:
        NaredbaSpremi();
        return !Izmijenjeno();
    case EOdgovor::Odbaci:
        return true;
    case EOdgovor::Odustani:
        break;
    }
    return false;
}

void TFormMain::NaredbaNovi() {
    if (!SmijeSeOdbaciti()) return;
    PostaviProjekt(PrimjerProjekta());
    Datoteka.clear();
    SpremljeniZapis = ProjektUJson(Projekt());
    OcistiRezultate();
    PostaviNaslov();
    EdProjekt->setFocus();
}

void TFormMain::NaredbaOtvori() {
    if (!SmijeSeOdbaciti()) return;
    const QString mapa = Datoteka.isEmpty() ? QDir::homePath() : QFileInfo(Datoteka).absolutePath();
    const std::string put =
        Dijalozi.DatotekaZaOtvaranje("Otvori projekt", mapa.toStdString(), FilterProjekta);
    if (!put.empty()) Otvori(QString::fromStdString(put));
}

bool TFormMain::Otvori(const QString& put) {
    TProjekt projekt;
    try {
        projekt = ProcitajProjekt(ProcitajDatoteku(QFile::encodeName(put).toStdString()));
        // A code the lists cannot show would leave a list blank, or (a load
        // position beside the formula) be quietly taken as 0 where the
        // calculator refuses the same file.
        ProvjeriKodoveIzvijanja(projekt.Ulaz);
    } catch (const std::exception& greska) {
        Dijalozi.Poruka("Greška pri otvaranju datoteke " + QFileInfo(put).fileName().toStdString() +
                        ": " + greska.what());
        return false;
    }
    PostaviProjekt(projekt);
    Datoteka = QFileInfo(put).absoluteFilePath();
    SpremljeniZapis = ProjektUJson(Projekt());
    OcistiRezultate();
    DodajNedavnu(Datoteka);
    PostaviNaslov();
    return true;
}

void TFormMain::NaredbaSpremi() {
    GridPolja->PotvrdiUredjivanje();
    if (Datoteka.isEmpty())
        NaredbaSpremiKao();
    else
        SpremiU(Datoteka);
}

void TFormMain::NaredbaSpremiKao() {
    GridPolja->PotvrdiUredjivanje();
    const QString prijedlog =
        Datoteka.isEmpty() ? QDir(QDir::homePath()).filePath(Q("projekt") + Q(NastavakProjekta))
                           : Datoteka;
    QString put = QString::fromStdString(
        Dijalozi.DatotekaZaSpremanje("Spremi projekt", prijedlog.toStdString(), FilterProjekta));
    if (put.isEmpty()) return;
    if (QFileInfo(put).suffix().isEmpty()) put += Q(NastavakProjekta);
    SpremiU(put);
}

bool TFormMain::SpremiU(const QString& put) {
    const TProjekt projekt = Projekt();
    const std::string zapis = ProjektUJson(projekt);
    // Written beside the old file and renamed over it only when complete: a
    // failed save leaves the old file as it was.
    QSaveFile datoteka(put);
    const QByteArray sadrzaj = QByteArray::fromStdString(zapis);
    if (!datoteka.open(QIODevice::WriteOnly) || datoteka.write(sadrzaj) != sadrzaj.size() ||
        !datoteka.commit()) {
        const QString razlog = datoteka.errorString();
        datoteka.cancelWriting();
        Dijalozi.Poruka("Greška pri spremanju datoteke " + QFileInfo(put).fileName().toStdString() +
                        ": " + razlog.toStdString() +
                        " Projekt nije spremljen; prethodna datoteka je nepromijenjena.");
        return false;
    }
    Datoteka = QFileInfo(put).absoluteFilePath();
    SpremljeniZapis = zapis;
    DodajNedavnu(Datoteka);
    PostaviNaslov();
    return true;
}

void TFormMain::NaredbaIzvjestajKao() {
    // The report always describes a fresh analysis of what the window shows.
    if (!Izracunaj()) return;
    const QString osnova = Datoteka.isEmpty() ? QDir(QDir::homePath()).filePath(Q("izvjestaj"))
                                              : QFileInfo(Datoteka).absolutePath() + Q("/") +
                                                    QFileInfo(Datoteka).completeBaseName();
    QString put = QString::fromStdString(Dijalozi.DatotekaZaSpremanje(
        "Spremi izvještaj", (osnova + Q(".docx")).toStdString(), FilterIzvjestaja));
    if (put.isEmpty()) return;
    if (QFileInfo(put).suffix().isEmpty()) put += Q(".docx");
    // The progress of a long conversion is shown by the saving itself.
    try {
        SpremanjeIzvjestaja(Ulaz, Rezultati, QFile::encodeName(put).toStdString());
    } catch (const std::exception& greska) {
        Dijalozi.Poruka(std::string("Greška pri izradi Word dokumenta: ") + greska.what());
    }
}

void TFormMain::NaredbaOProgramu() {
    Dijalozi.Poruka(std::string(NazivPrograma) + " " + VerzijaPrograma +
                    "\n\nProračun kontinuiranog čeličnog nosača od jednog toplo valjanog profila "
                    "IPE, HEA ili HEB prema HRN EN 1990 i HRN EN 1993-1-1: granična stanja "
                    "nosivosti (GSN) i uporabljivosti (GSU).");
}

void TFormMain::SpremiSliku(int k) {
    if (Bitmape.at(k).isNull()) return;
    const QString naziv = PageRezultati->tabText(k);
    const QString osnova =
        Datoteka.isEmpty() ? QDir::homePath() : QFileInfo(Datoteka).absolutePath();
    QString put = QString::fromStdString(Dijalozi.DatotekaZaSpremanje(
        "Spremi sliku", QDir(osnova).filePath(naziv + Q(".png")).toStdString(),
        "PNG slika (*.png)"));
    if (put.isEmpty()) return;
    if (QFileInfo(put).suffix().isEmpty()) put += Q(".png");
    QSaveFile datoteka(put);
    if (!datoteka.open(QIODevice::WriteOnly) || !Bitmape[k].save(&datoteka, "PNG") ||
        !datoteka.commit()) {
        const QString razlog = datoteka.errorString();
        datoteka.cancelWriting();
        Dijalozi.Poruka("Greška pri spremanju slike " + QFileInfo(put).fileName().toStdString() +
                        ": " + razlog.toStdString());
    }
}

void TFormMain::FokusNaGresku(const EGreskaUlaza& greska) {
    if (greska.Kljuc == "Polja") {
        const int red = greska.Polje - 1;
        const int stupac = greska.Stupac + 1;
        if (red < 0 || red >= GridPolja->rowCount()) return;
        GridPolja->setFocus();
        GridPolja->setCurrentCell(red, stupac);
        // The cell's editor opens with its text selected, ready to be retyped.
        GridPolja->editItem(GridPolja->item(red, stupac));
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

void TFormMain::showEvent(QShowEvent* dogadjaj) {
    QWidget::showEvent(dogadjaj);
    if (Prikazan) return;
    Prikazan = true;
    // The frame is known once the window is shown: it too must fit.
    const QScreen* ekran = screen();
    if (!ekran) return;
    const QRect podrucje = ekran->availableGeometry();
    const QRect ramka = frameGeometry();
    const int rubX = ramka.width() - width();
    const int rubY = ramka.height() - height();
    if (ramka.width() > podrucje.width() || ramka.height() > podrucje.height())
        resize(std::min(width(), podrucje.width() - rubX),
               std::min(height(), podrucje.height() - rubY));
    const QRect nova = frameGeometry();
    if (!podrucje.contains(nova))
        move(std::clamp(nova.left(), podrucje.left(),
                        std::max(podrucje.left(), podrucje.right() - nova.width() + 1)),
             std::clamp(nova.top(), podrucje.top(),
                        std::max(podrucje.top(), podrucje.bottom() - nova.height() + 1)));
}

void TFormMain::closeEvent(QCloseEvent* dogadjaj) {
    if (SmijeSeOdbaciti())
        dogadjaj->accept();
    else
        dogadjaj->ignore();
}

bool TFormMain::eventFilter(QObject* objekt, QEvent* dogadjaj) {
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
