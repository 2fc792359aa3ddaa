#include "Postavke.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::unique_ptr<QSettings> Postavke() {
    auto postavke =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QStringLiteral("nostrel"), QStringLiteral("nostrel"));
    const QString mapa = QFileInfo(postavke->fileName()).absolutePath();
    if (QDir().mkpath(mapa))
        QFile::setPermissions(mapa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return postavke;
}
