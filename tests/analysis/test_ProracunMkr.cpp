// The beam finite-element model against closed-form beam theory, against a
// dense Cholesky of the same matrix, and against equilibrium.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "Greska.h"
#include "Dokazi.h"
#include "Mkr.h"

namespace {

constexpr double EIy = 12345.0; // kNm^2, any positive stiffness
constexpr double Tol = 1e-9;    // relative

TUlaz Greda(int brojPolja, double L, double g) {
    TUlaz u;
    u.BrojPolja = brojPolja;
    for (int i = 1; i <= brojPolja; ++i)
        u.Polja[i] = TPolje{L, g, 0, 0, 0};
    return u;
}

void OcekujBlizu(double ocekivano, double dobiveno, const std::string& sto) {
    EXPECT_NEAR(dobiveno, ocekivano, Tol * std::max(1.0, std::fabs(ocekivano))) << sto;
}

// Closed-form values of uniformly loaded beams (p = 10 kN/m, L = 6 m).
struct TZatvoreniOblik {
    const char* naziv;
    int brojPolja;
    bool lijeviUpet, desniUpet;
    int brojJednadzbi;
    std::vector<std::pair<int, double>> momenti;  // station, kNm
    std::vector<std::pair<int, double>> reakcije; // support, kN
    std::vector<std::pair<int, double>> progibi;  // node, mm (times pL^4/EIy*1000)
};

constexpr double p = 10, L = 6;
constexpr double pL = p * L, pL2 = p * L * L, pL4 = p * L * L * L * L;

const TZatvoreniOblik ZatvoreniOblici[] = {
    // Simply supported: pL^2/8 at mid-span (node 10 = stations 19 and 20),
    // 5pL^4/384EI, reactions pL/2.
    {"prosta",
     1,
     false,
     false,
     40,
     {{0, 0}, {19, pL2 / 8}, {20, pL2 / 8}, {39, 0}},
     {{0, pL / 2}, {1, pL / 2}},
     {{10, 5.0 / 384}, {0, 0}, {20, 0}}},
    // Fixed both ends: -pL^2/12 at the ends, pL^2/24 at mid-span, pL^4/384EI;
    // 42 degrees less 2 deflections and 2 rotations.
    {"upeta",
     1,
     true,
     true,
     38,
     {{0, -pL2 / 12}, {19, pL2 / 24}, {20, pL2 / 24}, {39, -pL2 / 12}},
     {{0, pL / 2}, {1, pL / 2}},
     {{10, 1.0 / 384}}},
    // Propped cantilever: -pL^2/8 at the fixed end, reactions 5pL/8 and 3pL/8.
    {"upeta-zglobna",
     1,
     true,
     false,
     39,
     {{0, -pL2 / 8}, {39, 0}},
     {{0, 5 * pL / 8}, {1, 3 * pL / 8}},
     {}},
    // Two equal spans: -pL^2/8 over the inner support, 1.25pL and 0.375pL.
    {"dva polja",
     2,
     false,
     false,
     79,
     {{39, -pL2 / 8}, {40, -pL2 / 8}},
     {{0, 0.375 * pL}, {1, 1.25 * pL}, {2, 0.375 * pL}},
     {{20, 0}}},
};

class ZatvoreniOblik : public ::testing::TestWithParam<TZatvoreniOblik> {};

TEST_P(ZatvoreniOblik, CvorneVrijednostiSuTocne) {
    const TZatvoreniOblik& z = GetParam();
    TUlaz u = Greda(z.brojPolja, L, p);
    u.LijeviUpet = z.lijeviUpet;
    u.DesniUpet = z.desniUpet;
    TMreza m;
    TTablice t;
    IzracunajTablice(u, EIy, 0, m, t);

    EXPECT_EQ(m.BrojJednadzbi, z.brojJednadzbi);
    ASSERT_EQ(t.M.size(), 3u * z.brojPolja + 1);
    ASSERT_EQ(t.M[0].size(), 40u * z.brojPolja);
    ASSERT_EQ(t.W[0].size(), 20u * z.brojPolja + 1);
    ASSERT_EQ(t.R[0].size(), z.brojPolja + 1u);
    for (const auto& [st, M] : z.momenti)
        OcekujBlizu(M, t.M[0][st], "M u točki " + std::to_string(st));
    for (const auto& [s, R] : z.reakcije)
        OcekujBlizu(R, t.R[0][s], "R ležaja " + std::to_string(s));
    for (const auto& [c, k] : z.progibi)
        OcekujBlizu(k * pL4 / EIy * 1000, t.W[0][c], "w čvora " + std::to_string(c));
    // Variable actions are zero here: their cases are solved and give zeros.
    for (std::size_t c = 1; c < t.M.size(); ++c)
        for (double x : t.M[c])
            ASSERT_EQ(x, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Grede, ZatvoreniOblik, ::testing::ValuesIn(ZatvoreniOblici),
                         [](const auto& info) {
                             std::string s = info.param.naziv;
                             for (char& ch : s)
                                 if (ch == ' ' || ch == '-') ch = '_';
                             return s;
                         });

// A beam with unequal spans, one fixed end and every action on every span:
// per load case, equilibrium of the whole beam and of every support node.
class RavnotezaSlucajeva : public ::testing::Test {
  protected:
    void SetUp() override {
        u.BrojPolja = 3;
        u.Polja[1] = {4.0, 3.0, 2.0, 1.5, -1.0};
        u.Polja[2] = {7.5, 5.0, 4.0, 0.0, 2.0};
        u.Polja[3] = {5.2, 1.0, 3.0, 2.5, -0.7};
        u.LijeviUpet = true;
        u.VlastitaTezina = true;
        IzracunajTablice(u, EIy, 0.42, m, t);
    }
    double Opterecenje(int c, int k) const {
        const int j = m.PoljeEl[k], n = u.BrojPolja;
        if (c == 0) return u.Polja[j].g + 0.42;
        const int a = (c - 1) / n, polje = (c - 1) % n + 1;
        return polje == j ? OpterecenjePolja(u, a, j) : 0.0;
    }
    TUlaz u;
    TMreza m;
    TTablice t;
};

TEST_F(RavnotezaSlucajeva, ReakcijeSlucajaZbrajajuSeUOpterecenje) {
    ASSERT_EQ(t.R.size(), 10u);
    for (std::size_t c = 0; c < t.R.size(); ++c) {
        double teret = 0;
        for (int k = 0; k < m.BrojElemenata; ++k)
            teret += Opterecenje(c, k) * m.DuljinaEl[k];
        const double reakcije = std::accumulate(t.R[c].begin(), t.R[c].end(), 0.0);
        EXPECT_NEAR(reakcije, teret, 1e-9 * std::max(1.0, std::fabs(teret))) << "slučaj " << c;
    }
}

TEST_F(RavnotezaSlucajeva, SkokPoprecneSileNaLezajuJeReakcija) {
    const int zadnja = 2 * m.BrojElemenata - 1;
    for (std::size_t c = 0; c < t.V.size(); ++c) {
        const auto& V = t.V[c];
        const auto& R = t.R[c];
        EXPECT_NEAR(V[0], R[0], 1e-9) << "slučaj " << c;
        EXPECT_NEAR(V[zadnja], -R[3], 1e-9) << "slučaj " << c;
        for (int s = 1; s < 3; ++s) {
            const int desno = 2 * (ElemenataPoPolju * s);
            EXPECT_NEAR(V[desno] - V[desno - 1], R[s], 1e-9) << "slučaj " << c << " ležaj " << s;
        }
        // Inside a span the two stations of a node carry the same M and V.
        for (int k = 1; k < m.BrojElemenata; ++k) {
            if (k % ElemenataPoPolju == 0) continue;
            EXPECT_NEAR(V[2 * k], V[2 * k - 1], 1e-9) << "slučaj " << c << " čvor " << k;
            EXPECT_NEAR(t.M[c][2 * k], t.M[c][2 * k - 1], 1e-9) << "slučaj " << c << " čvor " << k;
        }
        // Supports do not move; the pinned right end carries no moment.
        for (int s = 0; s <= 3; ++s)
            EXPECT_EQ(t.W[c][ElemenataPoPolju * s], 0.0);
        EXPECT_NEAR(t.M[c][zadnja], 0.0, 1e-9) << "zglobni desni kraj, slučaj " << c;
    }
}

// The band factor, the solution and the end forces must be bit for bit those
// of the dense algorithm on the same matrix: same operations, same order.
TEST_F(RavnotezaSlucajeva, PojasnaFaktorizacijaJednakaGustoj) {
    const int N = m.BrojJednadzbi;
    std::vector<std::vector<double>> D(N, std::vector<double>(N, 0.0));
    for (int k = 0; k < m.BrojElemenata; ++k) {
        const TMatrica4 ke = KrutostElementa(m.DuljinaEl[k], EIy);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const int ei = m.MapaDof[2 * k + i], ej = m.MapaDof[2 * k + j];
                if (ei >= 0 && ej >= 0) D[ei][ej] += ke[i][j];
            }
    }
    const int b = SirinaPojasa;
    for (int j = 0; j < N; ++j) {
        double s = D[j][j];
        for (int i = std::max(0, j - b); i < j; ++i)
            s -= D[j][i] * D[j][i];
        ASSERT_GT(s, 0);
        D[j][j] = std::sqrt(s);
        for (int i = j + 1; i <= std::min(N - 1, j + b); ++i) {
            double x = D[i][j];
            for (int mm = std::max(0, i - b); mm < j; ++mm)
                x -= D[i][mm] * D[j][mm];
            D[i][j] = x / D[j][j];
        }
    }
    TPojasnaMatrica K;
    SastaviKrutost(m, EIy, K);
    Faktoriziraj(K);
    for (int i = 0; i < N; ++i)
        for (int j = std::max(0, i - b); j <= i; ++j)
            ASSERT_EQ(K(i, j), D[i][j]) << i << "," << j;

    // Dense solution of every case, compared with the tables bit for bit.
    for (std::size_t c = 0; c < t.W.size(); ++c) {
        std::vector<double> F(2 * m.BrojCvorova, 0.0), y(N, 0.0);
        for (int k = 0; k < m.BrojElemenata; ++k) {
            const double Lk = m.DuljinaEl[k], pk = Opterecenje(c, k);
            F[2 * k] += pk * Lk / 2;
            F[2 * k + 1] += pk * Lk * Lk / 12;
            F[2 * k + 2] += pk * Lk / 2;
            F[2 * k + 3] -= pk * Lk * Lk / 12;
        }
        for (std::size_t d = 0; d < F.size(); ++d)
            if (m.MapaDof[d] >= 0) y[m.MapaDof[d]] = F[d];
        for (int i = 0; i < N; ++i) {
            for (int j = std::max(0, i - b); j < i; ++j)
                y[i] -= D[i][j] * y[j];
            y[i] /= D[i][i];
        }
        for (int i = N - 1; i >= 0; --i) {
            for (int mm = i + 1; mm <= std::min(N - 1, i + b); ++mm)
                y[i] -= D[mm][i] * y[mm];
            y[i] /= D[i][i];
        }
        for (int cv = 0; cv < m.BrojCvorova; ++cv) {
            const int e = m.MapaDof[2 * cv];
            ASSERT_EQ(t.W[c][cv], e >= 0 ? y[e] * 1000 : 0.0) << "slučaj " << c << " čvor " << cv;
        }
        // End forces element by element, straight from the definition.
        std::vector<double> S(m.BrojCvorova, 0.0);
        for (int k = 0; k < m.BrojElemenata; ++k) {
            const double Lk = m.DuljinaEl[k], pk = Opterecenje(c, k);
            const TMatrica4 ke = KrutostElementa(Lk, EIy);
            double de[4];
            for (int i = 0; i < 4; ++i) {
                const int e = m.MapaDof[2 * k + i];
                de[i] = e >= 0 ? y[e] : 0.0;
            }
            const double fe0[3] = {pk * Lk / 2, pk * Lk * Lk / 12, pk * Lk / 2};
            double f[3];
            for (int i = 0; i < 3; ++i) {
                f[i] = -fe0[i];
                for (int j = 0; j < 4; ++j)
                    f[i] += ke[i][j] * de[j];
            }
            ASSERT_EQ(t.M[c][2 * k], f[1]) << "slučaj " << c << " element " << k;
            ASSERT_EQ(t.V[c][2 * k], -f[0]) << "slučaj " << c << " element " << k;
            ASSERT_EQ(t.M[c][2 * k + 1], f[1] - f[0] * Lk - pk * Lk * Lk / 2) << c << " " << k;
            ASSERT_EQ(t.V[c][2 * k + 1], -f[0] - pk * Lk) << "slučaj " << c << " element " << k;
            S[k] += f[0];
            S[k + 1] += f[2];
        }
        for (int s = 0; s <= u.BrojPolja; ++s)
            ASSERT_EQ(t.R[c][s], -S[ElemenataPoPolju * s]);
    }
}

// The envelopes, built for all stations at once, equal the rule applied
// column by column.
TEST_F(RavnotezaSlucajeva, AnvelopeJednakePraviluPoStupcima) {
    u.GamaGsup = 1.35, u.GamaGinf = 0.9, u.GamaQ = 1.5;
    u.Psi0Q = 0.7, u.Psi0S = 0.5, u.Psi0W = 0.6;
    const TPsi psi = FaktoriPsi(u);
    TRezultati r;
    IzracunajAnvelope(u, m, t, r);
    const auto gMax = [&](double G) { return std::max(1.35 * G, 0.9 * G); };
    const auto gMin = [&](double G) { return std::min(1.35 * G, 0.9 * G); };
    for (int st = 0; st < r.BrojTocaka; ++st) {
        const TDoprinosi dm = ZbrojiDoprinose(t.M, st, 3), dv = ZbrojiDoprinose(t.V, st, 3);
        ASSERT_EQ(r.MEdMax[st], gMax(t.M[0][st]) + 1.5 * KombinacijaMax(dm.P, psi)) << st;
        ASSERT_EQ(r.MEdMin[st], gMin(t.M[0][st]) + 1.5 * KombinacijaMin(dm.N, psi)) << st;
        ASSERT_EQ(r.VEdMax[st], gMax(t.V[0][st]) + 1.5 * KombinacijaMax(dv.P, psi)) << st;
        ASSERT_EQ(r.VEdMin[st], gMin(t.V[0][st]) + 1.5 * KombinacijaMin(dv.N, psi)) << st;
    }
    for (int c = 0; c < r.BrojCvorova; ++c) {
        const TDoprinosi dw = ZbrojiDoprinose(t.W, c, 3);
        ASSERT_EQ(r.Progib2Max[c], KombinacijaMax(dw.P, psi)) << c;
        ASSERT_EQ(r.ProgibMin[c], t.W[0][c] + KombinacijaMin(dw.N, psi)) << c;
    }
    for (int s = 0; s <= 3; ++s) {
        const TDoprinosi dr = ZbrojiDoprinose(t.R, s, 3);
        EXPECT_EQ(r.QkMax[s], dr.P[0]);
        EXPECT_EQ(r.WkMin[s], dr.N[2]);
        EXPECT_EQ(r.REdMin[s], gMin(t.R[0][s]) + 1.5 * KombinacijaMin(dr.N, psi));
    }
}

TEST(Mreza, OdjeljciIPolozajiCvorova) {
    TUlaz u = Greda(2, 6.0, 1.0);
    u.Polja[2].L = 4.0;
    u.DesniUpet = true;
    TMreza m;
    NapraviMrezu(u, m);
    EXPECT_EQ(m.BrojElemenata, 40);
    EXPECT_EQ(m.BrojCvorova, 41);
    EXPECT_EQ(m.PoljeEl[19], 1);
    EXPECT_EQ(m.PoljeEl[20], 2);
    EXPECT_DOUBLE_EQ(m.DuljinaEl[20], 0.2);
    EXPECT_DOUBLE_EQ(m.XCvor[20], 6.0);
    EXPECT_DOUBLE_EQ(m.XCvor[40], 10.0);
    // Deflections of nodes 0, 20 and 40 and the right end rotation are fixed.
    EXPECT_EQ(m.MapaDof[0], -1);
    EXPECT_EQ(m.MapaDof[1], 0);
    EXPECT_EQ(m.MapaDof[40], -1);
    EXPECT_EQ(m.MapaDof[81], -1);
    EXPECT_EQ(m.MapaDof[80], -1);
    EXPECT_EQ(m.MapaDof[79], 77); // two deflections fixed before it
    EXPECT_EQ(m.BrojJednadzbi, 82 - 4);
}

TEST(Mreza, BrojPoljaIzvanGranicaSeOdbija) {
    for (int n : {0, -3, 11}) {
        TMreza m;
        EXPECT_THROW(NapraviMrezu(Greda(n, 6, 1), m), ENutarnjaGreska) << n;
    }
}

// A negative span length makes the matrix indefinite: the factorisation stops.
TEST(Faktorizacija, NegativnaDuljinaPolja) {
    TUlaz u = Greda(2, 6.0, 1.0);
    u.Polja[2].L = -6.0;
    TMreza m;
    TTablice t;
    try {
        IzracunajTablice(u, EIy, 0, m, t);
        FAIL() << "nema greške";
    } catch (const EGreska& e) {
        EXPECT_STREQ(e.what(),
                     "Matrica krutosti nije pozitivno definitna - provjerite statičku shemu.");
    }
}

} // namespace
