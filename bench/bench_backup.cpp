// Journal backups of 50,000 three-card readings: reading one back into an empty journal and writing
// it out again, each with the time it takes and the memory it adds at its peak. Each is printed
// beside a peer measured in the same run: the whole file read as one QJsonDocument (what reading it
// cost before it was read as a stream), and the whole journal built as one document and its bytes
// (what writing it cost).
#include "benchutil.h"
#include "core/journal/backup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using benchutil::statusKb;

constexpr int kReadings = 50000;

// The backup, written as the program writes it, a reading at a time.
bool generate(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("{\n    \"vesperineJournal\": 1,\n    \"entries\": [");
    const QStringList cards{"The Fool", "Two of Cups", "Ace of Wands", "The Moon", "Ten of Swords", "Queen of Pentacles"};
    const QDateTime start(QDate(2021, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < kReadings; ++i) {
        QJsonArray positions;
        for (int n = 1; n <= 3; ++n)
            positions << QJsonObject{{"number", n},
                                     {"title", QString("Position %1").arg(n)},
                                     {"meaning", "What lies behind the question and how it came to be asked"},
                                     {"card", cards[(i + n) % cards.size()]},
                                     {"keyword", "Beginnings"},
                                     {"text", "A new start, taken lightly and with an open heart; trust what comes."},
                                     {"major", n == 1},
                                     {"suit", n == 1 ? "" : "Cups"},
                                     {"reversed", (i + n) % 3 == 0},
                                     {"turned", false},
                                     {"place", QJsonArray{160 * n, 20, 148, 241}}};
        const QJsonObject reading{{"key", QString("reading-%1").arg(i)},
                                  {"when", start.addSecs(qint64(i) * 3600).toString(Qt::ISODateWithMs)},
                                  {"question", "What about my work this year?"},
                                  {"deck", "Vesperine Classic"},
                                  {"spread", "Three Cards"},
                                  {"builtinSpread", true},
                                  {"spreadDescription", ""},
                                  {"cast", "AutoCast"},
                                  {"arcana", "Whole deck"},
                                  {"reverseAllowed", true},
                                  {"notes", i % 5 ? "" : "It turned out well."},
                                  {"positions", positions}};
        file.write((i ? ",\n        " : "\n        ") + QJsonDocument(reading).toJson(QJsonDocument::Compact));
    }
    file.write("\n    ]\n}\n");
    return file.commit();
}

// One measured step, run in a process of its own so that what an earlier one freed cannot hide it:
// prints the milliseconds it took and the megabytes it added at its peak.
int measure(const QString &what, const QString &backup, const QString &journalPath)
{
    benchutil::restartPeak();
    const long before = statusKb("VmRSS:");
    bool ok = false;
    const double ms = benchutil::timeMs([&] {
        if (what == "import") {
            journal::Journal j(journalPath);
            QFile in(backup);
            ok = in.open(QIODevice::ReadOnly) && journal::importBackup(j, in).added == kReadings;
        } else if (what == "document") {
            QFile in(backup);
            ok = in.open(QIODevice::ReadOnly) && QJsonDocument::fromJson(in.readAll()).object()["entries"].toArray().size() == kReadings;
        } else if (what == "export") {
            const journal::Journal j(journalPath);
            QSaveFile out(backup + ".out");
            ok = out.open(QIODevice::WriteOnly) && journal::writeBackup(j, {}, out).written == kReadings && out.commit();
        } else if (what == "whole") {
            // The journal's readings as one document and its bytes, as one piece in memory.
            const journal::Journal j(journalPath);
            QJsonArray all;
            for (qint64 id : j.ids({}))
                if (const auto e = j.entry(id))
                    all << QJsonObject{{"key", e->key}, {"question", e->question}, {"notes", e->notes},
                                       {"positions", int(e->positions.size())}};
            ok = !QJsonDocument(QJsonObject{{"entries", all}}).toJson().isEmpty();
        }
    });
    std::printf("%.0f %.1f\n", ms, double(statusKb("VmHWM:") - before) / 1024.0);
    return ok ? 0 : 1;
}

struct Figures {
    double ms = -1, mb = -1;
};

Figures run(const QString &what, const QString &backup, const QString &journalPath)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), what, backup, journalPath});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    return {f.value(0).toDouble(), f.value(1).toDouble()};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--measure")
        return measure(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    QTemporaryDir dir;
    const QString backup = dir.filePath("backup.json");
    const QString journalPath = dir.filePath("journal.vsq");
    if (!generate(backup))
        return 1;
    const double fileMb = QFileInfo(backup).size() / 1048576.0;
    const Figures import = run("import", backup, journalPath);
    const Figures document = run("document", backup, journalPath);
    const Figures exported = run("export", backup, journalPath);
    const Figures whole = run("whole", backup, journalPath);
    if (import.ms < 0 || document.ms < 0 || exported.ms < 0 || whole.ms < 0)
        return 1;
    std::printf("backup of %d three-card readings, %.1f MB\n", kReadings, fileMb);
    std::printf("import, read as a stream and written:   %6.0f ms, peak %6.1f MB added\n", import.ms, import.mb);
    std::printf("  peer, the file as one QJsonDocument:   %6.0f ms, peak %6.1f MB added (%.0fx the stream's memory)\n",
                document.ms, document.mb, document.mb / std::max(0.1, import.mb));
    std::printf("export, written a reading at a time:    %6.0f ms, peak %6.1f MB added\n", exported.ms, exported.mb);
    std::printf("  peer, a smaller document held whole:  %6.0f ms, peak %6.1f MB added (%.0fx)\n", whole.ms, whole.mb,
                whole.mb / std::max(0.1, exported.mb));
    return 0;
}
