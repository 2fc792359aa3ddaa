// What both systems' file layers share: the Croatian causes of failures.
#include <cerrno>

#include "Datoteke.h"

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
