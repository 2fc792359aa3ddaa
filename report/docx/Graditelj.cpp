#include "Graditelj.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "Greska.h"

namespace {

// Pictures as the screen shows them: 96 pixels to the inch.
constexpr double TockaPoPikselu = 72.0 / 96.0;

[[noreturn]] void NijePodrzano(const char* clan) {
    throw EGreska(std::string("Član ") + clan + " nije podržan.");
}

using Postavi = std::function<void(int)>;

// Font and ParagraphFormat of a range: each member is a setter, or absent
// when the range does not offer it.
struct GFont : WordFont {
    Postavi bold, velicina;
    std::function<void()> reset;
    void Bold(int v) override { bold ? bold(v) : NijePodrzano("Font.Bold"); }
    void Size(int v) override { velicina ? velicina(v) : NijePodrzano("Font.Size"); }
    void Reset() override { reset ? reset() : NijePodrzano("Font.Reset"); }
};

struct GOdlomak : WordOdlomak {
    Postavi poravnanje, poslije, prije;
    void Alignment(int v) override {
        poravnanje ? poravnanje(v) : NijePodrzano("ParagraphFormat.Alignment");
    }
    void SpaceAfter(int v) override {
        poslije ? poslije(v) : NijePodrzano("ParagraphFormat.SpaceAfter");
    }
    void SpaceBefore(int v) override {
        prije ? prije(v) : NijePodrzano("ParagraphFormat.SpaceBefore");
    }
};

struct GRaspon : WordRaspon {
    GFont font;
    GOdlomak odlomak;
    std::function<void(const QString&)> tekst;
    WordFont& Font() override { return font; }
    WordOdlomak& ParagraphFormat() override { return odlomak; }
    void Text(const QString& t) override { tekst ? tekst(t) : NijePodrzano("Range.Text"); }
};

void ProvjeriPoravnanje(int v) {
    if (v != 0 && v != 1) throw EGreska("Nepodržano poravnanje odlomka: " + std::to_string(v));
}
void ProvjeriVelicinu(int v) {
    if (v < 1 || v > 1638) throw EGreska("Nedopuštena veličina slova: " + std::to_string(v));
}

} // namespace

struct GraditeljDocx::Stanje {
    std::function<void(const TDocxDokument&)> naPrikaz;
    std::optional<TDocxDokument> dok;
    TDocxFont font; // at the insertion point

    TDocxDokument& D() {
        if (!dok) throw EGreska("Dokument nije otvoren.");
        return *dok;
    }
    TDocxOdlomak& Tekuci() { return D().Odlomci.back(); }
    void NoviOdlomak(const TDocxOdlomak& uzor) {
        TDocxOdlomak o;
        o.Stil = uzor.Stil;
        o.Poravnanje = uzor.Poravnanje;
        D().Odlomci.push_back(o);
        D().Tijelo.push_back({false, D().Odlomci.size() - 1});
    }
    void Upisi(const QString& t) {
        if (t.isEmpty()) return;
        Tekuci().Runovi.push_back(TDocxRun{t, -1, font});
    }
    void ZavrsiOdlomak() {
        Tekuci().Oznaka = font;
        NoviOdlomak(Tekuci());
    }
};

namespace {

using Stanje = GraditeljDocx::Stanje;

struct GSlika : WordSlika {
    Stanje& s;
    std::size_t k;
    GSlika(Stanje& s, std::size_t k) : s(s), k(k) {}
    TDocxSlika& S() { return s.D().Slike.at(k); }
    void LockAspectRatio(int v) override { S().ZakljucaniOmjer = v != 0; }
    void Width(int v) override {
        if (v <= 0) throw EGreska("Nedopuštena širina slike: " + std::to_string(v));
        TDocxSlika& sl = S();
        if (sl.ZakljucaniOmjer) sl.Visina = sl.Visina * v / sl.Sirina;
        sl.Sirina = v;
    }
};

struct GSlike : WordSlike {
    Stanje& s;
    std::deque<GSlika> slike;
    explicit GSlike(Stanje& s) : s(s) {}
    WordSlika& AddPicture(const QString& datoteka, bool povezana, bool spremi) override {
        if (povezana || !spremi) NijePodrzano("InlineShapes.AddPicture (povezana slika)");
        QImageReader citac(datoteka);
        const QImage slika = citac.read();
        if (slika.isNull())
            throw EGreska("Nije moguće učitati sliku " + datoteka.toStdString() + ": " +
                          citac.errorString().toStdString());
        TDocxSlika nova;
        QBuffer spremnik(&nova.Png);
        spremnik.open(QIODevice::WriteOnly);
        if (!slika.save(&spremnik, "PNG"))
            throw EGreska("Nije moguće pretvoriti sliku " + datoteka.toStdString() + ".");
        nova.Naziv = QFileInfo(datoteka).fileName();
        nova.Sirina = slika.width() * TockaPoPikselu;
        nova.Visina = slika.height() * TockaPoPikselu;
        TDocxDokument& d = s.D();
        d.Slike.push_back(std::move(nova));
        const std::size_t k = d.Slike.size() - 1;
        TDocxRun run;
        run.Slika = static_cast<int>(k);
        s.Tekuci().Runovi.push_back(run);
        return slike.emplace_back(s, k);
    }
};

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
        font.reset = [&s] { s.font = TDocxFont{}; };
        odlomak.poravnanje = [&s](int v) {
            ProvjeriPoravnanje(v);
            s.Tekuci().Poravnanje = v;
        };
        raspon.font = font;
        raspon.odlomak = odlomak;
        raspon.tekst = [&s](const QString& t) { s.Upisi(t); };
    }
    WordFont& Font() override { return font; }
    WordOdlomak& ParagraphFormat() override { return odlomak; }
    void Style(int v) override {
        if (v != -1 && v != -2 && v != -3) throw EGreska("Nepodržan stil: " + std::to_string(v));
        s.Tekuci().Stil = v;
    }
    void TypeText(const QString& t) override { s.Upisi(t); }
    void TypeParagraph() override { s.ZavrsiOdlomak(); }
    void EndKey(int v) override {
        // The insertion point never leaves the end of the document.
        if (v != 6) NijePodrzano("Selection.EndKey");
        s.D();
    }
    WordSlike& InlineShapes() override { return slike; }
    WordRaspon& Range() override { return raspon; }
};

struct GRubovi : WordRubovi {
    Postavi enable;
    void Enable(int v) override { enable(v); }
};
struct GSjencanje : WordSjencanje {
    Postavi boja;
    void BackgroundPatternColor(int v) override { boja(v); }
};
struct GCelija : WordCelija {
    GRaspon raspon;
    WordRaspon& Range() override { return raspon; }
};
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
        GRed& red = redovi.prvi;
        red.raspon.font.bold = [this](int v) { T().ZaglavljePodebljano = v != 0; };
        red.sjencanje.boja = [this](int v) { T().BojaZaglavlja = v; };
        red.zaglavlje = [this](int v) { T().PonoviZaglavlje = v != 0; };
    }
    WordRubovi& Borders() override { return rubovi; }
    WordRaspon& Range() override { return raspon; }
    WordCelija& Cell(int r, int c) override {
        const TDocxTablica& t = T();
        if (r < 1 || r > t.Redaka || c < 1 || c > t.Stupaca)
            throw EGreska("Tablica nema ćeliju (" + std::to_string(r) + ", " + std::to_string(c) +
                          ").");
        GCelija& celija = celije.emplace_back();
        const auto i = static_cast<std::size_t>((r - 1) * t.Stupaca + (c - 1));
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
        if (&mjesto != &selekcija.Range()) NijePodrzano("Tables.Add (mjesto izvan selekcije)");
        // A table of this size is far beyond any report; refusing it keeps memory bounded.
        constexpr int NajviseCelija = 100000;
        if (redaka < 1 || stupaca < 1 || stupaca > 63 || 1LL * redaka * stupaca > NajviseCelija)
            throw EGreska("Nedopuštena veličina tablice.");
        TDocxDokument& d = s.D();
        // The table goes in front of the paragraph at the insertion point; text
        // already typed there stays in front of the table.
        if (!s.Tekuci().Runovi.empty()) s.ZavrsiOdlomak();
        TDocxTablica t;
        t.Redaka = redaka;
        t.Stupaca = stupaca;
        t.Celije.resize(static_cast<std::size_t>(redaka * stupaca));
        d.Tablice.push_back(std::move(t));
        d.Tijelo.insert(d.Tijelo.end() - 1, TDocxElement{true, d.Tablice.size() - 1});
        return tablice.emplace_back(s, d.Tablice.size() - 1);
    }
};

struct GPostavke : WordPostavkeStranice {
    Stanje& s;
    explicit GPostavke(Stanje& s) : s(s) {}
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
    explicit GStilovi(Stanje& s) {
        normal.odlomak.poslije = [&s](int v) { s.D().RazmakPoslijeNormal = v; };
    }
    WordStil& Item(int v) override {
        if (v != -1) NijePodrzano("Styles.Item");
        return normal;
    }
};

struct GDokument : WordDokument {
    GPostavke postavke;
    GStilovi stilovi;
    GTablice tablice;
    GDokument(Stanje& s, GSelekcija& sel) : postavke(s), stilovi(s), tablice(s, sel) {}
    WordPostavkeStranice& PageSetup() override { return postavke; }
    WordStilovi& Styles() override { return stilovi; }
    WordTablice& Tables() override { return tablice; }
};

struct GDokumenti : WordDokumenti {
    Stanje& s;
    GDokument dokument;
    GDokumenti(Stanje& s, GSelekcija& sel) : s(s), dokument(s, sel) {}
    WordDokument& Add() override {
        if (s.dok) throw EGreska("Graditelj piše samo jedan dokument.");
        s.dok.emplace();
        s.NoviOdlomak(TDocxOdlomak{});
        return dokument;
    }
};

} // namespace

struct GraditeljDocx::Objekti {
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

void GraditeljDocx::ScreenUpdating(bool) {}
void GraditeljDocx::Visible(bool vrijednost) {
    if (vrijednost && s->naPrikaz) s->naPrikaz(s->D());
}
WordDokumenti& GraditeljDocx::Documents() {
    return o->dokumenti;
}
WordSelekcija& GraditeljDocx::Selection() {
    return o->selekcija;
}
