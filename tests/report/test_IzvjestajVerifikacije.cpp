// The verification report as a reader gets it: written as PDF through the real
// LibreOffice and read back as text. The header names the program's version,
// the system and the date; the summary table comes before the cases; every
// case shows its description, source, reference, program value, deviation
// and verdict; a failing case (a deliberately wrong reference) is named in the
// verdict and marked in its table row and its block.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "Izvjestaj.h"
#include "IzvjestajVerifikacije.h"
#include "Platforma.h"
#include "Verzija.h"

namespace {

using ::testing::HasSubstr;

std::string TekstPdfa(const QString& pdf) {
    QProcess pt;
    pt.start(QStringLiteral("pdftotext"),
             {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
              QStringLiteral("-")});
    EXPECT_TRUE(pt.waitForFinished(60000));
    return QString::fromUtf8(pt.readAllStandardOutput()).toStdString();
}

TEST(IzvjestajVerifikacije, LibreOfficeGaCitaSaSazetkomPrvimINeuspjehomImenovanim) {
    QTemporaryDir mapa;
    std::vector<TSlucajVerifikacije> slucajevi;
    for (const std::string oznaka : {"S1", "H3"})
        for (const TSlucajVerifikacije& s : SlucajeviVerifikacije())
            if (s.Oznaka == oznaka) slucajevi.push_back(s);
    ASSERT_EQ(slucajevi.size(), 2u);
    slucajevi.push_back(slucajevi[0]);
    slucajevi[2].Oznaka = "Z1";
    slucajevi[2].Referenca = [] { return 36.0; }; // g L^2 / 10 for g L^2 / 8
    const std::vector<TIshodVerifikacije> ishodi = IzvrsiVerifikaciju(slucajevi);

    const QString pdf = mapa.filePath(QStringLiteral("verifikacija.pdf"));
    SpremiVerifikaciju(ishodi, pdf.toStdString());
    const std::string t = TekstPdfa(pdf);

    const std::string datum = DatumIzvjestaja(VrijemeIzvjestaja());
    EXPECT_THAT(t, HasSubstr("Verifikacija programa – " + OpisSustava()));
    EXPECT_THAT(t, HasSubstr(std::string(NazivPrograma) + " " + VerzijaPrograma + " – " + datum));
    EXPECT_THAT(t, HasSubstr("VERIFIKACIJA PROGRAMA Nostrel EC3"));
    EXPECT_THAT(t, HasSubstr("Slučajeva: 3, zadovoljava: 2, ne zadovoljava: 1."));
    EXPECT_THAT(t, HasSubstr("Greška u verifikaciji: ne zadovoljava 1 od 3 slučajeva: Z1"));
    const std::size_t sazetak = t.find("1. Sažetak");
    const std::size_t slucajeviNaslov = t.find("2. Slučajevi verifikacije");
    ASSERT_NE(sazetak, std::string::npos);
    ASSERT_NE(slucajeviNaslov, std::string::npos);
    EXPECT_LT(sazetak, slucajeviNaslov);
    // The table's header and its rows (a failing one marked), before the cases.
    EXPECT_LT(t.find("Tolerancija"), slucajeviNaslov);
    const std::size_t redZ1 = t.find("Z1 ", sazetak);
    ASSERT_LT(redZ1, slucajeviNaslov);
    const std::string red = t.substr(redZ1, t.find('\n', redZ1) - redZ1);
    EXPECT_THAT(red, HasSubstr("36,000"));
    EXPECT_THAT(red, HasSubstr("+25,000 %"));
    // The verdict's cell wraps in its narrow column: "NE" on the row's line.
    EXPECT_THAT(red, ::testing::EndsWith(" NE"));
    // Each case in full.
    const std::string dio = t.substr(slucajeviNaslov);
    for (const char* tekst :
         {"S1 – M u sredini polja", "Opis: Prosta greda L = 6 m, jednoliko opterećenje g = 10 kN/m.",
          "Izvor: M = g·L²/8 = 10·6²/8 = 45,000 kNm", "Referentna vrijednost: 45,000 kNm",
          "Vrijednost programa: 45,000 kNm", "Odstupanje: 0,000 % (tolerancija ±0,0001 %)",
          "zadovoljava", "H3 – FRd na ležaju A, tip (c)", "Referentna vrijednost: 351,03 kN",
          "Z1 – M u sredini polja", "Referentna vrijednost: 36,000 kNm",
          "Odstupanje: +25,000 %", "NE ZADOVOLJAVA"})
        EXPECT_THAT(dio, HasSubstr(tekst));
}

} // namespace
