// The file layer on POSIX systems (Linux): see Datoteke.h for the rules.
// Names are resolved relative to an open folder (the *at calls), so a folder
// checked once is the folder written into, whatever is swapped in its place.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <random>
#include <vector>

#include "Datoteke.h"
#include "OpisnikDatoteke.h"
#include "Platforma.h"

namespace {

constexpr int NajviseVeza = 40; // as the kernel's MAXSYMLINKS
constexpr int NajviseImena = 10000;
constexpr int NajvisePokusaja = 100;
constexpr std::size_t NajduljeIme = 255;
constexpr std::size_t DuljinaSufiksa = 7; // ".XXXXXX"
constexpr std::size_t VelicinaKomada = 1 << 16;
constexpr int KorakProvjere = 100; // ms

[[noreturn]] void Baci(int kod) {
    throw EGreskaDatoteke(UzrokGreske(kod));
}

std::string MapaOd(const std::string& put) {
    const auto kosa = put.find_last_of('/');
    if (kosa == std::string::npos) return ".";
    if (kosa == 0) return "/";
    return put.substr(0, kosa);
}

std::string ImeOd(const std::string& put) {
    const auto kosa = put.find_last_of('/');
    return kosa == std::string::npos ? put : put.substr(kosa + 1);
}

int ZatvoriOpisnik(int fd) {
    return ::close(fd);
}
using TOpisnik = TOpisnikDatoteke<ZatvoriOpisnik>;

// Waits until `fd` is ready for `dogadjaji` (POLLIN, POLLOUT), or only for
// `rokMs` when `fd` is -1; false when a stop request ends the wait. The stop
// signals are blocked while the request is looked at and let in only inside
// ppoll, so a signal that comes just before the wait still ends it (a plain
// blocking call would sleep on, the signal already spent).
bool CekajSpremnost(int fd, short dogadjaji, int rokMs) {
    sigset_t signali, stara;
    sigemptyset(&signali);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        sigaddset(&signali, s);
    pthread_sigmask(SIG_BLOCK, &signali, &stara);
    bool spremno = true;
    for (;;) {
        if (PrekidZatrazen()) {
            spremno = false;
            break;
        }
        // Without a deadline, still a look at the request every step: a
        // thread that does not take the signals learns of the stop so.
        const int korak = rokMs >= 0 ? rokMs : KorakProvjere;
        pollfd p{fd, dogadjaji, 0};
        const timespec rok{korak / 1000, (korak % 1000) * 1000000L};
        const int r = ::ppoll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0, &rok, &stara);
        if (r > 0 || (r == 0 && rokMs >= 0) || (r < 0 && errno != EINTR)) break;
    }
    pthread_sigmask(SIG_SETMASK, &stara, nullptr);
    return spremno;
}

// 0 when everything was written, else the errno of the failure.
int PisiSveKod(int fd, std::string_view podaci) {
    const char* p = podaci.data();
    std::size_t ostalo = podaci.size();
    while (ostalo > 0) {
        const ssize_t n = ::write(fd, p, ostalo);
        if (n < 0) {
            // A FIFO opened without waiting, full: wait for room, as long as
            // no stop is asked (a reader that does not read).
            if (errno == EAGAIN) {
                if (!CekajSpremnost(fd, POLLOUT, -1)) return EINTR;
                continue;
            }
            if (errno == EINTR && !PrekidZatrazen()) continue;
            return errno;
        }
        if (n == 0) return EIO;
        p += n;
        ostalo -= static_cast<std::size_t>(n);
    }
    return 0;
}

void PisiSve(int fd, std::string_view podaci) {
    if (const int kod = PisiSveKod(fd, podaci)) Baci(kod);
}

// A reader that closed its end of a FIFO must not end the whole program with
// SIGPIPE: the write fails with EPIPE instead, and a SIGPIPE left pending for
// this thread is taken away before the old mask returns.
void PisiBezSigpipe(int fd, std::string_view podaci) {
    sigset_t pipe, stara;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &stara);
    const int kod = PisiSveKod(fd, podaci);
    if (kod == EPIPE) {
        const timespec odmah{0, 0};
        while (sigtimedwait(&pipe, nullptr, &odmah) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &stara, nullptr);
    if (kod) Baci(kod);
}

mode_t ModNoveDatoteke() {
    static mode_t mod = 0;
    static std::once_flag jednom;
    std::call_once(jednom, [] {
        const mode_t maska = ::umask(0);
        ::umask(maska);
        mod = 0666 & ~maska;
    });
    return mod;
}

// Others may write into the folder (sticky or not), or it belongs to another
// user than this one or root: whoever else owns or writes it could have
// placed any link in it.
bool JeNeprijateljska(const struct stat& mapa) {
    return (mapa.st_mode & S_IWOTH) != 0 || (mapa.st_uid != ::geteuid() && mapa.st_uid != 0);
}

TOpisnik OtvoriMapu(int od, const std::string& put) {
    TOpisnik m(::openat(od, put.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (m.Fd < 0) Baci(errno);
    return m;
}

std::string SlucajniSufiks() {
    static std::atomic<unsigned> brojac{0};
    thread_local std::mt19937 generator{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    static constexpr char Znakovi[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<int> znak(0, 61);
    std::string s = ".";
    const unsigned b = brojac.fetch_add(1);
    for (std::size_t i = 1; i < DuljinaSufiksa; ++i)
        s += Znakovi[(static_cast<unsigned>(znak(generator)) + b) % 62];
    return s;
}

// A new file beside `ime` in the folder `mapa`, created exclusively (mode
// 0600 until it is complete); its name goes into `privremeno`.
TOpisnik NovaPrivremena(int mapa, const std::string& ime, std::string& privremeno) {
    std::string osnova = "." + ime;
    if (osnova.size() > NajduljeIme - DuljinaSufiksa) osnova.resize(NajduljeIme - DuljinaSufiksa);
    for (int pokusaj = 0; pokusaj < NajvisePokusaja; ++pokusaj) {
        privremeno = osnova + SlucajniSufiks();
        TOpisnik f(::openat(mapa, privremeno.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (f.Fd >= 0) return f;
        if (errno != EEXIST) Baci(errno);
    }
    Baci(EEXIST);
}

// `ime` in `mapa` is missing or this user's own regular file (`postojeca`):
// the content goes to a temporary file beside it and is renamed over it only
// when complete.
void ZapisiAtomski(int mapa, const std::string& ime, std::string_view podaci, bool sinkroniziraj,
                   const struct stat* postojeca) {
    std::string privremeno;
    TOpisnik f = NovaPrivremena(mapa, ime, privremeno);
    try {
        PisiSve(f.Fd, podaci);
        if (postojeca) {
            // The group of a setgid folder, then the file's own mode.
            if (postojeca->st_gid != ::getegid()) (void)::fchown(f.Fd, static_cast<uid_t>(-1), postojeca->st_gid);
            if (::fchmod(f.Fd, postojeca->st_mode & 07777) != 0) Baci(errno);
        } else if (::fchmod(f.Fd, ModNoveDatoteke()) != 0) {
            Baci(errno);
        }
        if (sinkroniziraj && ::fsync(f.Fd) != 0) Baci(errno);
        f.Zatvori();
        if (::renameat(mapa, privremeno.c_str(), mapa, ime.c_str()) != 0) Baci(errno);
    } catch (...) {
        ::unlinkat(mapa, privremeno.c_str(), 0);
        throw;
    }
}

// An existing regular file, as `>` treats it: opened for writing (refused
// when the user may not write it); the user's own file is then replaced
// atomically keeping its mode, another user's file written in place.
void ZapisiPostojecu(int mapa, const std::string& ime, std::string_view podaci, bool sinkroniziraj,
                     const struct stat& st) {
    // O_NONBLOCK: a FIFO swapped in since the look is refused, not waited on.
    TOpisnik f(::openat(mapa, ime.c_str(),
                        O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (f.Fd < 0) Baci(errno == ENXIO ? ENOENT : errno);
    struct stat otvorena {};
    if (::fstat(f.Fd, &otvorena) != 0) Baci(errno);
    if (!S_ISREG(otvorena.st_mode) || otvorena.st_ino != st.st_ino || otvorena.st_dev != st.st_dev)
        throw EGreskaDatoteke("datoteka je zamijenjena tijekom pisanja");
    // The user's own file in a folder the user may write: replaced whole.
    // (In a folder the user may not write, `>` still writes the file: so do we.)
    if (otvorena.st_uid == ::geteuid() && ::faccessat(mapa, ".", W_OK | X_OK, AT_EACCESS) == 0) {
        f.Zatvori();
        ZapisiAtomski(mapa, ime, podaci, sinkroniziraj, &otvorena);
        return;
    }
    if (::ftruncate(f.Fd, 0) != 0) Baci(errno);
    PisiSve(f.Fd, podaci);
    if (sinkroniziraj && ::fsync(f.Fd) != 0) Baci(errno);
    f.Zatvori();
}

// A FIFO or a character device: written into where it stands. The open waits
// for a reader; a stop request ends the wait. `slijedi`: `ime` is a link that
// only the kernel can follow (see Razrijesi).
void ZapisiUUredjaj(int mapa, const std::string& ime, std::string_view podaci, bool slijedi) {
    constexpr int KorakCekanja = 100; // ms between looks for a FIFO's reader
    // No O_TRUNC and no O_CREAT: only what stands there now is written into.
    // O_NONBLOCK: a FIFO without a reader is looked at again and again (its
    // open cannot be waited on with the signals let in only while waiting).
    const int nacin = O_WRONLY | O_NONBLOCK | (slijedi ? 0 : O_NOFOLLOW) | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    for (;;) {
        fd = ::openat(mapa, ime.c_str(), nacin);
        if (fd >= 0) break;
        if (errno != ENXIO && errno != EINTR) Baci(errno);
        if (!CekajSpremnost(-1, 0, KorakCekanja)) Baci(EINTR);
    }
    TOpisnik f(fd);
    struct stat st {};
    if (::fstat(f.Fd, &st) != 0) Baci(errno);
    // Swapped for something else between the look and the open.
    if (!S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))
        throw EGreskaDatoteke("datoteka je zamijenjena tijekom pisanja");
    // A device is written as it always was (blocking); a FIFO's writes wait
    // for room through CekajSpremnost.
    if (S_ISCHR(st.st_mode)) {
        const int zastavice = ::fcntl(f.Fd, F_GETFL);
        if (zastavice >= 0) ::fcntl(f.Fd, F_SETFL, zastavice & ~O_NONBLOCK);
    }
    PisiBezSigpipe(f.Fd, podaci);
    f.Zatvori();
}

// Where a name leads: the folder it is finally in and its name there.
struct TOdrediste {
    TOpisnik Mapa;
    std::string MapaPut;      // the folder's path, for messages
    bool MapaNePostoji = false; // the folder the name leads into is missing (Mapa closed)
    std::string Ime;
    struct stat St {};
    bool Postoji = false;
    bool KrozProc = false; // a /proc link naming no path (see below)
};

// Follows links from `ime` in `mapa`, each by the rule for hostile folders.
TOdrediste Razrijesi(TOpisnik mapa, std::string mapaPut, std::string ime) {
    for (int veza = 0;; ++veza) {
        TOdrediste o;
        o.MapaPut = mapaPut;
        if (::fstatat(mapa.Fd, ime.c_str(), &o.St, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) Baci(errno);
            o.Mapa = std::move(mapa);
            o.Ime = std::move(ime);
            return o;
        }
        if (!S_ISLNK(o.St.st_mode)) {
            o.Postoji = true;
            o.Mapa = std::move(mapa);
            o.Ime = std::move(ime);
            return o;
        }
        if (veza == NajviseVeza) Baci(ELOOP);
        // The link itself, opened once: its owner and its target are read from
        // the same link, whatever replaces it meanwhile.
        TOpisnik l(::openat(mapa.Fd, ime.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (l.Fd < 0) Baci(errno);
        struct stat sl {}, sm {};
        if (::fstat(l.Fd, &sl) != 0 || ::fstat(mapa.Fd, &sm) != 0) Baci(errno);
        if (S_ISLNK(sl.st_mode) && JeNeprijateljska(sm) && sl.st_uid != ::geteuid())
            throw EGreskaDatoteke("simbolička veza drugog korisnika u mapi u koju drugi smiju "
                                  "pisati nije sigurna");
        if (!S_ISLNK(sl.st_mode)) continue; // replaced since the look: looked at again
        std::vector<char> meta(PATH_MAX + 1);
        const ssize_t n = ::readlinkat(l.Fd, "", meta.data(), meta.size() - 1);
        if (n < 0) Baci(errno);
        const std::string odrediste(meta.data(), static_cast<std::size_t>(n));
        if (odrediste.empty()) Baci(ENOENT);
        const bool apsolutno = odrediste[0] == '/';
        const std::string mapaOdredista = MapaOd(odrediste);
        std::string sljedeciPut = apsolutno || mapaOdredista == "." ? mapaOdredista
                                                                    : mapaPut + "/" + mapaOdredista;
        if (!apsolutno && mapaOdredista == ".") sljedeciPut = mapaPut;
        std::string sljedeceIme = ImeOd(odrediste);
        TOpisnik sljedecaMapa(::openat(apsolutno ? AT_FDCWD : mapa.Fd, mapaOdredista.c_str(),
                                       O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (sljedecaMapa.Fd < 0) {
            if (errno != ENOENT) Baci(errno);
            o.MapaPut = std::move(sljedeciPut);
            o.MapaNePostoji = true;
            o.Ime = std::move(sljedeceIme);
            return o;
        }
        // A link of /proc names no path for an unnamed pipe or socket
        // (/dev/stdout -> /proc/self/fd/1 -> "pipe:[N]"): where the name leads
        // nowhere but the kernel reaches a pipe or a device, it is written
        // into, as a shell's `>` does.
        struct stat ss {}, sk {};
        if (::fstatat(sljedecaMapa.Fd, sljedeceIme.c_str(), &ss, AT_SYMLINK_NOFOLLOW) != 0 &&
            errno == ENOENT && ::fstatat(mapa.Fd, ime.c_str(), &sk, 0) == 0 &&
            (S_ISFIFO(sk.st_mode) || S_ISCHR(sk.st_mode))) {
            o.Mapa = std::move(mapa);
            o.Ime = std::move(ime);
            o.St = sk;
            o.Postoji = true;
            o.KrozProc = true;
            return o;
        }
        mapa = std::move(sljedecaMapa);
        mapaPut = std::move(sljedeciPut);
        ime = std::move(sljedeceIme);
    }
}

TOdrediste RazrijesiPut(const std::string& put) {
    if (put.empty()) Baci(ENOENT);
    std::string ime = ImeOd(put);
    // "mapa/" names the folder itself.
    if (ime.empty() || ime == "." || ime == "..") {
        struct stat st {};
        if (::stat(put.c_str(), &st) != 0) Baci(errno);
        Baci(S_ISDIR(st.st_mode) ? EISDIR : ENOTDIR);
    }
    const std::string mapa = MapaOd(put);
    TOpisnik m(::openat(AT_FDCWD, mapa.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (m.Fd < 0) {
        if (errno != ENOENT) Baci(errno);
        TOdrediste o;
        o.MapaPut = mapa;
        o.MapaNePostoji = true;
        o.Ime = std::move(ime);
        return o;
    }
    return Razrijesi(std::move(m), mapa, std::move(ime));
}

void ZapisiRazrijeseno(const TOdrediste& o, std::string_view podaci, bool sinkroniziraj,
                       bool uredjajDopusten) {
    if (o.MapaNePostoji) Baci(ENOENT);
    if (!o.Postoji) return ZapisiAtomski(o.Mapa.Fd, o.Ime, podaci, sinkroniziraj, nullptr);
    if (S_ISREG(o.St.st_mode)) return ZapisiPostojecu(o.Mapa.Fd, o.Ime, podaci, sinkroniziraj, o.St);
    if (S_ISDIR(o.St.st_mode)) Baci(EISDIR);
    if (S_ISFIFO(o.St.st_mode) || S_ISCHR(o.St.st_mode)) {
        if (!uredjajDopusten)
            throw EGreskaDatoteke("na tom mjestu stoji cijev ili uređaj, a ne obična datoteka");
        return ZapisiUUredjaj(o.Mapa.Fd, o.Ime, podaci, o.KrozProc);
    }
    throw EGreskaDatoteke(uredjajDopusten ? "to nije obična datoteka, cijev ni znakovni uređaj"
                                          : "to nije obična datoteka");
}

EVrstaPuta Vrsta(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return EVrstaPuta::Obicna;
    if (S_ISDIR(st.st_mode)) return EVrstaPuta::Mapa;
    if (S_ISFIFO(st.st_mode)) return EVrstaPuta::Cijev;
    if (S_ISCHR(st.st_mode)) return EVrstaPuta::ZnakovniUredaj;
    return EVrstaPuta::Drugo;
}

} // namespace

void ZapisiKaoPreusmjerenje(const std::string& put, std::string_view podaci, bool sinkroniziraj) {
    ZapisiRazrijeseno(RazrijesiPut(put), podaci, sinkroniziraj, true);
}

TMjestoPisanja ProvjeriPreusmjerenje(const std::string& put) {
    TMjestoPisanja m;
    const TOdrediste o = RazrijesiPut(put);
    m.Mapa = o.MapaPut;
    if (o.MapaNePostoji) {
        m.Vrsta = EVrstaPuta::Nema;
        m.MapaPostoji = false;
        m.Greska = UzrokGreske(ENOENT);
        return m;
    }
    if (!o.Postoji) {
        m.Vrsta = EVrstaPuta::Nema;
        if (::faccessat(o.Mapa.Fd, ".", W_OK | X_OK, AT_EACCESS) != 0) m.Greska = UzrokGreske(errno);
        return m;
    }
    m.Vrsta = Vrsta(o.St);
    if (S_ISREG(o.St.st_mode)) {
        if (::faccessat(o.Mapa.Fd, o.Ime.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
            m.Greska = UzrokGreske(errno);
    } else if (S_ISDIR(o.St.st_mode)) {
        m.Greska = UzrokGreske(EISDIR);
    } else if (!S_ISFIFO(o.St.st_mode) && !S_ISCHR(o.St.st_mode)) {
        m.Greska = "to nije obična datoteka, cijev ni znakovni uređaj";
    }
    return m;
}

TMapaPrograma::TMapaPrograma(int fd, std::string put, bool neprijateljska)
    : Fd_(fd), Put_(std::move(put)), Neprijateljska_(neprijateljska) {
    if (Put_.empty() || Put_.back() != '/') Put_ += '/';
}

TMapaPrograma::TMapaPrograma(const std::string& put) {
    TOpisnik m = OtvoriMapu(AT_FDCWD, put.empty() ? "." : put);
    struct stat st {};
    if (::fstat(m.Fd, &st) != 0) Baci(errno);
    Fd_ = m.Fd;
    m.Fd = -1;
    Put_ = put;
    if (Put_.empty() || Put_.back() != '/') Put_ += '/';
    Neprijateljska_ = JeNeprijateljska(st);
}

TMapaPrograma::~TMapaPrograma() {
    if (Fd_ >= 0) ::close(Fd_);
}

TMapaPrograma::TMapaPrograma(TMapaPrograma&& o) noexcept
    : Fd_(o.Fd_), Put_(std::move(o.Put_)), Neprijateljska_(o.Neprijateljska_) {
    o.Fd_ = -1;
}

TMapaPrograma TMapaPrograma::Podmapa(const std::string& ime) const {
    if (ime.empty() || ime.find('/') != std::string::npos || ime == "." || ime == "..")
        Baci(EINVAL);
    if (::mkdirat(Fd_, ime.c_str(), 0777) != 0 && errno != EEXIST) Baci(errno);
    TOpisnik vlastita(::dup(Fd_));
    if (vlastita.Fd < 0) Baci(errno);
    TOdrediste o = Razrijesi(std::move(vlastita), Put_, ime);
    if (o.MapaNePostoji) Baci(ENOENT);
    if (!o.Postoji) Baci(ENOENT);
    if (!S_ISDIR(o.St.st_mode)) throw EGreskaDatoteke("to nije mapa");
    // O_NOFOLLOW: a link put in its place since the look is not entered.
    TOpisnik m(::openat(o.Mapa.Fd, o.Ime.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (m.Fd < 0) Baci(errno == ELOOP ? ENOTDIR : errno);
    struct stat st {};
    if (::fstat(m.Fd, &st) != 0) Baci(errno);
    const int fd = m.Fd;
    m.Fd = -1;
    return TMapaPrograma(fd, Put_ + ime, JeNeprijateljska(st));
}

void TMapaPrograma::Zapisi(const std::string& ime, std::string_view podaci,
                           bool sinkroniziraj) const {
    if (ime.empty() || ime.find('/') != std::string::npos || ime == "." || ime == "..")
        Baci(EINVAL);
    TOpisnik vlastita(::dup(Fd_));
    if (vlastita.Fd < 0) Baci(errno);
    ZapisiRazrijeseno(Razrijesi(std::move(vlastita), Put_, ime), podaci, sinkroniziraj, false);
}

std::string ProcitajCijeluDatoteku(const std::string& put, const std::size_t najvise) {
    TOpisnik f(::open(put.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (f.Fd < 0) Baci(errno);
    struct stat st {};
    if (::fstat(f.Fd, &st) != 0) Baci(errno);
    if (!S_ISREG(st.st_mode)) throw EGreskaDatoteke("to nije obična datoteka");
    std::string sadrzaj;
    sadrzaj.reserve(std::min(static_cast<std::size_t>(st.st_size), najvise + 1));
    char komad[VelicinaKomada];
    while (sadrzaj.size() <= najvise) {
        const ssize_t n = ::read(f.Fd, komad, std::min(sizeof komad, najvise + 1 - sadrzaj.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            Baci(errno);
        }
        if (n == 0) break;
        sadrzaj.append(komad, static_cast<std::size_t>(n));
    }
    return sadrzaj;
}

void ZapisiNovuDatoteku(const std::string& put, std::string_view podaci) {
    TOpisnik f(::open(put.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (f.Fd < 0) Baci(errno);
    try {
        PisiSve(f.Fd, podaci);
        f.Zatvori();
    } catch (...) {
        ::unlink(put.c_str());
        throw;
    }
}

std::string UvediPodNovimImenom(const std::string& datoteka, const std::string& mapa,
                                const std::string& osnova, const std::string& nastavak) {
    for (int n = 1; n <= NajviseImena; ++n) {
        const std::string put = mapa + osnova + std::to_string(n) + nastavak;
        // link() never replaces: whatever stands under that name stays unopened.
        if (::link(datoteka.c_str(), put.c_str()) == 0) return put;
        if (errno != EEXIST) Baci(errno);
    }
    Baci(EEXIST);
}

namespace {

void StvoriPrivatnu(const std::string& put) {
    if (::mkdir(put.c_str(), 0700) != 0 && errno != EEXIST)
        throw EGreska("Nije moguće stvoriti privremenu mapu " + put + ": " + UzrokGreske(errno) +
                      ".");
}

} // namespace

std::string OsigurajPrivatnuMapu(const std::string& ulaz) {
    std::string put = ulaz;
    while (put.size() > 1 && put.back() == '/')
        put.pop_back();
    // The missing folders of the path (new ones private).
    for (std::string::size_type i = 1; i < put.size(); ++i)
        if (put[i] == '/') StvoriPrivatnu(put.substr(0, i));
    StvoriPrivatnu(put);
    struct stat st {};
    // lstat: a symbolic link planted in the folder's place is refused, not followed.
    if (::lstat(put.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        throw EGreska("Privremena mapa " + put +
                      " nije sigurna (nije mapa ovog korisnika ili je simbolička veza).");
    if ((st.st_mode & 077) != 0 && ::chmod(put.c_str(), 0700) != 0)
        throw EGreska("Nije moguće zaštititi privremenu mapu " + put + ".");
    return put + "/";
}

TPrivatnaMapa::TPrivatnaMapa(const std::string& roditelj) {
    std::string predlozak = roditelj;
    if (predlozak.empty() || predlozak.back() != '/') predlozak += '/';
    predlozak += PrefiksRadneMape;
    predlozak += "XXXXXX";
    if (!::mkdtemp(predlozak.data()))
        throw EGreska("Nije moguće stvoriti privremenu mapu u " + roditelj + ": " +
                      UzrokGreske(errno) + ".");
    Mapa = predlozak + "/";
}

TPrivatnaMapa::~TPrivatnaMapa() {
    // Only this program writes into the folder (mode 0700), and remove_all
    // does not follow links.
    std::error_code ec;
    std::filesystem::remove_all(Mapa, ec);
}

std::string SistemskaPrivremenaMapa() {
    const char* tmp = std::getenv("TMPDIR");
    struct stat st {};
    std::string mapa = tmp && tmp[0] == '/' && ::stat(tmp, &st) == 0 && S_ISDIR(st.st_mode)
                           ? std::string(tmp)
                           : std::string("/tmp");
    if (mapa.back() != '/') mapa += '/';
    return mapa;
}

int UkloniStareDatoteke(const std::string& mapa, bool (*jeNase)(std::string_view ime),
                        std::chrono::seconds starost) {
    DIR* d = ::opendir(mapa.c_str());
    if (!d) return 0;
    const int fd = ::dirfd(d);
    const std::time_t granica = std::time(nullptr) - static_cast<std::time_t>(starost.count());
    const std::string prefiksMape = PrefiksRadneMape;
    int uklonjeno = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view ime = e->d_name;
        const bool datoteka = jeNase(ime);
        const bool radna = ime.size() == prefiksMape.size() + 6 &&
                           ime.substr(0, prefiksMape.size()) == prefiksMape;
        if (!datoteka && !radna) continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (st.st_uid != ::geteuid() || st.st_mtime > granica) continue;
        if (datoteka && S_ISREG(st.st_mode)) {
            if (::unlinkat(fd, e->d_name, 0) == 0) ++uklonjeno;
        } else if (radna && S_ISDIR(st.st_mode)) {
            std::error_code ec;
            if (std::filesystem::remove_all(mapa + std::string(ime), ec) > 0 && !ec) ++uklonjeno;
        }
    }
    ::closedir(d);
    return uklonjeno;
}


EVrstaPuta VrstaPuta(const std::string& put) {
    struct stat st {};
    if (::stat(put.c_str(), &st) != 0) return EVrstaPuta::Nema;
    return Vrsta(st);
}

TUlazniTok::TUlazniTok(const std::string& put) {
    // O_NONBLOCK: a FIFO opens at once, without waiting for its writer; the
    // wait is then the first read's (CekajSpremnost), which a stop ends.
    Fd_ = ::open(put.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd_ < 0) Baci(errno);
    struct stat st {};
    if (::fstat(Fd_, &st) != 0) {
        const int kod = errno;
        ::close(Fd_);
        Fd_ = -1;
        Baci(kod);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(Fd_);
        Fd_ = -1;
        Baci(EISDIR);
    }
    if (S_ISREG(st.st_mode)) Velicina_ = static_cast<std::int64_t>(st.st_size);
    Ceka_ = !S_ISREG(st.st_mode);
}

TUlazniTok::~TUlazniTok() {
    if (Fd_ >= 0) ::close(Fd_);
}

std::size_t TUlazniTok::Citaj(char* cilj, std::size_t n) {
    for (;;) {
        if (PrekidZatrazen()) return 0;
        // A pipe, FIFO or terminal: data, or its writer gone (POLLHUP; a
        // FIFO's writer that never came keeps the wait going, as a blocking
        // open would).
        if (Ceka_ && !CekajSpremnost(Fd_, POLLIN, -1)) return 0;
        const ssize_t r = ::read(Fd_, cilj, n);
        if (r >= 0) return static_cast<std::size_t>(r);
        if (errno != EINTR && errno != EAGAIN) Baci(errno);
    }
}

bool TUlazniTok::JeStandardniIzlaz() const {
    struct stat ulaz {}, izlaz {};
    return ::fstat(Fd_, &ulaz) == 0 && ::fstat(STDOUT_FILENO, &izlaz) == 0 &&
           S_ISREG(ulaz.st_mode) && ulaz.st_dev == izlaz.st_dev && ulaz.st_ino == izlaz.st_ino;
}

std::vector<TStavkaMape> SadrzajMape(const std::string& put) {
    DIR* d = ::opendir(put.c_str());
    if (!d) Baci(errno);
    const int fd = ::dirfd(d);
    std::vector<TStavkaMape> stavke;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) break;
        const std::string ime = e->d_name;
        if (ime == "." || ime == "..") continue;
        TStavkaMape s;
        s.Ime = ime;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, 0) == 0) {
            s.Vrsta = Vrsta(st);
        } else if (errno == ENOENT &&
                   ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
            s.Greska = "simbolička veza ne vodi nikamo";
        } else {
            s.Greska = UzrokGreske(errno);
        }
        stavke.push_back(std::move(s));
    }
    const int kod = errno;
    ::closedir(d);
    if (kod != 0) Baci(kod);
    return stavke;
}

bool StandardniIzlazJeCijev() {
    struct stat st {};
    return ::fstat(STDOUT_FILENO, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}

std::size_t PisiNaStandardniIzlaz(const char* podaci, const std::size_t n, const bool cijev,
                                  const std::chrono::steady_clock::time_point* rok) {
    using Sat = std::chrono::steady_clock;
    constexpr int KorakCekanja = 100; // ms
    std::size_t napisano = 0;
    while (napisano < n) {
        std::size_t komad = n - napisano;
        if (cijev) {
            // Room for PIPE_BUF bytes at least once poll says so: a write of
            // no more never waits, and a stop request (or the time given) is
            // heard between steps.
            int cekanje = KorakCekanja;
            if (rok) {
                const auto ostaje =
                    std::chrono::duration_cast<std::chrono::milliseconds>(*rok - Sat::now()).count();
                cekanje = static_cast<int>(std::clamp<long long>(ostaje, 0, KorakCekanja));
            }
            pollfd p{STDOUT_FILENO, POLLOUT, 0};
            const int r = ::poll(&p, 1, cekanje);
            if (!rok && PrekidZatrazen()) break;
            if (r < 0 && errno != EINTR) break;
            if (r <= 0) {
                if (rok && Sat::now() >= *rok) break;
                continue;
            }
            // (POLLERR: the reader is gone; the write says so with EPIPE and
            // SIGPIPE, as any write to a closed pipe.)
            if (p.revents & POLLNVAL) break;
            komad = std::min<std::size_t>(komad, PIPE_BUF);
        }
        const ssize_t w = ::write(STDOUT_FILENO, podaci + napisano, komad);
        if (w < 0) {
            if (errno == EINTR && (rok || !PrekidZatrazen())) continue;
            break;
        }
        napisano += static_cast<std::size_t>(w);
    }
    return napisano;
}
