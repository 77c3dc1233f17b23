// Deck folders: the input is written out as a folder, which is then recognised as Import Deck
// Folder does. The input is a small text archive: what comes before the first header line is
// deck.toml (no deck.toml when that is empty), and each header line starts one more entry:
//
//   === <path>             a file holding the lines that follow; a picture name with nothing
//                          below gets a small valid picture, and a body "#png <w>x<h>" a picture
//                          header claiming that size
//   === <path> -> <target> a symbolic link
//   === <path> |fifo       a named pipe
//
// Paths stay inside the folder; links are made last, and never inside one another, so nothing is
// ever written through them.

#include "fuzzing.h"

#include "core/deckfolder/recognise.h"
#include "core/deckfolder/standardcards.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

#include <filesystem>

#include <sys/stat.h>
#include <zlib.h>

namespace {

constexpr int kMaxEntries = 30000;
constexpr int kMaxDepth = 8;

enum class Kind { File, Link, Fifo };

struct Entry {
    QString path; // relative, checked
    Kind kind = Kind::File;
    QByteArray body;
    QString target;
};

// The path with empty, "." and ".." parts dropped, or empty when nothing is left or it is too deep.
QString cleanPath(const QByteArray &raw)
{
    QStringList parts;
    for (const QString &p : QString::fromUtf8(raw).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (p != QLatin1String(".") && p != QLatin1String(".."))
            parts << p.left(200);
    return parts.size() > kMaxDepth ? QString() : parts.join(QLatin1Char('/'));
}

QList<Entry> readArchive(const QByteArray &input)
{
    QList<Entry> entries{{QStringLiteral("deck.toml"), Kind::File, {}, {}}};
    QList<QByteArrayList> bodies(1);
    for (const QByteArray &line : input.split('\n')) {
        if (!line.startsWith("=== ")) {
            bodies.last() << line;
            continue;
        }
        if (entries.size() > kMaxEntries)
            break;
        QByteArray header = line.mid(4);
        Entry e;
        if (header.endsWith(" |fifo")) {
            e.kind = Kind::Fifo;
            header.chop(6);
        } else if (const qsizetype arrow = header.indexOf(" -> "); arrow >= 0) {
            e.kind = Kind::Link;
            e.target = QString::fromUtf8(header.mid(arrow + 4));
            header.truncate(arrow);
        }
        e.path = cleanPath(header);
        entries << e;
        bodies << QByteArrayList();
    }
    QList<Entry> out;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        entries[i].body = bodies[i].join('\n');
        // deck.toml is there only when something comes before the first header.
        if (!entries[i].path.isEmpty() && (i > 0 || !entries[i].body.isEmpty()))
            out << entries[i];
    }
    return out;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    const QByteArray body = type + data;
    char length[4], crc[4];
    qToBigEndian(quint32(data.size()), length);
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc);
    return QByteArray(length, 4) + body + QByteArray(crc, 4);
}

// A PNG whose header claims the given size, and whose pixels end before they begin.
QByteArray pngHeader(quint32 width, quint32 height)
{
    char numbers[8];
    qToBigEndian(width, numbers);
    qToBigEndian(height, numbers + 4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8)
           + pngChunk("IHDR", QByteArray(numbers, 8) + QByteArray("\x08\x06\x00\x00\x00", 5)) + pngChunk("IDAT", {});
}

QByteArray smallPicture()
{
    static const QByteArray png = [] {
        QImage image(6, 10, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }();
    return png;
}

QByteArray contentOf(const Entry &e)
{
    if (e.body.startsWith("#png ")) {
        const QList<QByteArray> size = e.body.mid(5).trimmed().split('x');
        if (size.size() == 2)
            return pngHeader(size[0].toUInt(), size[1].toUInt());
    }
    static const QStringList pictures{"png", "jpg", "jpeg", "bmp", "webp", "gif"};
    if (e.body.isEmpty() && pictures.contains(QFileInfo(e.path).suffix().toLower()))
        return smallPicture();
    return e.body;
}

// Whether the entry's folder lies inside root through real folders only, made as needed.
bool parentReady(const QString &root, const QString &path)
{
    const QString parent = QFileInfo(QDir(root).filePath(path)).path();
    return QDir().mkpath(parent) && QFileInfo(parent).canonicalFilePath() == QDir(parent).absolutePath();
}

void writeFolder(const QString &root, const QList<Entry> &entries)
{
    for (const Entry &e : entries) {
        const QString path = QDir(root).filePath(e.path);
        if (e.kind == Kind::Link || QFileInfo::exists(path) || !parentReady(root, e.path))
            continue;
        if (e.kind == Kind::Fifo) {
            mkfifo(QFile::encodeName(path).constData(), 0600);
            continue;
        }
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(contentOf(e));
    }
    for (const Entry &e : entries) {
        const QString path = QDir(root).filePath(e.path);
        if (e.kind == Kind::Link && !QFileInfo(path).isSymLink() && !QFileInfo::exists(path) && parentReady(root, e.path))
            QFile::link(e.target, path);
    }
}

// The names of the 78 cards in the open layout, under h<height>/, as archive lines.
QByteArray openLayout(const QString &height)
{
    QByteArray lines;
    for (int card = 0; card < deckfolder::kStandardCards; ++card)
        lines += "=== " + height.toUtf8() + '/' + deckfolder::layoutPath(card).toUtf8() + ".png\n";
    return lines;
}

QByteArray deepToml(const QByteArray &head, const QByteArray &part, const QByteArray &tail, int depth)
{
    return head + part.repeated(depth) + tail;
}

} // namespace

namespace fuzzing {

std::vector<MadeSeed> madeSeeds()
{
    return {
        // The cards among twenty thousand other files.
        {"twenty-thousand-files",
         [] {
             QByteArray in("[deck]\nname = \"Crowded\"\n");
             in += openLayout(QStringLiteral("h300"));
             for (int i = 0; i < 20000; ++i)
                 in += "=== h300/notes/note" + QByteArray::number(i) + ".txt\n";
             return in;
         }},
        {"deck-toml-over-a-megabyte",
         [] { return QByteArray("[deck]\nname = \"Big\"\ndescription = \"") + QByteArray(2 << 20, 'd') + "\"\n" + openLayout("h300"); }},
        {"names-toml-over-a-megabyte",
         [] {
             return QByteArray("[deck]\nname = \"Named\"\n") + openLayout("h300") + "=== names/en.toml\n"
                    + QByteArray("[major_arcana]\n00 = \"") + QByteArray(2 << 20, 'n') + "\"\n";
         }},
        // 40,000 levels in an 80 KB file.
        {"dotted-key-forty-thousand-deep", [] { return deepToml("", "a.", "b = 1\n", 40000) + openLayout("h300"); }},
        {"table-header-forty-thousand-deep", [] { return deepToml("[", "a.", "b]\nc = 1\n", 40000) + openLayout("h300"); }},
        {"names-toml-forty-thousand-deep",
         [] { return QByteArray("[deck]\nname = \"Deep\"\n") + openLayout("h300") + "=== names/en.toml\n" + deepToml("", "a.", "b = 1\n", 40000); }},
    };
}

} // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::ensureApplication();
    const QString root = fuzzing::scratch() + QStringLiteral("/deck");
    std::error_code ec;
    std::filesystem::remove_all(QFile::encodeName(root).toStdString(), ec); // never follows a link
    QDir().mkpath(root);
    writeFolder(root, readArchive(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))));

    deckfolder::FolderMatch match = deckfolder::recognise(root);
    // What the preview does with it: list the cards without a picture and hand pictures around.
    const QVector<int> missing = match.unmatchedCards();
    if (!match.candidates.isEmpty() && !missing.isEmpty())
        match.assign(missing.first(), match.candidates.last());
    for (const QString &picture : std::as_const(match.candidates))
        deckfolder::pictureProblem(picture);
    std::filesystem::remove_all(QFile::encodeName(root).toStdString(), ec);
    return 0;
}
