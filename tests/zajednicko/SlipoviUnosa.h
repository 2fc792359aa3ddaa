#pragma once
// The slips of an engineer typing a design, as calculator input (JSON over
// the window's example), each with the plausibility warnings it must give,
// in the rule table's order, under a decimal comma; and plausible values on
// the edges of the rules, which must give none. Every front-end's test walks
// this one table.
#include <ostream>
#include <string>
#include <vector>

struct TSlipUnosa {
    const char* Opis;
    const char* Json;
    std::vector<std::string> Upozorenja;
};

inline void PrintTo(const TSlipUnosa& s, std::ostream* os) {
    *os << s.Opis;
}

// Spans of the example: two of 6 m; a case that changes spans gives its own.
inline const std::vector<TSlipUnosa>& SlipoviUnosa() {
    static const std::vector<TSlipUnosa> slipovi = {
        {"gama G,sup 0,135 i psi0 snijeg -1",
         R"({"GamaGsup": "0,135", "Psi0S": -1})",
         {"Gama G,sup = 0,135 – uobičajeno je 1,35; provjerite unos.",
          "Gama G,inf = 1 – veći je od Gama G,sup = 0,135; provjerite unos.",
          "Psi0 snijeg = -1 – faktor kombinacije je od 0 do 1; provjerite unos."}},
        {"gama G,sup 0",
         R"({"GamaGsup": "0"})",
         {"Gama G,sup = 0 – uobičajeno je 1,35; provjerite unos.",
          "Gama G,inf = 1 – veći je od Gama G,sup = 0; provjerite unos."}},
        {"gama G,sup 13,5",
         R"({"GamaGsup": "13,5"})",
         {"Gama G,sup = 13,5 – uobičajeno je 1,35; provjerite unos."}},
        {"gama Q 0", R"({"GamaQ": 0})", {"Gama Q = 0 – uobičajeno je 1,50; provjerite unos."}},
        {"gama M0 0,5 i M1 0,1",
         R"({"GamaM0": "0,5", "GamaM1": "0.1"})",
         {"Gama M0 = 0,5 – uobičajeno je 1,00; provjerite unos.",
          "Gama M1 = 0,1 – uobičajeno je 1,00; provjerite unos."}},
        {"gama G,inf 2 iznad G,sup",
         R"({"GamaGinf": 2})",
         {"Gama G,inf = 2 – veći je od Gama G,sup = 1,35; provjerite unos."}},
        {"psi0 1,5",
         R"({"Psi0Q": "1,5"})",
         {"Psi0 uporabno = 1,5 – faktor kombinacije je od 0 do 1; provjerite unos."}},
        {"C1 0", R"({"C1": 0})", {"C1 = 0 – nije pozitivan; uzet je C1 = 1,00."}},
        {"C1 -1", R"({"C1": -1})", {"C1 = -1 – nije pozitivan; uzet je C1 = 1,00."}},
        {"C1 50", R"({"C1": 50})", {"C1 = 50 – uobičajeno je od 1,0 do 3,0; provjerite unos."}},
        {"C1 0,5",
         R"({"C1": "0,5"})",
         {"C1 = 0,5 – uobičajeno je od 1,0 do 3,0; provjerite unos."}},
        {"Lcr -2",
         R"({"Lcr": -2})",
         {"Lcr = -2 m – negativan razmak pridržanja; uzeta je duljina polja."}},
        {"Lcr 0,05",
         R"({"Lcr": "0,05"})",
         {"Lcr = 0,05 m – razmak pridržanja kraći je od 0,3 m; provjerite unos."}},
        {"raspon 6000 (milimetri)",
         R"({"Polja": [{"L": 6000, "g": 4, "q": 2, "s": 3, "w": -1.5}]})",
         {"Polje 1, L = 6000 m – polje je dulje od 40 m (duljine su u metrima); provjerite "
          "unos."}},
        {"raspon 0,2 m u polju 2",
         R"({"Polja": [{"L": 6, "g": 4, "q": 2, "s": 3, "w": 0}, {"L": "0,2", "g": 4, "q": 2, "s": 3, "w": 0}]})",
         {"Polje 2, L = 0,2 m – polje je kraće od 0,3 m; provjerite unos."}},
        {"opterećenje 800 i vjetar -501",
         R"({"Polja": [{"L": 6, "g": 4, "q": 800, "s": 3, "w": -501}]})",
         {"Polje 1, q = 800 kN/m – opterećenje je veće od 500 kN/m; provjerite unos.",
          "Polje 1, w = -501 kN/m – opterećenje je veće od 500 kN/m; provjerite unos."}},
        // A load is named by its row among the input's loads of its kind,
        // also when a row before it stands on a span beyond the design.
        {"sila 100 000 kN i linijsko 600 kN/m",
         R"({"Sile": [{"Polje": 3, "a": 1, "Djelovanje": "G", "P": 1},
                      {"Polje": 1, "a": 2, "Djelovanje": "Q", "P": 100000}],
             "DjelomicnaOpterecenja": [{"Polje": 2, "a": 1, "b": 3, "Djelovanje": "G",
                                        "pa": 600, "pb": 10},
                                       {"Polje": 1, "a": 1, "b": 3, "Djelovanje": "W",
                                        "pa": "-0,5", "pb": "-500,5"}]})",
         {"Sila 2, P = 100000 kN – sila je veća od 5000 kN; provjerite unos.",
          "Linijsko opterećenje 1, pa = 600 kN/m – opterećenje je veće od 500 kN/m; provjerite "
          "unos.",
          "Linijsko opterećenje 2, pb = -500,5 kN/m – opterećenje je veće od 500 kN/m; "
          "provjerite unos."}},
        {"granice progiba 50 i 2000",
         R"({"GranicaUk": 50, "GranicaProm": 2000})",
         {"Ukupni: L / 50 – uobičajeno je od L/100 do L/1000; provjerite unos.",
          "Promjenjivi: L / 2000 – uobičajeno je od L/100 do L/1000; provjerite unos."}},
        // The buckling rules only where the check uses the value.
        {"C1 i Lcr bez provjere BTI", R"({"ProvjeriBTI": false, "C1": 50, "Lcr": -2})", {}},
        {"C1 uz analizu vlastitih vrijednosti", R"({"NacinMcr": 1, "C1": 50})", {}},
        // The web check: a stiff bearing length of 0 at a support, and under
        // a point load 150 mm from the end (half the 100 mm bearing of
        // support A and 100 mm), within hw = 300 - 2 * 10,7 of IPE 300.
        {"ležaj B i sila uz kraj bez krutog ležaja",
         R"({"ProvjeriHrbat": true, "DuljinaLezaja": [100, 0, 100],
             "Sile": [{"Polje": 1, "a": "0,1", "Djelovanje": "G", "P": 20},
                      {"Polje": 2, "a": 3, "Djelovanje": "G", "P": 20}]})",
         {"Ležaj B, duljina ležaja = 0 mm – reakcija se unosi bez krutog ležaja; provjerite unos.",
          "Sila 1, ss = 0 mm – sila je 150 mm od kraja nosača (bliže od hw = 278,6 mm): bez "
          "krutog ležaja otpornost hrpta ondje je mala; provjerite unos."}},
        // Only where the check uses the value: a bearing on an end plate, a
        // load on cleats, a load hw from the end (50 + 228,6 mm), the check off.
        {"hrbat: nula gdje ne utječe",
         R"({"ProvjeriHrbat": true, "DuljinaLezaja": [100, 100, 0],
             "PrekoPojasnice": [true, true, false],
             "Sile": [{"Polje": 1, "a": "0,1", "Djelovanje": "G", "P": 20,
                       "PrekoPojasnice": false},
                      {"Polje": 1, "a": "0,2286", "Djelovanje": "G", "P": 20}]})",
         {}},
        {"hrbat isključen", R"({"DuljinaLezaja": [0, 0, 0],
             "Sile": [{"Polje": 1, "a": 0, "Djelovanje": "G", "P": 20}]})", {}},
        // Plausible values on the edges of the rules.
        {"rubovi pravila",
         R"({"GamaGsup": 1, "GamaGinf": 1, "GamaQ": 2, "GamaM0": 1, "GamaM1": 1,
             "Psi0Q": 0, "Psi0S": 1, "Psi0W": 1, "C1": 3, "Lcr": "0,3",
             "GranicaUk": 100, "GranicaProm": 1000,
             "Polja": [{"L": 40, "g": 500, "q": -500, "s": 0, "w": 0},
                       {"L": "0,3", "g": 1, "q": 1, "s": 1, "w": 1}],
             "Sile": [{"Polje": 1, "a": 2, "Djelovanje": "G", "P": 5000},
                      {"Polje": 1, "a": 3, "Djelovanje": "W", "P": -5000}],
             "DjelomicnaOpterecenja": [{"Polje": 1, "a": 1, "b": 3, "Djelovanje": "Q",
                                        "pa": 500, "pb": -500}]})",
         {}},
    };
    return slipovi;
}
