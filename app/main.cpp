// Program start: the application object with its title, Qt's own texts in
// the user's language, the user's decimal separator, the one window (with the
// design file named on the command line, if any), and the message loop until
// the window closes.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "Brojevi.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "Prijevodi.h"
#include "SustavProzora.h"

namespace {

// Qt's messages while the display is being opened: held back, and shown only
// if the window can open after all.
QStringList& PorukeOtvaranja() {
    static QStringList poruke;
    return poruke;
}

// Without a display Qt ends the program with an English message and an
// abort (a core dump). The user gets a Croatian message that says how to run
// the program, and exit status 1.
void PorukaBezZaslona(QtMsgType vrsta, const QMessageLogContext&, const QString& poruka) {
    if (vrsta != QtFatalMsg) {
        PorukeOtvaranja() << poruka;
        return;
    }
    std::fputs("Nostrel EC3: prozor programa ne može se otvoriti – nema grafičkog zaslona "
               "(X11 ili Wayland; provjerite varijablu DISPLAY).\n"
               "Pokrenite program na radnoj površini, a na računalu bez nje kroz virtualni "
               "X poslužitelj:\n"
               "    xvfb-run -a nostrel [DATOTEKA.nostrel]\n"
               "Proračun bez prozora: nostrel-calc.\n",
               stderr);
    std::fprintf(stderr, "(Qt: %s)\n", qPrintable(poruka.section(QChar('\n'), 0, 0)));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[]) {
    PripremiPlatformuProzora();
    const QtMessageHandler zadani = qInstallMessageHandler(PorukaBezZaslona);
    QApplication aplikacija(argc, argv);
    qInstallMessageHandler(zadani);
    for (const QString& poruka : PorukeOtvaranja())
        qWarning("%s", qPrintable(poruka));
    UcitajPismaProzora();
    QApplication::setApplicationName(QString::fromUtf8(NaslovAplikacije));
    UcitajPrijevodeQt(QLocale());
    PostaviSeparatorIzLokala();
    TFormMain prozor;
    prozor.VratiGeometriju();
    const QStringList argumenti = QApplication::arguments();
    if (argumenti.size() > 1) prozor.Otvori(argumenti.at(1));
    prozor.show();
    // Without a window manager nobody hands the new window the keyboard.
    prozor.activateWindow();
    return QApplication::exec();
}
