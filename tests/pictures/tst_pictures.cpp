#include "common/testmain.h"

#include "core/app/cardback.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"
#include "core/store/schema.h"
#include "ui/common/picturebox.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSemaphore>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace store;

namespace {

const QString kPicture = QStringLiteral("Picture");

QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 7 % 256, y * 3 % 256, (x + y) % 256));
    return img;
}

QByteArray fileBytes(const QImage &img, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format, quality);
    return bytes;
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (24 - 8 * i));
}

// A valid PNG whose header claims a picture far beyond any allocation limit.
QByteArray enormousPng()
{
    QByteArray png = fileBytes(pattern(4, 4), "PNG");
    putBigEndian(png, 16, 100000); // IHDR width and height follow the signature and chunk head
    putBigEndian(png, 20, 100000);
    putBigEndian(png, 29, crc32(png.mid(12, 17)));
    return png;
}

QByteArray withoutChunk(QByteArray png, const char *type)
{
    const int at = png.indexOf(type) - 4;
    const int length = int(quint8(png[at]) << 24 | quint8(png[at + 1]) << 16 | quint8(png[at + 2]) << 8
                           | quint8(png[at + 3]));
    return png.remove(at, length + 12);
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString deckPath;

    // A deck file with one card; every test reads and writes that card's row.
    void openCard(Connection &cn, Recordset &rs)
    {
        OpenConnection(cn, deckPath);
        QVERIFY(OpenRecordset(rs, cn, QStringLiteral("Select * from tblCards")));
        rs.MoveFirst();
        QVERIFY(!rs.isEOF());
    }

    void storeRaw(const QVariant &value)
    {
        Connection cn;
        Recordset rs;
        openCard(cn, rs);
        QVERIFY(rs.setField(kPicture, value));
        QVERIFY(rs.Update());
    }

    QVariant storedValue()
    {
        Connection cn;
        Recordset rs;
        openCard(cn, rs);
        return rs.field(kPicture);
    }

    // Loads the card's picture into a box that already shows another picture.
    bool loadInto(PictureBox &box)
    {
        box.setPicture(pattern(5, 5));
        Connection cn;
        Recordset rs;
        openCard(cn, rs);
        return LoadPictureFromDB(&box, rs, kPicture);
    }

private slots:
    void init()
    {
        static int n = 0;
        deckPath = dir.filePath(QStringLiteral("deck%1.vsq").arg(++n));
        QVERIFY(createDatabase(deckPath, deckLayout()));
        Connection cn;
        Recordset rs;
        OpenConnection(cn, deckPath);
        QVERIFY(OpenRecordset(rs, cn, QStringLiteral("Select * from tblCards")));
        rs.AddNew();
        rs.setField(QStringLiteral("cardName"), QStringLiteral("Card 1"));
        QVERIFY(rs.Update());
    }

    // Every kind of picture a user may bring comes back pixel for pixel, with its density: those of
    // 8 bits a channel take the program's own writer, the rest Qt's.
    void roundTripKeepsPixelsAndDensity_data()
    {
        QTest::addColumn<QImage>("card");
        QImage translucent(297, 482, QImage::Format_ARGB32);
        for (int y = 0; y < translucent.height(); ++y)
            for (int x = 0; x < translucent.width(); ++x)
                translucent.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, (x + 2 * y) % 256));
        QTest::newRow("opaque") << pattern(297, 482);
        QTest::newRow("translucent") << translucent;
        QTest::newRow("three bytes a pixel") << pattern(297, 482).convertToFormat(QImage::Format_RGB888);
        QTest::newRow("byte order RGBA") << translucent.convertToFormat(QImage::Format_RGBA8888);
        QTest::newRow("palette") << pattern(64, 40).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        QTest::newRow("16 bits a channel") << translucent.convertToFormat(QImage::Format_RGBA64);
    }
    void roundTripKeepsPixelsAndDensity()
    {
        QFETCH(QImage, card);
        card.setDevicePixelRatio(2.0);
        PictureBox source;
        source.setPicture(card);
        {
            Connection cn;
            Recordset rs;
            openCard(cn, rs);
            QVERIFY(SavePictureToDB(&source, rs, kPicture));
            QVERIFY(rs.Update());
        }
        QVERIFY(storedValue().toByteArray().startsWith("\x89PNG\r\n\x1a\n"));

        PictureBox shown;
        QVERIFY(loadInto(shown));
        const QImage back = shown.picture();
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), card.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(back.hasAlphaChannel(), card.hasAlphaChannel());
        QCOMPARE(back.devicePixelRatio(), 2.0);
        QCOMPARE(back.deviceIndependentSize(), QSizeF(card.size()) / 2);
    }

    void emptyPictureWritesNothing()
    {
        const QByteArray earlier = fileBytes(pattern(3, 3), "PNG");
        storeRaw(earlier);
        PictureBox empty;
        {
            Connection cn;
            Recordset rs;
            openCard(cn, rs);
            QVERIFY(!SavePictureToDB(QImage(), rs, kPicture));
            QVERIFY(!SavePictureToDB(&empty, rs, kPicture));
            QVERIFY(!SavePictureToDB(nullptr, rs, kPicture));
            rs.Update();
        }
        QCOMPARE(storedValue().toByteArray(), earlier);
    }

    void unreadableValuesClearThePicture_data()
    {
        QTest::addColumn<QVariant>("value");
        const QByteArray png = fileBytes(pattern(40, 40), "PNG");
        QTest::newRow("null") << QVariant();
        QTest::newRow("empty") << QVariant(QByteArray());
        QTest::newRow("not a picture") << QVariant(QByteArray("GIF? no, just some words"));
        QTest::newRow("png cut short") << QVariant(png.left(png.size() / 2));
        QTest::newRow("100000 x 100000 png") << QVariant(enormousPng());
    }

    void unreadableValuesClearThePicture()
    {
        QFETCH(QVariant, value);
        storeRaw(value);
        PictureBox box;
        QVERIFY(!loadInto(box));
        QVERIFY(!box.hasPicture());
    }

    void enormousHeaderIsReadableButRefused()
    {
        // Guards the row above: the picture is refused for its size, not for a broken header.
        QByteArray png = enormousPng();
        QBuffer buffer(&png);
        QCOMPARE(QImageReader(&buffer).size(), QSize(100000, 100000));
    }

    // Values written by other programs, and densities that are or are not recorded in the file.
    void storedValuesLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lossy");
        QTest::addColumn<double>("ratio");
        QImage img = pattern(30, 20);
        img.setDotsPerMeterX(3780); // 96 dpi, whatever the screen says
        img.setDotsPerMeterY(3780);
        QImage dense = img;
        dense.setDotsPerMeterX(7559); // 192 dpi
        dense.setDotsPerMeterY(7559);

        const QByteArray bmp = fileBytes(img, "BMP");
        QByteArray bmpNoDensity = bmp;
        bmpNoDensity.replace(38, 8, QByteArray(8, '\0'));
        const QByteArray jpeg = fileBytes(img, "JPEG", 100);
        QByteArray jpegNoDensity = jpeg;
        jpegNoDensity[13] = 0; // JFIF units: aspect ratio only

        QTest::newRow("bitmap followed by a zero byte") << bmp + QByteArray(1, '\0') << false << 1.0;
        QTest::newRow("bitmap without density") << bmpNoDensity << false << 1.0;
        QTest::newRow("jpeg") << jpeg << true << 1.0;
        QTest::newRow("jpeg without density") << jpegNoDensity << true << 1.0;
        QTest::newRow("png") << fileBytes(img, "PNG") << false << 1.0;
        QTest::newRow("png at 192 dpi") << fileBytes(dense, "PNG") << false << 2.0;
        QTest::newRow("png without density") << withoutChunk(fileBytes(dense, "PNG"), "pHYs") << false << 1.0;
    }

    void storedValuesLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lossy);
        QFETCH(double, ratio);
        storeRaw(bytes);
        PictureBox box;
        QVERIFY(loadInto(box));
        QCOMPARE(box.picture().devicePixelRatio(), ratio);
        QImage back = box.picture().convertToFormat(QImage::Format_RGB32);
        back.setDevicePixelRatio(1.0);
        const QImage img = pattern(30, 20);
        QCOMPARE(back.size(), img.size());
        if (!lossy) {
            QCOMPARE(back, img);
            return;
        }
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb a = back.pixel(x, y), b = img.pixel(x, y);
                QVERIFY2(qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) < 40,
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void unrecordedDensityIgnoresTheScreen()
    {
        // Qt's readers give a file without a density the screen's density; run the loads again
        // where the screen says 192 dpi.
        if (qEnvironmentVariableIsSet("QT_FONT_DPI"))
            QSKIP("already the dense run");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("192"));
        env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-class"), QStringLiteral("TestPictures"), QStringLiteral("storedValuesLoad")});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
    }

    // The first box of a group to paint scales its shown siblings on other threads, and a reading
    // scales its cards before they paint; each must look exactly as if it had scaled itself, and a
    // box moved or resized later must scale again.
    void boxesShownTogetherScaleAsEachAlone()
    {
        QWidget cloth;
        cloth.resize(420, 300);
        const QList<QSize> sizes{{120, 200}, {97, 151}, {60, 60}};
        QList<PictureBox *> boxes;
        for (int i = 0; i < sizes.size(); ++i) {
            auto *box = new PictureBox(&cloth);
            box->setFit(PictureBox::Fit::Stretch);
            box->setPicture(pattern(297 - 40 * i, 482 - 60 * i));
            box->setGeometry(QRect(QPoint(10 + 135 * i, 10), sizes[i]));
            boxes << box;
        }
        // Compared within one grab: a later grab would paint again and mend a box painted wrongly.
        QImage whole;
        const auto grab = [&] { whole = cloth.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const auto shows = [&](int i) {
            const QImage shot = whole.copy(boxes[i]->geometry());
            const QImage alone =
                PictureBox::scaledTo(boxes[i]->picture(), boxes[i]->size()).convertToFormat(QImage::Format_RGB32);
            return shot == alone;
        };
        grab();
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY2(shows(i), qPrintable(QString::number(i)));
        boxes[1]->setGeometry(QRect(QPoint(145, 20), QSize(125, 240)));
        grab();
        QVERIFY(shows(1));

        // New pictures scaled ahead of the paint, for the sizes the boxes have; one box is resized
        // before it paints, and must not show the picture scaled for its old size.
        cloth.show();
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setPicture(pattern(301 - 30 * i, 470 - 50 * i));
        PictureBox::scaleAhead(boxes);
        boxes[2]->resize(90, 70);
        grab();
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY2(shows(i), qPrintable(QString::number(i)));
    }

    // Halving averages each 2 x 2 block exactly, rounding half up, whatever the width: blocks taken
    // two at a time and a last one alone give the same.
    void halvingAveragesEveryBlock_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("even blocks") << 40;
        QTest::newRow("odd blocks and an odd column") << 39;
        QTest::newRow("one block") << 2;
    }
    void halvingAveragesEveryBlock()
    {
        QFETCH(int, width);
        QImage picture(width, 9, QImage::Format_ARGB32_Premultiplied);
        quint32 seed = 12345;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < width; ++x) {
                seed = seed * 1103515245u + 12345u;
                const int alpha = int(seed >> 24);
                picture.setPixel(x, y, qPremultiply(qRgba(int(seed >> 8) & 255, int(seed >> 16) & 255, (x * 37 + y) & 255, alpha)));
            }
        const QImage half = PictureBox::scaledTo(picture, QSize(width / 2, 4));
        QCOMPARE(half.size(), QSize(width / 2, 4));
        for (int y = 0; y < half.height(); ++y)
            for (int x = 0; x < half.width(); ++x) {
                const QRgb p[4] = {picture.pixel(2 * x, 2 * y), picture.pixel(2 * x + 1, 2 * y),
                                   picture.pixel(2 * x, 2 * y + 1), picture.pixel(2 * x + 1, 2 * y + 1)};
                const auto mean = [&](int (*channel)(QRgb)) {
                    return (channel(p[0]) + channel(p[1]) + channel(p[2]) + channel(p[3]) + 2) / 4;
                };
                const QRgb got = half.pixel(x, y);
                QCOMPARE(qRed(got), mean(qRed));
                QCOMPARE(qGreen(got), mean(qGreen));
                QCOMPARE(qBlue(got), mean(qBlue));
                QCOMPARE(qAlpha(got), mean(qAlpha));
            }
    }

    // A box shown at a third of its picture's size halves the picture before scaling it the rest of
    // the way; what it shows must stay what Qt's smooth scaling gives, to within rounding, for opaque
    // and for translucent pictures alike.
    void quickScalingMatchesSmoothScaling_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QSize>("to");
        QTest::newRow("opaque, a third") << QImage::Format_RGB32 << QSize(97, 156);
        QTest::newRow("opaque, a fifth") << QImage::Format_RGB32 << QSize(59, 96);
        QTest::newRow("translucent, a third") << QImage::Format_ARGB32_Premultiplied << QSize(97, 156);
        QTest::newRow("opaque, odd width, a third") << QImage::Format_RGB32 << QSize(99, 160);
    }
    void quickScalingMatchesSmoothScaling()
    {
        QFETCH(QImage::Format, format);
        QFETCH(QSize, to);
        // Soft shapes on a gradient, as painted cards are, and a translucent corner.
        QImage picture(to.width() == 99 ? 299 : 297, 482, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&picture);
            QLinearGradient sky(0, 0, 0, picture.height());
            sky.setColorAt(0, QColor(40, 30, 90));
            sky.setColorAt(1, QColor(230, 200, 120));
            p.fillRect(picture.rect(), sky);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(250, 240, 210));
            p.setPen(QPen(QColor(20, 20, 20), 3));
            p.drawEllipse(QPointF(150, 170), 80, 80);
            p.drawLine(20, 400, 280, 330);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(QRect(0, 0, 60, 60), QColor(255, 0, 0, 90));
        }
        picture = picture.convertToFormat(format);
        const QImage quick = PictureBox::scaledTo(picture, to).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage smooth = picture.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(quick.size(), to);
        // Only along a hard edge may a pixel take a little more or less of either side.
        int near = 0, total = 0;
        double sum = 0;
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x) {
                const QRgb a = quick.pixel(x, y), b = smooth.pixel(x, y);
                for (int shift : {0, 8, 16, 24}) {
                    const int d = std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
                    near += d <= 4;
                    sum += d;
                    ++total;
                }
            }
        QVERIFY2(sum / total < 1.0, qPrintable(QString::number(sum / total)));
        QVERIFY2(near >= 0.95 * total, qPrintable(QString::number(double(near) / total)));
    }

    // Decoding workers run below the interface thread, which must keep its own priority even when
    // it runs a queued decoding itself while waiting for it.
    void workersGiveWayButNeverTheInterfaceThread()
    {
        const auto niceOfThisThread = [] { return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid))); };
        const int interface = niceOfThisThread();
        QThreadPool *pool = pictures::workers();
        QSemaphore hold;
        QList<QFuture<void>> busy;
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            busy << QtConcurrent::run(pool, [&hold] { hold.acquire(); });
        QThread *ranOn = nullptr;
        QFuture<int> queued = QtConcurrent::run(pool, [&ranOn, &niceOfThisThread] {
            pictures::giveWay();
            ranOn = QThread::currentThread();
            return niceOfThisThread();
        });
        // Every worker is held, so waiting runs the queued job here.
        queued.waitForFinished();
        hold.release(pool->maxThreadCount());
        for (QFuture<void> &f : busy)
            f.waitForFinished();
        QCOMPARE(ranOn, QThread::currentThread());
        QCOMPARE(queued.result(), interface);
        QCOMPARE(niceOfThisThread(), interface);

        // Waited for on a semaphore, not the future, so that a worker runs it.
        int worker = 0;
        QSemaphore done;
        pool->start([&] {
            pictures::giveWay();
            worker = niceOfThisThread();
            done.release();
        });
        done.acquire();
        QCOMPARE(worker, std::min(19, interface + 5));
    }

    // Backs are drawn once a size: one asked for again, after others have pushed it out of those kept,
    // or after a caller painted on its copy, is still the back of that size.
    void cardBacksAreTheSameWhenAskedForAgain()
    {
        const QImage first = cardback::image(35, 62, 2.0);
        QImage painted = cardback::image(35, 62, 2.0);
        painted.fill(Qt::red);
        QCOMPARE(cardback::image(35, 62, 2.0), first);
        for (int w = 20; w < 40; ++w) {
            const QImage other = cardback::image(w, 2 * w, 1.5);
            QCOMPARE(other.size(), QSize(int(w * 1.5 + 0.5), int(2 * w * 1.5 + 0.5)));
            QCOMPARE(other.devicePixelRatio(), 1.5);
        }
        QCOMPARE(cardback::image(35, 62, 2.0), first);
        QCOMPARE(cardback::image(35, 62, 1.0).size(), QSize(35, 62));
    }

    void noTemporaryFileIsMade()
    {
        QTemporaryDir tmp;
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(tmp.path()).canonicalPath());
        PictureBox box;
        box.setPicture(pattern(20, 20));
        for (int i = 0; i < 2; ++i) {
            Connection cn;
            Recordset rs;
            openCard(cn, rs);
            QVERIFY(SavePictureToDB(&box, rs, kPicture));
            rs.Update();
            QVERIFY(LoadPictureFromDB(&box, rs, kPicture));
        }
        if (previous.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previous);
        QVERIFY(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
};

VESPERINE_TEST(TestPictures)
#include "tst_pictures.moc"
