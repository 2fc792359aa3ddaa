#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Brojevi.h"
#include "Greska.h"
#include "IzlazZaTest.h"
#include "Json.h"
#include "Kalkulator.h"
#include "Projekt.h"
#include "SeparatorZaTest.h"
#include "Serija.h"

namespace {

namespace fs = std::filesystem;

struct TIshod {
    int kod = -1;
    std::string izlaz, greske;
};

TIshod Pokreni(const std::vector<std::string>& argumenti, const TVanjskiIzlazi& vanjski = {}) {
    std::istringstream ulaz;
    std::ostringstream izlaz, greske;
    TIshod i;
    i.kod = PokreniKalkulator(argumenti, ulaz, izlaz, greske, vanjski);
    i.izlaz = izlaz.str();
    i.greske = greske.str();
    return i;
}

bool Ima(const TJson& o, const std::string& k) {
    return std::any_of(o.Objekt.begin(), o.Objekt.end(),
                       [&](const TJsonClan& c) { return c.Kljuc == k; });
}

// Value for value, members in order; numbers compared as doubles (bit-exact
// after the shortest round-trip text).
void OcekujJednako(const TJson& a, const TJson& b, const std::string& put) {
    ASSERT_EQ(a.Vrsta, b.Vrsta) << put;
    switch (a.Vrsta) {
    case EJson::Broj: EXPECT_EQ(a.Broj, b.Broj) << put; break;
    case EJson::Tekst: EXPECT_EQ(a.Tekst, b.Tekst) << put; break;
    case EJson::Logicka: EXPECT_EQ(a.Logicka, b.Logicka) << put; break;
    case EJson::Niz:
        ASSERT_EQ(a.Niz.size(), b.Niz.size()) << put;
        for (std::size_t i = 0; i < a.Niz.size(); ++i)
            OcekujJednako(a.Niz[i], b.Niz[i], put + "[" + std::to_string(i) + "]");
        break;
    case EJson::Objekt:
        ASSERT_EQ(a.Objekt.size(), b.Objekt.size()) << put;
        for (std::size_t i = 0; i < a.Objekt.size(); ++i) {
            EXPECT_EQ(a.Objekt[i].Kljuc, b.Objekt[i].Kljuc) << put;
            OcekujJednako(a.Objekt[i].Vrijednost, b.Objekt[i].Vrijednost,
                          put + "/" + a.Objekt[i].Kljuc);
        }
        break;
    case EJson::Null: break;
    }
}

const std::vector<std::string> Tablice = {"X",         "PoljeTocke", "MEdMax",     "MEdMin",
                                          "VEdMax",    "VEdMin",     "XCvor",      "ProgibMax",
                                          "ProgibMin", "Progib2Max", "Progib2Min"};

// One line each: a batch holds one design per line.
const std::string DugiNosac =
    R"({"Pozicija": "D 1", "Serija": 2, "Polja": [{"L": 7.5, "g": 6, "q": 3, "s": 1, "w": -1}, )"
    R"({"L": 5, "g": 6, "q": 3, "s": 1, "w": 0}, {"L": "6,25", "g": 6, "q": 3, "s": 1, "w": 0}]})";
const std::string TeskiNosac =
    R"({"ProfilIdx": 0, "Polja": [{"L": 12, "g": 20, "q": 10, "s": 0, "w": 0}]})";

class Serija : public ::testing::Test {
  protected:
    TSeparatorZaTest separator_{','};
    void SetUp() override {
        std::string predlozak = (fs::temp_directory_path() / "nostrel-serija-XXXXXX").string();
        ASSERT_NE(::mkdtemp(predlozak.data()), nullptr);
        mapa = predlozak;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(mapa, ec);
    }
    std::string Datoteka(const std::string& ime, const std::string& sadrzaj) const {
        const std::string put = (mapa / ime).string();
        std::ofstream(put, std::ios::binary) << sadrzaj;
        return put;
    }
    // The single run's --json object of one design.
    static TJson JedanProracun(const std::string& json, bool odabir = false) {
        std::istringstream ulaz(json);
        std::ostringstream izlaz, greske;
        std::vector<std::string> a = {"-", "--json"};
        if (odabir) a.push_back("--odabir");
        EXPECT_EQ(PokreniKalkulator(a, ulaz, izlaz, greske), IzlazUspjeh) << greske.str();
        return ProcitajJson(izlaz.str());
    }
    fs::path mapa;
};

// A file that mixes every kind of line: each gets its own result line in
// input order, the bad ones their message with the line of the file.
TEST_F(Serija, MijesanaDatotekaJsonRetci) {
    const std::string put = Datoteka(
        "mjesovito.jsonl", "\xEF\xBB\xBF" + DugiNosac + "\n\n  \t\n" + R"({"Celik": 7})" +
                               "\n{\"Projekt\": \"x\",\n" + TeskiNosac + "\r\n{}\n" +
                               R"({"Polja": [{"L": 1e308, "g": 4, "q": 2, "s": 3, "w": 0}]})");
    const TIshod i = Pokreni({"--serija", put, "--json"});
    EXPECT_EQ(i.kod, IzlazGreska); // some designs could not be calculated
    const std::vector<std::string> r = Retci(i.izlaz);
    ASSERT_EQ(r.size(), 6u) << i.izlaz;

    std::vector<TJson> j;
    for (const std::string& l : r) {
        j.push_back(ProcitajJson(l));
        std::vector<std::string> kljucevi;
        for (const auto& c : j.back().Objekt)
            kljucevi.push_back(c.Kljuc);
        EXPECT_EQ(kljucevi, (std::vector<std::string>{"Redak", "Pozicija", "Ishod", "Rezultati"}));
    }
    const std::vector<double> redci = {1, 4, 5, 6, 7, 8};
    const std::vector<std::string> pozicije = {"D 1",     "redak 4", "redak 5",
                                               "redak 6", "redak 7", "redak 8"};
    const std::vector<std::string> ishodi = {
        "ok",
        "Greška u ulaznim podacima: \"Celik\" mora biti od 0 do 2 (zadano 7).",
        // The line ends after the comma: its column, the file's line.
        "Greška u ulaznim podacima: neispravan JSON (redak 5, stupac 17): očekuje se ključ u "
        "navodnicima.",
        "ok",
        "ok",
        ""};
    for (std::size_t k = 0; k < r.size(); ++k) {
        EXPECT_EQ(Clan(j[k], "Redak").Broj, redci[k]) << r[k];
        EXPECT_EQ(Clan(j[k], "Pozicija").Tekst, pozicije[k]) << r[k];
        if (!ishodi[k].empty()) {
            EXPECT_EQ(Clan(j[k], "Ishod").Tekst, ishodi[k]) << r[k];
        }
    }
    EXPECT_EQ(Clan(j[5], "Ishod").Tekst.rfind("Greška u proračunu: ", 0), 0u) << r[5];
    for (const std::size_t k : {1, 2, 5})
        EXPECT_EQ(Clan(j[k], "Rezultati").Vrsta, EJson::Null) << r[k];

    // Rezultati: the single run's object value for value, less the tables.
    const TJson rez = Clan(j[0], "Rezultati");
    TJson jedan = JedanProracun(DugiNosac);
    for (const std::string& t : Tablice) {
        EXPECT_FALSE(Ima(rez, t)) << t;
        ASSERT_TRUE(Ima(jedan, t)) << t;
    }
    jedan.Objekt.erase(std::remove_if(jedan.Objekt.begin(), jedan.Objekt.end(),
                                      [](const TJsonClan& c) {
                                          return std::find(Tablice.begin(), Tablice.end(),
                                                           c.Kljuc) != Tablice.end();
                                      }),
                       jedan.Objekt.end());
    OcekujJednako(rez, jedan, "");
    EXPECT_FALSE(Clan(Clan(j[3], "Rezultati"), "Zadovoljava").Logicka);

    // Every failure also on standard error, with its line.
    EXPECT_EQ(Retci(i.greske),
              (std::vector<std::string>{"nostrel-calc: redak 4: " + ishodi[1],
                                        "nostrel-calc: redak 5: " + ishodi[2],
                                        "nostrel-calc: redak 8: " + Clan(j[5], "Ishod").Tekst}));
}

TEST_F(Serija, PunoJeJedanProracunVrijednostZaVrijednost) {
    const std::string put = Datoteka("puno.jsonl", DugiNosac + "\n" + TeskiNosac + "\n");
    for (const bool odabir : {false, true}) {
        std::vector<std::string> a = {"--serija", put, "--json", "--puno"};
        if (odabir) a.push_back("--odabir");
        const TIshod i = Pokreni(a);
        EXPECT_EQ(i.kod, IzlazUspjeh) << i.greske;
        // Nothing on stderr, also no selection message per design.
        EXPECT_EQ(i.greske, "");
        const std::vector<std::string> r = Retci(i.izlaz);
        ASSERT_EQ(r.size(), 2u);
        OcekujJednako(Clan(ProcitajJson(r[0]), "Rezultati"), JedanProracun(DugiNosac, odabir), "1");
        OcekujJednako(Clan(ProcitajJson(r[1]), "Rezultati"), JedanProracun(TeskiNosac, odabir), "2");
    }
}

TEST_F(Serija, TablicaPoravnataSUkupnimBrojevima) {
    const std::string put = Datoteka(
        "tablica.jsonl", "{}\n" + TeskiNosac + "\n" +
                             R"({"Pozicija": "Krovni nosač – os B", "Celik": 9})" + "\n");
    const TIshod i = Pokreni({"--serija", put});
    EXPECT_EQ(i.kod, IzlazGreska);
    // The example's greatest utilisation is 57,0 % (the single run's summary);
    // IPE 80 over 12 m is far beyond its limits.
    const std::vector<std::string> r = Retci(i.izlaz);
    ASSERT_EQ(r.size(), 6u) << i.izlaz;
    EXPECT_EQ(r[0], "Redak  Profil    Iskoristivost  Provjera         Ocjena          Pozicija");
    EXPECT_EQ(r[1], "    1  IPE 300          57,0 %  BTI polje 1      ZADOVOLJAVA     redak 1");
    EXPECT_EQ(r[2].substr(0, 33), "    2  IPE 80       100474,5 %  w");
    EXPECT_NE(r[2].find("  NE ZADOVOLJAVA  redak 2"), std::string::npos) << r[2];
    EXPECT_EQ(r[3], "    3  –                     –  –                GREŠKA          Krovni nosač "
                    "– os B  Greška u ulaznim podacima: \"Celik\" mora biti od 0 do 2 (zadano 9).");
    EXPECT_EQ(r[4], "");
    EXPECT_EQ(r[5], "Nosača: 3   zadovoljava: 1   ne zadovoljava: 1   nije proračunato: 1");
    // Columns line up whatever the characters: the verdict starts in one place.
    const auto stupac = [](const std::string& l, const std::string& t) {
        const std::size_t b = l.find(t);
        std::size_t znakova = 0;
        for (std::size_t k = 0; k < b; ++k)
            znakova += (static_cast<unsigned char>(l[k]) & 0xC0) != 0x80;
        return znakova;
    };
    EXPECT_EQ(stupac(r[1], "ZADOVOLJAVA"), stupac(r[0], "Ocjena"));
    EXPECT_EQ(stupac(r[2], "NE ZADOVOLJAVA"), stupac(r[0], "Ocjena"));
    EXPECT_EQ(stupac(r[3], "GREŠKA"), stupac(r[0], "Ocjena"));
}

TEST(MjerodavnaProvjera, NajvecaIskoristivostINjezinaProvjera) {
    TUlaz u;
    u.BrojPolja = 3;
    struct TSlucaj {
        int polje;
        double TRezPolje::*eta;
        std::string ocekivano;
    };
    const std::vector<TSlucaj> slucajevi = {
        {1, &TRezPolje::EtaM, "M/MRd polje 1"},  {2, &TRezPolje::EtaV, "V/VRd polje 2"},
        {3, &TRezPolje::EtaMV, "M-V polje 3"},   {2, &TRezPolje::EtaBTI, "BTI polje 2"},
        {3, &TRezPolje::EtaW, "w/lim polje 3"},  {1, &TRezPolje::EtaW2, "w3/lim polje 1"}};
    for (const TSlucaj& s : slucajevi) {
        TRezultati r;
        r.Klasa = 1;
        for (int p = 1; p <= 3; ++p)
            r.Polja[p] = {0.3, 10, 0.4, 0.2, 0.1, 0, 0, 0, 0, 0, 0.35, 5, 0, 3, 20, 15, 0.25, 0.2};
        r.Polja[s.polje].*s.eta = 0.93;
        r.MaxIskoristivost = 0.93;
        r.Zadovoljava = true;
        EXPECT_EQ(MjerodavnaProvjera(u, r), s.ocekivano);
    }
    // A verdict of NE ZADOVOLJAVA below 100 % names its reason.
    TRezultati r;
    r.Polja[1].EtaM = 0.5;
    r.MaxIskoristivost = 0.5;
    r.Klasa = 4;
    EXPECT_EQ(MjerodavnaProvjera(u, r), "klasa 4");
    r.Klasa = 1;
    r.HwTw = 80;
    r.HwTwGranica = 72;
    EXPECT_EQ(MjerodavnaProvjera(u, r), "hw/tw");
    r.Zadovoljava = true; // (not a real combination) the utilisation decides
    EXPECT_EQ(MjerodavnaProvjera(u, r), "M/MRd polje 1");
}

TEST(SigurnoIme, ImeDatotekeIzPozicije) {
    const std::vector<std::pair<std::string, std::string>> slucajevi = {
        {"POZ 1 – krovni nosač", "POZ 1 – krovni nosač"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"../../etc/passwd", "_._.._etc_passwd"},
        {"..", ""},
        {".skriveno", "_skriveno"},
        {"  razmaci  ", "razmaci"},
        {"kraj.", "kraj"},
        {std::string("tab\tnovi\nred\x7f"), "tab_novi_red_"},
        {"", ""},
        {"   ", ""},
        {std::string(200, 'a'), std::string(120, 'a')},
        // Cut before a whole character, never inside one.
        {std::string(119, 'a') + "č", std::string(119, 'a')},
    };
    for (const auto& [pozicija, ime] : slucajevi)
        EXPECT_EQ(SigurnoIme(pozicija), ime) << pozicija;
}

// Report names from positions longer than a short string's inline buffer,
// so that a name read from freed memory shows.
TEST_F(Serija, ImenaIzvjestajaIzDugihPozicija) {
    std::set<std::string> putovi;
    TVanjskiIzlazi vanjski;
    vanjski.IzvjestajUMemoriji = [&](const TUlaz&, const TRezultati& rez) {
        return rez.Profil.Naziv;
    };
    const std::string dugi = R"({"Pozicija": "POZ 3 – krovni nosač iznad osi A–B"})";
    const std::string put = Datoteka("dugi.jsonl", "\xEF\xBB\xBF" + dugi + "\r\n" +
                                                       R"({"Pozicija": "Nosač stropa / os 12 – K2"})" +
                                                       "\n" + dugi + "\n");
    fs::create_directory(mapa / "izvjestaji");
    const TIshod i =
        Pokreni({"--serija", put, "--izvjestaj-mapa", (mapa / "izvjestaji").string()}, vanjski);
    EXPECT_EQ(i.kod, IzlazUspjeh) << i.greske;
    const fs::path d = mapa / "izvjestaji";
    for (const auto& f : fs::directory_iterator(d)) {
        putovi.insert(f.path().string());
        std::ifstream datoteka(f.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(datoteka), {}), "IPE 300");
    }
    EXPECT_EQ(putovi, (std::set<std::string>{
                          (d / "POZ 3 – krovni nosač iznad osi A–B.docx").string(),
                          (d / "Nosač stropa _ os 12 – K2.docx").string(),
                          (d / "POZ 3 – krovni nosač iznad osi A–B (2).docx").string()}));
}

// A blank Pozicija (or one that leaves nothing for a file name) names its
// design as a design without one does, by its line: alike in the table, the
// JSON line, the report and the report's file name. Before, the table and the
// JSON line showed it blank while its files were named "redak N".
TEST_F(Serija, PraznaPozicijaImenujeSeRetkom) {
    std::mutex m;
    std::set<std::string> uIzvjestaju;
    TVanjskiIzlazi vanjski;
    vanjski.IzvjestajUMemoriji = [&](const TUlaz& u, const TRezultati&) {
        const std::lock_guard l(m);
        uIzvjestaju.insert(u.Pozicija);
        return std::string("docx");
    };
    const std::string put =
        Datoteka("prazne.jsonl", std::string(R"({"Pozicija": "POZ 1"})") + "\n" +
                                     R"({"Pozicija": ""})" + "\n" + R"({"Pozicija": " . "})" + "\n");
    fs::create_directory(mapa / "izvjestaji");
    const TIshod t =
        Pokreni({"--serija", put, "--izvjestaj-mapa", (mapa / "izvjestaji").string()}, vanjski);
    EXPECT_EQ(t.kod, IzlazUspjeh) << t.greske;
    const std::vector<std::string> r = Retci(t.izlaz);
    ASSERT_GE(r.size(), 4u) << t.izlaz;
    for (const int k : {2, 3}) {
        const std::string ime = "redak " + std::to_string(k);
        EXPECT_EQ(r[static_cast<std::size_t>(k)].substr(r[static_cast<std::size_t>(k)].size() - ime.size()), ime);
    }
    std::set<std::string> datoteke;
    for (const auto& f : fs::directory_iterator(mapa / "izvjestaji"))
        datoteke.insert(f.path().filename().string());
    EXPECT_EQ(datoteke, (std::set<std::string>{"POZ 1.docx", "redak 2.docx", "redak 3.docx"}));
    EXPECT_EQ(uIzvjestaju, (std::set<std::string>{"POZ 1", "redak 2", "redak 3"}));
    const std::vector<std::string> j = Retci(Pokreni({"--serija", put, "--json"}).izlaz);
    ASSERT_EQ(j.size(), 3u);
    for (std::size_t k = 0; k < j.size(); ++k)
        EXPECT_EQ(Clan(ProcitajJson(j[k]), "Pozicija").Tekst,
                  k == 0 ? "POZ 1" : "redak " + std::to_string(k + 1));
}

TEST_F(Serija, PredugRedakNeZaustavljaOstale) {
    const std::string dug = "{\"Projekt\": \"" + std::string(NajvecaVelicinaUlaza, 'x') + "\"}";
    const std::string tocno = "{\"Projekt\": \"" + std::string(NajvecaVelicinaUlaza - 15, 'x') + "\"}";
    ASSERT_EQ(tocno.size(), NajvecaVelicinaUlaza);
    const std::string put = Datoteka("dugo.jsonl", dug + "\n" + tocno + "\r\n{}");
    const TIshod i = Pokreni({"--serija", put, "--json"});
    const std::vector<std::string> r = Retci(i.izlaz);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(Clan(ProcitajJson(r[0]), "Ishod").Tekst,
              "Greška u ulaznim podacima: redak je dulji od 1024 KiB.");
    EXPECT_EQ(Clan(ProcitajJson(r[1]), "Ishod").Tekst, "ok");
    EXPECT_EQ(Clan(ProcitajJson(r[2]), "Redak").Broj, 3);
    EXPECT_EQ(Clan(ProcitajJson(r[2]), "Ishod").Tekst, "ok");
}

TEST_F(Serija, MapaDatotekaPoRedoslijeduImena) {
    const fs::path projekti = mapa / "projekti";
    fs::create_directory(projekti);
    std::ofstream(projekti / "b.nostrel") << TeskiNosac;
    std::ofstream(projekti / "a.nostrel") << "{}";
    std::ofstream(projekti / "c.nostrel") << "{\"Pozicija\": \"C-1\"}";
    std::ofstream(projekti / "d.nostrel") << "{\"Celik\":\n 5}";
    // A file saved by the window: every box as typed, "Format" and "Verzija".
    TProjekt spremljen = PrimjerProjekta();
    spremljen.Ulaz.Pozicija = "";
    spremljen.Ulaz.Faktori[2] = "1,45";
    spremljen.Ulaz.Polja.push_back({"4", "1", "", "0", "0"});
    spremljen.BrojPolja = " 3 ";
    std::ofstream(projekti / "e.nostrel") << ProjektUJson(spremljen);
    std::ofstream(projekti / "napomena.txt") << "nije projekt";
    fs::create_directory(projekti / "x.nostrel"); // a folder, not a design: its row says so
    const TIshod i = Pokreni({"--serija", projekti.string(), "--json"});
    EXPECT_EQ(i.kod, IzlazGreska);
    const std::vector<std::string> r = Retci(i.izlaz);
    ASSERT_EQ(r.size(), 6u) << i.izlaz;
    // The design saved with a blank Pozicija is named by its file, as its
    // report and pictures would be.
    const std::vector<std::string> pozicije = {"a", "b", "C-1", "d", "e", "x"};
    for (std::size_t k = 0; k < r.size(); ++k) {
        EXPECT_EQ(Clan(ProcitajJson(r[k]), "Redak").Broj, static_cast<double>(k + 1));
        EXPECT_EQ(Clan(ProcitajJson(r[k]), "Pozicija").Tekst, pozicije[k]);
    }
    EXPECT_EQ(i.greske, "nostrel-calc: d.nostrel: Greška u ulaznim podacima: \"Celik\" mora "
                        "biti od 0 do 2 (zadano 5).\n"
                        "nostrel-calc: x.nostrel: Greška u ulaznim podacima: datoteku '" +
                            (projekti / "x.nostrel").string() +
                            "' nije moguće pročitati: to je mapa, a ne datoteka.\n");
    // The saved file read as the window reads its boxes: three spans, the
    // typed partial factor.
    const TJson e = Clan(ProcitajJson(r[4]), "Rezultati");
    EXPECT_EQ(Clan(e, "Polja").Niz.size(), 3u);
    TUlaz ulaz;
    ProcitajUlazJson(ProjektUJson(spremljen), ulaz);
    EXPECT_EQ(ulaz.GamaQ, 1.45);
}

TEST_F(Serija, PrazanUlazJeGreskaUporabe) {
    fs::create_directory(mapa / "prazna");
    for (const std::string& put :
         {Datoteka("prazna.jsonl", ""), Datoteka("bjeline.jsonl", "\xEF\xBB\xBF\n \r\n\t\n"),
          (mapa / "prazna").string()}) {
        const TIshod i = Pokreni({"--serija", put, "--json"});
        EXPECT_EQ(i.kod, IzlazUporaba) << put;
        EXPECT_EQ(i.izlaz, "") << put;
        EXPECT_EQ(i.greske.rfind("nostrel-calc: ", 0), 0u) << i.greske;
    }
    const TIshod nema = Pokreni({"--serija", (mapa / "nema.jsonl").string()});
    EXPECT_EQ(nema.kod, IzlazGreska);
    EXPECT_EQ(nema.greske, "Greška u ulaznim podacima: datoteka '" +
                               (mapa / "nema.jsonl").string() + "' ne postoji.\n");
}

class UporabaSerije : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UporabaSerije, KratkaUputaIIzlaz2) {
    const TIshod i = Pokreni(GetParam());
    EXPECT_EQ(i.kod, IzlazUporaba);
    EXPECT_EQ(i.greske.rfind("nostrel-calc: ", 0), 0u) << i.greske;
    EXPECT_EQ(i.izlaz, "");
}

INSTANTIATE_TEST_SUITE_P(
    Tablica, UporabaSerije,
    ::testing::Values(std::vector<std::string>{"--serija"},
                      std::vector<std::string>{"--serija", "a.jsonl", "--primjer"},
                      std::vector<std::string>{"--serija", "a.jsonl", "--izvjestaj", "r.docx"},
                      std::vector<std::string>{"--serija", "a.jsonl", "--json", "--sazetak"},
                      std::vector<std::string>{"--serija", "a.jsonl", "--puno"},
                      std::vector<std::string>{"--primjer", "--json", "--puno"},
                      std::vector<std::string>{"--primjer", "--izvjestaj-mapa", "m"}));

// The same batch on one thread and on many: byte for byte the same output,
// whatever order the designs finish in (the selection makes some designs
// twenty times slower than others).
TEST_F(Serija, RedoslijedNeOvisiONitima) {
    std::string sadrzaj;
    for (int k = 0; k < 300; ++k)
        sadrzaj += (k % 7 == 0 ? TeskiNosac : k % 3 ? DugiNosac : std::string("{\"BrojPolja\": 4}")) +
                   "\n";
    sadrzaj += "{\n";
    const std::string put = Datoteka("redoslijed.jsonl", sadrzaj);
    std::string prvi;
    for (const unsigned niti : {1u, 3u, 8u}) {
        TPostavkeSerije p;
        p.Izvor = put;
        p.Json = true;
        p.Odabir = true;
        p.Niti = niti;
        std::ostringstream izlaz, greske;
        EXPECT_EQ(PokreniSeriju(p, izlaz, greske, {}), IzlazGreska);
        if (prvi.empty())
            prvi = izlaz.str();
        else
            EXPECT_EQ(izlaz.str(), prvi) << niti << " niti";
    }
    EXPECT_EQ(Retci(prvi).size(), 301u);
}

// The progress line: designs done of the total, the rate and the time left,
// rewritten in place; taken away before the run ends. Without a terminal
// there is none (the other tests: nothing on stderr).
TEST_F(Serija, NapredakNaTerminalu) {
    std::string sadrzaj = "\n";
    // Long enough on one thread for more than one step of the line (0,2 s).
    for (int k = 0; k < 4000; ++k)
        sadrzaj += DugiNosac + "\n\n";
    const std::string put = Datoteka("napredak.jsonl", sadrzaj);
    TPostavkeSerije p;
    p.Izvor = put;
    p.Json = true;
    p.Odabir = true;
    p.Niti = 1;
    p.Napredak = true;
    p.PocetakNapretka = std::chrono::milliseconds(0);
    std::ostringstream izlaz, greske;
    EXPECT_EQ(PokreniSeriju(p, izlaz, greske, {}), IzlazUspjeh);
    const std::string g = greske.str();
    ASSERT_EQ(g.rfind("\r\033[K", 0), 0u) << g;
    // The share of the file done, from the one read of it (a FIFO or pipe
    // would give its designs once only).
    EXPECT_NE(g.find(" nosača ("), std::string::npos) << g.substr(0, 300);
    EXPECT_NE(g.find(" %), "), std::string::npos) << g.substr(0, 300);
    EXPECT_NE(g.find(" u sekundi, preostalo 0:"), std::string::npos) << g.substr(0, 300);
    // Ends with the line cleared, nothing else after it.
    EXPECT_EQ(g.substr(g.size() - 4), "\r\033[K");
    EXPECT_EQ(Retci(izlaz.str()).size(), 4000u);
}

// ------------------------------------------------------- the real program

std::string Procitaj(const fs::path& put) {
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

int Sustav(const std::string& naredba) {
    const int s = std::system(naredba.c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

// The calculator without pictures or reports loads no Qt library: the
// dynamic loader's own trace of every library it maps stays free of them.
TEST_F(Serija, BezQtBiblioteka) {
    const std::string ulaz = Datoteka("dva.jsonl", "{}\n{}\n");
    for (const std::string& argumenti :
         {std::string("--primjer --json"), std::string("--primjer --sazetak"),
          "--serija '" + ulaz + "' --json", "--serija '" + ulaz + "'"}) {
        const fs::path trag = mapa / "trag.txt";
        EXPECT_EQ(Sustav("LD_DEBUG=libs '" NOSTREL_CALC_PROGRAM "' " + argumenti + " >/dev/null 2>'" +
                         trag.string() + "'"),
                  0)
            << argumenti;
        const std::string t = Procitaj(trag);
        EXPECT_EQ(t.find("libQt"), std::string::npos) << argumenti << "\n" << t.substr(0, 2000);
        EXPECT_EQ(t.find("libicu"), std::string::npos) << argumenti;
    }
#ifdef NOSTREL_CALC_SLIKE
    // The same trace does see Qt where pictures are asked for: the check above
    // would catch a Qt library if one were loaded.
    fs::create_directory(mapa / "slike");
    const fs::path trag = mapa / "trag.txt";
    EXPECT_EQ(Sustav("LD_DEBUG=libs '" NOSTREL_CALC_PROGRAM "' --primjer --slike '" +
                     (mapa / "slike").string() + "' >/dev/null 2>'" + trag.string() + "'"),
              0);
    EXPECT_NE(Procitaj(trag).find("libQt6Gui"), std::string::npos);
#endif
}

// A folder named with Croatian letters, of designs named so too, run by the
// real program under a Croatian locale, generated on the machine and not
// (LOCPATH pointing at an empty folder): decimal commas in the table, and the
// designs in the byte order of their names, not in the alphabet's order that
// a locale-aware comparison would give (c, č, ć, d, đ, ..., z, ž).
TEST_F(Serija, MapaSHrvatskimSlovimaPodHrvatskimLokalom) {
    const fs::path projekti = mapa / "Nosači čćđšž";
    fs::create_directory(projekti);
    const std::vector<std::string> imena = {"Z", "c", "d", "z", "ć", "č", "đ", "š", "Ž", "ž"};
    for (auto it = imena.rbegin(); it != imena.rend(); ++it)
        std::ofstream(projekti / (*it + ".nostrel")) << "{}";
    const fs::path prazna = mapa / "bez-lokala";
    fs::create_directory(prazna);
    std::vector<std::string> nacini = {"", "LOCPATH='" + prazna.string() + "' "};
#ifdef NOSTREL_CALC_SLIKE
    // With pictures the Qt program runs the batch, and a Qt application sets
    // the C library's locale from the environment.
    const fs::path slike = mapa / "slike";
    fs::create_directory(slike);
    nacini.push_back("SLIKE");
#endif
    for (std::string lokali : nacini) {
        std::string dodatno;
        if (lokali == "SLIKE") {
            lokali.clear();
            dodatno = " --slike '" + (mapa / "slike").string() + "'";
        }
        const fs::path izlaz = mapa / "izlaz.txt";
        ASSERT_EQ(Sustav(lokali + "LC_ALL=hr_HR.UTF-8 '" NOSTREL_CALC_PROGRAM "' --serija '" +
                         projekti.string() + "'" + dodatno + " >'" + izlaz.string() + "'"),
                  0)
            << lokali << dodatno;
        const std::vector<std::string> r = Retci(Procitaj(izlaz));
        ASSERT_EQ(r.size(), imena.size() + 3) << lokali;
        for (std::size_t k = 0; k < imena.size(); ++k)
            EXPECT_EQ(r[k + 1], std::string(k + 1 < 10 ? 4 : 3, ' ') + std::to_string(k + 1) +
                                    "  IPE 300          57,0 %  BTI polje 1      ZADOVOLJAVA     " +
                                    imena[k])
                << lokali;
    }
}

#ifdef NOSTREL_CALC_SLIKE
// The picture and report program is the one beside the calculator, never one
// found through PATH: a copy of the calculator alone in a folder says the
// program is missing, although PATH offers one.
TEST_F(Serija, ProgramZaSlikeSamoPokrajKalkulatora) {
    const fs::path sam = mapa / "sam", put = mapa / "put";
    fs::create_directories(sam);
    fs::create_directories(put);
    fs::copy_file(NOSTREL_CALC_PROGRAM, sam / "nostrel-calc");
    const fs::path lazni = put / "nostrel-calc-qt";
    std::ofstream(lazni) << "#!/bin/sh\necho lazni >&2\nexit 0\n";
    fs::permissions(lazni, fs::perms::owner_all);
    fs::create_directory(mapa / "slike");
    const int kod = Sustav("PATH='" + put.string() + ":/usr/bin:/bin' '" + (sam / "nostrel-calc").string() +
                           "' --primjer --slike '" + (mapa / "slike").string() + "' 2>'" +
                           (mapa / "greske.txt").string() + "'");
    EXPECT_EQ(kod, IzlazGreska);
    EXPECT_EQ(Procitaj(mapa / "greske.txt"), "Greška pri izradi slika: program '" +
                                                 (sam / "nostrel-calc-qt").string() +
                                                 "' ne postoji.\n");
    // Without pictures or a report the copy alone is a whole calculator.
    EXPECT_EQ(Sustav("'" + (sam / "nostrel-calc").string() + "' --primjer --json >/dev/null"), 0);
}
#endif

// Ctrl+C in the middle of a long batch: exit 130, every line written is a
// whole result, the lines are the first ones of the input without a gap.
TEST_F(Serija, PrekidCtrlC) {
    std::string sadrzaj;
    for (int k = 0; k < 60000; ++k)
        sadrzaj += DugiNosac + "\n";
    const std::string ulaz = Datoteka("dugo.jsonl", sadrzaj);
    const fs::path izlaz = mapa / "izlaz.jsonl";
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int fd = ::creat(izlaz.c_str(), 0600);
        ::dup2(fd, 1);
        ::execl(NOSTREL_CALC_PROGRAM, NOSTREL_CALC_PROGRAM, "--serija", ulaz.c_str(), "--json",
                "--puno", "--odabir", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Until the first results are out, then interrupt.
    for (int k = 0; k < 200 && (!fs::exists(izlaz) || fs::file_size(izlaz) < 200000); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ::kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The lines written stay whole, then the program ends by the signal itself,
    // so that a shell loop around it stops as well.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    const std::string tekst = Procitaj(izlaz);
    ASSERT_FALSE(tekst.empty());
    EXPECT_EQ(tekst.back(), '\n');
    const std::vector<std::string> r = Retci(tekst);
    EXPECT_LT(r.size(), 60000u);
    for (std::size_t k = 0; k < r.size(); ++k) {
        const TJson j = ProcitajJson(r[k]);
        ASSERT_EQ(Clan(j, "Redak").Broj, static_cast<double>(k + 1));
        ASSERT_EQ(Clan(j, "Ishod").Tekst, "ok");
    }
}

#ifdef NOSTREL_CALC_SLIKE
// Reports and pictures of a batch: one per design, named from its position,
// unique, nothing for a design that failed; every design's pictures are its
// own, byte for byte those of that design drawn alone.
TEST_F(Serija, IzvjestajiISlikePoProracunu) {
    const std::vector<std::string> projekti = {
        R"({"Pozicija": "POZ 1"})", DugiNosac, R"({"Pozicija": "poz 1", "BrojPolja": 3})",
        R"({"Pozicija": "A/B: os 3", "Serija": 1})", R"({"Celik": 4})", "{\"Pozicija\": ",
        "{}"};
    std::string sadrzaj;
    for (const std::string& p : projekti)
        sadrzaj += p + "\n";
    const std::string ulaz = Datoteka("izvjestaji.jsonl", sadrzaj);
    fs::create_directory(mapa / "izvjestaji");
    fs::create_directory(mapa / "slike");
    const int kod = Sustav("'" NOSTREL_CALC_PROGRAM "' --serija '" + ulaz + "' --izvjestaj-mapa '" +
                           (mapa / "izvjestaji").string() + "' --slike '" +
                           (mapa / "slike").string() + "' >'" + (mapa / "tablica.txt").string() +
                           "' 2>'" + (mapa / "greske.txt").string() + "'");
    EXPECT_EQ(kod, 1) << Procitaj(mapa / "greske.txt");
    const std::vector<std::string> tablica = Retci(Procitaj(mapa / "tablica.txt"));
    ASSERT_EQ(tablica.size(), 10u);
    EXPECT_NE(tablica[5].find("GREŠKA          redak 5  Greška u ulaznim podacima: "), std::string::npos);
    EXPECT_NE(tablica[6].find("GREŠKA          redak 6  Greška u ulaznim podacima: neispravan JSON"),
              std::string::npos);
    EXPECT_EQ(tablica[9], "Nosača: 7   zadovoljava: 5   ne zadovoljava: 0   nije proračunato: 2"
                          "   izračunato, izvještaj ili slike nisu izrađeni: 0");
    // No files for the design with a bad value nor for the malformed line.
    const std::vector<std::string> imena = {"POZ 1", "D 1", "poz 1 (2)", "A_B_ os 3", "redak 7"};
    std::set<std::string> izvjestaji, slike;
    for (const auto& d : fs::directory_iterator(mapa / "izvjestaji"))
        izvjestaji.insert(d.path().filename().string());
    for (const auto& d : fs::directory_iterator(mapa / "slike"))
        slike.insert(d.path().filename().string());
    std::set<std::string> ocekivaniIzvjestaji, ocekivaneSlike(imena.begin(), imena.end());
    for (const std::string& i : imena)
        ocekivaniIzvjestaji.insert(i + ".docx");
    EXPECT_EQ(izvjestaji, ocekivaniIzvjestaji);
    EXPECT_EQ(slike, ocekivaneSlike);
    for (const std::string& i : imena)
        EXPECT_EQ(Procitaj(mapa / "izvjestaji" / (i + ".docx")).substr(0, 2), "PK") << i;

    // Each design drawn alone into a folder of its own.
    const std::vector<std::size_t> redci = {0, 1, 2, 3, 6};
    for (std::size_t k = 0; k < imena.size(); ++k) {
        const fs::path sama = mapa / ("sama" + std::to_string(k));
        fs::create_directory(sama);
        const std::string jedan = Datoteka("jedan.json", projekti[redci[k]]);
        ASSERT_EQ(Sustav("'" NOSTREL_CALC_PROGRAM "' '" + jedan + "' --slike '" + sama.string() +
                         "' >/dev/null"),
                  0);
        std::size_t broj = 0;
        for (const auto& d : fs::directory_iterator(sama)) {
            ++broj;
            EXPECT_EQ(Procitaj(mapa / "slike" / imena[k] / d.path().filename()), Procitaj(d.path()))
                << imena[k] << "/" << d.path().filename();
        }
        EXPECT_EQ(broj, 6u);
        std::size_t uSeriji = 0;
        for (const auto& d : fs::directory_iterator(mapa / "slike" / imena[k])) {
            (void)d;
            ++uSeriji;
        }
        EXPECT_EQ(uSeriji, 6u) << imena[k];
    }
}
#endif

} // namespace
