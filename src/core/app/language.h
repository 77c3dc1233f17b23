#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The language the program speaks: English (the source language) or one of the translations that
// come with it. The choice is made once at start; screens read their texts through Qt's translators.
namespace language {

struct Language {
    QString code;       // "en", "de", "pt_BR": names the .qm file and the data folder's content
    QString nativeName; // as its readers write it, e.g. "Deutsch"
};

// English first, then the translations.
const QList<Language> &available();

// The offered language a name asks for ("de", "de_AT", "de-DE", "pt-BR", "PT_br"); nothing when none
// fits. A regional name finds its language when the region itself is not offered.
std::optional<QString> match(const QString &asked);
// The first of the desktop's languages that is offered, else English.
QString fromDesktop(const QStringList &uiLanguages = QLocale::system().uiLanguages());

// The language saved in a data folder's settings (empty when none is).
QString saved(const QString &dataFolder);
bool save(const QString &dataFolder, const QString &code);

// The language to start in: the one asked for on the command line, else the one saved in the data
// folder, else the desktop's. `unknown` holds what was asked for when no offered language fits it
// (the program then speaks English).
struct Choice {
    QString code;
    QString unknown;
};
Choice choose(const QString &asked, const QString &dataFolder);
// "en, de, es, fr, pt_BR", for messages about the choice.
QString codes();

// Installs the translators (the program's and Qt's own) and the locale of `code`; English installs
// none. Returns false when a translation should be there and is not.
bool apply(const QString &code);
// The language applied last ("en" before any).
QString current();
// The locale dates and numbers are shown in.
QLocale locale();
// A moment and a day as the reader's language writes them; English keeps the program's own
// year-first form (2026-03-14 09:30).
QString dateTime(const QDateTime &when);
QString date(const QDate &day);
// The same form for a date field.
QString dateFormat();

} // namespace language
