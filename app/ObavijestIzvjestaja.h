#pragma once
// The one-line notice under the result tabs after every report: where the
// document was saved (for a report the window keeps, that its folder holds
// working copies), with buttons that open the document and its folder. The
// file name is always shown whole; a narrow window shortens the folder. It
// takes its height from the tabs; the input column keeps its designed layout.
#include <QFrame>
#include <QString>
#include <functional>
#include <string>

#include "Izvjestaj.h"

class QLabel;
class QPushButton;

class TObavijestIzvjestaja : public QFrame {
    Q_OBJECT
  public:
    explicit TObavijestIzvjestaja(QWidget* roditelj = nullptr);

    // Shows the notice for the window's own report at `put` (in the folder
    // of working copies).
    void Prikazi(const std::string& put);
    // Shows the notice for a report saved where the user chose.
    void PrikaziSpremljeno(const std::string& put);
    // A message that the document or its folder could not be opened gives
    // way to the notice it replaced (the design changed meanwhile).
    void OcistiNeuspjeh();
    // The full text (the label shortens the folder when narrow).
    QString Tekst() const { return Pocetak + MapaPrikaz + Ime + Kraj; }
    QString Mapa() const { return MapaDokumenta; }
    QString Dokument() const { return PutDokumenta; }

    // How the document and the folder are opened; QDesktopServices by
    // default, tests replace them.
    std::function<bool(const QString& dokument)> OtvoriDokument;
    std::function<bool(const QString& mapa)> OtvoriMapu;

    QLabel* Oznaka = nullptr;
    QPushButton* BtnOtvori = nullptr;
    QPushButton* BtnOtvoriMapu = nullptr;

  protected:
    void resizeEvent(QResizeEvent* dogadjaj) override;

  private:
    void Postavi(const std::string& put, const QString& pocetak, const QString& kraj);
    void Skrati();
    void Neuspjeh(const QString& sto, const QString& put);
    // The text in parts: the file name is never shortened.
    QString Pocetak, MapaPrikaz, Ime, Kraj;
    // The notice's own text while a failure is shown in its place.
    QString SpremljeniPocetak, SpremljeniKraj;
    bool Neuspjesno = false;
    QString MapaDokumenta;
    QString PutDokumenta;
};

// The window's report (IzradiIzvjestaj through `otvaranje`) followed by the
// notice; when the document was saved but no viewer could show it, the
// notice still says where it is and the error goes on to the caller.
void IzradiIzvjestajSObavijescu(const TUlaz& ulaz, const TRezultati& rez,
                                const TOtvaranjeIzvjestaja& otvaranje,
                                TObavijestIzvjestaja& obavijest);
