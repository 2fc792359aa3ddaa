#pragma once
// The window's only ways of talking back to the user besides its controls:
// simple message boxes, the application's standard error box, the question
// about unsaved changes, the file dialogs and the application-wide wait
// cursor. Commands reach them through this seam so that
// a test can record what would be shown without running a modal loop.
#include <string>

class QWidget;

// Application title: the caption of every message box.
inline constexpr const char* NaslovAplikacije = "Nostrel EC3";

// Answers to "Spremiti izmjene …?".
enum class EOdgovor { Spremi, Odbaci, Odustani };

class TDijalozi {
  public:
    virtual ~TDijalozi() = default;
    // A simple modal message box: application title, the text, an OK button.
    virtual void Poruka(const std::string& tekst) = 0;
    // A message about a file saved where the user did not expect it: the
    // text, OK and "Otvori mapu"; true when the user asked for the folder.
    // (Without its own box: the simple message, and no folder.)
    virtual bool PorukaSMapom(const std::string& tekst) {
        Poruka(tekst);
        return false;
    }
    // The application's standard error box: application title, error icon, OK.
    // The text arrives already completed by DopuniTocku.
    virtual void Greska(const std::string& tekst) = 0;
    // The question about unsaved changes, with the buttons Spremi, Odbaci and
    // Odustani (also Escape and closing the box).
    virtual EOdgovor PitajSpremanje(const std::string& pitanje) = 0;
    // The file dialogs, in UTF-8: `naslov` the caption, `put` the folder or
    // the suggested file, `filter` a Qt name filter list (";;" between
    // entries). Empty when the user cancels.
    virtual std::string DatotekaZaOtvaranje(const std::string& naslov, const std::string& put,
                                            const std::string& filter) = 0;
    virtual std::string DatotekaZaSpremanje(const std::string& naslov, const std::string& put,
                                            const std::string& filter) = 0;
    // Hourglass for the whole application during a long command.
    virtual void PostaviCekanje() = 0;
    virtual void VratiKursor() = 0;
};

// Modal QMessageBox and the application's override cursor.
class TDijaloziQt : public TDijalozi {
  public:
    explicit TDijaloziQt(QWidget* roditelj) : Roditelj(roditelj) {}
    void Poruka(const std::string& tekst) override;
    bool PorukaSMapom(const std::string& tekst) override;
    void Greska(const std::string& tekst) override;
    EOdgovor PitajSpremanje(const std::string& pitanje) override;
    std::string DatotekaZaOtvaranje(const std::string& naslov, const std::string& put,
                                    const std::string& filter) override;
    std::string DatotekaZaSpremanje(const std::string& naslov, const std::string& put,
                                    const std::string& filter) override;
    void PostaviCekanje() override;
    void VratiKursor() override;

  private:
    QWidget* Roditelj;
};

// The standard error box ends a message with a full stop unless its last
// character already sorts at or below '.' (a full stop, ')' or '!'): letters,
// digits and the colon get one. An empty message stays empty.
std::string DopuniTocku(const std::string& poruka);

// Wait cursor for one scope: restored when the scope ends, also by an
// exception, and earlier by Vrati() when a message must be shown first.
class TCekanje {
  public:
    explicit TCekanje(TDijalozi& dijalozi) : Dijalozi(dijalozi) { Dijalozi.PostaviCekanje(); }
    ~TCekanje() { Vrati(); }
    TCekanje(const TCekanje&) = delete;
    TCekanje& operator=(const TCekanje&) = delete;
    void Vrati() {
        if (Aktivno) {
            Aktivno = false;
            Dijalozi.VratiKursor();
        }
    }

  private:
    TDijalozi& Dijalozi;
    bool Aktivno = true;
};
