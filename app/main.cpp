// Program start: the application object with its title, Qt's own texts in
// the user's language, the user's decimal separator, the one window (with the
// design file named on the command line, if any), and the message loop until
// the window closes.
#include <QApplication>
#include <QStringList>

#include "Brojevi.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "Prijevodi.h"
#include "SustavProzora.h"

int main(int argc, char* argv[]) {
    PripremiPlatformuProzora();
    QApplication aplikacija(argc, argv);
    UcitajPismaProzora();
    QApplication::setApplicationName(QString::fromUtf8(NaslovAplikacije));
    UcitajPrijevodeQt(QLocale());
    PostaviSeparatorIzLokala();
    TFormMain prozor;
    const QStringList argumenti = QApplication::arguments();
    if (argumenti.size() > 1) prozor.Otvori(argumenti.at(1));
    prozor.show();
    // Without a window manager nobody hands the new window the keyboard.
    prozor.activateWindow();
    return QApplication::exec();
}
