#pragma once
// An up-down spinner attached to an edit box, as the classic platform control:
// the box keeps whatever the user typed (it is never rewritten on leaving it),
// and a step reads the box, moves one up or down within the range and writes
// the new position back as text. The arrow keys in the box step as well.
#include <QWidget>

class QLineEdit;
class QToolButton;

class TGoreDolje : public QWidget {
    Q_OBJECT
  public:
    explicit TGoreDolje(QWidget* roditelj);

    void PostaviOpseg(int min, int max);
    // Places the spinner against the right edge of `polje` and writes the
    // current position into it (which raises the box's change event).
    void Pridruzi(QLineEdit* polje);
    int Pozicija() const { return Poz; }
    // Sets the position and writes it into the attached box.
    void PostaviPoziciju(int pozicija);
    // One step up (+1) or down (-1) from the value in the box.
    void Korak(int smjer);

    QToolButton* Gore() const { return TipkaGore; }
    QToolButton* Dolje() const { return TipkaDolje; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* dogadjaj) override;

  private:
    void Upisi();

    QLineEdit* Polje = nullptr;
    QToolButton* TipkaGore;
    QToolButton* TipkaDolje;
    int Min = 0;
    int Max = 100;
    int Poz = 0;
};
