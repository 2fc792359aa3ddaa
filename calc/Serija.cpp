#include "Serija.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>
#include <unordered_set>
#include <vector>

#include "Brojevi.h"
#include "CitacSerije.h"
#include "Datoteke.h"
#include "Greska.h"
#include "Json.h"
#include "Konstante.h"
#include "KoraciProracuna.h"
#include "NapredakSerije.h"
#include "Odabir.h"
#include "Platforma.h"
#include "Poruke.h"
#include "Upozorenja.h"
#include "Projekt.h"
#include "RedPoslova.h"
#include "RezultatiJson.h"
#include "TablicaSerije.h"
#include "UlazJson.h"

namespace {

namespace fs = std::filesystem;
using Sat = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Results held between the workers and the writer, per worker: enough to
// keep every core busy while one slow design holds up the output.
constexpr std::size_t MjestaPoNiti = 32;
constexpr auto KorakNapretka = 200ms;
constexpr std::size_t NajduzeIme = 120;
constexpr double UPostotke = 100;

// One design of the batch as the reader hands it on.
struct TPosao {
    std::size_t Redak = 0;  // line of the batch file, or position in the folder
    std::string Tekst;      // the line; in a folder run the file, once read
    std::string Datoteka;   // folder run: the design file
    std::string Zadano;     // Pozicija when the design names none
    std::string Ime;        // safe unique name of its pictures and report
    std::string Greska;     // folder run: why the entry cannot be read as a design file
    std::int64_t Kraj = 0;  // bytes of the batch file up to the end of this design's line
    bool Prevelik = false;
    bool Procitan = false;  // folder run: Tekst already holds the file
};

enum class EPresuda { Zadovoljava, NeZadovoljava, Greska };

// A design in the pool: its input, then what the worker made of it.
struct TStavka {
    TPosao Posao;
    std::string Izlaz;  // its line of the standard output (with --json: up to "Rezultati":)
    std::string Rezultati; // with --json: the results object, then "}\n" ends the line
    std::string Poruka; // its line of standard error, empty when none
    EPresuda Presuda = EPresuda::Greska;
    bool Nutarnja = false; // an internal fault of the program, not of the design
    bool BezIzlaza = false; // calculated, but its report or pictures failed
};

// What a worker keeps from one design to the next.
struct TRadnik {
    TRezultati Rez;
    std::string Provjera;
};

// The message of a failed step (GreskaKoraka), an internal fault marked.
std::string PorukaKoraka(const char* prefiks, const std::exception& e, bool& nutarnja) {
    const TGreskaKoraka g = GreskaKoraka(prefiks, e);
    nutarnja = nutarnja || g.Nutarnja;
    return g.Poruka;
}

const std::string* TekstClana(const TJson& json, std::string_view kljuc) {
    if (json.Vrsta != EJson::Objekt) return nullptr;
    for (const TJsonClan& c : json.Objekt)
        if (c.Kljuc == kljuc) return c.Vrijednost.Vrsta == EJson::Tekst ? &c.Vrijednost.Tekst : nullptr;
    return nullptr;
}

// The name of a design in the batch's table, its JSON line, its report and
// its files: its Pozicija, unless that leaves nothing for a file name (blank,
// dots): then, as without one, its line or file (`zadano`).
std::string ImeUSeriji(const std::string& pozicija, const std::string& zadano) {
    return SigurnoIme(pozicija).empty() ? zadano : pozicija;
}

// A batch line is one line of a bigger file: the reader's position names
// line 1 of the text it was given, the user needs the line of the file.
std::string PolozajURedu(const std::string& poruka, std::size_t redak) {
    static const std::string Pocetak = "neispravan JSON (redak 1, stupac ";
    if (poruka.rfind(Pocetak, 0) != 0) return poruka;
    return "neispravan JSON (redak " + std::to_string(redak) + ", stupac " +
           poruka.substr(Pocetak.size());
}

// A design file of a folder batch: only a regular file is read (a FIFO put in
// its place since the folder was listed would stop the batch), and no more of
// it than a design may hold.
std::string ProcitajDatotekuProjekta(const std::string& put) {
    std::string tekst;
    try {
        tekst = ProcitajCijeluDatoteku(put, NajvecaVelicinaUlaza);
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("datoteku '" + put + "' nije moguće pročitati: " + e.what() + ".");
    }
    if (tekst.size() > NajvecaVelicinaUlaza)
        throw EGreska("ulazna datoteka je prevelika (najviše " +
                      std::to_string(NajvecaVelicinaUlaza / 1024) + " KiB).");
    if (tekst.empty()) throw EGreska("ulaz je prazan.");
    return tekst;
}

class TSerija {
  public:
    TSerija(const TPostavkeSerije& p, std::ostream& izlaz, std::ostream& greske,
            const TVanjskiIzlazi& vanjski)
        : p_(p), izlaz_(izlaz), greske_(greske), vanjski_(vanjski),
          red_(std::max<std::size_t>(64, MjestaPoNiti * std::max(1u, p.Niti)),
               [this] { return Zaustavi(); }) {}

    int Pokreni();

  private:
    bool Izlazi() const { return p_.Slike || p_.IzvjestajMapa; }
    bool Zaustavi() const { return PrekidZatrazen() || neuspjeloPisanje_.load(); }

    void Citaj();
    void CitajDatoteku();
    void CitajMapu();
    bool Predaj(TPosao&& posao);
    void DodijeliIme(TPosao& posao);
    void Radi();
    void Obradi(TStavka& m, TRadnik& r) const;
    std::string SpremiSlike(const TUlaz& ulaz, const TRezultati& rez, const std::string& ime) const;
    std::string SpremiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez, const std::string& ime) const;
    void Pisi();
    void PotvrdiPredano();
    void PrikaziNapredak();
    void PisiNapredak(); // mIspis_ held
    void BrisiNapredak(); // mIspis_ held
    std::string Redak(const TPosao& posao) const;

    const TPostavkeSerije& p_;
    std::ostream& izlaz_;
    std::ostream& greske_;
    const TVanjskiIzlazi& vanjski_;

    TRedPoslova<TStavka> red_;
    std::condition_variable cvKraj_;

    std::unique_ptr<TCitacSerije> citac_; // a batch file, read once
    std::atomic<std::size_t> zapisanoUkupno_{0};
    // What the output took: the bytes handed to it, the end of each design's
    // lines not yet known to be taken, and the designs whose lines all were.
    // The standard output says what it took; any other stream takes all.
    const TStandardniIzlaz* standardni_ = dynamic_cast<const TStandardniIzlaz*>(izlaz_.rdbuf());
    std::uint64_t napisano_ = 0;
    std::deque<std::uint64_t> krajevi_;
    std::size_t predano_ = 0;
    std::atomic<std::int64_t> zapisanoBajtova_{0}; // of the batch file, for the progress line
    std::atomic<long long> ukupno_{-1};
    std::atomic<bool> neuspjeloPisanje_{false};
    std::size_t zadovoljava_ = 0, neZadovoljava_ = 0, neuspjelo_ = 0, nutarnjih_ = 0, bezIzlaza_ = 0;
    // The folders of the reports and pictures, each opened once: every name
    // is made inside that very folder (Datoteke.h).
    std::optional<TMapaPrograma> mapaIzvjestaja_, mapaSlika_;
    bool zaglavlje_ = false;

    // Standard error is shared by the writer's messages and the progress line.
    std::mutex mIspis_;
    std::int64_t velicina_ = -1; // of the batch file, -1 for a pipe
    bool napredakPrikazan_ = false;
    Sat::time_point pocetak_ = Sat::now();
    std::unordered_set<std::string> imena_;
};

std::string TSerija::Redak(const TPosao& posao) const {
    if (!posao.Datoteka.empty()) return Utf8IzPuta(PutIzUtf8(posao.Datoteka).filename());
    return "redak " + std::to_string(posao.Redak);
}

// Hands a design to the workers, waiting while the results ahead of it fill
// every place; false when the batch is being stopped.
bool TSerija::Predaj(TPosao&& posao) {
    return red_.Predaj([&](TStavka& s) { s.Posao = std::move(posao); });
}

// Names are given in input order, so that "POZ 1 (2)" is always the second
// "POZ 1" of the batch, however the work is shared out.
void TSerija::DodijeliIme(TPosao& posao) {
    std::string pozicija = posao.Zadano;
    try {
        if (!posao.Datoteka.empty()) {
            posao.Tekst = ProcitajDatotekuProjekta(posao.Datoteka);
            posao.Procitan = true;
        }
        if (!posao.Prevelik) {
            // Kept while its Pozicija is copied: the member lives inside it.
            const TJson json = ProcitajJson(posao.Tekst);
            if (const std::string* p = TekstClana(json, "Pozicija")) pozicija = *p;
        }
    } catch (const std::exception&) {
        return; // the worker reports it; a design that cannot be read gets no files
    }
    std::string osnova = SigurnoIme(ImeUSeriji(pozicija, posao.Zadano));
    if (osnova.empty()) osnova = "redak " + std::to_string(posao.Redak);
    // Compared without letter case: Windows and macOS folders ignore it.
    const auto kljuc = [](std::string s) {
        for (char& z : s)
            if (z >= 'A' && z <= 'Z') z = static_cast<char>(z - 'A' + 'a');
        return s;
    };
    std::string ime = osnova;
    for (int k = 2; !imena_.insert(kljuc(ime)).second; ++k)
        ime = osnova + " (" + std::to_string(k) + ")";
    posao.Ime = ime;
}

void TSerija::CitajDatoteku() {
    TRedakSerije redak;
    while (citac_->Sljedeci(redak)) {
        TPosao posao;
        posao.Redak = redak.Broj;
        posao.Prevelik = redak.Prevelik;
        posao.Tekst = std::move(redak.Tekst);
        posao.Kraj = redak.Kraj;
        posao.Zadano = "redak " + std::to_string(redak.Broj);
        if (Izlazi()) DodijeliIme(posao);
        if (!Predaj(std::move(posao))) return;
    }
}

void TSerija::CitajMapu() {
    std::vector<TStavkaMape> stavke;
    try {
        stavke = SadrzajMape(p_.Izvor);
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("mapu '" + p_.Izvor + "' nije moguće pročitati: " + e.what() + ".");
    }
    // Every entry named *.nostrel gets its row: a design, or the reason it
    // cannot be one (a dangling link, a loop, a FIFO, a folder, no access).
    const std::string nastavak = NastavakProjekta;
    std::erase_if(stavke, [&](const TStavkaMape& s) {
        return s.Ime.size() <= nastavak.size() ||
               s.Ime.compare(s.Ime.size() - nastavak.size(), nastavak.size(), nastavak) != 0;
    });
    std::sort(stavke.begin(), stavke.end(),
              [](const TStavkaMape& a, const TStavkaMape& b) { return a.Ime < b.Ime; });
    ukupno_ = static_cast<long long>(stavke.size());
    const std::string mapa =
        p_.Izvor.empty() || p_.Izvor.back() == '/' ? p_.Izvor : p_.Izvor + "/";
    for (std::size_t i = 0; i < stavke.size(); ++i) {
        const TStavkaMape& s = stavke[i];
        TPosao posao;
        posao.Redak = i + 1;
        posao.Datoteka = mapa + s.Ime;
        posao.Zadano = s.Ime.substr(0, s.Ime.size() - nastavak.size());
        if (!s.Greska.empty())
            posao.Greska = s.Greska;
        else if (s.Vrsta == EVrstaPuta::Mapa)
            posao.Greska = "to je mapa, a ne datoteka";
        else if (s.Vrsta != EVrstaPuta::Obicna)
            posao.Greska = "to nije obična datoteka";
        if (Izlazi() && posao.Greska.empty()) DodijeliIme(posao);
        if (!Predaj(std::move(posao))) return;
    }
}

// The pictures into their own subfolder, each picture complete under its name
// or not there at all (a temporary file beside it, then rename); returns the
// folder's path.
std::string TSerija::SpremiSlike(const TUlaz& ulaz, const TRezultati& rez,
                                 const std::string& ime) const {
    const std::string put = mapaSlika_->Put() + ime;
    std::optional<TMapaPrograma> mapa;
    try {
        mapa.emplace(mapaSlika_->Podmapa(ime));
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("mapu '" + put + "' nije moguće stvoriti: " + e.what() + ".");
    }
    vanjski_.NacrtajSlike(ulaz, rez, [&](const std::string& slika, const std::string& podaci) {
        try {
            mapa->Zapisi(slika, podaci, false);
        } catch (const EGreskaDatoteke& e) {
            throw EGreska("sliku '" + mapa->Put() + slika + "' nije moguće spremiti: " + e.what() +
                          ".");
        }
    });
    return mapa->Put();
}

// The report, written only once it is complete; returns its path.
std::string TSerija::SpremiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez,
                                     const std::string& ime) const {
    const std::string datoteka = ime + ".docx";
    const std::string sadrzaj = vanjski_.IzvjestajUMemoriji(ulaz, rez);
    try {
        mapaIzvjestaja_->Zapisi(datoteka, sadrzaj);
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("izvještaj '" + mapaIzvjestaja_->Put() + datoteka +
                      "' nije moguće spremiti: " + e.what() + ".");
    }
    return mapaIzvjestaja_->Put() + datoteka;
}

void TSerija::Obradi(TStavka& m, TRadnik& r) const {
    const TPosao& posao = m.Posao;
    m.Nutarnja = false;
    std::string pozicija = posao.Zadano;
    std::string ishod;
    TUlaz ulaz;
    bool izracunato = false;
    try {
        if (posao.Prevelik)
            throw EGreska("redak je dulji od " + std::to_string(NajvecaVelicinaUlaza / 1024) +
                          " KiB.");
        std::string procitano;
        std::string_view tekst = posao.Tekst;
        if (!posao.Greska.empty())
            throw EGreska("datoteku '" + posao.Datoteka + "' nije moguće pročitati: " +
                          posao.Greska + ".");
        if (!posao.Datoteka.empty() && !posao.Procitan)
            tekst = procitano = ProcitajDatotekuProjekta(posao.Datoteka);
        TJson json;
        try {
            json = ProcitajJson(tekst);
        } catch (const EGreska& e) {
            if (!posao.Datoteka.empty()) throw;
            throw EGreska(PolozajURedu(e.what(), posao.Redak));
        }
        if (const std::string* p = TekstClana(json, "Pozicija"))
            pozicija = ImeUSeriji(*p, posao.Zadano);
        // No default position from the window's example: a batch names an
        // unnamed design by its line or file.
        UlazIzJsona(json, ulaz, &posao.Zadano);
        ulaz.Pozicija = ImeUSeriji(ulaz.Pozicija, posao.Zadano);
    } catch (const std::exception& e) {
        ishod = PorukaKoraka(PrefiksUlaz, e, m.Nutarnja);
    }
    if (ishod.empty()) {
        try {
            // The JSON is written even when not printed: it is also the check
            // that no result holds inf or NaN.
            Izracunaj(ulaz, p_.Odabir, r.Rez, r.Provjera,
                      p_.Json && p_.Puno ? EOblikJsona::Zbijeno : EOblikJsona::ZbijenoBezTablica);
            izracunato = true;
        } catch (const std::exception& e) {
            ishod = PorukaKoraka(PrefiksProracun, e, m.Nutarnja);
        }
    }
    // A design that was calculated keeps its verdict and results whatever
    // happens to its files: the failure is said beside them.
    std::string greskaIzlaza, slike, izvjestaj;
    if (izracunato && !posao.Ime.empty()) {
        try {
            if (p_.Slike) slike = SpremiSlike(ulaz, r.Rez, posao.Ime);
        } catch (const std::exception& e) {
            greskaIzlaza = PorukaKoraka(PrefiksSlike, e, m.Nutarnja);
        }
        try {
            if (p_.IzvjestajMapa) izvjestaj = SpremiIzvjestaj(ulaz, r.Rez, posao.Ime);
        } catch (const std::exception& e) {
            bool nutarnja = false;
            const std::string poruka = PorukaKoraka(PrefiksIzvjestaj, e, nutarnja);
            if (greskaIzlaza.empty()) greskaIzlaza = poruka;
            m.Nutarnja = m.Nutarnja || nutarnja;
        }
    }
    ishod = BezKontrolnihZnakova(ishod);
    greskaIzlaza = BezKontrolnihZnakova(greskaIzlaza);
    m.BezIzlaza = !greskaIzlaza.empty();

    m.Presuda = !ishod.empty()          ? EPresuda::Greska
                : r.Rez.Zadovoljava     ? EPresuda::Zadovoljava
                                        : EPresuda::NeZadovoljava;
    m.Poruka.clear();
    if (!ishod.empty() || m.BezIzlaza)
        m.Poruka = "nostrel-calc: " + BezKontrolnihZnakova(Redak(posao)) + ": " +
                   (ishod.empty() ? greskaIzlaza : ishod) + "\n";

    std::string& o = m.Izlaz;
    o.clear();
    if (p_.Json) {
        // The line in two pieces, so that the results (some 60 KB with the
        // tables) are not copied: the worker and the place swap buffers.
        o += "{\"Redak\":";
        o += std::to_string(posao.Redak);
        o += ",\"Pozicija\":";
        o += JsonTekst(pozicija);
        o += ",\"Ishod\":";
        o += ishod.empty() ? "\"ok\"" : JsonTekst(ishod);
        if (m.BezIzlaza) {
            o += ",\"GreskaIzlaza\":";
            o += JsonTekst(greskaIzlaza);
        }
        if (!izvjestaj.empty()) {
            o += ",\"Izvjestaj\":";
            o += JsonTekst(izvjestaj);
        }
        if (!slike.empty()) {
            o += ",\"Slike\":";
            o += JsonTekst(slike);
        }
        o += ",\"Rezultati\":";
        if (!izracunato) r.Provjera = "null";
        m.Rezultati.swap(r.Provjera);
        return;
    }
    TRedakTablice t;
    t.Redak = posao.Redak;
    if (izracunato) {
        t.Profil = r.Rez.Profil.Naziv;
        t.Iskoristivost = FormatirajBroj(r.Rez.MaxIskoristivost * UPostotke, 1) + " %";
        t.Provjera = MjerodavnaProvjera(ulaz, r.Rez);
    }
    t.Ocjena = m.Presuda == EPresuda::Greska ? "GREŠKA"
                                             : TekstPresude(r.Rez.Zadovoljava, ulaz.Upozorenja);
    t.Pozicija = pozicija;
    if (!ishod.empty()) {
        t.Napomene.push_back(ishod);
    } else {
        // A file that failed, then the warnings, after the position as a
        // failed design's message.
        if (m.BezIzlaza) t.Napomene.push_back(greskaIzlaza);
        for (const std::string& upozorenje : ulaz.Upozorenja)
            t.Napomene.push_back(PrefiksUpozorenja + upozorenje);
    }
    o = RedakTablice(t);
}

void TSerija::Radi() {
    TRadnik r;
    while (TStavka* s = red_.Uzmi()) {
        TStavka& m = *s;
        try {
            Obradi(m, r);
        } catch (const std::exception& e) {
            // Only the text around a result can fail here (memory): the
            // design still gets its line, the batch goes on.
            const std::string poruka =
                BezKontrolnihZnakova(std::string(PrefiksNutarnjeGreske) + e.what());
            m.Presuda = EPresuda::Greska;
            m.Nutarnja = true;
            m.Poruka = "nostrel-calc: " + BezKontrolnihZnakova(Redak(m.Posao)) + ": " + poruka + "\n";
            m.Izlaz = p_.Json ? "{\"Redak\":" + std::to_string(m.Posao.Redak) +
                                    ",\"Pozicija\":" + JsonTekst(m.Posao.Zadano) +
                                    ",\"Ishod\":" + JsonTekst(poruka) +
                                    ",\"Rezultati\":"
                              : RedakTablice({m.Posao.Redak, "–", "–", "–", "GREŠKA",
                                              m.Posao.Zadano, {poruka}});
            m.Rezultati = "null";
        }
        red_.Gotova(s);
    }
}

void TSerija::BrisiNapredak() {
    if (!napredakPrikazan_) return;
    greske_ << "\r\033[K" << std::flush;
    napredakPrikazan_ = false;
}

// The writer: the finished results in input order, as soon as the one before
// them is out.
void TSerija::Pisi() {
    std::string poruke;
    for (;;) {
        poruke.clear();
        // Finished places belong to the writer until it frees them: they are
        // written from where they stand, outside the pool's lock.
        const auto [od, broj] = red_.Gotove();
        if (broj == 0) return;
        for (std::size_t k = od; k < od + broj; ++k) {
            const TStavka& m = red_.Na(k);
            poruke += m.Poruka;
            switch (m.Presuda) {
            case EPresuda::Zadovoljava: m.BezIzlaza ? ++bezIzlaza_ : ++zadovoljava_; break;
            case EPresuda::NeZadovoljava: m.BezIzlaza ? ++bezIzlaza_ : ++neZadovoljava_; break;
            case EPresuda::Greska: ++neuspjelo_; break;
            }
            nutarnjih_ += m.Nutarnja;
        }
        {
            std::lock_guard li(mIspis_);
            // The progress line is taken away only where the lines would land
            // on it, and put back at once.
            const bool napredak = napredakPrikazan_ && (p_.IzlazNaTerminalu || !poruke.empty());
            if (napredak) BrisiNapredak();
            if (!zaglavlje_ && !p_.Json) {
                const std::string zaglavlje = ZaglavljeTablice();
                izlaz_ << zaglavlje;
                napisano_ += zaglavlje.size();
            }
            zaglavlje_ = true;
            for (std::size_t k = od; k < od + broj; ++k) {
                const TStavka& m = red_.Na(k);
                izlaz_.write(m.Izlaz.data(), static_cast<std::streamsize>(m.Izlaz.size()));
                napisano_ += m.Izlaz.size();
                if (p_.Json) {
                    izlaz_.write(m.Rezultati.data(), static_cast<std::streamsize>(m.Rezultati.size()));
                    izlaz_.write("}\n", 2);
                    napisano_ += m.Rezultati.size() + 2;
                }
                krajevi_.push_back(napisano_);
            }
            izlaz_.flush();
            PotvrdiPredano();
            if (!poruke.empty()) greske_ << poruke << std::flush;
            zapisanoUkupno_ += broj;
            zapisanoBajtova_ = red_.Na(od + broj - 1).Posao.Kraj;
            if (napredak) PisiNapredak();
        }
        red_.Oslobodi(broj, [](TStavka& m) { m.Posao = TPosao{}; });
        if (!izlaz_) {
            neuspjeloPisanje_ = true;
            return;
        }
    }
}

void TSerija::PotvrdiPredano() {
    const std::uint64_t predano = standardni_ ? standardni_->Predano() : napisano_;
    while (!krajevi_.empty() && krajevi_.front() <= predano) {
        krajevi_.pop_front();
        ++predano_;
    }
}

void TSerija::PrikaziNapredak() {
    std::lock_guard li(mIspis_);
    PisiNapredak();
}

void TSerija::PisiNapredak() {
    const double proteklo = std::chrono::duration<double>(Sat::now() - pocetak_).count();
    greske_ << TekstNapretka(zapisanoUkupno_.load(), ukupno_.load(), velicina_,
                             zapisanoBajtova_.load(), proteklo)
            << std::flush;
    napredakPrikazan_ = true;
}

int TSerija::Pokreni() {
    std::error_code ecIzvora;
    const bool mapa = fs::is_directory(PutIzUtf8(p_.Izvor), ecIzvora);
    if (!mapa) {
        // Opened here, before any worker, to refuse an input that is also the
        // output before anything is written; this thread reads it, and Ctrl+C
        // reaches this thread.
        try {
            citac_ = std::make_unique<TCitacSerije>(p_.Izvor);
        } catch (const std::exception& e) {
            greske_ << PrefiksUlaz << BezKontrolnihZnakova(e.what()) << "\n";
            return PrekidZatrazen() ? IzlazPrekid : IzlazGreska;
        }
        if (citac_->JeStandardniIzlaz()) {
            greske_ << "nostrel-calc: datoteka '" << BezKontrolnihZnakova(p_.Izvor)
                    << "' je i ulaz i izlaz serije: rezultati bi se čitali kao novi proračuni; "
                       "preusmjerite izlaz u drugu datoteku.\n";
            return IzlazUporaba;
        }
        velicina_ = citac_->Velicina();
    }
    // The output folders opened once, before any design.
    const auto otvori = [&](const std::optional<std::string>& put,
                            std::optional<TMapaPrograma>& mapa, const char* prefiks) {
        if (!put) return true;
        try {
            mapa.emplace(*put);
            return true;
        } catch (const EGreskaDatoteke& e) {
            greske_ << prefiks << "mapu '" << BezKontrolnihZnakova(*put)
                    << "' nije moguće otvoriti: " << e.what() << ".\n";
            return false;
        }
    };
    if (!otvori(p_.Slike, mapaSlika_, PrefiksSlike) ||
        !otvori(p_.IzvjestajMapa, mapaIzvjestaja_, PrefiksIzvjestaj))
        return IzlazGreska;
    if (Izlazi() && vanjski_.ZaSeriju) vanjski_.ZaSeriju();

    std::vector<std::thread> radnici;
    std::thread pisac, napredak;
    std::atomic<bool> kraj{false};
    {
        // Ctrl+C and SIGTERM go to this thread alone, the reader: its wait on
        // a FIFO or pipe is the one they interrupt.
        const TSignaliSamoOvojNiti signali;
        for (unsigned i = 0; i < std::max(1u, p_.Niti); ++i)
            radnici.emplace_back([this] { Radi(); });
        pisac = std::thread([this] { Pisi(); });
        if (p_.Napredak) {
            napredak = std::thread([this, &kraj] {
                std::unique_lock l(mIspis_);
                while (!kraj) {
                    if (Sat::now() - pocetak_ >= p_.PocetakNapretka) {
                        l.unlock();
                        PrikaziNapredak();
                        l.lock();
                    }
                    cvKraj_.wait_for(l, KorakNapretka);
                }
            });
        }
    }

    std::string greskaCitanja;
    try {
        if (mapa)
            CitajMapu();
        else
            CitajDatoteku();
    } catch (const std::exception& e) {
        greskaCitanja = e.what();
    }
    // A read error after some designs ends the batch where it is.
    red_.ZavrsiUlaz();
    for (std::thread& t : radnici)
        t.join();
    pisac.join();
    {
        std::lock_guard li(mIspis_);
        kraj = true;
        cvKraj_.notify_all();
    }
    if (napredak.joinable()) napredak.join();

    std::lock_guard li(mIspis_);
    BrisiNapredak();
    const bool prekinuto = PrekidZatrazen();
    if (!greskaCitanja.empty()) {
        greske_ << PrefiksUlaz << BezKontrolnihZnakova(greskaCitanja) << "\n";
        return IzlazGreska;
    }
    // Stopped (also by the reader of the output going away): the output may
    // have given up on its write, which is the stop, not a further fault.
    if (neuspjeloPisanje_ && !prekinuto) {
        greske_ << "Greška pri pisanju rezultata na standardni izlaz.\n";
        return IzlazGreska;
    }
    if (red_.Predano() == 0 && !prekinuto) {
        greske_ << "nostrel-calc: " << (mapa ? "mapa '" : "datoteka '")
                << BezKontrolnihZnakova(p_.Izvor)
                << (mapa ? "' ne sadrži nijednu datoteku .nostrel.\n"
                         : "' ne sadrži nijedan proračun.\n");
        return IzlazUporaba;
    }
    if (!p_.Json && izlaz_) {
        // Only a batch that makes files can have designs whose files failed.
        izlaz_ << "\n"
               << ZbrojTablice(zapisanoUkupno_.load(), zadovoljava_, neZadovoljava_, neuspjelo_,
                               Izlazi() ? std::optional<std::size_t>(bezIzlaza_) : std::nullopt);
    }
    izlaz_.flush();
    PotvrdiPredano();
    if (!izlaz_ && !prekinuto) {
        greske_ << "Greška pri pisanju rezultata na standardni izlaz.\n";
        return IzlazGreska;
    }
    if (prekinuto) {
        // The designs whose lines the output took whole; a line it took in
        // part (its reader stopped reading) is said to be incomplete.
        greske_ << "nostrel-calc: prekinuto; zapisani rezultati: " << predano_
                << (standardni_ && standardni_->UsredRetka() ? "; zadnji redak izlaza je nepotpun."
                                                             : "")
                << "\n";
        return IzlazPrekid;
    }
    if (nutarnjih_) return IzlazNutarnjaGreska;
    return neuspjelo_ || bezIzlaza_ ? IzlazGreska : IzlazUspjeh;
}

} // namespace

std::string SigurnoIme(const std::string& pozicija) {
    std::string ime;
    ime.reserve(pozicija.size());
    for (const char z : pozicija) {
        const auto b = static_cast<unsigned char>(z);
        const bool zabranjen = b < 0x20 || b == 0x7F || std::strchr("/\\:*?\"<>|", z) != nullptr;
        ime += zabranjen ? '_' : z;
    }
    // Cut at a character boundary, then trim what Windows drops or hides.
    if (ime.size() > NajduzeIme) {
        std::size_t kraj = NajduzeIme;
        while (kraj > 0 && (static_cast<unsigned char>(ime[kraj]) & 0xC0) == 0x80)
            --kraj;
        ime.resize(kraj);
    }
    const std::size_t prvi = ime.find_first_not_of(" ");
    if (prvi == std::string::npos) return {};
    ime.erase(0, prvi);
    while (!ime.empty() && (ime.back() == ' ' || ime.back() == '.'))
        ime.pop_back();
    if (!ime.empty() && ime[0] == '.') ime[0] = '_';
    return ime;
}

int PokreniSeriju(const TPostavkeSerije& postavke, std::ostream& izlaz, std::ostream& greske,
                  const TVanjskiIzlazi& vanjski) {
    TSerija serija(postavke, izlaz, greske, vanjski);
    return serija.Pokreni();
}
