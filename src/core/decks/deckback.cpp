/*
 * Keeps a deck's back picture as the Picture column of the first row in store::deckBackTable().
 * deckBack and setDeckBack open the deck file by its name and hand the connection to readBack and
 * writeBack, which also serve callers that already hold a connection. castingBack uses the deck's
 * own back when one is stored and the program's back otherwise.
 */
#include "core/decks/deckback.h"

#include "core/app/cardback.h"
#include "core/app/paths.h"
#include "core/decks/cardpictures.h"
#include "core/store/catalogue.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"
#include "core/store/schema.h"

namespace decks {

namespace {
QString backQuery() { return QStringLiteral("Select * from ") + store::deckBackTable().name; }
} // namespace

QImage readBack(const store::Connection &cn)
{
    store::Connection c = cn;
    store::Recordset rs;
    // A file without the table, like one whose table is empty, has no back and gives a null image.
    if (!c.tableExists(store::deckBackTable().name) || !store::OpenRecordset(rs, c, backQuery()) || rs.RecordCount() == 0)
        return QImage();
    rs.MoveFirst();
    return pictures::decode(rs.bytes(QStringLiteral("Picture")));
}

QImage deckBack(const QString &dbName)
{
    if (dbName.isEmpty())
        return QImage();
    store::Connection cn;
    store::OpenConnection(cn, paths::deckFile(dbName));
    return readBack(cn);
}

bool writeBack(const store::Connection &cn, const QByteArray &stored)
{
    store::Connection c = cn;
    store::Recordset rs;
    if (!store::addTable(c, store::deckBackTable()) || !store::OpenRecordset(rs, c, backQuery()))
        return false;
    // One row at most: the first is rewritten, any others (from a hand-made file) go.
    while (rs.RecordCount() > (stored.isEmpty() ? 0 : 1)) {
        rs.MoveLast();
        if (!rs.Delete())
            return false;
    }
    return stored.isEmpty() || store::upsertFirstRow(rs, {{QStringLiteral("Picture"), stored}});
}

bool setDeckBack(const QString &dbName, const QImage &picture)
{
    if (dbName.isEmpty())
        return false;
    store::Connection cn;
    store::OpenConnection(cn, paths::deckFile(dbName));
    // A null picture becomes empty bytes, which writeBack treats as removing the back.
    return cn.isOpen() && writeBack(cn, picture.isNull() ? QByteArray() : pictures::encode(FitPictureToBox(picture)));
}

QImage castingBack(const QString &dbName, int logicalWidth, int logicalHeight, qreal devicePixelRatio)
{
    QImage own = deckBack(dbName);
    if (own.isNull())
        return cardback::image(logicalWidth, logicalHeight, devicePixelRatio);
    // The back is scaled to device pixels without keeping its proportion; 100 x 160 logical at
    // ratio 2 gives 200 x 320.
    own = own.scaled(qRound(logicalWidth * devicePixelRatio), qRound(logicalHeight * devicePixelRatio),
                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    own.setDevicePixelRatio(devicePixelRatio);
    return own;
}

} // namespace decks
