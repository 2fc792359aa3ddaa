#pragma once
// The one window of the program: the input column on the left, the results
// on the right, the menu of design files (.nostrel) with the question about
// unsaved changes, and the commands that join them (calculation, automatic
// selection, report). The controls live in the two panels; the design as a
// document (file, saved text, recent files) in TDokumentProjekta.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Dijalozi.h"
#include "DokumentProjekta.h"
#include "Izvjestaj.h"
#include "PanelRezultata.h"
#include "PanelUlaza.h"
#include "PovijestIzmjena.h"
#include "Projekt.h"
#include "Proracun.h"

class QAction;
class QMenuBar;
class TKarticaSlike;

inline constexpr int SirinaProzora = 1320;
inline constexpr int VisinaProzora = 880;

// The report writer the window calls with its two records (IzradiIzvjestaj
// in the program; a recording stand-in in tests).
using TIzradaIzvjestaja = std::function<void(const TUlaz&, const TRezultati&)>;
// The report saved to a path of the user's choice (.docx or .pdf); false when
// the user cancelled and nothing was written.
using TSpremanjeIzvjestaja =
    std::function<bool(const TUlaz&, const TRezultati&, const std::string& put)>;

class TFormMain : public QWidget {
    Q_OBJECT
  public:
    // `dijalozi` null: real message boxes and cursor; `izvjestaj` empty: the
    // real report writer.
    explicit TFormMain(TDijalozi* dijalozi = nullptr, TIzradaIzvjestaja izvjestaj = {},
                       QWidget* roditelj = nullptr, TSpremanjeIzvjestaja spremanje = {});
    ~TFormMain() override;

    // The three commands of the input column.
    void BtnProracunClick();
    void BtnOdabirClick();
    void BtnWordClick();

    // Reads every control into Ulaz(); shows the input message and returns
    // false on the first failure.
    bool ProcitajUlaz();
    // Read, analyse, present; true on success.
    bool Izracunaj();

    // ---- design files
    // The menu commands. Each first writes an open grid cell into its cell.
    void NaredbaNovi();
    void NaredbaOtvori();
    void NaredbaSpremi();
    void NaredbaSpremiKao();
    void NaredbaIzvjestajKao();
    void NaredbaOProgramu();
    // Pomoć → Verifikacija: every verification case, its report saved as the user chooses.
    void NaredbaVerifikacija();
    // F1: the user guide the program carries, in a window of its own.
    void NaredbaUpute();
    // The size, place and maximised state the user left the window in
    // (saved when it closes); nothing when there is none or it no longer fits
    // any screen.
    void VratiGeometriju();
    // "Uredi": one step of the design back or forward.
    void NaredbaPonisti();
    void NaredbaPonovi();
    // Opens `put` without asking about the current design (program start, the
    // recent-file list after asking); on failure says why and changes nothing.
    bool Otvori(const QString& put);
    // Saves to `put` atomically; on failure says why and keeps the old file.
    bool SpremiU(const QString& put);
    // The unsaved-changes question when there are changes; false when the
    // user cancels (or saving fails).
    bool SmijeSeOdbaciti();

    // Every box as typed, every remembered span row.
    TProjekt Projekt() const { return Ulazi->Projekt(); }
    void PostaviProjekt(const TProjekt& projekt) { Ulazi->PostaviProjekt(projekt); }
    QString DatotekaProjekta() const { return Dokument.Datoteka(); }
    bool Izmijenjeno() const;
    bool RezultatiZastarjeli() const { return Izlazi->Zastarjelo(); }
    QStringList NedavneDatoteke() const { return TDokumentProjekta::Nedavne(); }
    int ZapamcenihRedaka() const { return Ulazi->ZapamcenihRedaka(); }
    QString Celija(int stupac, int red) const { return Ulazi->Celija(stupac, red); }
    int BrojRedakaMreze() const { return Ulazi->BrojRedakaMreze(); }
    TKarticaSlike* KarticaSlike(int k) const { return Izlazi->KarticaSlike(k); }
    const QImage& Bitmapa(int k) const { return Izlazi->Bitmapa(k); }
    bool KarticaOdabrana() const { return Izlazi->KarticaOdabrana(); }

    // The design last read and the results last shown.
    const TUlaz& Ulaz() const { return UlazProracuna; }
    const TRezultati& Rezultati() const { return RezultatiProracuna; }

    // How the real report writer finds and starts its viewer (tests replace it).
    TOtvaranjeIzvjestaja OtvaranjeIzvjestaja = SustavnoOtvaranje();

  protected:
    void closeEvent(QCloseEvent* dogadjaj) override;
    bool eventFilter(QObject* objekt, QEvent* dogadjaj) override;
    void showEvent(QShowEvent* dogadjaj) override;

  private:
    // Asks for a .docx or .pdf file named after `osnova` (path without the
    // extension), saves through `spremi` (false: cancelled) and shows the
    // notice with the saved file; a failure as a message.
    void SpremiDokumentKao(const char* naslov, const QString& osnova,
                           const std::function<bool(const std::string&)>& spremi);
    void NapraviIzbornik();
    void PrilagodiEkranu();
    void PrikaziRezultate();
    // After every change of an input: the caption's star, the notice and,
    // once the event that made it is over, a step of the history.
    void NakonIzmjene(QWidget* izvor = nullptr);
    // The changes made since the last step become one step.
    void ZabiljeziKorak();
    // The history starts afresh at the design shown.
    void PocniPovijest();
    void OsvjeziUredi();
    void PostaviNaslov();
    // The design the boxes describe, as text: what the results belong to.
    std::string ZapisProracuna() const;
    void ProracunUspio();
    void OcistiRezultate();
    void OsvjeziNedavne();
    void SpremiSliku(int k);
    // Where the report dialog proposes to save (without the extension): beside
    // the design file under its name, else "izvjestaj" in the dialogs' folder.
    QString PrijedlogIzvjestaja() const;
    // The window's report `radna` was made but no program could show it.
    void SpremiNeotvoreniIzvjestaj(const std::string& radna);

    std::unique_ptr<TDijalozi> VlastitiDijalozi;
    TDijalozi& Dijalozi;
    TIzradaIzvjestaja Izvjestaj;
    TSpremanjeIzvjestaja SpremanjeIzvjestaja;
    TPanelUlaza* Ulazi = nullptr;
    TPanelRezultata* Izlazi = nullptr;
    QMenuBar* Izbornik = nullptr;
    QWidget* Upute = nullptr; // the user guide's window, made when first asked for
    std::array<QAction*, BrojNedavnih> AkcNedavne{};
    TDokumentProjekta Dokument;
    TPovijestIzmjena Povijest;
    QAction* AkcPonisti = nullptr;
    QAction* AkcPonovi = nullptr;
    bool KorakNaCekanju = false;            // changes made, their step not yet taken
    const void* GrupaKoraka = nullptr;      // the one box all those changes were typed in
    bool Vracanje = false;                  // a step being undone or redone: no new step
    QMetaObject::Connection PracenjeFokusa; // the keyboard moving between controls
    TUlaz UlazProracuna;
    TRezultati RezultatiProracuna;
    std::string ZapisRezultata; // ZapisProracuna() of the results shown; empty: none
    bool Prikazan = false;      // shown once: fitted to the screen
};
