/*
 * Builds the text of the batch table: the header, one row per design and the closing counts,
 * padded to fixed column widths. It also builds the label of the check that governs a design.
 * Widths count UTF-8 characters rather than bytes, so the dash and Croatian letters each take one
 * column. The position and notes come last, unpadded, with control characters escaped.
 */
#include "TablicaSerije.h"

#include <algorithm>
#include <string_view>

#include "Konstante.h"
#include "Poruke.h"

namespace {

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example "–" is three
// bytes but counts as 1.
std::size_t DuljinaZnakova(std::string_view t) {
    std::size_t n = 0;
    for (const char z : t)
        if ((static_cast<unsigned char>(z) & 0xC0) != 0x80) ++n;
    return n;
}

// Pads on the right up to the width. Text already at or over the width is returned unchanged,
// never cut, and it pushes the rest of its row along.
std::string Lijevo(std::string t, std::size_t sirina) {
    const std::size_t n = DuljinaZnakova(t);
    if (n < sirina) t.append(sirina - n, ' ');
    return t;
}

// Right-aligns: Desno("7", 5) gives four blanks, then "7".
std::string Desno(const std::string& t, std::size_t sirina) {
    const std::size_t n = DuljinaZnakova(t);
    return n < sirina ? std::string(sirina - n, ' ') + t : t;
}

constexpr std::size_t SirinaRetka = 5, SirinaProfila = 8, SirinaIskoristivosti = 13,
                      SirinaProvjere = 15, SirinaOcjene = 14;
constexpr const char* Razmak = "  ";


} // namespace

std::string ZaglavljeTablice() {
    return Desno("Redak", SirinaRetka) + Razmak + Lijevo("Profil", SirinaProfila) + Razmak +
           Desno("Iskoristivost", SirinaIskoristivosti) + Razmak +
           Lijevo("Provjera", SirinaProvjere) + Razmak + Lijevo("Ocjena", SirinaOcjene) + Razmak +
           "Pozicija\n";
}

std::string RedakTablice(const TRedakTablice& r) {
    std::string o = Desno(std::to_string(r.Redak), SirinaRetka);
    o += Razmak;
    o += Lijevo(r.Profil, SirinaProfila);
    o += Razmak;
    o += Desno(r.Iskoristivost, SirinaIskoristivosti);
    o += Razmak;
    o += Lijevo(r.Provjera, SirinaProvjere);
    o += Razmak;
    o += Lijevo(r.Ocjena, SirinaOcjene);
    o += Razmak;
    o += BezKontrolnihZnakova(r.Pozicija);
    for (const std::string& napomena : r.Napomene) {
        o += Razmak;
        o += BezKontrolnihZnakova(napomena);
    }
    o += '\n';
    return o;
}

std::string ZbrojTablice(std::size_t nosaca, std::size_t zadovoljava, std::size_t neZadovoljava,
                         std::size_t nijeProracunato, std::optional<std::size_t> bezIzlaza) {
    std::string t = "Nosača: " + std::to_string(nosaca) +
                    "   zadovoljava: " + std::to_string(zadovoljava) +
                    "   ne zadovoljava: " + std::to_string(neZadovoljava) +
                    "   nije proračunato: " + std::to_string(nijeProracunato);
    // The extra count is added only when it is given, so a batch that makes no files keeps the
    // four-count line.
    if (bezIzlaza)
        t += "   izračunato, izvještaj ili slike nisu izrađeni: " + std::to_string(*bezIzlaza);
    return t + "\n";
}

std::string MjerodavnaProvjera(const TUlaz& ulaz, const TRezultati& rez) {
    // Outside the design's scope whatever the utilisation: the reason, not a
    // utilisation that looks acceptable.
    if (!rez.Zadovoljava && rez.MaxIskoristivost <= 1.0) {
        if (rez.Klasa > NajvisaObuhvacenaKlasa) return "klasa 4";
        if (rez.HwTw > rez.HwTwGranica) return "hw/tw";
    }
    // Each check pairs its label with a pointer to the matching eta member of a span, so one loop
    // can scan every check of every span.
    struct TProvjera {
        const char* naziv;
        double TRezPolje::*eta;
    };
    static constexpr TProvjera Provjere[] = {
        {"M/MRd", &TRezPolje::EtaM},   {"V/VRd", &TRezPolje::EtaV}, {"M-V", &TRezPolje::EtaMV},
        {"BTI", &TRezPolje::EtaBTI},   {"w/lim", &TRezPolje::EtaW}, {"w3/lim", &TRezPolje::EtaW2}};
    // Clamped so that a bad BrojPolja cannot index past Polja. Spans are numbered from 1, so
    // Polja[0] is never read here.
    const int n = std::clamp(ulaz.BrojPolja, 0, MaxBrojPolja);
    // Exact equality with MaxIskoristivost picks the label. The first match in span order, then
    // check order, wins: EtaM and EtaV both equal to it in span 2 give "M/MRd polje 2". A zero
    // maximum, or no match at all, leaves "–".
    if (rez.MaxIskoristivost > 0)
        for (int i = 1; i <= n; ++i)
            for (const TProvjera& p : Provjere)
                if (rez.Polja[static_cast<std::size_t>(i)].*p.eta == rez.MaxIskoristivost)
                    return std::string(p.naziv) + " polje " + std::to_string(i);
    return "–";
}
