// A point load: one node under it, where it acts as a nodal force, so that M
// and V are exact there (V jumps between the stations on both sides of the
// node). It puts nothing on the elements.
#include "Opterecenja.h"

void CvoroviSile(const TSila& s, std::vector<double>& x) {
    x.push_back(s.a);
}
