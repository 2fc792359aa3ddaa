#pragma once
// A stand-in word processor that records every member call, for checking what
// the report writer asks of the word processor. Each entry is the call with
// the path of objects it was reached through, e.g.
//   Selection.Font.Bold = -1
//   Selection.TypeText("STATIČKI ...")
//   Document.Tables.Add(Selection.Range, 3, 6)
//   Table.Cell(1, 2).Range.Text = "L [m]"
//   Document.BuiltInDocumentProperties.Item(11).Value = 2026-12-16T09:30:15Z
// Texts are written in UTF-8 between double quotes, unchanged; times in UTC.
#include <memory>
#include <string>
#include <vector>

#include "Word.h"

class SnimacWorda : public WordAplikacija {
  public:
    SnimacWorda();
    ~SnimacWorda() override;

    // Calls recorded so far, in order.
    const std::vector<std::string>& Zapis() const;
    // Makes the call that would be entry number `redni` (from 0) of the log
    // throw EGreska instead of being recorded (once); -1 disables.
    void PostaviKvar(long redni);

    void ScreenUpdating(bool vrijednost) override;
    void Visible(bool vrijednost) override;
    WordDokumenti& Documents() override;
    WordSelekcija& Selection() override;

    struct Stanje;
    struct Objekti;

  private:
    std::unique_ptr<Stanje> s;
    std::unique_ptr<Objekti> o;
};
