// The operating-system services on POSIX systems (Linux).
#include "Platforma.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

// Languages whose usual decimal separator is a comma; used when the locale
// named in the environment is not generated on this machine.
constexpr std::string_view JeziciSaZarezom[] = {
    "af", "an", "az", "be", "bg", "br", "bs", "ca", "cs", "cy", "da", "de", "el", "es",
    "et", "eu", "fi", "fo", "fr", "fy", "gl", "hr", "hu", "hy", "id", "is", "it", "ka",
    "kk", "ky", "lb", "lt", "lv", "mk", "mn", "nb", "nl", "nn", "no", "pl", "pt", "ro",
    "ru", "sk", "sl", "sq", "sr", "sv", "tg", "tr", "tt", "uk", "uz", "vi"};
// Territories whose language otherwise uses a comma but which write a point.
constexpr std::string_view IznimkeSaTockom[] = {"de_CH", "de_LI", "es_MX", "es_US", "es_PR",
                                                "es_DO", "es_GT", "es_HN", "es_PA"};

// Separator from the locale data of the machine, 0 when the locale is not
// available (not generated) or names neither ',' nor '.'. A separate locale
// object is used, so the process' own C locale is never touched.
char SeparatorIzSustava(const std::string& ime) {
    locale_t lok = newlocale(LC_NUMERIC_MASK, ime.c_str(), static_cast<locale_t>(nullptr));
    if (lok == static_cast<locale_t>(nullptr)) return 0;
    const char* tocka = nl_langinfo_l(RADIXCHAR, lok);
    char rez = 0;
    if (tocka != nullptr && std::strlen(tocka) == 1 && (tocka[0] == ',' || tocka[0] == '.'))
        rez = tocka[0];
    freelocale(lok);
    return rez;
}

// Separator from the name alone: language[_territory][.codeset][@modifier].
char SeparatorIzImena(const std::string& ime) {
    const std::size_t kraj = ime.find_first_of(".@");
    const std::string jezikTeritorij = ime.substr(0, kraj);
    const std::string jezik = jezikTeritorij.substr(0, jezikTeritorij.find('_'));
    const auto ima = [](const auto& tablica, const std::string& kljuc) {
        return std::find(std::begin(tablica), std::end(tablica), kljuc) != std::end(tablica);
    };
    if (ima(IznimkeSaTockom, jezikTeritorij)) return '.';
    return ima(JeziciSaZarezom, jezik) ? ',' : '.';
}

} // namespace

char SeparatorKorisnika() {
    // POSIX precedence for LC_NUMERIC: LC_ALL, then LC_NUMERIC, then LANG.
    std::string ime;
    for (const char* varijabla : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(varijabla);
        if (v != nullptr && *v != '\0') {
            ime = v;
            break;
        }
    }
    if (ime.empty() || ime == "C" || ime == "POSIX" || ime.rfind("C.", 0) == 0) return '.';
    const char izSustava = SeparatorIzSustava(ime);
    return izSustava != 0 ? izSustava : SeparatorIzImena(ime);
}

std::vector<std::string> ArgumentiPrograma(const int argc, char** const argv) {
    // The bytes as given: file names on POSIX are bytes, normally UTF-8.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void PripremiStandardneTokove() {}

bool SmijeSePisatiU(const std::filesystem::path& mapa) {
    return ::access(mapa.c_str(), W_OK | X_OK) == 0;
}
