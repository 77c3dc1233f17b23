#pragma once

#include "common/screens.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// A fresh data folder with the program's screens driven as a user would, and the deck files read back.
class DeckFixture {
public:
    DeckFixture();
    ~DeckFixture();

    TempDataFolder data;
    MessageRecorder messages;
    ExitCatcher exit;

    // A deck made as the library makes it; returns its file name.
    static QString makeDeck(const QString &name, int cards, const QString &password = QString());
    // Puts a one-colour picture on the given cards (1-based) and marks them saved.
    static void givePictures(const QString &dbName, const QList<int> &cards, const QColor &color = Qt::darkCyan);
    // Sets fields of card `index` (1-based) directly in the file.
    static void setCard(const QString &dbName, int index, const QVariantMap &values);
    // Adds a catalogue row (for naming and position cases) without a file of its own.
    static void addCatalogueRow(const QString &name, const QString &dbName, bool complete = true);

    static QVariantMap header(const QString &dbName);
    static QVector<QVariantMap> cards(const QString &dbName);
    static QImage cardPicture(const QString &dbName, int index);
    // "name=file" per catalogue row, in table order.
    static QStringList catalogue();

    static QTreeWidgetItem *entry(QTreeWidget *list, const QString &text, int occurrence = 0);
    static void click(QTreeWidget *list, QTreeWidgetItem *item);
};

// Picture files for the loader, made in code.
QString writePicture(const QString &folder, const QString &name, QSize size, const QColor &left,
                     const QColor &right = QColor(), const char *format = "JPG");
// Records an EXIF orientation (1 to 8) in a JPEG file, as a camera does instead of turning the pixels.
bool setExifOrientation(const QString &jpegPath, int orientation);
