/* Stands under Wine for LibreOffice's soffice.exe: for "--convert-to pdf...
 * --outdir D F.docx" writes a small complete PDF D\F.pdf (one empty page), and its arguments
 * into soffice.txt beside itself. */
#include <windows.h>
#include <wchar.h>

int wmain(int argc, wchar_t** argv) {
    wchar_t program[MAX_PATH], zapis[MAX_PATH], pdf[2 * MAX_PATH];
    GetModuleFileNameW(NULL, program, MAX_PATH);
    wcscpy(zapis, program);
    /* The log's path is the executable's path with everything after the last backslash replaced by
       soffice.txt. */
    wcscpy(wcsrchr(zapis, L'\\') + 1, L"soffice.txt");
    HANDLE z = CreateFileW(zapis, FILE_APPEND_DATA, FILE_SHARE_READ, NULL, OPEN_ALWAYS, 0, NULL);
    const wchar_t* mapa = NULL;
    DWORD napisano;
    /* Each argument is appended on a line of its own, so the calls of successive runs accumulate;
       if --outdir appears twice, the last one wins. */
    for (int i = 1; i < argc; ++i) {
        char utf8[4 * MAX_PATH];
        int n = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, utf8, sizeof utf8, NULL, NULL);
        if (n > 0) WriteFile(z, utf8, (DWORD)(n - 1), &napisano, NULL);
        WriteFile(z, "\n", 1, &napisano, NULL);
        if (wcscmp(argv[i], L"--outdir") == 0 && i + 1 < argc) mapa = argv[i + 1];
    }
    CloseHandle(z);
    if (mapa == NULL || argc < 2) return 1;
    /* The document is the last argument; its name starts after whichever comes later, the last
       backslash or the last slash. */
    const wchar_t* docx = argv[argc - 1];
    const wchar_t* ime = wcsrchr(docx, L'\\');
    const wchar_t* ime2 = wcsrchr(docx, L'/');
    if (ime2 > ime) ime = ime2;
    ime = ime ? ime + 1 : docx;
    wcscpy(pdf, mapa);
    wcscat(pdf, L"\\");
    wcscat(pdf, ime);
    /* Only the last extension is replaced, so D\d0.docx becomes D\d0.pdf. */
    wchar_t* tocka = wcsrchr(pdf, L'.');
    if (tocka) *tocka = 0;
    wcscat(pdf, L".pdf");
    /* CREATE_NEW leaves an existing PDF untouched; the program then exits with 1. */
    HANDLE p = CreateFileW(pdf, GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
    if (p == INVALID_HANDLE_VALUE) return 1;
    /* One empty A4 page with its cross-reference table. */
    static const char sadrzaj[] =
        "%PDF-1.4\n"
        "1 0 obj\n"
        "<</Type/Catalog/Pages 2 0 R>>\n"
        "endobj\n"
        "2 0 obj\n"
        "<</Type/Pages/Kids[3 0 R]/Count 1>>\n"
        "endobj\n"
        "3 0 obj\n"
        "<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>\n"
        "endobj\n"
        "xref\n"
        "0 4\n"
        "0000000000 65535 f \n"
        "0000000009 00000 n \n"
        "0000000054 00000 n \n"
        "0000000105 00000 n \n"
        "trailer\n"
        "<</Size 4/Root 1 0 R>>\n"
        "startxref\n"
        "170\n"
        "%%EOF\n";
    /* sizeof - 1 leaves out the string's terminating NUL. */
    WriteFile(p, sadrzaj, sizeof sadrzaj - 1, &napisano, NULL);
    CloseHandle(p);
    return 0;
}
