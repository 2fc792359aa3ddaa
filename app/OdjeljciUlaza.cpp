/*
 * Keeps input controls in tabbed, scrolling sections and makes the keyboard treat all sections as
 * one column. NoviOdjeljak wraps each section's surface in a scroll area added as a tab, and
 * Povrsine, Stranica and Pokazi rely on every tab being such a page. Zaustavljanja turns the Qt
 * focus chain into one list of Tab stops across all sections, which focusNextPrevChild walks,
 * switching tabs through Pokazi. Tipka takes keys the window left over, either cycling the tabs
 * or, through AltSlovo, reaching a mnemonic in a section not shown.
 */
#include "OdjeljciUlaza.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <algorithm>

TOdjeljciUlaza::TOdjeljciUlaza(QWidget* roditelj) : QTabWidget(roditelj) {
    setObjectName(QStringLiteral("OdjeljciUlaza"));
    setDocumentMode(true);
    setUsesScrollButtons(true);
}

// The surface is returned, not the scroll area. The scroll area is named after the surface with
// "Stranica" appended. Widget resizing lets the surface's layout grow with the page.
QWidget* TOdjeljciUlaza::NoviOdjeljak(const QString& naslov, const char* ime) {
    auto* stranica = new QScrollArea;
    stranica->setObjectName(QString::fromUtf8(ime) + QStringLiteral("Stranica"));
    stranica->setFrameShape(QFrame::NoFrame);
    stranica->setWidgetResizable(true);
    stranica->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* povrsina = new QWidget;
    povrsina->setObjectName(QString::fromUtf8(ime));
    stranica->setWidget(povrsina);
    addTab(stranica, naslov);
    return povrsina;
}

// The cast is unchecked, so a tab added other than through NoviOdjeljak would be read as a scroll
// area.
std::vector<QWidget*> TOdjeljciUlaza::Povrsine() const {
    std::vector<QWidget*> povrsine;
    for (int i = 0; i < count(); ++i)
        povrsine.push_back(static_cast<QScrollArea*>(widget(i))->widget());
    return povrsine;
}

// Searches the tabs in order and returns the first page whose surface contains the control. A null
// control or one outside every surface gives null.
QScrollArea* TOdjeljciUlaza::Stranica(const QWidget* kontrola) const {
    for (int i = 0; i < count(); ++i) {
        auto* stranica = static_cast<QScrollArea*>(widget(i));
        if (kontrola && stranica->widget()->isAncestorOf(kontrola)) return stranica;
    }
    return nullptr;
}

// Does nothing for a control outside the sections. Otherwise it brings that section's tab to the
// front, then scrolls its page so the control shows.
void TOdjeljciUlaza::Pokazi(QWidget* kontrola) {
    QScrollArea* stranica = Stranica(kontrola);
    if (!stranica) return;
    setCurrentWidget(stranica);
    stranica->ensureWidgetVisible(kontrola);
}

std::vector<QWidget*> TOdjeljciUlaza::Zaustavljanja() const {
    std::vector<QWidget*> stanice;
    for (QWidget* povrsina : Povrsine()) {
        // The focus chain runs in the order the controls were made, which is
        // the section's reading order.
        std::vector<QWidget*> odjeljak;
        // Collects all descendants, not only direct children, and keeps those Tab can reach: tab
        // focus in their policy, enabled, and visible relative to the surface. A control in a
        // section not shown therefore still counts.
        for (QWidget* k : povrsina->findChildren<QWidget*>()) {
            if (!(k->focusPolicy() & Qt::TabFocus) || !k->isEnabled() || !k->isVisibleTo(povrsina))
                continue;
            // A grid's cell editors belong to the grid, which is one stop.
            bool unutar = false;
            // Any item view between the control and the surface marks it as inside a grid. The
            // grid itself passes, since the walk starts at its parent.
            for (QWidget* r = k->parentWidget(); r && r != povrsina; r = r->parentWidget())
                if (qobject_cast<QAbstractItemView*>(r)) unutar = true;
            if (!unutar) odjeljak.push_back(k);
        }
        std::vector<QWidget*> redom;
        // Reorders the kept controls by walking the focus chain from the surface. The walk ends
        // when it comes back round or when every kept control has been found; e.g. with three kept
        // controls it stops at the third one met.
        for (QWidget* k = povrsina->nextInFocusChain(); k && k != povrsina && redom.size() < odjeljak.size();
             k = k->nextInFocusChain())
            if (std::find(odjeljak.begin(), odjeljak.end(), k) != odjeljak.end()) redom.push_back(k);
        stanice.insert(stanice.end(), redom.begin(), redom.end());
    }
    return stanice;
}

bool TOdjeljciUlaza::focusNextPrevChild(bool naprijed) {
    const QWidget* fokus = QApplication::focusWidget();
    // A section being hidden with the keyboard in it asks the same (Qt moves
    // the focus off a hidden control); the section shown next takes it.
    if (!fokus || !fokus->isVisible()) return QTabWidget::focusNextPrevChild(naprijed);
    const std::vector<QWidget*> stanice = Zaustavljanja();
    // A stop matches the focus widget itself or any widget inside it, so focus in a grid's cell
    // editor counts as being on the grid.
    const auto tu = std::find_if(stanice.begin(), stanice.end(), [fokus](const QWidget* k) {
        return k == fokus || k->isAncestorOf(fokus);
    });
    if (tu != stanice.end()) {
        // Index of the neighbouring stop. E.g. with five stops, forward from the fourth (index 3)
        // gives 4, the last. Forward from there gives 5, which is out of range and falls through
        // to the tab widget.
        const auto i = tu - stanice.begin() + (naprijed ? 1 : -1);
        if (i >= 0 && i < static_cast<std::ptrdiff_t>(stanice.size())) {
            QWidget* sljedeca = stanice[static_cast<std::size_t>(i)];
            Pokazi(sljedeca);
            sljedeca->setFocus(naprijed ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Before the first input or after the last one: on to the controls
    // around the sections.
    return QTabWidget::focusNextPrevChild(naprijed);
}

bool TOdjeljciUlaza::Tipka(const QKeyEvent& tipka) {
    // The keypad flag is masked off so keys from the numeric keypad match the same combinations.
    const auto mod = tipka.modifiers() & ~Qt::KeypadModifier;
    if (mod == Qt::AltModifier) return AltSlovo(tipka.key());
    const bool dalje = (mod == Qt::ControlModifier && (tipka.key() == Qt::Key_Tab ||
                                                        tipka.key() == Qt::Key_PageDown));
    const bool natrag = (mod == Qt::ControlModifier && tipka.key() == Qt::Key_PageUp) ||
                        (mod == (Qt::ControlModifier | Qt::ShiftModifier) &&
                         (tipka.key() == Qt::Key_Tab || tipka.key() == Qt::Key_Backtab));
    if (!dalje && !natrag) return false;
    // Adding count() - 1 steps back one with wrap-around. E.g. with four tabs, back from index 0
    // gives (0 + 3) % 4 = 3, and forward from index 3 gives 4 % 4 = 0.
    setCurrentIndex((currentIndex() + (dalje ? 1 : count() - 1)) % count());
    return true;
}

bool TOdjeljciUlaza::AltSlovo(int tipka) {
    const QKeySequence slovo(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(tipka)));
    for (QWidget* povrsina : Povrsine()) {
        // The section shown is skipped, because the scroll area in front is the ancestor of its
        // surface.
        if (currentWidget() && currentWidget()->isAncestorOf(povrsina)) continue;
        for (QWidget* k : povrsina->findChildren<QWidget*>()) {
            QWidget* cilj = nullptr;
            auto* tipkaKontrole = qobject_cast<QAbstractButton*>(k);
            // A label with a buddy sends the focus to the buddy, while a button takes it itself.
            // The first match in tab order, then in child order, wins.
            if (auto* natpis = qobject_cast<QLabel*>(k);
                natpis && natpis->buddy() && QKeySequence::mnemonic(natpis->text()) == slovo)
                cilj = natpis->buddy();
            else if (tipkaKontrole && QKeySequence::mnemonic(tipkaKontrole->text()) == slovo)
                cilj = tipkaKontrole;
            // A disabled or hidden target does not end the search, so a later control with the
            // same letter can still take it.
            if (!cilj || !cilj->isEnabled() || !cilj->isVisibleTo(povrsina)) continue;
            Pokazi(cilj);
            cilj->setFocus(Qt::ShortcutFocusReason);
            // A check box or button is pressed by its letter, as in the section shown.
            if (tipkaKontrole) tipkaKontrole->animateClick();
            return true;
        }
    }
    return false;
}
