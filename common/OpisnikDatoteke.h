#pragma once
// An open file descriptor owned by a scope, for the two implementations of
// the file layer (PlatformaDatoteke_*.cpp), each with its system's close.
#include <cerrno>
#include <utility>

#include "Datoteke.h"

template <int (*Zatvaranje)(int)> class TOpisnikDatoteke {
  public:
    explicit TOpisnikDatoteke(int fd = -1) : Fd(fd) {}
    ~TOpisnikDatoteke() {
        if (Fd >= 0) Zatvaranje(Fd);
    }
    TOpisnikDatoteke(TOpisnikDatoteke&& o) noexcept : Fd(o.Fd) { o.Fd = -1; }
    TOpisnikDatoteke& operator=(TOpisnikDatoteke&& o) noexcept {
        std::swap(Fd, o.Fd);
        return *this;
    }
    TOpisnikDatoteke(const TOpisnikDatoteke&) = delete;
    TOpisnikDatoteke& operator=(const TOpisnikDatoteke&) = delete;
    int Fd;
    // Closing reports the late errors of some file systems (NFS, quota);
    // an interrupted close has closed the descriptor all the same.
    void Zatvori() {
        const int fd = Fd;
        Fd = -1;
        if (Zatvaranje(fd) != 0 && errno != EINTR) throw EGreskaDatoteke(UzrokGreske(errno));
    }
};
