#include "GlavniProzor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTextBrowser>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "KarticaSlike.h"
#include "ObavijestIzvjestaja.h"
#include "Postavke.h"
#include "Odabir.h"
#include "Poruke.h"
#include "SpremanjeIzvjestaja.h"
#include "SustavProzora.h"
#include "Ulaz.h"
#include "UlazJson.h"
#include "Verzija.h"

namespace {

constexpr int VelicinaFonta = 8;

const char* const FilterProjekta = "Nostrel EC3 projekt (*.nostrel)";
const char* const FilterWorda = "Word dokument (*.docx)";
const char* const FilterIzvjestaja = "Word dokument (*.docx);;PDF dokument (*.pdf)";
const char* const KljucGeometrije = "Prozor/Geometrija";

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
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

// The program's icon (drawn from its SVG at the sizes systems ask for).
QIcon IkonaPrograma() {
    QIcon ikona;
    for (const int velicina : {16, 24, 32, 48, 64, 256})
        ikona.addFile(QStringLiteral(":/ikona/nostrel-%1.png").arg(velicina),
                      QSize(velicina, velicina));
    return ikona;
}

} // namespace

TFormMain::TFormMain(TDijalozi* dijalozi, TIzradaIzvjestaja izvjestaj, QWidget* roditelj,
                     TSpremanjeIzvjestaja spremanje)
    : QWidget(roditelj), VlastitiDijalozi(dijalozi ? nullptr : std::make_unique<TDijaloziQt>(this)),
      Dijalozi(dijalozi ? *dijalozi : *VlastitiDijalozi),
      Izvjestaj(izvjestaj ? std::move(izvjestaj) : [this](const TUlaz& ulaz, const TRezultati& rez) {
          IzradiIzvjestajSObavijescu(ulaz, rez, OtvaranjeIzvjestaja, Izlazi->ObavijestIzvjestaja());
      }),
      SpremanjeIzvjestaja(spremanje ? std::move(spremanje)
                                    : [this](const TUlaz& ulaz, const TRezultati& rez,
                                             const std::string& put) {
                                          return SpremiIzvjestajSNapretkom(this, ulaz, rez, put);
                                      }) {
    setWindowTitle(Q(NaslovProzora));
    // The title bar, the taskbar and Alt+Tab; its dialogs take it too.
    setWindowIcon(IkonaPrograma());
    setFont(FontProzora());
    resize(SirinaProzora, VisinaProzora);
    // The menu bar and the notices over and under the results take their
    // height from the panes below them: the window keeps its size.
    auto* okvir = new QVBoxLayout(this);
    okvir->setContentsMargins(0, 0, 0, 0);
    okvir->setSpacing(0);
    Izbornik = new QMenuBar(this);
    Izbornik->setObjectName(QStringLiteral("Izbornik"));
    okvir->setMenuBar(Izbornik);
    auto* raspored = new QHBoxLayout;
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setSpacing(0);
    okvir->addLayout(raspored, 1);
    Ulazi = new TPanelUlaza(this);
    raspored->addWidget(Ulazi);
    Izlazi = new TPanelRezultata(this);
    raspored->addWidget(Izlazi, 1);

    connect(Ulazi, &TPanelUlaza::Izmjena, this, [this](QWidget* izvor) { NakonIzmjene(izvor); });
    connect(Ulazi, &TPanelUlaza::ProracunZatrazen, this, [this] { BtnProracunClick(); });
    connect(Ulazi, &TPanelUlaza::OdabirZatrazen, this, [this] { BtnOdabirClick(); });
    connect(Ulazi, &TPanelUlaza::IzvjestajZatrazen, this, [this] { BtnWordClick(); });
    connect(Ulazi, &TPanelUlaza::IzvjestajKaoZatrazen, this, [this] { NaredbaIzvjestajKao(); });
    connect(Ulazi, &TPanelUlaza::Poruka, this,
            [this](const QString& tekst) { Dijalozi.Poruka(tekst.toStdString()); });
    connect(Izlazi, &TPanelRezultata::SpremanjeSlike, this, [this](int k) { SpremiSliku(k); });
    // The keyboard starts in the first input and Tab runs down the input
    // column before it reaches the results.
    QWidget::setTabOrder(Ulazi->ZadnjaKontrola(), Izlazi->Kartice());
    Ulazi->FokusNaPocetak();

    NapraviIzbornik();
    PrilagodiEkranu();
    Dokument.Novi(ProjektUJson(Projekt()));
    PocniPovijest();
    PostaviNaslov();
    // A box that loses the keyboard ends its step.
    PracenjeFokusa = connect(qApp, &QApplication::focusChanged, this, [this] {
        ZabiljeziKorak();
        Povijest.ZatvoriGrupu();
        OsvjeziUredi();
    });
    // Ctrl+Z and Ctrl+Y undo the design, also in a box that has the keyboard
    // (which would otherwise undo only its own typing).
    qApp->installEventFilter(this);
}

TFormMain::~TFormMain() {
    // The controls are destroyed after this body, moving the keyboard as they
    // go: nothing of the application may call back into the half-gone window.
    disconnect(PracenjeFokusa);
    qApp->removeEventFilter(this);
}

// ------------------------------------------------------------ calculation

bool TFormMain::ProcitajUlaz() {
    // A value still being typed into a grid cell belongs to the input.
    Ulazi->PotvrdiUredjivanje();
    try {
        Ulazi->ProvjeriOpterecenja();
        ::ProcitajUlaz(UlazProjekta(Projekt()), UlazProracuna);
        return true;
    } catch (const EGreskaUlaza& izvorna) {
        const EGreskaUlaza greska = Ulazi->GreskaURetku(izvorna);
        // The field named by its label in the window.
        Dijalozi.Poruka(PrefiksUlaz + greska.Poruka());
        Ulazi->FokusNaGresku(greska);
        return false;
    } catch (const std::exception& greska) {
        Dijalozi.Poruka(PrefiksUlaz + std::string(greska.what()));
        return false;
    }
}

bool TFormMain::Izracunaj() {
    if (!ProcitajUlaz()) return false;
    try {
        Proracunaj(UlazProracuna, RezultatiProracuna);
        PrikaziRezultate();
        ProracunUspio();
        return true;
    } catch (const std::exception& greska) {
        Dijalozi.Poruka(PrefiksProracun + std::string(greska.what()));
        return false;
    }
}

void TFormMain::PrikaziRezultate() {
    Izlazi->Prikazi(UlazProracuna, RezultatiProracuna);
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
            nadjeni = OdaberiProfil(UlazProracuna, RezultatiProracuna);
        } catch (const std::exception& greska) {
            // The search stops at the failing profile; nothing on screen changes.
            cekanje.Vrati();
            Dijalozi.Greska(DopuniTocku(greska.what()));
            return;
        }
    }
    try {
        // No profile passes: the largest of the series is the one analysed last.
        Ulazi->PostaviProfil(nadjeni < 0 ? BrojProfila(UlazProracuna.Serija) - 1 : nadjeni);
        PrikaziRezultate();
        ProracunUspio();
        Dijalozi.Poruka(PorukaOdabira(UlazProracuna, RezultatiProracuna, nadjeni));
    } catch (const std::exception& greska) {
        Dijalozi.Greska(DopuniTocku(greska.what()));
    }
}

void TFormMain::BtnWordClick() {
    // The report always describes a fresh analysis of what the window shows.
    if (!Izracunaj()) return;
    TCekanje cekanje(Dijalozi);
    try {
        Izvjestaj(UlazProracuna, RezultatiProracuna);
    } catch (const EIzvjestajNijeOtvoren& greska) {
        // The report was made; only showing it failed.
        cekanje.Vrati();
        SpremiNeotvoreniIzvjestaj(greska.Put);
    } catch (const std::exception& greska) {
        // The hourglass would otherwise stand over the message box.
        cekanje.Vrati();
        Dijalozi.Poruka(PrefiksIzvjestaj + std::string(greska.what()));
    }
}

std::string TFormMain::ZapisProracuna() const {
    TProjekt p = Projekt();
    p.Ulaz = UlazProjekta(p);
    p.BrojPolja = std::to_string(p.Ulaz.Polja.size());
    return ProjektUJson(p);
}

void TFormMain::ProracunUspio() {
    ZapisRezultata = ZapisProracuna();
    Izlazi->PostaviZastarjelo(false);
}

void TFormMain::OcistiRezultate() {
    Izlazi->ObavijestIzvjestaja().OcistiNeuspjeh();
    Izlazi->Ocisti();
    ZapisRezultata.clear();
}

void TFormMain::NakonIzmjene(QWidget* izvor) {
    Izlazi->ObavijestIzvjestaja().OcistiNeuspjeh();
    Izlazi->PostaviZastarjelo(!ZapisRezultata.empty() && ZapisProracuna() != ZapisRezultata);
    PostaviNaslov();
    if (Vracanje) return;
    // Typing in a box that has the keyboard is one step per box; a paste, a
    // Delete of a block, the automatic selection are one step each however
    // many cells they change: the step is taken when the event is over.
    auto* okvir = qobject_cast<QLineEdit*>(izvor);
    const void* grupa = okvir && okvir->hasFocus() ? okvir : nullptr;
    if (!KorakNaCekanju) {
        KorakNaCekanju = true;
        GrupaKoraka = grupa;
        QTimer::singleShot(0, this, [this] { ZabiljeziKorak(); });
    } else if (GrupaKoraka != grupa) {
        GrupaKoraka = nullptr;
    }
}

// ------------------------------------------------------------ undo

void TFormMain::ZabiljeziKorak() {
    if (!KorakNaCekanju) return;
    KorakNaCekanju = false;
    Povijest.Zabiljezi(Projekt(), GrupaKoraka);
    OsvjeziUredi();
}

void TFormMain::PocniPovijest() {
    KorakNaCekanju = false;
    Povijest.Pocni(Projekt());
    OsvjeziUredi();
}

void TFormMain::OsvjeziUredi() {
    // A value being typed into a cell is a change not yet taken: Poništi
    // takes it and undoes it.
    AkcPonisti->setEnabled(Povijest.MozePonistiti() || Ulazi->UredjujeSe());
    AkcPonovi->setEnabled(Povijest.MozePonoviti());
}

void TFormMain::NaredbaPonisti() {
    // A value being typed into a cell is a change of its own, undone first.
    Ulazi->PotvrdiUredjivanje();
    ZabiljeziKorak();
    if (!Povijest.MozePonistiti()) return;
    Vracanje = true;
    PostaviProjekt(Povijest.Ponisti());
    Vracanje = false;
    OsvjeziUredi();
}

void TFormMain::NaredbaPonovi() {
    Ulazi->PotvrdiUredjivanje();
    ZabiljeziKorak();
    if (!Povijest.MozePonoviti()) return;
    Vracanje = true;
    PostaviProjekt(Povijest.Ponovi());
    Vracanje = false;
    OsvjeziUredi();
}

bool TFormMain::eventFilter(QObject* objekt, QEvent* dogadjaj) {
    // Left unaccepted, the key reaches the window's Poništi / Ponovi instead
    // of the box's own undo.
    if (dogadjaj->type() == QEvent::ShortcutOverride) {
        auto* kontrola = qobject_cast<QWidget*>(objekt);
        const auto* tipka = static_cast<QKeyEvent*>(dogadjaj);
        if (kontrola && isAncestorOf(kontrola) &&
            (tipka->matches(QKeySequence::Undo) || tipka->matches(QKeySequence::Redo) ||
             tipka->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
             tipka->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z))) {
            dogadjaj->ignore();
            return true;
        }
    }
    // Alt and a letter that no control of the section shown has (its control
    // in another section), or a change of section from inside the column.
    if (dogadjaj->type() == QEvent::KeyPress) {
        auto* kontrola = qobject_cast<QWidget*>(objekt);
        const auto* tipka = static_cast<QKeyEvent*>(dogadjaj);
        const bool alt = (tipka->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
        if (kontrola && (alt ? isAncestorOf(kontrola) : Ulazi->isAncestorOf(kontrola)) &&
            Ulazi->TipkaOdjeljaka(*tipka))
            return true;
    }
    return QWidget::eventFilter(objekt, dogadjaj);
}

// ------------------------------------------------------------ design files

bool TFormMain::Izmijenjeno() const {
    return Dokument.Izmijenjeno(ProjektUJson(Projekt()));
}

void TFormMain::PostaviNaslov() {
    setWindowTitle(Dokument.Naslov(ProjektUJson(Projekt())));
}

void TFormMain::NapraviIzbornik() {
    const auto ime = [](QAction* akcija, const char* naziv) {
        akcija->setObjectName(QString::fromUtf8(naziv));
        return akcija;
    };
    QMenu* datoteka = Izbornik->addMenu(Q("&Datoteka"));
    QAction* novi =
        ime(datoteka->addAction(Q("&Novi"), this, [this] { NaredbaNovi(); }), "AkcNovi");
    novi->setShortcut(QKeySequence::New);
    QAction* otvori =
        ime(datoteka->addAction(Q("&Otvori…"), this, [this] { NaredbaOtvori(); }), "AkcOtvori");
    otvori->setShortcut(QKeySequence::Open);
    QAction* spremi =
        ime(datoteka->addAction(Q("&Spremi"), this, [this] { NaredbaSpremi(); }), "AkcSpremi");
    spremi->setShortcut(QKeySequence::Save);
    QAction* spremiKao =
        ime(datoteka->addAction(Q("Spremi &kao…"), this, [this] { NaredbaSpremiKao(); }),
            "AkcSpremiKao");
    spremiKao->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    datoteka->addSeparator();
    for (int i = 0; i < BrojNedavnih; ++i) {
        AkcNedavne[i] = datoteka->addAction(QString(), this, [this, i] {
            const QStringList nedavne = NedavneDatoteke();
            if (i >= nedavne.size()) return;
            Ulazi->PotvrdiUredjivanje();
            if (SmijeSeOdbaciti()) Otvori(nedavne[i]);
        });
        AkcNedavne[i]->setObjectName(QStringLiteral("AkcNedavna%1").arg(i + 1));
        AkcNedavne[i]->setVisible(false);
    }
    datoteka->addSeparator();
    QAction* izvjestajKao = ime(
        datoteka->addAction(Q("Spremi i&zvještaj kao…"), this, [this] { NaredbaIzvjestajKao(); }),
        "AkcIzvjestajKao");
    izvjestajKao->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    datoteka->addSeparator();
    QAction* izlaz = ime(datoteka->addAction(Q("&Izlaz"), this, [this] { close(); }), "AkcIzlaz");
    izlaz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* uredi = Izbornik->addMenu(Q("&Uredi"));
    AkcPonisti =
        ime(uredi->addAction(Q("&Poništi"), this, [this] { NaredbaPonisti(); }), "AkcPonisti");
    AkcPonisti->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    AkcPonovi = ime(uredi->addAction(Q("P&onovi"), this, [this] { NaredbaPonovi(); }), "AkcPonovi");
    AkcPonovi->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QMenu* pomoc = Izbornik->addMenu(Q("&Pomoć"));
    QAction* upute =
        ime(pomoc->addAction(Q("&Upute"), this, [this] { NaredbaUpute(); }), "AkcUpute");
    upute->setShortcut(QKeySequence(Qt::Key_F1));
    ime(pomoc->addAction(Q("&Verifikacija…"), this, [this] { NaredbaVerifikacija(); }),
        "AkcVerifikacija");
    ime(pomoc->addAction(Q("&O programu"), this, [this] { NaredbaOProgramu(); }), "AkcOProgramu");
    // The commands under the input column by their keys, from anywhere in
    // the window: F9 calculates, Ctrl+F9 selects the profile, Ctrl+P makes
    // the report (Ctrl+Shift+P saves it where the user says).
    const auto naredba = [&](const char* naziv, const char* objekt, QKeySequence tipke,
                             void (TFormMain::*radnja)()) {
        auto* akcija = ime(new QAction(Q(naziv), this), objekt);
        akcija->setShortcut(tipke);
        connect(akcija, &QAction::triggered, this, [this, radnja] { (this->*radnja)(); });
        addAction(akcija);
    };
    naredba("Proračun", "AkcProracun", QKeySequence(Qt::Key_F9), &TFormMain::BtnProracunClick);
    naredba("Automatski odabir profila", "AkcOdabir", QKeySequence(Qt::CTRL | Qt::Key_F9),
            &TFormMain::BtnOdabirClick);
    naredba("Ispis u Word", "AkcWord", QKeySequence(Qt::CTRL | Qt::Key_P), &TFormMain::BtnWordClick);
    for (QAction* akcija :
         {novi, otvori, spremi, spremiKao, izvjestajKao, izlaz, AkcPonisti, AkcPonovi, upute})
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
    Ulazi->PotvrdiUredjivanje();
    if (!Izmijenjeno()) return true;
    switch (Dijalozi.PitajSpremanje(Dokument.PitanjeSpremanja())) {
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
    Dokument.Novi(ProjektUJson(Projekt()));
    PocniPovijest();
    OcistiRezultate();
    PostaviNaslov();
    Ulazi->FokusNaPocetak();
}

void TFormMain::NaredbaOtvori() {
    if (!SmijeSeOdbaciti()) return;
    const std::string put = Dijalozi.DatotekaZaOtvaranje(
        "Otvori projekt", Dokument.Mapa().toStdString(), FilterProjekta);
    if (put.empty()) return;
    TDokumentProjekta::ZapamtiMapu(QString::fromStdString(put));
    Otvori(QString::fromStdString(put));
}

bool TFormMain::Otvori(const QString& put) {
    TProjekt projekt;
    try {
        projekt = ProcitajProjekt(ProcitajDatoteku(put.toStdString()));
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
    Dokument.Spremljen(put, ProjektUJson(Projekt()));
    PocniPovijest();
    OcistiRezultate();
    OsvjeziNedavne();
    PostaviNaslov();
    return true;
}

void TFormMain::NaredbaSpremi() {
    Ulazi->PotvrdiUredjivanje();
    if (Dokument.Datoteka().isEmpty())
        NaredbaSpremiKao();
    else
        SpremiU(Dokument.Datoteka());
}

void TFormMain::NaredbaSpremiKao() {
    Ulazi->PotvrdiUredjivanje();
    // A new design is offered a name made from its position mark.
    const QString prijedlog = Dokument.Datoteka().isEmpty()
                                  ? QDir(Dokument.Mapa())
                                        .filePath(PredlozenoIme(QString::fromStdString(Projekt().Ulaz.Pozicija)) +
                                                  Q(NastavakProjekta))
                                  : Dokument.Datoteka();
    QString put = QString::fromStdString(
        Dijalozi.DatotekaZaSpremanje("Spremi projekt", prijedlog.toStdString(), FilterProjekta));
    if (put.isEmpty()) return;
    if (QFileInfo(put).suffix().isEmpty()) put += Q(NastavakProjekta);
    SpremiU(put);
}

bool TFormMain::SpremiU(const QString& put) {
    const TProjekt projekt = Projekt();
    // The file takes at most this many loads of a kind; more would be a file
    // that no version can open again.
    if (projekt.Ulaz.Sile.size() > static_cast<std::size_t>(MaxDodatnihOpterecenja) ||
        projekt.Ulaz.DjelomicnaOpterecenja.size() > static_cast<std::size_t>(MaxDodatnihOpterecenja)) {
        Dijalozi.Poruka("Greška pri spremanju datoteke " + QFileInfo(put).fileName().toStdString() +
                        ": najviše " + std::to_string(MaxDodatnihOpterecenja) +
                        " koncentriranih sila i isto toliko djelomičnih linijskih opterećenja po "
                        "nosaču. Projekt nije spremljen.");
        return false;
    }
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
    Dokument.Spremljen(put, zapis);
    OsvjeziNedavne();
    PostaviNaslov();
    return true;
}

QString TFormMain::PrijedlogIzvjestaja() const {
    const QString& datoteka = Dokument.Datoteka();
    return (datoteka.isEmpty() ? QDir(Dokument.Mapa()).filePath(Q("izvjestaj"))
                               : QFileInfo(datoteka).absolutePath() + Q("/") +
                                     QFileInfo(datoteka).completeBaseName());
}

void TFormMain::SpremiNeotvoreniIzvjestaj(const std::string& radna) {
    // Left in the hidden folder of working copies nobody would find it: the
    // user chooses where it goes, else it goes into Documents.
    const std::string odabrani = Dijalozi.DatotekaZaSpremanje(
        "Spremi izvještaj", (PrijedlogIzvjestaja() + Q(".docx")).toStdString(), FilterWorda);
    QString put = QString::fromStdString(odabrani);
    if (!put.isEmpty()) {
        TDokumentProjekta::ZapamtiMapu(put);
        if (QFileInfo(put).suffix().isEmpty()) put += Q(".docx");
        put = QDir::toNativeSeparators(put);
    }
    TObavijestIzvjestaja& obavijest = Izlazi->ObavijestIzvjestaja();
    std::string spremljeno;
    try {
        spremljeno = SpremiRadnuKopiju(radna, put.toStdString(), TDokumentProjekta::Dokumenti());
    } catch (const std::exception& greska) {
        Dijalozi.Poruka(std::string(PorukaBezWorda) + " " + greska.what() +
                        " Izvještaj je spremljen u datoteku " + radna + ".");
        return;
    }
    obavijest.PrikaziSpremljeno(spremljeno);
    if (Dijalozi.PorukaSMapom(std::string(PorukaBezWorda) + " Izvještaj je spremljen u datoteku " +
                              spremljeno + "."))
        obavijest.BtnOtvoriMapu->click();
}

void TFormMain::NaredbaIzvjestajKao() {
    // The report always describes a fresh analysis of what the window shows.
    if (!Izracunaj()) return;
    SpremiDokumentKao("Spremi izvještaj", PrijedlogIzvjestaja(), [this](const std::string& put) {
        return SpremanjeIzvjestaja(UlazProracuna, RezultatiProracuna, put);
    });
}

void TFormMain::NaredbaVerifikacija() {
    // Every verification case on this machine, then its report where the
    // user chooses; failing cases are named as the calculator names them.
    const std::vector<TIshodVerifikacije> ishodi = IzvrsiVerifikaciju(SlucajeviVerifikacije());
    SpremiDokumentKao("Spremi izvještaj verifikacije",
                      QDir(Dokument.Mapa()).filePath(Q("verifikacija")),
                      [this, &ishodi](const std::string& put) {
                          return SpremiVerifikacijuSNapretkom(this, ishodi, put);
                      });
    if (!SveZadovoljava(ishodi)) Dijalozi.Poruka(PorukaVerifikacije(ishodi));
}

void TFormMain::SpremiDokumentKao(const char* naslov, const QString& osnova,
                                  const std::function<bool(const std::string&)>& spremi) {
    QString put = QString::fromStdString(
        Dijalozi.DatotekaZaSpremanje(naslov, (osnova + Q(".docx")).toStdString(), FilterIzvjestaja));
    if (put.isEmpty()) return;
    TDokumentProjekta::ZapamtiMapu(put);
    if (QFileInfo(put).suffix().isEmpty()) put += Q(".docx");
    // Messages name the file as the system writes paths (C:\\… on Windows).
    put = QDir::toNativeSeparators(put);
    // The progress of a long conversion is shown by the saving itself.
    try {
        const std::string datoteka = put.toStdString();
        if (spremi(datoteka)) {
            // The document just saved is one Enter away.
            TObavijestIzvjestaja& obavijest = Izlazi->ObavijestIzvjestaja();
            obavijest.PrikaziSpremljeno(datoteka);
            obavijest.BtnOtvori->setFocus();
        }
    } catch (const EPdfNijeIzradjen& greska) {
        // The report was made as a Word document; only the PDF is missing.
        if (!greska.Docx.empty()) Izlazi->ObavijestIzvjestaja().PrikaziSpremljeno(greska.Docx);
        Dijalozi.Poruka(PrefiksPdf + std::string(greska.what()));
    } catch (const std::exception& greska) {
        Dijalozi.Poruka(PrefiksIzvjestaj + std::string(greska.what()));
    }
}

void TFormMain::NaredbaOProgramu() {
    Dijalozi.Poruka(std::string(NazivPrograma) + " " + VerzijaPrograma +
                    "\n\nProračun kontinuiranog čeličnog nosača od jednog toplo valjanog profila "
                    "IPE, HEA ili HEB prema HRN EN 1990 i HRN EN 1993-1-1: granična stanja "
                    "nosivosti (GSN) i uporabljivosti (GSU)." +
                    NapomenaOLicencama());
}

void TFormMain::NaredbaUpute() {
    if (!Upute) {
        auto* prozor = new QDialog(this);
        prozor->setObjectName(QStringLiteral("Upute"));
        prozor->setWindowTitle(Q("Upute – ") + Q(NaslovAplikacije));
        auto* raspored = new QVBoxLayout(prozor);
        raspored->setContentsMargins(0, 0, 0, 0);
        auto* tekst = new QTextBrowser(prozor);
        tekst->setObjectName(QStringLiteral("TekstUputa"));
        tekst->setOpenExternalLinks(true);
        // The guide with the lines of the system it runs on.
        QFile upute(QStringLiteral(":/upute/upute.html"));
        upute.open(QIODevice::ReadOnly);
        tekst->setHtml(QString::fromUtf8(upute.readAll())
                           .replace(QStringLiteral("<!--SUSTAV-->"),
                                    QString::fromStdString(UputeSustava())));
        raspored->addWidget(tekst);
        prozor->resize(640, 720);
        Upute = prozor;
    }
    // Beside the window, not in its way: the guide stays open while working.
    Upute->show();
    Upute->raise();
    Upute->activateWindow();
}

void TFormMain::SpremiSliku(int k) {
    const QImage& slika = Izlazi->Bitmapa(k);
    if (slika.isNull()) return;
    QString put = QString::fromStdString(Dijalozi.DatotekaZaSpremanje(
        "Spremi sliku",
        QDir(Dokument.Mapa()).filePath(Izlazi->NazivKartice(k) + Q(".png")).toStdString(),
        "PNG slika (*.png)"));
    if (put.isEmpty()) return;
    TDokumentProjekta::ZapamtiMapu(put);
    if (QFileInfo(put).suffix().isEmpty()) put += Q(".png");
    QSaveFile datoteka(put);
    if (!datoteka.open(QIODevice::WriteOnly) || !slika.save(&datoteka, "PNG") ||
        !datoteka.commit()) {
        const QString razlog = datoteka.errorString();
        datoteka.cancelWriting();
        Dijalozi.Poruka("Greška pri spremanju slike " + QFileInfo(put).fileName().toStdString() +
                        ": " + razlog.toStdString());
    }
}

// ------------------------------------------------------------ window events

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
    if (!SmijeSeOdbaciti()) {
        dogadjaj->ignore();
        return;
    }
    Postavke()->setValue(Q(KljucGeometrije), saveGeometry());
    dogadjaj->accept();
}

void TFormMain::VratiGeometriju() {
    const QByteArray geometrija = Postavke()->value(Q(KljucGeometrije)).toByteArray();
    if (!geometrija.isEmpty()) restoreGeometry(geometrija);
}
