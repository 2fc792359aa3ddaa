#pragma once
// The input column's sections: tabs ("Greda", "Opterećenja", …), each a page
// that scrolls when the window is lower than its controls. A section's
// controls are direct children of its surface and are placed by the surface's
// Qt layout, so a new input is one row in one place.
//
// The keyboard walks the sections as one column: Tab from a section's last
// input goes on to the next section's first (Shift+Tab back), and an Alt
// letter reaches its control in whichever section it stands (Qt's own
// mnemonics work only in the section shown).
#include <QTabWidget>
#include <vector>

class QKeyEvent;
class QScrollArea;

class TOdjeljciUlaza : public QTabWidget {
    Q_OBJECT
  public:
    explicit TOdjeljciUlaza(QWidget* roditelj);

    // A new section at the end; its controls are made with the returned
    // surface as their parent and laid out by a layout set on it.
    QWidget* NoviOdjeljak(const QString& naslov, const char* ime);
    // Every section's surface, in order.
    std::vector<QWidget*> Povrsine() const;
    // The scrolling page holding `kontrola`; null outside the sections.
    QScrollArea* Stranica(const QWidget* kontrola) const;
    // The section of `kontrola` shown and the control scrolled into view.
    void Pokazi(QWidget* kontrola);
    // A key pressed in the window that no control took: Alt and a letter
    // reaches the label's box or the button of that letter in a section not
    // shown, as its mnemonic would; Ctrl+Tab and Ctrl+PgDown show the next
    // section, Ctrl+Shift+Tab and Ctrl+PgUp the previous one (also from a list,
    // which would take the key as a letter to search for). False when the
    // key is none of these.
    bool Tipka(const QKeyEvent& tipka);

  protected:
    bool focusNextPrevChild(bool naprijed) override;

  private:
    bool AltSlovo(int tipka);
    // The controls Tab stops at, section by section in reading order.
    std::vector<QWidget*> Zaustavljanja() const;
};
