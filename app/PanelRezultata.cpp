/*
 * Builds the results side of the window and fills it from one calculation. The constructor stacks
 * a stale-results notice, a warnings notice, the result tabs and the report notice. It makes one
 * picture tab per drawing, puts a table under the reactions picture, and adds a text summary tab
 * with a buckling table. Prikazi draws and writes everything first, then swaps it in, and gives
 * each beam picture a callback that redraws it at the width it is shown; Ocisti empties it all.
 * For a picture, tab index k, KarticeSlika[k] and Bitmape[k] always refer to the same drawing.
 */
#include "PanelRezultata.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "Brojevi.h"
#include "Crtanje.h"
#include "KarticaSlike.h"
#include "ObavijestIzvjestaja.h"
#include "Postavke.h"
#include "Sazetak.h"
#include "TablicaIzvijanja.h"

namespace {

constexpr int VelicinaFontaSazetka = 9;

// Short form for turning this file's UTF-8 literals into QString.
QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// "Courier New", else the system's own monospaced font, else the Liberation
// Mono the program carries: the summary's columns line up on every system.
QFont FontSazetka() {
    // The families are tried in the listed order. The style hint and fixed pitch steer the
    // fallback towards a monospaced face if none of them is installed.
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"),
                      QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                      QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(VelicinaFontaSazetka);
    return font;
}

} // namespace

// Starts from the screen layout and switches it to paper style, with labels placed at the
// supports.
TIzgledSlika IzgledZaSirinu(int sirina) {
    TIzgledSlika izgled = IzgledZaZaslon();
    izgled.ZaPapir = true;
    izgled.OznakePoLezajevima = true;
    // No printed width: the text at its designed point size, the beam drawn
    // natively across the width asked for.
    izgled.Sirina = sirina > 0 ? std::max(sirina, NajmanjaSirinaPrikaza) : 0;
    return izgled;
}

// Draws picture k in the order of the tabs made in the constructor: 0 is the scheme, 1 the
// cross-section, 5 the reactions, and 2 to 4 the diagrams, passed on as 0 to 2. E.g. k = 3 draws
// diagram 1, the shear-force tab.
void NacrtajZaPrikaz(QImage& slika, int k, const TUlaz& ulaz, const TRezultati& rez, int sirina) {
    const TIzgledSlika izgled = IzgledZaSirinu(sirina);
    switch (k) {
    case 0:
        NacrtajShemu(slika, ulaz, rez, izgled);
        break;
    case 1:
        NacrtajPresjek(slika, rez.Profil, NazivCelika(ulaz.Celik), izgled);
        break;
    case 5:
        NacrtajReakcije(slika, ulaz, rez, izgled);
        break;
    default:
        NacrtajDijagram(slika, ulaz, rez, k - 2, izgled);
        break;
    }
}

namespace {

// The settings key holding the fit choice of picture tab k, e.g. Slike/PrilagodiSirini2 for the
// moments tab.
QString KljucPrilagodbe(int k) {
    return QStringLiteral("Slike/PrilagodiSirini%1").arg(k);
}

} // namespace

// The order of construction matters. The picture tabs must exist before the fit button's handlers
// index KarticeSlika, and the Odabrana handler is connected last.
TPanelRezultata::TPanelRezultata(QWidget* roditelj) : QWidget(roditelj) {
    setObjectName(QStringLiteral("PanelRezultata"));
    auto* desno = new QVBoxLayout(this);
    desno->setContentsMargins(0, 0, 0, 0);
    desno->setSpacing(0);
    // Hidden until PostaviZastarjelo shows it. It fills its own background from the palette set
    // below.
    ObavijestZastarjelo = new QLabel(Q(PorukaZastarjelo), this);
    ObavijestZastarjelo->setObjectName(QStringLiteral("ObavijestZastarjelo"));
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
    // The input's plausibility warnings over the results they came with.
    ObavijestUpozorenja = new QLabel(this);
    ObavijestUpozorenja->setObjectName(QStringLiteral("ObavijestUpozorenja"));
    ObavijestUpozorenja->setWordWrap(true);
    ObavijestUpozorenja->setTextFormat(Qt::PlainText);
    ObavijestUpozorenja->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ObavijestUpozorenja->setContentsMargins(8, 4, 8, 4);
    ObavijestUpozorenja->setAutoFillBackground(true);
    {
        QPalette narancasta = ObavijestUpozorenja->palette();
        narancasta.setColor(QPalette::Window, QColor(255, 214, 170));
        narancasta.setColor(QPalette::WindowText, Qt::black);
        ObavijestUpozorenja->setPalette(narancasta);
    }
    ObavijestUpozorenja->hide();
    desno->addWidget(ObavijestUpozorenja);
    PageRezultati = new QTabWidget(this);
    PageRezultati->setObjectName(QStringLiteral("PageRezultati"));
    // On a narrow screen the results give way (their tabs scroll), never the
    // input column.
    PageRezultati->setMinimumSize(1, 1);
    // Stretch 1 gives the tabs all spare height; the notices above and below keep their own
    // heights.
    desno->addWidget(PageRezultati, 1);
    Obavijest = new TObavijestIzvjestaja(this);
    Obavijest->setObjectName(QStringLiteral("ObavijestIzvjestaja"));
    desno->addWidget(Obavijest);

    // Each NovaKartica call takes the next index, so these six names become tabs and KarticeSlika
    // entries 0 to 5 in this order, the order NacrtajZaPrikaz expects.
    for (const char* naziv :
         {"Shema", "Presjek", "Momenti M", "Poprečne sile V", "Progibi w", "Reakcije"})
        NovaKartica(Q(naziv));
    {
        // Under the reactions picture: the characteristic reactions of each
        // action, what the supporting structure is designed for.
        auto* kartica = KarticeSlika[5];
        auto* stranica = new QWidget;
        auto* stupac = new QVBoxLayout(stranica);
        stupac->setContentsMargins(0, 0, 0, 0);
        stupac->setSpacing(2);
        // The reactions picture is taken out of the tabs and put above a table in a new page. That
        // page goes back at the same index under the same title, so tab 5 still matches
        // KarticeSlika[5] although the tab's widget is now the page.
        const int indeks = PageRezultati->indexOf(kartica);
        const QString naziv = PageRezultati->tabText(indeks);
        PageRezultati->removeTab(indeks);
        stupac->addWidget(kartica, 3);
        kartica->show(); // a tab page taken out of the tabs stays hidden otherwise
        auto* naslov = new QLabel(Q("Karakteristične reakcije po djelovanjima [kN] – pozitivno "
                                    "prema gore (max / min po rasporedu promjenjivih djelovanja)"));
        naslov->setContentsMargins(4, 4, 4, 0);
        QFont podebljani = naslov->font();
        podebljani.setBold(true);
        naslov->setFont(podebljani);
        stupac->addWidget(naslov);
        // Read-only, without row numbers, and with rows as high as one line of text plus a small
        // margin.
        TablicaReakcija = new QTableWidget;
        TablicaReakcija->setObjectName(QStringLiteral("TablicaReakcija"));
        TablicaReakcija->setEditTriggers(QAbstractItemView::NoEditTriggers);
        TablicaReakcija->verticalHeader()->hide();
        TablicaReakcija->verticalHeader()->setDefaultSectionSize(
            TablicaReakcija->fontMetrics().height() + 6);
        TablicaReakcija->setSelectionMode(QAbstractItemView::ContiguousSelection);
        // Picture and table share the page's height in the ratio 3 : 2.
        stupac->addWidget(TablicaReakcija, 2);
        PageRezultati->insertTab(indeks, stranica, naziv);
    }
    // No wrapping and both scroll bars always on, so the summary's lines are never broken.
    MemoRezultati = new QPlainTextEdit;
    MemoRezultati->setObjectName(QStringLiteral("MemoRezultati"));
    MemoRezultati->setReadOnly(true);
    MemoRezultati->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoRezultati->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoRezultati->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoRezultati->setFont(FontSazetka());
    // The summary as designed, and under it the buckling check of each span.
    auto* stranica = new QWidget;
    auto* stupac = new QVBoxLayout(stranica);
    stupac->setContentsMargins(0, 0, 0, 0);
    stupac->setSpacing(2);
    stupac->addWidget(MemoRezultati, 3);
    NaslovBTI = new QLabel(Q("Bočno-torzijsko izvijanje po poljima (HRN EN 1993-1-1, 6.3.2)"));
    NaslovBTI->setObjectName(QStringLiteral("NaslovBTI"));
    NaslovBTI->setContentsMargins(4, 4, 4, 0);
    QFont podebljani = NaslovBTI->font();
    podebljani.setBold(true);
    NaslovBTI->setFont(podebljani);
    stupac->addWidget(NaslovBTI);
    TablicaBTI = new QTableWidget;
    TablicaBTI->setObjectName(QStringLiteral("TablicaBTI"));
    TablicaBTI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablicaBTI->verticalHeader()->hide();
    TablicaBTI->setSelectionMode(QAbstractItemView::ContiguousSelection);
    TablicaBTI->setWordWrap(false);
    TablicaBTI->verticalHeader()->setDefaultSectionSize(TablicaBTI->fontMetrics().height() + 6);
    stupac->addWidget(TablicaBTI, 2);
    // Both stay hidden until PrikaziTablicuBTI gets a table with a header.
    NaslovBTI->hide();
    TablicaBTI->hide();
    // Added after the picture tabs, so its index follows all of them.
    PageRezultati->addTab(stranica, Q("Rezultati"));
    // Fit to width or natural size, for the picture tab in front.
    auto* prilagodi = new QToolButton(PageRezultati);
    prilagodi->setObjectName(QStringLiteral("BtnPrilagodi"));
    prilagodi->setText(Q("Prilagodi širini"));
    prilagodi->setToolTip(
        Q("Slika prilagođena širini kartice ili u prirodnoj veličini (Ctrl + kotačić: "
          "povećanje)"));
    prilagodi->setCheckable(true);
    prilagodi->setAutoRaise(true);
    // NoFocus keeps the button out of the Tab order.
    prilagodi->setFocusPolicy(Qt::NoFocus);
    PageRezultati->setCornerWidget(prilagodi, Qt::TopRightCorner);
    // Brings the button in line with the tab in front: enabled only on a picture tab, and checked
    // when that tab is fitted.
    const auto osvjeziPrilagodi = [this, prilagodi] {
        const int k = PageRezultati->currentIndex();
        const bool slika = k >= 0 && k < BrojSlika;
        prilagodi->setEnabled(slika);
        // Signals are blocked so that setting the check state here does not come back through
        // toggled and set the tab's fit as if the user had chosen it.
        const QSignalBlocker bez(prilagodi);
        prilagodi->setChecked(slika && KarticeSlika[k]->Prilagodjeno());
    };
    // A user toggle applies to whichever picture tab is in front. On other tabs the index check
    // skips it.
    connect(prilagodi, &QToolButton::toggled, this, [this](bool ukljuceno) {
        const int k = PageRezultati->currentIndex();
        if (k >= 0 && k < BrojSlika) KarticeSlika[k]->PostaviPrilagodjeno(ukljuceno);
    });
    connect(PageRezultati, &QTabWidget::currentChanged, this, osvjeziPrilagodi);
    for (int k = 0; k < BrojSlika; ++k) {
        connect(KarticeSlika[k], &TKarticaSlike::NacinPromijenjen, this, osvjeziPrilagodi);
        // Each tab's save request is passed on with its index, so the receiver knows which picture
        // to save.
        connect(KarticeSlika[k], &TKarticaSlike::SpremanjeZatrazeno, this,
                [this, k] { emit SpremanjeSlike(k); });
    }
    // The fit of each picture tab as the user left it.
    {
        // A stored choice is applied with the tab's signals blocked, so neither osvjeziPrilagodi
        // nor a saving handler runs for it. With nothing stored, the tab keeps its own mode.
        const auto postavke = Postavke();
        for (int k = 0; k < BrojSlika; ++k) {
            const QSignalBlocker bez(KarticeSlika[k]);
            // Never chosen: the tab decides by the picture's width.
            const QVariant izbor = postavke->value(KljucPrilagodbe(k));
            if (izbor.isValid()) KarticeSlika[k]->PostaviPrilagodjeno(izbor.toBool());
            // Later mode changes are saved only while Samostalno() is false for that tab.
            connect(KarticeSlika[k], &TKarticaSlike::NacinPromijenjen, this, [this, k] {
                if (!KarticeSlika[k]->Samostalno())
                    Postavke()->setValue(KljucPrilagodbe(k), KarticeSlika[k]->Prilagodjeno());
            });
        }
    }
    // Run once so the button matches the tab in front before any signal has fired.
    osvjeziPrilagodi();
    // The tab bar always shows one tab; what matters is whether the user has
    // chosen one. Connected after the tabs exist, so only later changes count.
    connect(PageRezultati, &QTabWidget::currentChanged, this, [this] { Odabrana = true; });
}

// The tab count before adding is both the new tab's index and its slot in KarticeSlika. at()
// throws if there are more tabs than slots.
void TPanelRezultata::NovaKartica(const QString& natpis) {
    auto* kartica = new TKarticaSlike;
    KarticeSlika.at(static_cast<std::size_t>(PageRezultati->count())) = kartica;
    PageRezultati->addTab(kartica, natpis);
}

QWidget* TPanelRezultata::Kartice() const {
    return PageRezultati;
}

QString TPanelRezultata::NazivKartice(int k) const {
    return PageRezultati->tabText(k);
}

void TPanelRezultata::Prikazi(const TUlaz& ulaz, const TRezultati& rez) {
    // Everything is drawn and written off screen first: a failure part-way
    // leaves the last good results on screen instead of a mixture of two.
    // The window draws its pictures for the view, at their natural width
    // here; `--slike` and the report keep theirs.
    std::array<QImage, BrojSlika> nove;
    // Width 0 draws each picture at its natural width, as IzgledZaSirinu sets it.
    for (int k = 0; k < BrojSlika; ++k)
        NacrtajZaPrikaz(nove[k], k, ulaz, rez, 0);
    QStringList linije;
    for (const std::string& linija : SazetakRezultata(ulaz, rez))
        linije << QString::fromStdString(linija);
    const TTablicaIzvijanja bti = TablicaIzvijanja(ulaz, rez);

    for (int k = 0; k < BrojSlika; ++k) {
        // swap hands the new image to Bitmape and leaves the old one in nove, which is dropped
        // when the function returns.
        Bitmape[k].swap(nove[k]);
        KarticeSlika[k]->PostaviSliku(Bitmape[k]);
    }
    // The pictures along the beam are drawn again for the width they are
    // shown at (fitted or zoomed), their text at its point size; the
    // cross-section keeps its fixed layout.
    const auto u = std::make_shared<const TUlaz>(ulaz);
    const auto r = std::make_shared<const TRezultati>(rez);
    // The cross-section (k = 1) keeps the image drawn above and gets no callback.
    for (int k = 0; k < BrojSlika; ++k)
        if (k != 1)
            KarticeSlika[k]->PostaviCrtaca([u, r, k](int sirina) {
                QImage slika;
                NacrtajZaPrikaz(slika, k, *u, *r, sirina);
                return slika;
            });
    PrikaziReakcije(ulaz, rez);
    {
        // One update of the memo, reopened however this block is left.
        MemoRezultati->setUpdatesEnabled(false);
        const auto ponovo = [](QPlainTextEdit* memo) { memo->setUpdatesEnabled(true); };
        // The deleter does not delete the memo. It only re-enables updates when the guard leaves
        // scope, even through an exception.
        const std::unique_ptr<QPlainTextEdit, decltype(ponovo)> otvori(MemoRezultati, ponovo);
        MemoRezultati->clear();
        MemoRezultati->setPlainText(linije.join(QChar('\n')));
    }
    PrikaziTablicuBTI(bti);
    // The warnings text is a heading line followed by one bullet line per warning. The bar is
    // shown only when there is at least one warning.
    QStringList upozorenja{Q(NaslovUpozorenja)};
    for (const std::string& u : ulaz.Upozorenja)
        upozorenja << QString::fromStdString("• " + u);
    ObavijestUpozorenja->setText(upozorenja.join(QChar('\n')));
    ObavijestUpozorenja->setVisible(!ulaz.Upozorenja.empty());
    // Until the user has picked a tab, each new result brings the first tab to the front. Signals
    // are blocked so this switch does not count as the user's pick.
    if (!Odabrana) {
        const QSignalBlocker bez(PageRezultati);
        PageRezultati->setCurrentIndex(0);
    }
}

void TPanelRezultata::PrikaziTablicuBTI(const TTablicaIzvijanja& tablica) {
    // An empty header means there is no buckling table. Title and table are hidden, and the table
    // is left with no columns or rows.
    const bool ima = !tablica.Zaglavlje.empty();
    NaslovBTI->setVisible(ima);
    TablicaBTI->setVisible(ima);
    TablicaBTI->clear();
    TablicaBTI->setColumnCount(static_cast<int>(tablica.Zaglavlje.size()));
    TablicaBTI->setRowCount(static_cast<int>(tablica.Redci.size()));
    for (std::size_t s = 0; s < tablica.Zaglavlje.size(); ++s)
        TablicaBTI->setHorizontalHeaderItem(
            static_cast<int>(s),
            new QTableWidgetItem(QString::fromStdString(tablica.Zaglavlje[s])));
    // Each row must have no more cells than the header has columns, since every cell's column name
    // is read from the header.
    for (std::size_t r = 0; r < tablica.Redci.size(); ++r)
        for (std::size_t s = 0; s < tablica.Redci[r].size(); ++s) {
            auto* stavka = new QTableWidgetItem(QString::fromStdString(tablica.Redci[r][s]));
            // Numbers line up on the right, texts on the left.
            const std::string& stupac = tablica.Zaglavlje[s];
            // rfind at position 0 tests for a prefix. Any header beginning with either of the two
            // prefixes counts as text, while the other two names must match exactly.
            const bool tekst = stupac == "Mcr prema" || stupac.rfind("Mjerodavni segment", 0) == 0 ||
                               stupac == "Raspored opterećenja" ||
                               stupac.rfind("Bočna pridržanja", 0) == 0;
            stavka->setTextAlignment(Qt::AlignVCenter | (tekst ? Qt::AlignLeft : Qt::AlignRight));
            TablicaBTI->setItem(static_cast<int>(r), static_cast<int>(s), stavka);
        }
    TablicaBTI->resizeColumnsToContents();
}

void TPanelRezultata::PrikaziReakcije(const TUlaz& ulaz, const TRezultati& rez) {
    const char* const zaglavlje[] = {"Ležaj",  "x [m]",  "Gk",     "Qk max", "Qk min",
                                     "Sk max", "Sk min", "Wk max", "Wk min"};
    TablicaReakcija->clear();
    TablicaReakcija->setColumnCount(9);
    for (int s = 0; s < 9; ++s)
        TablicaReakcija->setHorizontalHeaderItem(s, new QTableWidgetItem(Q(zaglavlje[s])));
    // Supports are one more than spans and are lettered from A; e.g. 3 spans give 4 rows, A to D.
    // Every result vector read below must hold at least that many entries.
    const int lezajeva = ulaz.BrojPolja + 1;
    TablicaReakcija->setRowCount(lezajeva);
    for (int i = 0; i < lezajeva; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const double vrijednosti[] = {rez.XLezaj[u], rez.Gk[u],    rez.QkMax[u], rez.QkMin[u],
                                      rez.SkMax[u],  rez.SkMin[u], rez.WkMax[u], rez.WkMin[u]};
        TablicaReakcija->setItem(i, 0, new QTableWidgetItem(QString(QChar('A' + i))));
        // Eight values fill columns 1 to 8, each passed to FormatirajBroj with 2 and
        // right-aligned.
        for (int s = 0; s < 8; ++s) {
            auto* stavka =
                new QTableWidgetItem(QString::fromStdString(FormatirajBroj(vrijednosti[s], 2)));
            stavka->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
            TablicaReakcija->setItem(i, s + 1, stavka);
        }
    }
    TablicaReakcija->resizeColumnsToContents();
}

// Empties every part that Prikazi fills and hides all three notices. The empty table passed to
// PrikaziTablicuBTI hides the buckling table as well.
void TPanelRezultata::Ocisti() {
    PrikaziTablicuBTI({});
    // clearContents keeps the header items, and zero rows then leaves only the header.
    TablicaReakcija->clearContents();
    TablicaReakcija->setRowCount(0);
    for (int k = 0; k < BrojSlika; ++k) {
        Bitmape[k] = QImage();
        KarticeSlika[k]->PostaviSliku(QImage());
    }
    MemoRezultati->clear();
    ObavijestZastarjelo->hide();
    ObavijestUpozorenja->clear();
    ObavijestUpozorenja->hide();
    // The report of another design is no longer this one's.
    Obavijest->hide();
}

// isHidden reads the bar's own flag, so the text is returned whenever the last result had
// warnings, even while the panel itself is off screen. Otherwise the result is an empty string.
QString TPanelRezultata::Upozorenja() const {
    return ObavijestUpozorenja->isHidden() ? QString() : ObavijestUpozorenja->text();
}

void TPanelRezultata::PostaviZastarjelo(bool zastarjelo) {
    ObavijestZastarjelo->setVisible(zastarjelo);
}

// Reads the bar's own flag, as set by PostaviZastarjelo and cleared by Ocisti, whether or not the
// window is shown.
bool TPanelRezultata::Zastarjelo() const {
    return !ObavijestZastarjelo->isHidden();
}
