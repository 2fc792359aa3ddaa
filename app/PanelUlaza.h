#pragma once
// The input column of the window: every box, list and check box of the
// design in sections (tabs "Greda", "Opterećenja", "Izvijanje", "Hrbat",
// "Parametri"), each laid out by Qt top to bottom in reading order and
// scrolling on its own, with the commands under them, always in reach. It knows how the boxes map to the design's
// text record (TProjekt) and back, and keeps the span rows a lower span count
// has hidden; it does not calculate, save or show results.
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "Projekt.h"
#include "Ulaz.h"

class QCheckBox;
class QColor;
class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TGoreDolje;
class TMrezaLezajeva;
class TOdjeljciUlaza;
class TMrezaOpterecenja;
class TMrezaPolja;

inline constexpr int SirinaUlaza = 460;
// Span grid: a header row, a numbering column and the five values L, g, q, s, w.
inline constexpr int StupacaMreze = 6;
inline constexpr int VisinaRetkaMreze = 18;
inline constexpr int SirinaStupcaBroja = 45;
inline constexpr int SirinaStupcaVrijednosti = 72;

class TPanelUlaza : public QWidget {
    Q_OBJECT
  public:
    explicit TPanelUlaza(QWidget* roditelj = nullptr);

    // Every box as typed, every remembered span row.
    TProjekt Projekt() const;
    // Fills every control from `projekt`; one Izmjena at the end.
    void PostaviProjekt(const TProjekt& projekt);
    // Span rows remembered (the grid's and those beyond the span count).
    int ZapamcenihRedaka() const;
    // Text of a grid cell addressed as in the classic string grid: row 0 is
    // the header row, column 0 the span numbers, span i is row i.
    QString Celija(int stupac, int red) const;
    int BrojRedakaMreze() const; // header row included

    // Writes an open grid cell editor into its cell.
    void PotvrdiUredjivanje();
    // The load grid's own rules (TMrezaOpterecenja::Provjeri), before the
    // core reads the design; throws EGreskaUlaza naming the row.
    void ProvjeriOpterecenja() const;
    // A fault the core found in a point or partial load, named by its row
    // and cell of the load grid.
    EGreskaUlaza GreskaURetku(const EGreskaUlaza& greska) const;
    // True while a grid cell editor is open with the keyboard.
    bool UredjujeSe() const;
    // Shows the profile at `indeks` of the series as chosen (by the automatic
    // selection): the design changes, the selection handler does not run.
    void PostaviProfil(int indeks);
    // The keyboard to the box or cell the input error names.
    void FokusNaGresku(const EGreskaUlaza& greska);
    // The grid's context menu: a span inserted before span `indeks` (0 =
    // first) as a copy of it, or span `indeks` removed; the span count follows
    // (one to ten), the spans remembered beyond it stay.
    void UmetniPolje(int indeks);
    void ObrisiPolje(int indeks);
    // The keyboard to the first box.
    void FokusNaPocetak();
    // The last control of the column in the Tab order.
    QWidget* ZadnjaKontrola() const;
    // A key no control took: an Alt letter of another section or a change
    // of section (TOdjeljciUlaza::Tipka); false when it is none of these.
    bool TipkaOdjeljaka(const QKeyEvent& tipka);

  signals:
    // Any change of the design by the user or by code (not while a design is
    // being filled in by PostaviProjekt, which signals once at its end);
    // `izvor` the control changed, null for a change of the whole design.
    void Izmjena(QWidget* izvor);
    // The commands under the sections.
    void ProracunZatrazen();
    void OdabirZatrazen();
    void IzvjestajZatrazen();
    void IzvjestajKaoZatrazen();
    // A message for the user (a paste that does not fit the grid).
    void Poruka(const QString& tekst);

  protected:
    bool eventFilter(QObject* objekt, QEvent* dogadjaj) override;

  private:
    void EdBrojPoljaChange();
    void CbSerijaChange();
    // The controls that follow the way Mcr is found.
    void OsvjeziNacinMcr();
    void NakonIzmjene(QWidget* izvor);
    // The count of loads of each kind under the load grid.
    void OsvjeziBrojOpterecenja();
    // The supports' table filled from LezajeviHrpta, shown with the web check.
    void PrikaziLezajeve();
    // The sections, each made on its own surface in reading order.
    void NapraviGredu(const TUlazTekst& primjer);
    void NapraviOpterecenja();
    void NapraviIzvijanje(const TUlazTekst& primjer);
    void NapraviHrbat(const TUlazTekst& primjer);
    void NapraviParametre(const TUlazTekst& primjer);
    QLayout* NapraviNaredbe();
    // Controls of the section being made (on Povrsina).
    QLabel* NoviLabel(const QString& natpis, QWidget* okvir = nullptr);
    QLabel* NoviNaslov(const QString& natpis);
    QLabel* NovaUputa(const QString& tekst, const QColor& boja);
    QLineEdit* NoviEdit(const QString& tekst, const char* ime, int sirina);
    QComboBox* NovaLista(const char* ime, int sirina);
    QCheckBox* NoviCheck(const QString& natpis, bool kvacica, const char* ime);
    QGridLayout* NovaMrezaFaktora();
    // Factor boxes k and k + 1, labelled, in row `red` of `mreza`.
    void ParFaktora(QGridLayout& mreza, int red, std::size_t k, const TUlazTekst& primjer);
    QLineEdit* OkvirFaktora(std::size_t k) const;
    void IzbornikMreze(const QPoint& mjesto);

    TOdjeljciUlaza* Odjeljci = nullptr;
    QWidget* Povrsina = nullptr; // the surface of the section being made
    QLineEdit* EdProjekt = nullptr;
    QLineEdit* EdPozicija = nullptr;
    QLineEdit* EdBrojPolja = nullptr;
    TGoreDolje* UdBrojPolja = nullptr;
    TMrezaPolja* GridPolja = nullptr;
    TMrezaOpterecenja* GridOpterecenja = nullptr; // point and partial line loads
    QLabel* BrojOpterecenja = nullptr; // how many of each kind, and the most the file takes
    QComboBox* CbSerija = nullptr;
    QComboBox* CbProfil = nullptr;
    QComboBox* CbCelik = nullptr;
    QCheckBox* ChkVlastitaTezina = nullptr;
    QCheckBox* ChkLijeviUpet = nullptr;
    QCheckBox* ChkDesniUpet = nullptr;
    QCheckBox* ChkKrovH = nullptr; // roof of category H
    QCheckBox* ChkHrbat = nullptr; // web under transverse forces
    TMrezaLezajeva* GridLezajeva = nullptr;
    // The supports' records for the web check (DuljinaLezaja,
    // PrekoPojasniceLezaja, RazmakDoKraja), one per support of every span row
    // remembered; the table shows those of the design's spans.
    TUlazTekst LezajeviHrpta;
    QCheckBox* ChkBTI = nullptr;
    std::array<QLineEdit*, BrojFaktora> Faktori{};
    QComboBox* CbNacinMcr = nullptr; // Mcr: formula (C1) / eigenvalue analysis
    QComboBox* CbHvatiste = nullptr; // loads on: shear centre / top / bottom flange
    QLabel* NatpisLcr = nullptr;
    QLabel* UputaLcr = nullptr; // what Lcr means with the chosen method
    QPushButton* BtnProracun = nullptr;
    QPushButton* BtnOdabir = nullptr;
    QPushButton* BtnWord = nullptr;
    QPushButton* BtnIzvjestajKao = nullptr;
    // Span rows of this design beyond the grid's, in order: removed by a
    // lower span count, they come back when it rises again.
    std::vector<std::array<QString, 5>> Skriveni;
    bool Ucitavanje = false; // boxes being filled in code: one signal at the end
};
