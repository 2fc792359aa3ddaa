#pragma once
// The design as a document, without any control: the file it lives in, its
// text as last saved or opened (so "changed" means "differs from the file"),
// the caption that follows from both, and the list of recent files.
#include <QString>
#include <QStringList>
#include <string>

// Window caption.
inline constexpr const char* NaslovProzora =
    "Kontinuirana čelična greda – GSN / GSU prema HRN EN 1993-1-1";
// Files listed under "Datoteka" for opening again.
inline constexpr int BrojNedavnih = 8;

// A file name (without extension) made from the position mark: characters no
// file system accepts, control characters and leading or trailing blanks and
// dots removed, at most 80 characters, a device name of Windows (CON, NUL,
// COM1, …) prefixed; "projekt" when nothing is left.
QString PredlozenoIme(const QString& pozicija);

class TDokumentProjekta {
  public:
    // The design file (absolute), empty for a new design.
    const QString& Datoteka() const { return Put; }
    // A new design without a file whose text is `zapis`.
    void Novi(std::string zapis);
    // The design now matches the file `put` (opened or saved) with text `zapis`.
    void Spremljen(const QString& put, std::string zapis);
    // True when the design's present text differs from the file's.
    bool Izmijenjeno(const std::string& zapis) const { return zapis != SpremljeniZapis; }
    // The designed caption, preceded by the file name and a star for unsaved
    // changes ("Novi projekt*" for a changed design without a file).
    QString Naslov(const std::string& zapis) const;
    // "Spremiti izmjene?" or "Spremiti izmjene u IME?".
    std::string PitanjeSpremanja() const;
    // Where the file dialogs start: the design file's folder, else the folder
    // of the last file chosen in any of them (while it exists), else the
    // the user's Documents (the home folder where there is none).
    QString Mapa() const;
    // The folder of `put`, a file just chosen in a dialog, is the last one used.
    static void ZapamtiMapu(const QString& put);
    // The user's Documents folder (the home folder where there is none).
    static QString Dokumenti();

    // The recent files, last opened or saved first (at most BrojNedavnih).
    static QStringList Nedavne();
    static void DodajNedavnu(const QString& put);

  private:
    QString Put;
    std::string SpremljeniZapis;
};
