#pragma once
// The one window of the program: every input control at a fixed position in a
// scrollable left column, the results in seven tabs on the right, and the
// three commands (calculation, automatic selection, report).
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Dijalozi.h"
#include "GoreDolje.h"
#include "Izvjestaj.h"
#include "Proracun.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TObavijestIzvjestaja;
class QTableWidget;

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

// The report writer the window calls with its two records (IzradiIzvjestaj
// in the program; a recording stand-in in tests).
using TIzradaIzvjestaja = std::function<void(const TUlaz&, const TRezultati&)>;

class TFormMain : public QWidget {
    Q_OBJECT
  public:
    // `dijalozi` null: real message boxes and cursor; `izvjestaj` empty: the
    // real report writer.
    explicit TFormMain(TDijalozi* dijalozi = nullptr, TIzradaIzvjestaja izvjestaj = {},
                       QWidget* roditelj = nullptr);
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
    QTableWidget* GridPolja = nullptr;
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

    TUlaz Ulaz;
    TRezultati Rezultati;

  private:
    void FormCreate();
    QLabel* NoviLabel(int x, int y, const QString& natpis);
    QLineEdit* NoviEdit(int x, int y, int sirina, const QString& tekst);
    QLineEdit* NovoPolje(int x, int y, const QString& natpis, const QString& tekst);
    QCheckBox* NoviCheck(int x, int y, int sirina, const QString& natpis, bool kvacica);
    QLabel* NovaKartica(const QString& natpis);

    std::unique_ptr<TDijalozi> VlastitiDijalozi;
    TDijalozi& Dijalozi;
    TIzradaIzvjestaja Izvjestaj;
    QWidget* Sadrzaj = nullptr; // the scrolled surface of ScrollUlaz
    // The pictures' bitmaps, kept for the life of the window.
    std::array<QImage, BrojSlika> Bitmape;
    bool Odabrana = false;
};
