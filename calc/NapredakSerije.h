#pragma once
// The batch's progress line on a terminal: designs done (of the total for a
// folder; for a batch file the share of its bytes done), designs per second,
// the time left.
#include <cstddef>
#include <cstdint>
#include <string>

// The line, starting with "\r\033[K" (back to the start, line cleared).
// `ukupno` -1 when the count is not known (a batch file), `velicina` -1 for a
// pipe or FIFO, `bajtova` the bytes of the input whose designs are out,
// `proteklo` seconds since the start.
std::string TekstNapretka(std::size_t gotovo, long long ukupno, std::int64_t velicina,
                          std::int64_t bajtova, double proteklo);
