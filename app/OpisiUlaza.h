#pragma once
// What each input of the window means, its unit and the clause it comes from,
// as tooltips: every named control of `panel`, a label the tip of its box,
// and the span grid's columns.
class QTableWidget;
class QWidget;

void PostaviOpiseUlaza(QWidget& panel, QTableWidget& mrezaPolja);
