/*
 * Reads the built-in spread layouts from spreads.txt, checks them and writes them into the tables
 * of the built-in spreads store, then draws a JPEG snapshot of each stored layout.
 * fillBuiltinSpreads passes every record through readPosition into per-table lists kept in
 * position order, compares each list with the card count of builtinSpreadTables, and only then
 * appends rows. writeSnapshots reads those rows back, turns each into a rectangle in twips with
 * shownRect, and drawSnapshot scales them into one fixed-size picture per table. The Celtic Cross
 * rule in turnsItself is shared by readPosition and shownRect.
 */
#include "cardstyle.h"
#include "content.h"

#include "core/app/recordfile.h"
#include "core/app/units.h"
#include "core/store/recordset.h"
#include "core/store/schema.h"

#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QImageWriter>
#include <QPainter>
#include <QRadialGradient>

namespace content {

using records::Record;
using records::matchesEnglish;
using records::readRecords;

using namespace cardstyle;

namespace {

// Keys a spreads.txt record may carry; the same list goes to readRecords and to matchesEnglish.
const QStringList kPositionKeys{QStringLiteral("table"), QStringLiteral("position"), QStringLiteral("title"),
                                QStringLiteral("meaning"), QStringLiteral("top"),    QStringLiteral("left"),
                                QStringLiteral("rotate")};

// The setup list shows the wheel spread's snapshot as c5 and the line spread's as c4.
constexpr int kSnapshotNumber[] = {0, 1, 2, 3, 5, 4, 6, 7};
// drawSnapshot fills the whole picture and places the cards inside a 14-pixel margin.
const QSize kSnapshotSize(320, 240);
// Small spreads are not blown up beyond this card height (pixels).
constexpr qreal kLargestCard = 100;

// The display turns the Celtic Cross's second card whatever its row says.
bool turnsItself(const QString &table, int position)
{
    // Positions count from 1, so 2 is the second card.
    return table == QLatin1String("CelticCross") && position == 2;
}

// One card place of a spread; top and left are in twips, and a list of these is indexed so that
// entry i is position i + 1.
struct Position {
    QString title, meaning;
    int top = 0, left = 0;
    bool rotate = false;
};

// Reads one record into the positions of its table, which must come in order 1, 2, 3, ...
bool readPosition(const Record &r, QHash<QString, QList<Position>> &tables, QString *error)
{
    // The table must be one of the built-in ones; oneOf rejects any other name.
    QStringList names;
    for (const store::BuiltinTable &b : store::builtinSpreadTables())
        names << QString::fromLatin1(b.table);
    QString table;
    int number = 0;
    Position pos;
    if (!r.oneOf(QStringLiteral("table"), names, &table, error) || !r.integer(QStringLiteral("position"), &number, error)
        || !r.integer(QStringLiteral("top"), &pos.top, error) || !r.integer(QStringLiteral("left"), &pos.left, error)
        || !r.yesNo(QStringLiteral("rotate"), &pos.rotate, error))
        return false;
    // operator[] makes an empty list the first time a table appears, so its first record must be
    // position 1. With two positions already read, the next must be 3, and a record giving 5 fails
    // as "position 5 ... comes after position 2".
    QList<Position> &list = tables[table];
    if (number != list.size() + 1) {
        *error = r.fault(QStringLiteral("position %1 of %2 comes after position %3; positions run 1, 2, 3, ... in order")
                             .arg(number)
                             .arg(table)
                             .arg(list.size()));
        return false;
    }
    if (pos.top < 0 || pos.left < 0) {
        *error = r.fault(QStringLiteral("top and left must not be negative"));
        return false;
    }
    // shownRect combines rotate with turnsItself by inequality, so a yes here would turn this card
    // back upright.
    if (pos.rotate && turnsItself(table, number)) {
        *error = r.fault(QStringLiteral("the Celtic Cross turns its second card itself; rotate must be no"));
        return false;
    }
    pos.title = r.value(QStringLiteral("title"));
    pos.meaning = r.value(QStringLiteral("meaning"));
    list.append(pos);
    return true;
}

// A card's place as the reading shows it, in twips.
QRectF shownRect(const QString &table, int position, int top, int left, bool rotate)
{
    // Turned when exactly one of rotate and turnsItself holds; a turned card swaps width and
    // height. The Celtic Cross's second card with rotate no comes out turned.
    const bool turned = rotate != turnsItself(table, position);
    return turned ? QRectF(left, top, kCardHeightTwips, kCardWidthTwips)
                  : QRectF(left, top, kCardWidthTwips, kCardHeightTwips);
}

// Each chakra's card is tinted with its colour, root (position 1) to crown.
QColor cardColour(const QString &table, int position)
{
    static const QColor chakras[] = {{0xD9, 0x4A, 0x3D}, {0xEE, 0x8B, 0x2E}, {0xF2, 0xCB, 0x3A}, {0x5E, 0xA6, 0x4A},
                                     {0x3E, 0x8F, 0xD0}, {0x4B, 0x4E, 0xA8}, {0x8E, 0x55, 0xB8}};
    // Other tables, and positions outside 1 to 7, get plain cream.
    if (table == QLatin1String("SevenCardChakraLayout") && position >= 1 && position <= 7)
        return mix(kCream, chakras[position - 1], 0.55);
    return kCream;
}

// Centres a number's digits (not its line box) in box, as large as box allows up to 20 pixels; a
// digit takes at most digitShare of the box's width.
void drawNumber(QPainter &p, QFont font, const QRectF &box, const QString &text, qreal digitShare)
{
    QFontMetricsF fm(font);
    // Tries 20 px down to 8 px and keeps the first size that fits; when none fits, the font stays
    // at 8 px.
    for (int px = 20; px > 7; --px) {
        font.setPixelSize(px);
        fm = QFontMetricsF(font);
        // Fits when the cap height is at most 90% of the box height, one "8" at most digitShare of
        // its width, and the whole number at most 90% of its width.
        if (fm.capHeight() <= box.height() * 0.9 && fm.horizontalAdvance(QStringLiteral("8")) <= box.width() * digitShare
            && fm.horizontalAdvance(text) <= box.width() * 0.9)
            break;
    }
    p.setFont(font);
    p.setPen(kInk);
    // The baseline sits half a cap height below the centre, so the digits themselves are centred,
    // not the font's line box.
    p.drawText(QPointF(box.center().x() - fm.horizontalAdvance(text) / 2, box.center().y() + fm.capHeight() / 2), text);
}

// cards must not be empty, since the scale is taken from their joint bounds; writeSnapshots checks
// this first.
QImage drawSnapshot(const QString &table, const QList<QRectF> &cards)
{
    QImage img(kSnapshotSize, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF all(QPointF(0, 0), kSnapshotSize);
    QRadialGradient cloth(all.center(), all.width() * 0.7);
    cloth.setColorAt(0, mix(suitColour(Suit::None), kInk, 0.35));
    cloth.setColorAt(1, kInk);
    p.fillRect(all, cloth);
    p.setPen(QPen(kGold, 2));
    p.drawRect(all.adjusted(4, 4, -4, -4));

    QRectF bounds;
    // Starts from a null rectangle, so the first card becomes the bounds and the rest are united
    // into it.
    for (const QRectF &c : cards)
        bounds = bounds.isNull() ? c : bounds.united(c);
    const QRectF room = all.adjusted(14, 14, -14, -14);
    // The smallest of three limits: fit the width, fit the height, and keep a card's height at
    // most kLargestCard pixels. A spread twice as wide as the room allows gets room.width() /
    // bounds.width().
    const qreal s = std::min({room.width() / bounds.width(), room.height() / bounds.height(), kLargestCard / kCardHeightTwips});
    // Puts the scaled bounds in the middle of the room.
    const QPointF origin = room.center() - QPointF(bounds.width() * s / 2, bounds.height() * s / 2);
    const auto map = [&](const QRectF &r) {
        // Shifting by the bounds' top-left makes the topmost and leftmost cards meet the scaled
        // bounds' edges.
        return QRectF(origin + (r.topLeft() - bounds.topLeft()) * s, r.size() * s);
    };

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Cards are painted in position order, so a later card covers an earlier one.
    for (int i = 0; i < cards.size(); ++i) {
        const QRectF r = map(cards[i]);
        p.setPen(QPen(kGold, 1.2));
        p.setBrush(cardColour(table, i + 1));
        p.drawRoundedRect(r, 2.5, 2.5);
        QRectF label = r;
        qreal digitShare = 0.5;
        // Only later cards are checked, because only they are painted over this one.
        for (int j = i + 1; j < cards.size(); ++j) {
            const QRectF over = map(cards[j]);
            if (over.contains(r.center())) {
                // The number of a card lying under a later one (the Celtic Cross's first) goes on a
                // badge in the strip that still shows above it.
                const qreal radius = std::max(9.0, (over.top() - r.top()) / 2 + 2);
                // The badge is centred on the card horizontally and on the uncovered strip
                // vertically, with a radius of at least 9. For a 30 px strip, radius = max(9, 17)
                // = 17 and the centre is 15 px below the card's top.
                label = QRectF(r.center().x() - radius, r.top() + (over.top() - r.top()) / 2 - radius, 2 * radius, 2 * radius);
                p.setPen(QPen(kInk, 1));
                p.setBrush(kGold);
                p.drawEllipse(label);
                // A round badge lets the digit take more of its width than a card does.
                digitShare = 0.75;
            }
        }
        drawNumber(p, font, label, QString::number(i + 1), digitShare);
    }
    return img;
}

} // namespace

bool checkTranslatedSpreads(const QString &sourceDir, const QString &translatedDir, QString *error)
{
    // Title and meaning are the only keys of kPositionKeys that are missing from the second list.
    return matchesEnglish(sourceDir, translatedDir, QStringLiteral("spreads.txt"), kPositionKeys,
                          {QStringLiteral("table"), QStringLiteral("position"), QStringLiteral("top"),
                           QStringLiteral("left"), QStringLiteral("rotate")},
                          error);
}

bool fillBuiltinSpreads(store::Connection &spreads, const QString &sourceDir, QString *error)
{
    QList<Record> records;
    if (!readRecords(QDir(sourceDir).filePath(QStringLiteral("spreads.txt")), kPositionKeys, &records, error))
        return false;
    QHash<QString, QList<Position>> tables;
    // Every record is checked before any table is opened, so a bad record stops the call before
    // anything is written.
    for (const Record &r : records)
        if (!readPosition(r, tables, error))
            return false;

    for (const store::BuiltinTable &b : store::builtinSpreadTables()) {
        const QString table = QString::fromLatin1(b.table);
        const QList<Position> positions = tables.value(table);
        // A table with no records gets an empty list here and fails unless it needs no cards.
        if (positions.size() != b.cards) {
            *error = QStringLiteral("spreads.txt gives %1 positions for %2, which needs %3")
                         .arg(positions.size())
                         .arg(table)
                         .arg(b.cards);
            return false;
        }
        store::Recordset rs;
        if (!store::OpenRecordset(rs, spreads, QStringLiteral("Select * from ") + table)) {
            *error = QStringLiteral("the built-in spreads file has no table %1").arg(table);
            return false;
        }
        // Rows are appended in position order; the store's Position field holds the title and
        // isrotate holds rotate.
        for (const Position &pos : positions) {
            rs.AddNew();
            const bool written = rs.setField(QStringLiteral("Position"), pos.title)
                              && rs.setField(QStringLiteral("meaning"), pos.meaning)
                              && rs.setField(QStringLiteral("Top"), pos.top) && rs.setField(QStringLiteral("Left"), pos.left)
                              && rs.setField(QStringLiteral("isrotate"), pos.rotate);
            // Stops at the first field or update that fails; rows already added are not removed
            // here.
            if (!written || !rs.Update()) {
                *error = QStringLiteral("could not write %1: %2").arg(table, rs.lastError());
                return false;
            }
        }
    }
    return true;
}

bool writeSnapshots(const QString &builtinSpreadsFile, const QString &picsDir, QString *error)
{
    // Checked before anything is drawn, so a missing plugin leaves picsDir untouched.
    if (!QImageWriter::supportedImageFormats().contains("jpeg")) {
        *error = QStringLiteral("Qt cannot write JPEG files: its jpeg image plugin (imageformats/libqjpeg.so, Debian "
                                "package libqt6gui6) is missing");
        return false;
    }
    // drawSnapshot draws its numbers in DejaVu Sans.
    if (!fontInstalled(QStringLiteral("DejaVu Sans"), error))
        return false;
    store::Connection cn;
    store::OpenConnection(cn, builtinSpreadsFile);
    const auto &tables = store::builtinSpreadTables();
    for (size_t t = 0; t < tables.size(); ++t) {
        const QString table = QString::fromLatin1(tables[t].table);
        store::Recordset rs;
        store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table);
        QList<QRectF> cards;
        // Rows are numbered 1, 2, ... in recordset order, which must match the order
        // fillBuiltinSpreads added them; Top and Left are truncated to int.
        for (int i = 0, n = rs.RecordCount(); i < n; ++i, rs.MoveNext())
            cards << shownRect(table, i + 1, int(rs.number(QStringLiteral("Top"))), int(rs.number(QStringLiteral("Left"))),
                               rs.yes(QStringLiteral("isrotate")));
        if (cards.isEmpty()) {
            *error = QStringLiteral("%1 has no positions to draw").arg(table);
            return false;
        }
        // kSnapshotNumber has eight entries, indexed by the table's place t in
        // builtinSpreadTables.
        const QString path = QDir(picsDir).filePath(QStringLiteral("c%1.jpg").arg(kSnapshotNumber[t]));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(92);
        if (!writer.write(drawSnapshot(table, cards))) {
            *error = QStringLiteral("%1: %2").arg(path, writer.errorString());
            return false;
        }
    }
    return true;
}

} // namespace content
