#pragma once
// Files the program writes: pictures, reports, their private working folders.
// Every system call on files lives behind this interface (Datoteke.cpp).
//
// Rules kept here:
// - in the program's own folders nothing that already stands there is opened:
//   new files are created exclusively (no following of links, never a FIFO or
//   a device), or written in a private folder and linked into place;
// - a path the user names behaves as a shell redirection would;
// - a file appears under its final name only complete (temporary name in the
//   same folder, then rename);
// - failures carry the Croatian cause, never the C library's English text.
#include <chrono>
#include <string>
#include <string_view>

#include "Greska.h"

// The Croatian cause of a failed system call (errno), lower case without a
// final full stop, e.g. "nema dovoljno prostora na disku".
std::string UzrokGreske(int kod);

// A file could not be written: what() is the cause alone (see UzrokGreske),
// for the caller to put behind its own sentence.
class EGreskaDatoteke : public EGreska {
  public:
    using EGreska::EGreska;
};

// Writes `podaci` to the path a user named, as `> put` in a shell would:
// - missing or a regular file: replaced atomically (a temporary file in the
//   same folder, then rename); an existing file keeps its permissions, a new
//   one gets 0666 less the umask;
// - a symbolic link: the link stays and its target gets the content, except a
//   link of another user in a folder that others may write and that is marked
//   sticky (such as /tmp), which the kernel's protected-symlinks rule would
//   refuse as well ("… nije sigurna");
// - a FIFO or a character device: written into directly, never replaced;
// - a folder, a block device, a socket, a missing folder: refused.
// `sinkroniziraj` waits until the data is on the disk before the rename.
// Throws EGreskaDatoteke.
void ZapisiKaoPreusmjerenje(const std::string& put, std::string_view podaci,
                            bool sinkroniziraj = true);

// Reads a whole file the program made itself (in its private folder).
// Throws EGreskaDatoteke.
std::string ProcitajCijeluDatoteku(const std::string& put);

// Creates `put` exclusively (it must not exist, links are not followed),
// mode 0600, with `podaci`. Throws EGreskaDatoteke.
void ZapisiNovuDatoteku(const std::string& put, std::string_view podaci);

// Links the complete file `datoteka` into `mapa` (ending with '/') under the
// first free name osnova + n + nastavak (n = 1, 2, …): nothing standing in
// `mapa` is ever opened or replaced. Both must be on one file system. Returns
// the new path. Throws EGreskaDatoteke.
std::string UvediPodNovimImenom(const std::string& datoteka, const std::string& mapa,
                                const std::string& osnova, const std::string& nastavak);

// A fresh private folder (mkdtemp, mode 0700) inside `roditelj`, removed with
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
// else /tmp; with a trailing '/'.
std::string SistemskaPrivremenaMapa();

// Removes from `mapa` the regular files whose name `jeNase` accepts, that
// belong to this user and were not modified for `starost`; also this
// program's own working folders (PrefiksRadneMape) left behind by a killed
// run. Links, FIFOs and other users' entries are never touched. Errors are
// ignored: housekeeping never stops a report. Returns the number removed.
int UkloniStareDatoteke(const std::string& mapa, bool (*jeNase)(std::string_view ime),
                        std::chrono::seconds starost);

// What stands at `put`, following links.
enum class EVrstaPuta { Nema, Obicna, Mapa, Cijev, ZnakovniUredaj, Drugo };
EVrstaPuta VrstaPuta(const std::string& put);
