/* Stands under Wine for the program registered for .docx files (Word): writes
 * the path it was asked to open into otvoreno.txt beside itself and holds the
 * file open as Word does (others may read it, not replace, rename or delete
 * it) until a file "pusti" appears beside it, or for 120 s. */
#include <windows.h>
#include <wchar.h>

static void Uz(wchar_t* put, const wchar_t* ime, const wchar_t* program) {
    wcscpy(put, program);
    wchar_t* kosa = wcsrchr(put, L'\\');
    wcscpy(kosa ? kosa + 1 : put, ime);
}

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    wchar_t program[MAX_PATH], zapis[MAX_PATH], pusti[MAX_PATH];
    GetModuleFileNameW(NULL, program, MAX_PATH);
    Uz(zapis, L"otvoreno.txt", program);
    Uz(pusti, L"pusti", program);
    HANDLE d = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    char utf8[4 * MAX_PATH];
    int n = WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, utf8, sizeof utf8, NULL, NULL);
    HANDLE z = CreateFileW(zapis, FILE_APPEND_DATA, FILE_SHARE_READ, NULL, OPEN_ALWAYS, 0, NULL);
    DWORD napisano;
    if (n > 0) WriteFile(z, utf8, (DWORD)(n - 1), &napisano, NULL);
    WriteFile(z, d == INVALID_HANDLE_VALUE ? " neotvoreno\n" : "\n",
              d == INVALID_HANDLE_VALUE ? 12 : 1, &napisano, NULL);
    CloseHandle(z);
    for (int i = 0; i < 1200 && GetFileAttributesW(pusti) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(100);
    if (d != INVALID_HANDLE_VALUE) CloseHandle(d);
    return 0;
}
