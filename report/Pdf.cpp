/*
 * Turns a finished .docx into a PDF by running LibreOffice's soffice as a child process and then
 * checking the file it leaves. PretvoriUPdf locates the program (an explicit path, then the
 * folders of PATH through PronadjiLibreOffice, then LibreOfficeNaUobicajenomMjestu), creates the
 * output folder and a profile location under the caller's folder, and waits through
 * PokreniIPricekaj; each outcome other than a finished run becomes an exception. The PDF is
 * accepted only when PdfJeCjelovit finds its header, a trailer whose startxref points at a
 * cross-reference section, and a page object.
 */
#include "Pdf.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Datoteke.h"
#include "Platforma.h"
#include "PlatformaProces.h"

namespace {

#ifdef _WIN32
constexpr const char* PorukaBezLibreOfficea =
    "LibreOffice (program soffice) nije pronađen, a potreban je za izradu PDF-a. Instalirajte "
    "LibreOffice (www.libreoffice.org) ili spremite izvještaj kao Word dokument (.docx).";
#else
constexpr const char* PorukaBezLibreOfficea =
    "LibreOffice (program soffice) nije pronađen, a potreban je za izradu PDF-a. Instalirajte "
    "paket libreoffice-writer.";
#endif

// Advances i over a run of ASCII digits and reports whether it moved at all, so a caller can both
// test for a number and step past it.
bool Znamenke(const std::string& t, std::size_t& i) {
    const std::size_t pocetak = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    return i > pocetak;
}

void Bjeline(const std::string& t, std::size_t& i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\r' || t[i] == '\n' || t[i] == '\t'))
        ++i;
}

// A complete PDF as a writer ends it (ISO 32000-1, 7.5.5): the header, then
// at the end "startxref", the offset of the cross-reference section (a table
// "xref" or a stream "N G obj") and "%%EOF"; and at least one page. A file
// that merely begins with "%PDF-" and ends with "%%EOF" is not taken.
bool PdfJeCjelovit(const std::string& sadrzaj) {
    // Trailing newlines, spaces and NUL bytes are stripped before "%%EOF" is looked for, so a file
    // ending "%%EOF\r\n" still passes.
    if (sadrzaj.compare(0, 5, "%PDF-") != 0) return false;
    std::size_t kraj = sadrzaj.size();
    while (kraj > 0 && (sadrzaj[kraj - 1] == '\n' || sadrzaj[kraj - 1] == '\r' ||
                        sadrzaj[kraj - 1] == ' ' || sadrzaj[kraj - 1] == '\0'))
        --kraj;
    if (kraj < 5 || sadrzaj.compare(kraj - 5, 5, "%%EOF") != 0) return false;
    // The last "startxref" before the final "%%EOF" is the one that counts; for
    // "startxref\n1234\n%%EOF" the number 1234 must fill the whole gap, with only whitespace
    // around it.
    const std::size_t start = sadrzaj.rfind("startxref", kraj - 5);
    if (start == std::string::npos) return false;
    std::size_t i = start + 9;
    Bjeline(sadrzaj, i);
    const std::size_t pocetakBroja = i;
    if (!Znamenke(sadrzaj, i)) return false;
    Bjeline(sadrzaj, i);
    if (i != kraj - 5) return false;
    const unsigned long long pomak = std::stoull(sadrzaj.substr(pocetakBroja, 20));
    // The cross-reference section must lie before "startxref"; this also keeps x inside the text
    // for the comparisons below.
    if (pomak >= start) return false;
    std::size_t x = static_cast<std::size_t>(pomak);
    const bool tablica = sadrzaj.compare(x, 4, "xref") == 0;
    bool tok = false;
    // A cross-reference stream starts as an indirect object, such as "12 0 obj": two numbers
    // separated by whitespace, then "obj".
    if (!tablica && Znamenke(sadrzaj, x)) {
        Bjeline(sadrzaj, x);
        tok = Znamenke(sadrzaj, x);
        Bjeline(sadrzaj, x);
        tok = tok && sadrzaj.compare(x, 3, "obj") == 0;
    }
    if (!tablica && !tok) return false;
    // A substring search: any page dictionary, written with or without the space, satisfies it.
    return sadrzaj.find("/Type/Page") != std::string::npos ||
           sadrzaj.find("/Type /Page") != std::string::npos;
}

} // namespace

std::string PronadjiLibreOffice(const std::string& put) {
    QStringList mape;
    // Folders are split on the platform's list separator and empty entries dropped, so "::" or a
    // trailing separator adds nothing.
    for (const QString& m :
         QString::fromStdString(put).split(QDir::listSeparator(), Qt::SkipEmptyParts))
        mape << m;
    // An empty list would make findExecutable search the process's PATH.
    if (mape.isEmpty()) return {};
    return QStandardPaths::findExecutable(QStringLiteral("soffice"), mape).toStdString();
}

std::string PretvoriUPdf(const std::string& docx, const std::string& mapa, const TPrekid& prekid,
                         std::chrono::milliseconds rok, const std::string& soffice) {
    std::string program = soffice;
    if (program.empty()) {
        const char* put = std::getenv("PATH");
        program = PronadjiLibreOffice(put ? put : "");
        // Windows installs it outside PATH.
        if (program.empty()) program = LibreOfficeNaUobicajenomMjestu();
    }
    // Reached only when no way of finding the program produced a path.
    if (program.empty()) throw EGreska(PorukaBezLibreOfficea);

    const std::string profil = mapa + "profil";
    const std::string izlaz = mapa + "pdf";
    const std::string zapis = mapa + "libreoffice.log";
    // Inside the private folder: private too.
    std::error_code greska;
    // create_directory returns false without an error code when the folder already exists, so that
    // case is reported as EEXIST; an existing folder is never reused.
    if (!std::filesystem::create_directory(PutIzUtf8(izlaz), greska))
        throw EGreska("Nije moguće stvoriti privremenu mapu " + izlaz + ": " +
                      UzrokGreske(greska ? greska.value() : EEXIST) + ".");
    // LibreOffice takes its profile location as a URL, so the local path is encoded as a file URL.
    const std::string profilUrl =
        "-env:UserInstallation=" +
        QUrl::fromLocalFile(QString::fromStdString(profil)).toEncoded().toStdString();
    const TIshodProcesa ishod = PokreniIPricekaj(
        program,
        {profilUrl, "--headless", "--invisible", "--norestore", "--nologo", "--nolockcheck",
         "--convert-to", "pdf:writer_pdf_Export", "--outdir", izlaz, docx},
        zapis, rok, prekid);
    switch (ishod.Ishod) {
    case EIshodProcesa::NijePokrenut:
        throw EGreska("Nije moguće pokrenuti LibreOffice (" + program + "): " +
                      (ishod.Opis.empty() ? UzrokGreske(ishod.Kod) : ishod.Opis) + ".");
    // A stop on request is reported as EPrekinuto, which callers can tell apart from a failed
    // conversion.
    case EIshodProcesa::Prekinut: throw EPrekinuto();
    case EIshodProcesa::Istekao:
        throw EGreska(
            "LibreOffice nije završio pretvorbu u PDF u " +
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>(rok).count()) +
            " s; pretvorba je prekinuta.");
    case EIshodProcesa::Zavrsio: break;
    }

    // LibreOffice names its output after the input's base name: "/tmp/x/izvjestaj.docx" gives
    // "izvjestaj" and the PDF "<izlaz>/izvjestaj.pdf". Without a '/', find_last_of returns npos
    // and npos + 1 is 0, so the whole name is kept.
    std::string ime = docx.substr(docx.find_last_of('/') + 1);
    if (const auto tocka = ime.find_last_of('.'); tocka != std::string::npos) ime.resize(tocka);
    const std::string pdf = izlaz + "/" + ime + ".pdf";
    std::string sadrzaj;
    try {
        sadrzaj = ProcitajCijeluDatoteku(pdf);
    } catch (const EGreskaDatoteke&) {
        // A finished run that left no readable PDF: the message carries the process's description
        // of how it ended.
        throw EGreska("LibreOffice nije izradio PDF (" + ishod.Opis + ").");
    }
    if (!PdfJeCjelovit(sadrzaj)) throw EGreska("PDF koji je izradio LibreOffice nije cjelovit.");
    return pdf;
}
