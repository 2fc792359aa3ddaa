/*
 * Implements the grid's keyboard and clipboard handling on top of QTableWidget. While no editor is
 * open, keyPressEvent sends Copy to OznaceniTekst, Paste to Zalijepi, Enter to PomakniEnterom and
 * Delete to ObrisiOznacene; every other key goes to QTableWidget. Tab is handled in two places:
 * focusNextPrevChild when no editor is open, and closeEditor when one is. Both ask NaRubu whether
 * focus should leave the grid. Column 0 is never a target: a paste never starts left of column 1,
 * and only items carrying the editable flag are written or copied.
 */
#include "MrezaPolja.h"

#include <QHeaderView>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <algorithm>

namespace {
// The same column is where Shift+Tab in row 0 reaches the edge, because column 0 can never hold
// the cursor for editing.
constexpr int PrviUredivStupac = 1; // column 0 holds the fixed span numbers

// A cell without an item counts as not editable, so a paste drops the value meant for it and a
// copy ignores it.
bool Uredivo(const QTableWidgetItem* stavka) {
    return stavka && (stavka->flags() & Qt::ItemIsEditable);
}
} // namespace

TMrezaPolja::TMrezaPolja(int redaka, int stupaca, QWidget* roditelj)
    : QTableWidget(redaka, stupaca, roditelj) {
    // Also from an open cell editor, which is the grid's child.
    const auto napusti = [this](QKeyCombination tipke, bool naprijed) {
        // The grid is the shortcut's parent, so Qt deletes each shortcut together with the grid.
        new QShortcut(
            QKeySequence(tipke), this, [this, naprijed] { Napusti(naprijed); },
            Qt::WidgetWithChildrenShortcut);
    };
    napusti(Qt::CTRL | Qt::Key_Tab, true);
    // Qt usually reports Shift+Tab as Key_Backtab, so both combinations are registered for leaving
    // backwards.
    napusti(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, false);
    napusti(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, false);
}

// Every section size is fixed, so rows and columns change size only through code; a minimum of 0
// lets visinaRetka go below the style's default minimum.
void TMrezaPolja::PostaviIzgled(int visinaRetka, int visinaZaglavlja) {
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(visinaRetka);
    QHeaderView* zaglavlje = horizontalHeader();
    zaglavlje->setMinimumSectionSize(0);
    zaglavlje->setSectionResizeMode(QHeaderView::Fixed);
    zaglavlje->setFixedHeight(visinaZaglavlja);
    zaglavlje->setHighlightSections(false);
    zaglavlje->setSectionsClickable(false);
}

// Calling the QWidget base directly skips both this class's override and QTableWidget's, so focus
// leaves the grid whatever the current cell is.
void TMrezaPolja::Napusti(bool naprijed) {
    PotvrdiUredjivanje();
    QWidget::focusNextPrevChild(naprijed);
}

// In a 3-row grid, Enter at (2,1) goes to (0,2); at the last row of the last column neither branch
// applies and the cell stays. With no current cell nothing happens.
void TMrezaPolja::PomakniEnterom() {
    const int red = currentRow();
    const int stupac = currentColumn();
    if (red < 0 || stupac < 0) return;
    if (red + 1 < rowCount())
        setCurrentCell(red + 1, stupac);
    else if (stupac + 1 < columnCount())
        setCurrentCell(0, stupac + 1);
}

// With no current cell this reports the edge, so Tab passes straight through the grid. Backwards,
// row 0 with column 0 or 1 is the edge; forwards, only the bottom-right cell is.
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

// Tab inside an editor ends the edit with EditNextItem or EditPreviousItem instead of calling
// focusNextPrevChild. At the edge, passing NoHint stops QTableWidget from opening the next cell's
// editor before focus moves away.
void TMrezaPolja::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint savjet) {
    const bool dalje = savjet == QAbstractItemDelegate::EditNextItem;
    const bool natrag = savjet == QAbstractItemDelegate::EditPreviousItem;
    if ((dalje || natrag) && NaRubu(dalje)) {
        // The typed value is already committed; close the editor and leave.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(dalje);
        return;
    }
    if (savjet == QAbstractItemDelegate::SubmitModelCache) {
        // Enter in the editor: the value is committed, the next cell is below.
        QTableWidget::closeEditor(editor, savjet);
        PomakniEnterom();
        return;
    }
    QTableWidget::closeEditor(editor, savjet);
}

// Without an open editor there is nothing to commit. When the editor had focus, focus is handed
// back to the grid so that closing the editor does not drop it elsewhere.
void TMrezaPolja::PotvrdiUredjivanje() {
    if (state() != QAbstractItemView::EditingState) return;
    // The delegate's editor lives on the viewport.
    for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>()) {
        // A hidden line edit is not an open editor, so it is left alone.
        if (editor->isHidden()) continue;
        const bool imaoFokus = editor->hasFocus();
        commitData(editor);
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (imaoFokus) setFocus();
    }
}

// The bounds start inverted, so when no editable cell is selected both loops do nothing and the
// result is empty; keyPressEvent then leaves the clipboard as it was.
QString TMrezaPolja::OznaceniTekst() const {
    int prviRed = rowCount(), zadnjiRed = -1, prviStupac = columnCount(), zadnjiStupac = -1;
    for (const QModelIndex& i : selectedIndexes()) {
        if (!Uredivo(item(i.row(), i.column()))) continue;
        prviRed = std::min(prviRed, i.row());
        zadnjiRed = std::max(zadnjiRed, i.row());
        prviStupac = std::min(prviStupac, i.column());
        zadnjiStupac = std::max(zadnjiStupac, i.column());
    }
    QStringList redovi;
    for (int red = prviRed; red <= zadnjiRed; ++red) {
        QStringList celije;
        for (int stupac = prviStupac; stupac <= zadnjiStupac; ++stupac) {
            const QTableWidgetItem* stavka = item(red, stupac);
            // An unselected cell inside the box becomes an empty field, which keeps the columns
            // aligned. Example: selecting only (1,1)="a" and (2,3)="b" gives "a\t\t\n\t\tb\n".
            celije << (stavka && stavka->isSelected() ? stavka->text() : QString());
        }
        redovi << celije.join(QChar('\t'));
    }
    return redovi.isEmpty() ? QString() : redovi.join(QChar('\n')) + QChar('\n');
}

namespace {

// A count's noun in Croatian: 1, 21 stupac; 2-4, 22-24 stupca; else stupaca.
QString Mnozina(const int n, const char* jedan, const char* dva, const char* pet) {
    // Teens are caught through n % 100. For example, 112 gives desetice 12, so it takes the third
    // form even though its last digit is 2.
    const int desetice = n % 100, jedinice = n % 10;
    if (jedinice == 1 && desetice != 11) return QString::fromUtf8(jedan);
    if (jedinice >= 2 && jedinice <= 4 && (desetice < 12 || desetice > 14))
        return QString::fromUtf8(dva);
    return QString::fromUtf8(pet);
}

} // namespace

void TMrezaPolja::Zalijepi(const QString& tekst) {
    QString blok = tekst;
    // Windows "\r\n" and lone "\r" line ends are normalised first so that every line end splits
    // the same way.
    blok.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    // A spreadsheet ends the copied block with a line end.
    if (blok.endsWith(QChar('\n'))) blok.chop(1);
    if (blok.isEmpty()) return;
    const QStringList redovi = blok.split(QChar('\n'));
    // With no current cell the paste starts at row 0, and it never starts left of the first
    // editable column.
    const int prviRed = std::max(0, currentRow());
    const int prviStupac = std::max(PrviUredivStupac, currentColumn());
    int stupacaBloka = 0;
    for (const QString& red : redovi)
        stupacaBloka = std::max(stupacaBloka, static_cast<int>(red.count(QChar('\t'))) + 1);
    const int mjestaStupaca = columnCount() - prviStupac;
    // When NajviseRedaka is 0, the max falls back to rowCount and the grid cannot grow. Example:
    // with NajviseRedaka 20, 10 rows and current row 15, there is room for 5 rows.
    const int mjestaRedaka = std::max(NajviseRedaka, rowCount()) - prviRed;
    const auto odbij = [this](const QString& poruka) {
        if (Odbijeno) Odbijeno(poruka);
    };
    if (stupacaBloka > mjestaStupaca) {
        // The last column by its header without the unit ("w" of "w [kN/m]").
        const QTableWidgetItem* zadnji = horizontalHeaderItem(columnCount() - 1);
        const QString stupac = zadnji ? zadnji->text().section(QStringLiteral(" ["), 0, 0)
                                      : QString::number(columnCount());
        odbij(QStringLiteral("Zalijepljeni blok ima %1 %2, a od odabrane ćelije do stupca %3 ima "
                             "mjesta za %4.")
                  .arg(stupacaBloka)
                  .arg(Mnozina(stupacaBloka, "stupac", "stupca", "stupaca"), stupac)
                  .arg(mjestaStupaca));
        return;
    }
    if (static_cast<int>(redovi.size()) > mjestaRedaka) {
        // The placeholders are filled in number order, not in the order they appear in the text:
        // %3 is the row limit and %5 and %6 are the row nouns.
        odbij(QStringLiteral("Zalijepljeni blok ima %1 %2, a od odabranog %5 do %6 %3 ima "
                             "mjesta za %4.")
                  .arg(redovi.size())
                  .arg(Mnozina(static_cast<int>(redovi.size()), "redak", "retka", "redaka"))
                  .arg(std::max(NajviseRedaka, rowCount()))
                  .arg(mjestaRedaka)
                  .arg(OdabraniRedak, ZadnjiRedak));
        return;
    }
    const int potrebno = prviRed + static_cast<int>(redovi.size());
    // TrebaRedaka may be unset or may add fewer rows than asked, so the next line limits the paste
    // to the rows that exist; lines beyond them are dropped.
    if (potrebno > rowCount() && TrebaRedaka) TrebaRedaka(potrebno);
    const int redaka = std::min(static_cast<int>(redovi.size()), rowCount() - prviRed);
    int sirina = 0;
    for (int r = 0; r < redaka; ++r) {
        const QStringList celije = redovi[r].split(QChar('\t'));
        // A short line writes only its own fields; cells to its right keep their old text.
        const int stupaca = std::min(static_cast<int>(celije.size()), columnCount() - prviStupac);
        sirina = std::max(sirina, stupaca);
        for (int s = 0; s < stupaca; ++s) {
            QTableWidgetItem* stavka = item(prviRed + r, prviStupac + s);
            if (Uredivo(stavka)) stavka->setText(celije[s]);
        }
    }
    // The pasted block stays selected, as in a spreadsheet.
    clearSelection();
    if (redaka > 0 && sirina > 0)
        setRangeSelected(QTableWidgetSelectionRange(prviRed, prviStupac, prviRed + redaka - 1,
                                                    prviStupac + sirina - 1),
                         true);
}

void TMrezaPolja::ObrisiOznacene() {
    for (QTableWidgetItem* stavka : selectedItems())
        if (Uredivo(stavka)) stavka->setText(QString());
}

// While an editor is open these keys belong to the editor, so the grid shortcuts apply only
// outside editing.
void TMrezaPolja::keyPressEvent(QKeyEvent* dogadjaj) {
    if (state() != QAbstractItemView::EditingState) {
        if (dogadjaj->matches(QKeySequence::Copy)) {
            const QString tekst = OznaceniTekst();
            if (!tekst.isEmpty()) QApplication::clipboard()->setText(tekst);
            return;
        }
        if (dogadjaj->matches(QKeySequence::Paste)) {
            Zalijepi(QApplication::clipboard()->text());
            return;
        }
        // Keypad Enter carries KeypadModifier, which is masked out so both Enter keys move down;
        // Shift+Enter and other modified Enters fall through to QTableWidget.
        if ((dogadjaj->key() == Qt::Key_Return || dogadjaj->key() == Qt::Key_Enter) &&
            (dogadjaj->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            PomakniEnterom();
            return;
        }
        if (dogadjaj->key() == Qt::Key_Delete && dogadjaj->modifiers() == Qt::NoModifier) {
            ObrisiOznacene();
            return;
        }
    }
    QTableWidget::keyPressEvent(dogadjaj);
}
