#include "MrezaOpterecenja.h"

#include <QHeaderView>

namespace {

constexpr int StupacPolja = 1, StupacVrste = 2, StupacDjelovanja = 3, StupacA = 4, StupacB = 5,
              StupacVrijednosti = 6, StupacPb = 7, StupacPridrzanja = 8;
constexpr int Redaka = 2 * MaxDodatnihOpterecenja;
// A point load's web-check data without a column, kept with its row.
constexpr int UlogaSs = Qt::UserRole, UlogaPrekoPojasnice = Qt::UserRole + 1;

const char* const Zaglavlje[StupacaOpterecenja] = {"", "Polje", "Vrsta", "Djel.", "a [m]",
                                                   "b [m]", "P, pa", "pb", "Pridrž."};
const int Sirine[StupacaOpterecenja] = {26, 40, 56, 36, 46, 46, 50, 46, 50};

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}
std::string S(const QString& t) {
    return t.toStdString();
}

enum class EVrsta { Sila, Linijsko, Nepoznata };
EVrsta Vrsta(const QString& tekst) {
    const QString t = tekst.trimmed().toLower();
    if (t.isEmpty() || QStringLiteral("sila").startsWith(t)) return EVrsta::Sila;
    if (QStringLiteral("linijsko").startsWith(t)) return EVrsta::Linijsko;
    return EVrsta::Nepoznata;
}
// Restraint: "da" (or any start of it), blank or "ne".
bool Pridrzava(const QString& tekst) {
    const QString t = tekst.trimmed().toLower();
    return !t.isEmpty() && QStringLiteral("da").startsWith(t);
}
bool PoznatoPridrzanje(const QString& tekst) {
    const QString t = tekst.trimmed().toLower();
    return t.isEmpty() || t == QStringLiteral("ne") || Pridrzava(tekst);
}

// The grid column of each cell the core names, by its column of the record.
constexpr int StupciSile[] = {StupacPolja, StupacA, StupacDjelovanja, StupacVrijednosti};
constexpr int StupciDjelomicnog[] = {StupacPolja, StupacA,           StupacB,
                                     StupacDjelovanja, StupacVrijednosti, StupacPb};

} // namespace

TMrezaOpterecenja::TMrezaOpterecenja(QWidget* roditelj)
    : TMrezaPolja(Redaka, StupacaOpterecenja, roditelj) {
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(18);
    QHeaderView* zaglavlje = horizontalHeader();
    zaglavlje->setMinimumSectionSize(0);
    zaglavlje->setSectionResizeMode(QHeaderView::Fixed);
    zaglavlje->setFixedHeight(18);
    zaglavlje->setHighlightSections(false);
    zaglavlje->setSectionsClickable(false);
    for (int stupac = 0; stupac < StupacaOpterecenja; ++stupac) {
        setColumnWidth(stupac, Sirine[stupac]);
        setHorizontalHeaderItem(stupac, new QTableWidgetItem(QString::fromUtf8(Zaglavlje[stupac])));
    }
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    NajviseRedaka = Redaka;
    OdabraniRedak = QStringLiteral("retka");
    ZadnjiRedak = QStringLiteral("retka");
    for (int red = 0; red < Redaka; ++red) {
        // The fixed row numbers, shown like a header.
        auto* broj = new QTableWidgetItem(QString::number(red + 1));
        broj->setFlags(Qt::NoItemFlags);
        broj->setBackground(palette().color(QPalette::Button));
        broj->setForeground(palette().color(QPalette::ButtonText));
        setItem(red, 0, broj);
        for (int stupac = 1; stupac < StupacaOpterecenja; ++stupac)
            setItem(red, stupac, new QTableWidgetItem);
    }
    const char* const opisi[StupacaOpterecenja] = {
        "Redni broj opterećenja.",
        "Polje na kojem djeluje (1 = prvo s lijeva).",
        "„sila” – koncentrirana sila P; „linijsko” – djelomično linijsko opterećenje od pa "
        "u a do pb u b (dovoljno je s ili l).",
        "Djelovanje: G stalno, Q uporabno, S snijeg, W vjetar.",
        "a [m] – razmak sile ili početka opterećenja od lijevog ležaja polja.",
        "b [m] – kraj linijskog opterećenja od lijevog ležaja polja (a < b ≤ L).",
        "P [kN] sile ili pa [kN/m] linijskog opterećenja u a (karakteristično; + prema dolje).",
        "pb [kN/m] – linijsko opterećenje u b (karakteristično; + prema dolje).",
        "„da” kada element koji unosi silu (npr. sekundarni nosač) bočno pridržava nosač."};
    for (int stupac = 0; stupac < StupacaOpterecenja; ++stupac)
        horizontalHeaderItem(stupac)->setToolTip(QString::fromUtf8(opisi[stupac]));
}

QString TMrezaOpterecenja::Tekst(int red, int stupac) const {
    const QTableWidgetItem* stavka = item(red, stupac);
    return stavka ? stavka->text() : QString();
}

bool TMrezaOpterecenja::Prazan(int red) const {
    for (int stupac = 1; stupac < StupacaOpterecenja; ++stupac)
        if (!Tekst(red, stupac).trimmed().isEmpty()) return false;
    return true;
}

void TMrezaOpterecenja::Procitaj(std::vector<TSilaTekst>& sile,
                                 std::vector<TDjelomicnoTekst>& djelomicna) const {
    sile.clear();
    djelomicna.clear();
    for (int red = 0; red < rowCount(); ++red) {
        if (Prazan(red)) continue;
        if (Vrsta(Tekst(red, StupacVrste)) == EVrsta::Linijsko) {
            djelomicna.push_back({S(Tekst(red, StupacPolja)), S(Tekst(red, StupacA)),
                                  S(Tekst(red, StupacB)), S(Tekst(red, StupacDjelovanja)),
                                  S(Tekst(red, StupacVrijednosti)), S(Tekst(red, StupacPb))});
            continue;
        }
        TSilaTekst s;
        s.Polje = S(Tekst(red, StupacPolja));
        s.a = S(Tekst(red, StupacA));
        s.Djelovanje = S(Tekst(red, StupacDjelovanja));
        s.P = S(Tekst(red, StupacVrijednosti));
        s.Pridrzanje = Pridrzava(Tekst(red, StupacPridrzanja));
        const QTableWidgetItem* broj = item(red, 0);
        s.ss = S(broj->data(UlogaSs).toString());
        s.PrekoPojasnice = broj->data(UlogaPrekoPojasnice).isNull() ||
                           broj->data(UlogaPrekoPojasnice).toBool();
        sile.push_back(s);
    }
}

void TMrezaOpterecenja::Postavi(const std::vector<TSilaTekst>& sile,
                                const std::vector<TDjelomicnoTekst>& djelomicna) {
    for (int red = 0; red < rowCount(); ++red) {
        item(red, 0)->setData(UlogaSs, QVariant());
        item(red, 0)->setData(UlogaPrekoPojasnice, QVariant());
        for (int stupac = 1; stupac < StupacaOpterecenja; ++stupac)
            item(red, stupac)->setText(QString());
    }
    int red = 0;
    const auto celija = [&](int stupac, const std::string& tekst) {
        item(red, stupac)->setText(Q(tekst));
    };
    for (const TSilaTekst& s : sile) {
        if (red >= rowCount()) break;
        celija(StupacPolja, s.Polje);
        celija(StupacVrste, "sila");
        celija(StupacDjelovanja, s.Djelovanje);
        celija(StupacA, s.a);
        celija(StupacVrijednosti, s.P);
        celija(StupacPridrzanja, s.Pridrzanje ? "da" : "");
        item(red, 0)->setData(UlogaSs, Q(s.ss));
        item(red, 0)->setData(UlogaPrekoPojasnice, s.PrekoPojasnice);
        ++red;
    }
    for (const TDjelomicnoTekst& d : djelomicna) {
        if (red >= rowCount()) break;
        celija(StupacPolja, d.Polje);
        celija(StupacVrste, "linijsko");
        celija(StupacDjelovanja, d.Djelovanje);
        celija(StupacA, d.a);
        celija(StupacB, d.b);
        celija(StupacVrijednosti, d.pa);
        celija(StupacPb, d.pb);
        ++red;
    }
}

namespace {
EGreskaUlaza GreskaRetka(int red, int stupac, const std::string& razlog) {
    return EGreskaUlaza("Dodatna opterećenja, redak " + std::to_string(red) + " – " + razlog,
                        "DodatnaOpterecenja", red, stupac);
}
} // namespace

void TMrezaOpterecenja::Provjeri() const {
    int sila = 0, linijskih = 0;
    for (int red = 0; red < rowCount(); ++red) {
        if (Prazan(red)) continue;
        const EVrsta vrsta = Vrsta(Tekst(red, StupacVrste));
        if (vrsta == EVrsta::Nepoznata)
            throw GreskaRetka(red + 1, StupacVrste, "vrsta mora biti „sila” ili „linijsko”.");
        if (!PoznatoPridrzanje(Tekst(red, StupacPridrzanja)))
            throw GreskaRetka(red + 1, StupacPridrzanja,
                              "pridržanje mora biti „da”, „ne” ili prazno.");
        if (vrsta == EVrsta::Sila) {
            for (const int stupac : {StupacB, StupacPb})
                if (!Tekst(red, stupac).trimmed().isEmpty())
                    throw GreskaRetka(red + 1, stupac,
                                      "koncentrirana sila nema b ni pb: obrišite ih ili za "
                                      "vrstu upišite „linijsko”.");
            if (++sila > MaxDodatnihOpterecenja)
                throw GreskaRetka(red + 1, StupacVrste,
                                  "najviše " + std::to_string(MaxDodatnihOpterecenja) +
                                      " koncentriranih sila po nosaču.");
        } else {
            if (Pridrzava(Tekst(red, StupacPridrzanja)))
                throw GreskaRetka(red + 1, StupacPridrzanja,
                                  "bočno pridržanje zadaje se samo uz koncentriranu silu.");
            if (++linijskih > MaxDodatnihOpterecenja)
                throw GreskaRetka(red + 1, StupacVrste,
                                  "najviše " + std::to_string(MaxDodatnihOpterecenja) +
                                      " djelomičnih linijskih opterećenja po nosaču.");
        }
    }
}

EGreskaUlaza TMrezaOpterecenja::URedak(const EGreskaUlaza& greska) const {
    const bool sila = greska.Kljuc == "Sile";
    if ((!sila && greska.Kljuc != "DjelomicnaOpterecenja") || greska.Polje < 1) return greska;
    int k = 0;
    for (int red = 0; red < rowCount(); ++red) {
        if (Prazan(red)) continue;
        if ((Vrsta(Tekst(red, StupacVrste)) == EVrsta::Linijsko) == sila) continue;
        if (++k < greska.Polje) continue;
        int stupac = StupacPolja;
        if (sila && greska.Stupac >= 0 && greska.Stupac < 4) stupac = StupciSile[greska.Stupac];
        if (!sila && greska.Stupac >= 0 && greska.Stupac < 6)
            stupac = StupciDjelomicnog[greska.Stupac];
        return GreskaRetka(red + 1, stupac, greska.what());
    }
    return greska;
}
