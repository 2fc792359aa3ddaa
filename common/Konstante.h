#pragma once
// Material constants and the fixed numbers of the Eurocodes used by the
// design: the one place where each is written. Every layer (analysis,
// drawings, report, window) takes them from here; a text that shows one of
// them is tied to it by a test.

// --- Structural steel, EN 1993-1-1 3.2.6 --------------------------------------
// Modulus of elasticity E and shear modulus G, N/mm^2.
inline constexpr double ModulElasticnosti = 210000.0;
inline constexpr double ModulPosmika = 81000.0;
// E in kN/m^2 (the finite-element model works in kN and m).
inline constexpr double ModulElasticnostiKNm2 = 2.1e8;
static_assert(ModulElasticnostiKNm2 == ModulElasticnosti * 1000.0);
// pi^2 E in N/mm^2, rounded once from (pi * pi) * E.
inline constexpr double Pi2E = 2072616.924228765;
static_assert(Pi2E == (3.141592653589793 * 3.141592653589793) * ModulElasticnosti);

// Density of steel, kg/m^3, and its unit weight, kN/m^3 (EN 1991-1-1 Table A.4).
inline constexpr double GustocaCelika = 7850.0;
inline constexpr double TezinaCelika = GustocaCelika / 100.0;
static_assert(TezinaCelika == 78.5);
// Mass in kg/m of one mm^2 of section.
inline constexpr double MasaPoMm2 = GustocaCelika / 1e6;
static_assert(MasaPoMm2 == 0.00785);

// epsilon = sqrt(235 / fy), EN 1993-1-1 Table 5.2.
inline constexpr double FyReferentni = 235.0;

// --- Cross-section classes, EN 1993-1-1 Table 5.2 (multiples of epsilon) ---------
// Outstand flange in compression: c/t limits of classes 1, 2, 3.
inline constexpr double PojasnicaKlasa1 = 9, PojasnicaKlasa2 = 10, PojasnicaKlasa3 = 14;
// Internal part (web) in bending: c/t limits of classes 1, 2, 3.
inline constexpr double HrbatKlasa1 = 72, HrbatKlasa2 = 83, HrbatKlasa3 = 124;
// EN 1993-1-1 6.2.5(2): the plastic modulus for classes 1 and 2, the elastic
// one for class 3; class 4 is outside the design (no effective section).
inline constexpr int NajvisaPlasticnaKlasa = 2;
inline constexpr int NajvisaObuhvacenaKlasa = 3;
inline constexpr int KlasaIzvanPrograma = 4;

// --- Shear, EN 1993-1-1 6.2.6 and 6.2.8 -------------------------------------------
// 6.2.6(6): no shear-buckling check up to hw/tw = 72 epsilon / eta; eta = 1.0 on
// the safe side.
inline constexpr double GranicaIzbocavanjaHrpta = 72;
inline constexpr double FaktorEta = 1.0;
// 6.2.8(2): shear up to half of Vpl,Rd does not reduce the bending resistance.
inline constexpr double UdioBezRedukcije = 0.5;

// --- Lateral-torsional buckling, EN 1993-1-1 6.3.2.3 (rolled sections) -----------
inline constexpr double LambdaLT0 = 0.4;
inline constexpr double BetaLT = 0.75;
// Table 6.3 imperfection factors of curves b and c; Table 6.5 assigns curve b
// up to h/b = 2, curve c above.
inline constexpr double AlfaKrivuljaB = 0.34;
inline constexpr double AlfaKrivuljaC = 0.49;
inline constexpr double OmjerHBKrivulje = 2.0;

// --- Deflections, EN 1990 A1.4.3 -----------------------------------------------
// Recommended limits L/n of the total and of the variable-load deflection.
inline constexpr double GranicaUkupnogProgiba = 250;
inline constexpr double GranicaProgibaPromjenjivih = 300;

// --- Input -------------------------------------------------------------------------
// The shortest span the design accepts, m.
inline constexpr double MinDuljinaPolja = 0.01;

// --- Web under transverse forces, EN 1993-1-5 sections 6 and 7.2 --------------------
// 6.4: the buckling coefficients kF of Figure 6.1 without the (hw/a)^2 terms: type (a)
// 6, type (b) 3,5, type (c) 2 + 6 (ss + c) / hw, at most 6.
inline constexpr double KFTipA = 6.0, KFTipB = 3.5, KFTipC = 2.0;
inline constexpr double KFTipAB = 2.0; // factor of (hw / a)^2 of types (a) and (b)
inline constexpr double KFTipCNagib = 6.0;
// (6.5): Fcr = 0,9 kF E tw^3 / hw.
inline constexpr double FaktorFcr = 0.9;
// (6.9): m2 = 0,02 (hw / tf)^2 where lambda_F > 0,5, else 0.
inline constexpr double FaktorM2 = 0.02;
inline constexpr double LambdaFGranica = 0.5;
// (6.3): chi_F = 0,5 / lambda_F <= 1,0.
inline constexpr double BrojnikChiF = 0.5;
// (7.2): eta2 + 0,8 eta1 <= 1,4.
inline constexpr double FaktorEta1Interakcije = 0.8;
inline constexpr double GranicaInterakcijeHrpta = 1.4;
// Stiff bearing length of a support when the user gives none, mm.
inline constexpr double PocetnaDuljinaLezaja = 100.0;
