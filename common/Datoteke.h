#pragma once
// Files the programs write and read: pictures, reports, batch input and
// output, their private working folders. One implementation per operating
// system (PlatformaDatoteke_posix.cpp, PlatformaDatoteke_windows.cpp); every
// caller -- the single run, the batch, the pictures, the reports, the window --
// goes through this interface, so each rule below is written once.
//
// Rules kept here:
// - a folder is hostile when others may write into it (sticky or not) or when
//   it belongs to another user than this user or root; a symbolic link in a
//   hostile folder that this user does not own is never followed ("… nije
//   sigurna"): its owner could have pointed it anywhere;
// - in the program's own folders nothing that already stands there is opened:
//   new files are created exclusively (no following of links, never a FIFO or
//   a device), or written in a private folder and linked into place;
// - a path the user names behaves as a shell redirection `>` would;
// - a file appears under its final name only complete (temporary name in the
//   same folder, then rename), or, where `>` would write in place (a file of
//   another user that this user may write), the data is written there;
// - failures carry the Croatian cause, never the C library's English text.
#include <chrono>
#include <cstdint>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "Greska.h"

// The Croatian cause of a failed system call (errno on POSIX, the C runtime's
// errno on Windows), lower case without a final full stop, e.g. "nema
// dovoljno prostora na disku".
std::string UzrokGreske(int kod);

// A file could not be written: what() is the cause alone (see UzrokGreske),
// for the caller to put behind its own sentence.
class EGreskaDatoteke : public EGreska {
  public:
    using EGreska::EGreska;
};

// What stands at a path.
enum class EVrstaPuta { Nema, Obicna, Mapa, Cijev, ZnakovniUredaj, Drugo };

// The cause of a wait on a file or FIFO ended by Ctrl+C, SIGTERM or SIGPIPE.
inline constexpr const char* UzrokPrekida = "prekinuto signalom";

// Writes `podaci` to the path a user named, as `> put` in a shell would:
// - missing: created atomically (a temporary file in the same folder, then
//   rename), mode 0666 less the umask;
// - a regular file this user owns: replaced atomically, keeping its mode;
// - a regular file of another user that this user may write: written in
//   place (its owner and mode stay), as `>` does;
// - a regular file this user may not write: refused ("pristup odbijen"), the
//   file left as it was -- also a read-only file of the user's own;
// - a symbolic link: the link stays and its target gets the content, except a
//   link this user does not own in a hostile folder (see above);
// - a FIFO or a character device: written into directly, never replaced; the
//   open waits for a reader, and Ctrl+C or SIGTERM end that wait
//   (UzrokPrekida);
// - a folder, a block device, a socket, a missing folder: refused.
// `sinkroniziraj` waits until the data is on the disk before the rename.
// Throws EGreskaDatoteke.
void ZapisiKaoPreusmjerenje(const std::string& put, std::string_view podaci,
                            bool sinkroniziraj = true);

// What stands where ZapisiKaoPreusmjerenje(put) would write, and whether it
// can: checked before long work (a report) so that it does not fail at its
// very end; nothing is created or opened for writing. Links are followed by
// the same rule; a link the rule refuses, or a loop, throws EGreskaDatoteke.
struct TMjestoPisanja {
    std::string Mapa;                    // the folder the file is finally in (links followed)
    bool MapaPostoji = true;
    EVrstaPuta Vrsta = EVrstaPuta::Nema; // what stands there now
    std::string Greska;                  // why the write would fail; empty when it would not
};
TMjestoPisanja ProvjeriPreusmjerenje(const std::string& put);

// A folder the program writes files into under names it makes itself (the
// batch's reports and picture folders). The folder is opened once: every
// name is then made inside that very folder, whatever is renamed or linked
// in its place afterwards. At a name the program makes, only nothing or a
// regular file may stand (a link is followed only by the rule above, to a
// regular file or nothing); anything else is refused without being opened, so
// a FIFO planted there never blocks the program.
class TMapaPrograma {
  public:
    // The folder `put` (the user's, or one made by Podmapa). Throws
    // EGreskaDatoteke.
    explicit TMapaPrograma(const std::string& put);
    ~TMapaPrograma();
    TMapaPrograma(TMapaPrograma&&) noexcept;
    TMapaPrograma(const TMapaPrograma&) = delete;
    TMapaPrograma& operator=(const TMapaPrograma&) = delete;

    // The subfolder `ime`, created when missing (mode 0777 less the umask);
    // an existing folder is used. Throws EGreskaDatoteke.
    TMapaPrograma Podmapa(const std::string& ime) const;
    // Writes the file `ime` with the shell-redirection rules for a regular
    // file (see ZapisiKaoPreusmjerenje). Throws EGreskaDatoteke.
    void Zapisi(const std::string& ime, std::string_view podaci, bool sinkroniziraj = true) const;
    // The folder's path as given, with a trailing separator (for messages).
    const std::string& Put() const { return Put_; }

  private:
    TMapaPrograma(int fd, std::string put, bool neprijateljska);
    int Fd_ = -1;
    std::string Put_;
    bool Neprijateljska_ = false;
};

// Reads a whole file the program made itself (in its private folder), or a
// design file: only a regular file is read, a FIFO or device standing there is
// refused without waiting. At most `najvise` + 1 bytes are read, so that the
// caller sees a file over its limit without holding all of it.
// Throws EGreskaDatoteke.
std::string ProcitajCijeluDatoteku(const std::string& put,
                                   std::size_t najvise = static_cast<std::size_t>(-1) - 1);

// Creates `put` exclusively (it must not exist, links are not followed),
// mode 0600, with `podaci`. Throws EGreskaDatoteke.
void ZapisiNovuDatoteku(const std::string& put, std::string_view podaci);

// Links the complete file `datoteka` into `mapa` (ending with '/') under the
// first free name osnova + n + nastavak (n = 1, 2, …): nothing standing in
// `mapa` is ever opened or replaced. Both must be on one file system. Returns
// the new path. Throws EGreskaDatoteke.
std::string UvediPodNovimImenom(const std::string& datoteka, const std::string& mapa,
                                const std::string& osnova, const std::string& nastavak);

// Creates the folder `put` with mode 0700 when missing (its missing parents
// too, private as well) and makes sure it is this user's own folder, not a
// link, private; returns it with a trailing '/'. Throws EGreska.
std::string OsigurajPrivatnuMapu(const std::string& put);

// A fresh private folder (mkdtemp-like, mode 0700; on Windows inside the
// per-user temporary folder, private already) inside `roditelj`, removed with
// everything in it when the object ends, whichever way the scope is left.
class TPrivatnaMapa {
  public:
    // Throws EGreska ("Nije moguće stvoriti privremenu mapu …").
    explicit TPrivatnaMapa(const std::string& roditelj);
    ~TPrivatnaMapa();
    TPrivatnaMapa(const TPrivatnaMapa&) = delete;
    TPrivatnaMapa& operator=(const TPrivatnaMapa&) = delete;
    // With a trailing '/'.
    const std::string& Put() const { return Mapa; }

  private:
    std::string Mapa;
};

// The name prefix of TPrivatnaMapa folders.
inline constexpr const char* PrefiksRadneMape = "nostrel-";

// The system's folder for temporary files: $TMPDIR when it names a folder,
// else /tmp (Windows: the user's temporary folder); with a trailing '/'.
std::string SistemskaPrivremenaMapa();

// Removes from `mapa` the regular files whose name `jeNase` accepts, that
// belong to this user and were not modified for `starost`; also this
// program's own working folders (PrefiksRadneMape) left behind by a killed
// run. Links, FIFOs and other users' entries are never touched. Errors are
// ignored: housekeeping never stops a report. Returns the number removed.
int UkloniStareDatoteke(const std::string& mapa, bool (*jeNase)(std::string_view ime),
                        std::chrono::seconds starost);

// What stands at `put`, following links.
EVrstaPuta VrstaPuta(const std::string& put);

// An input read once, front to back, in pieces: a file, a FIFO, a pipe,
// /dev/stdin. A FIFO opens at once; reading waits for its writer and for
// data, and Ctrl+C, SIGTERM and SIGPIPE (Platforma.h, UhvatiPrekid) end that
// wait -- also one that comes just before it: Citaj then returns 0.
class TUlazniTok {
  public:
    // Throws EGreskaDatoteke.
    explicit TUlazniTok(const std::string& put);
    ~TUlazniTok();
    TUlazniTok(const TUlazniTok&) = delete;
    TUlazniTok& operator=(const TUlazniTok&) = delete;
    // Up to `n` bytes into `cilj`; 0 at the end or when stopped
    // (PrekidZatrazen). Throws EGreskaDatoteke.
    std::size_t Citaj(char* cilj, std::size_t n);
    // The size of a regular file, -1 for a pipe, FIFO or device (for the
    // progress line: bytes read of the size).
    std::int64_t Velicina() const { return Velicina_; }
    // True when the input is the very file standard output writes into (a
    // batch reading its own results would never end).
    bool JeStandardniIzlaz() const;

  private:
    int Fd_ = -1;
    std::int64_t Velicina_ = -1;
    bool Ceka_ = false; // not a regular file: reads wait for data
};

// An entry of a folder listing, in the folder's own order.
struct TStavkaMape {
    std::string Ime;     // as the system holds it (UTF-8 on Windows, bytes on POSIX)
    EVrstaPuta Vrsta = EVrstaPuta::Nema; // following links; Nema for a dangling link
    std::string Greska;  // why the entry cannot be read, empty when it can
};
// Every entry of the folder `put` except "." and "..", each with what stands
// there (links followed: a dangling link, a loop or an entry that cannot be
// examined gets its cause in Greska). Throws EGreskaDatoteke when the folder
// cannot be read.
std::vector<TStavkaMape> SadrzajMape(const std::string& put);

// Standard output as the calculator writes it: buffered; into a pipe or FIFO
// in pieces the pipe takes at once, waiting for room in short steps, so that a
// reader that stops reading never holds the program past a stop request
// (PrekidZatrazen): after it no new line is begun, and a line already begun
// is finished only if the pipe takes the rest within DovrsetakRetka; the write
// then fails, as it does when the reader is gone. Elsewhere (a file, a
// terminal) written as it comes.
class TStandardniIzlaz : public std::streambuf {
  public:
    TStandardniIzlaz();
    ~TStandardniIzlaz() override;
    TStandardniIzlaz(const TStandardniIzlaz&) = delete;
    TStandardniIzlaz& operator=(const TStandardniIzlaz&) = delete;
    // The bytes standard output has taken so far, and whether they end
    // inside a line (its '\n' not taken).
    std::uint64_t Predano() const { return Predano_; }
    bool UsredRetka() const { return UsredRetka_; }

  protected:
    int_type overflow(int_type znak) override;
    std::streamsize xsputn(const char* podaci, std::streamsize n) override;
    int sync() override;

  private:
    bool Isprazni();
    bool Pisi(const char* podaci, std::size_t n);
    std::vector<char> Spremnik_;
    bool Cijev_ = false;
    std::uint64_t Predano_ = 0;
    bool UsredRetka_ = false;
    // Stopped: only the rest of the line begun may still go, until Rok_.
    bool Zaustavljen_ = false;
    std::chrono::steady_clock::time_point Rok_{};
};

// How long a stopped program waits for a pipe to take the rest of a line it
// has begun: a reader that is still reading gets whole lines; one that has
// stopped for good holds the stop no longer than this.
inline constexpr std::chrono::milliseconds DovrsetakRetka{2000};

// The platform's part of TStandardniIzlaz: whether standard output is a pipe
// or FIFO, and writing `n` bytes to it; returns how many it took: all of them
// unless the output failed or, in a pipe, a stop was requested
// (PrekidZatrazen) -- or, when `rok` is given, that time has come, whatever
// the stop.
bool StandardniIzlazJeCijev();
std::size_t PisiNaStandardniIzlaz(const char* podaci, std::size_t n, bool cijev,
                                  const std::chrono::steady_clock::time_point* rok = nullptr);
