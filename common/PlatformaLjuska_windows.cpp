// The Windows shell's services (folders of the user, registered programs).
#include "PlatformaLjuska.h"
#include "PlatformaWindows_interno.h"

#include <windows.h>
// windows.h first: the shell headers build on its types.
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

std::string MapaLokalnihPodataka() {
    PWSTR put = nullptr;
    std::string rez;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &put)))
        rez = Utf8(put);
    CoTaskMemFree(put);
    return rez;
}

std::string ProgramZaVrstuDatoteke(const std::string& nastavak) {
    wchar_t program[MAX_PATH * 2] = {};
    DWORD duljina = static_cast<DWORD>(std::size(program));
    const HRESULT r = AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN | ASSOCF_NOTRUNCATE,
                                        ASSOCSTR_EXECUTABLE, Siroki(nastavak).c_str(), L"open",
                                        program, &duljina);
    return r == S_OK ? Utf8(program) : std::string();
}

bool OtvoriRegistriranimProgramom(const std::string& datoteka) {
    const std::wstring put = Siroki(datoteka);
    SHELLEXECUTEINFOW izvrsi{};
    izvrsi.cbSize = sizeof izvrsi;
    // No error dialog of the shell's own: the caller says what happened.
    izvrsi.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    izvrsi.lpVerb = L"open";
    izvrsi.lpFile = put.c_str();
    izvrsi.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&izvrsi) != FALSE;
}
