#include "Serija.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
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
#include "Odabir.h"
#include "Platforma.h"
#include "Poruke.h"
#include "Upozorenja.h"
#include "Projekt.h"
#include "RezultatiJson.h"
#include "UlazJson.h"

namespace {

namespace fs = std::filesystem;
using Sat = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Results held between the workers and the writer, per worker: enough to
// keep every core busy while one slow design holds up the output.
constexpr std::size_t MjestaPoNiti = 32;
constexpr auto Cekanje = 100ms;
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

enum class EStanje { Prazno, Ceka, URadu, Gotovo };
enum class EPresuda { Zadovoljava, NeZadovoljava, Greska };

struct TMjesto {
    EStanje Stanje = EStanje::Prazno;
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

// The message of a failed step behind its prefix; an internal fault (a broken
// contract inside the program) says so instead, as the single run does.
std::string PorukaKoraka(const char* prefiks, const std::exception& e, bool& nutarnja) {
    if (dynamic_cast<const ENutarnjaGreska*>(&e)) {
        nutarnja = true;
        return e.what();
    }
    if (dynamic_cast<const std::logic_error*>(&e)) {
        nutarnja = true;
        return std::string(PrefiksNutarnjeGreske) + e.what();
    }
    return std::string(prefiks) + e.what();
}

const std::string* TekstClana(const TJson& json, std::string_view kljuc) {
    if (json.Vrsta != EJson::Objekt) return nullptr;
    for (const TJsonClan& c : json.Objekt)
        if (c.Kljuc == kljuc) return c.Vrijednost.Vrsta == EJson::Tekst ? &c.Vrijednost.Tekst : nullptr;
    return nullptr;
}

// A batch line is one line of a bigger file: the reader's position names
// line 1 of the text it was given, the user needs the line of the file.
std::string PolozajURedu(const std::string& poruka, std::size_t redak) {
    static const std::string Pocetak = "neispravan JSON (redak 1, stupac ";
    if (poruka.rfind(Pocetak, 0) != 0) return poruka;
    return "neispravan JSON (redak " + std::to_string(redak) + ", stupac " +
           poruka.substr(Pocetak.size());
}

std::size_t DuljinaZnakova(std::string_view t) {
    std::size_t n = 0;
    for (const char z : t)
        if ((static_cast<unsigned char>(z) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Lijevo(std::string t, std::size_t sirina) {
    const std::size_t n = DuljinaZnakova(t);
    if (n < sirina) t.append(sirina - n, ' ');
    return t;
}

std::string Desno(const std::string& t, std::size_t sirina) {
    const std::size_t n = DuljinaZnakova(t);
    return n < sirina ? std::string(sirina - n, ' ') + t : t;
}

// The batch table: fixed columns, the position last so that a long name
// never pushes the columns of its row out of line.
constexpr std::size_t SirinaRetka = 5, SirinaProfila = 8, SirinaIskoristivosti = 13,
                      SirinaProvjere = 15, SirinaOcjene = 14;
constexpr const char* Razmak = "  ";

std::string ZaglavljeTablice() {
    return Desno("Redak", SirinaRetka) + Razmak + Lijevo("Profil", SirinaProfila) + Razmak +
           Desno("Iskoristivost", SirinaIskoristivosti) + Razmak +
           Lijevo("Provjera", SirinaProvjere) + Razmak + Lijevo("Ocjena", SirinaOcjene) + Razmak +
           "Pozicija\n";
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
          mjesta_(std::max<std::size_t>(64, MjestaPoNiti * std::max(1u, p.Niti))) {}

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
    void Obradi(TMjesto& m, TRadnik& r) const;
    std::string SpremiSlike(const TUlaz& ulaz, const TRezultati& rez, const std::string& ime) const;
    std::string SpremiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez, const std::string& ime) const;
    void Pisi();
    void PrikaziNapredak();
    void PisiNapredak(); // mIspis_ held
    void BrisiNapredak(); // mIspis_ held
    std::string Redak(const TPosao& posao) const;

    const TPostavkeSerije& p_;
    std::ostream& izlaz_;
    std::ostream& greske_;
    const TVanjskiIzlazi& vanjski_;

    std::mutex m_;
    std::condition_variable cvPosao_, cvGotovo_, cvMjesto_, cvKraj_;
    std::vector<TMjesto> mjesta_;
    std::size_t proizvedeno_ = 0, uzeto_ = 0, zapisano_ = 0;
    bool krajUlaza_ = false, krajPisanja_ = false;

    std::unique_ptr<TCitacSerije> citac_; // a batch file, read once
    std::atomic<std::size_t> zapisanoUkupno_{0};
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
    std::unique_lock l(m_);
    while (proizvedeno_ - zapisano_ >= mjesta_.size()) {
        if (Zaustavi()) return false;
        cvMjesto_.wait_for(l, Cekanje);
    }
    if (Zaustavi()) return false;
    TMjesto& m = mjesta_[proizvedeno_ % mjesta_.size()];
    m.Posao = std::move(posao);
    m.Stanje = EStanje::Ceka;
    ++proizvedeno_;
    cvPosao_.notify_one();
    return true;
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
    std::string osnova = SigurnoIme(pozicija);
    if (osnova.empty()) osnova = SigurnoIme(posao.Zadano);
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

void TSerija::Obradi(TMjesto& m, TRadnik& r) const {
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
        if (const std::string* p = TekstClana(json, "Pozicija")) pozicija = *p;
        // No default position from the window's example: a batch names an
        // unnamed design by its line or file.
        TProjekt projekt = PrimjerProjekta();
        projekt.Ulaz.Pozicija = posao.Zadano;
        JsonUProjekt(json, projekt);
        ProcitajUlaz(UlazProjekta(projekt), ulaz);
    } catch (const std::exception& e) {
        ishod = PorukaKoraka(PrefiksUlaz, e, m.Nutarnja);
    }
    if (ishod.empty()) {
        try {
            if (p_.Odabir)
                OdaberiProfil(ulaz, r.Rez);
            else
                Proracunaj(ulaz, r.Rez);
            // Written even when not printed: it is also the check that no
            // result holds inf or NaN.
            r.Provjera.clear();
            PisiRezultateJson(r.Provjera, ulaz, r.Rez,
                              p_.Json && p_.Puno ? EOblikJsona::Zbijeno
                                                 : EOblikJsona::ZbijenoBezTablica);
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
    o += Desno(std::to_string(posao.Redak), SirinaRetka);
    o += Razmak;
    o += Lijevo(izracunato ? r.Rez.Profil.Naziv : "–", SirinaProfila);
    o += Razmak;
    o += Desno(izracunato ? FormatirajBroj(r.Rez.MaxIskoristivost * UPostotke, 1) + " %" : "–",
               SirinaIskoristivosti);
    o += Razmak;
    o += Lijevo(izracunato ? MjerodavnaProvjera(ulaz, r.Rez) : "–", SirinaProvjere);
    o += Razmak;
    o += Lijevo(m.Presuda == EPresuda::Greska ? "GREŠKA"
                                              : TekstPresude(r.Rez.Zadovoljava, ulaz.Upozorenja),
                SirinaOcjene);
    o += Razmak;
    o += BezKontrolnihZnakova(pozicija);
    if (!ishod.empty()) {
        o += "  ";
        o += ishod;
    } else {
        // A file that failed, then the warnings, after the position as a
        // failed design's message.
        if (m.BezIzlaza) {
            o += "  ";
            o += greskaIzlaza;
        }
        for (const std::string& upozorenje : ulaz.Upozorenja) {
            o += "  ";
            o += PrefiksUpozorenja;
            o += upozorenje;
        }
    }
    o += '\n';
}

void TSerija::Radi() {
    TRadnik r;
    for (;;) {
        std::unique_lock l(m_);
        while (uzeto_ == proizvedeno_ && !krajUlaza_ && !Zaustavi())
            cvPosao_.wait_for(l, Cekanje);
        if (Zaustavi() || uzeto_ == proizvedeno_) return;
        TMjesto& m = mjesta_[uzeto_ % mjesta_.size()];
        ++uzeto_;
        m.Stanje = EStanje::URadu;
        l.unlock();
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
                              : Desno(std::to_string(m.Posao.Redak), SirinaRetka) + Razmak +
                                    "GREŠKA  " + poruka + "\n";
            m.Rezultati = "null";
        }
        l.lock();
        m.Stanje = EStanje::Gotovo;
        cvGotovo_.notify_all();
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
        std::size_t od = 0, broj = 0;
        {
            std::unique_lock l(m_);
            for (;;) {
                if (zapisano_ < proizvedeno_ &&
                    mjesta_[zapisano_ % mjesta_.size()].Stanje == EStanje::Gotovo)
                    break;
                if (krajUlaza_ && zapisano_ == proizvedeno_) return;
                // Stopped: what is being worked on is still awaited, a design
                // no worker took is not.
                if (Zaustavi() && (zapisano_ == proizvedeno_ ||
                                   mjesta_[zapisano_ % mjesta_.size()].Stanje == EStanje::Ceka))
                    return;
                cvGotovo_.wait_for(l, Cekanje);
            }
            // Finished places belong to the writer until it frees them: they
            // are written from where they stand, outside the lock.
            od = zapisano_;
            while (od + broj < proizvedeno_ &&
                   mjesta_[(od + broj) % mjesta_.size()].Stanje == EStanje::Gotovo)
                ++broj;
        }
        for (std::size_t k = od; k < od + broj; ++k) {
            const TMjesto& m = mjesta_[k % mjesta_.size()];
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
            if (!zaglavlje_ && !p_.Json) izlaz_ << ZaglavljeTablice();
            zaglavlje_ = true;
            for (std::size_t k = od; k < od + broj; ++k) {
                const TMjesto& m = mjesta_[k % mjesta_.size()];
                izlaz_.write(m.Izlaz.data(), static_cast<std::streamsize>(m.Izlaz.size()));
                if (p_.Json) {
                    izlaz_.write(m.Rezultati.data(), static_cast<std::streamsize>(m.Rezultati.size()));
                    izlaz_.write("}\n", 2);
                }
            }
            izlaz_.flush();
            if (!poruke.empty()) greske_ << poruke << std::flush;
            zapisanoUkupno_ += broj;
            if (broj > 0) zapisanoBajtova_ = mjesta_[(od + broj - 1) % mjesta_.size()].Posao.Kraj;
            if (napredak) PisiNapredak();
        }
        {
            std::lock_guard l(m_);
            for (std::size_t k = od; k < od + broj; ++k) {
                TMjesto& m = mjesta_[k % mjesta_.size()];
                m.Stanje = EStanje::Prazno;
                m.Posao = TPosao{};
            }
            zapisano_ += broj;
            cvMjesto_.notify_all();
        }
        if (!izlaz_) {
            neuspjeloPisanje_ = true;
            return;
        }
    }
}

std::string Trajanje(double sekunde) {
    const auto s = static_cast<long long>(sekunde + 0.5);
    char t[32];
    std::snprintf(t, sizeof t, "%lld:%02lld", s / 60, s % 60);
    return t;
}

void TSerija::PrikaziNapredak() {
    std::lock_guard li(mIspis_);
    PisiNapredak();
}

void TSerija::PisiNapredak() {
    const double proteklo = std::chrono::duration<double>(Sat::now() - pocetak_).count();
    const std::size_t gotovo = zapisanoUkupno_.load();
    const long long ukupno = ukupno_.load();
    const double brzina = proteklo > 0 ? static_cast<double>(gotovo) / proteklo : 0;
    std::string t = "\r\033[K" + std::to_string(gotovo);
    if (ukupno >= 0) t += " od " + std::to_string(ukupno);
    t += " nosača";
    // A batch file: the share of its bytes whose designs are out -- from the
    // one read of the input, never a second pass over it to count them.
    double udio = -1;
    if (ukupno > 0) {
        udio = static_cast<double>(gotovo) / static_cast<double>(ukupno);
    } else if (velicina_ > 0) {
        udio = static_cast<double>(zapisanoBajtova_.load()) / static_cast<double>(velicina_);
        t += " (" + std::to_string(static_cast<int>(std::min(udio, 1.0) * UPostotke)) + " %)";
    }
    t += ", " + std::to_string(static_cast<long long>(brzina + 0.5)) + " u sekundi";
    if (udio > 0) {
        const double preostalo = proteklo * (1 - std::min(udio, 1.0)) / udio;
        t += ", preostalo " + Trajanje(std::max(0.0, preostalo));
    }
    greske_ << t << std::flush;
    napredakPrikazan_ = true;
}

int TSerija::Pokreni() {
    std::error_code ecIzvora;
    const bool mapa = fs::is_directory(PutIzUtf8(p_.Izvor), ecIzvora);
    if (!mapa) {
        // Opened here, before any worker: a FIFO's open waits for its writer,
        // and Ctrl+C reaches this thread.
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
    try {
        if (p_.Slike) mapaSlika_.emplace(*p_.Slike);
    } catch (const EGreskaDatoteke& e) {
        greske_ << PrefiksSlike << "mapu '" << BezKontrolnihZnakova(*p_.Slike)
                << "' nije moguće otvoriti: " << e.what() << ".\n";
        return IzlazGreska;
    }
    try {
        if (p_.IzvjestajMapa) mapaIzvjestaja_.emplace(*p_.IzvjestajMapa);
    } catch (const EGreskaDatoteke& e) {
        greske_ << PrefiksIzvjestaj << "mapu '" << BezKontrolnihZnakova(*p_.IzvjestajMapa)
                << "' nije moguće otvoriti: " << e.what() << ".\n";
        return IzlazGreska;
    }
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
    {
        std::lock_guard l(m_);
        krajUlaza_ = true;
        // A read error after some designs ends the batch where it is.
        cvPosao_.notify_all();
        cvGotovo_.notify_all();
    }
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
    if (neuspjeloPisanje_) {
        greske_ << "Greška pri pisanju rezultata na standardni izlaz.\n";
        return IzlazGreska;
    }
    if (proizvedeno_ == 0 && !prekinuto) {
        greske_ << "nostrel-calc: " << (mapa ? "mapa '" : "datoteka '")
                << BezKontrolnihZnakova(p_.Izvor)
                << (mapa ? "' ne sadrži nijednu datoteku .nostrel.\n"
                         : "' ne sadrži nijedan proračun.\n");
        return IzlazUporaba;
    }
    if (!p_.Json) {
        izlaz_ << "\nNosača: " << zapisano_ << "   zadovoljava: " << zadovoljava_
               << "   ne zadovoljava: " << neZadovoljava_ << "   nije proračunato: " << neuspjelo_;
        // Only a batch that makes files can have designs whose files failed.
        if (Izlazi()) izlaz_ << "   izračunato, izvještaj ili slike nisu izrađeni: " << bezIzlaza_;
        izlaz_ << "\n";
    }
    izlaz_.flush();
    if (!izlaz_) {
        greske_ << "Greška pri pisanju rezultata na standardni izlaz.\n";
        return IzlazGreska;
    }
    if (prekinuto) {
        greske_ << "nostrel-calc: prekinuto; zapisani rezultati: " << zapisano_ << "\n";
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

std::string MjerodavnaProvjera(const TUlaz& ulaz, const TRezultati& rez) {
    // Outside the design's scope whatever the utilisation: the reason, not a
    // utilisation that looks acceptable.
    if (!rez.Zadovoljava && rez.MaxIskoristivost <= 1.0) {
        if (rez.Klasa > NajvisaObuhvacenaKlasa) return "klasa 4";
        if (rez.HwTw > rez.HwTwGranica) return "hw/tw";
    }
    struct TProvjera {
        const char* naziv;
        double TRezPolje::*eta;
    };
    static constexpr TProvjera Provjere[] = {
        {"M/MRd", &TRezPolje::EtaM},   {"V/VRd", &TRezPolje::EtaV}, {"M-V", &TRezPolje::EtaMV},
        {"BTI", &TRezPolje::EtaBTI},   {"w/lim", &TRezPolje::EtaW}, {"w3/lim", &TRezPolje::EtaW2}};
    const int n = std::clamp(ulaz.BrojPolja, 0, MaxBrojPolja);
    if (rez.MaxIskoristivost > 0)
        for (int i = 1; i <= n; ++i)
            for (const TProvjera& p : Provjere)
                if (rez.Polja[static_cast<std::size_t>(i)].*p.eta == rez.MaxIskoristivost)
                    return std::string(p.naziv) + " polje " + std::to_string(i);
    return "–";
}

int PokreniSeriju(const TPostavkeSerije& postavke, std::ostream& izlaz, std::ostream& greske,
                  const TVanjskiIzlazi& vanjski) {
    TSerija serija(postavke, izlaz, greske, vanjski);
    return serija.Pokreni();
}
