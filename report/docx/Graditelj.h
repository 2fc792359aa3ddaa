#pragma once
// The document builder: a word processor of our own that turns the member
// calls of the report writer into an Office Open XML document. The insertion
// point is always at the end of the document, which is all the report needs.
#include <functional>
#include <memory>

#include "Model.h"
#include "Word.h"

class GraditeljDocx : public WordAplikacija {
  public:
    // `naPrikaz` runs when the application is made visible: it receives the
    // document written so far (the window saves and opens it there).
    explicit GraditeljDocx(std::function<void(const TDocxDokument&)> naPrikaz = {});
    ~GraditeljDocx() override;

    // The document added by Documents.Add; throws EGreska before that.
    const TDocxDokument& Dokument() const;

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
