// The file layer on Windows (mingw-w64, also under Wine): see Datoteke.h.
// Paths are UTF-8 outside and wide inside. Windows has no FIFOs in folders and
// no symbolic links an ordinary user can make; the per-user temporary folder
// is private already. A file is still complete under its final name only
// (temporary file beside it, then MoveFileEx), and a read-only file is
// refused as `>` refuses it.
#include <windows.h>
// windows.h first.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include "Datoteke.h"
#include "OpisnikDatoteke.h"
#include "Platforma.h"

namespace fs = std::filesystem;

namespace {

// Upper bound on the numbered names `UvediPodNovimImenom` tries, from 1 through 10000.
constexpr int NajviseImena = 10000;
// How many random names are tried for a temporary file or a private folder before giving up.
constexpr int NajvisePokusaja = 100;
// 65536 bytes: the read buffer of `ProcitajCijeluDatoteku`; `Citaj` allows 64 of these (4 MiB) per
// call.
constexpr unsigned VelicinaKomada = 1 << 16;

// Turns an errno value into the file-layer exception, carrying the text `UzrokGreske` gives for
// it.
[[noreturn]] void Baci(int kod) {
    throw EGreskaDatoteke(UzrokGreske(kod));
}

// The C runtime's errno for the last Win32 failure.
int KodWin32() {
    // Reads the thread's last Win32 error, so it must run right after the failing call, before any
    // other Win32 call replaces that error. Codes not listed become EIO.
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}

// Closing function handed to `TOpisnikDatoteke`, so a `TOpisnik` closes its CRT descriptor with
// `_close`.
int ZatvoriOpisnik(int fd) {
    return _close(fd);
}
using TOpisnik = TOpisnikDatoteke<ZatvoriOpisnik>;

// `_write` can write fewer bytes than asked, so this loops until everything is out. Each call is
// capped at 1 GiB because `_write` takes an unsigned count; 3 GiB of data goes out as three 1 GiB
// writes. A return of zero is thrown as EIO, so the loop cannot spin forever.
void PisiSve(int fd, std::string_view podaci) {
    const char* p = podaci.data();
    std::size_t ostalo = podaci.size();
    while (ostalo > 0) {
        const unsigned komad = ostalo > (1u << 30) ? (1u << 30) : static_cast<unsigned>(ostalo);
        const int n = _write(fd, p, komad);
        if (n < 0) Baci(errno);
        if (n == 0) Baci(EIO);
        p += n;
        ostalo -= static_cast<std::size_t>(n);
    }
}

// Builds a dot and six hex digits, such as ".0a1b2c". The value is the thread's own generator,
// seeded from `random_device`, plus a process-wide counter, masked to 24 bits.
std::string SlucajniSufiks() {
    static std::atomic<unsigned> brojac{0};
    thread_local std::mt19937 generator{std::random_device{}()};
    char t[16];
    std::snprintf(t, sizeof t, ".%06x", (generator() + brojac.fetch_add(1)) & 0xFFFFFFu);
    return t;
}

// Writes the file `put` (a regular file or nothing there) through a
// temporary file beside it and a replacing move.
void ZapisiAtomski(const fs::path& put, std::string_view podaci, bool sinkroniziraj) {
    // The `error_code` overload does not throw. A status that cannot be read leaves neither a
    // folder nor an existing file, so the write goes ahead.
    std::error_code ec;
    const fs::file_status st = fs::status(put, ec);
    if (fs::is_directory(st)) Baci(EISDIR);
    // Read-only and non-regular targets are refused before any temporary file exists, so nothing
    // is left to clean up.
    if (fs::exists(st)) {
        const DWORD atributi = GetFileAttributesW(put.c_str());
        if (atributi != INVALID_FILE_ATTRIBUTES && (atributi & FILE_ATTRIBUTE_READONLY))
            Baci(EACCES);
        if (!fs::is_regular_file(st)) throw EGreskaDatoteke("to nije obična datoteka");
    }
    fs::path privremena;
    TOpisnik f;
    // Tries up to 100 names. `_O_EXCL` never opens a file that is already there. EEXIST moves on
    // to the next name, and any other error throws at once. The name is "." plus the target's name
    // plus a suffix in the same folder, so "izvjestaj.txt" becomes ".izvjestaj.txt.0a1b2c".
    // Keeping it beside the target keeps the move on one volume.
    for (int pokusaj = 0; pokusaj < NajvisePokusaja && f.Fd < 0; ++pokusaj) {
        std::string ime(1, '.');
        ime += Utf8IzPuta(put.filename());
        ime += SlucajniSufiks();
        privremena = put.parent_path() / PutIzUtf8(ime);
        f.Fd = _wopen(privremena.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                      _S_IREAD | _S_IWRITE);
        if (f.Fd < 0 && errno != EEXIST) Baci(errno);
    }
    // Every one of the attempts met an existing name.
    if (f.Fd < 0) Baci(EEXIST);
    try {
        PisiSve(f.Fd, podaci);
        // `_commit` flushes the data to disk only when the caller asks for it.
        if (sinkroniziraj && _commit(f.Fd) != 0) Baci(errno);
        // Closed before the move, so the move does not meet this descriptor still open on the
        // file.
        f.Zatvori();
        // REPLACE_EXISTING lets the move overwrite the target. WRITE_THROUGH makes the call return
        // only once the move is flushed.
        if (!MoveFileExW(privremena.c_str(), put.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            Baci(KodWin32());
    } catch (...) {
        // On any failure, including the move, the temporary file is removed and the error is
        // rethrown, leaving the target as it was.
        _wunlink(privremena.c_str());
        throw;
    }
}

// `none` comes from a status that could not be read and is reported as absent. Any type not listed
// is reported as `Drugo`.
EVrstaPuta Vrsta(const fs::file_status& st) {
    switch (st.type()) {
    case fs::file_type::not_found:
    case fs::file_type::none:
        return EVrstaPuta::Nema;
    case fs::file_type::regular:
        return EVrstaPuta::Obicna;
    case fs::file_type::directory:
        return EVrstaPuta::Mapa;
    case fs::file_type::fifo:
        return EVrstaPuta::Cijev;
    case fs::file_type::character:
        return EVrstaPuta::ZnakovniUredaj;
    default:
        return EVrstaPuta::Drugo;
    }
}

} // namespace

void ZapisiKaoPreusmjerenje(const std::string& put, std::string_view podaci, bool sinkroniziraj) {
    // An empty path is refused as ENOENT before any path conversion.
    if (put.empty()) Baci(ENOENT);
    const fs::path p = PutIzUtf8(put);
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    // Character devices are opened and written in place, without the temporary file and move used
    // for files.
    if (st.type() == fs::file_type::character) {
        // NUL, CON: written into, never replaced.
        TOpisnik f(_wopen(p.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT));
        if (f.Fd < 0) Baci(errno);
        PisiSve(f.Fd, podaci);
        f.Zatvori();
        return;
    }
    // The containing folder must exist. A bare name such as "out.txt" has an empty parent and is
    // checked against ".".
    if (!fs::is_directory(p.parent_path().empty() ? fs::path(L".") : p.parent_path(), ec))
        Baci(ENOENT);
    ZapisiAtomski(p, podaci, sinkroniziraj);
}

// Makes the same checks as a real write without touching anything. If the folder is missing, it
// returns early with `MapaPostoji` false and `Vrsta` not filled. Otherwise a folder gives EISDIR
// and a read-only file gives EACCES, as `ZapisiAtomski` would throw.
TMjestoPisanja ProvjeriPreusmjerenje(const std::string& put) {
    TMjestoPisanja m;
    const fs::path p = PutIzUtf8(put);
    const fs::path mapa = p.parent_path().empty() ? fs::path(L".") : p.parent_path();
    m.Mapa = Utf8IzPuta(mapa);
    std::error_code ec;
    if (!fs::is_directory(mapa, ec)) {
        m.MapaPostoji = false;
        m.Greska = UzrokGreske(ENOENT);
        return m;
    }
    m.Vrsta = Vrsta(fs::status(p, ec));
    if (m.Vrsta == EVrstaPuta::Mapa) {
        m.Greska = UzrokGreske(EISDIR);
    } else if (m.Vrsta == EVrstaPuta::Obicna) {
        const DWORD atributi = GetFileAttributesW(p.c_str());
        if (atributi != INVALID_FILE_ATTRIBUTES && (atributi & FILE_ATTRIBUTE_READONLY))
            m.Greska = UzrokGreske(EACCES);
    }
    return m;
}

TMapaPrograma::TMapaPrograma(int fd, std::string put, bool neprijateljska)
    : Fd_(fd), Put_(std::move(put)), Neprijateljska_(neprijateljska) {
    // A trailing '/' lets names be appended directly, as in `Put_ + ime`.
    if (Put_.empty() || Put_.back() != '/') Put_ += '/';
}

// An empty path means the current folder. A path that exists but is not a folder gives ENOTDIR,
// and a missing one gives ENOENT. A trailing '\' is accepted as a separator too.
TMapaPrograma::TMapaPrograma(const std::string& put) : Put_(put.empty() ? "." : put) {
    std::error_code ec;
    if (!fs::is_directory(PutIzUtf8(Put_), ec)) Baci(fs::exists(PutIzUtf8(Put_), ec) ? ENOTDIR : ENOENT);
    if (Put_.back() != '/' && Put_.back() != '\\') Put_ += '/';
}

TMapaPrograma::~TMapaPrograma() = default;

TMapaPrograma::TMapaPrograma(TMapaPrograma&& o) noexcept
    : Fd_(o.Fd_), Put_(std::move(o.Put_)), Neprijateljska_(o.Neprijateljska_) {}

TMapaPrograma TMapaPrograma::Podmapa(const std::string& ime) const {
    // Only a single name component is allowed. Separators, "." and ".." are refused, so the result
    // stays directly under `Put_`.
    if (ime.empty() || ime.find_first_of("/\\") != std::string::npos || ime == "." || ime == "..")
        Baci(EINVAL);
    const fs::path p = PutIzUtf8(Put_ + ime);
    std::error_code ec;
    // The result of creation is ignored and the check below decides, so a folder that already
    // exists is accepted.
    fs::create_directory(p, ec);
    if (!fs::is_directory(p, ec)) {
        if (fs::exists(p, ec)) throw EGreskaDatoteke("to nije mapa");
        Baci(ENOENT);
    }
    // The subfolder object carries no descriptor (-1) and is not marked `Neprijateljska_`.
    return TMapaPrograma(-1, Put_ + ime, false);
}

void TMapaPrograma::Zapisi(const std::string& ime, std::string_view podaci,
                           bool sinkroniziraj) const {
    // Same single-name rule as `Podmapa`, then the write through a temporary file and a move.
    if (ime.empty() || ime.find_first_of("/\\") != std::string::npos || ime == "." || ime == "..")
        Baci(EINVAL);
    ZapisiAtomski(PutIzUtf8(Put_ + ime), podaci, sinkroniziraj);
}

// Reads at most `najvise + 1` bytes, so a result longer than `najvise` tells the caller the file
// is over the limit. With `najvise` 10 and a 20-byte file, it returns 11 bytes. Anything that is
// not a regular file is refused after opening.
std::string ProcitajCijeluDatoteku(const std::string& put, const std::size_t najvise) {
    TOpisnik f(_wopen(PutIzUtf8(put).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT));
    if (f.Fd < 0) Baci(errno);
    struct _stat64 st {};
    if (_fstat64(f.Fd, &st) != 0) Baci(errno);
    if ((st.st_mode & _S_IFMT) != _S_IFREG) throw EGreskaDatoteke("to nije obična datoteka");
    std::string sadrzaj;
    sadrzaj.reserve(std::min(static_cast<std::size_t>(st.st_size), najvise + 1));
    std::vector<char> komad(VelicinaKomada);
    // Each read asks for at most what remains up to `najvise + 1`, so the string never grows past
    // that.
    while (sadrzaj.size() <= najvise) {
        const int n = _read(f.Fd, komad.data(),
                            static_cast<unsigned>(std::min<std::size_t>(VelicinaKomada, najvise + 1 - sadrzaj.size())));
        if (n < 0) Baci(errno);
        if (n == 0) break;
        sadrzaj.append(komad.data(), static_cast<std::size_t>(n));
    }
    return sadrzaj;
}

void ZapisiNovuDatoteku(const std::string& put, std::string_view podaci) {
    const fs::path p = PutIzUtf8(put);
    // `_O_EXCL` makes this fail with EEXIST if the name is taken. The data is written in place,
    // with no temporary file.
    TOpisnik f(_wopen(p.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                      _S_IREAD | _S_IWRITE));
    if (f.Fd < 0) Baci(errno);
    try {
        PisiSve(f.Fd, podaci);
        f.Zatvori();
    } catch (...) {
        // Removes only the file this call created, since an existing one would have failed the
        // open.
        _wunlink(p.c_str());
        throw;
    }
}

// Tries `mapa + osnova + n + nastavak` for n from 1 upward; "dir/", "kopija", 3 and ".txt" give
// "dir/kopija3.txt". A hard link copies no data. If linking fails for a reason other than a taken
// name, such as another volume, the file is copied instead, with fail-if-exists set. A taken name
// moves on to the next n, and any other failure throws.
std::string UvediPodNovimImenom(const std::string& datoteka, const std::string& mapa,
                                const std::string& osnova, const std::string& nastavak) {
    const fs::path izvor = PutIzUtf8(datoteka);
    for (int n = 1; n <= NajviseImena; ++n) {
        const std::string put = mapa + osnova + std::to_string(n) + nastavak;
        const fs::path cilj = PutIzUtf8(put);
        // Neither call replaces what stands under the name.
        if (CreateHardLinkW(cilj.c_str(), izvor.c_str(), nullptr)) return put;
        if (GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS) continue;
        if (CopyFileW(izvor.c_str(), cilj.c_str(), TRUE)) return put;
        if (GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS) continue;
        Baci(KodWin32());
    }
    Baci(EEXIST);
}

std::string OsigurajPrivatnuMapu(const std::string& put) {
    std::error_code ec;
    // Errors from creating the chain are ignored. Only the final check decides, so a folder that
    // already exists is fine.
    fs::create_directories(PutIzUtf8(put), ec);
    if (!fs::is_directory(PutIzUtf8(put), ec))
        throw EGreska("Nije moguće stvoriti privremenu mapu " + put + ".");
    return put.back() == '/' || put.back() == '\\' ? put : put + "/";
}

TPrivatnaMapa::TPrivatnaMapa(const std::string& roditelj) {
    std::string osnova = roditelj;
    if (osnova.empty() || (osnova.back() != '/' && osnova.back() != '\\')) osnova += '/';
    for (int pokusaj = 0; pokusaj < NajvisePokusaja; ++pokusaj) {
        // Folder name: `PrefiksRadneMape` plus six hex digits (the suffix without its dot). This
        // is the shape `UkloniStareDatoteke` looks for.
        const std::string put = osnova + PrefiksRadneMape + SlucajniSufiks().substr(1);
        if (CreateDirectoryW(PutIzUtf8(put).c_str(), nullptr)) {
            Mapa = put + "/";
            return;
        }
        // Only a name collision is retried. Any other failure leaves the loop and is reported with
        // that last error.
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    throw EGreska("Nije moguće stvoriti privremenu mapu u " + roditelj + ": " +
                  UzrokGreske(KodWin32()) + ".");
}

TPrivatnaMapa::~TPrivatnaMapa() {
    std::error_code ec;
    // Removes the whole tree. Errors are ignored so the destructor never throws.
    fs::remove_all(PutIzUtf8(Mapa), ec);
}

std::string SistemskaPrivremenaMapa() {
    wchar_t put[MAX_PATH + 2] = {};
    // The buffer leaves room for the longest result plus its terminator. A return of zero means
    // failure and falls back to ".".
    const DWORD n = GetTempPathW(MAX_PATH + 1, put);
    std::string mapa = n > 0 ? Utf8IzPuta(fs::path(put)) : std::string(".");
    if (mapa.back() != '/' && mapa.back() != '\\') mapa += '/';
    return mapa;
}

// Removes entries older than `starost`: files that `jeNase` accepts, and work folders named as
// `TPrivatnaMapa` names them. Returns how many were removed. An error while listing just ends the
// loop.
int UkloniStareDatoteke(const std::string& mapa, bool (*jeNase)(std::string_view ime),
                        std::chrono::seconds starost) {
    const std::string prefiksMape = PrefiksRadneMape;
    const auto granica = fs::file_time_type::clock::now() - starost;
    int uklonjeno = 0;
    std::error_code ec;
    for (fs::directory_iterator it(PutIzUtf8(mapa), ec), kraj; !ec && it != kraj; it.increment(ec)) {
        const std::string ime = Utf8IzPuta(it->path().filename());
        const bool datoteka = jeNase(ime);
        const bool radna = ime.size() == prefiksMape.size() + 6 && ime.rfind(prefiksMape, 0) == 0;
        if (!datoteka && !radna) continue;
        std::error_code ec2;
        // `symlink_status` does not follow links, so a link with a matching name is neither a
        // regular file nor a folder here and is left alone.
        const fs::file_status st = it->symlink_status(ec2);
        // Entries whose status or time cannot be read are skipped, as are those newer than the
        // limit.
        if (ec2 || it->last_write_time(ec2) > granica || ec2) continue;
        if (datoteka && fs::is_regular_file(st)) {
            if (fs::remove(it->path(), ec2) && !ec2) ++uklonjeno;
        } else if (radna && fs::is_directory(st)) {
            if (fs::remove_all(it->path(), ec2) > 0 && !ec2) ++uklonjeno;
        }
    }
    return uklonjeno;
}

EVrstaPuta VrstaPuta(const std::string& put) {
    std::error_code ec;
    return Vrsta(fs::status(PutIzUtf8(put), ec));
}

// Opens the file read-only. When `_fstat64` fails or the path is a folder, the descriptor is
// closed here, because the destructor does not run for a constructor that throws. `Velicina_` is
// set only for regular files.
TUlazniTok::TUlazniTok(const std::string& put) {
    Fd_ = _wopen(PutIzUtf8(put).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (Fd_ < 0) Baci(errno);
    struct _stat64 st {};
    if (_fstat64(Fd_, &st) != 0) {
        const int kod = errno;
        _close(Fd_);
        Fd_ = -1;
        Baci(kod);
    }
    if ((st.st_mode & _S_IFMT) == _S_IFDIR) {
        _close(Fd_);
        Fd_ = -1;
        Baci(EISDIR);
    }
    if ((st.st_mode & _S_IFMT) == _S_IFREG) Velicina_ = static_cast<std::int64_t>(st.st_size);
}

TUlazniTok::~TUlazniTok() {
    if (Fd_ >= 0) _close(Fd_);
}

std::size_t TUlazniTok::Citaj(char* cilj, std::size_t n) {
    // A requested stop returns 0, the same as end of input.
    if (PrekidZatrazen()) return 0;
    // Capped at 4 MiB per call because `_read` takes an unsigned count, so callers must expect
    // short reads.
    const unsigned trazeno = n > VelicinaKomada * 64 ? VelicinaKomada * 64 : static_cast<unsigned>(n);
    const int r = _read(Fd_, cilj, trazeno);
    if (r < 0) Baci(errno);
    return static_cast<std::size_t>(r);
}

// Tells whether this input is the very file standard output is redirected to, by matching volume
// serial and file index. Returns false when standard output is not a disk file.
bool TUlazniTok::JeStandardniIzlaz() const {
    BY_HANDLE_FILE_INFORMATION ulaz {}, izlaz {};
    const HANDLE hu = reinterpret_cast<HANDLE>(_get_osfhandle(Fd_));
    const HANDLE hi = GetStdHandle(STD_OUTPUT_HANDLE);
    if (hi == nullptr || hi == INVALID_HANDLE_VALUE || GetFileType(hi) != FILE_TYPE_DISK) return false;
    return GetFileInformationByHandle(hu, &ulaz) && GetFileInformationByHandle(hi, &izlaz) &&
           ulaz.dwVolumeSerialNumber == izlaz.dwVolumeSerialNumber &&
           ulaz.nFileIndexHigh == izlaz.nFileIndexHigh && ulaz.nFileIndexLow == izlaz.nFileIndexLow;
}

std::vector<TStavkaMape> SadrzajMape(const std::string& put) {
    std::vector<TStavkaMape> stavke;
    std::error_code ec;
    fs::directory_iterator it(PutIzUtf8(put), ec), kraj;
    // Each entry's status follows links, so a link to nothing reports `not_found` and gets its own
    // message. Other status errors become EACCES or EIO on that entry alone.
    for (; !ec && it != kraj; it.increment(ec)) {
        TStavkaMape s;
        s.Ime = Utf8IzPuta(it->path().filename());
        std::error_code ec2;
        const fs::file_status st = it->status(ec2);
        if (ec2 && st.type() != fs::file_type::not_found)
            s.Greska = UzrokGreske(ec2.value() == ERROR_ACCESS_DENIED ? EACCES : EIO);
        else if (st.type() == fs::file_type::not_found)
            s.Greska = "simbolička veza ne vodi nikamo";
        else
            s.Vrsta = Vrsta(st);
        stavke.push_back(std::move(s));
    }
    // An error while listing throws, and the entries gathered so far are dropped.
    if (ec) Baci(ec.value() == ERROR_ACCESS_DENIED ? EACCES : ENOENT);
    return stavke;
}

// No FIFOs in Windows folders, and a console or pipe write returns when taken:
// written through the C runtime, which keeps text mode's CRLF line ends.
bool StandardniIzlazJeCijev() {
    return false;
}

std::size_t PisiNaStandardniIzlaz(const char* podaci, std::size_t n, bool,
                                  const std::chrono::steady_clock::time_point*) {
    // The bool and the deadline are ignored. The count from `fwrite` is returned only if the flush
    // succeeds, otherwise 0.
    const std::size_t w = std::fwrite(podaci, 1, n, stdout);
    return std::fflush(stdout) == 0 ? w : 0;
}
