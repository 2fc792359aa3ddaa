#include "GoreDolje.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int SirinaSpinnera = 16;
}

TGoreDolje::TGoreDolje(QWidget* roditelj) : QWidget(roditelj) {
    auto* raspored = new QVBoxLayout(this);
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setSpacing(0);
    TipkaGore = new QToolButton(this);
    TipkaDolje = new QToolButton(this);
    for (QToolButton* t : {TipkaGore, TipkaDolje}) {
        t->setAutoRepeat(true);
        // The spinner takes no focus: Tab goes from the box to the next input.
        t->setFocusPolicy(Qt::NoFocus);
        t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        raspored->addWidget(t);
    }
    TipkaGore->setArrowType(Qt::UpArrow);
    TipkaDolje->setArrowType(Qt::DownArrow);
    connect(TipkaGore, &QToolButton::clicked, this, [this] { Korak(+1); });
    connect(TipkaDolje, &QToolButton::clicked, this, [this] { Korak(-1); });
    setFocusPolicy(Qt::NoFocus);
}

void TGoreDolje::PostaviOpseg(int min, int max) {
    Min = min;
    Max = std::max(min, max);
}

void TGoreDolje::Pridruzi(QLineEdit* polje) {
    Polje = polje;
    setGeometry(polje->x() + polje->width(), polje->y(), SirinaSpinnera, polje->height());
    polje->installEventFilter(this);
    // The classic control writes its position at the moment of attaching.
    Upisi();
}

void TGoreDolje::PostaviPoziciju(int pozicija) {
    Poz = std::clamp(pozicija, Min, Max);
    Upisi();
}

void TGoreDolje::Korak(int smjer) {
    // The box may have been typed into since the last step: continue from its
    // value when it is a whole number, clamped into the range.
    if (Polje) {
        bool ok = false;
        const int utipkano = Polje->text().trimmed().toInt(&ok);
        if (ok) Poz = std::clamp(utipkano, Min, Max);
    }
    PostaviPoziciju(Poz + smjer);
}

void TGoreDolje::Upisi() {
    if (Polje) Polje->setText(QString::number(Poz));
}

bool TGoreDolje::eventFilter(QObject* objekt, QEvent* dogadjaj) {
    if (objekt == Polje && dogadjaj->type() == QEvent::KeyPress) {
        const int tipka = static_cast<QKeyEvent*>(dogadjaj)->key();
        if (tipka == Qt::Key_Up || tipka == Qt::Key_Down) {
            Korak(tipka == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(objekt, dogadjaj);
}
