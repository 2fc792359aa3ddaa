#include "Datoteke.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <limits.h>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int NajviseVeza = 40; // as the kernel's MAXSYMLINKS
constexpr int NajviseImena = 10000;
constexpr std::size_t NajduljeIme = 255;
constexpr const char* NastavakPrivremene = ".XXXXXX";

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

class TOpisnik {
  public:
    explicit TOpisnik(int fd) : Fd(fd) {}
    ~TOpisnik() {
        if (Fd >= 0) ::close(Fd);
    }
    TOpisnik(const TOpisnik&) = delete;
    TOpisnik& operator=(const TOpisnik&) = delete;
    int Fd;
    // close() reports the late errors of some file systems (NFS, quota).
    void Zatvori() {
        const int fd = Fd;
        Fd = -1;
        if (::close(fd) != 0 && errno != EINTR) Baci(errno);
    }
};

// 0 when everything was written, else the errno of the failure.
int PisiSveKod(int fd, std::string_view podaci) {
    const char* p = podaci.data();
    std::size_t ostalo = podaci.size();
    while (ostalo > 0) {
        const ssize_t n = ::write(fd, p, ostalo);
        if (n < 0) {
            if (errno == EINTR) continue;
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

// `put` is missing or a regular file: the content goes to a temporary file
// beside it and is renamed over it only when complete.
void ZapisiAtomski(const std::string& put, std::string_view podaci, bool sinkroniziraj,
                   const struct stat* postojeca) {
    std::string ime = ImeOd(put);
    const std::size_t mjesto = NajduljeIme - 1 - std::char_traits<char>::length(NastavakPrivremene);
    if (ime.size() > mjesto) ime.resize(mjesto);
    std::string privremena = MapaOd(put) + "/." + ime + NastavakPrivremene;
    TOpisnik f(::mkostemp(privremena.data(), O_CLOEXEC));
    if (f.Fd < 0) Baci(errno);
    try {
        PisiSve(f.Fd, podaci);
        if (postojeca) {
            // The same owner where allowed (root writing for a user), then the mode.
            if (postojeca->st_uid != ::geteuid() || postojeca->st_gid != ::getegid())
                (void)::fchown(f.Fd, postojeca->st_uid, postojeca->st_gid);
            if (::fchmod(f.Fd, postojeca->st_mode & 07777) != 0) Baci(errno);
        } else if (::fchmod(f.Fd, ModNoveDatoteke()) != 0) {
            Baci(errno);
        }
        if (sinkroniziraj && ::fsync(f.Fd) != 0) Baci(errno);
        f.Zatvori();
        if (::rename(privremena.c_str(), put.c_str()) != 0) Baci(errno);
    } catch (...) {
        ::unlink(privremena.c_str());
        throw;
    }
}

// `slijedi`: `put` is a link that only the kernel can follow (see below).
void ZapisiUUredjaj(const std::string& put, std::string_view podaci, bool slijedi = false) {
    // No O_TRUNC and no O_CREAT: only what stands there now is written into.
    TOpisnik f(::open(put.c_str(),
                      O_WRONLY | (slijedi ? 0 : O_NOFOLLOW) | O_NOCTTY | O_CLOEXEC));
    if (f.Fd < 0) Baci(errno);
    struct stat st {};
    if (::fstat(f.Fd, &st) != 0) Baci(errno);
    // Swapped for something else between the look and the open.
    if (!S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))
        throw EGreskaDatoteke("datoteka je zamijenjena tijekom pisanja");
    PisiBezSigpipe(f.Fd, podaci);
    f.Zatvori();
}

} // namespace

std::string UzrokGreske(int kod) {
    switch (kod) {
    case ENOSPC:
        return "nema dovoljno prostora na disku";
    case EDQUOT:
        return "prekoračena je dopuštena kvota diska";
    case EACCES:
    case EPERM:
        return "pristup odbijen";
    case EROFS:
        return "datotečni sustav je samo za čitanje";
    case ENOENT:
        return "mapa ili datoteka ne postoji";
    case ENOTDIR:
        return "dio puta nije mapa";
    case EISDIR:
        return "to je mapa, a ne datoteka";
    case ENAMETOOLONG:
        return "ime datoteke je predugo";
    case ELOOP:
        return "previše simboličkih veza";
    case EEXIST:
        return "datoteka već postoji";
    case EFBIG:
        return "datoteka je prevelika";
    case EMFILE:
    case ENFILE:
        return "otvoreno je previše datoteka";
    case EIO:
        return "ulazno-izlazna greška uređaja";
    case EPIPE:
        return "čitatelj je zatvorio cijev";
    case ENXIO:
    case ENODEV:
        return "uređaj ne postoji";
    case EBUSY:
    case ETXTBSY:
        return "datoteka je zauzeta";
    case EXDEV:
        return "datoteke nisu na istom datotečnom sustavu";
    case ENOMEM:
        return "nema dovoljno memorije";
    default:
        return "sistemska greška " + std::to_string(kod);
    }
}

void ZapisiKaoPreusmjerenje(const std::string& put, std::string_view podaci, bool sinkroniziraj) {
    if (put.empty()) Baci(ENOENT);
    std::string cilj = put;
    struct stat st {};
    bool postoji = false;
    for (int veza = 0;; ++veza) {
        if (::lstat(cilj.c_str(), &st) != 0) {
            if (errno != ENOENT) Baci(errno);
            break;
        }
        postoji = true;
        if (!S_ISLNK(st.st_mode)) break;
        if (veza == NajviseVeza) Baci(ELOOP);
        const std::string mapa = MapaOd(cilj);
        struct stat sm {};
        if (::stat(mapa.c_str(), &sm) != 0) Baci(errno);
        // The kernel's protected-symlinks rule (fs.protected_symlinks): in a
        // sticky folder that others may write, a link is followed only when it
        // belongs to the follower or to the folder's owner.
        if ((sm.st_mode & S_ISVTX) && (sm.st_mode & S_IWOTH) && st.st_uid != ::geteuid() &&
            st.st_uid != sm.st_uid)
            throw EGreskaDatoteke(
                "simbolička veza drugog korisnika u mapi u koju svi smiju pisati nije sigurna");
        std::vector<char> meta(PATH_MAX + 1);
        const ssize_t n = ::readlink(cilj.c_str(), meta.data(), meta.size() - 1);
        if (n < 0) Baci(errno);
        const std::string odrediste(meta.data(), static_cast<std::size_t>(n));
        const std::string sljedeci =
            !odrediste.empty() && odrediste[0] == '/' ? odrediste : mapa + "/" + odrediste;
        // A link of /proc names no path for an unnamed pipe or socket
        // (/dev/stdout -> /proc/self/fd/1 -> "pipe:[N]"): where the name leads
        // nowhere but the kernel reaches a pipe or a device, it is written
        // into, as a shell's `>` does.
        struct stat ss {}, sk {};
        if (::lstat(sljedeci.c_str(), &ss) != 0 && errno == ENOENT &&
            ::stat(cilj.c_str(), &sk) == 0 && (S_ISFIFO(sk.st_mode) || S_ISCHR(sk.st_mode))) {
            ZapisiUUredjaj(cilj, podaci, true);
            return;
        }
        cilj = sljedeci;
        postoji = false;
    }
    if (!postoji) {
        ZapisiAtomski(cilj, podaci, sinkroniziraj, nullptr);
    } else if (S_ISREG(st.st_mode)) {
        ZapisiAtomski(cilj, podaci, sinkroniziraj, &st);
    } else if (S_ISDIR(st.st_mode)) {
        Baci(EISDIR);
    } else if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
        ZapisiUUredjaj(cilj, podaci);
    } else {
        throw EGreskaDatoteke("to nije obična datoteka, cijev ni znakovni uređaj");
    }
}

std::string ProcitajCijeluDatoteku(const std::string& put) {
    TOpisnik f(::open(put.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (f.Fd < 0) Baci(errno);
    struct stat st {};
    if (::fstat(f.Fd, &st) != 0) Baci(errno);
    if (!S_ISREG(st.st_mode)) throw EGreskaDatoteke("to nije obična datoteka");
    std::string sadrzaj;
    sadrzaj.reserve(static_cast<std::size_t>(st.st_size));
    char komad[1 << 16];
    for (;;) {
        const ssize_t n = ::read(f.Fd, komad, sizeof komad);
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
    if (S_ISREG(st.st_mode)) return EVrstaPuta::Obicna;
    if (S_ISDIR(st.st_mode)) return EVrstaPuta::Mapa;
    if (S_ISFIFO(st.st_mode)) return EVrstaPuta::Cijev;
    if (S_ISCHR(st.st_mode)) return EVrstaPuta::ZnakovniUredaj;
    return EVrstaPuta::Drugo;
}
