#include "Prijevodi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool UcitajPrijevodeQt(const QLocale& jezik) {
    auto* prijevod = new QTranslator(QCoreApplication::instance());
    if (!prijevod->load(jezik, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete prijevod;
        return false;
    }
    QCoreApplication::installTranslator(prijevod);
    return true;
}
