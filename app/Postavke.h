#pragma once
// The user's settings of the window (recent files, window geometry, picture
// choices): per user, in a folder only the user may read.
#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> Postavke();
