/*
 * Implements the Word automation interfaces over an in-memory TDocxDokument model. GraditeljDocx
 * owns a shared Stanje (the document, the current character font and a display callback) and an
 * Objekti holding the selection and the documents collection. The adapter objects write straight
 * into the model through Stanje. Their members are std::function setters, and any setter left
 * empty throws EGreska, so only the wired-up members work. Documents.Add must run first, because
 * D() throws until then. Text only ever grows at the end: runs go into the last paragraph, and
 * tables are inserted just before that paragraph.
 */
#include "Graditelj.h"

#include <QBuffer>
#include <QImageReader>

#include "Greska.h"

namespace {

// Pictures as the screen shows them: 96 pixels to the inch.
constexpr double TockaPoPikselu = 72.0 / 96.0;

// Throws EGreska naming the member. Being [[noreturn]], it lets TabStops, Borders and Item return
// a reference only when the pointer or function is set.
[[noreturn]] void NijePodrzano(const char* clan) {
    throw EGreska(std::string("Član ") + clan + " nije podržan.");
}

using Postavi = std::function<void(int)>;

// Font and ParagraphFormat of a range: each member is a setter, or absent
// when the range does not offer it.
struct GFont : WordFont {
    // All setters start empty. Each owner (selection, table range or header range) fills only the
    // ones it supports, so one GFont type accepts different members in different places.
    Postavi bold, velicina, boja;
    std::function<void()> reset;
    void Bold(int v) override { bold ? bold(v) : NijePodrzano("Font.Bold"); }
    void Size(int v) override { velicina ? velicina(v) : NijePodrzano("Font.Size"); }
    void Color(int v) override { boja ? boja(v) : NijePodrzano("Font.Color"); }
    void Reset() override { reset ? reset() : NijePodrzano("Font.Reset"); }
};

struct GOdlomak : WordOdlomak {
    Postavi poravnanje, poslije, prije, sljedeci, retci;
    // Non-owning pointers that stay null unless the owner points them at its own objects. Only
    // header and footer ranges do this, pointing them into their GPrica.
    WordTabulatori* tabulatori = nullptr;
    WordRubovi* rubovi = nullptr;
    void Alignment(int v) override {
        poravnanje ? poravnanje(v) : NijePodrzano("ParagraphFormat.Alignment");
    }
    void SpaceAfter(int v) override {
        poslije ? poslije(v) : NijePodrzano("ParagraphFormat.SpaceAfter");
    }
    void SpaceBefore(int v) override {
        prije ? prije(v) : NijePodrzano("ParagraphFormat.SpaceBefore");
    }
    void KeepWithNext(int v) override {
        sljedeci ? sljedeci(v) : NijePodrzano("ParagraphFormat.KeepWithNext");
    }
    void KeepTogether(int v) override {
        retci ? retci(v) : NijePodrzano("ParagraphFormat.KeepTogether");
    }
    WordTabulatori& TabStops() override {
        if (!tabulatori) NijePodrzano("ParagraphFormat.TabStops");
        return *tabulatori;
    }
    WordRubovi& Borders() override {
        if (!rubovi) NijePodrzano("ParagraphFormat.Borders");
        return *rubovi;
    }
};

struct GPolja : WordPolja {
    std::function<void(WordRaspon&, int)> dodaj;
    void Add(WordRaspon& mjesto, int vrsta) override {
        dodaj ? dodaj(mjesto, vrsta) : NijePodrzano("Fields.Add");
    }
};

// Font, ParagraphFormat and Fields return embedded objects. Their setters must therefore be
// assigned before the range is handed out, or every call on them throws.
struct GRaspon : WordRaspon {
    GFont font;
    GOdlomak odlomak;
    GPolja polja;
    std::function<void(const QString&)> tekst, iza;
    Postavi sazmi;
    WordFont& Font() override { return font; }
    WordOdlomak& ParagraphFormat() override { return odlomak; }
    void Text(const QString& t) override { tekst ? tekst(t) : NijePodrzano("Range.Text"); }
    void InsertAfter(const QString& t) override {
        iza ? iza(t) : NijePodrzano("Range.InsertAfter");
    }
    void Collapse(int v) override { sazmi ? sazmi(v) : NijePodrzano("Range.Collapse"); }
    WordPolja& Fields() override { return polja; }
};

struct GRub : WordRub {
    Postavi stil, debljina;
    void LineStyle(int v) override { stil ? stil(v) : NijePodrzano("Border.LineStyle"); }
    void LineWidth(int v) override { debljina ? debljina(v) : NijePodrzano("Border.LineWidth"); }
};

// Item returns whatever reference strana yields, so the GRub it returns is owned by whoever
// assigned strana.
struct GRubovi : WordRubovi {
    Postavi enable;
    std::function<WordRub&(int)> strana;
    void Enable(int v) override { enable ? enable(v) : NijePodrzano("Borders.Enable"); }
    WordRub& Item(int v) override {
        if (!strana) NijePodrzano("Borders.Item");
        return strana(v);
    }
};

// Only left and centre alignment pass. Any other value throws before a model field is touched.
void ProvjeriPoravnanje(int v) {
    if (v != PoravnanjeLijevo && v != PoravnanjeSredina)
        throw EGreska("Nepodržano poravnanje odlomka: " + std::to_string(v));
}
// Sizes outside 1 to 1638 throw before any font field changes.
void ProvjeriVelicinu(int v) {
    if (v < 1 || v > 1638) throw EGreska("Nedopuštena veličina slova: " + std::to_string(v));
}

} // namespace

// Shared by every adapter that writes to the model. It is heap-allocated by GraditeljDocx, so
// references to it stay fixed.
struct GraditeljDocx::Stanje {
    std::function<void(const TDocxDokument&)> naPrikaz;
    std::optional<TDocxDokument> dok;
    // Copied into each typed run and into paragraph marks. It survives paragraph breaks until
    // Reset or a new setter call.
    TDocxFont font; // at the insertion point

    TDocxDokument& D() {
        if (!dok) throw EGreska("Dokument nije otvoren.");
        return *dok;
    }
    // Add always creates one paragraph, and nothing removes paragraphs, so back() has an element
    // once the document exists.
    TDocxOdlomak& Tekuci() { return D().Odlomci.back(); }
    // Appends the paragraph to Odlomci and records it in Tijelo, which orders paragraphs and
    // tables. The false flag marks a paragraph, and the index points into Odlomci.
    void NoviOdlomak(const TDocxOdlomak& uzor) {
        // A new paragraph takes the paragraph formatting of the one it follows.
        TDocxOdlomak o;
        o.Stil = uzor.Stil;
        o.Poravnanje = uzor.Poravnanje;
        o.ZadrziSaSljedecim = uzor.ZadrziSaSljedecim;
        o.ZadrziRetke = uzor.ZadrziRetke;
        D().Odlomci.push_back(o);
        D().Tijelo.push_back({false, D().Odlomci.size() - 1});
    }
    void Upisi(const QString& t) {
        // Empty text adds no run. A run copies the current font, so later font changes leave
        // earlier runs as they are.
        if (t.isEmpty()) return;
        Tekuci().Runovi.push_back(TDocxRun{t, -1, font});
    }
    void ZavrsiOdlomak() {
        // The paragraph mark keeps the font in effect at the break. The next paragraph then
        // inherits style, alignment and keep flags, but none of the runs.
        Tekuci().Oznaka = font;
        NoviOdlomak(Tekuci());
    }
};

namespace {

using Stanje = GraditeljDocx::Stanje;

// Holds an index rather than a reference because Slike may reallocate when more pictures are
// added. at() keeps a stale index from reading past the end.
struct GSlika : WordSlika {
    Stanje& s;
    std::size_t k;
    GSlika(Stanje& s, std::size_t k) : s(s), k(k) {}
    TDocxSlika& S() { return s.D().Slike.at(k); }
    void LockAspectRatio(int v) override { S().ZakljucaniOmjer = v != 0; }
    void Width(int v) override {
        if (v <= 0) throw EGreska("Nedopuštena širina slike: " + std::to_string(v));
        TDocxSlika& sl = S();
        // The height is scaled with the old width before that width is overwritten. For example,
        // 300 by 150 set to width 200 gives a height of 150 * 200 / 300 = 100. Without a lock,
        // only the width changes.
        if (sl.ZakljucaniOmjer) sl.Visina = sl.Visina * v / sl.Sirina;
        sl.Sirina = v;
    }
};

struct GSlike : WordSlike {
    Stanje& s;
    // A deque keeps earlier returned references valid when later pictures are added.
    std::deque<GSlika> slike;
    explicit GSlike(Stanje& s) : s(s) {}
    WordSlika& AddPicture(const TSlikaDokumenta& slika) override {
        // The size from the PNG's header; the bytes go into the package as
        // they are.
        QByteArray png = slika.Png;
        // QBuffer needs a non-const QByteArray, so it reads from a local copy. Only the header is
        // read, through QImageReader::size.
        QBuffer spremnik(&png);
        spremnik.open(QIODevice::ReadOnly);
        QImageReader citac(&spremnik, "png");
        const QSize velicina = citac.size();
        if (!velicina.isValid() || velicina.isEmpty())
            throw EGreska("Slika " + slika.Naziv.toStdString() + " nije ispravna PNG slika: " +
                          citac.errorString().toStdString());
        TDocxSlika nova;
        nova.Png = slika.Png;
        nova.Naziv = slika.Naziv;
        // Pixels become points at 72/96. A 400 by 300 pixel PNG becomes 300 by 225 points.
        nova.Sirina = velicina.width() * TockaPoPikselu;
        nova.Visina = velicina.height() * TockaPoPikselu;
        TDocxDokument& d = s.D();
        d.Slike.push_back(std::move(nova));
        const std::size_t k = d.Slike.size() - 1;
        TDocxRun run;
        run.Slika = static_cast<int>(k);
        // The picture run carries only its index into Slike and is appended to the paragraph at
        // the insertion point.
        s.Tekuci().Runovi.push_back(run);
        return slike.emplace_back(s, k);
    }
};

// Character setters change s.font, which applies to text typed afterwards. Paragraph setters
// change the current paragraph, which later paragraphs copy through NoviOdlomak.
struct GSelekcija : WordSelekcija {
    Stanje& s;
    GFont font;
    GOdlomak odlomak;
    GSlike slike;
    GRaspon raspon;

    explicit GSelekcija(Stanje& s) : s(s), slike(s) {
        font.bold = [&s](int v) { s.font.Bold = v != 0; };
        font.velicina = [&s](int v) {
            ProvjeriVelicinu(v);
            s.font.Velicina = v;
        };
        // BojaAutomatska clears the colour and values 0 to 0xFFFFFF are stored. Anything else
        // throws.
        font.boja = [&s](int v) {
            if (v == BojaAutomatska)
                s.font.Boja.reset();
            else if (v >= 0 && v <= 0xFFFFFF)
                s.font.Boja = v;
            else
                NijePodrzano("Font.Color");
        };
        // Restores a default-constructed TDocxFont and drops bold, size and colour together.
        font.reset = [&s] { s.font = TDocxFont{}; };
        odlomak.poravnanje = [&s](int v) {
            ProvjeriPoravnanje(v);
            s.Tekuci().Poravnanje = v;
        };
        odlomak.sljedeci = [&s](int v) { s.Tekuci().ZadrziSaSljedecim = v != 0; };
        odlomak.retci = [&s](int v) { s.Tekuci().ZadrziRetke = v != 0; };
        // These copies must come after the setters are assigned. Copying earlier would leave the
        // range with empty functions that throw. The copies capture the same Stanje, so they act
        // exactly like the selection's own setters.
        raspon.font = font;
        raspon.odlomak = odlomak;
        raspon.tekst = [&s](const QString& t) { s.Upisi(t); };
    }
    WordFont& Font() override { return font; }
    WordOdlomak& ParagraphFormat() override { return odlomak; }
    void Style(int v) override {
        // Only the three listed styles are accepted. The style goes on the current paragraph, and
        // later paragraphs inherit it.
        if (v != StilNormal && v != StilNaslov1 && v != StilNaslov2)
            throw EGreska("Nepodržan stil: " + std::to_string(v));
        s.Tekuci().Stil = v;
    }
    void TypeText(const QString& t) override { s.Upisi(t); }
    void TypeParagraph() override { s.ZavrsiOdlomak(); }
    void EndKey(int v) override {
        // The insertion point never leaves the end of the document.
        if (v != JedinicaKrajDokumenta) NijePodrzano("Selection.EndKey");
        // Called only so EndKey throws when no document exists. The insertion point itself needs
        // no moving.
        s.D();
    }
    WordSlike& InlineShapes() override { return slike; }
    WordRaspon& Range() override { return raspon; }
};

struct GSjencanje : WordSjencanje {
    Postavi boja;
    void BackgroundPatternColor(int v) override { boja(v); }
};
struct GCelija : WordCelija {
    GRaspon raspon;
    WordRaspon& Range() override { return raspon; }
};
// Its setters are filled by GTablica for the header row only.
struct GRed : WordRed {
    GRaspon raspon;
    GSjencanje sjencanje;
    Postavi zaglavlje;
    WordRaspon& Range() override { return raspon; }
    WordSjencanje& Shading() override { return sjencanje; }
    void HeadingFormat(int v) override { zaglavlje(v); }
};
struct GRedovi : WordRedovi {
    GRed prvi;
    WordRed& Item(int r) override {
        // The report formats only the header row.
        if (r != 1) NijePodrzano("Rows.Item");
        return prvi;
    }
};

// Reaches its table by index into Tablice, for the same reallocation reason as GSlika. Range
// formatting applies to the whole table.
struct GTablica : WordTablica {
    Stanje& s;
    std::size_t k;
    GRubovi rubovi;
    GRaspon raspon;
    GRedovi redovi;
    std::deque<GCelija> celije;

    TDocxTablica& T() { return s.D().Tablice.at(k); }

    GTablica(Stanje& s, std::size_t k) : s(s), k(k) {
        rubovi.enable = [this](int v) { T().Rubovi = v != 0; };
        raspon.font.velicina = [this](int v) {
            ProvjeriVelicinu(v);
            T().Velicina = v;
        };
        raspon.font.bold = [this](int v) { T().Bold = v != 0; };
        raspon.odlomak.poravnanje = [this](int v) {
            ProvjeriPoravnanje(v);
            T().Poravnanje = v;
        };
        raspon.odlomak.poslije = [this](int v) { T().RazmakPoslije = v; };
        raspon.odlomak.prije = [this](int v) { T().RazmakPrije = v; };
        // Header-row bold, shading and repeat flags are stored as separate table fields, apart
        // from the whole-table formatting.
        GRed& red = redovi.prvi;
        red.raspon.font.bold = [this](int v) { T().ZaglavljePodebljano = v != 0; };
        red.sjencanje.boja = [this](int v) { T().BojaZaglavlja = v; };
        red.zaglavlje = [this](int v) { T().PonoviZaglavlje = v != 0; };
    }
    WordRubovi& Borders() override { return rubovi; }
    WordRaspon& Range() override { return raspon; }
    WordCelija& Cell(int r, int c) override {
        const TDocxTablica& t = T();
        // Rows and columns count from 1 and are checked against the table's size.
        if (r < 1 || r > t.Redaka || c < 1 || c > t.Stupaca)
            throw EGreska("Tablica nema ćeliju (" + std::to_string(r) + ", " + std::to_string(c) +
                          ").");
        GCelija& celija = celije.emplace_back();
        // Row-major index. In a 3-column table, Cell(2, 3) gives (2 - 1) * 3 + (3 - 1) = 5.
        const auto i = static_cast<std::size_t>((r - 1) * t.Stupaca + (c - 1));
        // Captures this, which stays valid because GTablica lives in a deque. Each Cell call adds
        // another GCelija rather than reusing one.
        celija.raspon.tekst = [this, i](const QString& tekst) { T().Celije.at(i) = tekst; };
        return celija;
    }
    WordRedovi& Rows() override { return redovi; }
};

struct GTablice : WordTablice {
    Stanje& s;
    GSelekcija& selekcija;
    std::deque<GTablica> tablice;
    GTablice(Stanje& s, GSelekcija& sel) : s(s), selekcija(sel) {}
    WordTablica& Add(WordRaspon& mjesto, int redaka, int stupaca) override {
        // The location is compared by address, so only the selection's own Range object is
        // accepted.
        if (&mjesto != &selekcija.Range()) NijePodrzano("Tables.Add (mjesto izvan selekcije)");
        // A table of this size is far beyond any report; refusing it keeps memory bounded.
        constexpr int NajviseCelija = 100000;
        // 1LL keeps the product in long long, so huge row and column counts cannot overflow int
        // before the comparison.
        if (redaka < 1 || stupaca < 1 || stupaca > 63 || 1LL * redaka * stupaca > NajviseCelija)
            throw EGreska("Nedopuštena veličina tablice.");
        TDocxDokument& d = s.D();
        // The table goes in front of the paragraph at the insertion point; text
        // already typed there stays in front of the table.
        if (!s.Tekuci().Runovi.empty()) s.ZavrsiOdlomak();
        TDocxTablica t;
        t.Redaka = redaka;
        t.Stupaca = stupaca;
        // The size is already bounded above, so redaka * stupaca fits in int here.
        t.Celije.resize(static_cast<std::size_t>(redaka * stupaca));
        d.Tablice.push_back(std::move(t));
        d.Tijelo.insert(d.Tijelo.end() - 1, TDocxElement{true, d.Tablice.size() - 1});
        return tablice.emplace_back(s, d.Tablice.size() - 1);
    }
};

struct GPostavke : WordPostavkeStranice {
    Stanje& s;
    explicit GPostavke(Stanje& s) : s(s) {}
    // Margins outside 0 to 1584 throw, and the same check serves all four sides.
    static int Margina(int v) {
        if (v < 0 || v > 1584) throw EGreska("Nedopuštena margina: " + std::to_string(v));
        return v;
    }
    void TopMargin(int v) override { s.D().MarginaGore = Margina(v); }
    void BottomMargin(int v) override { s.D().MarginaDolje = Margina(v); }
    void LeftMargin(int v) override { s.D().MarginaLijevo = Margina(v); }
    void RightMargin(int v) override { s.D().MarginaDesno = Margina(v); }
};

struct GStil : WordStil {
    GOdlomak odlomak;
    WordOdlomak& ParagraphFormat() override { return odlomak; }
};
struct GStilovi : WordStilovi {
    GStil normal;
    // Only the Normal style's SpaceAfter is wired. It is stored document-wide in
    // RazmakPoslijeNormal.
    explicit GStilovi(Stanje& s) {
        normal.odlomak.poslije = [&s](int v) { s.D().RazmakPoslijeNormal = v; };
    }
    WordStil& Item(int v) override {
        if (v != StilNormal) NijePodrzano("Styles.Item");
        return normal;
    }
};

// The header or the footer: one paragraph written front to back. A range
// that covers it (Range) replaces its text and formats all of it; a range
// collapsed to its end (Collapse(0)) adds text or a field after what is there.
struct GPrica;

struct GRasponPrice : GRaspon {
    GPrica& prica;
    // Turned on by Collapse and never cleared. From then on, Text and the font setters stop
    // touching existing runs.
    bool sazet = false;
    explicit GRasponPrice(GPrica& p);
};

struct GTabulatori : WordTabulatori {
    std::function<void(int, int)> dodaj;
    void Add(int polozaj, int poravnanje) override { dodaj(polozaj, poravnanje); }
};

struct GPrica : WordZaglavlje {
    Stanje& s;
    // A member pointer that selects Zaglavlje or Podnozje, so one type serves both the header and
    // the footer.
    std::optional<TDocxOdlomak> TDocxDokument::*dio;
    std::deque<GRasponPrice> rasponi;
    GTabulatori tabulatori;
    GRub rub;
    GRubovi rubovi;

    GPrica(Stanje& s, std::optional<TDocxOdlomak> TDocxDokument::*dio) : s(s), dio(dio) {
        tabulatori.dodaj = [this](int polozaj, int poravnanje) {
            // The tab position is bounded like margins. Alignment values must lie from 0 to
            // TabulatorDesno.
            if (polozaj < 0 || polozaj > 1584)
                throw EGreska("Nedopušten položaj tabulatora: " + std::to_string(polozaj));
            if (poravnanje < 0 || poravnanje > TabulatorDesno)
                throw EGreska("Nepodržano poravnanje tabulatora: " + std::to_string(poravnanje));
            O().Tabulatori.push_back({polozaj, poravnanje});
        };
        rub.stil = [this](int v) {
            // Style 0 removes the bottom border entirely. A single line creates it if absent and
            // sets its style.
            if (v == 0) // wdLineStyleNone
                O().RubDolje.reset();
            else if (v == CrtaJednostruka)
                Rub().Stil = v;
            else
                throw EGreska("Nepodržana vrsta crte: " + std::to_string(v));
        };
        rub.debljina = [this](int v) {
            // Word's wdLineWidth values, eighths of a point.
            if (v != 2 && v != 4 && v != 6 && v != 8 && v != 12 && v != 18 && v != 24 && v != 36 &&
                v != 48)
                throw EGreska("Nedopuštena debljina crte: " + std::to_string(v));
            // Creates the border through Rub() if it is absent, so the width may be set before the
            // style.
            Rub().Debljina = v;
        };
        rubovi.strana = [this](int v) -> WordRub& {
            if (v != RubDolje) NijePodrzano("Borders.Item (samo donji rub)");
            return rub;
        };
    }
    // The header or footer paragraph is created on first use, so one that is never touched stays
    // absent from the document.
    TDocxOdlomak& O() {
        std::optional<TDocxOdlomak>& o = s.D().*dio;
        if (!o) o.emplace();
        return *o;
    }
    TDocxRub& Rub() {
        TDocxOdlomak& o = O();
        if (!o.RubDolje) o.RubDolje.emplace();
        return *o.RubDolje;
    }
    void Dodaj(TDocxRun run) {
        TDocxOdlomak& o = O();
        // Each added run takes the paragraph's Oznaka. Size or bold set before the text is added
        // therefore applies to it.
        run.Font = o.Oznaka;
        o.Runovi.push_back(std::move(run));
    }
    // D() makes Range fail early without a document. Each call yields a new, uncollapsed range
    // kept alive in the deque.
    WordRaspon& Range() override {
        s.D();
        return rasponi.emplace_back(*this);
    }
};

GRasponPrice::GRasponPrice(GPrica& p) : prica(p) {
    tekst = [this](const QString& t) {
        // An uncollapsed range replaces everything, even when the new text is empty. A collapsed
        // one appends, as InsertAfter does.
        if (!sazet) prica.O().Runovi.clear();
        if (!t.isEmpty()) prica.Dodaj(TDocxRun{t, -1, {}, 0});
    };
    iza = [this](const QString& t) {
        if (!t.isEmpty()) prica.Dodaj(TDocxRun{t, -1, {}, 0});
    };
    sazmi = [this](int v) {
        // Only collapsing to the end is supported. Collapsing to the start would need an insertion
        // point that is not at the end.
        if (v != SazmiNaKraj) NijePodrzano("Range.Collapse (na početak)");
        sazet = true;
    };
    polja.dodaj = [this](WordRaspon& mjesto, int vrsta) {
        // The field must be placed at this same range and only after Collapse, so it always lands
        // after the existing text.
        if (&mjesto != this || !sazet) NijePodrzano("Fields.Add (mjesto nije kraj raspona)");
        if (vrsta != PoljeStranica && vrsta != PoljeBrojStranica)
            throw EGreska("Nepodržana vrsta polja: " + std::to_string(vrsta));
        // A field run has empty text. Its last member holds the field kind, page or number of
        // pages.
        prica.Dodaj(TDocxRun{{}, -1, {}, vrsta});
    };
    // Font of the whole text, and of what is added after it.
    font.velicina = [this](int v) {
        ProvjeriVelicinu(v);
        TDocxOdlomak& o = prica.O();
        // Oznaka always changes, so text added later gets the size. Existing runs are rewritten
        // only while the range still covers them.
        o.Oznaka.Velicina = v;
        if (!sazet)
            for (TDocxRun& r : o.Runovi)
                r.Font.Velicina = v;
    };
    font.bold = [this](int v) {
        TDocxOdlomak& o = prica.O();
        // Bold works the same way as size: the mark always changes, and existing runs change only
        // before Collapse.
        o.Oznaka.Bold = v != 0;
        if (!sazet)
            for (TDocxRun& r : o.Runovi)
                r.Font.Bold = v != 0;
    };
    odlomak.poravnanje = [this](int v) {
        ProvjeriPoravnanje(v);
        prica.O().Poravnanje = v;
    };
    // These pointers make TabStops and Borders usable on header and footer ranges, and on no other
    // range.
    odlomak.tabulatori = &prica.tabulatori;
    odlomak.rubovi = &prica.rubovi;
}

struct GZaglavlja : WordZaglavlja {
    GPrica prica;
    GZaglavlja(Stanje& s, std::optional<TDocxOdlomak> TDocxDokument::*dio) : prica(s, dio) {}
    // Only the primary header or footer is offered. Any other index throws.
    WordZaglavlje& Item(int v) override {
        // The report has one kind of page: the primary header and footer.
        if (v != ZaglavljeGlavno) NijePodrzano("HeadersFooters.Item");
        return prica;
    }
};

struct GSekcija : WordSekcija {
    GZaglavlja zaglavlja, podnozja;
    // Both collections share the one Stanje. They differ only in which optional paragraph of the
    // document they fill.
    explicit GSekcija(Stanje& s)
        : zaglavlja(s, &TDocxDokument::Zaglavlje), podnozja(s, &TDocxDokument::Podnozje) {}
    WordZaglavlja& Headers() override { return zaglavlja; }
    WordZaglavlja& Footers() override { return podnozja; }
};

struct GSekcije : WordSekcije {
    GSekcija prva;
    explicit GSekcije(Stanje& s) : prva(s) {}
    WordSekcija& Item(int v) override {
        if (v != 1) NijePodrzano("Sections.Item");
        return prva;
    }
};

struct GSvojstvo : WordSvojstvo {
    Stanje& s;
    int k;
    GSvojstvo(Stanje& s, int k) : s(s), k(k) {}
    // Text values go to the matching field. Kinds that are not text, such as the two dates, throw.
    void Value(const QString& t) override {
        TDocxSvojstva& sv = s.D().Svojstva;
        switch (k) {
        case SvojstvoNaslov:
            sv.Naslov = t;
            break;
        case SvojstvoTema:
            sv.Tema = t;
            break;
        case SvojstvoAutor:
            sv.Autor = t;
            break;
        case SvojstvoZadnjiAutor:
            sv.ZadnjiAutor = t;
            break;
        case SvojstvoAplikacija:
            sv.Aplikacija = t;
            break;
        default:
            throw EGreska("Svojstvo dokumenta " + std::to_string(k) + " nije tekst.");
        }
    }
    void Value(const QDateTime& v) override {
        // An invalid QDateTime throws before the kind is checked.
        if (!v.isValid()) throw EGreska("Nedopušteno vrijeme svojstva dokumenta.");
        TDocxSvojstva& sv = s.D().Svojstva;
        if (k == SvojstvoStvoreno)
            sv.Stvoreno = v;
        else if (k == SvojstvoSpremljeno)
            sv.Spremljeno = v;
        else
            throw EGreska("Svojstvo dokumenta " + std::to_string(k) + " nije vrijeme.");
    }
};

struct GSvojstva : WordSvojstva {
    Stanje& s;
    std::deque<GSvojstvo> svojstva;
    explicit GSvojstva(Stanje& s) : s(s) {}
    WordSvojstvo& Item(int v) override {
        // Unknown kinds throw. Each accepted call adds a new GSvojstvo, which the deque keeps at a
        // fixed address.
        for (int k : {SvojstvoNaslov, SvojstvoTema, SvojstvoAutor, SvojstvoZadnjiAutor,
                      SvojstvoAplikacija, SvojstvoStvoreno, SvojstvoSpremljeno})
            if (v == k) return svojstva.emplace_back(s, v);
        NijePodrzano("BuiltInDocumentProperties.Item");
    }
};

// There is exactly one GDokument, returned by every successful Add.
struct GDokument : WordDokument {
    GPostavke postavke;
    GStilovi stilovi;
    GTablice tablice;
    GSekcije sekcije;
    GSvojstva svojstva;
    GDokument(Stanje& s, GSelekcija& sel)
        : postavke(s), stilovi(s), tablice(s, sel), sekcije(s), svojstva(s) {}
    WordPostavkeStranice& PageSetup() override { return postavke; }
    WordStilovi& Styles() override { return stilovi; }
    WordTablice& Tables() override { return tablice; }
    WordSekcije& Sections() override { return sekcije; }
    WordSvojstva& BuiltInDocumentProperties() override { return svojstva; }
};

struct GDokumenti : WordDokumenti {
    Stanje& s;
    GDokument dokument;
    GDokumenti(Stanje& s, GSelekcija& sel) : s(s), dokument(s, sel) {}
    WordDokument& Add() override {
        // A second Add throws. The first one creates the document and its empty first paragraph,
        // so Tekuci has something to return.
        if (s.dok) throw EGreska("Graditelj piše samo jedan dokument.");
        s.dok.emplace();
        s.NoviOdlomak(TDocxOdlomak{});
        return dokument;
    }
};

} // namespace

struct GraditeljDocx::Objekti {
    // Declared before dokumenti, so the selection is built first. GTablice keeps a reference to it
    // for the address check in Tables.Add.
    GSelekcija selekcija;
    GDokumenti dokumenti;
    explicit Objekti(Stanje& s) : selekcija(s), dokumenti(s, selekcija) {}
};

GraditeljDocx::GraditeljDocx(std::function<void(const TDocxDokument&)> naPrikaz)
    : s(std::make_unique<Stanje>()) {
    s->naPrikaz = std::move(naPrikaz);
    o = std::make_unique<Objekti>(*s);
}
GraditeljDocx::~GraditeljDocx() = default;

const TDocxDokument& GraditeljDocx::Dokument() const {
    return s->D();
}

// Nothing is drawn, so the flag is ignored.
void GraditeljDocx::ScreenUpdating(bool) {}
void GraditeljDocx::Visible(bool vrijednost) {
    // D() runs only when the flag is true and a callback exists. Only then does a missing document
    // throw.
    if (vrijednost && s->naPrikaz) s->naPrikaz(s->D());
}
WordDokumenti& GraditeljDocx::Documents() {
    return o->dokumenti;
}
WordSelekcija& GraditeljDocx::Selection() {
    return o->selekcija;
}
