// The Windows shell's services (folders of the user, registered programs).
#include "PlatformaLjuska.h"

#include <windows.h>
// windows.h first: the shell headers build on its types.
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

namespace {

std::wstring Siroki(const std::string& tekst) {
    if (tekst.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()),
                                      nullptr, 0);
    std::wstring rez(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), rez.data(), n);
    return rez;
}

std::string Utf8(const wchar_t* tekst) {
    const int duljina = lstrlenW(tekst);
    if (duljina == 0) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, tekst, duljina, nullptr, 0, nullptr, nullptr);
    std::string rez(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, tekst, duljina, rez.data(), n, nullptr, nullptr);
    return rez;
}

} // namespace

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
