// The file layer's rules that hold on every system, run on Linux and, in the
// Windows build, under Wine: the Windows implementation is checked by the
// same cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Datoteke.h"
#include "PomocDatoteka.h"
#include "Platforma.h"

namespace {

namespace fs = std::filesystem;

class DatotekeSvugdje : public testing::Test {
  protected:
    void SetUp() override {
        radna = std::make_unique<TPrivatnaMapa>(SistemskaPrivremenaMapa());
        mapa = PutIzUtf8(radna->Put());
    }
    std::string Put(const std::string& ime) const { return Utf8IzPuta(mapa / PutIzUtf8(ime)); }
    std::unique_ptr<TPrivatnaMapa> radna;
    fs::path mapa;
};

TEST_F(DatotekeSvugdje, PreusmjerenjeStvaraZamjenjujeIOdbija) {
    const std::string put = Put("izvještaj čćđšž.docx");
    ZapisiKaoPreusmjerenje(put, "prvi");
    ZapisiKaoPreusmjerenje(put, "drugi, dulji");
    EXPECT_EQ(Procitaj(PutIzUtf8(put)), "drugi, dulji");
    EXPECT_EQ(ProcitajCijeluDatoteku(put), "drugi, dulji");
    EXPECT_EQ(ProcitajCijeluDatoteku(put, 4), "drugi"); // at most one byte over the limit
    // Nothing but the file: no temporary left beside it.
    std::size_t broj = 0;
    for (const auto& d : fs::directory_iterator(mapa)) {
        (void)d;
        ++broj;
    }
    EXPECT_EQ(broj, 1u);

    // A read-only file is refused as `>` refuses it, and left as it was.
    fs::permissions(PutIzUtf8(put), fs::perms::owner_read | fs::perms::group_read |
                                        fs::perms::others_read);
    // (root may write any file, as the shell lets it: then nothing to refuse.)
    if (ProvjeriPreusmjerenje(put).Greska == "pristup odbijen") {
        EXPECT_EQ(Uzrok([&] { ZapisiKaoPreusmjerenje(put, "treći"); }), "pristup odbijen");
        EXPECT_EQ(Procitaj(PutIzUtf8(put)), "drugi, dulji");
    }
    fs::permissions(PutIzUtf8(put), fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(Uzrok([&] { ZapisiKaoPreusmjerenje(Utf8IzPuta(mapa), "x"); }),
              "to je mapa, a ne datoteka");
    const TMjestoPisanja nema = ProvjeriPreusmjerenje(Put("nema") + "/r.docx");
    EXPECT_FALSE(nema.MapaPostoji);
    EXPECT_EQ(Uzrok([&] { ZapisiKaoPreusmjerenje(Put("nema") + "/r.docx", "x"); }),
              "mapa ili datoteka ne postoji");
}

TEST_F(DatotekeSvugdje, MapaProgramaIPodmape) {
    const TMapaPrograma m(Utf8IzPuta(mapa));
    const TMapaPrograma pod = m.Podmapa("POZ 1 – ćđ");
    pod.Zapisi("nostrel_M.bmp", "slika");
    pod.Zapisi("nostrel_M.bmp", "nova slika", false);
    EXPECT_EQ(Procitaj(mapa / PutIzUtf8("POZ 1 – ćđ") / "nostrel_M.bmp"), "nova slika");
    EXPECT_EQ(m.Podmapa("POZ 1 – ćđ").Put(), pod.Put()); // an existing folder is used
    m.Zapisi("POZ 1.docx", "izvještaj");
    EXPECT_EQ(Uzrok([&] { m.Podmapa("POZ 1.docx"); }), "to nije mapa");
    EXPECT_EQ(Uzrok([&] { m.Zapisi("POZ 1 – ćđ", "x"); }), "to je mapa, a ne datoteka");

    const std::vector<TStavkaMape> s = SadrzajMape(Utf8IzPuta(mapa));
    ASSERT_EQ(s.size(), 2u);
    for (const TStavkaMape& st : s) {
        EXPECT_TRUE(st.Greska.empty()) << st.Ime;
        EXPECT_EQ(st.Vrsta, st.Ime == "POZ 1.docx" ? EVrstaPuta::Obicna : EVrstaPuta::Mapa);
    }
}

TEST_F(DatotekeSvugdje, UlazniTokCitaJednom) {
    const std::string put = Put("serija.jsonl");
    ZapisiKaoPreusmjerenje(put, "{}\n{}\n");
    TUlazniTok t(put);
    EXPECT_EQ(t.Velicina(), 6);
    char b[16];
    EXPECT_EQ(t.Citaj(b, sizeof b), 6u);
    EXPECT_EQ(t.Citaj(b, sizeof b), 0u);
    EXPECT_EQ(Uzrok([&] { TUlazniTok nema(Put("nema.jsonl")); }), "mapa ili datoteka ne postoji");
}

TEST(PrivatnaMapa, NestajeSaSadrzajem) {
    std::string put;
    {
        const TPrivatnaMapa radna(SistemskaPrivremenaMapa());
        put = radna.Put();
        ZapisiNovuDatoteku(put + "d.docx", "x");
        EXPECT_EQ(Uzrok([&] { ZapisiNovuDatoteku(put + "d.docx", "y"); }), "datoteka već postoji");
    }
    EXPECT_FALSE(fs::exists(PutIzUtf8(put)));
}

} // namespace
