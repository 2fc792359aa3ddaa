#include "MrezaPolja.h"

namespace {
constexpr int PrviUredivStupac = 1; // column 0 holds the fixed span numbers
}

TMrezaPolja::TMrezaPolja(int redaka, int stupaca, QWidget* roditelj)
    : QTableWidget(redaka, stupaca, roditelj) {}

bool TMrezaPolja::NaRubu(bool naprijed) const {
    const int red = currentRow();
    const int stupac = currentColumn();
    if (red < 0 || stupac < 0) return true;
    if (naprijed) return red == rowCount() - 1 && stupac == columnCount() - 1;
    return red == 0 && stupac <= PrviUredivStupac;
}

bool TMrezaPolja::focusNextPrevChild(bool naprijed) {
    if (NaRubu(naprijed)) return QWidget::focusNextPrevChild(naprijed);
    return QTableWidget::focusNextPrevChild(naprijed);
}

void TMrezaPolja::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint savjet) {
    const bool dalje = savjet == QAbstractItemDelegate::EditNextItem;
    const bool natrag = savjet == QAbstractItemDelegate::EditPreviousItem;
    if ((dalje || natrag) && NaRubu(dalje)) {
        // The typed value is already committed; close the editor and leave.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(dalje);
        return;
    }
    QTableWidget::closeEditor(editor, savjet);
}
