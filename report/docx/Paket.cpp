/*
 * Packs the document into a DOCX, a ZIP archive built in memory with libzip. Each XML part comes
 * from its Dio* function and the pictures go in as they are. The finished archive is then read
 * back into one QByteArray. The parts stay in a vector until zip_close, because the archive reads
 * their bytes only then, and every libzip failure ends in an EGreska naming the stage.
 */
#include "Dijelovi.h"

#include <memory>
#include <vector>
#include <zip.h>

#include "Greska.h"

namespace {

// Every part carries the same time stamp, 1 January 1980 00:00 (the start of
// the DOS calendar), so that one document always gives the same bytes.
constexpr zip_uint16_t DosVrijeme = 0;
// DOS date fields hold the years since 1980 in bits 9-15, the month in bits 5-8 and the day in
// bits 0-4, so year 0, month 1 and day 1 give 33.
constexpr zip_uint16_t DosDatum = (0 << 9) | (1 << 5) | 1;

[[noreturn]] void Greska(const char* sto, zip_error_t* e) {
    throw EGreska(std::string("Pogreška pri slaganju dokumenta (") + sto +
                  "): " + zip_error_strerror(e));
}

struct TDio {
    const char* Ime;
    QByteArray Sadrzaj;
    bool Sazmi;
};

} // namespace

QByteArray Paket(const TDocxDokument& dok) {
    // Part order: content types first, as readers that stream the package expect.
    std::vector<TDio> dijelovi{
        {"[Content_Types].xml", DioTipovi(dok), true},
        {"_rels/.rels", DioVezePaketa(), true},
        {"docProps/core.xml", DioSvojstva(dok), true},
        {"docProps/app.xml", DioSvojstvaAplikacije(dok), true},
        {"word/document.xml", DioDokument(dok), true},
        {"word/_rels/document.xml.rels", DioVezeDokumenta(dok), true},
        {"word/styles.xml", DioStilovi(dok), true},
        {"word/settings.xml", DioPostavke(), true},
    };
    if (dok.Zaglavlje) dijelovi.push_back({"word/header1.xml", DioZaglavlje(dok), true});
    if (dok.Podnozje) dijelovi.push_back({"word/footer1.xml", DioPodnozje(dok), true});
    // All picture names are built before any pointer into them is taken, so the vector no longer
    // grows under the pointers stored in dijelovi; picture k becomes word/media/image(k+1).png, so
    // the first is word/media/image1.png.
    std::vector<QByteArray> imena;
    for (std::size_t k = 0; k < dok.Slike.size(); ++k)
        imena.push_back((QStringLiteral("word/") + DatotekaSlike(k)).toUtf8());
    for (std::size_t k = 0; k < dok.Slike.size(); ++k)
        dijelovi.push_back({imena[k].constData(), dok.Slike[k].Png, false}); // PNG is compressed

    zip_error_t greska;
    zip_error_init(&greska);
    // An empty, growable memory buffer; opened with ZIP_TRUNCATE, it receives the whole archive.
    zip_source_t* izvor = zip_source_buffer_create(nullptr, 0, 0, &greska);
    if (!izvor) Greska("spremnik", &greska);
    zip_t* arhiva = zip_open_from_source(izvor, ZIP_TRUNCATE, &greska);
    if (!arhiva) {
        zip_source_free(izvor);
        Greska("otvaranje", &greska);
    }
    // keep raises the reference count so that zip_close does not free the buffer; cuvar drops that
    // reference on every way out, an exception included.
    zip_source_keep(izvor); // the bytes are read back after zip_close
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> cuvar(izvor, zip_source_free);

    // The error is copied out before zip_discard frees the archive and the error held in it.
    auto odustani = [&](const char* sto) {
        zip_error_t e;
        zip_error_init(&e);
        zip_error_set(&e, zip_error_code_zip(zip_get_error(arhiva)),
                      zip_error_code_system(zip_get_error(arhiva)));
        zip_discard(arhiva);
        Greska(sto, &e);
    };
    for (const TDio& d : dijelovi) {
        // With freep 0 the source neither copies nor owns the bytes; they stay valid because
        // dijelovi outlives zip_close.
        zip_source_t* s = zip_source_buffer(arhiva, d.Sadrzaj.constData(),
                                            static_cast<zip_uint64_t>(d.Sadrzaj.size()), 0);
        if (!s) odustani("dio");
        const zip_int64_t i = zip_file_add(arhiva, d.Ime, s, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            // The source was not added, so the archive never took it over.
            zip_source_free(s);
            odustani("dio");
        }
        const auto indeks = static_cast<zip_uint64_t>(i);
        if (zip_set_file_compression(arhiva, indeks, d.Sazmi ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) <
                0 ||
            zip_file_set_dostime(arhiva, indeks, DosVrijeme, DosDatum, 0) < 0)
            odustani("svojstva");
    }
    if (zip_close(arhiva) < 0) odustani("zatvaranje");

    zip_stat_t st;
    if (zip_source_stat(izvor, &st) < 0 || zip_source_open(izvor) < 0)
        Greska("čitanje", zip_source_error(izvor));
    QByteArray bajtovi(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    const zip_int64_t procitano =
        zip_source_read(izvor, bajtovi.data(), static_cast<zip_uint64_t>(bajtovi.size()));
    zip_source_close(izvor);
    if (procitano != static_cast<zip_int64_t>(bajtovi.size()))
        Greska("čitanje", zip_source_error(izvor));
    return bajtovi;
}
