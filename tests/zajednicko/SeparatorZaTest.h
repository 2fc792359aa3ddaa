#pragma once
// The process-wide decimal separator for the lifetime of one object: set on
// construction, the previous one given back on destruction, so a test (or a
// fixture, as a member) leaves the separator as it found it whatever order
// the tests run in.
#include "Brojevi.h"

class TSeparatorZaTest {
  public:
    explicit TSeparatorZaTest(char separator) : prije_(DecimalniSeparator()) {
        PostaviDecimalniSeparator(separator);
    }
    ~TSeparatorZaTest() { PostaviDecimalniSeparator(prije_); }
    TSeparatorZaTest(const TSeparatorZaTest&) = delete;
    TSeparatorZaTest& operator=(const TSeparatorZaTest&) = delete;

  private:
    char prije_;
};
