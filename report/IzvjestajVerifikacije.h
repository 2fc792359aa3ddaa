#pragma once
// The verification report: the program's run of every verification case on
// this machine, in the house style of the calculation report. Header: the
// program's version, the system and the date; first the summary table, then
// each case with its description and source, the reference, the program's
// value, the deviation and the verdict.
#include <QDateTime>
#include <string>
#include <vector>

#include "Izvjestaj.h"
#include "Verifikacija.h"

class WordAplikacija;

// Types the report into `word`. `sustav` names the operating system
// (OpisSustava), `datum` the date as the report prints it and `vrijeme` the
// document properties' time.
void PisiVerifikaciju(const std::vector<TIshodVerifikacije>& ishodi, const std::string& sustav,
                      const std::string& datum, const QDateTime& vrijeme, WordAplikacija& word);

// The report as the bytes of a .docx, or of a PDF when `pdf` (converted by
// LibreOffice in a private folder inside `radnaMapa`, the system's temporary
// folder when empty). Throws EGreska, EPrekinuto.
std::string VerifikacijaUMemoriji(const std::vector<TIshodVerifikacije>& ishodi, bool pdf,
                                  const TNapredak& napredak = {},
                                  const std::string& radnaMapa = "");

// Saves the report to `put` (.docx, or PDF when the name ends with ".pdf"),
// written as a shell redirection would, only when complete. Throws EGreska,
// EPrekinuto.
void SpremiVerifikaciju(const std::vector<TIshodVerifikacije>& ishodi, const std::string& put,
                        const TNapredak& napredak = {}, const std::string& radnaMapa = "");
