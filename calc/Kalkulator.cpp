/*
 * Turns the command line into a TNaredba and then takes one of three paths: a batch handed to
 * PokreniSeriju, the verification cases, or a single design read from a file, standard input or
 * the built-in example. Each path checks its picture folder and report file before any
 * calculation, so a run that cannot finish fails before anything is printed. Each step's failure
 * is caught on its own and reported behind that step's prefix through Prijavi, which picks exit 1
 * or 3. A usage error prints the usage text and exits 2. Pictures and reports go through the
 * TVanjskiIzlazi functions, and each function is checked for being set before it is used.
 */
#include "Kalkulator.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "Datoteke.h"
#include "Greska.h"
#include "KoraciProracuna.h"
#include "Odabir.h"
#include "Platforma.h"
#include "Poruke.h"
#include "Profili.h"
#include "Sazetak.h"
#include "Serija.h"

namespace {

namespace fs = std::filesystem;

// The usage text, printed on the error stream after the message of any EUporaba.
constexpr const char* Uporaba =
    "Uporaba: nostrel-calc (ULAZ.json | - | --primjer) [--odabir] [--json] [--sazetak]\n"
    "                      [--slike MAPA] [--izvjestaj DATOTEKA.docx|DATOTEKA.pdf]\n"
    "         nostrel-calc --serija (DATOTEKA.jsonl | MAPA) [--odabir] [--json [--puno] | "
    "--sazetak]\n"
    "                      [--slike MAPA] [--izvjestaj-mapa MAPA]\n"
    "         nostrel-calc --verifikacija [DATOTEKA.docx|DATOTEKA.pdf]\n"
    "  ULAZ.json     ulazni podaci: JSON objekt s poljima projektnog ulaza\n"
    "  -             ulazni podaci sa standardnog ulaza\n"
    "  --primjer     početni primjer (dva polja od 6,00 m, IPE 300, S355)\n"
    "  --odabir      najprije automatski odabir najlakšeg profila serije\n"
    "  --json        svi rezultati kao JSON na standardni izlaz\n"
    "  --sazetak     sažetak rezultata (i kad nije zadan nijedan izlaz)\n"
    "  --slike MAPA  šest slika (BMP) u postojeću mapu MAPA\n"
    "  --izvjestaj DATOTEKA.docx  izvještaj proračuna u Word dokument\n"
    "  --izvjestaj DATOTEKA.pdf   izvještaj proračuna u PDF (pretvara ga LibreOffice)\n"
    "  --serija      mnogo proračuna: jedan JSON objekt po retku datoteke ili\n"
    "                datoteke *.nostrel u mapi; rezultati redom, po jedan redak\n"
    "  --puno        uz --serija --json i tablice po točkama i čvorovima\n"
    "  --izvjestaj-mapa MAPA  uz --serija izvještaj svakog proračuna u postojeću mapu\n"
    "  --verifikacija  provjera programa na ovom računalu: svi slučajevi verifikacije;\n"
    "                bez datoteke tablica na standardni izlaz, s datotekom izvještaj\n";

} // namespace

namespace {

// Pictures are written into an existing folder; checked before the analysis
// so that nothing is printed for a run that cannot finish.
} // namespace

// A missing folder is tested before the error code so that it gets its own message instead of the
// general access one. The empty check also guarantees that mapa.back() below has a character to
// read.
std::string PripremiMapu(const std::string& mapa) {
    if (mapa.empty()) throw EGreska("mapa za slike nije zadana.");
    std::error_code ec;
    const fs::file_status status = fs::status(PutIzUtf8(mapa), ec);
    if (status.type() == fs::file_type::not_found) throw EGreska("mapa '" + mapa + "' ne postoji.");
    if (ec) throw EGreska("mapi '" + mapa + "' nije moguće pristupiti.");
    if (!fs::is_directory(status)) throw EGreska("'" + mapa + "' nije mapa.");
    if (!SmijeSePisatiU(PutIzUtf8(mapa)))
        throw EGreska("u mapu '" + mapa + "' nije dopušteno pisati.");
    // For example, "out" becomes "out/" and "out/" is returned unchanged, so callers can append a
    // file name directly.
    return mapa.back() == '/' ? mapa : mapa + "/";
}

namespace {

// The report's file is checked before the analysis, by the rules it will be
// written by (Datoteke.h), so that a report that cannot be saved is said at
// once, not after the whole work.
void ProvjeriDatotekuIzvjestaja(const std::string& put) {
    if (put.empty()) throw EGreska("datoteka izvještaja nije zadana.");
    TMjestoPisanja m;
    try {
        // The file error from the check is rethrown with the path in front, so the message names
        // the report file that failed.
        m = ProvjeriPreusmjerenje(put);
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("Nije moguće zapisati izvještaj u datoteku " + put + ": " + e.what() + ".");
    }
    // A path that names a folder is rejected first; only a file path goes on to the check that its
    // parent folder exists.
    if (m.Vrsta == EVrstaPuta::Mapa) throw EGreska("'" + put + "' je mapa, a ne datoteka.");
    if (!m.MapaPostoji) throw EGreska("mapa '" + m.Mapa + "' ne postoji.");
    if (!m.Greska.empty())
        throw EGreska("Nije moguće zapisati izvještaj u datoteku " + put + ": " + m.Greska + ".");
}

// A report can be made (the program has its companion) and saved at `put`.
void ProvjeriMoguciIzvjestaj(bool imaIzradu, const std::string& put) {
    if (!imaIzradu) throw EGreska("program je izgrađen bez izvještaja (bez Qt-a).");
    ProvjeriDatotekuIzvjestaja(put);
}

// The parsed command line. Put is used only for the Datoteka source, and Serija holds the batch's
// source. A set optional means the option was given, even with an empty value; PripremiMapu and
// the report checks later reject an empty value with a message of their own.
struct TNaredba {
    enum class EIzvor { Nema, Datoteka, StandardniUlaz, Primjer, Serija } Izvor = EIzvor::Nema;
    std::string Put;
    bool Odabir = false;
    bool Json = false;
    bool Sazetak = false;
    std::optional<std::string> Slike;
    std::optional<std::string> Izvjestaj;
    std::optional<std::string> Serija;
    bool Puno = false;
    std::optional<std::string> IzvjestajMapa;
    bool Verifikacija = false;
    std::optional<std::string> IzvjestajVerifikacije;
};

// A separate type lets PokreniKalkulator and TrebaSlikeIliIzvjestaj catch only usage errors (exit
// 2). Every other EGreska passes through them.
struct EUporaba : EGreska {
    using EGreska::EGreska;
};

// A single pass in which options may come in any order. A value option takes the next argument
// whatever it is, so "--slike --json" sets Slike to "--json". The checks that combine options run
// only after every argument has been read.
TNaredba ProcitajNaredbu(const std::vector<std::string>& argumenti) {
    TNaredba n;
    // Only one input source is allowed. A second one, such as a file after --primjer, is a usage
    // error.
    auto izvor = [&](TNaredba::EIzvor vrsta, const std::string& put) {
        if (n.Izvor != TNaredba::EIzvor::Nema) throw EUporaba("zadano je više ulaza.");
        n.Izvor = vrsta;
        n.Put = put;
    };
    for (std::size_t i = 0; i < argumenti.size(); ++i) {
        const std::string& a = argumenti[i];
        auto vrijednost = [&](std::optional<std::string>& cilj) {
            if (cilj) throw EUporaba("opcija " + a + " zadana je više puta.");
            // An option given last, with no argument after it, has no value: "--slike" at the end
            // is rejected here.
            if (i + 1 >= argumenti.size()) throw EUporaba("opciji " + a + " nedostaje vrijednost.");
            cilj = argumenti[++i];
        };
        if (a == "--primjer") {
            izvor(TNaredba::EIzvor::Primjer, "");
        } else if (a == "-") {
            izvor(TNaredba::EIzvor::StandardniUlaz, "");
        } else if (a == "--odabir") {
            n.Odabir = true;
        } else if (a == "--json") {
            n.Json = true;
        } else if (a == "--sazetak") {
            n.Sazetak = true;
        } else if (a == "--slike") {
            vrijednost(n.Slike);
        } else if (a == "--izvjestaj") {
            vrijednost(n.Izvjestaj);
        } else if (a == "--serija") {
            // --serija tests for an earlier input itself because its path goes into Serija, not
            // Put. Once it is set, a later file or "-" fails in izvor.
            if (n.Izvor != TNaredba::EIzvor::Nema) throw EUporaba("zadano je više ulaza.");
            vrijednost(n.Serija);
            n.Izvor = TNaredba::EIzvor::Serija;
        } else if (a == "--puno") {
            n.Puno = true;
        } else if (a == "--izvjestaj-mapa") {
            vrijednost(n.IzvjestajMapa);
        } else if (a == "--verifikacija") {
            if (n.Verifikacija) throw EUporaba("opcija " + a + " zadana je više puta.");
            n.Verifikacija = true;
            // The report's file, when one follows.
            if (i + 1 < argumenti.size() && !argumenti[i + 1].empty() &&
                argumenti[i + 1][0] != '-')
                n.IzvjestajVerifikacije = argumenti[++i];
        } else if (!a.empty() && a[0] == '-') {
            throw EUporaba("nepoznata opcija '" + a + "'.");
        } else {
            izvor(TNaredba::EIzvor::Datoteka, a);
        }
    }
    if (n.Verifikacija) {
        // The verification runs its own cases: nothing else goes with it.
        if (n.Izvor != TNaredba::EIzvor::Nema || n.Odabir || n.Json || n.Sazetak || n.Slike ||
            n.Izvjestaj || n.Puno || n.IzvjestajMapa)
            throw EUporaba("uz --verifikacija zadaje se samo datoteka izvještaja.");
        return n;
    }
    if (n.Izvor == TNaredba::EIzvor::Nema) throw EUporaba("nije zadan ulaz.");
    if (n.Serija) {
        if (n.Izvjestaj)
            throw EUporaba("uz --serija izvještaji idu u mapu: --izvjestaj-mapa MAPA.");
        // One stream of lines: a JSON line is never mixed with a table row.
        if (n.Json && n.Sazetak) throw EUporaba("uz --serija zadaje se --json ili --sazetak.");
        // In a batch exactly one of Json and Sazetak ends up set: the summary is the default when
        // JSON is not asked for.
        if (!n.Json) n.Sazetak = true;
    } else {
        if (n.IzvjestajMapa) throw EUporaba("opcija --izvjestaj-mapa vrijedi samo uz --serija.");
        if (n.Puno) throw EUporaba("opcija --puno vrijedi samo uz --serija.");
        // In a single run the summary is printed when no other output is asked for, so a run never
        // finishes silently.
        if (!n.Json && !n.Slike && !n.Izvjestaj) n.Sazetak = true;
    }
    // The single-run case has already rejected --puno, so in practice this applies to a batch
    // without --json.
    if (n.Puno && !n.Json) throw EUporaba("opcija --puno vrijedi samo uz --json.");
    return n;
}

} // namespace

namespace {

// A failure the user can cause is shown behind the prefix of its step (exit
// 1); a broken contract inside the program -- our own ENutarnjaGreska or a
// std::logic_error such as out_of_range -- says that it is an internal fault
// of the program (exit 3).
int Prijavi(std::ostream& greske, const char* prefiks, const std::exception& e) {
    // Control characters in the message are escaped before it reaches the terminal. The step's
    // Nutarnja flag picks exit 3 over exit 1.
    const TGreskaKoraka g = GreskaKoraka(prefiks, e);
    greske << BezKontrolnihZnakova(g.Poruka) << "\n";
    return g.Nutarnja ? IzlazNutarnjaGreska : IzlazGreska;
}

} // namespace

// An invalid command line answers false, so the Qt-free program reports the usage error itself
// instead of handing the run on. A verification report also counts as needing Qt.
bool TrebaSlikeIliIzvjestaj(const std::vector<std::string>& argumenti) {
    try {
        const TNaredba n = ProcitajNaredbu(argumenti);
        return n.Slike || n.Izvjestaj || n.IzvjestajMapa || n.IzvjestajVerifikacije;
    } catch (const EUporaba&) {
        return false;
    }
}

namespace {

// The checks run in a fixed order (input, picture folder, report folder), each failing with its
// own prefix. Only after all three pass are the settings copied and the batch started. A folder
// passes the input check, since a batch may read a folder.
int PokreniSerijuNaredbe(const TNaredba& naredba, std::ostream& izlaz, std::ostream& greske,
                         const TVanjskiIzlazi& vanjski, const TOkolina& okolina) {
    const std::string& izvor = *naredba.Serija;
    try {
        std::error_code ec;
        const fs::file_status status = fs::status(PutIzUtf8(izvor), ec);
        if (status.type() == fs::file_type::not_found)
            throw EGreska("datoteka '" + izvor + "' ne postoji.");
        if (ec) throw EGreska("datoteku '" + izvor + "' nije moguće otvoriti za čitanje.");
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksUlaz, e);
    }
    try {
        if (naredba.Slike) {
            // An empty function means the program was built without Qt, so the option is refused
            // before any design is read.
            if (!vanjski.NacrtajSlike) throw EGreska("program je izgrađen bez slika (bez Qt-a).");
            PripremiMapu(*naredba.Slike);
        }
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksSlike, e);
    }
    try {
        if (naredba.IzvjestajMapa) {
            if (!vanjski.IzvjestajUMemoriji)
                throw EGreska("program je izgrađen bez izvještaja (bez Qt-a).");
            // This is tested before PripremiMapu because PripremiMapu's own empty message speaks
            // of the picture folder.
            if (naredba.IzvjestajMapa->empty()) throw EGreska("mapa za izvještaje nije zadana.");
            PripremiMapu(*naredba.IzvjestajMapa);
        }
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksIzvjestaj, e);
    }
    TPostavkeSerije p;
    p.Izvor = izvor;
    p.Odabir = naredba.Odabir;
    p.Json = naredba.Json;
    p.Puno = naredba.Puno;
    p.Slike = naredba.Slike;
    p.IzvjestajMapa = naredba.IzvjestajMapa;
    p.Napredak = okolina.Napredak;
    p.IzlazNaTerminalu = okolina.IzlazNaTerminalu;
    // The worker count follows the machine's core count.
    p.Niti = BrojJezgri();
    // Signals are taken only when the environment asks for it, so a test calling this does not
    // take over the process's Ctrl+C.
    if (okolina.UhvatiPrekid) UhvatiPrekid();
    return PokreniSeriju(p, izlaz, greske, vanjski);
}

// Every verification case on this machine: the summary on standard output,
// or the report into the file named; the failing cases named on `greske`
// (exit 1), the report written all the same.
int PokreniVerifikaciju(const TNaredba& naredba, std::ostream& izlaz, std::ostream& greske,
                        const TVanjskiIzlazi& vanjski, const TOkolina& okolina) {
    try {
        // The report file is checked before the cases run, so a report that cannot be saved fails
        // at once.
        if (naredba.IzvjestajVerifikacije)
            ProvjeriMoguciIzvjestaj(static_cast<bool>(vanjski.IzvjestajVerifikacije),
                                    *naredba.IzvjestajVerifikacije);
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksIzvjestaj, e);
    }
    // A test's own cases, when given, replace the program's table.
    const std::vector<TIshodVerifikacije> ishodi = IzvrsiVerifikaciju(
        okolina.Verifikacija ? *okolina.Verifikacija : SlucajeviVerifikacije());
    if (naredba.IzvjestajVerifikacije) {
        try {
            // The report is written before the verdict is checked, so failing cases still get
            // their report.
            vanjski.IzvjestajVerifikacije(ishodi, *naredba.IzvjestajVerifikacije);
        } catch (const std::exception& e) {
            return Prijavi(greske, PrefiksIzvjestaj, e);
        }
    } else {
        for (const std::string& red : SazetakVerifikacije(ishodi))
            izlaz << red << "\n";
        izlaz.flush();
        // Write errors on standard output are seen only after the flush, so the stream state is
        // tested here.
        if (!izlaz) {
            greske << "Greška pri pisanju rezultata na standardni izlaz.\n";
            return IzlazGreska;
        }
    }
    // The verdict comes last: failing cases give exit 1 even though the summary or report was
    // written.
    if (!SveZadovoljava(ishodi)) {
        greske << BezKontrolnihZnakova(PorukaVerifikacije(ishodi)) << "\n";
        return IzlazGreska;
    }
    return IzlazUspjeh;
}

} // namespace

int PokreniKalkulator(const std::vector<std::string>& argumenti, std::istream& standardniUlaz,
                      std::ostream& izlaz, std::ostream& greske, const TVanjskiIzlazi& vanjski,
                      const TOkolina& okolina) {
    TNaredba naredba;
    try {
        naredba = ProcitajNaredbu(argumenti);
    } catch (const EUporaba& e) {
        greske << "nostrel-calc: " << BezKontrolnihZnakova(e.what()) << "\n" << Uporaba;
        return IzlazUporaba;
    }
    // A batch and a verification are sent off before any single input is read; a verification has
    // no input source at all.
    if (naredba.Serija) return PokreniSerijuNaredbe(naredba, izlaz, greske, vanjski, okolina);
    if (naredba.Verifikacija) return PokreniVerifikaciju(naredba, izlaz, greske, vanjski, okolina);

    TUlaz ulaz;
    try {
        if (naredba.Izvor == TNaredba::EIzvor::Primjer) {
            // The example is read straight into the input structure, without going through JSON.
            ProcitajUlaz(PrimjerUlaza(), ulaz);
        } else {
            const std::string json = naredba.Izvor == TNaredba::EIzvor::StandardniUlaz
                                         ? ProcitajTok(standardniUlaz)
                                         : ProcitajDatoteku(naredba.Put);
            // Empty input is rejected here, before the JSON parser sees it, so the user gets a
            // plain message.
            if (json.empty()) throw EGreska("ulaz je prazan.");
            UlazIzJsona(ProcitajJson(json), ulaz);
        }
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksUlaz, e);
    }

    std::string mapaSlika;
    try {
        if (naredba.Slike) {
            if (!vanjski.SpremiSlike) throw EGreska("program je izgrađen bez slika (bez Qt-a).");
            // mapaSlika keeps the trailing '/' that PripremiMapu added, and SpremiSlike receives
            // the folder in that form.
            mapaSlika = PripremiMapu(*naredba.Slike);
        }
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksSlike, e);
    }
    try {
        if (naredba.Izvjestaj)
            ProvjeriMoguciIzvjestaj(static_cast<bool>(vanjski.IzradiIzvjestaj),
                                    *naredba.Izvjestaj);
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksIzvjestaj, e);
    }

    TRezultati rez;
    std::string porukaOdabira, json, sazetak;
    try {
        // The JSON is built even when not printed: it is also the check that
        // no result holds inf or NaN.
        porukaOdabira = Izracunaj(ulaz, naredba.Odabir, rez, json, EOblikJsona::Uvuceno);
        // The newline is added here so that the printed JSON ends its line.
        json += '\n';
        if (naredba.Sazetak)
            for (const std::string& redak : SazetakRezultata(ulaz, rez))
                sazetak += redak + "\n";
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksProracun, e);
    }

    // The selection message goes to the error stream so that standard output holds only the JSON
    // and the summary.
    if (naredba.Odabir) greske << porukaOdabira << "\n";
    if (naredba.Json) izlaz << json;
    // sazetak is empty unless the summary was asked for. The results are printed before pictures
    // and the report, so a later failure there still leaves them printed, with exit 1.
    izlaz << sazetak;

    try {
        if (naredba.Slike) vanjski.SpremiSlike(ulaz, rez, mapaSlika);
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksSlike, e);
    }
    try {
        if (naredba.Izvjestaj) vanjski.IzradiIzvjestaj(ulaz, rez, *naredba.Izvjestaj);
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksIzvjestaj, e);
    }

    // Buffered write errors show only after the flush, so the stream is tested after it.
    izlaz.flush();
    if (!izlaz) {
        greske << "Greška pri pisanju rezultata na standardni izlaz.\n";
        return IzlazGreska;
    }
    return IzlazUspjeh;
}
