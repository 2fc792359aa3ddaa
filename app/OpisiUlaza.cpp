/*
 * Sets the tooltips that explain each input of the window. A static table pairs object names with
 * texts, and each control found under the panel by its name gets its text. Labels then copy the
 * tip of the control they are buddies of, and the first six column headers of the span grid get
 * their own texts. The label step reads tips set by the name step, so the two loops must keep
 * their order.
 */
#include "OpisiUlaza.h"

#include <QLabel>
#include <QTableWidget>

// Needs the panel's controls to exist with their object names already set. The span grid must
// already have header items for its first six columns, since each is used without a check. Calling
// it again sets the same tips once more.
void PostaviOpiseUlaza(QWidget& panel, QTableWidget& mrezaPolja) {
    // What each input means, its unit and the clause it comes from; a label
    // shows the tip of its box.
    struct TOpis {
        // The object name searched for under the panel; it must equal the name the control was
        // given exactly.
        const char* ime;
        // The tooltip text, kept as UTF-8 and converted when set, since it holds letters and
        // symbols outside ASCII.
        const char* opis;
    };
    // Built once, on the first call. Order matters only where two entries share a name; then the
    // later entry's text is the one that stays.
    static const TOpis opisi[] = {
        {"EdProjekt", "Naziv projekta; ispisuje se u zaglavlju izvještaja."},
        {"EdPozicija", "Oznaka pozicije nosača; od nje se predlaže ime datoteke projekta."},
        {"EdBrojPolja", "Broj polja kontinuiranog nosača, od 1 do 10 (strelice ↑ ↓ korak)."},
        {"GridPolja", "Rasponi i karakteristična jednolika opterećenja po poljima. Enter: "
                      "sljedeća ćelija; Ctrl+V: blok iz tablice; desni klik: umetanje i "
                      "brisanje polja."},
        {"GridOpterecenja", "Koncentrirane sile i djelomična linijska opterećenja, jedno po "
                            "retku (karakteristične vrijednosti). Ctrl+V: blok iz tablice; "
                            "Delete briše označene ćelije; prazan redak se preskače."},
        {"CbSerija", "Serija toplo valjanih profila: IPE, HEA ili HEB."},
        {"CbProfil", "Profil iz serije; svojstva presjeka prema tablicama profila."},
        {"CbCelik", "Kvaliteta čelika; granica popuštanja fy prema HRN EN 1993-1-1, "
                    "tablica 3.1 (debljina do 40 mm)."},
        {"ChkVlastitaTezina", "Vlastita težina profila [kN/m] dodaje se stalnom djelovanju G "
                              "(HRN EN 1991-1-1)."},
        {"ChkLijeviUpet", "Lijevi kraj nosača potpuno upet umjesto zglobno oslonjen."},
        {"ChkDesniUpet", "Desni kraj nosača potpuno upet umjesto zglobno oslonjen."},
        {"ChkKrovH", "Krov kategorije H: uporabno opterećenje ne kombinira se ni sa snijegom "
                     "ni s vjetrom (HRN EN 1991-1-1, 3.3.2(1)); svako od njih može biti "
                     "prevladavajuće, a snijeg i vjetar kombiniraju se međusobno."},
        {"ChkHrbat", "Otpornost hrpta na poprečne sile na ležajevima i pod koncentriranim "
                     "silama (HRN EN 1993-1-5, točke 6 i 7.2); podaci o ležajevima u "
                     "tablici ispod."},
        {"GridLezajeva", "Ležajevi za provjeru hrpta (HRN EN 1993-1-5, 6): po retku jedan ležaj "
                         "s duljinom krutog ležaja ss, unosom reakcije kroz pojasnicu i, za "
                         "krajnje ležajeve, razmakom do kraja nosača. Umetanjem ili brisanjem "
                         "polja podaci ostaju uz svoj ležaj."},
        {"EdGamaGsup", "γG,sup – parcijalni faktor nepovoljnoga stalnog djelovanja, bez "
                       "jedinice (HRN EN 1990, tablica A1.2(B)); preporučeno 1,35."},
        {"EdGamaGinf", "γG,inf – parcijalni faktor povoljnoga stalnog djelovanja, bez "
                       "jedinice (HRN EN 1990, tablica A1.2(B)); preporučeno 1,00."},
        {"EdGamaQ", "γQ – parcijalni faktor promjenjivih djelovanja, bez jedinice "
                    "(HRN EN 1990, tablica A1.2(B)); preporučeno 1,50."},
        {"EdGamaM0", "γM0 – parcijalni faktor otpornosti poprečnog presjeka, bez jedinice "
                     "(HRN EN 1993-1-1, 6.1); preporučeno 1,00."},
        {"EdGamaM1", "γM1 – parcijalni faktor otpornosti elementa na nestabilnost, bez "
                     "jedinice (HRN EN 1993-1-1, 6.1); preporučeno 1,00."},
        {"EdPsi0Q", "ψ0 – faktor kombinacije uporabnog opterećenja, bez jedinice "
                    "(HRN EN 1990, tablica A1.1; krov kategorije H: 0)."},
        {"EdPsi0S", "ψ0 – faktor kombinacije opterećenja snijegom, bez jedinice "
                    "(HRN EN 1990, tablica A1.1; do 1000 m nad morem: 0,5)."},
        {"EdPsi0W", "ψ0 – faktor kombinacije opterećenja vjetrom, bez jedinice "
                    "(HRN EN 1990, tablica A1.1: 0,6)."},
        {"EdGranicaUk", "Granica ukupnog progiba wmax kao L / broj (HRN EN 1993-1-1, 7.2.1; "
                        "HRN EN 1990, A1.4.3); npr. 250."},
        {"EdGranicaProm", "Granica progiba od promjenjivih djelovanja w2 kao L / broj "
                          "(HRN EN 1993-1-1, 7.2.1; HRN EN 1990, A1.4.3); npr. 300."},
        {"ChkBTI", "Provjera bočno-torzijskog izvijanja (HRN EN 1993-1-1, 6.3.2) kada tlačni "
                   "pojas nije kontinuirano bočno pridržan."},
        {"EdLcr", "Lcr [m]: uz izraz s C1 duljina izvijanja, uz analizu vlastitih vrijednosti "
                  "razmak bočnih pridržanja od lijevog ležaja polja; 0 = duljina polja "
                  "(HRN EN 1993-1-1, 6.3.2.2)."},
        {"EdC1", "C1 – faktor oblika dijagrama momenata u izrazu za Mcr, bez jedinice; 1,00 "
                 "(jednoliki moment) je na strani sigurnosti. Ne koristi se uz analizu "
                 "vlastitih vrijednosti."},
        {"CbNacinMcr", "Kako se određuje elastični kritični moment Mcr (HRN EN 1993-1-1, "
                       "6.3.2.2): izrazom s C1 ili analizom vlastitih vrijednosti svakog "
                       "segmenta između bočnih pridržanja."},
        {"CbHvatiste", "Gdje djeluje opterećenje u analizi vlastitih vrijednosti: središte "
                       "posmika, gornji pojas (nepovoljno) ili donji pojas; vlastita težina "
                       "uvijek u središtu posmika."},
        {"BtnProracun", "Proračun (F9): analiza, ovojnice (HRN EN 1990, 6.10) i provjere "
                        "GSN i GSU."},
        {"BtnOdabir", "Automatski odabir profila (Ctrl+F9): najlakši profil odabrane serije "
                      "koji zadovoljava sve provjere."},
        {"BtnWord", "Ispis u Word (Ctrl+P): izvještaj o proračunu (.docx) otvoren u programu "
                    "za obradu teksta."},
        {"BtnIzvjestajKao", "Spremi izvještaj kao… (Ctrl+Shift+P): izvještaj o proračunu "
                            "spremljen kao .docx ili .pdf na odabrano mjesto."},
    };
    // Each entry is looked up on its own, so the list need not follow the panel's layout.
    for (const TOpis& o : opisi) {
        // The search is recursive, so a control inside a section's scroll area or any nested
        // widget is found. With several controls of the same name, the first one found is used.
        auto* kontrola = panel.findChild<QWidget*>(QString::fromUtf8(o.ime));
        // An entry whose control is not in this panel is skipped without notice, so a renamed
        // control simply loses its tip.
        if (!kontrola) continue;
        // Replaces any tip the control had before.
        kontrola->setToolTip(QString::fromUtf8(o.opis));
    }
    // A label takes its buddy's current tip, replacing any tip of its own, even one set by the
    // loop above. A buddy with no tip leaves the label with an empty one.
    for (QLabel* natpis : panel.findChildren<QLabel*>())
        if (natpis->buddy()) natpis->setToolTip(natpis->buddy()->toolTip());
    // One text per span-grid column, left to right, each giving its symbol, unit and clause like
    // the entries above.
    const char* const stupci[6] = {
        "Redni broj polja, s lijeva na desno.",
        "L [m] – raspon polja, razmak osi susjednih ležajeva.",
        "g [kN/m] – dodatno stalno opterećenje (karakteristično), bez vlastite težine profila "
        "(HRN EN 1991-1-1).",
        "q [kN/m] – uporabno opterećenje (karakteristično, HRN EN 1991-1-1).",
        "s [kN/m] – opterećenje snijegom (karakteristično, HRN EN 1991-1-3).",
        "w [kN/m] – opterećenje vjetrom (karakteristično, HRN EN 1991-1-4); + prema dolje, "
        "– odizanje."};
    // The count of six is fixed here and must match the array above. Column headers beyond the
    // sixth keep whatever tip they had.
    for (int stupac = 0; stupac < 6; ++stupac)
        mrezaPolja.horizontalHeaderItem(stupac)->setToolTip(QString::fromUtf8(stupci[stupac]));
}
