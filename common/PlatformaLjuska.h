#pragma once
// The Windows shell's services for the window and its report: the user's
// data folders and the programs registered for a kind of file. (On POSIX the
// report looks for its viewer on PATH and keeps its files under
// $XDG_CACHE_HOME; nothing here is needed there.)
#ifdef _WIN32
#include <string>

// %LOCALAPPDATA% (this machine's data of the user, such as caches), as UTF-8
// with '\' separators; empty when the system names none.
std::string MapaLokalnihPodataka();

// The program registered to open files ending in `nastavak` (".docx"), as
// UTF-8; empty when none is.
std::string ProgramZaVrstuDatoteke(const std::string& nastavak);

// Opens `datoteka` with its registered program, as a double-click in Explorer
// would, without waiting for it; false when nothing could be started.
bool OtvoriRegistriranimProgramom(const std::string& datoteka);
#endif
