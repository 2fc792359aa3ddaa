#pragma once
// The one window of the program: every input control at a fixed position in a
// scrollable left column, the results in seven tabs on the right, the three
// commands (calculation, automatic selection, report), and the menu of design
// files (.nostrel) with the question about unsaved changes.
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Dijalozi.h"
#include "GoreDolje.h"
#include "Izvjestaj.h"
#include "MrezaPolja.h"
#include "Projekt.h"
#include "Proracun.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TObavijestIzvjestaja;
class QTableWidget;
class TKarticaSlike;

// Window caption.
inline constexpr const char* NaslovProzora =
    "Kontinuirana čelična nostrel – GSN / GSU prema HRN EN 1993-1-1";
inline constexpr int SirinaProzora = 1320;
inline constexpr int VisinaProzora = 880;
inline constexpr int SirinaUlaza = 460;
inline constexpr int BrojSlika = 6;
// Span grid: a header row, a numbering column and the five values L, g, q, s, w.
inline constexpr int StupacaMreze = 6;
inline constexpr int VisinaRetkaMreze = 18;
inline constexpr int SirinaStupcaBroja = 45;
inline constexpr int SirinaStupcaVrijednosti = 72;
// Files listed under "Datoteka" for opening again.
inline constexpr int BrojNedavnih = 8;
// Shown over the results while they no longer match the input.
inline constexpr const char* PorukaZastarjelo =
    "Rezultati ne odgovaraju unesenim podacima – pokrenite Proračun.";

// The report writer the window calls with its two records (IzradiIzvjestaj
// in the program; a recording stand-in in tests).
using TIzradaIzvjestaja = std::function<void(const TUlaz&, const TRezultati&)>;
// The report saved to a path of the user's choice (.docx or .pdf).
using TSpremanjeIzvjestaja =
    std::function<void(const TUlaz&, const TRezultati&, const std::string& put)>;

class TFormMain : public QWidget {
    Q_OBJECT
  public:
    // `dijalozi` null: real message boxes and cursor; `izvjestaj` empty: the
    // real report writer.
    explicit TFormMain(TDijalozi* dijalozi = nullptr, TIzradaIzvjestaja izvjestaj = {},
                       QWidget* roditelj = nullptr, TSpremanjeIzvjestaja spremanje = {});
    ~TFormMain() override;

    // Handlers of the controls' events.
    void EdBrojPoljaChange();
    void CbSerijaChange();
    void BtnProracunClick();
    void BtnOdabirClick();
    void BtnWordClick();

    // Reads every control into Ulaz; shows the input message and returns false
    // on the first failure.
    bool ProcitajUlaz();
    // Read, analyse, present; true on success.
    bool Izracunaj();
    // Redraws the six pictures and rewrites the summary from Ulaz and
    // Rezultati; nothing on screen changes unless all of it succeeds.
    void PrikaziRezultate();

    // ---- design files
    // The menu commands. Each first writes an open grid cell into its cell.
    void NaredbaNovi();
    void NaredbaOtvori();
    void NaredbaSpremi();
    void NaredbaSpremiKao();
    void NaredbaIzvjestajKao();
    void NaredbaOProgramu();
    // Opens `put` without asking about the current design (program start, the
    // recent-file list after asking); on failure says why and changes nothing.
    bool Otvori(const QString& put);
    // Saves to `put` atomically; on failure says why and keeps the old file.
    bool SpremiU(const QString& put);
    // The unsaved-changes question when there are changes; false when the
    // user cancels (or saving fails).
    bool SmijeSeOdbaciti();

    // Every box as typed, every remembered span row.
    TProjekt Projekt() const;
    void PostaviProjekt(const TProjekt& projekt);
    QString DatotekaProjekta() const { return Datoteka; }
    bool Izmijenjeno() const;
    bool RezultatiZastarjeli() const;
    QStringList NedavneDatoteke() const;
    // Span rows remembered (the grid's and those beyond the span count).
    int ZapamcenihRedaka() const;
    // The tab of picture k (0 = scheme ... 5 = reactions).
    TKarticaSlike* KarticaSlike(int k) const { return Kartice.at(k); }

    // Text of a grid cell addressed as in the classic string grid: row 0 is
    // the header row, column 0 the span numbers, span i is row i.
    QString Celija(int stupac, int red) const;
    int BrojRedakaMreze() const; // header row included
    // The bitmap of picture k (0 = scheme ... 5 = reactions), as last shown.
    const QImage& Bitmapa(int k) const { return Bitmape.at(k); }
    // True once the user has brought a result tab to the front.
    bool KarticaOdabrana() const { return Odabrana; }

    // Controls; the window owns them all.
    QWidget* PanelUlaz = nullptr;
    QScrollArea* ScrollUlaz = nullptr;
    QLineEdit* EdProjekt = nullptr;
    QLineEdit* EdPozicija = nullptr;
    QLineEdit* EdBrojPolja = nullptr;
    TGoreDolje* UdBrojPolja = nullptr;
    TMrezaPolja* GridPolja = nullptr;
    QComboBox* CbSerija = nullptr;
    QComboBox* CbProfil = nullptr;
    QComboBox* CbCelik = nullptr;
    QCheckBox* ChkVlastitaTezina = nullptr;
    QCheckBox* ChkLijeviUpet = nullptr;
    QCheckBox* ChkDesniUpet = nullptr;
    QCheckBox* ChkBTI = nullptr;
    QLineEdit* EdGamaGsup = nullptr;
    QLineEdit* EdGamaGinf = nullptr;
    QLineEdit* EdGamaQ = nullptr;
    QLineEdit* EdGamaM0 = nullptr;
    QLineEdit* EdGamaM1 = nullptr;
    QLineEdit* EdPsi0Q = nullptr;
    QLineEdit* EdPsi0S = nullptr;
    QLineEdit* EdPsi0W = nullptr;
    QLineEdit* EdGranicaUk = nullptr;
    QLineEdit* EdGranicaProm = nullptr;
    QLineEdit* EdLcr = nullptr;
    QLineEdit* EdC1 = nullptr;
    QComboBox* CbNacinMcr = nullptr; // Mcr: formula (C1) / eigenvalue analysis
    QComboBox* CbHvatiste = nullptr; // loads on: shear centre / top / bottom flange
    QPushButton* BtnProracun = nullptr;
    QPushButton* BtnOdabir = nullptr;
    QPushButton* BtnWord = nullptr;
    QTabWidget* PageRezultati = nullptr;
    // Under the result tabs, shown after the first report.
    TObavijestIzvjestaja* ObavijestIzvjestaja = nullptr;
    // How the real report writer finds and starts its viewer (tests replace it).
    TOtvaranjeIzvjestaja OtvaranjeIzvjestaja = SustavnoOtvaranje();
    QLabel* ImgShema = nullptr;
    QLabel* ImgPresjek = nullptr;
    QLabel* ImgMomenti = nullptr;
    QLabel* ImgPoprecne = nullptr;
    QLabel* ImgProgibi = nullptr;
    QLabel* ImgReakcije = nullptr;
    QPlainTextEdit* MemoRezultati = nullptr;
    QMenuBar* Izbornik = nullptr;
    QLabel* ObavijestZastarjelo = nullptr;
    QAction* AkcNovi = nullptr;
    QAction* AkcOtvori = nullptr;
    QAction* AkcSpremi = nullptr;
    QAction* AkcSpremiKao = nullptr;
    QAction* AkcIzvjestajKao = nullptr;
    QAction* AkcIzlaz = nullptr;
    QAction* AkcOProgramu = nullptr;
    QAction* AkcProracun = nullptr;
    std::array<QAction*, BrojNedavnih> AkcNedavne{};

    TUlaz Ulaz;
    TRezultati Rezultati;

  protected:
    void closeEvent(QCloseEvent* dogadjaj) override;
    void showEvent(QShowEvent* dogadjaj) override;
    bool eventFilter(QObject* objekt, QEvent* dogadjaj) override;

  private:
    void FormCreate();
    void NapraviIzbornik();
    void PrilagodiEkranu();
    // After every change of an input: the caption's star and the notice.
    void NakonIzmjene();
    void PostaviNaslov();
    // The design the boxes describe, as text: what the results belong to.
    std::string ZapisProracuna() const;
    void ProracunUspio();
    void OcistiRezultate();
    void DodajNedavnu(const QString& put);
    void OsvjeziNedavne();
    void FokusNaGresku(const EGreskaUlaza& greska);
    void SpremiSliku(int k);
    QLabel* NoviLabel(int x, int y, const QString& natpis);
    QLineEdit* NoviEdit(int x, int y, int sirina, const QString& tekst);
    QLineEdit* NovoPolje(int x, int y, const QString& natpis, const QString& tekst);
    QCheckBox* NoviCheck(int x, int y, int sirina, const QString& natpis, bool kvacica);
    QLabel* NovaKartica(const QString& natpis);
    QLineEdit* OkvirFaktora(std::size_t k) const;

    std::unique_ptr<TDijalozi> VlastitiDijalozi;
    TDijalozi& Dijalozi;
    TIzradaIzvjestaja Izvjestaj;
    TSpremanjeIzvjestaja SpremanjeIzvjestaja;
    QWidget* Sadrzaj = nullptr; // the scrolled surface of ScrollUlaz
    // The pictures' bitmaps, kept for the life of the window.
    std::array<QImage, BrojSlika> Bitmape;
    bool Odabrana = false;
    std::array<TKarticaSlike*, BrojSlika> Kartice{};
    // Span rows of this design beyond the grid's, in order: removed by a
    // lower span count, they come back when it rises again.
    std::vector<std::array<QString, 5>> Skriveni;
    QString Datoteka;            // the design file, empty for a new design
    std::string SpremljeniZapis; // the design file's text as last saved or opened
    std::string ZapisRezultata;  // ZapisProracuna() of the results shown; empty: none
    bool Ucitavanje = false;     // boxes being filled in code: one update at the end
    bool Prikazan = false;       // shown once: fitted to the screen
};
