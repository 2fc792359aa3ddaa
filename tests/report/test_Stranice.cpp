// The report's pages as a reader sees them: converted by LibreOffice to PDF and
// read back page by page with pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <zip.h>

#include "Crtanje.h"
#include "Dijelovi.h"
#include "Graditelj.h"
#include "Izvjestaj.h"
#include "Pomoc.h"
#include "SlikeIzvjestaja.h"
#include "VarijablaZaTest.h"

using testing::HasSubstr;

namespace {

const QDateTime Vrijeme(QDate(2026, 12, 17), QTime(10, 0), QTimeZone::utc());

// Each test gets its own temporary folder: the .docx files, the PDFs LibreOffice writes next to
// them and the LibreOffice profile all live there and are removed with the fixture.
class StraniceIzvjestaja : public testing::Test {
  protected:
    QTemporaryDir mapa;

    QString Put(const QString& ime) const { return mapa.filePath(ime); }

    // The report's document as the window's report builds it, pictures included.
    TDocxDokument Dokument(const TUlaz& u, const TRezultati& r) {
        const TSlikeIzvjestaja slike = NacrtajSlikeIzvjestaja(u, r, IzgledZaZaslon());
        GraditeljDocx g;
        PisiIzvjestaj(u, r, slike, "17. 12. 2026.", Vrijeme, g);
        return g.Dokument();
    }

    // Each document converted by one LibreOffice run (a profile of its own);
    // the text of every page of each, in order.
    std::vector<std::vector<std::string>> Stranice(const std::vector<TDocxDokument>& dokumenti) {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        EXPECT_FALSE(soffice.isEmpty()) << "LibreOffice (soffice) nije instaliran";
        // With --outdir set to the same folder, LibreOffice names each PDF after its document, so
        // d0.docx becomes d0.pdf there.
        QStringList argumenti{QStringLiteral("-env:UserInstallation=file://") + Put("lo-profil"),
                              QStringLiteral("--headless"),
                              QStringLiteral("--norestore"),
                              QStringLiteral("--convert-to"),
                              QStringLiteral("pdf"),
                              QStringLiteral("--outdir"),
                              mapa.path()};
        // The documents are written as d0.docx, d1.docx and so on, and all go to the one run; the
        // loop below finds each PDF by the same index, so the result keeps the input's order.
        for (std::size_t k = 0; k < dokumenti.size(); ++k) {
            const QString docx = Put(QStringLiteral("d%1.docx").arg(k));
            QFile f(docx);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(Paket(dokumenti[k]));
            f.close();
            argumenti << docx;
        }
        QProcess lo;
        lo.start(soffice, argumenti);
        // Five minutes for the whole batch; on a timeout the test fails but goes on, and each
        // missing PDF is then reported with LibreOffice's error output.
        EXPECT_TRUE(lo.waitForFinished(300000)) << "LibreOffice nije završio";

        std::vector<std::vector<std::string>> izlaz;
        for (std::size_t k = 0; k < dokumenti.size(); ++k) {
            const QString pdf = Put(QStringLiteral("d%1.pdf").arg(k));
            EXPECT_TRUE(QFile::exists(pdf)) << lo.readAllStandardError().toStdString();
            QProcess pt;
            // With "-" as the output, pdftotext writes to standard output and ends each page with
            // a form feed.
            pt.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
            EXPECT_TRUE(pt.waitForFinished(60000));
            QStringList stranice = QString::fromUtf8(pt.readAllStandardOutput()).split(u'\f');
            // The form feed after the last page leaves a blank last piece; dropping it makes the
            // list's size the page count, which the tests compare with "od N".
            if (!stranice.isEmpty() && stranice.back().trimmed().isEmpty()) stranice.removeLast();
            std::vector<std::string> s;
            for (const QString& t : stranice)
                s.push_back(t.toStdString());
            izlaz.push_back(s);
        }
        return izlaz;
    }
};

// The span blocks of chapters 4 and 5 that do not stand on one page, as
// "4/1" (chapter 4, span 1); a block runs from its "Polje i" line to its last
// check line.
std::vector<std::string> PrelomljeniBlokovi(const std::vector<std::string>& stranice) {
    // Matches a span heading such as "Polje 3  (L = …" at the start of a trimmed line and captures
    // the span's number.
    static const QRegularExpression polje(QStringLiteral("^Polje ([0-9]+) +\\(L = "));
    std::vector<std::string> izlaz;
    int poglavlje = 0;
    std::string blok;
    std::size_t pocetak = 0;
    int zavrsenih = 0;
    for (std::size_t s = 0; s < stranice.size(); ++s) {
        for (const QString& redak : QString::fromStdString(stranice[s]).split(u'\n')) {
            const QString r = redak.trimmed();
            // The chapter is set before the heading match, so only lines from "4.2 Dokazi po
            // poljima" up to "6. Zaključak" are examined.
            if (r.startsWith(QStringLiteral("4.2 Dokazi po poljima")))
                poglavlje = 4;
            else if (r.startsWith(QStringLiteral("5. Dokazi")))
                poglavlje = 5;
            else if (r.startsWith(QString::fromUtf8("6. Zaključak")))
                poglavlje = 0;
            if (!poglavlje) continue;
            // A heading opens a block and records its page; a second heading with no end line
            // between them simply replaces the first.
            if (const auto m = polje.match(r); m.hasMatch()) {
                blok = std::to_string(poglavlje) + "/" + m.captured(1).toStdString();
                pocetak = s;
            }
            // The end line differs by chapter: the moment ratio line in chapter 4 and the
            // variable-load deflection line in chapter 5.
            const bool kraj = poglavlje == 4
                                  ? r.startsWith(QStringLiteral("MEd / Mb,Rd ="))
                                  : r.startsWith(QStringLiteral("Progib od promjenjivih"));
            // An end line with no open block is ignored. Example: the heading of span 2 on page 3
            // and "MEd / Mb,Rd =" on page 4 give "4/2".
            if (kraj && !blok.empty()) {
                ++zavrsenih;
                if (s != pocetak) izlaz.push_back(blok);
                blok.clear();
            }
        }
    }
    // Without this check, a change in the headings would make the function find nothing and the
    // emptiness check on the real document would pass vacuously.
    EXPECT_GT(zavrsenih, 0) << "nijedan blok polja nije pronađen";
    return izlaz;
}

// The example: "Stranica k od N" at the foot and the header at the top of every page.
TEST_F(StraniceIzvjestaja, PrimjerSBrojevimaStranicaIZaglavljem) {
    TUlaz u;
    TRezultati r;
    PrimjerProracunat(u, r);
    const auto stranice = Stranice({Dokument(u, r)}).front();
    ASSERT_GE(stranice.size(), 2u);
    const std::string n = std::to_string(stranice.size());
    EXPECT_THAT(stranice[0], HasSubstr("Stranica 1 od " + n));
    for (std::size_t k = 0; k < stranice.size(); ++k) {
        EXPECT_THAT(stranice[k], HasSubstr("Stranica " + std::to_string(k + 1) + " od " + n));
        EXPECT_THAT(stranice[k], HasSubstr("Hala – POZ 1 – krovni nosač"));
        EXPECT_THAT(stranice[k], HasSubstr("Nostrel EC3"));
    }
}

// Ten spans: without the keep settings LibreOffice breaks a span block across
// two pages; with them every block stands whole on one page, and the blocks
// keep their order and count.
TEST_F(StraniceIzvjestaja, DesetPoljaBlokoviPoljaCijeli) {
    TUlaz u;
    TRezultati r;
    PrimjerProracunat(u, r, 10);
    ASSERT_TRUE(u.ProvjeriBTI);
    const TDocxDokument dok = Dokument(u, r);
    // A copy with every paragraph's keep-with-next and keep-lines flags cleared serves as the
    // control; both documents go through the same LibreOffice run.
    TDocxDokument bezZadrzavanja = dok;
    for (TDocxOdlomak& o : bezZadrzavanja.Odlomci)
        o.ZadrziSaSljedecim = o.ZadrziRetke = false;

    const auto stranice = Stranice({dok, bezZadrzavanja});
    ASSERT_EQ(stranice.size(), 2u);
    // The control must break at least one block, or an empty result for the real document proves
    // nothing.
    ASSERT_FALSE(PrelomljeniBlokovi(stranice[1]).empty())
        << "ovaj raspored više ne lomi nijedan blok: test ne dokazuje ništa";
    EXPECT_THAT(PrelomljeniBlokovi(stranice[0]), testing::IsEmpty());

    std::string sve;
    for (const std::string& s : stranice[0])
        sve += s;
    // The leading "\n" requires each heading to start a line; exactly two per span means one block
    // for each span in each of chapters 4 and 5.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(QString::fromStdString(sve).count(
                      QRegularExpression(QStringLiteral("\\nPolje %1 +\\(L = ").arg(i))),
                  2)
            << i;
    const std::string n = std::to_string(stranice[0].size());
    EXPECT_THAT(stranice[0].back(), HasSubstr("Stranica " + n + " od " + n));
}

// The date of the title block and the document's times come from one reading
// of the clock.
TEST_F(StraniceIzvjestaja, DatumIVrijemeDokumentaIzJednogOcitanja) {
    TUlaz u;
    TRezultati r;
    PrimjerProracunat(u, r);
    const QString docx = Put("izvjestaj.docx");
    {
        // The inner braces end this object's lifetime as soon as the report is written, before the
        // file is read back.
        const TVarijablaZaTest cache("XDG_CACHE_HOME", Put("cache").toUtf8());
        IzradiIzvjestajUDatoteku(u, r, docx.toStdString());
    }

    QFile f(docx);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray paket = f.readAll();
    zip_error_t e;
    zip_error_init(&e);
    // The 0 flag tells libzip not to free the buffer, so paket stays its owner and must outlive z.
    zip_source_t* izvor =
        zip_source_buffer_create(paket.constData(), static_cast<zip_uint64_t>(paket.size()), 0, &e);
    zip_t* z = zip_open_from_source(izvor, ZIP_RDONLY, &e);
    ASSERT_TRUE(z);
    // Reads a whole part, using the size from zip_stat; a failed stat is reported but does not
    // stop the test.
    auto dio = [&](const char* ime) {
        zip_stat_t st;
        EXPECT_EQ(zip_stat(z, ime, 0, &st), 0) << ime;
        QByteArray b(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* d = zip_fopen(z, ime, 0);
        zip_fread(d, b.data(), st.size);
        zip_fclose(d);
        return b;
    };
    const QByteArray jezgra = dio("docProps/core.xml");
    const QByteArray dokument = dio("word/document.xml");
    // Both parts have been copied into QByteArrays, so closing the archive here is fine.
    zip_close(z);

    QXmlStreamReader x(jezgra);
    QString stvoreno, spremljeno;
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement) {
            if (x.qualifiedName() == u"dcterms:created") stvoreno = x.readElementText();
            if (x.qualifiedName() == u"dcterms:modified") spremljeno = x.readElementText();
        }
    ASSERT_TRUE(stvoreno.endsWith(u'Z')) << stvoreno.toStdString();
    // Created and modified are identical because both are written from one reading of the clock.
    EXPECT_EQ(spremljeno, stvoreno);
    const QDateTime vrijeme = QDateTime::fromString(stvoreno, Qt::ISODate);
    ASSERT_TRUE(vrijeme.isValid());
    // Within two minutes of now, so the reading was taken during this test.
    EXPECT_LT(std::abs(vrijeme.secsTo(QDateTime::currentDateTimeUtc())), 120);
    // The title block shows the same instant in local time; the "<" that must follow it shows the
    // date ends its text run.
    EXPECT_THAT(QString::fromUtf8(dokument).toStdString(),
                HasSubstr("Datum: " + DatumIzvjestaja(vrijeme.toLocalTime()) + "<"));
}

} // namespace
