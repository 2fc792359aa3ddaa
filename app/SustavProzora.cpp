#include "SustavProzora.h"

#include <QtGlobal>

#include "Pisma.h"

void PripremiPlatformuProzora() {
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void UcitajPismaProzora() {
    UcitajUgradjenaPisma();
}

QSettings::Format FormatPostavki() {
#ifdef Q_OS_WIN
    return QSettings::IniFormat;
#else
    return QSettings::NativeFormat;
#endif
}
