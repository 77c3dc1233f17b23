#pragma once

#include <QPoint>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

class SpreadLibrary;
class QTreeWidget;

// Spread files and catalogue rows made directly, and the library driven as a user drives it.
namespace fixture {

struct Position {
    Position(int left = 0, int top = 0, bool rotate = false, const QString &meaning = QString())
        : left(left), top(top), rotate(rotate), meaning(meaning)
    {
    }
    int left;
    int top;
    bool rotate;
    QString meaning;
};

// A spread file with a header and these position rows, and (unless `listed` is false) a catalogue row.
void addSpread(const QString &dbName, const QString &name, const QVector<Position> &rows, qint64 pictureCount,
               const QString &password = QString(), bool listed = true, const QString &creator = QStringLiteral("Ann"));
void addCatalogueRow(const QString &name, const QString &dbName, bool complete = true);
// Every row of a table, in table order, as field -> value.
QVector<QVariantMap> rows(const QString &path, const QString &table);
QVector<QVariantMap> cardRows(const QString &dbName);
QStringList catalogueFiles();

// Finds a control by name; a missing control ends the test run with its name.
template<class T> T *control(const QWidget *w, const char *name)
{
    T *c = w ? w->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!c)
        qFatal("no control %s", name);
    return c;
}

void click(const QWidget *w, const char *button);
void type(const QWidget *w, const char *box, const QString &text);
void clickEntry(QTreeWidget *list, int index);

// The start screen's "Design A New Spread".
SpreadLibrary *openLibrary();
// Both presses of Create New Spread with the fields typed in between.
void createSpread(SpreadLibrary *lib, const QString &name, int positions, const QString &password = QString());
// Drags a position picture by `by` pixels with the left button held.
void drag(QWidget *pic, QPoint by);
// Unloads every screen and runs the deferred deletes.
void unloadAll();

} // namespace fixture
