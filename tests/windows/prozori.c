/* Reads what the windows of another program say, for the checks under Wine:
 *   prozori.exe DIO_NASLOVA IZLAZ.txt
 *   prozori.exe --odlagaliste IZLAZ.txt   (the clipboard's text, as UTF-8;
 *                                          Ctrl+C on a Qt message box puts
 *                                          its caption, text and buttons there)
 * writes, as UTF-8, one line for every visible top-level window whose caption
 * contains DIO_NASLOVA ("prozor<TAB>caption") and one for each of its child
 * windows ("  class<TAB>vidljiv|skriven<TAB>text"; line breaks in a text as
 * spaces). The texts are asked for with WM_GETTEXT, which the system carries
 * between processes. Exit 0, or 1 when no such window was found. */
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

static FILE *izlaz;
static const wchar_t *trazeno;
static int nadjeno;

static void pisi(const wchar_t *tekst) {
    static char utf8[65536];
    int n = WideCharToMultiByte(CP_UTF8, 0, tekst, -1, utf8, sizeof utf8, NULL, NULL);
    for (int i = 0; i < n - 1; ++i)
        if (utf8[i] == '\r' || utf8[i] == '\n' || utf8[i] == '\t') utf8[i] = ' ';
    fputs(utf8, izlaz);
}

static void tekst(HWND prozor, wchar_t *tekst, int najvise) {
    DWORD_PTR duljina = 0;
    tekst[0] = 0;
    if (!SendMessageTimeoutW(prozor, WM_GETTEXT, (WPARAM)najvise, (LPARAM)tekst,
                             SMTO_ABORTIFHUNG, 2000, &duljina))
        tekst[0] = 0;
    tekst[najvise - 1] = 0;
}

static BOOL CALLBACK dijete(HWND prozor, LPARAM nivo) {
    static wchar_t klasa[256], sadrzaj[32768];
    (void)nivo;
    GetClassNameW(prozor, klasa, 256);
    tekst(prozor, sadrzaj, 32768);
    fputs("  ", izlaz);
    pisi(klasa);
    fputs(IsWindowVisible(prozor) ? "\tvidljiv\t" : "\tskriven\t", izlaz);
    pisi(sadrzaj);
    fputs("\n", izlaz);
    return TRUE;
}

static BOOL CALLBACK vrh(HWND prozor, LPARAM nivo) {
    static wchar_t naslov[4096];
    (void)nivo;
    if (!IsWindowVisible(prozor)) return TRUE;
    tekst(prozor, naslov, 4096);
    if (!wcsstr(naslov, trazeno)) return TRUE;
    ++nadjeno;
    fputs("prozor\t", izlaz);
    pisi(naslov);
    fputs("\n", izlaz);
    EnumChildWindows(prozor, dijete, 0);
    return TRUE;
}

int wmain(int argc, wchar_t **argv) {
    if (argc != 3) return 2;
    trazeno = argv[1];
    izlaz = _wfopen(argv[2], L"wb");
    if (!izlaz) return 2;
    if (wcscmp(argv[1], L"--odlagaliste") == 0) {
        int ima = 0;
        if (OpenClipboard(NULL)) {
            HANDLE podaci = GetClipboardData(CF_UNICODETEXT);
            const wchar_t *tekst = podaci ? (const wchar_t *)GlobalLock(podaci) : NULL;
            if (tekst) {
                static char utf8[1 << 16];
                int n = WideCharToMultiByte(CP_UTF8, 0, tekst, -1, utf8, sizeof utf8, NULL, NULL);
                if (n > 1) fwrite(utf8, 1, (size_t)(n - 1), izlaz);
                ima = n > 1;
                GlobalUnlock(podaci);
            }
            CloseClipboard();
        }
        fclose(izlaz);
        return ima ? 0 : 1;
    }
    EnumWindows(vrh, 0);
    fclose(izlaz);
    return nadjeno ? 0 : 1;
}
