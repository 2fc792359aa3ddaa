#pragma once
// The grid of point loads and partial line loads under the span grid: one
// row per load, a point load ("sila": P in kN at a) or a partial, linearly
// varying line load ("linijsko": pa at a to pb at b, kN/m), each with its
// span, action (G, Q, S, W) and, for a point load, whether its member also
// restrains the beam laterally, its stiff bearing length ss and whether it
// enters through the flange: every datum of a load in its row, so that a
// load cleared takes all of them with it. Paste, Delete and Tab as in the span grid.
// Blank rows are no load; the design keeps the point loads and the partial
// loads as two lists, each in the order of its rows.
#include <vector>

#include "MrezaPolja.h"
#include "Ulaz.h"
#include "UlazOpterecenja.h"

// Columns: row number, span, kind, action, a, b, P or pa, pb, restraint, and
// for the web check a point load's ss and whether it enters through the flange.
inline constexpr int StupacaOpterecenja = 11;

class TMrezaOpterecenja : public TMrezaPolja {
    Q_OBJECT
  public:
    explicit TMrezaOpterecenja(QWidget* roditelj);

    // The loads the rows describe, as typed, and the row of each (point
    // loads first, then partial loads).
    void Procitaj(std::vector<TSilaTekst>& sile, std::vector<TDjelomicnoTekst>& djelomicna,
                  std::vector<int>* redci = nullptr) const;
    // Rows from the lists: each load in its row of `redci` when that holds a
    // distinct row for every load, else the point loads first, then the
    // partial loads.
    void Postavi(const std::vector<TSilaTekst>& sile,
                 const std::vector<TDjelomicnoTekst>& djelomicna,
                 const std::vector<int>& redci = {});
    // The grid's own rules, which the design record cannot express: a known
    // kind, a known restraint mark, no value in a cell the kind does not
    // have (it would be dropped), at most MaxDodatnihOpterecenja of a kind.
    // Throws EGreskaUlaza with the key "DodatnaOpterecenja", the row
    // (1-based) as Polje and the grid column as Stupac.
    void Provjeri() const;
    // A fault the core found in the k-th point or partial load, named by the
    // row and cell of the grid; any other fault unchanged.
    EGreskaUlaza URedak(const EGreskaUlaza& greska) const;

    // The paste of TMrezaPolja, refused whole (Odbijeno with both numbers,
    // no cell changed) when it would leave more loads of a kind than the
    // design file takes (MaxDodatnihOpterecenja).
    void Zalijepi(const QString& tekst) override;
    // The context menu's commands on row `red` (0-based), each one change:
    // a blank row inserted there (refused when the last row holds a load),
    // the row removed (the rows below move up), the row copied below it, the
    // row moved one up or down. False when nothing could change.
    bool UmetniRedak(int red);
    bool ObrisiRedak(int red);
    bool KopirajRedak(int red);
    bool PomakniRedak(int red, int smjer);
    // Rows holding a point load and a partial load.
    int BrojSila() const;
    int BrojDjelomicnih() const;

  private:
    QStringList Redak(int red) const;
    void PostaviRedak(int red, const QStringList& celije);
    // The rows as `redci` (every row), one change for the window.
    void PostaviRetke(const std::vector<QStringList>& redci);
    void Izbornik(const QPoint& mjesto);
    QString Tekst(int red, int stupac) const;
    bool Prazan(int red) const;
};
