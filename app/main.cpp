// Program start: the application object with its title, the user's decimal
// separator, the one window, and the message loop until the window closes.
#include <QApplication>

#include "Brojevi.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"

int main(int argc, char* argv[]) {
    QApplication aplikacija(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(NaslovAplikacije));
    PostaviSeparatorIzLokala();
    TFormMain prozor;
    prozor.show();
    // Without a window manager nobody hands the new window the keyboard.
    prozor.activateWindow();
    return QApplication::exec();
}
