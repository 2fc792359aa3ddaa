/*
 * Opens the user's settings store under the program's name, making its folder first and leaving it
 * readable only by the owner.
 */
#include "Postavke.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "SustavProzora.h"

std::unique_ptr<QSettings> Postavke() {
    auto postavke =
        std::make_unique<QSettings>(FormatPostavki(), QSettings::UserScope,
                                    QStringLiteral("nostrel"), QStringLiteral("nostrel"));
    const QString mapa = QFileInfo(postavke->fileName()).absolutePath();
    // A folder that cannot be made keeps its permissions unchanged, but the settings object is
    // returned anyway.
    if (QDir().mkpath(mapa))
        QFile::setPermissions(mapa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return postavke;
}
