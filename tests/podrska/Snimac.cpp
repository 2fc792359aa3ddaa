/*
 * Records each property set and method call made through the Word automation interfaces as one
 * line of text, so a test can compare a report's commands with an expected log without running
 * Word. SnimacWorda owns a shared Stanje, which holds the log and an optional fault position, and
 * an Objekti tree of recording objects that all refer to it. Each recording object carries the
 * dotted path it was reached through, such as Selection.Range.Font, and puts it before what it
 * logs. Getters that only navigate, such as Font(), Borders() or Item(), write nothing; only
 * settings and actions reach Stanje::Zapisi. Objects returned by Item, Cell, Add and AddPicture
 * are kept in std::deque members, whose emplace_back leaves earlier elements in place, so
 * references handed out earlier stay valid while the recorder lives.
 */
#include "Snimac.h"

#include <deque>

#include "Greska.h"

namespace {

// Puts text between double quotes, so Abc is logged as "Abc" and any leading or trailing spaces
// stay visible in the log.
std::string Tekst(const QString& t) {
    return "\"" + t.toStdString() + "\"";
}
// Booleans are logged as the words true and false rather than as 1 and 0.
std::string Logicki(bool v) {
    return v ? "true" : "false";
}

} // namespace

struct SnimacWorda::Stanje {
    std::vector<std::string> Zapis;
    // The log size at which the next call is refused; -1 means no fault is armed.
    long Kvar = -1;

    // When the log already holds Kvar entries, the call throws instead of being appended, so it
    // never appears in the log. For example, with Kvar = 2 the third call throws, and the call
    // after it becomes entry 2.
    void Zapisi(const std::string& poziv) {
        if (Kvar >= 0 && static_cast<long>(Zapis.size()) == Kvar) {
            Kvar = -1; // one refused call; the ones after it are recorded again
            throw EGreska("Snimljeni kvar: " + poziv);
        }
        Zapis.push_back(poziv);
    }
};

namespace {

using Stanje = SnimacWorda::Stanje;

// Every recorded object knows the path it was reached through.
struct Cvor {
    Stanje& s;
    std::string put;
    // Path and member are joined with a dot, so put Selection.Font and member Bold = 1 give
    // Selection.Font.Bold = 1.
    void Zapisi(const std::string& clan) { s.Zapisi(put + "." + clan); }
};

struct SFont : WordFont, Cvor {
    SFont(Stanje& s, std::string p) : Cvor{s, std::move(p)} {}
    void Bold(int v) override { Zapisi("Bold = " + std::to_string(v)); }
    void Size(int v) override { Zapisi("Size = " + std::to_string(v)); }
    void Color(int v) override { Zapisi("Color = " + std::to_string(v)); }
    void Reset() override { Zapisi("Reset()"); }
};

struct SRub : WordRub, Cvor {
    SRub(Stanje& s, std::string p) : Cvor{s, std::move(p)} {}
    void LineStyle(int v) override { Zapisi("LineStyle = " + std::to_string(v)); }
    void LineWidth(int v) override { Zapisi("LineWidth = " + std::to_string(v)); }
};

struct SRubovi : WordRubovi, Cvor {
    std::deque<SRub> rubovi;
    SRubovi(Stanje& s, std::string p) : Cvor{s, std::move(p)} {}
    void Enable(int v) override { Zapisi("Enable = " + std::to_string(v)); }
    // Each call makes a new recorder for that index, even for an index asked for before, and
    // asking for it is not logged.
    WordRub& Item(int v) override {
        return rubovi.emplace_back(s, put + ".Item(" + std::to_string(v) + ")");
    }
};

struct STabulatori : WordTabulatori, Cvor {
    STabulatori(Stanje& s, std::string p) : Cvor{s, std::move(p)} {}
    void Add(int polozaj, int poravnanje) override {
        Zapisi("Add(" + std::to_string(polozaj) + ", " + std::to_string(poravnanje) + ")");
    }
};

struct SOdlomak : WordOdlomak, Cvor {
    STabulatori tabulatori;
    SRubovi rubovi;
    // The Cvor base is initialised before the members, so put already holds the paragraph's path
    // when the TabStops and Borders children build theirs from it.
    SOdlomak(Stanje& s, std::string p)
        : Cvor{s, std::move(p)}, tabulatori(s, put + ".TabStops"), rubovi(s, put + ".Borders") {}
    void Alignment(int v) override { Zapisi("Alignment = " + std::to_string(v)); }
    void SpaceAfter(int v) override { Zapisi("SpaceAfter = " + std::to_string(v)); }
    void SpaceBefore(int v) override { Zapisi("SpaceBefore = " + std::to_string(v)); }
    void KeepWithNext(int v) override { Zapisi("KeepWithNext = " + std::to_string(v)); }
    void KeepTogether(int v) override { Zapisi("KeepTogether = " + std::to_string(v)); }
    WordTabulatori& TabStops() override { return tabulatori; }
    WordRubovi& Borders() override { return rubovi; }
};

struct SPolja : WordPolja, Cvor {
    SPolja(Stanje& s, std::string p) : Cvor{s, std::move(p)} {}
    void Add(WordRaspon& mjesto, int vrsta) override {
        // The target range is logged by its path; a range not built in this file is not a Cvor,
        // and it appears as ?.
        const auto* r = dynamic_cast<const Cvor*>(&mjesto);
        Zapisi("Add(" + (r ? r->put : std::string("?")) + ", " + std::to_string(vrsta) + ")");
    }
};

struct SRaspon : WordRaspon, Cvor {
    SFont font;
    SOdlomak odlomak;
    SPolja polja;
    // The range's path is the parent's with .Range added, and its children build on that, so the
    // parent Selection gives Selection.Range.Font.
    SRaspon(Stanje& s, const std::string& p)
        : Cvor{s, p + ".Range"}, font(s, put + ".Font"), odlomak(s, put + ".ParagraphFormat"),
          polja(s, put + ".Fields") {}
    WordFont& Font() override { return font; }
    WordOdlomak& ParagraphFormat() override { return odlomak; }
    void Text(const QString& t) override { Zapisi("Text = " + Tekst(t)); }
    void InsertAfter(const QString& t) override { Zapisi("InsertAfter(" + Tekst(t) + ")"); }
    void Collapse(int v) override { Zapisi("Collapse(" + std::to_string(v) + ")"); }
    WordPolja& Fields() override { return polja; }
};

struct SSlika : WordSlika, Cvor {
    // Every picture records under the same path, Picture, whichever AddPicture call produced it.
    SSlika(Stanje& s) : Cvor{s, "Picture"} {}
    void LockAspectRatio(int v) override { Zapisi("LockAspectRatio = " + std::to_string(v)); }
    void Width(int v) override { Zapisi("Width = " + std::to_string(v)); }
};

struct SSlike : WordSlike, Cvor {
    std::deque<SSlika> slike;
    SSlike(Stanje& s) : Cvor{s, "Selection.InlineShapes"} {}
    WordSlika& AddPicture(const TSlikaDokumenta& slika) override {
        // The image is logged by its name and its PNG size in bytes, not by its content.
        Zapisi("AddPicture(" + Tekst(slika.Naziv) + ", " + std::to_string(slika.Png.size()) +
               " B)");
        return slike.emplace_back(s);
    }
};

struct SSelekcija : WordSelekcija, Cvor {
    SFont font;
    SOdlomak odlomak;
    SSlike slike;
    SRaspon raspon;
    SSelekcija(Stanje& s)
        : Cvor{s, "Selection"}, font(s, "Selection.Font"), odlomak(s, "Selection.ParagraphFormat"),
          slike(s), raspon(s, "Selection") {}
    WordFont& Font() override { return font; }
    WordOdlomak& ParagraphFormat() override { return odlomak; }
    void Style(int v) override { Zapisi("Style = " + std::to_string(v)); }
    void TypeText(const QString& t) override { Zapisi("TypeText(" + Tekst(t) + ")"); }
    void TypeParagraph() override { Zapisi("TypeParagraph()"); }
    void EndKey(int v) override { Zapisi("EndKey(" + std::to_string(v) + ")"); }
    WordSlike& InlineShapes() override { return slike; }
    WordRaspon& Range() override { return raspon; }
};

struct SSjencanje : WordSjencanje, Cvor {
    SSjencanje(Stanje& s, std::string p) : Cvor{s, std::move(p)} {}
    void BackgroundPatternColor(int v) override {
        Zapisi("BackgroundPatternColor = " + std::to_string(v));
    }
};

// A cell is not a Cvor and logs nothing itself; its range records under Table.Cell(r, c).Range.
struct SCelija : WordCelija {
    SRaspon raspon;
    SCelija(Stanje& s, const std::string& p) : raspon(s, p) {}
    WordRaspon& Range() override { return raspon; }
};

struct SRed : WordRed, Cvor {
    SRaspon raspon;
    SSjencanje sjencanje;
    SRed(Stanje& s, const std::string& p)
        : Cvor{s, p}, raspon(s, p), sjencanje(s, p + ".Shading") {}
    WordRaspon& Range() override { return raspon; }
    WordSjencanje& Shading() override { return sjencanje; }
    void HeadingFormat(int v) override { Zapisi("HeadingFormat = " + std::to_string(v)); }
};

// Not a Cvor, so Rows() and Item() record nothing; only the rows' own settings are logged.
struct SRedovi : WordRedovi {
    Stanje& s;
    std::deque<SRed> redovi;
    SRedovi(Stanje& s) : s(s) {}
    WordRed& Item(int r) override {
        // Row paths start from the literal Table.Rows, so rows of different tables log alike, told
        // apart only by their order in the log.
        return redovi.emplace_back(s, "Table.Rows.Item(" + std::to_string(r) + ")");
    }
};

struct STablica : WordTablica {
    Stanje& s;
    SRubovi rubovi;
    SRaspon raspon;
    SRedovi redovi;
    std::deque<SCelija> celije;
    // Every table, however many were added, logs under the same Table prefix, so its borders
    // become Table.Borders and its range Table.Range.
    STablica(Stanje& s) : s(s), rubovi(s, "Table.Borders"), raspon(s, "Table"), redovi(s) {}
    WordRubovi& Borders() override { return rubovi; }
    WordRaspon& Range() override { return raspon; }
    WordCelija& Cell(int r, int c) override {
        return celije.emplace_back(s, "Table.Cell(" + std::to_string(r) + ", " + std::to_string(c) +
                                          ")");
    }
    WordRedovi& Rows() override { return redovi; }
};

struct STablice : WordTablice, Cvor {
    std::deque<STablica> tablice;
    STablice(Stanje& s) : Cvor{s, "Document.Tables"} {}
    WordTablica& Add(WordRaspon& mjesto, int redaka, int stupaca) override {
        // As in SPolja::Add, the range where the table is placed is named by its path, or by ? if
        // it is not a Cvor.
        const auto* r = dynamic_cast<const Cvor*>(&mjesto);
        Zapisi("Add(" + (r ? r->put : std::string("?")) + ", " + std::to_string(redaka) + ", " +
               std::to_string(stupaca) + ")");
        return tablice.emplace_back(s);
    }
};

struct SPostavke : WordPostavkeStranice, Cvor {
    SPostavke(Stanje& s) : Cvor{s, "Document.PageSetup"} {}
    void TopMargin(int v) override { Zapisi("TopMargin = " + std::to_string(v)); }
    void BottomMargin(int v) override { Zapisi("BottomMargin = " + std::to_string(v)); }
    void LeftMargin(int v) override { Zapisi("LeftMargin = " + std::to_string(v)); }
    void RightMargin(int v) override { Zapisi("RightMargin = " + std::to_string(v)); }
};

struct SStil : WordStil {
    SOdlomak odlomak;
    SStil(Stanje& s, const std::string& p) : odlomak(s, p + ".ParagraphFormat") {}
    WordOdlomak& ParagraphFormat() override { return odlomak; }
};

struct SStilovi : WordStilovi {
    Stanje& s;
    std::deque<SStil> stilovi;
    SStilovi(Stanje& s) : s(s) {}
    WordStil& Item(int v) override {
        // Each style index asked for gets a new recorder whose paragraph settings log under
        // Document.Styles.Item(v).ParagraphFormat.
        return stilovi.emplace_back(s, "Document.Styles.Item(" + std::to_string(v) + ")");
    }
};

struct SZaglavlje : WordZaglavlje {
    SRaspon raspon;
    SZaglavlje(Stanje& s, const std::string& p) : raspon(s, p) {}
    WordRaspon& Range() override { return raspon; }
};

struct SZaglavlja : WordZaglavlja {
    Stanje& s;
    std::string put;
    std::deque<SZaglavlje> zaglavlja;
    // The same type serves headers and footers; only the path passed in, ending in .Headers or
    // .Footers, tells them apart in the log.
    SZaglavlja(Stanje& s, std::string p) : s(s), put(std::move(p)) {}
    WordZaglavlje& Item(int v) override {
        return zaglavlja.emplace_back(s, put + ".Item(" + std::to_string(v) + ")");
    }
};

struct SSekcija : WordSekcija {
    SZaglavlja zaglavlja, podnozja;
    SSekcija(Stanje& s, const std::string& p)
        : zaglavlja(s, p + ".Headers"), podnozja(s, p + ".Footers") {}
    WordZaglavlja& Headers() override { return zaglavlja; }
    WordZaglavlja& Footers() override { return podnozja; }
};

struct SSekcije : WordSekcije {
    Stanje& s;
    std::deque<SSekcija> sekcije;
    SSekcije(Stanje& s) : s(s) {}
    WordSekcija& Item(int v) override {
        return sekcije.emplace_back(s, "Document.Sections.Item(" + std::to_string(v) + ")");
    }
};

struct SSvojstvo : WordSvojstvo, Cvor {
    SSvojstvo(Stanje& s, std::string p) : Cvor{s, std::move(p)} {}
    void Value(const QString& t) override { Zapisi("Value = " + Tekst(t)); }
    // In UTC, so that the log does not depend on the machine's time zone.
    void Value(const QDateTime& v) override {
        // Qt::ISODate gives one fixed text form of the instant, so the same time always logs the
        // same way.
        Zapisi("Value = " + v.toUTC().toString(Qt::ISODate).toStdString());
    }
};

struct SSvojstva : WordSvojstva {
    Stanje& s;
    std::deque<SSvojstvo> svojstva;
    SSvojstva(Stanje& s) : s(s) {}
    WordSvojstvo& Item(int v) override {
        return svojstva.emplace_back(s, "Document.BuiltInDocumentProperties.Item(" +
                                            std::to_string(v) + ")");
    }
};

struct SDokument : WordDokument {
    SPostavke postavke;
    SStilovi stilovi;
    STablice tablice;
    SSekcije sekcije;
    SSvojstva svojstva;
    SDokument(Stanje& s) : postavke(s), stilovi(s), tablice(s), sekcije(s), svojstva(s) {}
    WordPostavkeStranice& PageSetup() override { return postavke; }
    WordStilovi& Styles() override { return stilovi; }
    WordTablice& Tables() override { return tablice; }
    WordSekcije& Sections() override { return sekcije; }
    WordSvojstva& BuiltInDocumentProperties() override { return svojstva; }
};

struct SDokumenti : WordDokumenti, Cvor {
    std::deque<SDokument> dokumenti;
    SDokumenti(Stanje& s) : Cvor{s, "Documents"} {}
    WordDokument& Add() override {
        Zapisi("Add()");
        return dokumenti.emplace_back(s);
    }
};

} // namespace

// Holds the two roots of the recorded tree, Documents and Selection; both bind to the shared state
// by reference.
struct SnimacWorda::Objekti {
    SDokumenti dokumenti;
    SSelekcija selekcija;
    explicit Objekti(Stanje& s) : dokumenti(s), selekcija(s) {}
};

// Objekti binds every recorder to *s, so s must already be constructed when o is built.
SnimacWorda::SnimacWorda() : s(std::make_unique<Stanje>()), o(std::make_unique<Objekti>(*s)) {}
SnimacWorda::~SnimacWorda() = default;

// The log in call order; any refused call is missing from it.
const std::vector<std::string>& SnimacWorda::Zapis() const {
    return s->Zapis;
}
// Arms a single fault: the call made when the log holds redni entries throws EGreska, and -1
// disarms it. The log only grows, so a redni below its current size never fires.
void SnimacWorda::PostaviKvar(long redni) {
    s->Kvar = redni;
}

// Application-level settings have no path prefix and are logged as, for example, Visible = true.
void SnimacWorda::ScreenUpdating(bool v) {
    s->Zapisi("ScreenUpdating = " + Logicki(v));
}
void SnimacWorda::Visible(bool v) {
    s->Zapisi("Visible = " + Logicki(v));
}
WordDokumenti& SnimacWorda::Documents() {
    return o->dokumenti;
}
WordSelekcija& SnimacWorda::Selection() {
    return o->selekcija;
}
