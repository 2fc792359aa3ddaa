#pragma once
// The lateral restraints of a span against lateral-torsional buckling and the
// segments between them (EN 1993-1-1 6.3.2.2: Mcr of each part between
// restraints). A span is restrained at its supports, every Lcr from its left
// support (when 0 < Lcr < L), and wherever a point load's member holds the
// beam laterally. The one list of segments that the formula for Mcr, the
// eigenvalue analysis and the window's table all read.
#include <vector>

#include "Proracun.h"

// The restraints of one span, in m from its left support: the regular ones
// at k Razmak for k = 1 .. BrojRazmaka - 1 (kept as a rule, since the formula
// takes any Lcr and their number is then unbounded), and the restraining
// point loads strictly inside the span, ascending.
struct TPridrzanjaPolja {
    double L = 0;
    double Razmak = 0;
    int BrojRazmaka = 1;
    std::vector<double> Sile;
};

// One segment between neighbouring restraints: its ends (m from the span's
// left support) and its length as the check takes it (the spacing Lcr itself
// between two regular restraints, the span itself when unrestrained).
struct TSegmentPolja {
    double Od = 0, Do = 0, L = 0;
};

// The regular restraints' spacing for span length L: the input Lcr when
// 0 < Lcr < L, the span otherwise.
double DuljinaIzvijanja(double LcrUlaz, double Lpolja);
// The number of segments between regular restraints every Lcr (as
// DuljinaIzvijanja reads it) along a span of length L; a remainder within
// rounding of a whole number of segments is none. A count past 10^9 (a
// tiny Lcr) is reported as 10^9.
int BrojSegmenata(double Lcr, double L);

// The restraints of span i of the design.
TPridrzanjaPolja PridrzanjaPolja(const TUlaz& ulaz, int i);
// The segments from the left support to the right one. A restraining load
// within rounding (a 1e-9 share of the span) of another restraint adds
// none. Contract: at most MaxSegmenataPolja regular intervals, or no more of
// them than restraining loads plus one.
std::vector<TSegmentPolja> SegmentiPolja(const TPridrzanjaPolja& p);
// The longest segment, for any number of regular restraints.
double NajduljiSegment(const TPridrzanjaPolja& p);
