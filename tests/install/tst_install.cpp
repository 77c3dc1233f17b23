#include "common/screens.h"
#include "common/testmain.h"

#include "core/app/startupcheck.h"
#include "core/app/version.h"
#include "ui/common/instancelock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1;
    bool finished = false;
    QString output;
};

Run run(const QString &program, const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
        int timeoutMs = 120000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Run r;
    r.finished = p.waitForFinished(timeoutMs);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// The files an installation consists of, relative to the prefix /usr.
QStringList installedFiles()
{
    const QString id = app::appId();
    QStringList files{QStringLiteral("bin/vesperine"),
                      QStringLiteral("share/applications/%1.desktop").arg(id),
                      QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id),
                      QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(id),
                      QStringLiteral("share/man/man1/vesperine.1.gz"),
                      QStringLiteral("share/doc/vesperine/copyright"),
                      QStringLiteral("share/doc/vesperine/changelog.gz"),
                      QStringLiteral("share/lintian/overrides/vesperine")};
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id);
    for (const QString &entry : startup::requiredEntries())
        if (!entry.endsWith(QLatin1Char('/')))
            files << QStringLiteral("share/vesperine/") + entry;
    return files;
}

// What a validator reports: every line it prints, but appstreamcli ends with a summary, so of its
// output only the lines tagged E:, W:, I: or P: count.
QStringList findings(const QString &tool, const QString &output)
{
    QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (tool != QLatin1String("appstreamcli"))
        return lines;
    static const QRegularExpression tagged(QStringLiteral("^[EWIP]: "));
    lines = lines.filter(tagged);
    // AppStream before 1.0, Debian 12's among them, does not know <developer> yet; the metainfo carries
    // the older <developer_name> beside it for those.
    if (run(tool, {QStringLiteral("--version")}).output.contains(QLatin1String("version: 0.")))
        lines.removeIf([](const QString &l) { return l.endsWith(QLatin1String(" unknown-tag developer")); });
    return lines;
}

// Draws an icon file written by the generator (paths of M, L, C and Z only) at its own size.
QImage drawSvg(QIODevice &file)
{
    QXmlStreamReader xml(&file);
    QImage img;
    QPainter p;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            img = QImage(a.value("width").toInt(), a.value("height").toInt(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            p.begin(&img);
            p.setRenderHint(QPainter::Antialiasing);
        } else if (xml.name() == QLatin1String("path") && p.isActive()) {
            QPainterPath path;
            path.setFillRule(a.value("fill-rule") == QLatin1String("evenodd") ? Qt::OddEvenFill : Qt::WindingFill);
            static const QRegularExpression command(QStringLiteral("([MLCZ])"));
            const QStringList tokens = a.value("d").toString().replace(command, QStringLiteral(" \\1 ")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (qsizetype i = 0; i < tokens.size();) {
                const QString op = tokens[i++];
                const auto pt = [&] {
                    const QPointF q(tokens.value(i).toDouble(), tokens.value(i + 1).toDouble());
                    i += 2;
                    return q;
                };
                if (op == QLatin1String("M"))
                    path.moveTo(pt());
                else if (op == QLatin1String("L"))
                    path.lineTo(pt());
                else if (op == QLatin1String("C")) {
                    const QPointF c1 = pt(), c2 = pt(), end = pt();
                    path.cubicTo(c1, c2, end);
                } else if (op == QLatin1String("Z"))
                    path.closeSubpath();
                else
                    return QImage();
            }
            p.setBrush(QColor(a.value("fill").toString()));
            p.setPen(a.hasAttribute("stroke") ? QPen(QColor(a.value("stroke").toString()), a.value("stroke-width").toDouble())
                                              : QPen(Qt::NoPen));
            p.drawPath(path);
        }
    }
    return xml.hasError() ? QImage() : img;
}

// The share of pixels that differ visibly between two pictures of one size.
double differing(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                    + std::abs(qAlpha(p) - qAlpha(q)) > 64)
                ++n;
        }
    return double(n) / (a.width() * a.height());
}

// The account of the reader whose data folder it is. Run as root (as ./test runs here), the reader is
// "nobody", so that what the test makes belongs to another account, as after a start with sudo; run as
// anyone else, the reader is that account, and a read-only file stands in for another account's.
class Reader {
public:
    Reader()
    {
        if (geteuid() != 0)
            return;
        if (const passwd *pw = getpwnam("nobody")) {
            uid_ = pw->pw_uid;
            gid_ = pw->pw_gid;
            other_ = true;
        }
    }
    // Whether files the test makes belong to another account than the reader's.
    bool isAnother() const { return other_; }
    QString name() const { return other_ ? QStringLiteral("nobody") : QString::fromLocal8Bit(getpwuid(geteuid())->pw_name); }
    bool own(const QString &path) const { return !other_ || chown(QFile::encodeName(path).constData(), uid_, gid_) == 0; }
    template<class F> auto run(F f) const
    {
        if (!other_)
            return f();
        struct Back {
            ~Back()
            {
                if (seteuid(0) != 0 || setegid(0) != 0)
                    qFatal("cannot become root again");
            }
        };
        if (setegid(gid_) != 0 || seteuid(uid_) != 0)
            qFatal("cannot act as the reader");
        Back back;
        return f();
    }

private:
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    bool other_ = false;
};

// A data folder of the reader's inside `home`, and its lock file as `content` with `mode`, or none.
QString readersFolder(const QTemporaryDir &home, const Reader &reader)
{
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QString data = QDir(home.path()).filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    reader.own(data);
    return data;
}

QString writeLockFile(const QString &folder, const QByteArray &content, QFile::Permissions mode)
{
    const QString path = QDir(folder).filePath(app::DataFolderLock::fileName());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qWarning("cannot write %s", qPrintable(path));
    f.close();
    f.setPermissions(mode);
    return path;
}

} // namespace

// Installs the build into a scratch root the way a package would, and checks what lands there.
class TestInstall : public QObject {
    Q_OBJECT
    QTemporaryDir root_;
    QString usr_;

    QString installed(const QString &relative) const { return QDir(usr_).filePath(relative); }
    QString program() const { return installed(QStringLiteral("bin/vesperine")); }

private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), root_.path());
        const Run r = run(QStringLiteral(VESPERINE_CMAKE),
                          {QStringLiteral("--install"), QStringLiteral(VESPERINE_BINARY_DIR), QStringLiteral("--prefix"),
                           QStringLiteral("/usr")},
                          env);
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.output));
        usr_ = QDir(root_.path()).filePath(QStringLiteral("usr"));
    }

    void everyFileIsInPlace()
    {
        for (const QString &f : installedFiles())
            QVERIFY2(QFileInfo(installed(f)).isFile(), qPrintable(f));
        QVERIFY(QFileInfo(program()).isExecutable());
        QCOMPARE(QString(VESPERINE_APP_ID_CMAKE), app::appId());
    }

    void iconsAreDrawnAtTheirSizes()
    {
        const QString hicolor = installed(QStringLiteral("share/icons/hicolor"));
        QDirIterator it(hicolor, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const int size = QFileInfo(file).dir().absolutePath().section(QLatin1Char('/'), -2, -2).section(QLatin1Char('x'), 0, 0).toInt();
            const QImage img(file);
            QCOMPARE(img.size(), QSize(size, size));
            // the emblem, not an empty square: its middle is the card's colour
            QVERIFY(qAlpha(img.pixel(size / 2, size / 4)) > 200);
        }
        // The scalable icon draws the same emblem as the pixel ones.
        QFile svg(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(app::appId())));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QImage drawn = drawSvg(svg);
        const QImage png(installed(QStringLiteral("share/icons/hicolor/256x256/apps/%1.png").arg(app::appId())));
        QCOMPARE(drawn.size(), png.size());
        drawn.save(QDir::temp().filePath(QStringLiteral("vesperine-icon-svg.png")));
        QVERIFY2(differing(drawn, png) < 0.01, qPrintable(QString::number(differing(drawn, png))));
    }

    void desktopFilesPassTheirValidators_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        const QString id = app::appId();
        QTest::newRow("desktop entry") << "desktop-file-validate"
                                       << QStringList{installed(QStringLiteral("share/applications/%1.desktop").arg(id))};
        QTest::newRow("metainfo") << "appstreamcli"
                                  << QStringList{QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"),
                                                 installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id))};
        QTest::newRow("manual page") << "sh"
                                     << QStringList{QStringLiteral("-c"),
                                                    QStringLiteral("zcat '%1' | groff -man -Tutf8 -ww -z")
                                                        .arg(installed(QStringLiteral("share/man/man1/vesperine.1.gz")))};
    }
    void desktopFilesPassTheirValidators()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        const Run r = run(tool, args);
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.output));
        QVERIFY2(findings(tool, r.output).isEmpty(), qPrintable(r.output));
    }

    void installedProgramStartsOnAFreshDataFolder()
    {
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("data"));
        const Run r = run(program(), {QStringLiteral("--data-dir"), data, QStringLiteral("--quit-when-shown")}, offscreen());
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.output));
        // temp/ is made there by the program, not installed empty
        QVERIFY(!QFileInfo::exists(installed(QStringLiteral("share/vesperine/temp"))));
        QVERIFY(startup::missingEntries(data).isEmpty());
        // the lock goes with the program
        QVERIFY(!QFileInfo::exists(QDir(data).filePath(app::DataFolderLock::fileName())));
    }

    // A double click on the menu entry starts two copies on a data folder that is not there yet. Each
    // start here runs the command line, which makes the folder as the window does but opens none.
    void firstStartsAtOnceMakeOneWholeFolder()
    {
        for (int round = 0; round < 4; ++round) {
            QTemporaryDir home;
            const QString data = home.filePath(QStringLiteral("data"));
            std::vector<std::unique_ptr<QProcess>> starts;
            for (int i = 0; i < 3; ++i) {
                auto p = std::make_unique<QProcess>();
                p->setProcessEnvironment(offscreen());
                p->setProcessChannelMode(QProcess::MergedChannels);
                starts.push_back(std::move(p));
            }
            for (auto &p : starts)
                p->start(program(), {QStringLiteral("--data-dir"), data, QStringLiteral("--export-deck-folder"),
                                     QStringLiteral("Nobody"), home.filePath(QStringLiteral("out"))});
            for (auto &p : starts) {
                QVERIFY(p->waitForFinished(120000));
                const QString said = QString::fromLocal8Bit(p->readAll());
                QVERIFY2(!said.contains(QStringLiteral("could not create")), qPrintable(said));
            }
            QCOMPARE(startup::missingEntries(data), QStringList{QStringLiteral("temp/")});
            QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{QStringLiteral("data")});
            const Run next = run(program(), {QStringLiteral("--data-dir"), data, QStringLiteral("--quit-when-shown")}, offscreen());
            QVERIFY2(next.finished && next.exitCode == 0, qPrintable(next.output));
            QVERIFY(startup::missingEntries(data).isEmpty());
        }
    }

    void oneProgramPerDataFolder()
    {
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("data"));
        const QString lockFile = QDir(data).filePath(app::DataFolderLock::fileName());
        QProcess first;
        first.setProcessEnvironment(offscreen());
        first.start(program(), {QStringLiteral("--data-dir"), data});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockFile), 60000);

        {
            MessageRecorder messages;
            app::DataFolderLock second;
            QVERIFY(!second.claim(data));
            QVERIFY(!second.held());
            QCOMPARE(messages.shown().size(), 1);
            QVERIFY2(messages.last().startsWith(QStringLiteral("Vesperine is already running with the data folder ")
                                                + QDir::toNativeSeparators(data)),
                     qPrintable(messages.last()));
            QCOMPARE(messages.shown().first().icon, MsgIcon::Exclamation);
        }

        // A program that dies leaves its lock behind; the next start takes it over.
        first.kill();
        QVERIFY(first.waitForFinished());
        QVERIFY(QFileInfo::exists(lockFile));
        MessageRecorder messages;
        {
            app::DataFolderLock next;
            QVERIFY(next.claim(data));
            QVERIFY(next.held());
        }
        const Run r = run(program(), {QStringLiteral("--data-dir"), data, QStringLiteral("--quit-when-shown")}, offscreen());
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.output));
        QVERIFY(messages.shown().isEmpty());
    }

    void aFolderThatCannotHoldTheLockIsSaidSo()
    {
        QTemporaryDir home;
        const QString notAFolder = home.filePath(QStringLiteral("plain-file"));
        QFile f(notAFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        MessageRecorder messages;
        app::DataFolderLock lock;
        QVERIFY(!lock.claim(notAFolder));
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY2(messages.last().contains(QStringLiteral("cannot be written to")), qPrintable(messages.last()));
        QCOMPARE(messages.shown().first().icon, MsgIcon::Critical);
    }

    // A lock no running copy holds is taken over, whatever the file holds and whoever made it; the
    // lock taken then keeps a second claim out, and goes with its holder. (A lock left by a killed
    // copy: oneProgramPerDataFolder.)
    void aLockNoCopyHoldsIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QFile::Permissions>("mode");
        QTest::addColumn<bool>("readers");
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        QTest::newRow("empty: a crash between its creation and its first write")
            << QByteArray() << (readOnly | QFile::WriteOwner) << true;
        QTest::newRow("read-only, of another account: a copy once started with sudo")
            << QByteArray("4242\nVesperine\nelsewhere\n") << readOnly << false;
    }
    void aLockNoCopyHoldsIsTakenOver()
    {
        QFETCH(QByteArray, content);
        QFETCH(QFile::Permissions, mode);
        QFETCH(bool, readers);
        const Reader reader;
        QTemporaryDir home;
        const QString data = readersFolder(home, reader);
        const QString lockFile = writeLockFile(data, content, mode);
        if (readers)
            QVERIFY(reader.own(lockFile));
        MessageRecorder messages;
        reader.run([&] {
            app::DataFolderLock lock;
            QVERIFY(lock.claim(data));
            QVERIFY(lock.held());
            // Really held: a second claim, as a second copy makes it, is kept out.
            app::DataFolderLock second;
            QVERIFY(!second.claim(data));
            QVERIFY(!second.held());
            QCOMPARE(messages.shown().size(), 1);
            QVERIFY2(messages.last().startsWith(QStringLiteral("Vesperine is already running with the data folder ")),
                     qPrintable(messages.last()));
        });
        QVERIFY(!QFileInfo::exists(lockFile));
        // And free again for the next start.
        reader.run([&] {
            app::DataFolderLock next;
            QVERIFY(next.claim(data));
        });
        QCOMPARE(messages.shown().size(), 1);
    }

    // What cannot be taken over is said, with the file or folder named and what to do about it.
    void aLockThatCannotBeTakenSaysWhatToDo_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("a lock file the reader cannot read") << "file";
        QTest::newRow("a data folder of another account") << "folder";
    }
    void aLockThatCannotBeTakenSaysWhatToDo()
    {
        QFETCH(QString, blocker);
        const Reader reader;
        QTemporaryDir home;
        const QString data = readersFolder(home, reader);
        QString lockFile = QDir(data).filePath(app::DataFolderLock::fileName());
        QString expected;
        if (blocker == "file") {
            // Another account's, readable by it alone (or, run as an ordinary account, one it made unreadable).
            lockFile = writeLockFile(data, "4242\n", reader.isAnother() ? QFile::ReadOwner : QFile::Permissions());
            expected = QStringLiteral("rm -f \"%1\"").arg(lockFile);
        } else {
            if (!reader.isAnother())
                QSKIP("a folder of another account needs the tests to run as root");
            QVERIFY(chown(QFile::encodeName(data).constData(), 0, 0) == 0);
            expected = QStringLiteral("sudo chown -R %1 \"%2\"").arg(reader.name(), data);
        }
        MessageRecorder messages;
        reader.run([&] {
            app::DataFolderLock lock;
            QVERIFY(!lock.claim(data));
            QVERIFY(!lock.held());
        });
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.shown().first().icon, MsgIcon::Critical);
        QVERIFY2(!messages.last().contains(QStringLiteral("already running")), qPrintable(messages.last()));
        QVERIFY2(messages.last().contains(expected), qPrintable(messages.last()));
        QCOMPARE(QFileInfo::exists(lockFile), blocker == "file");
    }

    void thePackageHoldsTheInstallation()
    {
        QTemporaryDir out;
        const Run r = run(QStringLiteral(VESPERINE_CPACK),
                          {QStringLiteral("--config"), QDir(QStringLiteral(VESPERINE_BINARY_DIR)).filePath(QStringLiteral("CPackConfig.cmake")),
                           QStringLiteral("-B"), out.path()},
                          QProcessEnvironment::systemEnvironment(), 600000);
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.output));
        const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = QDir(out.path()).filePath(debs.first());

        const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
        QVERIFY2(contents.exitCode == 0, qPrintable(contents.output));
        for (const QString &f : installedFiles())
            QVERIFY2(contents.output.contains(QStringLiteral(" ./usr/") + f + QLatin1Char('\n')), qPrintable(f));

        const Run depends = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
        for (const char *lib : {"libqt6widgets6", "libqt6printsupport6", "libsqlite3-0", "libsodium23"})
            QVERIFY2(depends.output.contains(QLatin1String(lib)), qPrintable(depends.output));

        // Debian's own checks of a package, informational notes included (the hardening of the program
        // and empty folders are reported as such); what the package overrides says why in its overrides.
        const Run lintian = run(QStringLiteral("lintian"),
                                {QStringLiteral("--display-info"), QStringLiteral("--fail-on"), QStringLiteral("error,warning,info"),
                                 QStringLiteral("--tag-display-limit"), QStringLiteral("0"), deb},
                                QProcessEnvironment::systemEnvironment(), 600000);
        QVERIFY2(lintian.finished && lintian.exitCode == 0, qPrintable(lintian.output));
        static const QRegularExpression tag(QStringLiteral("(^|\\n)[EWI]: "));
        QVERIFY2(!lintian.output.contains(tag), qPrintable(lintian.output));
    }
};

VESPERINE_TEST(TestInstall)
#include "tst_install.moc"
