#pragma once
// Shared fixtures of the report tests: a hand-made one-span design with round
// numbers and a reader that turns the recorder's log back into report blocks.
// The example design as the window computes it (PrimjerProracunat) comes with
// the standard design input of UlazZaTest.h.
#include <cstdio>
#include <string>
#include <vector>

#include "Crtanje.h"
#include "Poglavlja.h"
#include "Proracun.h"
#include "Ulaz.h"
#include "UlazZaTest.h"

// The report's pictures for the recorder: their names, no bytes.
inline TSlikeIzvjestaja ImenaSlika() {
    const auto s = [](int k) { return TSlikaDokumenta{{}, QString::fromLatin1(DatotekeSlika[k])}; };
    return {s(0), s(1), s(2), s(3), s(4), s(5)};
}

// One span of 6 m, IPE 300 in S355, left pinned, right fixed, buckling check on.
inline TUlaz UlazJednogPolja() {
    TUlaz u = UlazZaTest(1, TPolje{6.0, 4.0, 2.0, 3.0, -1.5});
    u.Projekt = "Hala A";
    u.Pozicija = "POS 101";
    u.DesniUpet = true;
    u.C1 = 1.13;
    return u;
}

// Results chosen so that every value of the report is easy to read back.
inline TRezultati RezultatJednogPolja() {
    TRezultati r;
    TProfil& p = r.Profil;
    p.Naziv = "IPE 300";
    p.h = 300;
    p.b = 150;
    p.tw = 7.1;
    p.tf = 10.7;
    p.r = 15;
    p.A = 5381;
    p.Iy = 83560000;
    p.Iz = 6038000;
    p.It = 201200;
    p.Wely = 557100;
    p.Wply = 628400;
    p.Iw = 125900000000.0;
    p.Avz = 2568;
    p.g0 = 0.4224;
    r.Fy = 355;
    r.Eps = 0.8136;
    r.UkupnaDuljina = 6;
    r.BrojTocaka = 40;
    for (int k = 0; k < 40; ++k) {
        r.X.push_back(6.0 * ((k + 1) / 2) / 20);
        r.PoljeTocke.push_back(1);
        r.MEdMax.push_back(k == 20 ? 55.25 : 1.0);
        r.MEdMin.push_back(k == 39 ? -80.5 : -1.0);
        r.VEdMax.push_back(k == 0 ? 60.12 : 2.0);
        r.VEdMin.push_back(k == 39 ? -75.5 : -2.0);
    }
    r.BrojCvorova = 21;
    r.BrojLezajeva = 2;
    r.XLezaj = {0, 6};
    r.Gk = {12.5, 15.25};
    r.QkMax = {6, 7.5};
    r.QkMin = {0, -0.5};
    r.SkMax = {9, 11.25};
    r.SkMin = {0, -0.25};
    r.WkMax = {0, 0.75};
    r.WkMin = {-4.5, -5.6};
    r.REdMax = {40.1, 52.3};
    r.REdMin = {8.2, 10.9};
    r.CfTf = 5.28;
    r.CwTw = 35.03;
    r.KlasaPojasnice = 1;
    r.KlasaHrpta = 1;
    r.Klasa = 1;
    r.Wy = 628400;
    r.McRd = 223.08;
    r.VplRd = 526.38;
    r.HwTw = 39.24;
    r.HwTwGranica = 58.58;
    TRezPolje& q = r.Polja[1];
    q.MEd = 80.5;
    q.VEd = 75.5;
    q.EtaM = 0.361;
    q.EtaV = 0.1434;
    q.EtaMV = 0.361;
    q.XMV = 6;
    q.MEdMV = 80.5;
    q.VEdMV = 75.5;
    q.MyVRd = 223.08;
    q.Lcr = 6;
    q.Mcr = 150.2;
    q.LambdaLT = 1.219;
    q.ChiLT = 0.512;
    q.MbRd = 114.21;
    q.EtaBTI = 0.7048;
    q.Wmax = 12.34;
    q.Wup = 0;
    q.W2 = 7.5;
    q.WLim = 24;
    q.W2Lim = 20;
    q.EtaW = 0.514;
    q.EtaW2 = 0.375;
    r.MaxIskoristivost = 0.7048;
    r.Zadovoljava = true;
    return r;
}

// The recorder's log read back as report blocks, one string each:
//   "P<b><r><size><c>|text"  paragraph (b = bold, r = red, c = centred), e.g.
//                         "Pb16c|STATIČKI ..."
//   "H1|text", "H2|text"  headings
//   "S name width"        picture
//   "T<size>\nrow\nrow..."  table, cells separated by TAB as in the row list
// Text between the first and the last double quote of a log entry.
inline std::string UNavodnicima(const std::string& unos) {
    const auto a = unos.find('"');
    const auto b = unos.rfind('"');
    return a == std::string::npos || b <= a ? std::string() : unos.substr(a + 1, b - a - 1);
}

inline bool Pocinje(const std::string& s, const std::string& p) {
    return s.rfind(p, 0) == 0;
}

inline std::vector<std::string> Blokovi(const std::vector<std::string>& zapis) {
    std::vector<std::string> blokovi;
    std::string bold = "0", velicina = "?", poravnanje = "0", boja = "-16777216", tekst;
    int naslov = 0;
    bool preskociOdlomak = false; // the paragraph that closes a picture or a table
    std::string slika;
    int stupaca = 0, redaka = 0;
    std::vector<std::string> celije;
    std::string velicinaTablice;
    auto broj = [](const std::string& unos) { return unos.substr(unos.rfind(' ') + 1); };
    for (const std::string& z : zapis) {
        if (Pocinje(z, "Selection.Style = -2"))
            naslov = 1;
        else if (Pocinje(z, "Selection.Style = -3"))
            naslov = 2;
        else if (Pocinje(z, "Selection.Font.Bold = "))
            bold = broj(z);
        else if (Pocinje(z, "Selection.Font.Color = "))
            boja = broj(z);
        else if (Pocinje(z, "Selection.Font.Size = "))
            velicina = broj(z);
        else if (Pocinje(z, "Selection.ParagraphFormat.Alignment = "))
            poravnanje = broj(z);
        else if (Pocinje(z, "Selection.TypeText("))
            tekst = UNavodnicima(z);
        else if (Pocinje(z, "Selection.TypeParagraph()")) {
            if (preskociOdlomak) {
                preskociOdlomak = false;
            } else if (naslov) {
                blokovi.push_back("H" + std::to_string(naslov) + "|" + tekst);
                naslov = 0;
            } else {
                blokovi.push_back(std::string("P") + (bold == "-1" ? "b" : "") +
                                  (boja == "255" ? "r" : "") + velicina +
                                  (poravnanje == "1" ? "c" : "") + "|" + tekst);
            }
            tekst.clear();
        } else if (Pocinje(z, "Selection.InlineShapes.AddPicture(")) {
            const auto a = z.find('"') + 1;
            slika = z.substr(a, z.find("\", ") - a);
        } else if (Pocinje(z, "Picture.Width = ")) {
            blokovi.push_back("S " + slika + " " + broj(z));
            preskociOdlomak = true;
        } else if (Pocinje(z, "Document.Tables.Add(")) {
            std::sscanf(z.c_str(), "Document.Tables.Add(Selection.Range, %d, %d)", &redaka,
                        &stupaca);
            celije.assign(static_cast<std::size_t>(redaka * stupaca), "");
        } else if (Pocinje(z, "Table.Range.Font.Size = "))
            velicinaTablice = broj(z);
        else if (Pocinje(z, "Table.Cell(")) {
            int r = 0, c = 0;
            std::sscanf(z.c_str(), "Table.Cell(%d, %d)", &r, &c);
            celije.at(static_cast<std::size_t>((r - 1) * stupaca + c - 1)) = UNavodnicima(z);
        } else if (Pocinje(z, "Table.Rows.Item(1).HeadingFormat")) {
            std::string t = "T" + velicinaTablice;
            for (int r = 0; r < redaka; ++r) {
                t += "\n";
                for (int c = 0; c < stupaca; ++c)
                    t += (c ? "\t" : "") + celije[static_cast<std::size_t>(r * stupaca + c)];
            }
            blokovi.push_back(t);
            preskociOdlomak = true;
        }
    }
    return blokovi;
}
