#pragma once
// The span grid as the classic string grid behaves: Tab moves from cell to
// cell, and from the last cell on to the next control (Shift+Tab from the
// first editable cell back to the previous one), so that the keyboard alone
// reaches every input below the grid. Besides: Delete clears the selected
// cells, Ctrl+C copies them as tab-separated text, Ctrl+V pastes such a block
// (from a spreadsheet) from the current cell on. Enter moves down as in a
// spreadsheet (from the last row to the first row of the next column, and
// stays in the last cell); Ctrl+Tab and Ctrl+Shift+Tab leave the grid.
#include <QTableWidget>
#include <functional>

class TMrezaPolja : public QTableWidget {
    Q_OBJECT
  public:
    TMrezaPolja(int redaka, int stupaca, QWidget* roditelj);

    // Writes the text of an open cell editor into its cell and closes it, so
    // that a command sees what is being typed.
    void PotvrdiUredjivanje();

    // The selected editable cells as rows of tab-separated text (the block
    // from the first to the last selected row and column).
    QString OznaceniTekst() const;
    // Pastes a tab-separated block with its top-left cell at the current
    // cell. Before that, TrebaRedaka is asked for the rows the block needs
    // (it may grow the grid up to NajviseRedaka). A block wider than the
    // columns from the current one to the last, or longer than the rows
    // from the current one to NajviseRedaka, is refused whole: Odbijeno gets
    // the reason with both sizes and no cell changes (a block shifted by a
    // column would put every value into the wrong quantity).
    virtual void Zalijepi(const QString& tekst);
    // Clears every selected editable cell.
    void ObrisiOznacene();

    // The classic string grid's look: fixed rows of `visinaRetka` without a
    // row header, a fixed header row of `visinaZaglavlja`, no sorting clicks.
    void PostaviIzgled(int visinaRetka, int visinaZaglavlja);

    // Called with the number of rows a paste needs when the grid has fewer.
    std::function<void(int)> TrebaRedaka;
    // The most rows the grid may grow to (0: as many as it has).
    int NajviseRedaka = 0;
    // How the refusal of a too long block names a row (the span grid's rows
    // are spans): "od odabranog <Odabrani> do <Zadnji> N".
    QString OdabraniRedak = QStringLiteral("polja"), ZadnjiRedak = QStringLiteral("polja");
    // Called with the message when a paste does not fit.
    std::function<void(const QString&)> Odbijeno;

  protected:
    bool focusNextPrevChild(bool naprijed) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint savjet) override;
    void keyPressEvent(QKeyEvent* dogadjaj) override;

  private:
    // True when Tab (naprijed) or Shift+Tab would leave the editable cells.
    bool NaRubu(bool naprijed) const;
    // Enter: the cell below, or the top of the next column.
    void PomakniEnterom();
    // Ctrl+Tab / Ctrl+Shift+Tab: the typed value kept, the next control.
    void Napusti(bool naprijed);
};
