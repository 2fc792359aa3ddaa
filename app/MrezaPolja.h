#pragma once
// The span grid as the classic string grid behaves: Tab moves from cell to
// cell, and from the last cell on to the next control (Shift+Tab from the
// first editable cell back to the previous one), so that the keyboard alone
// reaches every input below the grid.
#include <QTableWidget>

class TMrezaPolja : public QTableWidget {
    Q_OBJECT
  public:
    TMrezaPolja(int redaka, int stupaca, QWidget* roditelj);

  protected:
    bool focusNextPrevChild(bool naprijed) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint savjet) override;

  private:
    // True when Tab (naprijed) or Shift+Tab would leave the editable cells.
    bool NaRubu(bool naprijed) const;
};
