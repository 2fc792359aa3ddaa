// The plausibility warnings through every front-end of the calculator: the
// input as read, --json, --sazetak, the batch table and the batch's JSON
// lines, one table of slips (SlipoviUnosa.h) for all.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Brojevi.h"
#include "Json.h"
#include "Kalkulator.h"
#include "SeparatorZaTest.h"
#include "SlipoviUnosa.h"
#include "UlazJson.h"

namespace {

namespace fs = std::filesystem;

// Result of one in-process run: the exit code and everything written to the output and error
// streams; kod stays -1 only if PokreniKalkulator was never called.
struct TIshod {
    int kod = -1;
    std::string izlaz, greske;
};

// Runs the calculator on the given arguments with ulaz as its input stream, capturing output and
// errors separately so tests can check both without touching real files or the terminal.
TIshod Pokreni(const std::vector<std::string>& argumenti, const std::string& ulaz = "") {
    std::istringstream u(ulaz);
    std::ostringstream izlaz, greske;
    TIshod i;
    i.kod = PokreniKalkulator(argumenti, u, izlaz, greske);
    i.izlaz = izlaz.str();
    i.greske = greske.str();
    return i;
}

// Splits on '\n' only; a trailing newline adds no empty last element, and an empty text gives no
// lines.
std::vector<std::string> Retci(const std::string& tekst) {
    std::vector<std::string> r;
    std::istringstream t(tekst);
    for (std::string l; std::getline(t, l);)
        r.push_back(l);
    return r;
}

// Linear search returning the first member with key k, or nullptr; the pointer refers into o, so o
// must outlive it.
const TJson* Clan(const TJson& o, const std::string& k) {
    for (const auto& c : o.Objekt)
        if (c.Kljuc == k) return &c.Vrijednost;
    return nullptr;
}

// A null array yields an empty list, so a missing "Upozorenja" key and an empty one compare the
// same here.
std::vector<std::string> Tekstovi(const TJson* niz) {
    std::vector<std::string> t;
    if (niz != nullptr)
        for (const TJson& e : niz->Niz)
            t.push_back(e.Tekst);
    return t;
}

// Each table entry becomes one test; the fixture holds a TSeparatorZaTest built with ',' for the
// whole test.
class Upozorenja : public ::testing::TestWithParam<TSlipUnosa> {
  protected:
    TSeparatorZaTest separator_{','};
};

TEST_P(Upozorenja, UzRezultateUSvakomIzlazu) {
    const TSlipUnosa& s = GetParam();
    // The input as read.
    TUlaz ulaz;
    ProcitajUlazJson(s.Json, ulaz);
    EXPECT_EQ(ulaz.Upozorenja, s.Upozorenja);

    // --json: "Upozorenja" last, and only when there are any.
    const TIshod json = Pokreni({"-", "--json"}, s.Json);
    ASSERT_EQ(json.kod, IzlazUspjeh) << json.greske;
    const TJson rez = ProcitajJson(json.izlaz);
    EXPECT_EQ(Tekstovi(Clan(rez, "Upozorenja")), s.Upozorenja);
    // Tekstovi cannot tell an absent key from an empty one, so presence is checked on its own: the
    // key must appear exactly when warnings are expected.
    EXPECT_EQ(Clan(rez, "Upozorenja") != nullptr, !s.Upozorenja.empty());
    if (!s.Upozorenja.empty()) {
        EXPECT_EQ(rez.Objekt.back().Kljuc, "Upozorenja");
    }

    // --sazetak: the warnings first, then an empty line; the verdict says so.
    const std::vector<std::string> sazetak = Retci(Pokreni({"-", "--sazetak"}, s.Json).izlaz);
    ASSERT_GT(sazetak.size(), s.Upozorenja.size() + 1);
    for (std::size_t k = 0; k < s.Upozorenja.size(); ++k)
        EXPECT_EQ(sazetak[k], "Upozorenje: " + s.Upozorenja[k]);
    // With no warnings the first line is the profile; with warnings that index is the empty
    // separator line, which does not start with "Profil: ".
    EXPECT_EQ(sazetak[s.Upozorenja.size()].rfind("Profil: ", 0) == 0, s.Upozorenja.empty());
    const auto presuda = std::find_if(sazetak.begin(), sazetak.end(), [](const std::string& l) {
        return l.rfind("Najveća iskoristivost: ", 0) == 0;
    });
    ASSERT_NE(presuda, sazetak.end());
    // The en dash is several bytes in UTF-8; the comparison below works in bytes, and the size
    // check keeps the subtraction from wrapping.
    const std::string kraj = " – uz upozorenja";
    const bool uzUpozorenja =
        presuda->size() > kraj.size() &&
        presuda->compare(presuda->size() - kraj.size(), kraj.size(), kraj) == 0;
    EXPECT_EQ(uzUpozorenja, !s.Upozorenja.empty()) << *presuda;
}

// The batch: every line carries its design's warnings, in the table after
// the position (the verdict "... – uz upozorenja") and in the JSON line.
TEST(UpozorenjaSerije, SvakiRedakNosiSvoja) {
    const TSeparatorZaTest separator(',');
    // mkdtemp fills in XXXXXX in place through data(), so the string then names the created
    // directory.
    std::string predlozak = (fs::temp_directory_path() / "nostrel-upozorenja-XXXXXX").string();
    ASSERT_NE(::mkdtemp(predlozak.data()), nullptr);
    const fs::path datoteka = fs::path(predlozak) / "slipovi.jsonl";
    {
        std::ofstream f(datoteka, std::ios::binary);
        for (const TSlipUnosa& s : SlipoviUnosa()) {
            std::string redak = s.Json;
            // Each slip's JSON becomes one line of the .jsonl file; the enclosing block closes the
            // stream so the file is complete before the calculator reads it.
            std::replace(redak.begin(), redak.end(), '\n', ' ');
            f << redak << "\n";
        }
    }
    const TIshod tablica = Pokreni({"--serija", datoteka.string()});
    const TIshod json = Pokreni({"--serija", datoteka.string(), "--json"});
    // The directory is removed before any ASSERT can return early, so a failing check leaves no
    // temporary files.
    fs::remove_all(predlozak);
    ASSERT_EQ(tablica.kod, IzlazUspjeh) << tablica.greske;
    ASSERT_EQ(json.kod, IzlazUspjeh) << json.greske;
    const std::vector<std::string> redovi = Retci(tablica.izlaz);
    const std::vector<std::string> objekti = Retci(json.izlaz);
    ASSERT_EQ(objekti.size(), SlipoviUnosa().size());
    // The table has a header at index 0, so slip k sits at row k+1 and needs more rows than slips.
    ASSERT_GT(redovi.size(), SlipoviUnosa().size());
    for (std::size_t k = 0; k < SlipoviUnosa().size(); ++k) {
        const TSlipUnosa& s = SlipoviUnosa()[k];
        const std::string& red = redovi[k + 1];
        const std::string pozicija = "redak " + std::to_string(k + 1);
        // The row must end with its position followed by each warning, for example "redak 3
        // Upozorenje: A  Upozorenje: B"; with no warnings it must end with just "redak 3".
        std::string ocekivano = pozicija;
        for (const std::string& u : s.Upozorenja)
            ocekivano += "  Upozorenje: " + u;
        ASSERT_GE(red.size(), ocekivano.size()) << s.Opis;
        EXPECT_EQ(red.substr(red.size() - ocekivano.size()), ocekivano) << s.Opis;
        EXPECT_EQ(red.find("ZADOVOLJAVA – uz upozorenja") != std::string::npos,
                  !s.Upozorenja.empty())
            << red;
        const TJson o = ProcitajJson(objekti[k]);
        EXPECT_EQ(Tekstovi(Clan(*Clan(o, "Rezultati"), "Upozorenja")), s.Upozorenja) << s.Opis;
    }
}

// A batch line whose number cannot be read names the key and quotes the
// text as typed, on stderr and in the table.
TEST(UpozorenjaSerije, NecitljivBrojNaziviKljuc) {
    const TSeparatorZaTest separator(',');
    std::string predlozak = (fs::temp_directory_path() / "nostrel-upozorenja-XXXXXX").string();
    ASSERT_NE(::mkdtemp(predlozak.data()), nullptr);
    const fs::path datoteka = fs::path(predlozak) / "greske.jsonl";
    std::ofstream(datoteka, std::ios::binary)
        << "{}\n{\"Polja\": [{\"L\": 6, \"g\": 1, \"q\": \"2.5.1\", \"s\": 0, \"w\": 0}]}\n";
    const TIshod i = Pokreni({"--serija", datoteka.string()});
    fs::remove_all(predlozak);
    EXPECT_EQ(i.kod, IzlazGreska);
    const std::string poruka =
        "Greška u ulaznim podacima: Polja[1].q – '2.5.1' nije ispravan broj.";
    EXPECT_EQ(i.greske, "nostrel-calc: redak 2: " + poruka + "\n");
    const std::vector<std::string> r = Retci(i.izlaz);
    ASSERT_GT(r.size(), 2u);
    // Row index 2 is the second input line after the header; its table row must end with the same
    // message printed to stderr.
    EXPECT_EQ(r[2].substr(r[2].size() - poruka.size()), poruka);
}

// An analysis that fails on implausible values names them: the user learns
// what to change, not only that a number overflowed.
TEST(UpozorenjaGreske, ProracunNavodiNeuobicajeneVrijednosti) {
    const TSeparatorZaTest separator(',');
    // Each case feeds one huge or tiny value so the analysis overflows, and the expected message
    // must name exactly that value with its field, position and unit.
    const TIshod opterecenje =
        Pokreni({"-"}, R"({"Polja": [{"L": 6, "g": 1e300, "q": 0, "s": 0, "w": 0}]})");
    EXPECT_EQ(opterecenje.kod, IzlazGreska);
    EXPECT_EQ(opterecenje.greske,
              "Greška u proračunu: Preljev realnog broja u proračunu. Provjerite neuobičajene "
              "vrijednosti: Polje 1, g = 1E+300 kN/m – opterećenje je veće od 500 kN/m; "
              "provjerite unos.\n");
    // A point load too: before, its overflow named nothing.
    const TIshod sila = Pokreni(
        {"-"}, R"({"Sile": [{"Polje": 2, "a": 3, "Djelovanje": "G", "P": 1e200}]})");
    EXPECT_EQ(sila.kod, IzlazGreska);
    EXPECT_EQ(sila.greske,
              "Greška u proračunu: Preljev realnog broja u proračunu. Provjerite neuobičajene "
              "vrijednosti: Sila 1, P = 1E+200 kN – sila je veća od 5000 kN; provjerite unos.\n");
    const TIshod gama = Pokreni({"-", "--json"}, R"({"GamaM0": 1e-300})");
    EXPECT_EQ(gama.kod, IzlazGreska);
    EXPECT_EQ(gama.greske, "Greška u proračunu: Preljev realnog broja u proračunu. Provjerite "
                           "neuobičajene vrijednosti: Gama M0 = 1E-300 – uobičajeno je 1,00; "
                           "provjerite unos.\n");
    // With --json a failed analysis writes nothing to standard output; the error goes only to the
    // error stream.
    EXPECT_EQ(gama.izlaz, "");
}

// Test names keep only ASCII letters and digits, turning every other byte (spaces, UTF-8 letters)
// into '_'; the appended index keeps names unique when two descriptions match, and the cast keeps
// negative bytes valid for std::isalnum.
INSTANTIATE_TEST_SUITE_P(Tablica, Upozorenja, ::testing::ValuesIn(SlipoviUnosa()),
                         [](const auto& i) {
                             std::string ime;
                             for (const char z : std::string(i.param.Opis))
                                 ime += std::isalnum(static_cast<unsigned char>(z)) ? z : '_';
                             return ime + "_" + std::to_string(i.index);
                         });

} // namespace
