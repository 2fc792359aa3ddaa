#pragma once
// A fresh window for a test: decimal comma, dialogs recorded instead of shown,
// and the results of a calculation passed nowhere.
#include <gtest/gtest.h>
#include <memory>

#include "Brojevi.h"
#include "GlavniProzor.h"
#include "SeparatorZaTest.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

class TProzorZaTest : public ::testing::Test {
  protected:
    TSeparatorZaTest separator_{','};
    void SetUp() override {
        P = std::make_unique<TFormMain>(&Zapis, [](const TUlaz&, const TRezultati&) {});
        D = TVozacProzora(*P);
    }
    TZapisDijaloga Zapis;
    std::unique_ptr<TFormMain> P;
    TVozacProzora D;
};
