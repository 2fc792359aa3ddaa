#include "GlavniProzor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Crtanje.h"
#include "Izvjestaj.h"
#include "ObavijestIzvjestaja.h"
#include "MrezaPolja.h"
#include "Odabir.h"
#include "Profili.h"
#include "Sazetak.h"
#include "Ulaz.h"

namespace {

constexpr int PomakLabela = 3;       // a label's text lines up with an edit box 3 px lower
constexpr int PomakPoljaUnosa = 120; // labelled input: edit box right of its label
constexpr int SirinaPoljaUnosa = 60;
constexpr int LijeviStupac = 8;   // x of the left labelled input of a row
constexpr int DesniStupac = 225;  // x of the right labelled input of a row
constexpr int RubSadrzaja = 8;    // free space below the last control of the column
constexpr int PrikazanihProfila = 20;
constexpr int VelicinaFonta = 8;
constexpr int VelicinaFontaSazetka = 9;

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

} // namespace

TFormMain::TFormMain(TDijalozi* dijalozi, TIzradaIzvjestaja izvjestaj, QWidget* roditelj)
    : QWidget(roditelj), VlastitiDijalozi(dijalozi ? nullptr : std::make_unique<TDijaloziQt>(this)),
      Dijalozi(dijalozi ? *dijalozi : *VlastitiDijalozi),
      Izvjestaj(izvjestaj ? std::move(izvjestaj) : [this](const TUlaz& ulaz, const TRezultati& rez) {
          IzradiIzvjestajSObavijescu(ulaz, rez, OtvaranjeIzvjestaja, *ObavijestIzvjestaja);
      }) {
    FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate() {
    // Every control starts with the example's value.
    const TUlazTekst primjer = PrimjerUlaza();
    // 1. Window, left column and results area.
    setWindowTitle(Q(NaslovProzora));
    setFont(FontProzora());
    resize(SirinaProzora, VisinaProzora);
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        // Centred; a screen smaller than the window keeps the caption bar on it.
        const QRect podrucje = ekran->availableGeometry();
        move(podrucje.left() + std::max(0, (podrucje.width() - SirinaProzora) / 2),
             podrucje.top() + std::max(0, (podrucje.height() - VisinaProzora) / 2));
    }
    auto* raspored = new QHBoxLayout(this);
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setSpacing(0);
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
    PageRezultati = new QTabWidget(this);
    auto* stupacRezultata = new QVBoxLayout;
    stupacRezultata->setContentsMargins(0, 0, 0, 0);
    stupacRezultata->setSpacing(0);
    stupacRezultata->addWidget(PageRezultati, 1);
    ObavijestIzvjestaja = new TObavijestIzvjestaja(this);
    stupacRezultata->addWidget(ObavijestIzvjestaja);
    raspored->addLayout(stupacRezultata, 1);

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
    GridPolja->setSelectionMode(QAbstractItemView::SingleSelection);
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
    ChkVlastitaTezina = NoviCheck(8, 350, 140, Q("Vlastita težina profila"), primjer.VlastitaTezina);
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
    ChkBTI =
        NoviCheck(8, 588, 300, Q("Provjeri BTI (tlačni pojas nije kontinuirano pridržan)"),
                  primjer.ProvjeriBTI);
    EdLcr = NovoPolje(LijeviStupac, 612, Q("Lcr [m] (0 = polje)"), Q(primjer.Faktori[10]));
    EdC1 = NovoPolje(DesniStupac, 612, Q("C1"), Q(primjer.Faktori[11]));

    BtnProracun = new QPushButton(Q("Proračun"), Sadrzaj);
    BtnProracun->setGeometry(8, 652, 130, 30);
    connect(BtnProracun, &QPushButton::clicked, this, [this] { BtnProracunClick(); });
    BtnOdabir = new QPushButton(Q("Automatski odabir profila"), Sadrzaj);
    BtnOdabir->setGeometry(146, 652, 150, 30);
    connect(BtnOdabir, &QPushButton::clicked, this, [this] { BtnOdabirClick(); });
    BtnWord = new QPushButton(Q("Ispis u Word"), Sadrzaj);
    BtnWord->setGeometry(304, 652, 130, 30);
    connect(BtnWord, &QPushButton::clicked, this, [this] { BtnWordClick(); });

    QLabel* napomena = NoviLabel(
        8, 696, Q("Napomena: unutarnji ležajevi su zglobni. Vjetar w: + prema dolje, – odizanje."));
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
    // The keyboard starts in the first input and Tab runs down the input
    // column before it reaches the results.
    QWidget::setTabOrder(BtnWord, PageRezultati);
    EdProjekt->setFocus();

    // The tab bar always shows one tab; what matters is whether the user has
    // chosen one. Connected after the tabs exist, so only later changes count.
    connect(PageRezultati, &QTabWidget::currentChanged, this, [this] { Odabrana = true; });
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
    auto* okvir = new QScrollArea;
    QPalette bijela = okvir->palette();
    bijela.setColor(QPalette::Window, Qt::white);
    okvir->setPalette(bijela);
    okvir->setBackgroundRole(QPalette::Window);
    okvir->viewport()->setAutoFillBackground(true);
    okvir->setWidgetResizable(false);
    auto* slika = new QLabel;
    slika->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    slika->setContentsMargins(0, 0, 0, 0);
    slika->resize(0, 0);
    okvir->setWidget(slika);
    PageRezultati->addTab(okvir, natpis);
    return slika;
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
    bool cijeli = false;
    int n = EdBrojPolja->text().trimmed().toInt(&cijeli);
    if (!cijeli) n = 1;
    n = std::clamp(n, 1, MaxBrojPolja);
    const int stari = GridPolja->rowCount();
    if (n == stari) return;
    GridPolja->setRowCount(n);
    // New spans start as copies of the last span that existed, the usual case
    // of a beam of equal spans.
    for (int red = stari + 1; red <= n; ++red) {
        GridPolja->setItem(red - 1, 0, NovaOznakaRetka(red, palette()));
        for (int stupac = 1; stupac < StupacaMreze; ++stupac)
            PostaviCeliju(*GridPolja, stupac, red - 1, Celija(stupac, stari));
    }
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
    TUlazTekst tekst;
    tekst.Projekt = EdProjekt->text().toStdString();
    tekst.Pozicija = EdPozicija->text().toStdString();
    for (int red = 1; red < BrojRedakaMreze(); ++red) {
        std::array<std::string, 5> polje;
        for (int stupac = 1; stupac < StupacaMreze; ++stupac)
            polje[stupac - 1] = Celija(stupac, red).toStdString();
        tekst.Polja.push_back(polje);
    }
    tekst.Serija = CbSerija->currentIndex();
    tekst.ProfilIdx = CbProfil->currentIndex();
    tekst.Celik = CbCelik->currentIndex();
    tekst.VlastitaTezina = ChkVlastitaTezina->isChecked();
    tekst.LijeviUpet = ChkLijeviUpet->isChecked();
    tekst.DesniUpet = ChkDesniUpet->isChecked();
    tekst.ProvjeriBTI = ChkBTI->isChecked();
    const std::array<const QLineEdit*, BrojFaktora> faktori = {
        EdGamaGsup, EdGamaGinf, EdGamaQ,     EdGamaM0,      EdGamaM1, EdPsi0Q,
        EdPsi0S,    EdPsi0W,    EdGranicaUk, EdGranicaProm, EdLcr,    EdC1};
    for (int i = 0; i < BrojFaktora; ++i)
        tekst.Faktori[i] = faktori[i]->text().toStdString();
    try {
        ::ProcitajUlaz(tekst, Ulaz);
        return true;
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
    NacrtajPresjek(nove[1], Rezultati.Profil, NaziviCelika.at(Ulaz.Celik));
    NacrtajDijagram(nove[2], Ulaz, Rezultati, 0);
    NacrtajDijagram(nove[3], Ulaz, Rezultati, 1);
    NacrtajDijagram(nove[4], Ulaz, Rezultati, 2);
    NacrtajReakcije(nove[5], Ulaz, Rezultati);
    QStringList linije;
    for (const std::string& linija : SazetakRezultata(Ulaz, Rezultati))
        linije << QString::fromStdString(linija);

    const std::array<QLabel*, BrojSlika> slike = {ImgShema,    ImgPresjek, ImgMomenti,
                                                  ImgPoprecne, ImgProgibi, ImgReakcije};
    for (int k = 0; k < BrojSlika; ++k) {
        Bitmape[k].swap(nove[k]);
        slike[k]->setPixmap(QPixmap::fromImage(Bitmape[k]));
        slike[k]->adjustSize();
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
        PrikaziRezultate();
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
