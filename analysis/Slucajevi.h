#pragma once
// The load cases of the beam model: which action on which span each case is.
// Case Stalni holds the permanent action on every span (the uniform loads g,
// the self-weight and every permanent point or partial load); each variable
// action on each span is a case of its own, so that the EN 1990 combinations
// can place it span by span (pattern loading). The per-case tables of the
// model (Mkr.h) hold one row per case in this registry's order, and every
// reader finds a row by asking the registry for it.
#include "Proracun.h"

class TSlucajevi {
public:
    // The permanent case.
    static constexpr int Stalni = 0;
    // The most cases any design has.
    static constexpr int Najvise = 1 + BrojPromjenjivih * MaxBrojPolja;

    explicit TSlucajevi(int brojPolja) : n_(brojPolja) {}

    int BrojPolja() const { return n_; }
    // Every case: the permanent one and one per variable action and span.
    int Broj() const { return 1 + BrojPromjenjivih * n_; }
    // The case of variable action a (0 imposed, 1 snow, 2 wind) on span j
    // (1..BrojPolja).
    int Promjenjivi(int a, int j) const { return 1 + a * n_ + (j - 1); }
    // The case a load of action `djelovanje` (EDjelovanje) on span j joins.
    int Djelovanja(int djelovanje, int j) const {
        return djelovanje == DjelovanjeG ? Stalni : Promjenjivi(djelovanje - 1, j);
    }
    // A variable case's action (0 imposed, 1 snow, 2 wind) and its span.
    int Akcija(int c) const { return (c - 1) / n_; }
    int Polje(int c) const { return (c - 1) % n_ + 1; }

private:
    int n_;
};
