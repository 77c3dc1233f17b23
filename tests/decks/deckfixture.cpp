/*
 * Test helpers that build deck databases, edit their rows directly through store recordsets, read
 * them back as field maps, and click entries in tree widgets. Card numbers passed in are one-based
 * and turned into zero-based recordset moves. writePicture and setExifOrientation make image files
 * on disk, the latter adding an orientation tag to an existing JPEG.
 */
#include "decks/deckfixture.h"

#include "core/app/paths.h"
#include "core/decks/deckfiles.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"
#include "ui/common/forms.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>

namespace {
// Opens the file and selects every row of the table; the result is that of OpenRecordset.
bool open(store::Recordset &rs, const QString &file, const QString &table)
{
    store::Connection cn;
    store::OpenConnection(cn, file);
    return store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table);
}

// Maps each field name of the current row to its value.
QVariantMap rowValues(const store::Recordset &rs)
{
    QVariantMap m;
    for (const QString &f : rs.fieldNames())
        m.insert(f, rs.field(f));
    return m;
}
} // namespace

DeckFixture::DeckFixture() = default;

// Tears down UI left by a test: every form is unloaded first, then flushDeletes runs.
DeckFixture::~DeckFixture()
{
    UnloadAllForms();
    flushDeletes();
}

QString DeckFixture::makeDeck(const QString &name, int cards, const QString &password)
{
    // The card count is passed as text, with "Tester" as the designer.
    const decks::CreateResult d = decks::createDeck({name, QString::number(cards), QStringLiteral("Tester"), password});
    if (!d.ok())
        qWarning("makeDeck: %s", qPrintable(d.error));
    return d.dbName;
}

void DeckFixture::setCard(const QString &dbName, int index, const QVariantMap &values)
{
    store::Recordset rs;
    // Does nothing if the table can't be opened or the one-based index has no row.
    if (!open(rs, paths::deckFile(dbName), QStringLiteral("tblCards")) || !rs.Move(index - 1))
        return;
    for (auto it = values.begin(); it != values.end(); ++it)
        rs.setField(it.key(), it.value());
    rs.Update();
}

void DeckFixture::givePictures(const QString &dbName, const QList<int> &cards, const QColor &color)
{
    // Every listed card gets the same 40 by 60 image filled with one colour.
    QImage img(40, 60, QImage::Format_RGB32);
    img.fill(color);
    store::Recordset rs;
    if (!open(rs, paths::deckFile(dbName), QStringLiteral("tblCards")))
        return;
    for (int c : cards) {
        // Card numbers with no row are skipped; the rest are saved one by one.
        if (!rs.Move(c - 1))
            continue;
        SavePictureToDB(img, rs, QStringLiteral("Picture"));
        rs.setField(QStringLiteral("issaved"), QStringLiteral("True"));
        rs.Update();
    }
}

void DeckFixture::addCatalogueRow(const QString &name, const QString &dbName, bool complete)
{
    store::Recordset rs;
    open(rs, paths::catalogueFile(), QStringLiteral("tblStoreDeck"));
    rs.AddNew();
    rs.setField(QStringLiteral("deckname"), name);
    rs.setField(QStringLiteral("dbName"), dbName);
    rs.setField(QStringLiteral("iscomplete"), complete);
    rs.Update();
}

QVariantMap DeckFixture::header(const QString &dbName)
{
    store::Recordset rs;
    // An empty map unless the table holds exactly one row.
    if (!open(rs, paths::deckFile(dbName), QStringLiteral("tblDeckNames")) || rs.RecordCount() != 1)
        return {};
    rs.MoveFirst();
    return rowValues(rs);
}

QVector<QVariantMap> DeckFixture::cards(const QString &dbName)
{
    QVector<QVariantMap> out;
    store::Recordset rs;
    if (!open(rs, paths::deckFile(dbName), QStringLiteral("tblCards")) || rs.RecordCount() == 0)
        return out;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        out << rowValues(rs);
    return out;
}

QImage DeckFixture::cardPicture(const QString &dbName, int index)
{
    const QVector<QVariantMap> all = cards(dbName);
    // One-based; out of range gives a null image. Every call rereads all cards.
    if (index < 1 || index > all.size())
        return QImage();
    return pictures::decode(all[index - 1].value(QStringLiteral("Picture")).toByteArray());
}

QStringList DeckFixture::catalogue()
{
    QStringList out;
    store::Recordset rs;
    if (!open(rs, paths::catalogueFile(), QStringLiteral("tblStoreDeck")) || rs.RecordCount() == 0)
        return out;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        out << rs.text(QStringLiteral("deckname")) + QLatin1Char('=') + rs.text(QStringLiteral("dbName"));
    return out;
}

QTreeWidgetItem *DeckFixture::entry(QTreeWidget *list, const QString &text, int occurrence)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == text && occurrence-- == 0)
            return list->topLevelItem(i);
    return nullptr;
}

void DeckFixture::click(QTreeWidget *list, QTreeWidgetItem *item)
{
    QVERIFY(item);
    list->scrollToItem(item);
    // Scrolling first keeps the item's rectangle inside the viewport where the click lands.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QString writePicture(const QString &folder, const QString &name, QSize size, const QColor &left, const QColor &right,
                     const char *format)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(left);
    if (right.isValid()) {
        QPainter p(&img);
        // The right half starts at width / 2 and takes the rest, so a width of 41 gives 20 columns
        // of left and 21 of right.
        p.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right);
    }
    const QString path = QDir(folder).filePath(name);
    // Saved at quality 95 in the given format.
    img.save(path, format, 95);
    return path;
}

bool setExifOrientation(const QString &jpegPath, int orientation)
{
    QFile file(jpegPath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    // Returns false, writing nothing, when the file does not start with the JPEG start marker.
    if (!bytes.startsWith("\xFF\xD8"))
        return false;
    // A big-endian TIFF block with one entry: tag 0x0112 (orientation), type SHORT, count 1.
    QByteArray tiff("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0", 19);
    tiff += char(orientation);
    tiff += QByteArray(6, '\0'); // value padding, then no further IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // The segment length is stored big-endian and counts its own two bytes along with the payload.
    const int length = int(payload.size()) + 2;
    // The new segment is inserted right after the start marker; the longer buffer then overwrites
    // the file from its beginning.
    bytes.insert(2, QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + payload);
    return file.seek(0) && file.write(bytes) == bytes.size();
}
