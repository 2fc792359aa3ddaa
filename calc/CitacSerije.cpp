/*
 * Reads a file line by line through one buffer of 1 MiB. Napuni refills the buffer, while Sljedeci
 * searches it for '\n' and joins lines that cross a refill. Sljedeci also skips blank lines, drops
 * a byte-order mark from the first line and a trailing '\r' from every line, and marks lines over
 * the limit instead of keeping them. Each line returned carries its number (blank lines counted)
 * and the byte offset after it. File errors become EGreska with the path in the message.
 */
#include "CitacSerije.h"

#include <cstring>
#include <string_view>

#include "Greska.h"
#include "Json.h"
#include "Platforma.h"

namespace {

constexpr std::size_t VelicinaKomada = 1 << 20;
constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool Prazan(std::string_view redak) {
    // An empty line also counts as blank.
    return redak.find_first_not_of(" \t\r") == std::string_view::npos;
}

TUlazniTok Otvori(const std::string& put) try {
    return TUlazniTok(put);
} catch (const EGreskaDatoteke& e) {
    throw EGreska("datoteku '" + put + "' nije moguće otvoriti za čitanje: " + e.what() + ".");
}

} // namespace

TCitacSerije::TCitacSerije(const std::string& put)
    : Put_(put), Tok_(Otvori(put)), Komad_(VelicinaKomada) {}

bool TCitacSerije::Napuni() {
    if (Kraj_) return false;
    try {
        Do_ = Tok_.Citaj(Komad_.data(), Komad_.size());
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("greška pri čitanju datoteke '" + Put_ + "': " + e.what() + ".");
    }
    Od_ = 0;
    // Kraj_ is set once a read returns nothing, after which Napuni never reads again.
    if (Do_ == 0) Kraj_ = true;
    return Do_ > 0;
}

bool TCitacSerije::Sljedeci(TRedakSerije& redak) {
    for (;;) {
        redak.Tekst.clear();
        redak.Prevelik = false;
        bool ima = false; // any byte of this line (or its end) was read
        for (;;) {
            // Refill once the buffer is used up; at end of file, the line ends with what was read.
            if (Od_ == Do_ && !Napuni()) break;
            ima = true;
            const char* z = Komad_.data() + Od_;
            const std::size_t n = Do_ - Od_;
            const char* nl = static_cast<const char*>(std::memchr(z, '\n', n));
            const std::size_t dio = nl ? static_cast<std::size_t>(nl - z) : n;
            // A line over the limit is not kept: the design then gets its
            // message and the next line is read. Room is left for a
            // byte-order mark and a carriage return.
            if (!redak.Prevelik) {
                // The limit plus three mark bytes and one '\r' can still be kept here, because the
                // exact check on the trimmed text follows later.
                if (redak.Tekst.size() + dio > NajvecaVelicinaUlaza + Bom.size() + 1) {
                    redak.Prevelik = true;
                    redak.Tekst.clear();
                    // The memory is released, but the rest of the line is still consumed so the
                    // next call starts on the following line.
                    redak.Tekst.shrink_to_fit();
                } else {
                    redak.Tekst.append(z, dio);
                }
            }
            const std::size_t uzeto = dio + (nl ? 1 : 0);
            Od_ += uzeto;
            Procitano_ += static_cast<std::int64_t>(uzeto);
            if (nl) break;
        }
        // Only a call that reads no byte at all ends the file, so a last line without '\n' is
        // still returned.
        if (!ima) return false;
        ++Broj_;
        // While a stop is requested, a final line that ended at end of file without '\n' is not
        // returned.
        if (PrekidZatrazen() && Od_ == Do_ && Kraj_) return false; // cut off by a stop
        std::string_view r = redak.Tekst;
        if (Broj_ == 1 && r.substr(0, Bom.size()) == Bom) r.remove_prefix(Bom.size());
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        if (r.size() > NajvecaVelicinaUlaza) redak.Prevelik = true;
        // Blank lines are skipped but have already been counted in Broj_, so later line numbers
        // match the file.
        if (!redak.Prevelik && Prazan(r)) continue;
        redak.Broj = Broj_;
        redak.Kraj = Procitano_;
        if (redak.Prevelik) {
            redak.Tekst.clear();
        } else if (r.size() != redak.Tekst.size()) {
            redak.Tekst = std::string(r);
        }
        return true;
    }
}
