/*
 * Tests the command-line calculator in two ways. The in-process way runs PokreniKalkulator with
 * string streams and optional injected outputs (TVanjskiIzlazi). The real-program way runs the
 * built binary through std::system, redirecting its three streams to files in the test's folder.
 * Each Kalkulator test gets a fresh mkdtemp folder, which is deleted afterwards even if the test
 * has removed permissions from it. Expected values usually come from library calls made in the
 * test (Proracunaj, SazetakRezultata, OdaberiProfil). A run's output must match these exactly.
 * Checks that root would pass trivially are repeated as user nobody through setpriv, or skipped.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Brojevi.h"
#include "Greska.h"
#include "IzlazZaTest.h"
#include "Json.h"
#include "Kalkulator.h"
#include "Odabir.h"
#include "Projekt.h"
#include "Sazetak.h"
#include "SeparatorZaTest.h"

namespace {

namespace fs = std::filesystem;

// Exit code and captured stdout and stderr of one in-process run.
struct TIshod {
    int kod = -1;
    std::string izlaz, greske;
};

// Feeds standardniUlaz through an istringstream as the program's stdin and captures both output
// streams. With the default empty vanjski, the tests below expect the "built without Qt" messages
// for images and reports.
TIshod Pokreni(const std::vector<std::string>& argumenti, const std::string& standardniUlaz = "",
               const TVanjskiIzlazi& vanjski = {}) {
    std::istringstream ulaz(standardniUlaz);
    std::ostringstream izlaz, greske;
    TIshod ishod;
    // The exit code comes only from the return value; nothing is thrown out of the run in the
    // cases tested here.
    ishod.kod = PokreniKalkulator(argumenti, ulaz, izlaz, greske, vanjski);
    ishod.izlaz = izlaz.str();
    ishod.greske = greske.str();
    return ishod;
}

// Builds an input the way the program reads a JSON file, so a test can compute the results it
// expects in process.
TUlaz UlazIzJsona(const std::string& json) {
    TUlaz ulaz;
    ProcitajUlazJson(json, ulaz);
    return ulaz;
}

// The built-in example. BezIzlaznihOpcijaIspisujeSazetak shows that its summary equals the summary
// of the input "{}".
TUlaz Primjer() {
    TUlaz ulaz;
    ProcitajUlaz(PrimjerUlaza(), ulaz);
    return ulaz;
}

// Each line gets "\n", the last one included, so the string equals the program's stdout byte for
// byte.
std::string Sazetak(const TUlaz& ulaz, const TRezultati& rez) {
    std::string tekst;
    for (const std::string& redak : SazetakRezultata(ulaz, rez))
        tekst += redak + "\n";
    return tekst;
}

// ---------------------------------------------------------------- the run

// ------------------------------------------------------- the real program

struct TProgram {
    // kod stays -1 when the program did not exit normally, for example when a signal killed it.
    int kod = -1;
    std::string izlaz, greske;
};

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, not an
// exception.
std::string Procitaj(const fs::path& put) {
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// okolina is put in front of the program, so it can be VAR=value assignments or a wrapper such as
// env or setpriv. The three stream files in mapa are overwritten on every call. The shell opens
// the redirections before any wrapper drops rights, so these files are written with the test's own
// rights.
TProgram PokreniProgram(const fs::path& mapa, const std::string& argumenti,
                        const std::string& okolina = "", const std::string& standardniUlaz = "") {
    const fs::path izlaz = mapa / "stdout.txt", greske = mapa / "stderr.txt",
                   ulaz = mapa / "stdin.txt";
    std::ofstream(ulaz, std::ios::binary) << standardniUlaz;
    // The program path and the stream files are single-quoted for the shell. argumenti is inserted
    // as given, so callers quote their own paths.
    const std::string naredba = okolina + " '" + NOSTREL_CALC_PROGRAM + "' " + argumenti + " <'" +
                                ulaz.string() + "' >'" + izlaz.string() + "' 2>'" +
                                greske.string() + "'";
    // std::system returns a wait status, not the exit code, so it must be decoded with WIFEXITED
    // and WEXITSTATUS.
    const int status = std::system(naredba.c_str());
    TProgram p;
    p.kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    p.izlaz = Procitaj(izlaz);
    p.greske = Procitaj(greske);
    return p;
}

// Runs the real program as an ordinary user (nobody), for the checks that
// root, who reads and writes everything, cannot make. False when that is not
// possible here: no setpriv, or the build lies where nobody may not enter.
// The program is started by a shell running as nobody, so that its path is
// looked up with nobody's rights, as it is when the calculator starts its
// companion program beside it (some sandboxes let setpriv itself start a
// program that nobody could not reach).
bool ObicniKorisnikMozePokrenuti() {
    // 65534 is the uid and gid used here for nobody. Inside sh -c, the quoted program path is
    // resolved with nobody's rights. The probe counts only if it exits 0 with both streams
    // discarded.
    const std::string proba =
        std::string("setpriv --reuid=65534 --regid=65534 --clear-groups -- sh -c \"'") +
        NOSTREL_CALC_PROGRAM + "' --primjer --sazetak\" >/dev/null 2>&1";
    return std::system(proba.c_str()) == 0;
}

class Kalkulator : public ::testing::Test {
  protected:
    // Constructed with ',' before every test body and destroyed after it. The in-process
    // expectations are computed under this same setting as the runs they are compared with.
    TSeparatorZaTest separator_{','};
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so it needs the string's writable buffer. A null
        // result means no folder was made, and the test stops there.
        std::string predlozak = (fs::temp_directory_path() / "nostrel-calc-XXXXXX").string();
        ASSERT_NE(::mkdtemp(predlozak.data()), nullptr);
        mapa = predlozak;
    }
    void TearDown() override {
        std::error_code ec;
        // Tests strip rights from the folder (NecitljivaDatoteka, MapaBezPravaPisanja). Giving the
        // owner full rights back first lets remove_all unlink the entries inside it. Both calls
        // take an error_code, so cleanup never throws.
        fs::permissions(mapa, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(mapa, ec);
    }
    // Writes the content as binary into the test folder, replacing any earlier file of the same
    // name, and returns its path for use as an argument.
    std::string Datoteka(const std::string& ime, const std::string& sadrzaj) const {
        const std::string put = (mapa / ime).string();
        std::ofstream(put, std::ios::binary) << sadrzaj;
        return put;
    }
    fs::path mapa;
};

TEST_F(Kalkulator, BezIzlaznihOpcijaIspisujeSazetak) {
    const TUlaz ulaz = Primjer();
    TRezultati rez;
    Proracunaj(ulaz, rez);
    const std::string ocekivano = Sazetak(ulaz, rez);
    // The same "{}" stdin is given to every variant. Only "-" reads it. The file variant reads its
    // own "{}". So the example, an empty JSON on stdin and an empty JSON file must all print the
    // same summary.
    for (const auto& argumenti : std::vector<std::vector<std::string>>{
             {"--primjer"}, {"--primjer", "--sazetak"}, {"-"}, {Datoteka("u.json", "{}")}}) {
        const TIshod i = Pokreni(argumenti, "{}");
        EXPECT_EQ(i.kod, IzlazUspjeh) << argumenti[0];
        EXPECT_EQ(i.izlaz, ocekivano) << argumenti[0];
        EXPECT_EQ(i.greske, "") << argumenti[0];
    }
}

TEST_F(Kalkulator, JsonNosiSveRezultateTocno) {
    const TUlaz ulaz = UlazIzJsona(R"({"BrojPolja": 3, "DesniUpet": true})");
    TRezultati rez;
    Proracunaj(ulaz, rez);
    // Three spans with the right end fixed. The in-process Proracunaj above uses the same JSON, so
    // the two result sets can be compared exactly.
    const TIshod i = Pokreni({"-", "--json"}, R"({"BrojPolja": 3, "DesniUpet": true})");
    ASSERT_EQ(i.kod, IzlazUspjeh) << i.greske;
    const TJson j = ProcitajJson(i.izlaz);
    ASSERT_EQ(j.Vrsta, EJson::Objekt);

    std::vector<std::string> kljucevi;
    for (const auto& [k, v] : j.Objekt)
        kljucevi.push_back(k);
    const std::vector<std::string> poljaRezultata = {"Profil",
                                                     "Fy",
                                                     "Eps",
                                                     "UkupnaDuljina",
                                                     "BrojTocaka",
                                                     "X",
                                                     "PoljeTocke",
                                                     "MEdMax",
                                                     "MEdMin",
                                                     "VEdMax",
                                                     "VEdMin",
                                                     "BrojCvorova",
                                                     "XCvor",
                                                     "ProgibMax",
                                                     "ProgibMin",
                                                     "Progib2Max",
                                                     "Progib2Min",
                                                     "BrojLezajeva",
                                                     "XLezaj",
                                                     "REdMax",
                                                     "REdMin",
                                                     "Gk",
                                                     "QkMax",
                                                     "QkMin",
                                                     "SkMax",
                                                     "SkMin",
                                                     "WkMax",
                                                     "WkMin",
                                                     "CfTf",
                                                     "CwTw",
                                                     "KlasaPojasnice",
                                                     "KlasaHrpta",
                                                     "Klasa",
                                                     "Wy",
                                                     "McRd",
                                                     "VplRd",
                                                     "HwTw",
                                                     "HwTwGranica",
                                                     "Polja",
                                                     "MaxIskoristivost",
                                                     "Zadovoljava"};
    // Compares key order as well as names. Adding, removing or reordering a result field in the
    // JSON writer means updating this list.
    EXPECT_EQ(kljucevi, poljaRezultata);

    // A missing key throws EGreska. googletest reports this as an exception in the test body.
    auto clan = [&](const TJson& o, const std::string& k) -> const TJson& {
        for (const auto& [kk, v] : o.Objekt)
            if (kk == k) return v;
        throw EGreska("nema " + k);
    };
    // Checks the length first and stops on the first mismatch. Exact double equality requires the
    // writer to print enough digits for every number to read back to the same bits.
    auto vektor = [&](const std::string& k, const TVek& ocekivano) {
        const TJson& niz = clan(j, k);
        ASSERT_EQ(niz.Niz.size(), ocekivano.size()) << k;
        for (std::size_t n = 0; n < ocekivano.size(); ++n)
            ASSERT_EQ(niz.Niz[n].Broj, ocekivano[n]) << k << "[" << n << "]";
    };
    // Bit-exact read-back of every vector.
    vektor("X", rez.X);
    vektor("MEdMax", rez.MEdMax);
    vektor("MEdMin", rez.MEdMin);
    vektor("VEdMax", rez.VEdMax);
    vektor("VEdMin", rez.VEdMin);
    vektor("XCvor", rez.XCvor);
    vektor("ProgibMax", rez.ProgibMax);
    vektor("ProgibMin", rez.ProgibMin);
    vektor("Progib2Max", rez.Progib2Max);
    vektor("Progib2Min", rez.Progib2Min);
    vektor("XLezaj", rez.XLezaj);
    vektor("REdMax", rez.REdMax);
    vektor("REdMin", rez.REdMin);
    vektor("Gk", rez.Gk);
    vektor("QkMax", rez.QkMax);
    vektor("QkMin", rez.QkMin);
    vektor("SkMax", rez.SkMax);
    vektor("SkMin", rez.SkMin);
    vektor("WkMax", rez.WkMax);
    vektor("WkMin", rez.WkMin);
    EXPECT_EQ(clan(j, "PoljeTocke").Niz.size(), rez.PoljeTocke.size());
    // Span numbers in PoljeTocke are 1-based: with three spans, the last station belongs to span
    // 3.
    EXPECT_EQ(clan(j, "PoljeTocke").Niz.back().Broj, 3);
    EXPECT_EQ(clan(j, "BrojTocaka").Broj, 120);
    EXPECT_EQ(clan(j, "McRd").Broj, rez.McRd);
    EXPECT_EQ(clan(j, "MaxIskoristivost").Broj, rez.MaxIskoristivost);
    EXPECT_EQ(clan(j, "Zadovoljava").Logicka, rez.Zadovoljava);
    const TJson& profil = clan(j, "Profil");
    EXPECT_EQ(clan(profil, "Naziv").Tekst, "IPE 300");
    EXPECT_EQ(clan(profil, "Iw").Broj, rez.Profil.Iw);
    // The sizes fix the profile object at 19 keys and each formula-mode span object at 18 keys.
    EXPECT_EQ(profil.Objekt.size(), 19u);
    const TJson& polja = clan(j, "Polja");
    ASSERT_EQ(polja.Niz.size(), 3u);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(polja.Niz[p - 1].Objekt.size(), 18u);
        EXPECT_EQ(clan(polja.Niz[p - 1], "EtaW2").Broj, rez.Polja[p].EtaW2) << p;
        EXPECT_EQ(clan(polja.Niz[p - 1], "MbRd").Broj, rez.Polja[p].MbRd) << p;
    }
    // Only JSON: no summary mixed into it.
    EXPECT_EQ(i.izlaz.find("Profil:"), std::string::npos);
}

// With the eigenvalue analysis each span carries its governing segment's
// factor and diagram; with the formula the span objects are as before.
TEST_F(Kalkulator, JsonAnalizeIzvijanja) {
    // A missing key records a failure but returns a static Null value, so the remaining checks
    // still run. The static keeps the returned reference valid after the lambda returns.
    const auto polje = [](const TJson& j, const char* kljuc) -> const TJson& {
        for (const auto& [k, v] : j.Objekt)
            if (k == kljuc) return v;
        static const TJson nista;
        ADD_FAILURE() << "nema ključa " << kljuc;
        return nista;
    };
    // NacinMcr 1 selects the eigenvalue analysis, which adds AlfaCr, MEdBTI, XBTI, AnvelopaBTI and
    // KombinacijaBTI to each span.
    const std::string ulaz = R"({"NacinMcr": 1, "HvatisteOpterecenja": 1, "Lcr": "1,5"})";
    TRezultati rez;
    Proracunaj(UlazIzJsona(ulaz), rez);
    const TIshod i = Pokreni({"-", "--json"}, ulaz);
    ASSERT_EQ(i.kod, IzlazUspjeh) << i.greske;
    const TJson ji = ProcitajJson(i.izlaz);
    const TJson& p1 = polje(ji, "Polja").Niz.at(0);
    EXPECT_EQ(polje(p1, "AlfaCr").Broj, rez.Polja[1].AlfaCr);
    EXPECT_EQ(polje(p1, "MEdBTI").Broj, rez.Polja[1].MEdBTI);
    EXPECT_EQ(polje(p1, "XBTI").Broj, rez.Polja[1].XBTI);
    // A positive AnvelopaBTI is written as "max"; zero or negative is written as "min".
    EXPECT_EQ(polje(p1, "AnvelopaBTI").Tekst, rez.Polja[1].AnvelopaBTI > 0 ? "max" : "min");
    EXPECT_GT(rez.Polja[1].AlfaCr, 0);
    // The governing arrangement: gamma_G, the leading action, the spans of
    // each action, 1-based.
    const TKombinacijaBTI& k = rez.Polja[1].KombinacijaBTI;
    const TJson& jk = polje(p1, "KombinacijaBTI");
    ASSERT_EQ(jk.Vrsta, EJson::Objekt);
    EXPECT_EQ(polje(jk, "GamaG").Broj, k.GamaG);
    const char* oznake[] = {"Q", "S", "W"};
    // Vodece is an index into Q, S, W. A negative value means no leading action and is written as
    // an empty string.
    EXPECT_EQ(polje(jk, "Vodece").Tekst, k.Vodece < 0 ? "" : oznake[k.Vodece]);
    for (int a = 0; a < 3; ++a) {
        std::vector<double> ocekivano, procitano;
        // Polja[a] is a bit mask with bit j-1 set when action a loads span j. For example, 0b101
        // must come out as the list [1, 3]. Only spans 1 to 10 are read.
        for (int j = 1; j <= 10; ++j)
            if (k.Polja[a] >> (j - 1) & 1u) ocekivano.push_back(j);
        for (const TJson& x : polje(jk, oznake[a]).Niz)
            procitano.push_back(x.Broj);
        EXPECT_EQ(procitano, ocekivano) << oznake[a];
    }
    // With a positive factor found, the explanatory note must be absent.
    for (const auto& [k, v] : p1.Objekt)
        EXPECT_NE(k, "NapomenaBTI");

    // Nothing loads the beam: no positive factor, chi_LT = 1, and it is said.
    const TIshod bez = Pokreni(
        {"-", "--json"},
        R"({"NacinMcr": 1, "VlastitaTezina": false, "Polja": [{"L": 6, "g": 0, "q": 0, "s": 0, "w": 0}]})");
    ASSERT_EQ(bez.kod, IzlazUspjeh) << bez.greske;
    const TJson jb = ProcitajJson(bez.izlaz);
    const TJson& b1 = polje(jb, "Polja").Niz.at(0);
    EXPECT_EQ(polje(b1, "AlfaCr").Broj, 0);
    EXPECT_EQ(polje(b1, "ChiLT").Broj, 1);
    EXPECT_EQ(polje(b1, "NapomenaBTI").Tekst,
              "analiza ne nalazi pozitivan αcr (nijedan pojas nije tlačen): χLT = 1.");
    // No diagram governs: neither a station nor an arrangement.
    for (const char* kljuc : {"XBTI", "AnvelopaBTI", "KombinacijaBTI"})
        EXPECT_EQ(polje(b1, kljuc).Vrsta, EJson::Null) << kljuc;

    // The formula: none of the analysis's keys.
    const TIshod formula = Pokreni({"--primjer", "--json"});
    const TJson jf = ProcitajJson(formula.izlaz);
    for (const auto& [k, v] : polje(jf, "Polja").Niz.at(0).Objekt)
        EXPECT_TRUE(k != "AlfaCr" && k != "MEdBTI" && k != "XBTI" && k != "AnvelopaBTI" &&
                    k != "KombinacijaBTI")
            << k;

    // An unknown code: the input rules' message.
    const TIshod los = Pokreni({"-"}, R"({"HvatisteOpterecenja": 4, "NacinMcr": 1})");
    EXPECT_EQ(los.kod, 1);
    EXPECT_NE(los.greske.find("nepoznato hvatište opterećenja"), std::string::npos) << los.greske;
}

TEST_F(Kalkulator, OdabirJavljaProfilIIspisujeNjegoveRezultate) {
    TUlaz ulaz = Primjer();
    TRezultati rez;
    // OdaberiProfil takes the input by non-const reference. ulaz and rez afterwards hold the
    // chosen design, and the expected selection message and summary are both built from them.
    const int nadjeni = OdaberiProfil(ulaz, rez);
    ASSERT_GE(nadjeni, 0);
    const TIshod i = Pokreni({"--primjer", "--odabir"});
    EXPECT_EQ(i.kod, IzlazUspjeh);
    // The selection message goes to stderr and the chosen profile's summary goes to stdout.
    EXPECT_EQ(i.greske, PorukaOdabira(ulaz, rez, nadjeni) + "\n");
    EXPECT_EQ(i.izlaz, Sazetak(ulaz, rez));

    // No profile passes: the largest is shown, and that is still a success.
    const std::string tesko =
        R"({"Serija": 1, "Polja": [{"L": 30, "g": 80, "q": 50, "s": 0, "w": 0}]})";
    const TIshod n = Pokreni({"-", "--odabir", "--json"}, tesko);
    EXPECT_EQ(n.kod, IzlazUspjeh);
    EXPECT_EQ(n.greske, "Nijedan profil serije HEA ne zadovoljava. Prikazan je najveći.\n");
    EXPECT_NE(n.izlaz.find("\"Naziv\": \"HEA 600\""), std::string::npos);
    EXPECT_NE(n.izlaz.find("\"Zadovoljava\": false"), std::string::npos);

    // An analysis that fails stops the search: one message, no selection
    // message, nothing on stdout.
    const TIshod g =
        Pokreni({"-", "--odabir"}, R"({"Polja": [{"L": 1e308, "g": 4, "q": 2, "s": 3, "w": 0}]})");
    EXPECT_EQ(g.kod, IzlazGreska);
    EXPECT_EQ(g.greske.rfind("Greška u proračunu: ", 0), 0u) << g.greske;
    EXPECT_EQ(g.greske.find("Odabran"), std::string::npos);
    EXPECT_EQ(g.izlaz, "");
}

// ProfilIdx 0 under 12 m and heavy loads fails the check. A failed check is reported in the
// summary with exit code IzlazUspjeh, not as an error.
TEST_F(Kalkulator, NeZadovoljavaNijeGreska) {
    const TIshod i = Pokreni(
        {"-"}, R"({"ProfilIdx": 0, "Polja": [{"L": 12, "g": 20, "q": 10, "s": 0, "w": 0}]})");
    EXPECT_EQ(i.kod, IzlazUspjeh);
    EXPECT_NE(i.izlaz.find("  –  NE ZADOVOLJAVA\n"), std::string::npos);
}

// Each parameter is an argument list the program must reject as misuse.
class Uporaba : public ::testing::TestWithParam<std::vector<std::string>> {};

// Misuse gives exit IzlazUporaba and a stderr that starts with the program's name and contains the
// usage line. Nothing goes to stdout.
TEST_P(Uporaba, KratkaUputaIIzlaz2) {
    const TIshod i = Pokreni(GetParam());
    EXPECT_EQ(i.kod, IzlazUporaba);
    EXPECT_EQ(i.greske.rfind("nostrel-calc: ", 0), 0u) << i.greske;
    EXPECT_NE(i.greske.find("Uporaba: nostrel-calc (ULAZ.json | - | --primjer)"),
              std::string::npos);
    EXPECT_EQ(i.izlaz, "");
}

// The cases are: no input, input options without an input, two inputs, unknown long and short
// options, --slike and --izvjestaj without their value, a repeated --slike, and --verifikacija
// combined with an input or --json, with two files, or given twice.
INSTANTIATE_TEST_SUITE_P(
    Tablica, Uporaba,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--json"},
                      std::vector<std::string>{"--primjer", "-"},
                      std::vector<std::string>{"a.json", "b.json"},
                      std::vector<std::string>{"--primjer", "--nepoznata"},
                      std::vector<std::string>{"--primjer", "-x"},
                      std::vector<std::string>{"--primjer", "--slike"},
                      std::vector<std::string>{"--primjer", "--izvjestaj"},
                      std::vector<std::string>{"--primjer", "--slike", "a", "--slike", "b"},
                      std::vector<std::string>{"--verifikacija", "--json"},
                      std::vector<std::string>{"--primjer", "--verifikacija"},
                      std::vector<std::string>{"--verifikacija", "a.docx", "b.docx"},
                      std::vector<std::string>{"--verifikacija", "--verifikacija"}));

// --verifikacija: every case of the table, the summary on stdout and exit 0;
// a failing case (here a reference of g L^2 / 10 for g L^2 / 8) gives exit 1
// and names the case, the summary and the report made all the same.
TEST_F(Kalkulator, Verifikacija) {
    // The full table: the summary starts with its header and ends with every case satisfied.
    const TIshod sve = Pokreni({"--verifikacija"});
    EXPECT_EQ(sve.kod, IzlazUspjeh) << sve.greske;
    EXPECT_EQ(sve.greske, "");
    EXPECT_EQ(sve.izlaz.rfind("Oznaka  Veličina", 0), 0u);
    const std::string kraj = "Slučajeva: " + std::to_string(SlucajeviVerifikacije().size()) +
                             "   zadovoljava: " + std::to_string(SlucajeviVerifikacije().size()) +
                             "   ne zadovoljava: 0\n";
    ASSERT_GE(sve.izlaz.size(), kraj.size());
    EXPECT_EQ(sve.izlaz.substr(sve.izlaz.size() - kraj.size()), kraj);

    // Two copies of the first case. The second is renamed Z1 and given the wrong reference 36, so
    // exactly 1 of 2 fails.
    std::vector<TSlucajVerifikacije> slucajevi{SlucajeviVerifikacije().at(0),
                                               SlucajeviVerifikacije().at(0)};
    slucajevi[1].Oznaka = "Z1";
    slucajevi[1].Referenca = [] { return 36.0; };
    TOkolina okolina;
    // okolina.Verifikacija replaces the built-in table for this run. vanjski records where a
    // report would be written.
    okolina.Verifikacija = &slucajevi;
    std::vector<std::string> izvjestaji;
    TVanjskiIzlazi vanjski;
    vanjski.IzvjestajVerifikacije = [&](const std::vector<TIshodVerifikacije>& ishodi,
                                        const std::string& put) {
        EXPECT_EQ(ishodi.size(), 2u);
        izvjestaji.push_back(put);
    };
    // Without a file, the summary goes to stdout. With a file, stdout carries no summary but the
    // report is still made. Both runs end with IzlazGreska and the same message naming Z1.
    for (const bool datoteka : {false, true}) {
        std::istringstream ulaz;
        std::ostringstream izlaz, greske;
        std::vector<std::string> argumenti{"--verifikacija"};
        if (datoteka) argumenti.push_back((mapa / "v.docx").string());
        EXPECT_EQ(PokreniKalkulator(argumenti, ulaz, izlaz, greske, vanjski, okolina), IzlazGreska);
        EXPECT_EQ(greske.str(), "Greška u verifikaciji: ne zadovoljava 1 od 2 slučajeva: Z1 (M u "
                                "sredini polja).\n");
        // The summary, failing row included, when no file is named.
        EXPECT_EQ(izlaz.str().find("ne zadovoljava\nSlučajeva: 2") != std::string::npos,
                  !datoteka)
            << izlaz.str();
    }
    // The report callback ran only for the run that named a file, and got that file's path.
    EXPECT_EQ(izvjestaji, std::vector<std::string>{(mapa / "v.docx").string()});

    // Without the report's companion (a build without Qt) the file is refused
    // before any case runs.
    const TIshod bezQt = Pokreni({"--verifikacija", (mapa / "v.docx").string()});
    EXPECT_EQ(bezQt.kod, IzlazGreska);
    EXPECT_EQ(bezQt.greske,
              "Greška pri izradi Word dokumenta: program je izgrađen bez izvještaja (bez Qt-a).\n");
    // Only a verification run that names a file needs the image and report part.
    EXPECT_TRUE(TrebaSlikeIliIzvjestaj({"--verifikacija", "v.pdf"}));
    EXPECT_FALSE(TrebaSlikeIliIzvjestaj({"--verifikacija"}));
}

// Unhappy input files: each a clear message and exit 1, nothing on stdout.
TEST_F(Kalkulator, LoseUlazneDatoteke) {
    struct TSlucaj {
        std::string opis, put, poruka;
    };
    const fs::path podmapa = mapa / "podmapa";
    fs::create_directory(podmapa);
    // 100000 nested '[' is far past the limit. The error points at column 65, the 65th bracket,
    // one level past the allowed 64.
    std::string duboko(100000, '[');
    // The byte positions count from 1. In "{\"Projekt\": \"Hala \xE8\"}" the byte \xE8 is the
    // 19th. In the binary case the first three bytes pass, and \xFF is byte 4.
    const std::vector<TSlucaj> slucajevi = {
        {"ne postoji", (mapa / "nema.json").string(),
         "datoteka '" + (mapa / "nema.json").string() + "' ne postoji."},
        {"mapa", podmapa.string(), "'" + podmapa.string() + "' je mapa, a ne datoteka."},
        {"prazna", Datoteka("prazna.json", ""), "ulaz je prazan."},
        {"bjeline", Datoteka("bjeline.json", " \n"),
         "neispravan JSON (redak 2, stupac 1): neočekivani kraj ulaza (očekuje se vrijednost)."},
        {"nije UTF-8", Datoteka("latin2.json", "{\"Projekt\": \"Hala \xE8\"}"),
         "ulaz nije ispravan UTF-8 tekst (bajt 19)."},
        {"binarno", Datoteka("bin.json", std::string("\0\1\2\xFF", 4)),
         "ulaz nije ispravan UTF-8 tekst (bajt 4)."},
        {"10 MB",
         Datoteka("velika.json", "{\"Projekt\": \"" + std::string(10'000'000, 'a') + "\"}"),
         "ulazna datoteka je prevelika (najviše 1024 KiB)."},
        {"duboko", Datoteka("duboko.json", duboko),
         "neispravan JSON (redak 1, stupac 65): ugniježđeno preduboko (najviše 64 razine nizova i "
         "objekata)."},
        {"1e400", Datoteka("e400.json", R"({"GamaQ": 1e400})"),
         "neispravan JSON (redak 1, stupac 11): broj 1e400 je izvan raspona brojeva s pomičnim "
         "zarezom."},
    };
    for (const TSlucaj& s : slucajevi) {
        // --json is given so that the checks cover a run that would print JSON; stdout must still
        // stay empty.
        const TIshod i = Pokreni({s.put, "--json"});
        EXPECT_EQ(i.kod, IzlazGreska) << s.opis;
        EXPECT_EQ(i.greske, "Greška u ulaznim podacima: " + s.poruka + "\n") << s.opis;
        EXPECT_EQ(i.izlaz, "") << s.opis;
    }
}

TEST_F(Kalkulator, NecitljivaDatoteka) {
    const std::string put = Datoteka("zakljucana.json", "{}");
    // No rights for anyone. A non-root user cannot open the file, but root still can, hence the
    // split below.
    fs::permissions(put, fs::perms::none);
    const std::string poruka =
        "Greška u ulaznim podacima: datoteku '" + put + "' nije moguće otvoriti za čitanje.\n";
    if (::geteuid() != 0) {
        const TIshod i = Pokreni({put});
        EXPECT_EQ(i.kod, IzlazGreska);
        EXPECT_EQ(i.greske, poruka);
        return;
    }
    // root reads a file whatever its mode bits; the real program is run as
    // an ordinary user instead.
    if (!ObicniKorisnikMozePokrenuti())
        GTEST_SKIP() << "root čita svaku datoteku, a program se ne može pokrenuti kao nobody";
    // The folder must let nobody pass through and read the file's name. Only the file's own mode
    // then stops the reading.
    fs::permissions(mapa, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_all);
    const TProgram p = PokreniProgram(mapa, "'" + put + "'",
                                      "setpriv --reuid=65534 --regid=65534 --clear-groups --");
    EXPECT_EQ(p.kod, IzlazGreska);
    EXPECT_EQ(p.greske, poruka);
    // Behind a folder it may not enter, the file is not reported missing.
    fs::permissions(mapa, fs::perms::owner_all);
    const TProgram skrivena = PokreniProgram(
        mapa, "'" + put + "'", "setpriv --reuid=65534 --regid=65534 --clear-groups --");
    EXPECT_EQ(skrivena.greske, poruka);
}

TEST_F(Kalkulator, DugackiNazivProjektaIRubniBrojevi) {
    // A 1 MB project name fits the limit and is kept as written.
    const std::string naziv(1'000'000, 'x');
    const TUlaz dug = UlazIzJsona("{\"Projekt\": \"" + naziv + "\"}");
    EXPECT_EQ(dug.Projekt, naziv);
    EXPECT_EQ(Pokreni({Datoteka("dug.json", "{\"Projekt\": \"" + naziv + "\"}")}).kod, IzlazUspjeh);

    // -0 loads are zero loads: the same summary as 0.
    const auto polje = [](const std::string& w) {
        return "{\"Polja\": [{\"L\": 6, \"g\": 4, \"q\": 2, \"s\": 3, \"w\": " + w + "}]}";
    };
    const TIshod nula = Pokreni({"-"}, polje("0"));
    const TIshod minusNula = Pokreni({"-"}, polje("-0"));
    EXPECT_EQ(nula.kod, IzlazUspjeh);
    EXPECT_EQ(minusNula.izlaz, nula.izlaz);

    // 1e308 is a valid number; whatever the analysis makes of it, the outcome
    // is a finite result or one clear message, never inf or NaN in the output.
    for (const std::string& json : std::vector<std::string>{
             "{\"Polja\": [{\"L\": 1e308, \"g\": 4, \"q\": 2, \"s\": 3, \"w\": 0}]}",
             polje("1e308"), polje("-1e308"), "{\"GamaGsup\": 1e308}", "{\"Lcr\": 1e308}",
             "{\"GranicaUk\": 5e-324}", "{\"GamaM0\": 5e-324}", "{\"C1\": 1e308}"}) {
        const TIshod i = Pokreni({"-", "--json"}, json);
        if (i.kod == IzlazUspjeh) {
            EXPECT_NO_THROW(ProcitajJson(i.izlaz)) << json;
        } else {
            EXPECT_EQ(i.kod, IzlazGreska) << json;
            EXPECT_EQ(i.greske.rfind("Greška u proračunu: ", 0), 0u) << json << ": " << i.greske;
            EXPECT_EQ(i.greske.find('\n'), i.greske.size() - 1) << json;
            EXPECT_EQ(i.izlaz, "") << json;
        }
    }
}

// The callbacks record their calls in order. The images run first with the folder path given a
// trailing "/", and then the report with the document's path. Both get the chosen profile.
TEST_F(Kalkulator, SlikeIIzvjestajKrozVanjskeIzlaze) {
    std::vector<std::string> pozivi;
    TVanjskiIzlazi vanjski;
    vanjski.SpremiSlike = [&](const TUlaz&, const TRezultati& rez, const std::string& m) {
        pozivi.push_back("slike " + m + " " + rez.Profil.Naziv);
    };
    vanjski.IzradiIzvjestaj = [&](const TUlaz&, const TRezultati& rez, const std::string& p) {
        pozivi.push_back("izvjestaj " + p + " " + rez.Profil.Naziv);
    };
    const std::string docx = (mapa / "izvjestaj.docx").string();
    const TIshod i =
        Pokreni({"--primjer", "--slike", mapa.string(), "--izvjestaj", docx}, "", vanjski);
    EXPECT_EQ(i.kod, IzlazUspjeh) << i.greske;
    // An output option was given, so no summary unless asked for.
    EXPECT_EQ(i.izlaz, "");
    EXPECT_EQ(pozivi, (std::vector<std::string>{"slike " + mapa.string() + "/ IPE 300",
                                                "izvjestaj " + docx + " IPE 300"}));
}

TEST_F(Kalkulator, NeispravnaMapaSlikaIliDatotekaIzvjestaja) {
    bool pozvano = false;
    TVanjskiIzlazi vanjski;
    vanjski.SpremiSlike = [&](const TUlaz&, const TRezultati&, const std::string&) {
        pozvano = true;
    };
    vanjski.IzradiIzvjestaj = [&](const TUlaz&, const TRezultati&, const std::string&) {
        pozvano = true;
    };
    const std::string datoteka = Datoteka("obicna.txt", "x");
    const std::string nema = (mapa / "nema").string();
    // A link is followed as a shell would: its target's folder is the one checked.
    const std::string veza = (mapa / "veza.docx").string();
    // The link points into a folder that does not exist. The report check follows the link and
    // names that folder, not the link's own folder.
    fs::create_symlink(fs::path(nema) / "r.docx", veza);
    struct TSlucaj {
        std::vector<std::string> argumenti;
        std::string poruka;
    };
    const std::vector<TSlucaj> slucajevi = {
        {{"--slike", nema}, "Greška pri izradi slika: mapa '" + nema + "' ne postoji.\n"},
        {{"--slike", datoteka}, "Greška pri izradi slika: '" + datoteka + "' nije mapa.\n"},
        {{"--slike", ""}, "Greška pri izradi slika: mapa za slike nije zadana.\n"},
        {{"--izvjestaj", nema + "/r.docx"},
         "Greška pri izradi Word dokumenta: mapa '" + nema + "' ne postoji.\n"},
        {{"--izvjestaj", veza},
         "Greška pri izradi Word dokumenta: mapa '" + nema + "' ne postoji.\n"},
        {{"--izvjestaj", mapa.string()},
         "Greška pri izradi Word dokumenta: '" + mapa.string() + "' je mapa, a ne datoteka.\n"},
    };
    // --sazetak is given, yet stdout must be empty: the paths are checked before the summary is
    // printed.
    for (const TSlucaj& s : slucajevi) {
        std::vector<std::string> argumenti = {"--primjer", "--sazetak"};
        argumenti.insert(argumenti.end(), s.argumenti.begin(), s.argumenti.end());
        const TIshod i = Pokreni(argumenti, "", vanjski);
        EXPECT_EQ(i.kod, IzlazGreska) << s.poruka;
        EXPECT_EQ(i.greske, s.poruka);
        // Checked before the analysis: nothing half-done on stdout.
        EXPECT_EQ(i.izlaz, "") << s.poruka;
    }
    // None of the rejected paths may reach the callbacks.
    EXPECT_FALSE(pozvano);

    // Built without Qt: a message, not a silent success.
    EXPECT_EQ(Pokreni({"--primjer", "--slike", mapa.string()}).greske,
              "Greška pri izradi slika: program je izgrađen bez slika (bez Qt-a).\n");
    EXPECT_EQ(Pokreni({"--primjer", "--izvjestaj", "r.docx"}).greske,
              "Greška pri izradi Word dokumenta: program je izgrađen bez izvještaja (bez Qt-a).\n");
}

TEST_F(Kalkulator, MapaBezPravaPisanja) {
    const fs::path zakljucana = mapa / "zakljucana";
    fs::create_directory(zakljucana);
    // Read and pass-through rights only, so writing into the folder is refused to anyone but root.
    fs::permissions(zakljucana, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const std::string poruka =
        "Greška pri izradi slika: u mapu '" + zakljucana.string() + "' nije dopušteno pisati.\n";
    if (::geteuid() != 0) {
        TVanjskiIzlazi vanjski;
        // A no-op callback: the message must come from the write-permission check, not from
        // drawing.
        vanjski.SpremiSlike = [](const TUlaz&, const TRezultati&, const std::string&) {};
        const TIshod i = Pokreni({"--primjer", "--slike", zakljucana.string()}, "", vanjski);
        EXPECT_EQ(i.kod, IzlazGreska);
        EXPECT_EQ(i.greske, poruka);
        return;
    }
#ifdef NOSTREL_CALC_SLIKE
    // root writes anywhere; the real program is run as an ordinary user.
    if (!ObicniKorisnikMozePokrenuti())
        GTEST_SKIP() << "root smije pisati u svaku mapu, a program se ne može pokrenuti kao nobody";
    // Others may read and pass through mapa, so nobody can reach zakljucana and hit its missing
    // write right.
    fs::permissions(mapa, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const TProgram p = PokreniProgram(mapa, "--primjer --slike '" + zakljucana.string() + "'",
                                      "setpriv --reuid=65534 --regid=65534 --clear-groups --");
    EXPECT_EQ(p.kod, IzlazGreska);
    EXPECT_EQ(p.greske, poruka);
#else
    // Without image support, a root run has no ordinary user who could be denied writing.
    GTEST_SKIP() << "root smije pisati u svaku mapu, a program je bez slika";
#endif
}

TEST_F(Kalkulator, GreskaSlikaIliIzvjestajaNakonProracuna) {
    TVanjskiIzlazi vanjski;
    vanjski.SpremiSlike = [](const TUlaz&, const TRezultati&, const std::string&) {
        // The EGreska text is printed after the images prefix.
        throw EGreska("disk je pun.");
    };
    vanjski.IzradiIzvjestaj = [](const TUlaz&, const TRezultati&, const std::string&) {
        // A std::runtime_error's text is used after the report prefix, with exit IzlazGreska.
        throw std::runtime_error("zip");
    };
    EXPECT_EQ(Pokreni({"--primjer", "--slike", mapa.string()}, "", vanjski).greske,
              "Greška pri izradi slika: disk je pun.\n");
    const TIshod i = Pokreni({"--primjer", "--izvjestaj", (mapa / "r.docx").string()}, "", vanjski);
    EXPECT_EQ(i.kod, IzlazGreska);
    EXPECT_EQ(i.greske, "Greška pri izradi Word dokumenta: zip\n");
}

// A broken contract inside the program is no fault of the input: it says so
// and exits with 3, also when it is a standard library's logic error.
TEST_F(Kalkulator, UnutarnjaGreskaIzlaz3) {
    TVanjskiIzlazi vanjski;
    vanjski.SpremiSlike = [](const TUlaz&, const TRezultati&, const std::string&) {
        // Internal errors, whether ENutarnjaGreska or a std::out_of_range from the standard
        // library, exit with 3 and the internal-error prefix, followed by their text.
        throw ENutarnjaGreska("crtanje: rezultati proračuna nisu potpuni");
    };
    vanjski.IzradiIzvjestaj = [](const TUlaz&, const TRezultati&, const std::string&) {
        throw std::out_of_range("vector::_M_range_check");
    };
    const TIshod s = Pokreni({"--primjer", "--slike", mapa.string()}, "", vanjski);
    EXPECT_EQ(s.kod, IzlazNutarnjaGreska);
    EXPECT_EQ(s.kod, 3);
    EXPECT_EQ(s.greske, "Unutarnja greška programa: crtanje: rezultati proračuna nisu potpuni\n");
    const TIshod i = Pokreni({"--primjer", "--izvjestaj", (mapa / "r.docx").string()}, "", vanjski);
    EXPECT_EQ(i.kod, 3);
    EXPECT_EQ(i.greske, "Unutarnja greška programa: vector::_M_range_check\n");
}

TEST_F(Kalkulator, KontrolniZnakoviIzUlazaNeDolazeDoTerminala) {
    const TIshod i = Pokreni({"-"}, R"({"GamaQ": "1\u001b[2J2"})");
    EXPECT_EQ(i.kod, IzlazGreska);
    EXPECT_EQ(i.greske,
              "Greška u ulaznim podacima: GamaQ – '1\\x1b[2J2' nije ispravan broj.\n");
}

TEST_F(Kalkulator, NeuspjesnoPisanjeIzlazaNijeUspjeh) {
    std::istringstream ulaz;
    std::ostringstream izlaz, greske;
    // With badbit set, every write to stdout fails. The run must report this and end with
    // IzlazGreska rather than success.
    izlaz.setstate(std::ios::badbit); // as with a full disk or a closed pipe
    EXPECT_EQ(PokreniKalkulator({"--primjer"}, ulaz, izlaz, greske), IzlazGreska);
    EXPECT_EQ(greske.str(), "Greška pri pisanju rezultata na standardni izlaz.\n");
}

TEST_F(Kalkulator, ProgramRacunaSpremljeniProjekt) {
    // A design saved by the window: the boxes as typed (commas, a blank
    // psi0 box, " 3" in the span box) and five remembered rows of which the
    // first three are the design.
    TProjekt p = PrimjerProjekta();
    // The leading space in " 3" must be accepted. Only the first three of the five rows count as
    // the design.
    p.BrojPolja = " 3";
    p.Ulaz.Polja = {{"5,5", "4", "2", "0", "0"},
                    {"7,25", "4", "2,5", "1", "-0,5"},
                    {"4,00", "3", "", "", ""},
                    {"9", "9", "9", "9", "9"},
                    {"", "", "", "", ""}};
    // In the window's order of factor boxes, index 5 is Psi0Q and index 10 is Lcr. The blank Psi0Q
    // must give the 0.7 the hand-written input states, and "3,0" must give Lcr 3.
    p.Ulaz.Faktori[5] = "";
    p.Ulaz.Faktori[10] = "3,0";
    const std::string put = Datoteka("greda.nostrel", ProjektUJson(p));
    // The run uses LC_ALL=C, so the point is the locale's separator, yet the saved boxes with
    // commas must still be read.
    const TProgram spremljen = PokreniProgram(mapa, "'" + put + "' --json", "LC_ALL=C");
    EXPECT_EQ(spremljen.kod, 0) << spremljen.greske;
    // The same design written by hand as calculator input with numbers.
    const TIshod rucno = Pokreni({"-", "--json"}, R"({"Polja": [
        {"L": 5.5, "g": 4, "q": 2, "s": 0, "w": 0},
        {"L": 7.25, "g": 4, "q": 2.5, "s": 1, "w": -0.5},
        {"L": 4, "g": 3, "q": 0, "s": 0, "w": 0}], "Psi0Q": 0.7, "Lcr": 3})");
    ASSERT_EQ(rucno.kod, 0) << rucno.greske;
    // Byte-equal JSON: "4,00", blank cells read as 0, and the comma decimals give exactly the
    // numbers of the hand-written input.
    EXPECT_EQ(spremljen.izlaz, rucno.izlaz);

    // Boxes that do not hold a valid design: the window's own message.
    p.Ulaz.Polja[1][0] = "";
    const TProgram los =
        PokreniProgram(mapa, "'" + Datoteka("los.nostrel", ProjektUJson(p)) + "'", "LC_ALL=C");
    EXPECT_EQ(los.kod, 1);
    EXPECT_EQ(los.greske, "Greška u ulaznim podacima: duljina polja 2 mora biti veća od nule.\n");
    EXPECT_EQ(los.izlaz, "");
}

TEST_F(Kalkulator, ProgramKoristiSeparatorIzLokalaIIzlazneKodove) {
    // Under hr_HR the percentage prints with a comma, under C with a point.
    const TProgram hr = PokreniProgram(mapa, "--primjer", "LC_ALL=hr_HR.UTF-8");
    EXPECT_EQ(hr.kod, 0);
    EXPECT_NE(hr.izlaz.find("Najveća iskoristivost: 57,0 %  –  ZADOVOLJAVA\n"), std::string::npos)
        << hr.izlaz;
    const TProgram c = PokreniProgram(mapa, "--primjer", "LC_ALL=C");
    EXPECT_NE(c.izlaz.find("Najveća iskoristivost: 57.0 %  –  ZADOVOLJAVA\n"), std::string::npos);

    // Celik 7 is outside 0 to 2, an input error with exit 1. An unknown option gives 2, and a
    // missing file gives 1.
    const TProgram ulaz = PokreniProgram(mapa, "- --json", "LC_ALL=C", "{\"Celik\": 7}");
    EXPECT_EQ(ulaz.kod, 1);
    EXPECT_EQ(ulaz.greske,
              "Greška u ulaznim podacima: \"Celik\" mora biti od 0 do 2 (zadano 7).\n");
    EXPECT_EQ(PokreniProgram(mapa, "--nepoznata").kod, 2);
    EXPECT_EQ(PokreniProgram(mapa, "'" + (mapa / "nema.json").string() + "'").kod, 1);
}

// The separator follows the locale's name (LC_ALL, then LC_NUMERIC, then
// LANG) in the statically linked program too, and whether the locale is
// generated on the machine or not changes nothing: each case runs with the
// machine's locales and again with LOCPATH pointing at an empty folder, where
// the C library finds none.
TEST_F(Kalkulator, ProgramOdredujeSeparatorPoImenuLokala) {
    struct TSlucaj {
        const char* okolina;
        char separator;
    };
    // Precedence is LC_ALL, then LC_NUMERIC, then LANG. In the fourth case LC_NUMERIC=en_US beats
    // LANG=hr_HR and gives '.'. A set LC_ALL of en_US or C.UTF-8 overrides LANG=hr_HR.
    const TSlucaj slucajevi[] = {
        {"LC_ALL=hr_HR.UTF-8", ','},
        {"env -u LC_ALL -u LC_NUMERIC LANG=hr_HR.UTF-8", ','},
        {"env -u LC_ALL LC_NUMERIC=hr_HR.UTF-8 LANG=en_US.UTF-8", ','},
        {"env -u LC_ALL LC_NUMERIC=en_US.UTF-8 LANG=hr_HR.UTF-8", '.'},
        {"LC_ALL=en_US.UTF-8 LANG=hr_HR.UTF-8", '.'},
        {"LC_ALL=C.UTF-8 LANG=hr_HR.UTF-8", '.'},
    };
    const fs::path prazna = mapa / "bez-lokala";
    fs::create_directory(prazna);
    // The second pass adds LOCPATH pointing at an empty folder, so the C library finds no locale
    // data and the separator must come from the name alone. The trailing space keeps the
    // assignment apart from the rest.
    for (const std::string& lokali : {std::string(), "LOCPATH='" + prazna.string() + "' "}) {
        for (const TSlucaj& s : slucajevi) {
            const std::string okolina = lokali + s.okolina;
            // '#' in a pattern stands for the expected separator.
            const auto broj = [&](std::string t) {
                std::replace(t.begin(), t.end(), '#', s.separator);
                return t;
            };
            const TProgram sazetak = PokreniProgram(mapa, "--primjer --sazetak", okolina);
            ASSERT_EQ(sazetak.kod, 0) << okolina << sazetak.greske;
            EXPECT_NE(sazetak.izlaz.find(broj("vl. težina 0#422 kN/m\n")), std::string::npos)
                << okolina << "\n" << sazetak.izlaz;
            EXPECT_NE(sazetak.izlaz.find(broj("Najveća iskoristivost: 57#0 %  –  ZADOVOLJAVA\n")),
                      std::string::npos)
                << okolina;
            const TProgram odabir = PokreniProgram(mapa, "--primjer --odabir --json", okolina);
            ASSERT_EQ(odabir.kod, 0) << okolina << odabir.greske;
            EXPECT_EQ(odabir.greske, broj("Odabran je profil IPE 270 (iskoristivost 78#3 %).\n"))
                << okolina;
            // JSON numbers always carry a point: a comma would not parse.
            EXPECT_NO_THROW(ProcitajJson(odabir.izlaz)) << okolina;
        }
    }
}

#ifdef NOSTREL_CALC_SLIKE
TEST_F(Kalkulator, ProgramCrtaSlikeIPiseIzvjestajBezZaslona) {
    const fs::path slike = mapa / "slike";
    fs::create_directory(slike);
    const fs::path docx = mapa / "izvjestaj.docx";
    // No display and no platform chosen: the program picks offscreen itself.
    const TProgram p = PokreniProgram(
        mapa, "--primjer --slike '" + slike.string() + "' --izvjestaj '" + docx.string() + "'",
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    ASSERT_EQ(p.kod, 0) << p.greske;
    std::size_t bmp = 0;
    // The images have their own folder, so only they are counted. The stream files stay in mapa.
    for (const auto& d : fs::directory_iterator(slike)) {
        const std::string sadrzaj = Procitaj(d.path());
        EXPECT_EQ(sadrzaj.substr(0, 2), "BM") << d.path();
        ++bmp;
    }
    // The example must give exactly six files, each starting with the BMP signature "BM".
    EXPECT_EQ(bmp, 6u);
    EXPECT_EQ(Procitaj(docx).substr(0, 2), "PK"); // a .docx is a zip package

    // A folder that does not exist gives exit 1 with the images prefix.
    const TProgram nema =
        PokreniProgram(mapa, "--primjer --slike '" + (mapa / "nema").string() + "'");
    EXPECT_EQ(nema.kod, 1);
    EXPECT_EQ(nema.greske.rfind("Greška pri izradi slika: ", 0), 0u);

    // The verification report through the companion program.
    const fs::path verifikacija = mapa / "verifikacija.docx";
    const TProgram v = PokreniProgram(mapa, "--verifikacija '" + verifikacija.string() + "'",
                                      "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    EXPECT_EQ(v.kod, 0) << v.greske;
    EXPECT_EQ(v.izlaz, "");
    EXPECT_EQ(Procitaj(verifikacija).substr(0, 2), "PK");
}
#endif

} // namespace

namespace {

// The web checks in --json: one object per check with its place, the
// interaction null where 7.2 does not apply; the summary lists them too.
TEST_F(Kalkulator, JsonProvjereHrpta) {
    // Two 6 m spans carrying only three point forces of action G, with self-weight off. The second
    // force sits at a = 0 of span 2, the same point as support B.
    const std::string ulaz = R"({"Polja": [{"L": 6, "g": 0, "q": 0, "s": 0, "w": 0},
                                           {"L": 6, "g": 0, "q": 0, "s": 0, "w": 0}],
                                 "VlastitaTezina": false, "ProvjeriHrbat": true,
                                 "Sile": [{"Polje": 1, "a": 3, "Djelovanje": "G", "P": 20},
                                          {"Polje": 2, "a": 0, "Djelovanje": "G", "P": 30},
                                          {"Polje": 2, "a": 3, "Djelovanje": "G", "P": 20}]})";
    const TIshod i = Pokreni({"-", "--json"}, ulaz);
    ASSERT_EQ(i.kod, IzlazUspjeh) << i.greske;
    const TJson j = ProcitajJson(i.izlaz);
    const TJson& h = Clan(j, "Hrbat");
    ASSERT_EQ(h.Niz.size(), 6u);
    // Ordered along the beam: A at 0, force 1 at 3, B at 6, then force 2 also at 6, force 3 at 9,
    // and C at 12.
    const char* mjesta[] = {"ležaj A", "sila 1", "ležaj B", "sila 2", "sila 3", "ležaj C"};
    for (std::size_t k = 0; k < h.Niz.size(); ++k) {
        const TJson& o = h.Niz[k];
        std::vector<std::string> kljucevi;
        for (const auto& [kljuc, v] : o.Objekt)
            kljucevi.push_back(kljuc);
        // Every check carries the same seven keys in this order.
        EXPECT_EQ(kljucevi, (std::vector<std::string>{"Mjesto", "X", "FEd", "FRd", "Eta2", "Eta1",
                                                       "Interakcija"}));
        EXPECT_EQ(Clan(o, "Mjesto").Tekst, mjesta[k]);
        // Pinned ends carry no moment: no interaction there.
        const bool kraj = k == 0 || k == 5;
        EXPECT_EQ(Clan(o, "Interakcija").Vrsta == EJson::Null, kraj) << mjesta[k];
    }
    // Ležaj B: 1,35 x 57,5 kN against type (b), 280,98 kN.
    EXPECT_NEAR(Clan(h.Niz[2], "FEd").Broj, 77.625, 1e-9);
    EXPECT_NEAR(Clan(h.Niz[2], "FRd").Broj, 280.9794330254726, 1e-9);
    // The summary must list the web checks too, with their places.
    const TIshod s = Pokreni({"-", "--sazetak"}, ulaz);
    EXPECT_NE(s.izlaz.find("Hrbat na lokalne sile (HRN EN 1993-1-5, 6 i 7.2):"), std::string::npos);
    EXPECT_NE(s.izlaz.find("  ležaj B"), std::string::npos);
    // Off (the default): no key at all.
    const TIshod bez = Pokreni({"--primjer", "--json"}, "");
    EXPECT_EQ(bez.izlaz.find("\"Hrbat\""), std::string::npos);
}

} // namespace
