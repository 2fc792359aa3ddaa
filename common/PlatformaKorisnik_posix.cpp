// The user's home folder on POSIX systems, in a file of its own: the user
// database (getpwuid) is not linked into the static calculator, which never
// needs it.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "Platforma.h"

std::string MapaKorisnika() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return pw->pw_dir;
    return {};
}
