#pragma once
// Qt's own texts (standard dialogs, their buttons, context menus of edit
// boxes) in the user's language: the translations Qt installs with its
// translations package, loaded for the locale.
#include <QLocale>

// Installs Qt's translation for `jezik` into the running application; false
// when there is none (the texts then stay English).
bool UcitajPrijevodeQt(const QLocale& jezik);
