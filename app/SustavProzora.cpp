/*
 * Gathers the choices that differ between Windows and other systems, each fixed at compile time by
 * Q_OS_WIN: how text is rendered, which fonts are used, the settings format, and the
 * system-specific texts for the about box and the user guide.
 */
#include "SustavProzora.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QtGlobal>

#include "Pisma.h"

void PripremiPlatformuProzora() {
#ifdef Q_OS_WIN
    // This applies only when the user has not set the platform, so an explicit choice is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void UcitajPismaProzora() {
    UcitajUgradjenaPisma();
#ifdef Q_OS_WIN
    // The system's font for dialogs and messages where it exists; where it
    // does not (a bare system, Wine), a sans font, never a serif fallback.
    QFont font = QApplication::font();
    // The current family stays first; the others are fallbacks, tried in order when it is missing.
    font.setFamilies({font.family(), QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"),
                      QStringLiteral("Liberation Sans")});
    QApplication::setFont(font);
#endif
}

QSettings::Format FormatPostavki() {
#ifdef Q_OS_WIN
    // An INI file rather than the registry, so the settings live in a real folder that Postavke
    // can create and restrict.
    return QSettings::IniFormat;
#else
    return QSettings::NativeFormat;
#endif
}

std::string NapomenaOLicencama() {
#ifdef Q_OS_WIN
    const QString mapa =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/licence"));
    return "\n\nProgram sadrži Qt (LGPL-3), FreeType, HarfBuzz, libpng, PCRE2, zlib, libzip, "
           "pisma Liberation te izvršne biblioteke MinGW-w64 i GCC-a; njihove licence su u "
           "mapi " +
           mapa.toStdString() + ".";
#else
    // No note elsewhere, because the system's own libraries are used.
    return {};
#endif
}

std::string UputeSustava() {
#ifdef Q_OS_WIN
    return "Proračun bez prozora daje <code>nostrel-calc.exe</code> iz mape programa, iz "
           "naredbenog retka. Postavke i popis nedavnih datoteka čuvaju se u "
           "<code>%APPDATA%\\nostrel</code>, radne kopije izvještaja u "
           "<code>%LOCALAPPDATA%\\nostrel</code>. PDF izrađuje LibreOffice "
           "(www.libreoffice.org), koji treba instalirati.";
#else
    return "Bez grafičkog zaslona program se pokreće kroz <code>xvfb-run</code>, a proračun bez "
           "prozora daje <code>nostrel-calc</code>. Postavke i popis nedavnih datoteka čuvaju "
           "se u <code>~/.config/nostrel</code>, radne kopije izvještaja u "
           "<code>~/.cache/nostrel</code>. PDF izrađuje LibreOffice (paket "
           "libreoffice-writer).";
#endif
}
