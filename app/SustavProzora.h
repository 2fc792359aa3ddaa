#pragma once
// Where the window's behaviour depends on the operating system, in one place.
#include <QSettings>
#include <string>

// Before the application object: the Windows platform draws text with
// FreeType, as on Linux, so that the pictures in the window and in the report
// match the Linux build's pixel for pixel (QT_QPA_PLATFORM, when set, wins).
void PripremiPlatformuProzora();

// After the application object: the fonts the program carries, and (Windows)
// a sans font for dialogs where the system's own is missing.
void UcitajPismaProzora();

// The format of the user's settings (the recent files): on Windows an INI file
// in %APPDATA%\nostrel, not the registry; elsewhere the system's own
// ($XDG_CONFIG_HOME/nostrel).
QSettings::Format FormatPostavki();

// For "O programu": where the licence texts of the parts the program carries
// are (Windows: the folder "licence" beside the program, as installed and in
// the zip); empty where the system's own libraries are used.
std::string NapomenaOLicencama();

// The user guide's lines that differ by system (HTML): how to run without a
// display or without the window, where settings and working copies of
// reports are kept, what makes PDFs.
std::string UputeSustava();
