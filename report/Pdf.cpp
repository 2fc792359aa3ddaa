#include "Pdf.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Datoteke.h"

extern char** environ;

namespace {

using Sat = std::chrono::steady_clock;
constexpr std::chrono::milliseconds KorakCekanja{20};
constexpr std::chrono::seconds CekanjeNaKraj{3};
constexpr const char* PorukaBezLibreOfficea =
    "LibreOffice (program soffice) nije pronađen, a potreban je za izradu PDF-a. Instalirajte "
    "paket libreoffice-writer.";

// The whole process group: soffice is a script that starts oosplash, which
// starts soffice.bin.
void ZavrsiGrupu(pid_t pid) {
    ::kill(-pid, SIGTERM);
    const auto kraj = Sat::now() + CekanjeNaKraj;
    int status = 0;
    while (Sat::now() < kraj) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) break;
        std::this_thread::sleep_for(KorakCekanja);
    }
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

bool PdfJeCjelovit(const std::string& sadrzaj) {
    if (sadrzaj.compare(0, 5, "%PDF-") != 0) return false;
    std::size_t kraj = sadrzaj.size();
    while (kraj > 0 && (sadrzaj[kraj - 1] == '\n' || sadrzaj[kraj - 1] == '\r' ||
                        sadrzaj[kraj - 1] == ' ' || sadrzaj[kraj - 1] == '\0'))
        --kraj;
    return kraj >= 5 && sadrzaj.compare(kraj - 5, 5, "%%EOF") == 0;
}

} // namespace

std::string PronadjiLibreOffice(const std::string& put) {
    QStringList mape;
    for (const QString& m : QString::fromLocal8Bit(put).split(u':', Qt::SkipEmptyParts))
        mape << m;
    // An empty list would make findExecutable search the process's PATH.
    if (mape.isEmpty()) return {};
    return QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("soffice"), mape))
        .toStdString();
}

std::string PretvoriUPdf(const std::string& docx, const std::string& mapa, const TPrekid& prekid,
                         std::chrono::milliseconds rok, const std::string& soffice) {
    std::string program = soffice;
    if (program.empty()) {
        const char* put = std::getenv("PATH");
        program = PronadjiLibreOffice(put ? put : "");
    }
    if (program.empty()) throw EGreska(PorukaBezLibreOfficea);

    const std::string profil = mapa + "profil";
    const std::string izlaz = mapa + "pdf";
    const std::string zapis = mapa + "libreoffice.log";
    if (::mkdir(izlaz.c_str(), 0700) != 0)
        throw EGreska("Nije moguće stvoriti privremenu mapu " + izlaz + ": " + UzrokGreske(errno) +
                      ".");
    const std::string profilUrl =
        "-env:UserInstallation=" +
        QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(profil)))
            .toEncoded()
            .toStdString();
    std::vector<std::string> argumenti = {program,         profilUrl,      "--headless",
                                          "--invisible",   "--norestore",  "--nologo",
                                          "--nolockcheck", "--convert-to", "pdf:writer_pdf_Export",
                                          "--outdir",      izlaz,          docx};
    std::vector<char*> argv;
    for (std::string& a : argumenti)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Its streams into a file of the private folder, standard input empty.
    posix_spawn_file_actions_t radnje;
    posix_spawn_file_actions_init(&radnje);
    posix_spawn_file_actions_addopen(&radnje, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&radnje, 1, zapis.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    posix_spawn_file_actions_adddup2(&radnje, 1, 2);
    // A process group of its own: a terminal's Ctrl+C reaches this program,
    // which then ends the whole group itself; default signal handling and an
    // empty signal mask whatever this program has set.
    posix_spawnattr_t svojstva;
    posix_spawnattr_init(&svojstva);
    posix_spawnattr_setflags(&svojstva, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                            POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&svojstva, 0);
    sigset_t prazan, zadani;
    sigemptyset(&prazan);
    posix_spawnattr_setsigmask(&svojstva, &prazan);
    sigemptyset(&zadani);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT})
        sigaddset(&zadani, s);
    posix_spawnattr_setsigdefault(&svojstva, &zadani);

    pid_t pid = 0;
    const int kod = ::posix_spawn(&pid, program.c_str(), &radnje, &svojstva, argv.data(), environ);
    posix_spawn_file_actions_destroy(&radnje);
    posix_spawnattr_destroy(&svojstva);
    if (kod != 0)
        throw EGreska("Nije moguće pokrenuti LibreOffice (" + program + "): " + UzrokGreske(kod) +
                      ".");

    const auto kraj = Sat::now() + rok;
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) {
            ZavrsiGrupu(pid);
            throw EGreska("Praćenje LibreOfficea nije uspjelo: " + UzrokGreske(errno) + ".");
        }
        if (prekid && prekid()) {
            ZavrsiGrupu(pid);
            throw EPrekinuto();
        }
        if (Sat::now() >= kraj) {
            ZavrsiGrupu(pid);
            throw EGreska(
                "LibreOffice nije završio pretvorbu u PDF u " +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(rok).count()) +
                " s; pretvorba je prekinuta.");
        }
        std::this_thread::sleep_for(KorakCekanja);
    }
    // Whatever it left running in its group.
    ::kill(-pid, SIGKILL);

    std::string ime = docx.substr(docx.find_last_of('/') + 1);
    if (const auto tocka = ime.find_last_of('.'); tocka != std::string::npos) ime.resize(tocka);
    const std::string pdf = izlaz + "/" + ime + ".pdf";
    std::string sadrzaj;
    try {
        sadrzaj = ProcitajCijeluDatoteku(pdf);
    } catch (const EGreskaDatoteke&) {
        const std::string kako = WIFEXITED(status)
                                     ? "izlazni kod " + std::to_string(WEXITSTATUS(status))
                                     : "prekinut signalom " + std::to_string(WTERMSIG(status));
        throw EGreska("LibreOffice nije izradio PDF (" + kako + ").");
    }
    if (!PdfJeCjelovit(sadrzaj)) throw EGreska("PDF koji je izradio LibreOffice nije cjelovit.");
    return pdf;
}
