#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Greska.h"
#include "Json.h"
#include "Projekt.h"
#include "UlazJson.h"

namespace {

std::string Poruka(const std::string& json) {
    try {
        ProcitajProjekt(json);
    } catch (const EGreska& e) {
        return e.what();
    }
    return "(prihvaćeno)";
}

void OcekujJednake(const TProjekt& a, const TProjekt& b) {
    EXPECT_EQ(a.BrojPolja, b.BrojPolja);
    EXPECT_EQ(a.Ulaz.Projekt, b.Ulaz.Projekt);
    EXPECT_EQ(a.Ulaz.Pozicija, b.Ulaz.Pozicija);
    EXPECT_EQ(a.Ulaz.Polja, b.Ulaz.Polja);
    EXPECT_EQ(a.Ulaz.Serija, b.Ulaz.Serija);
    EXPECT_EQ(a.Ulaz.ProfilIdx, b.Ulaz.ProfilIdx);
    EXPECT_EQ(a.Ulaz.Celik, b.Ulaz.Celik);
    EXPECT_EQ(a.Ulaz.VlastitaTezina, b.Ulaz.VlastitaTezina);
    EXPECT_EQ(a.Ulaz.LijeviUpet, b.Ulaz.LijeviUpet);
    EXPECT_EQ(a.Ulaz.DesniUpet, b.Ulaz.DesniUpet);
    EXPECT_EQ(a.Ulaz.ProvjeriBTI, b.Ulaz.ProvjeriBTI);
    EXPECT_EQ(a.Ulaz.Faktori, b.Ulaz.Faktori);
    EXPECT_EQ(a.Ulaz.NacinMcr, b.Ulaz.NacinMcr);
    EXPECT_EQ(a.Ulaz.HvatisteOpterecenja, b.Ulaz.HvatisteOpterecenja);
    EXPECT_EQ(a.Ulaz.KrovKategorijeH, b.Ulaz.KrovKategorijeH);
}

// Every box differs from the example, with the texts a user really leaves
// in boxes: commas, points, blanks, spaces, letters, quotes, a tab.
TProjekt NeobicanProjekt() {
    TProjekt p = PrimjerProjekta();
    p.Ulaz.Projekt = "Skladište \"Đurđevac\" – č ć đ š ž\tA\\B";
    p.Ulaz.Pozicija = "";
    p.BrojPolja = " 12";
    p.Ulaz.Polja = {
        {"6,00", "", " 4.5 ", "x", "-1,50"}, {"7", "1e1", "0", "", ""}, {"", "", "", "", ""}};
    // The span box stands for ten spans, so ten rows are remembered.
    for (int i = 3; i < 10; ++i)
        p.Ulaz.Polja.push_back({std::to_string(i), "", "", "", "0,5"});
    p.Ulaz.Serija = 2;
    p.Ulaz.ProfilIdx = 18;
    p.Ulaz.Celik = 0;
    p.Ulaz.VlastitaTezina = false;
    p.Ulaz.LijeviUpet = true;
    p.Ulaz.DesniUpet = true;
    p.Ulaz.ProvjeriBTI = false;
    p.Ulaz.Faktori = {"1,35", "",     "1.5", " ",     "abc", "0,7",
                      "0.5",  "6e-1", "250", "300,0", "0",   "-1"};
    return p;
}

TEST(DatotekaProjekta, SvakiOkvirSeVracaTocnoKakoJeUpisan) {
    const TProjekt p = NeobicanProjekt();
    const std::string json = ProjektUJson(p);
    OcekujJednake(ProcitajProjekt(json), p);
    // Written twice, the same bytes: nothing drifts from save to save.
    EXPECT_EQ(ProjektUJson(ProcitajProjekt(json)), json);
}

TEST(DatotekaProjekta, ZapisPrimjera) {
    // The file format itself: a change here breaks every saved design.
    EXPECT_EQ(ProjektUJson(PrimjerProjekta()), R"({
  "Format": "Nostrel EC3",
  "Verzija": 1,
  "Projekt": "Hala",
  "Pozicija": "POZ 1 – krovni nosač",
  "BrojPolja": "2",
  "Polja": [
    {"L": "6,00", "g": "4,00", "q": "2,00", "s": "3,00", "w": "-1,50"},
    {"L": "6,00", "g": "4,00", "q": "2,00", "s": "3,00", "w": "-1,50"}
  ],
  "Serija": 0,
  "ProfilIdx": 10,
  "Celik": 2,
  "VlastitaTezina": true,
  "LijeviUpet": false,
  "DesniUpet": false,
  "ProvjeriBTI": true,
  "GamaGsup": "1,35",
  "GamaGinf": "1,00",
  "GamaQ": "1,50",
  "GamaM0": "1,00",
  "GamaM1": "1,00",
  "Psi0Q": "0,00",
  "Psi0S": "0,50",
  "Psi0W": "0,60",
  "GranicaUk": "250",
  "GranicaProm": "300",
  "Lcr": "0",
  "C1": "1,00"
}
)");
}

TEST(DatotekaProjekta, ZapamceniRedoviIznadBrojaPolja) {
    // Three rows remembered, one span designed: the file keeps all three and
    // the design is the first; a larger count brings the others back.
    TProjekt p = PrimjerProjekta();
    p.BrojPolja = "1";
    p.Ulaz.Polja = {
        {"5", "1", "0", "0", "0"}, {"6", "2", "0", "0", "0"}, {"7", "3", "0", "0", "0"}};
    const TProjekt procitan = ProcitajProjekt(ProjektUJson(p));
    ASSERT_EQ(procitan.Ulaz.Polja.size(), 3u);
    EXPECT_EQ(UlazProjekta(procitan).Polja,
              (std::vector<std::array<std::string, 5>>{p.Ulaz.Polja[0]}));
    TUlaz ulaz;
    ProcitajUlazJson(ProjektUJson(p), ulaz);
    EXPECT_EQ(ulaz.BrojPolja, 1);
    EXPECT_EQ(ulaz.Polja[1].L, 5);
    // Per-support lists over every remembered row are cut to the design's
    // supports; a list over the design's supports alone is the design's.
    p.Ulaz.ProvjeriHrbat = true;
    p.Ulaz.DuljinaLezaja = {"60", "70", "80", "90"};
    ProcitajUlazJson(ProjektUJson(p), ulaz);
    EXPECT_EQ(ulaz.DuljinaLezaja[0], 60);
    EXPECT_EQ(ulaz.DuljinaLezaja[1], 70);
    p.Ulaz.DuljinaLezaja = {"60", "70"};
    ProcitajUlazJson(ProjektUJson(p), ulaz);
    EXPECT_EQ(ulaz.DuljinaLezaja[1], 70);
    p.Ulaz.DuljinaLezaja = {"60", "70", "80"};
    EXPECT_THROW(ProcitajUlazJson(ProjektUJson(p), ulaz), EGreska);
    p.Ulaz.DuljinaLezaja.clear();
    // More spans than rows: the last remembered row is copied.
    p.BrojPolja = "5";
    const TUlazTekst pet = UlazProjekta(p);
    ASSERT_EQ(pet.Polja.size(), 5u);
    EXPECT_EQ(pet.Polja[2], p.Ulaz.Polja[2]);
    EXPECT_EQ(pet.Polja[4], p.Ulaz.Polja[2]);
}

TEST(DatotekaProjekta, BrojPoljaKaoUOkviru) {
    const std::vector<std::pair<const char*, int>> slucajevi = {
        {"3", 3},  {" 4 ", 4}, {"+5", 5},  {"10", 10},        {"11", 10}, {"12", 10},
        {"", 1},   {"  ", 1},  {"0", 1},   {"-3", 1},         {"abc", 1}, {"3.0", 1},
        {"3,", 1}, {"1 0", 1}, {"++2", 1}, {"99999999999", 1}};
    for (const auto& [tekst, broj] : slucajevi)
        EXPECT_EQ(BrojPoljaIzTeksta(tekst), broj) << '"' << tekst << '"';
}

TEST(DatotekaProjekta, NeispravneVrijednostiDajuPorukuProzora) {
    // The file opens (the boxes are as typed); calculating it gives the
    // window's own message.
    TProjekt p = PrimjerProjekta();
    p.Ulaz.Polja[1][0] = "";
    const std::string json = ProjektUJson(p);
    EXPECT_EQ(Poruka(json), "(prihvaćeno)");
    TUlaz ulaz;
    try {
        ProcitajUlazJson(json, ulaz);
        ADD_FAILURE() << "prihvaćeno";
    } catch (const EGreska& e) {
        EXPECT_STREQ(e.what(), "duljina polja 2 mora biti veća od nule.");
    }
    p = PrimjerProjekta();
    p.Ulaz.Faktori[2] = "1,5x";
    try {
        ProcitajUlazJson(ProjektUJson(p), ulaz);
        ADD_FAILURE() << "prihvaćeno";
    } catch (const EGreska& e) {
        EXPECT_STREQ(e.what(), "GamaQ – '1,5x' nije ispravan broj.");
    }
}

struct SlucajFormata {
    const char* json;
    const char* poruka;
};
void PrintTo(const SlucajFormata& s, std::ostream* os) {
    *os << s.json;
}
class FormatDatoteke : public ::testing::TestWithParam<SlucajFormata> {};

TEST_P(FormatDatoteke, Poruka) {
    EXPECT_EQ(Poruka(GetParam().json), GetParam().poruka);
}

INSTANTIATE_TEST_SUITE_P(
    Slucajevi, FormatDatoteke,
    ::testing::Values(
        SlucajFormata{R"({"Format": "Nostrel EC3", "Verzija": 1, "BrojPolja": "abc"})",
                      "(prihvaćeno)"},
        // Calculator input without Format keeps its strict count.
        SlucajFormata{R"({"BrojPolja": "2"})", "\"BrojPolja\" mora biti cijeli broj."},
        SlucajFormata{R"({"Format": "Nostrel EC3", "Verzija": 1, "BrojPolja": 11})",
                      "\"BrojPolja\" mora biti od 1 do 10 (zadano 11)."},
        SlucajFormata{R"({"Format": "Nostrel EC3", "Verzija": 1, "BrojPolja": null})",
                      "\"BrojPolja\" mora biti cijeli broj."},
        // A newer file is refused as newer, before its unknown keys.
        SlucajFormata{R"({"NoviKljuc": 1, "Format": "Nostrel EC3", "Verzija": 2})",
                      "datoteku je spremila novija inačica programa (verzija zapisa 2); ova "
                      "inačica čita zapise do verzije 1."},
        SlucajFormata{R"({"Format": "Nostrel EC3", "Verzija": 0})",
                      "\"Verzija\" mora biti najmanje 1 (zadano 0)."},
        SlucajFormata{R"({"Format": "Nostrel EC3", "Verzija": 1.5})",
                      "\"Verzija\" mora biti cijeli broj."},
        SlucajFormata{R"({"Format": "Nostrel EC3"})", "nedostaje ključ \"Verzija\"."},
        SlucajFormata{R"({"Verzija": 1})", "\"Verzija\" se zadaje samo uz \"Format\"."},
        SlucajFormata{
            R"({"Format": "Drugi program", "Verzija": 1})",
            "datoteka nije projekt programa Nostrel EC3 (\"Format\" je \"Drugi program\")."},
        SlucajFormata{R"({"Format": 1, "Verzija": 1})", "\"Format\" mora biti tekst."},
        SlucajFormata{R"({"Format": "Nostrel EC3", "Verzija": 1, "BrojPolja": "3",
                          "Polja": [{"L": "5", "g": "", "q": "", "s": "", "w": ""}]})",
                      "u \"Polja\" nedostaju polja 2 do 3 (\"BrojPolja\" je 3)."},
        SlucajFormata{"{\"Format\": \"Nostrel EC3\",\n \"Verzija\": 1,\n \"Projekt\": \"a}",
                      "neispravan JSON (redak 3, stupac 16): tekst nije zatvoren navodnikom."}));

} // namespace

namespace {

TEST(DatotekaProjekta, NacinMcrIHvatiste) {
    TProjekt p = PrimjerProjekta();
    // The defaults are not written: a file of the designed check stays
    // readable by a version without the eigenvalue analysis.
    const std::string osnovni = ProjektUJson(p);
    EXPECT_EQ(osnovni.find("NacinMcr"), std::string::npos);
    EXPECT_EQ(osnovni.find("HvatisteOpterecenja"), std::string::npos);
    EXPECT_NE(osnovni.find("\"Verzija\": 1"), std::string::npos);
    p.Ulaz.NacinMcr = 1;
    p.Ulaz.HvatisteOpterecenja = 2;
    const std::string json = ProjektUJson(p);
    EXPECT_NE(json.find("\"NacinMcr\": 1"), std::string::npos);
    EXPECT_NE(json.find("\"HvatisteOpterecenja\": 2"), std::string::npos);
    OcekujJednake(ProcitajProjekt(json), p);
    // A code the program does not know reaches the input rules, which name it.
    TUlaz u;
    try {
        ProcitajUlazJson(R"({"NacinMcr": 7})", u);
        ADD_FAILURE() << "accepted";
    } catch (const EGreska& e) {
        EXPECT_NE(std::string(e.what()).find("nepoznat način proračuna Mcr"), std::string::npos);
    }
    EXPECT_EQ(Poruka(R"({"HvatisteOpterecenja": "1"})"), "\"HvatisteOpterecenja\" mora biti cijeli broj.");
}

// A later option off by default is not written, so that such a file stays
// readable by a version without it; on, it is written and read back.
TEST(DatotekaProjekta, KrovKategorijeH) {
    TProjekt p = PrimjerProjekta();
    EXPECT_EQ(ProjektUJson(p).find("KrovKategorijeH"), std::string::npos);
    p.Ulaz.KrovKategorijeH = true;
    const std::string json = ProjektUJson(p);
    EXPECT_NE(json.find("\"KrovKategorijeH\": true"), std::string::npos);
    OcekujJednake(ProcitajProjekt(json), p);
    TUlaz u;
    ProcitajUlazJson(R"({"KrovKategorijeH": true})", u);
    EXPECT_TRUE(u.KrovKategorijeH);
    EXPECT_EQ(Poruka(R"({"KrovKategorijeH": 1})"), "\"KrovKategorijeH\" mora biti true ili false.");
}

} // namespace

namespace {

// The web check's inputs: written only when not default, read back as typed;
// their values checked by the input rules with messages naming the support.
TEST(DatotekaProjekta, ProvjeraHrpta) {
    TProjekt p = PrimjerProjekta();
    p.Ulaz.Sile = {{"1", "3", "G", "20"}};
    const std::string osnovni = ProjektUJson(p);
    for (const char* kljuc : {"ProvjeriHrbat", "DuljinaLezaja", "PrekoPojasnice", "RazmakDoKraja",
                              "\"ss\""})
        EXPECT_EQ(osnovni.find(kljuc), std::string::npos) << kljuc;
    p.Ulaz.ProvjeriHrbat = true;
    p.Ulaz.DuljinaLezaja = {"150", "", "80,5"};
    p.Ulaz.PrekoPojasniceLezaja = {true, false, true};
    p.Ulaz.RazmakDoKraja = {"20", ""};
    p.Ulaz.Sile[0].ss = "75";
    p.Ulaz.Sile[0].PrekoPojasnice = false;
    const std::string json = ProjektUJson(p);
    EXPECT_NE(json.find("\"DuljinaLezaja\": [\"150\", \"\", \"80,5\"]"), std::string::npos);
    EXPECT_NE(json.find("\"PrekoPojasnice\": [true, false, true]"), std::string::npos);
    EXPECT_NE(json.find("\"RazmakDoKraja\": [\"20\", \"\"]"), std::string::npos);
    EXPECT_NE(json.find("\"ss\": \"75\", \"PrekoPojasnice\": false"), std::string::npos);
    const TProjekt q = ProcitajProjekt(json);
    EXPECT_TRUE(q.Ulaz.ProvjeriHrbat);
    EXPECT_EQ(q.Ulaz.DuljinaLezaja, p.Ulaz.DuljinaLezaja);
    EXPECT_EQ(q.Ulaz.PrekoPojasniceLezaja, p.Ulaz.PrekoPojasniceLezaja);
    EXPECT_EQ(q.Ulaz.RazmakDoKraja, p.Ulaz.RazmakDoKraja);
    EXPECT_EQ(q.Ulaz.Sile[0].ss, "75");
    EXPECT_FALSE(q.Ulaz.Sile[0].PrekoPojasnice);

    TUlaz u;
    ProcitajUlazJson(
        R"({"ProvjeriHrbat": true, "DuljinaLezaja": [150, "", 80.5], "RazmakDoKraja": [20, 0]})",
        u);
    EXPECT_EQ(u.DuljinaLezaja[0], 150);
    EXPECT_EQ(u.DuljinaLezaja[1], 100);
    EXPECT_EQ(u.DuljinaLezaja[2], 80.5);
    EXPECT_EQ(u.RazmakDoKraja[0], 20);
    // A support without a stiff bearing: 0 is the safe side, read as given.
    ProcitajUlazJson(R"({"ProvjeriHrbat": true, "DuljinaLezaja": [0, 100, 0]})", u);
    EXPECT_EQ(u.DuljinaLezaja[0], 0);
    EXPECT_EQ(u.DuljinaLezaja[2], 0);
    // The example has two spans: three supports, one value each.
    const std::pair<const char*, const char*> greske[] = {
        {R"({"DuljinaLezaja": [100, -5, 100]})", "ležaj B: duljina ležaja ne može biti negativna."},
        {R"({"DuljinaLezaja": [100, 0]})",
         "\"DuljinaLezaja\": broj vrijednosti je 2, a mora biti 3 (po jedna za svaki ležaj, A do "
         "C)."},
        {R"({"PrekoPojasnice": [true, true, true, false]})",
         "\"PrekoPojasnice\": broj vrijednosti je 4, a mora biti 3 (po jedna za svaki ležaj, A "
         "do C)."},
        {R"({"RazmakDoKraja": [0, -5]})",
         "razmak desnog ležaja do kraja nosača ne može biti negativan."},
        {R"({"RazmakDoKraja": [0]})",
         "\"RazmakDoKraja\" mora imati dvije vrijednosti (lijevi i desni kraj)."},
        {R"({"PrekoPojasnice": [1]})", "\"PrekoPojasnice\"[1] mora biti true ili false."},
        {R"({"Sile": [{"Polje": 1, "a": 1, "Djelovanje": "G", "P": 5, "ss": -1}]})",
         "sila 1: duljina unosa ss ne može biti negativna."},
    };
    for (const auto& [ulaz, poruka] : greske) {
        try {
            ProcitajUlazJson(ulaz, u);
            ADD_FAILURE() << ulaz;
        } catch (const EGreska& e) {
            EXPECT_NE(std::string(e.what()).find(poruka), std::string::npos)
                << ulaz << " -> " << e.what();
        }
    }
}

} // namespace
