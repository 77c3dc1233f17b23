/*
 * Picks, stores and applies the language the program speaks. Names are normalised and matched
 * against a fixed list, exactly first and then by base language. A choice is saved in an ini file
 * inside the data folder. Applying swaps the installed translators and the default locale, and
 * keeps the code in a static that the date helpers read.
 */
#include "core/app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace language {

namespace {

const QString kSettingsKey = QStringLiteral("Language");

QString settingsFile(const QString &dataFolder) { return QDir(dataFolder).filePath(QStringLiteral("vesperine.ini")); }

QString &currentRef()
{
    static QString code = QStringLiteral("en");
    return code;
}

// "de-DE" and "de_de" are both "de_DE".
QString normalised(QString name)
{
    // For example " pt-br" becomes "pt_BR" and "DE" becomes "de": language lower case, region
    // upper case.
    name = name.trimmed().replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    if (cut < 0)
        return name.toLower();
    return name.left(cut).toLower() + QLatin1Char('_') + name.mid(cut + 1).toUpper();
}

} // namespace

const QList<Language> &available()
{
    static const QList<Language> all{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
    };
    return all;
}

std::optional<QString> match(const QString &asked)
{
    const QString name = normalised(asked);
    if (name.isEmpty())
        return std::nullopt;
    // An exact code wins over one that shares only the base language.
    for (const Language &l : available())
        if (l.code == name)
            return l.code;
    // Compares base languages only: "de_AT" finds "de", and "pt" finds "pt_BR".
    const QString base = name.section(QLatin1Char('_'), 0, 0);
    for (const Language &l : available())
        if (l.code.section(QLatin1Char('_'), 0, 0) == base)
            return l.code;
    return std::nullopt;
}

QString fromDesktop(const QStringList &uiLanguages)
{
    // The desktop's languages are tried in their given order; the first that matches wins.
    for (const QString &name : uiLanguages)
        if (const auto code = match(name))
            return *code;
    return QStringLiteral("en");
}

QString saved(const QString &dataFolder)
{
    // A missing file or key gives an empty string.
    const QSettings settings(settingsFile(dataFolder), QSettings::IniFormat);
    return settings.value(kSettingsKey).toString();
}

bool save(const QString &dataFolder, const QString &code)
{
    QSettings settings(settingsFile(dataFolder), QSettings::IniFormat);
    settings.setValue(kSettingsKey, code);
    // sync() writes now, so status() reflects a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

Choice choose(const QString &asked, const QString &dataFolder)
{
    // A language asked for on the command line overrides the saved one. An unfitting name gives
    // English and reports the name back.
    if (!asked.isEmpty()) {
        if (const auto code = match(asked))
            return {*code, {}};
        return {QStringLiteral("en"), asked};
    }
    // An empty saved value matches nothing, so the desktop's languages decide.
    if (const auto code = match(saved(dataFolder)))
        return {*code, {}};
    return {fromDesktop(), {}};
}

QString codes()
{
    QStringList all;
    for (const Language &l : available())
        all << l.code;
    return all.join(QStringLiteral(", "));
}

bool apply(const QString &code)
{
    // The translators live across calls: those of the previous call are removed and deleted first,
    // so apply can run again.
    static QTranslator *program = nullptr, *qt = nullptr;
    for (QTranslator **t : {&program, &qt})
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    currentRef() = code;
    // The desktop's own locale where it is of the chosen language (de_AT stays de_AT), else the language's.
    const QLocale desktop = QLocale::system();
    // match returns nothing or a code. Only when the desktop's locale maps to the chosen language
    // is it kept, e.g. de_AT for "de".
    if (match(desktop.name()) != code)
        QLocale::setDefault(code == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(code));
    else
        QLocale::setDefault(desktop);
    if (code == QLatin1String("en"))
        return true;
    program = new QTranslator;
    // The program's translation is loaded from the resources under :/i18n/.
    const bool found = program->load(QStringLiteral(":/i18n/vesperine_") + code);
    if (found)
        QCoreApplication::installTranslator(program);
    // The standard buttons and dialogs in the same language; Qt's translations are a separate package.
    qt = new QTranslator;
    // A missing Qt translation is not reported; the result depends only on the program's own.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return found;
}

QString current() { return currentRef(); }

// A default QLocale is the one apply set.
QLocale locale() { return QLocale(); }

QString dateTime(const QDateTime &when)
{
    // English keeps a fixed year-first form; other languages use their locale's short format.
    return current() == QLatin1String("en") ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                            : locale().toString(when, QLocale::ShortFormat);
}

QString dateFormat()
{
    return current() == QLatin1String("en") ? QStringLiteral("yyyy-MM-dd") : locale().dateFormat(QLocale::ShortFormat);
}

QString date(const QDate &day) { return day.toString(dateFormat()); }

} // namespace language
