/*
 * Writes every chapter of the static-calculation report, in a fixed order, through PisiPoglavlja:
 * title block, input warnings, input data, cross-section, static results, ultimate-limit-state
 * checks, the web chapter of PoglavljeHrpta, serviceability checks and the conclusion. Every
 * chapter appends at the insertion point of the shared TWord, so the order of calls is the order
 * on the page. Texts are filled with Popuni, which puts formatted values into "%s"/"%d" places in
 * order, and each span's checks are gathered into TRedak lines and printed as one block that stays
 * on one page.
 */
#include "Poglavlja.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "Brojevi.h"
#include "Crtanje.h"
#include "PoglavljeHrpta.h"
#include "Dokazi.h"
#include "Greska.h"
#include "Izvijanje.h"
#include "Konstante.h"
#include "Sazetak.h"
#include "Ulaz.h"
#include "Upozorenja.h"
#include "Verzija.h"

namespace {

// Formatting of the paragraphs: regular 10 pt left unless a block says
// otherwise.
constexpr int VelicinaTablice = 9;
// Smaller than the other tables because the reactions table has nine columns.
constexpr int VelicinaTabliceReakcija = 8;

// Converts mm⁴ to m⁴ (1 m⁴ = 10¹² mm⁴); with an elastic modulus in kN/m² it gives EIy in kNm² from
// a second moment in mm⁴.
constexpr double Mm4UM4 = 1e-12;
// A span is shown to lift when its upward deflection exceeds this (mm).
constexpr double PragOdizanja = 0.01;

// Every number in the chapters goes through here, so it takes the report's decimal comma.
std::string Br(double x, int d) {
    return BrojIzvjestaja(x, d);
}
std::string Cijeli(long long i) {
    return std::to_string(i);
}

void Odlomak(const std::string& t, TWord& w) {
    DodajOdlomak(t, false, VelicinaTeksta, PoravnanjeLijevo, w);
}
void Podebljano(const std::string& t, TWord& w) {
    DodajOdlomak(t, true, VelicinaTeksta, PoravnanjeLijevo, w);
}
void Napomena(const std::string& t, TWord& w) {
    DodajOdlomak(t, false, VelicinaNapomene, PoravnanjeLijevo, w);
}

// One table row: the cells joined by TABs.
std::string Red(std::initializer_list<std::string> celije) {
    std::string red;
    bool prva = true;
    for (const std::string& c : celije) {
        // Cells are joined, not terminated: Red({"1", "2,50", ""}) gives "1\t2,50\t", three cells,
        // and an empty list gives an empty row.
        if (!prva) red += SeparatorCelija;
        red += c;
        prva = false;
    }
    return red;
}

// The letter of support j (0 = A).
std::string Slovo(int j) {
    // Support j is counted from the left end: j = 2 gives "C".
    return std::string(1, static_cast<char>('A' + j));
}

// The span number is used as the index unchanged; callers pass 1 to BrojPolja, so Polja must hold
// BrojPolja + 1 entries.
const TPolje& PoljeUlaza(const TUlaz& ulaz, int i) {
    return ulaz.Polja[static_cast<std::size_t>(i)];
}
const TRezPolje& PoljeRez(const TRezultati& rez, int i) {
    return rez.Polja[static_cast<std::size_t>(i)];
}
double Clan(const TVek& v, int j) {
    // A support index outside the result vector is stopped by the contract check instead of
    // reading past the end.
    ProvjeriUgovor(j >= 0 && static_cast<std::size_t>(j) < v.size(),
                   "izvještaj: ležaj izvan rezultata");
    return v[static_cast<std::size_t>(j)];
}

// ---- title block and chapter 1 --------------------------------------------

// The values the calculation takes from a national annex, beside EN's
// recommended ones (the program's defaults for a blank box).
void ParametriNacionalnogDodatka(const TUlaz& ulaz, TWord& w) {
    DodajNaslov("1.4 Nacionalno određeni parametri", 2, w);
    // Compared exactly: a value entered equal to the recommended one is reported as recommended.
    const auto status = [](double vrijednost, double preporucena) {
        return vrijednost == preporucena ? "preporučena vrijednost EN" : "promijenjeno";
    };
    // The member pointer picks the input value and k picks its recommended value in
    // ZamjenaFaktora; each pair here must name the same parameter, the table's order being 0–2 for
    // the action factors, 3–4 for the resistance factors and 5–7 for ψ0.
    const auto faktor = [&](const char* naziv, double TUlaz::*clan, int k, const char* norma,
                            int decimala) {
        return Red({naziv, Br(ulaz.*clan, decimala), norma,
                    status(ulaz.*clan, ZamjenaFaktora[static_cast<std::size_t>(k)])});
    };
    const char* en1990 = "HRN EN 1990, tablica A1.2(B)";
    const char* psi = "HRN EN 1990, tablica A1.1";
    const char* en1993 = "HRN EN 1993-1-1, 6.1(1)";
    const char* progib = "HRN EN 1993-1-1, 7.2.1; HRN EN 1990, A1.4";
    const char* bti = "HRN EN 1993-1-1, 6.3.2.3(1)";
    std::vector<std::string> redovi{
        "Parametar\tVrijednost\tNorma\tNapomena",
        faktor("#gM0", &TUlaz::GamaM0, 3, en1993, 2),
        faktor("#gM1", &TUlaz::GamaM1, 4, en1993, 2),
        faktor("#gG,sup", &TUlaz::GamaGsup, 0, en1990, 2),
        faktor("#gG,inf", &TUlaz::GamaGinf, 1, en1990, 2),
        faktor("#gQ", &TUlaz::GamaQ, 2, en1990, 2),
        faktor("#y0 – uporabno opterećenje", &TUlaz::Psi0Q, 5, psi, 2),
        faktor("#y0 – snijeg", &TUlaz::Psi0S, 6, psi, 2),
        faktor("#y0 – vjetar", &TUlaz::Psi0W, 7, psi, 2),
        Red({"granica ukupnog progiba", "L/" + Br(ulaz.GranicaUk, 0), progib,
             status(ulaz.GranicaUk, ZamjenaFaktora[8])}),
        Red({"granica progiba od promjenjivih djelovanja w3", "L/" + Br(ulaz.GranicaProm, 0),
             progib, status(ulaz.GranicaProm, ZamjenaFaktora[9])}),
    };
    // These two rows appear only with the buckling check, whose parameters they are.
    if (ulaz.ProvjeriBTI) {
        // Fixed in the program at EN's values for rolled sections.
        redovi.push_back(Red({"#l_LT,0", Br(LambdaLT0, 2), bti, "preporučena vrijednost EN"}));
        redovi.push_back(Red({"#b", Br(BetaLT, 2), bti, "preporučena vrijednost EN"}));
    }
    DodajTablicu(redovi, VelicinaTablice, w);
    Podebljano("Provjerite vrijednosti prema nacionalnom dodatku.", w);
}

// Lines for the signatures of the engineer who made the calculation and the
// one who checked it.
void Potpisi(TWord& w) {
    WordOdlomak& format = w.Selekcija.ParagraphFormat();
    // Every signature line keeps with the next, and so does the last blank one, so the block stays
    // with the chapter 6 heading that Zakljucak writes right after it.
    format.KeepWithNext(WordTrue);
    Odlomak("", w);
    Odlomak("Izradio: ______________________   Datum: ____________", w);
    Odlomak("", w);
    Odlomak("Kontrolirao: ______________________   Datum: ____________", w);
    Odlomak("", w);
    // Switched off so that paragraphs written later do not inherit keep-with-next.
    format.KeepWithNext(WordFalse);
}

void Naslovnica(const TUlaz& ulaz, const std::string& datum, TWord& w) {
    DodajOdlomak("STATIČKI PRORAČUN KONTINUIRANE ČELIČNE GREDE", true, VelicinaNaslova,
                 PoravnanjeSredina, w);
    DodajOdlomak("Dokazi graničnih stanja nosivosti (GSN) i uporabljivosti (GSU)", false,
                 VelicinaPodnaslova, PoravnanjeSredina, w);
    DodajOdlomak("prema HRN EN 1990, HRN EN 1991 i HRN EN 1993-1-1", false, VelicinaTeksta,
                 PoravnanjeSredina, w);
    DodajOdlomak(std::string(NazivPrograma) + " " + VerzijaPrograma, false, VelicinaNapomene,
                 PoravnanjeSredina, w);
    Odlomak("", w);
    Podebljano("Projekt: " + ulaz.Projekt, w);
    Podebljano("Pozicija: " + ulaz.Pozicija, w);
    Odlomak("Datum: " + datum, w);
}

// The input's plausibility warnings, framed, before chapter 1: whoever signs
// the report sees first which values to check. A warning's numbers were
// written with the user's separator; the report's numbers take its own.
void BlokUpozorenja(const TUlaz& ulaz, TWord& w) {
    // Nothing at all is written when the input raised no warning.
    if (ulaz.Upozorenja.empty()) return;
    // The header row has no TAB, so the table has one column and each warning is a row; a TAB
    // inside a warning would split it and the extra cell would be dropped.
    std::vector<std::string> redovi{"UPOZORENJA – neuobičajene ulazne vrijednosti"};
    for (std::string u : ulaz.Upozorenja) {
        // Only a '.' or ',' with a digit on each side is a decimal separator: "1.5 m" becomes "1,5
        // m", while a full stop after a word or at the end is left alone.
        for (std::size_t i = 1; i + 1 < u.size(); ++i)
            if ((u[i] == '.' || u[i] == ',') &&
                std::isdigit(static_cast<unsigned char>(u[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(u[i + 1])))
                u[i] = SeparatorIzvjestaja;
        redovi.push_back(u);
    }
    DodajTablicu(redovi, VelicinaTeksta, w);
}

// Point loads and partial line loads, as entered, each numbered as in the input.
void DodatnaOpterecenja(const TUlaz& ulaz, TWord& w) {
    if (!ulaz.Sile.empty()) {
        Odlomak("Koncentrirane sile:", w);
        std::vector<std::string> redovi{"Sila\tPolje\ta [m]\tDjelovanje\tP [kN]\tBočno pridržanje"};
        // Loads are numbered from 1 in input order, matching the numbering the user entered them
        // in.
        for (std::size_t k = 0; k < ulaz.Sile.size(); ++k) {
            const TSila& s = ulaz.Sile[k];
            redovi.push_back(
                Red({Cijeli(static_cast<int>(k + 1)), Cijeli(s.Polje), Br(s.a, 2),
                     OznakaDjelovanja(s.Djelovanje), Br(s.P, 2), s.Pridrzanje ? "da" : "ne"}));
        }
        DodajTablicu(redovi, VelicinaTablice, w);
    }
    if (!ulaz.DjelomicnaOpterecenja.empty()) {
        Odlomak("Djelomična linijska opterećenja (linearno od pa u točki a do pb u točki b):", w);
        std::vector<std::string> redovi{
            "Opterećenje\tPolje\ta [m]\tb [m]\tDjelovanje\tpa [kN/m]\tpb [kN/m]"};
        for (std::size_t k = 0; k < ulaz.DjelomicnaOpterecenja.size(); ++k) {
            const TDjelomicnoOpterecenje& d = ulaz.DjelomicnaOpterecenja[k];
            redovi.push_back(
                Red({Cijeli(static_cast<int>(k + 1)), Cijeli(d.Polje), Br(d.a, 2), Br(d.b, 2),
                     OznakaDjelovanja(d.Djelovanje), Br(d.pa, 2), Br(d.pb, 2)}));
        }
        DodajTablicu(redovi, VelicinaTablice, w);
    }
    // The explanatory note follows only when at least one of the two tables was written.
    if (ulaz.Sile.empty() && ulaz.DjelomicnaOpterecenja.empty()) return;
    Napomena("a, b – udaljenost od lijevog ležaja polja;  djelovanje G – stalno, Q – uporabno, "
             "S – snijeg, W – vjetar;  + prema dolje.  Svako opterećenje pripada slučaju svog "
             "djelovanja u svom polju i u šahovskom rasporedu nanosi se zajedno s jednolikim "
             "opterećenjem istog djelovanja u tom polju.  Bočno pridržanje: element koji unosi "
             "silu pridržava nosač bočno na tom mjestu.",
             w);
}

void UlazniPodaci(const TUlaz& ulaz, const TRezultati& rez, const TProfil& profil,
                  const TSlikeIzvjestaja& slike, TWord& w) {
    DodajNaslov("1. Ulazni podaci", 1, w);
    DodajNaslov("1.1 Materijal i poprečni presjek", 2, w);
    // The number of values given must match the placeholders, otherwise Popuni throws.
    Odlomak(Popuni("Čelik %s:  fy = %s N/mm#2;  E = 210 000 N/mm#2;  G = 81 000 N/mm#2",
                   {NazivCelika(ulaz.Celik), Br(rez.Fy, 0)}),
            w);
    Odlomak("Profil: " + profil.Naziv + " (toplo valjani I/H profil)", w);
    Odlomak(Popuni("Parcijalni faktori otpornosti:  #gM0 = %s;  #gM1 = %s",
                   {Br(ulaz.GamaM0, 2), Br(ulaz.GamaM1, 2)}),
            w);

    DodajNaslov("1.2 Statička shema i opterećenja", 2, w);
    Odlomak(Popuni("Kontinuirani nosač preko %d polja, ukupne duljine %s m. Lijevi kraj: %s; "
                   "desni kraj: %s. Unutarnji ležajevi su nepomični zglobni.",
                   {Cijeli(ulaz.BrojPolja), Br(rez.UkupnaDuljina, 2), TekstKraja(ulaz.LijeviUpet),
                    TekstKraja(ulaz.DesniUpet)}),
            w);
    DodajSliku(slike.Shema, SirinaSlike, w);
    std::vector<std::string> redovi{"Polje\tL [m]\tg [kN/m]\tq [kN/m]\ts [kN/m]\tw [kN/m]"};
    // One row per span, in span order from the left.
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const TPolje& p = PoljeUlaza(ulaz, i);
        redovi.push_back(
            Red({Cijeli(i), Br(p.L, 2), Br(p.g, 2), Br(p.q, 2), Br(p.s, 2), Br(p.w, 2)}));
    }
    DodajTablicu(redovi, VelicinaTablice, w);
    Napomena("g – dodatno stalno opterećenje;  q – uporabno opterećenje;  s – snijeg;  w – vjetar "
             "(okomita komponenta: + prema dolje, – odizanje).",
             w);
    DodatnaOpterecenja(ulaz, w);
    // The area is stored in mm² and shown in cm² after dividing by 100.
    if (ulaz.VlastitaTezina)
        Odlomak(Popuni("Vlastita težina profila g0 = A #d %s kN/m#3 = %s cm#2 #d %s kN/m#3 = %s "
                       "kN/m dodana je stalnom opterećenju.",
                       {Br(TezinaCelika, 1), Br(profil.A / 100, 2), Br(TezinaCelika, 1),
                        Br(profil.g0, 3)}),
                w);
    else
        Odlomak("Vlastita težina profila nije uključena u proračun.", w);

    // EN 1990 6.4.3.2 (6.10) and 6.5.3 (6.14b).
    DodajNaslov("1.3 Kombinacije djelovanja", 2, w);
    Odlomak("GSN – izraz (6.10) HRN EN 1990:", w);
    Odlomak(Popuni("     Ed = #gG #d Gk  +  #gQ #d Qk,1  +  #s #gQ #d #y0,i #d Qk,i      "
                   "(#gG,sup = %s;  #gG,inf = %s;  #gQ = %s)",
                   {Br(ulaz.GamaGsup, 2), Br(ulaz.GamaGinf, 2), Br(ulaz.GamaQ, 2)}),
            w);
    Odlomak("GSU – karakteristična kombinacija:", w);
    Odlomak("     Ed = Gk  +  Qk,1  +  #s #y0,i #d Qk,i", w);
    Odlomak(Popuni("Faktori kombinacije #y0:  uporabno opterećenje %s;  snijeg %s;  vjetar %s.",
                   {Br(ulaz.Psi0Q, 2), Br(ulaz.Psi0S, 2), Br(ulaz.Psi0W, 2)}),
            w);
    Odlomak("Svako promjenjivo djelovanje razmatra se redom kao prevladavajuće, a ostala s "
            "faktorom #y0. Promjenjiva djelovanja nanose se samo u polja u kojima djeluju "
            "nepovoljno na promatranu veličinu (šahovski raspored), pa su prikazane anvelope "
            "mjerodavne za svaki presjek nosača. Stalno djelovanje uzima se s istim faktorom "
            "#gG,sup ili #gG,inf u svim poljima.",
            w);
    if (ulaz.KrovKategorijeH)
        Odlomak("Krov kategorije H: uporabno opterećenje ne kombinira se ni sa snijegom ni s "
                "vjetrom (HRN EN 1991-1-1, 3.3.2(1)). Kad je uporabno opterećenje "
                "prevladavajuće, snijeg i vjetar ne djeluju istodobno; kad je prevladavajući "
                "snijeg ili vjetar, uporabno opterećenje ne djeluje, a snijeg i vjetar "
                "kombiniraju se međusobno s faktorom #y0. Pravilo vrijedi za GSN i GSU, "
                "reakcije i rasporede opterećenja pri bočno-torzijskom izvijanju.",
                w);

    ParametriNacionalnogDodatka(ulaz, w);
}

// ---- chapter 2 -------------------------------------------------------------

void PoprecniPresjek(const TRezultati& rez, const TProfil& p, const TSlikeIzvjestaja& slike,
                     TWord& w) {
    DodajNaslov("2. Poprečni presjek", 1, w);
    DodajSliku(slike.Presjek, SirinaSlikePresjeka, w);
    // The section values are stored in millimetre units and converted for display: areas /100 to
    // cm², I /10⁴ to cm⁴, W /1000 to cm³ and Iw /10⁶ to cm⁶.
    DodajTablicu(
        {
            "Veličina\tVrijednost\tVeličina\tVrijednost",
            "h\t" + Br(p.h, 1) + " mm\tA\t" + Br(p.A / 100, 2) + " cm#2",
            "b\t" + Br(p.b, 1) + " mm\tIy\t" + Br(p.Iy / 1e4, 0) + " cm#4",
            "tw\t" + Br(p.tw, 1) + " mm\tWel,y\t" + Br(p.Wely / 1000, 1) + " cm#3",
            "tf\t" + Br(p.tf, 1) + " mm\tWpl,y\t" + Br(p.Wply / 1000, 1) + " cm#3",
            "r\t" + Br(p.r, 1) + " mm\tIz\t" + Br(p.Iz / 1e4, 1) + " cm#4",
            "Av,z\t" + Br(p.Avz / 100, 2) + " cm#2\tIt\t" + Br(p.It / 1e4, 2) + " cm#4",
            "masa\t" + Br(MasaPoMm2 * p.A, 1) + " kg/m\tIw\t" + Br(p.Iw / 1e6, 0) + " cm#6",
        },
        VelicinaTablice, w);
    Napomena("Presječne veličine izračunate su iz nazivnih mjera profila (uključujući "
             "zaobljenja).",
             w);

    // EN 1993-1-1 5.5.2, Table 5.2: outstand flange in compression and web in bending.
    DodajNaslov("2.1 Klasifikacija poprečnog presjeka (savijanje oko osi y)", 2, w);
    const double e = rez.Eps;
    Odlomak(Popuni("#e = #v(235 / fy) = #v(235 / %s) = %s", {Br(rez.Fy, 0), Br(e, 3)}), w);
    // The limits are shown as "<multiple>#e = <value>".
    const auto granica = [e](double k) { return Br(k, 0) + "#e = " + Br(k * e, 2); };
    Odlomak(Popuni("Pojasnica (tlačni prepust):  c/tf = %s;   %s;  %s;  %s   #t  klasa %d",
                   {Br(rez.CfTf, 2), granica(PojasnicaKlasa1), granica(PojasnicaKlasa2),
                    granica(PojasnicaKlasa3), Cijeli(rez.KlasaPojasnice)}),
            w);
    Odlomak(Popuni("Hrbat (savijanje):  c/tw = %s;   %s;  %s;  %s   #t  klasa %d",
                   {Br(rez.CwTw, 2), granica(HrbatKlasa1), granica(HrbatKlasa2),
                    granica(HrbatKlasa3), Cijeli(rez.KlasaHrpta)}),
            w);
    Podebljano(
        Popuni("Poprečni presjek je klase %d (HRN EN 1993-1-1, tablica 5.2).", {Cijeli(rez.Klasa)}),
        w);
    // A class outside the program's scope gets a bold note asking for another profile, right under
    // the class line.
    if (rez.Klasa == KlasaIzvanPrograma)
        Podebljano("Presjeci klase 4 nisu obuhvaćeni programom – potrebno je odabrati drugi "
                   "profil.",
                   w);
}

// ---- chapter 3 -------------------------------------------------------------

void RezultatiProracuna(const TUlaz& ulaz, const TRezultati& rez, const TProfil& profil,
                        const TSlikeIzvjestaja& slike, TWord& w) {
    DodajNaslov("3. Rezultati statičkog proračuna", 1, w);
    // Point and partial loads change the mesh description, since extra nodes are placed under
    // them.
    const bool dodatna = !ulaz.Sile.empty() || !ulaz.DjelomicnaOpterecenja.empty();
    Odlomak(Popuni(dodatna ? "Unutarnje sile određene su metodom konačnih elemenata (gredni "
                             "elementi, %d jednakih elemenata po polju i čvor pod svakom "
                             "koncentriranom silom i na krajevima djelomičnih opterećenja, EIy = "
                             "%s kNm#2). Prikazane su anvelope GSN kombinacija."
                           : "Unutarnje sile određene su metodom konačnih elemenata (gredni "
                             "elementi, %d elemenata po polju, EIy = %s kNm#2). Prikazane su "
                             "anvelope GSN kombinacija.",
                   {Cijeli(ElemenataPoPolju), Br(ModulElasticnostiKNm2 * profil.Iy * Mm4UM4, 0)}),
            w);
    DodajNaslov("3.1 Momenti savijanja", 2, w);
    DodajSliku(slike.M, SirinaSlike, w);
    DodajNaslov("3.2 Momenti savijanja i poprečne sile", 2, w);
    DodajSliku(slike.V, SirinaSlike, w);
    std::vector<std::string> redovi{"Polje\tMEd,max [kNm]\tMEd,min [kNm]\t|VEd|,max [kN]"};
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        // EkstremiPolja takes the span's envelope extremes over all its stations.
        const TEkstremiPolja e = EkstremiPolja(rez, i);
        redovi.push_back(Red({Cijeli(i), Br(e.MMax, 2), Br(e.MMin, 2), Br(e.VMax, 2)}));
    }
    DodajTablicu(redovi, VelicinaTablice, w);

    DodajNaslov("3.3 Reakcije ležajeva", 2, w);
    DodajSliku(slike.R, SirinaSlike, w);
    // Characteristic values of each action, then the design values with the
    // moments of fixed ends: two tables, so that every heading fits its column.
    redovi = {"Ležaj\tx [m]\tGk\tQk,max\tQk,min\tSk,max\tSk,min\tWk,max\tWk,min"};
    // A beam of n spans has n + 1 supports, lettered A onwards.
    for (int j = 0; j <= ulaz.BrojPolja; ++j)
        redovi.push_back(
            Red({Slovo(j), Br(Clan(rez.XLezaj, j), 2), Br(Clan(rez.Gk, j), 2),
                 Br(Clan(rez.QkMax, j), 2), Br(Clan(rez.QkMin, j), 2), Br(Clan(rez.SkMax, j), 2),
                 Br(Clan(rez.SkMin, j), 2), Br(Clan(rez.WkMax, j), 2), Br(Clan(rez.WkMin, j), 2)}));
    DodajTablicu(redovi, VelicinaTabliceReakcija, w);
    // The fixed-end moment columns appear only when at least one end is fixed; otherwise the table
    // has three columns.
    const bool upeto = ulaz.LijeviUpet || ulaz.DesniUpet;
    redovi = {upeto ? "Ležaj\tREd,max [kN]\tREd,min [kN]\tMEd,min [kNm]\tMEd,max [kNm]"
                    : "Ležaj\tREd,max [kN]\tREd,min [kN]"};
    for (int j = 0; j <= ulaz.BrojPolja; ++j) {
        std::string red = Red({Slovo(j), Br(Clan(rez.REdMax, j), 2), Br(Clan(rez.REdMin, j), 2)});
        if (upeto) {
            // The fixed-end moment: the ULS envelopes at the end station of a fixed end.
            std::string min = "–", max = "–";
            if ((j == 0 && ulaz.LijeviUpet) || (j == ulaz.BrojPolja && ulaz.DesniUpet)) {
                // The fixed-end moment is read from the first station for the left end and from
                // the last station for the right end; other supports get a dash in both columns.
                const int t = j == 0 ? 0 : rez.BrojTocaka - 1;
                min = Br(Clan(rez.MEdMin, t), 2);
                max = Br(Clan(rez.MEdMax, t), 2);
            }
            // Appended with separators so that the row has the same five cells as the header.
            red += SeparatorCelija + min + SeparatorCelija + max;
        }
        redovi.push_back(red);
    }
    DodajTablicu(redovi, VelicinaTabliceReakcija, w);
    Napomena(std::string("Reakcije su u kN, pozitivne prema gore. Karakteristične vrijednosti "
                         "promjenjivih djelovanja su anvelope za nepovoljan raspored po poljima; "
                         "REd su anvelope GSN kombinacija.") +
                 (upeto ? " MEd,min i MEd,max – moment upetog kraja iz anvelopa GSN (negativan: "
                          "vlak u gornjem pojasu)."
                        : ""),
             w);
}

// ---- chapter 4 -------------------------------------------------------------

// The arrangement of the variable actions behind the governing buckling
// diagram: gamma_G, the leading action and the spans each action is on.
std::string TekstKombinacijeBTI(const TKombinacijaBTI& k, int brojPolja) {
    static constexpr std::array<const char*, BrojPromjenjivih> Djelovanja{"uporabno", "snijeg",
                                                                          "vjetar"};
    std::string t = "#gG = " + Br(k.GamaG, 2) + ";  ";
    // A negative leading index means the governing arrangement has no variable action, so no span
    // list follows.
    if (k.Vodece < 0) return t + "bez promjenjivih djelovanja";
    t += "vodeće: " + std::string(Djelovanja[static_cast<std::size_t>(k.Vodece)]) +
         " (#gQ), ostala s #gQ #y0;  ";
    for (std::size_t a = 0; a < Djelovanja.size(); ++a) {
        std::string polja;
        for (int j = 1; j <= brojPolja; ++j)
            if (k.Polja[a] & (1u << (j - 1))) polja += (polja.empty() ? "" : ", ") + Cijeli(j);
        t += std::string(Djelovanja[a]) + ": " + (polja.empty() ? "–" : "polja " + polja);
        if (a + 1 < Djelovanja.size()) t += ";  ";
    }
    return t;
}

// EN 1993-1-1 6.3.2.2 by eigenvalue analysis: the governing segment with
// everything a checker needs to recompute alpha_cr with a solver of his own
// (segment, arrangement, diagram, load height, mesh), then 6.3.2.3.
void RedciIzvijanjaAnalizom(const TRezPolje& p, std::vector<TRedak>& blok, int brojPolja) {
    const TSegmentBTI& s = p.SegmentBTI;
    const double L = p.Lcr;
    std::string zg = Br(s.zg, 1);
    // A positive height gets an explicit '+', so the sign is visible either way; a negative one
    // already carries its minus.
    if (s.zg > 0) zg = "+" + zg;
    blok.push_back({Popuni("BTI (6.3.2.2, 6.3.2.3):  mjerodavan segment %s – %s m od lijevog "
                           "ležaja polja, Lcr = %s m (%d elemenata);  zg = %s mm od središta "
                           "posmika",
                           {Br(s.Od, 2), Br(s.Do, 2), Br(L, 2), Cijeli(ElemenataIzvijanja), zg})});
    // The arrangement row is written only when GamaG is non-zero.
    if (p.KombinacijaBTI.GamaG != 0)
        blok.push_back({"       raspored opterećenja (6.10):  " +
                        TekstKombinacijeBTI(p.KombinacijaBTI, brojPolja)});
    // The extreme of the diagram: an end, or the vertex of the parabola
    // M(x) = MA (1 - x/L) + MB x/L + q x (L - x) / 2 inside the segment; a
    // diagram in pieces (point and partial loads) carries its own.
    double xEkstr = 0, MEkstr = s.MA;
    // A diagram in pieces brings its own extreme; otherwise the larger end moment in absolute
    // value is the starting candidate.
    if (s.UDijelovima) {
        xEkstr = s.XEkstr;
        MEkstr = s.MEkstr;
    } else if (std::fabs(s.MB) > std::fabs(MEkstr)) {
        xEkstr = L, MEkstr = s.MB;
    }
    // Setting dM/dx = 0 in the parabola gives x = L/2 + (MB − MA)/(qL). With MA = −20, MB = −10, q
    // = 20, L = 5: x = 2,6 m and M = 47,6 kNm, larger than |MA|, so the vertex governs; a vertex
    // at or outside the ends is ignored.
    if (!s.UDijelovima && s.q != 0 && L > 0) {
        const double xv = L / 2 + (s.MB - s.MA) / (s.q * L);
        const double Mv = MomentSegmenta({s.MA, s.MB, s.q}, L, xv);
        if (xv > 0 && xv < L && std::fabs(Mv) > std::fabs(MEkstr)) xEkstr = xv, MEkstr = Mv;
    }
    blok.push_back({Popuni(
        "       dijagram segmenta (M > 0 vlak u donjem pojasu):  MA = %s kNm;  "
        "MB = %s kNm;  ekstrem M = %s kNm na %s m od početka segmenta;  "
        "q = %s kN/m, od toga na visini zg %s kN/m",
        {Br(s.MA, 2), Br(s.MB, 2), Br(MEkstr, 2), Br(xEkstr, 2), Br(s.q, 3), Br(s.pVisina, 3)})});
    // The point and partial loads inside the segment, which the uniform q
    // leaves out: with them the diagram can be rebuilt piece by piece.
    if (!s.Sile.empty() || !s.Linijska.empty()) {
        std::string t = "       uz q u segmentu, na visini zg (računske vrijednosti, x od početka "
                        "segmenta):  ";
        bool prvo = true;
        for (const TSilaBTI& f : s.Sile) {
            t += (prvo ? "" : ";  ") +
                 Popuni("sila P = %s kN na x = %s m", {Br(f.P, 2), Br(f.x, 2)});
            prvo = false;
        }
        for (const TLinijskoBTI& o : s.Linijska) {
            t += (prvo ? "" : ";  ") +
                 Popuni("linijsko opterećenje p = %s – %s kN/m od %s do %s m",
                        {Br(o.pOd, 3), Br(o.pDo, 3), Br(o.Od, 2), Br(o.Do, 2)});
            prvo = false;
        }
        blok.push_back({t});
    }
    // A positive α_cr means a compressed flange exists and Mcr follows; otherwise χ_LT is 1 and
    // Mb,Rd is the plain section resistance.
    if (p.AlfaCr > 0)
        blok.push_back({Popuni("       #a_cr = %s;  Mcr = #a_cr #d MEd,seg = %s #d %s = %s kNm;  "
                               "#l_LT = %s;  #c_LT = %s;  Mb,Rd = #c_LT Wy fy / #gM1 = %s kNm",
                               {Br(p.AlfaCr, 4), Br(p.AlfaCr, 4), Br(p.MEdBTI, 2), Br(p.Mcr, 2),
                                Br(p.LambdaLT, 3), Br(p.ChiLT, 3), Br(p.MbRd, 2)})});
    else
        blok.push_back({Popuni("       nema pozitivnog #a_cr (nijedan pojas nije tlačen):  #c_LT = "
                               "1;  Mb,Rd = Wy fy / #gM1 = %s kNm",
                               {Br(p.MbRd, 2)})});
    // The closing ratio line is the one flagged as a failure, so only it is printed red when the
    // check fails.
    blok.push_back(
        {Popuni("       MEd,seg / Mb,Rd = %s / %s = %s%s",
                {Br(p.MEdBTI, 2), Br(p.MbRd, 2), Br(p.EtaBTI, 3), TekstOcjene(p.EtaBTI)}),
         false, NeZadovoljava(p.EtaBTI)});
}

// EN 1993-1-1 6.2.8 at the station that governs the span's M–V ratio: every
// value a checker needs to recompute My,V,Rd.
void RedciInterakcije(const TUlaz& ulaz, const TRezultati& rez, const TRezPolje& p,
                      std::vector<TRedak>& blok) {
    // The threshold printed as 0,5 Vpl,Rd, below which shear does not reduce the bending
    // resistance.
    const double polaVpl = UdioBezRedukcije * rez.VplRd;
    const std::string uvod = Popuni("Interakcija M–V (6.2.8):  mjerodavan presjek x = %s m;  "
                                    "|MEd| = %s kNm;  |VEd| = %s kN",
                                    {Br(p.XMV, 2), Br(p.MEdMV, 2), Br(p.VEdMV, 2)});
    const std::string omjer =
        Popuni("       |MEd| / My,V,Rd = %s / %s = %s%s",
               {Br(p.MEdMV, 2), Br(p.MyVRd, 2), Br(p.EtaMV, 3), TekstOcjene(p.EtaMV)});
    // At or below the threshold the block gets only two lines, the introduction with "no
    // reduction" and the ratio.
    if (p.VEdMV <= polaVpl) {
        blok.push_back({uvod + Popuni(" #< 0,5 Vpl,Rd = %s kN  – nema redukcije:  My,V,Rd = "
                                      "Mc,Rd = %s kNm",
                                      {Br(polaVpl, 2), Br(rez.McRd, 2)})});
        blok.push_back({omjer, false, NeZadovoljava(p.EtaMV)});
        return;
    }
    const TProfil& pr = rez.Profil;
    blok.push_back({uvod + Popuni(" > 0,5 Vpl,Rd = %s kN", {Br(polaVpl, 2)})});
    // ρ grows with shear above the threshold: VEd = 300 kN and Vpl,Rd = 400 kN give (2·300/400 −
    // 1)² = 0,25.
    blok.push_back({Popuni("       #r = (2 #d %s / %s – 1)#2 = %s;  hw = h – 2tf = %s mm;  "
                           "Aw = hw #d tw = %s mm#2",
                           {Br(p.VEdMV, 2), Br(rez.VplRd, 2), Br(p.RhoMV, 4),
                            Br(VisinaHrpta(pr), 1), Br(PovrsinaHrpta(pr), 1)})});
    // Recomputed here only for the reduced modulus shown in the working; the resistance and ratio
    // printed come from the stored results.
    const TInterakcijaMV mv = InterakcijaMV(rez, ulaz.GamaM0, p.VEdMV);
    // Plastic classes reduce Wpl,y by the web's share; class 3 reduces Wel,y by its elastic
    // counterpart.
    const bool plasticna = rez.Klasa <= NajvisaPlasticnaKlasa;
    if (plasticna)
        blok.push_back({Popuni("       My,V,Rd = (Wpl,y – #r Aw#2 / (4tw)) fy / #gM0;   #r Aw#2 / "
                               "(4tw) = %s #d %s#2 / (4 #d %s) mm#3 = %s cm#3",
                               {Br(p.RhoMV, 4), Br(PovrsinaHrpta(pr), 1), Br(pr.tw, 1),
                                Br(mv.ModulUmanjenja / 1000, 2)})});
    else
        blok.push_back({Popuni("       My,V,Rd = (Wel,y – #r tw hw#3 / (6h)) fy / #gM0;   #r tw "
                               "hw#3 / (6h) = %s #d %s #d %s#3 / (6 #d %s) mm#3 = %s cm#3",
                               {Br(p.RhoMV, 4), Br(pr.tw, 1), Br(VisinaHrpta(pr), 1), Br(pr.h, 1),
                                Br(mv.ModulUmanjenja / 1000, 2)})});
    blok.push_back(
        {Popuni("       My,V,Rd = (%s – %s) cm#3 #x %s N/mm#2 / %s = %s kNm",
                {Br((plasticna ? pr.Wply : pr.Wely) / 1000, 1), Br(mv.ModulUmanjenja / 1000, 2),
                 Br(rez.Fy, 0), Br(ulaz.GamaM0, 2), Br(p.MyVRd, 2)})});
    blok.push_back({omjer, false, NeZadovoljava(p.EtaMV)});
}

void DokaziNosivosti(const TUlaz& ulaz, const TRezultati& rez, const TProfil& profil, TWord& w) {
    DodajNaslov("4. Dokazi graničnog stanja nosivosti (GSN)", 1, w);
    // EN 1993-1-1 6.2.5 (bending), 6.2.6 (shear), 6.2.6(6) (shear buckling).
    DodajNaslov("4.1 Otpornost poprečnog presjeka", 2, w);
    const std::string wy = Br(rez.Wy / 1000, 1);
    // Wy has already been chosen by class in the results; only the label differs here.
    if (rez.Klasa <= NajvisaPlasticnaKlasa)
        Odlomak(Popuni("Klasa %d – plastična otpornost:  Wy = Wpl,y = %s cm#3",
                       {Cijeli(rez.Klasa), wy}),
                w);
    else
        Odlomak(Popuni("Klasa %d – elastična otpornost:  Wy = Wel,y = %s cm#3",
                       {Cijeli(rez.Klasa), wy}),
                w);
    Odlomak(Popuni("Mc,Rd = Wy #d fy / #gM0 = %s cm#3 #x %s N/mm#2 / %s = %s kNm",
                   {wy, Br(rez.Fy, 0), Br(ulaz.GamaM0, 2), Br(rez.McRd, 2)}),
            w);
    Odlomak(Popuni("Vpl,Rd = Av,z #d (fy / #v3) / #gM0 = %s cm#2 #x (%s / #v3) N/mm#2 / %s = %s kN",
                   {Br(profil.Avz / 100, 2), Br(rez.Fy, 0), Br(ulaz.GamaM0, 2), Br(rez.VplRd, 2)}),
            w);
    // A slender web is flagged in red with a request for the EN 1993-1-5 check; it also counts as
    // a strength failure in SavjetiZaNeuspjeh.
    if (rez.HwTw > rez.HwTwGranica)
        DodajNeuspjeh(Popuni("Posmično izbočavanje hrpta (6.2.6(6)):  hw/tw = %s > 72#e/#h = %s  – "
                             "POTREBNA PROVJERA prema HRN EN 1993-1-5!",
                             {Br(rez.HwTw, 2), Br(rez.HwTwGranica, 2)}),
                      VelicinaTeksta, PoravnanjeLijevo, w);
    else
        Odlomak(Popuni("Posmično izbočavanje hrpta (6.2.6(6)):  hw/tw = %s #< 72#e/#h = %s (#h = "
                       "1,0)  – provjera nije potrebna.",
                       {Br(rez.HwTw, 2), Br(rez.HwTwGranica, 2)}),
                w);
    if (rez.Klasa <= NajvisaPlasticnaKlasa)
        Napomena("Interakcija M–V (6.2.8): za VEd > 0,5 Vpl,Rd otpornost na savijanje reducira se "
                 "s #r = (2VEd / Vpl,Rd – 1)#2:  My,V,Rd = (Wpl,y – #r Aw#2 / (4tw)) fy / #gM0 "
                 "(6.30),  Aw = hw #d tw,  hw = h – 2tf. Konzervativno se u svakom presjeku "
                 "istodobno uzimaju najveće vrijednosti |MEd| i |VEd| iz anvelopa.",
                 w);
    else
        Napomena("Interakcija M–V (6.2.8(3), klasa 3): za VEd > 0,5 Vpl,Rd elastični moment "
                 "otpora umanjuje se za udio hrpta, s #r = (2VEd / Vpl,Rd – 1)#2:  My,V,Rd = "
                 "(Wel,y – #r tw hw#3 / (6h)) fy / #gM0,  hw = h – 2tf. Konzervativno se u "
                 "svakom presjeku istodobno uzimaju najveće vrijednosti |MEd| i |VEd| iz "
                 "anvelopa.",
                 w);
    // NacinMcr 1 means Mcr by eigenvalue analysis; any other value with the check on uses the
    // closed formula with C1.
    if (ulaz.ProvjeriBTI && ulaz.NacinMcr == 1) {
        // EN 1993-1-1 6.3.2.2: Mcr of the actual diagrams and load position.
        static constexpr std::array<const char*, 3> Hvatiste{
            "opterećenje u središtu posmika",
            "opterećenje na gornjem pojasu (vlastita težina u središtu posmika)",
            "opterećenje na donjem pojasu (vlastita težina u središtu posmika)"};
        // HvatisteOpterecenja indexes the three load positions directly, so it must be 0, 1 or 2.
        Napomena(
            std::string("Bočno-torzijsko izvijanje (BTI, 6.3.2):  Mcr = #a_cr #d MEd iz analize "
                        "vlastitih vrijednosti svakog segmenta između bočnih pridržanja "
                        "(tankostijeni gredni elementi, viljuškasti oslonci, k = kw = 1) za "
                        "svaki raspored GSN kombinacija (6.10) koji može biti mjerodavan "
                        "(kombinacije najvećeg i najmanjeg momenta u svakoj točki segmenta "
                        "te isti rasporedi s drugim vodećim promjenjivim djelovanjem),  ") +
                Hvatiste[static_cast<std::size_t>(ulaz.HvatisteOpterecenja)] +
                ";  #l_LT = #v(Wy fy / Mcr);  krivulja prema 6.3.2.3 (valjani profili, "
                "#l_LT,0 = 0,4;  #b = 0,75;  h/b #< 2: #a_LT = 0,34,  h/b > 2: #a_LT = "
                "0,49).",
            w);
        // A positive spacing means restraints along the span as well as at the supports; zero or
        // less means only at the supports.
        if (ulaz.Lcr > 0)
            Napomena(Popuni("Bočna pridržanja na ležajevima i svakih %s m od lijevog ležaja "
                            "polja (razmak najviše duljina polja).",
                            {Br(ulaz.Lcr, 2)}),
                     w);
        else
            Napomena("Bočna pridržanja samo na ležajevima:  segment je cijelo polje.", w);
        Napomena("Pretpostavlja se da svako bočno pridržanje sprječava i bočni pomak i uvijanje "
                 "cijelog presjeka.",
                 w);
        Napomena(Popuni("MEd,seg – najveći |M| mjerodavnog rasporeda opterećenja u mjerodavnom "
                        "segmentu (ne mora biti |MEd|,max iz anvelope polja);  %d tankostijenih "
                        "elemenata po segmentu, E = 210 000 N/mm#2, G = 81 000 N/mm#2.",
                        {Cijeli(ElemenataIzvijanja)}),
                 w);
    } else if (ulaz.ProvjeriBTI) {
        Napomena(
            "Bočno-torzijsko izvijanje (BTI, 6.3.2):  Mcr = C1 #d #p#2 E Iz / Lcr#2 #d #v( Iw/Iz "
            "+ Lcr#2 G It / (#p#2 E Iz) ),  opterećenje u središtu posmika;  #l_LT = #v(Wy "
            "fy / Mcr);  krivulja prema 6.3.2.3 (valjani profili, #l_LT,0 = 0,4;  #b = "
            "0,75;  h/b #< 2: #a_LT = 0,34,  h/b > 2: #a_LT = 0,49).",
            w);
        if (ulaz.Lcr > 0)
            Napomena(Popuni("Duljina izvijanja Lcr = %s m (razmak bočnih pridržanja, najviše "
                            "duljina polja);  C1 = %s.",
                            {Br(ulaz.Lcr, 2), Br(ulaz.C1, 2)}),
                     w);
        else
            Napomena(Popuni("Duljina izvijanja Lcr = duljina polja;  C1 = %s.", {Br(ulaz.C1, 2)}),
                     w);
        // True when any point load is marked as giving lateral restraint.
        bool pridrzanjaSila = false;
        for (const TSila& s : ulaz.Sile)
            pridrzanjaSila = pridrzanjaSila || s.Pridrzanje;
        if (pridrzanjaSila)
            Napomena(
                "Koncentrirane sile s bočnim pridržanjem dodaju pridržanja na svojim mjestima: "
                "Lcr je najdulji dio polja između pridržanja.",
                w);
        // The given C1 stays a user choice even when the diagram has point or partial loads, hence
        // the warning.
        if (!ulaz.Sile.empty() || !ulaz.DjelomicnaOpterecenja.empty())
            Napomena("C1 je zadan i mora odgovarati stvarnom dijagramu momenata, s koncentriranim "
                     "silama i djelomičnim opterećenjima.",
                     w);
        Napomena("Pretpostavlja se da svako bočno pridržanje sprječava i bočni pomak i uvijanje "
                 "cijelog presjeka.",
                 w);
    } else {
        Napomena("Bočno-torzijsko izvijanje nije provjereno – pretpostavljeno je da su tlačni "
                 "pojasevi kontinuirano bočno pridržani (npr. pločom ili sekundarnom "
                 "konstrukcijom).",
                 w);
    }

    DodajNaslov("4.2 Dokazi po poljima", 2, w);
    Napomena("Brojevi u zagradama su točke norme HRN EN 1993-1-1.", w);
    // Each span's checks form one block kept together on a page; the span's title line is bold.
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const TRezPolje& p = PoljeRez(rez, i);
        std::vector<TRedak> blok;
        blok.push_back(
            {Popuni("Polje %d  (L = %s m)", {Cijeli(i), Br(PoljeUlaza(ulaz, i).L, 2)}), true});
        blok.push_back({Popuni("Savijanje (6.2.5):  |MEd|,max / Mc,Rd = %s / %s = %s%s",
                               {Br(p.MEd, 2), Br(rez.McRd, 2), Br(p.EtaM, 3), TekstOcjene(p.EtaM)}),
                        false, NeZadovoljava(p.EtaM)});
        blok.push_back(
            {Popuni("Posmik (6.2.6):  |VEd|,max / Vpl,Rd = %s / %s = %s%s",
                    {Br(p.VEd, 2), Br(rez.VplRd, 2), Br(p.EtaV, 3), TekstOcjene(p.EtaV)}),
             false, NeZadovoljava(p.EtaV)});
        RedciInterakcije(ulaz, rez, p, blok);
        // The same choice of Mcr method as the notes above, so each span's working matches the
        // method described.
        if (ulaz.ProvjeriBTI && ulaz.NacinMcr == 1) {
            RedciIzvijanjaAnalizom(p, blok, ulaz.BrojPolja);
        } else if (ulaz.ProvjeriBTI) {
            blok.push_back({Popuni(
                "BTI (6.3.2.2, 6.3.2.3):  Lcr = %s m;  Mcr = %s kNm;  #l_LT = %s;  #c_LT = %s;  "
                "Mb,Rd = "
                "#c_LT Wy fy / #gM1 = %s kNm",
                {Br(p.Lcr, 2), Br(p.Mcr, 2), Br(p.LambdaLT, 3), Br(p.ChiLT, 3), Br(p.MbRd, 2)})});
            blok.push_back(
                {Popuni("       |MEd|,max / Mb,Rd = %s / %s = %s%s",
                        {Br(p.MEd, 2), Br(p.MbRd, 2), Br(p.EtaBTI, 3), TekstOcjene(p.EtaBTI)}),
                 false, NeZadovoljava(p.EtaBTI)});
        }
        BlokNaJednojStranici(blok, VelicinaTeksta, w);
    }
}

// ---- chapter 5 -------------------------------------------------------------

void DokaziUporabljivosti(const TUlaz& ulaz, const TRezultati& rez, const TSlikeIzvjestaja& slike,
                          TWord& w) {
    // EN 1993-1-1 7.2.1 with EN 1990 A1.4.3 limits.
    DodajNaslov("5. Dokazi graničnog stanja uporabljivosti (GSU)", 1, w);
    DodajSliku(slike.W, SirinaSlike, w);
    const std::string granicaUk = Br(ulaz.GranicaUk, 0);
    const std::string granicaProm = Br(ulaz.GranicaProm, 0);
    Odlomak(Popuni("Granične vrijednosti progiba (HRN EN 1990, A1.4.3):  ukupni progib |w| #< "
                   "L/%s, prema dolje i prema gore;  progib od promjenjivih djelovanja w3 #< L/%s.",
                   {granicaUk, granicaProm}),
            w);
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const TRezPolje& p = PoljeRez(rez, i);
        std::vector<TRedak> blok;
        blok.push_back(
            {Popuni("Polje %d  (L = %s m)", {Cijeli(i), Br(PoljeUlaza(ulaz, i).L, 2)}), true});
        // The governing direction first, with the ratio of the conclusion.
        const double progib = MjerodavniProgib(p);
        const bool gore = progib < 0;
        blok.push_back(
            {Popuni(gore ? "Ukupni progib (A1.4.3), mjerodavan prema gore (odizanje):  w = "
                           "%s mm;  L/%s = %s mm;  |w| / (L/%s) = %s / %s = %s%s"
                         : "Ukupni progib (A1.4.3), mjerodavan prema dolje:  w = %s mm;  "
                           "L/%s = %s mm;  w / (L/%s) = %s / %s = %s%s",
                    {Br(progib, 2), granicaUk, Br(p.WLim, 2), granicaUk, Br(std::fabs(progib), 2),
                     Br(p.WLim, 2), Br(p.EtaW, 3), TekstOcjene(p.EtaW)}),
             false, NeZadovoljava(p.EtaW)});
        // The other direction, where there is one to speak of.
        if (gore) {
            const double eta = p.Wmax / p.WLim;
            blok.push_back({Popuni(
                "Ukupni progib prema dolje:  wmax = %s mm;  %s / %s = %s%s",
                {Br(p.Wmax, 2), Br(p.Wmax, 2), Br(p.WLim, 2), Br(eta, 3), TekstOcjene(eta)})});
        } else if (p.Wup > PragOdizanja) {
            const double eta = p.Wup / p.WLim;
            blok.push_back({Popuni(
                "Ukupni progib prema gore (odizanje):  wup = %s mm;  %s / %s = "
                "%s%s",
                {Br(p.Wup, 2), Br(p.Wup, 2), Br(p.WLim, 2), Br(eta, 3), TekstOcjene(eta)})});
        }
        // The variable-action deflection line is always written and flagged on failure.
        blok.push_back(
            {Popuni("Progib od promjenjivih djelovanja (A1.4.3):  w3 = %s mm;  L/%s = %s mm;  "
                    "%s / %s = %s%s",
                    {Br(p.W2, 2), granicaProm, Br(p.W2Lim, 2), Br(p.W2, 2), Br(p.W2Lim, 2),
                     Br(p.EtaW2, 3), TekstOcjene(p.EtaW2)}),
             false, NeZadovoljava(p.EtaW2)});
        BlokNaJednojStranici(blok, VelicinaTeksta, w);
    }
}

// ---- chapter 6 and the closing note ------------------------------------------

// What mends each kind of failed check: strength (cross-section, class 4, web
// slenderness) needs more section or a higher grade, buckling closer restraints
// or more lateral stiffness, deflection more bending stiffness (a higher grade
// does not help, E is the same).
std::vector<const char*> SavjetiZaNeuspjeh(const TUlaz& ulaz, const TRezultati& rez) {
    // Class beyond the program's scope and a slender web are strength matters, like any failed
    // bending, shear or M–V ratio.
    bool nosivost = rez.Klasa > NajvisaObuhvacenaKlasa || rez.HwTw > rez.HwTwGranica;
    bool izvijanje = false, progib = false;
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const TRezPolje& p = PoljeRez(rez, i);
        nosivost =
            nosivost || NeZadovoljava(p.EtaM) || NeZadovoljava(p.EtaV) || NeZadovoljava(p.EtaMV);
        izvijanje = izvijanje || NeZadovoljava(p.EtaBTI);
        progib = progib || NeZadovoljava(p.EtaW) || NeZadovoljava(p.EtaW2);
    }
    std::vector<const char*> savjeti;
    // The strength advice is also given when none of the three kinds was found, so a failed report
    // always carries at least one piece of advice.
    if (nosivost || !(izvijanje || progib))
        savjeti.push_back("Odaberite veći profil ili višu kvalitetu čelika.");
    if (izvijanje)
        savjeti.push_back("Smanjite razmak bočnih pridržanja ili odaberite profil veće bočne "
                          "krutosti.");
    // A higher grade is not offered for deflection, since it does not change stiffness.
    if (progib) savjeti.push_back("Odaberite profil veće krutosti (viši profil).");
    return savjeti;
}

void Zakljucak(const TUlaz& ulaz, const TRezultati& rez, const TProfil& profil, TWord& w) {
    // Signatures come before the conclusion heading and are kept with it by Potpisi.
    Potpisi(w);
    DodajNaslov("6. Zaključak", 1, w);
    std::vector<std::string> redovi;
    // The BTI column exists only with the buckling check, and each row below adds its cell under
    // the same condition so rows match the header.
    if (ulaz.ProvjeriBTI)
        redovi.push_back("Polje\tM\tV\tM–V\tBTI\tw uk.\tw prom.");
    else
        redovi.push_back("Polje\tM\tV\tM–V\tw uk.\tw prom.");
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const TRezPolje& p = PoljeRez(rez, i);
        std::string red = Red({Cijeli(i), FormatirajPostotak(p.EtaM), FormatirajPostotak(p.EtaV),
                               FormatirajPostotak(p.EtaMV)});
        if (ulaz.ProvjeriBTI) red += SeparatorCelija + FormatirajPostotak(p.EtaBTI);
        red += SeparatorCelija + FormatirajPostotak(p.EtaW);
        red += SeparatorCelija + FormatirajPostotak(p.EtaW2);
        redovi.push_back(red);
    }
    DodajTablicu(redovi, VelicinaTablice, w);
    Podebljano("Najveća iskoristivost: " + FormatirajPostotak(rez.MaxIskoristivost), w);
    const std::string profilICelik = "Profil " + profil.Naziv + " (" + NazivCelika(ulaz.Celik);
    // With warnings present, the verdict ends with UzUpozorenja and a pointer to the warnings at
    // the start of the report.
    const std::string kraj =
        ulaz.Upozorenja.empty() ? "." : std::string(UzUpozorenja) + " (na početku izvještaja).";
    if (rez.Zadovoljava) {
        DodajOdlomak(profilICelik + ") ZADOVOLJAVA sve provedene dokaze GSN i GSU" + kraj, true,
                     VelicinaPodnaslova, PoravnanjeLijevo, w);
    } else {
        DodajNeuspjeh(profilICelik + ") NE ZADOVOLJAVA" + kraj, VelicinaPodnaslova,
                      PoravnanjeLijevo, w);
        for (const char* savjet : SavjetiZaNeuspjeh(ulaz, rez))
            Podebljano(savjet, w);
    }
    Odlomak("", w);
    // The closing note depends first on whether the web check was run, then on whether point loads
    // exist.
    Napomena(ulaz.ProvjeriHrbat
                 ? "Napomena: otpornost hrpta na unos sila provjerena je u točki 4.3; proračun "
                   "ne obuhvaća ukrućenja, uzdužne sile, dokaze priključaka, zamor ni "
                   "dinamičke učinke."
             : ulaz.Sile.empty()
                 ? "Napomena: proračun ne obuhvaća lokalne dokaze na mjestima ležajeva (unos "
                   "koncentriranih sila, ukrućenja), uzdužne sile, dokaze priključaka, zamor ni "
                   "dinamičke učinke."
                 : "Napomena: proračun ne obuhvaća lokalne dokaze na mjestima ležajeva i "
                   "koncentriranih sila (unos sila u hrbat, ukrućenja), uzdužne sile, dokaze "
                   "priključaka, zamor ni dinamičke učinke.",
             w);
}

} // namespace

// Each "%s" or "%d" takes the next value as it stands, so "%d" needs an already formatted string:
// Popuni("Polje %d (L = %s m)", {"2", "5,00"}) gives "Polje 2 (L = 5,00 m)". Any other '%' is
// copied unchanged.
std::string Popuni(const std::string& format, const std::vector<std::string>& vrijednosti) {
    std::string izlaz;
    std::size_t sljedeca = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() &&
            (format[i + 1] == 's' || format[i + 1] == 'd')) {
            // Too few values, or values left over after the last placeholder, raise
            // ENutarnjaGreska naming the format.
            if (sljedeca >= vrijednosti.size())
                throw ENutarnjaGreska("Popuni: premalo vrijednosti za " + format);
            izlaz += vrijednosti[sljedeca++];
            ++i;
        } else {
            izlaz += format[i];
        }
    }
    if (sljedeca != vrijednosti.size())
        throw ENutarnjaGreska("Popuni: previše vrijednosti za " + format);
    return izlaz;
}

TEkstremiPolja EkstremiPolja(const TRezultati& rez, int polje) {
    // Starts from ±10³⁰ so that the first station of the span replaces both moment values; a span
    // with no station returns these starting values.
    TEkstremiPolja e{-1e30, 1e30, 0};
    // A negative station count is treated as zero.
    const auto tocaka = static_cast<std::size_t>(std::max(rez.BrojTocaka, 0));
    for (const TVek* v : {&rez.MEdMax, &rez.MEdMin, &rez.VEdMax, &rez.VEdMin})
        ProvjeriUgovor(v->size() >= tocaka && rez.PoljeTocke.size() >= tocaka,
                       "EkstremiPolja: rezultati nisu potpuni");
    for (std::size_t kk = 0; kk < tocaka; ++kk) {
        if (rez.PoljeTocke[kk] != polje) continue;
        e.MMax = std::max(e.MMax, rez.MEdMax[kk]);
        e.MMin = std::min(e.MMin, rez.MEdMin[kk]);
        // The shear extreme is the largest absolute value of both shear envelopes at the span's
        // stations.
        e.VMax = std::max({e.VMax, std::fabs(rez.VEdMax[kk]), std::fabs(rez.VEdMin[kk])});
    }
    return e;
}

void PisiPoglavlja(const TUlaz& ulaz, const TRezultati& rez, const TSlikeIzvjestaja& slike,
                   const std::string& datum, TWord& w) {
    // A copy of the profile from the results, passed to each chapter that prints section data.
    const TProfil profil = rez.Profil;
    // The order of these calls is the order of the chapters on the page, since each one writes at
    // the document's end.
    Naslovnica(ulaz, datum, w);
    BlokUpozorenja(ulaz, w);
    UlazniPodaci(ulaz, rez, profil, slike, w);
    PoprecniPresjek(rez, profil, slike, w);
    RezultatiProracuna(ulaz, rez, profil, slike, w);
    DokaziNosivosti(ulaz, rez, profil, w);
    PoglavljeHrpta(ulaz, rez, w);
    DokaziUporabljivosti(ulaz, rez, slike, w);
    Zakljucak(ulaz, rez, profil, w);
}
