// What both systems' file layers share: the Croatian causes of failures.
#include <cerrno>
#include <cstring>
#include <vector>

#include "Datoteke.h"
#include "Platforma.h"

// Maps an errno value to its Croatian cause; codes not every platform defines sit behind #ifdef,
// and any code not listed gives "sistemska greška" followed by its number.
std::string UzrokGreske(int kod) {
    switch (kod) {
    case ENOSPC:
        return "nema dovoljno prostora na disku";
#ifdef EDQUOT
    case EDQUOT:
        return "prekoračena je dopuštena kvota diska";
#endif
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
#ifdef ELOOP
    case ELOOP:
        return "previše simboličkih veza";
#endif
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
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return "datoteka je zauzeta";
    case EXDEV:
        return "datoteke nisu na istom datotečnom sustavu";
    case ENOMEM:
        return "nema dovoljno memorije";
    // An interrupted call reports the same cause as a wait ended by a signal.
    case EINTR:
        return UzrokPrekida;
    case EAGAIN:
        return "resurs trenutno nije dostupan";
    case EINVAL:
        return "neispravan argument sistemskog poziva";
    case ENOTEMPTY:
        return "mapa nije prazna";
    case EMLINK:
        return "previše veza na datoteku";
    case ENOSYS:
        return "datotečni sustav ne podržava ovu radnju";
#ifdef EOPNOTSUPP
    case EOPNOTSUPP:
        return "datotečni sustav ne podržava ovu radnju";
#endif
#ifdef ETIMEDOUT
    case ETIMEDOUT:
        return "isteklo je vrijeme čekanja";
#endif
#ifdef ESTALE
    case ESTALE:
        return "datoteka na mrežnom disku više ne postoji";
#endif
    case EBADF:
        return "neispravan opisnik datoteke";
    default:
        return "sistemska greška " + std::to_string(kod);
    }
}

namespace {

// 64 KiB buffer for standard output.
constexpr std::size_t VelicinaSpremnika = 1 << 16;

} // namespace

// The put area starts as the whole empty buffer; whether standard output is a pipe is asked only
// once, here.
TStandardniIzlaz::TStandardniIzlaz() : Spremnik_(VelicinaSpremnika), Cijev_(StandardniIzlazJeCijev()) {
    setp(Spremnik_.data(), Spremnik_.data() + Spremnik_.size());
}

// Flushes what is still buffered; a failed write cannot be reported from here, so its result is
// dropped.
TStandardniIzlaz::~TStandardniIzlaz() {
    Isprazni();
}

// The put area is reset before writing, so a failed write discards the buffered bytes rather than
// keeping them for another try.
bool TStandardniIzlaz::Isprazni() {
    const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    setp(Spremnik_.data(), Spremnik_.data() + Spremnik_.size());
    return Pisi(Spremnik_.data(), n);
}

// Writes normally until a short write in a pipe after a stop request; the object then stays
// stopped, and only the remainder of the line already begun may go, until now + DovrsetakRetka.
// Example: stopped mid-line, piece "ab\ncd" writes "ab\n" and returns false; piece "ab" writes
// both bytes and returns true, because the line continues in the next piece.
bool TStandardniIzlaz::Pisi(const char* podaci, std::size_t n) {
    if (n == 0) return true;
    // Counts the bytes taken and records whether the last one taken ends a line.
    const auto zabiljezi = [&](const char* p, std::size_t w) {
        Predano_ += w;
        if (w > 0) UsredRetka_ = p[w - 1] != '\n';
    };
    std::size_t w = 0;
    if (!Zaustavljen_) {
        w = PisiNaStandardniIzlaz(podaci, n, Cijev_);
        zabiljezi(podaci, w);
        if (w == n) return true;
        // Anything but a stop in a pipe is a failure of the output itself.
        if (!Cijev_ || !PrekidZatrazen()) return false;
        Zaustavljen_ = true;
        Rok_ = std::chrono::steady_clock::now() + DovrsetakRetka;
    }
    // Stopped: no new line; the one begun goes if the pipe takes it in time.
    if (!UsredRetka_ || std::chrono::steady_clock::now() >= Rok_) return false;
    const char* ostatak = podaci + w;
    const std::size_t m = n - w;
    const void* kraj = std::memchr(ostatak, '\n', m);
    const std::size_t doKraja =
        kraj ? static_cast<std::size_t>(static_cast<const char*>(kraj) - ostatak) + 1 : m;
    const std::size_t w2 = PisiNaStandardniIzlaz(ostatak, doKraja, Cijev_, &Rok_);
    zabiljezi(ostatak, w2);
    // Without its end here, the line goes on in the caller's next piece.
    return !kraj && w2 == m;
}

// After a successful flush the put area is empty, so the pending character always has room.
TStandardniIzlaz::int_type TStandardniIzlaz::overflow(int_type znak) {
    if (!Isprazni()) return traits_type::eof();
    if (!traits_type::eq_int_type(znak, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(znak);
        pbump(1);
    }
    return traits_type::not_eof(znak);
}

// A piece that fits is only copied; nothing is written until the buffer fills or is synced.
std::streamsize TStandardniIzlaz::xsputn(const char* podaci, std::streamsize n) {
    const auto mjesto = static_cast<std::streamsize>(epptr() - pptr());
    if (n <= mjesto) {
        traits_type::copy(pptr(), podaci, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    // More than the buffer holds (a line with all its tables): what is
    // buffered, then the text itself, without copying it.
    if (!Isprazni() || !Pisi(podaci, static_cast<std::size_t>(n))) return 0;
    return n;
}

// -1 tells the stream the flush failed.
int TStandardniIzlaz::sync() {
    return Isprazni() ? 0 : -1;
}
