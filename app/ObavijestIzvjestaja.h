#pragma once
// The one-line notice under the result tabs after every report: where the
// document was saved, that the folder holds working copies, and a button that
// opens the folder. It takes its height from the tabs; the input column keeps
// its designed layout.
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

    // Shows the notice for the document at `put`.
    void Prikazi(const std::string& put);
    // The full text (the label shows it shortened in the middle when narrow).
    QString Tekst() const { return PuniTekst; }
    QString Mapa() const { return MapaDokumenta; }

    // How the folder is opened; QDesktopServices by default, tests replace it.
    std::function<bool(const QString& mapa)> OtvoriMapu;

    QLabel* Oznaka = nullptr;
    QPushButton* BtnOtvoriMapu = nullptr;

  protected:
    void resizeEvent(QResizeEvent* dogadjaj) override;

  private:
    void Skrati();
    QString PuniTekst;
    QString MapaDokumenta;
};

// The window's report (IzradiIzvjestaj through `otvaranje`) followed by the
// notice; when the document was saved but no viewer could show it, the
// notice still says where it is and the error goes on to the caller.
void IzradiIzvjestajSObavijescu(const TUlaz& ulaz, const TRezultati& rez,
                                const TOtvaranjeIzvjestaja& otvaranje,
                                TObavijestIzvjestaja& obavijest);
