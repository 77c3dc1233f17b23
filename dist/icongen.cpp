// Writes the program's icon into a hicolor icon theme tree: the scalable picture and the usual
// pixel sizes, all drawn from the emblem's own code.

#include "core/app/programicon.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

// Writes the scalable SVG first, then one PNG per size. The first write that fails ends the
// program with status 1 and keeps the files already written; missing options give status 2.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder of the icon theme tree."), QStringLiteral("DIR"));
    QCommandLineOption id(QStringLiteral("id"), QStringLiteral("Icon name."), QStringLiteral("NAME"));
    parser.addOption(out);
    parser.addOption(id);
    // process() itself exits on --help or on an unknown option.
    parser.process(app);
    if (!parser.isSet(out) || !parser.isSet(id)) {
        std::fputs("vesperine-icongen: --out DIR and --id NAME are required\n", stderr);
        return 2;
    }
    const QDir root(parser.value(out));
    const QString name = parser.value(id);
    const auto fail = [](const QString &path) {
        std::fprintf(stderr, "vesperine-icongen: cannot write %s\n", qPrintable(path));
        return 1;
    };

    const QString scalable = root.filePath(QStringLiteral("hicolor/scalable/apps"));
    // A folder that cannot be made shows up as the open failure below.
    QDir().mkpath(scalable);
    QFile svg(QDir(scalable).filePath(name + QStringLiteral(".svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(app::programEmblemSvg().toUtf8()) < 0)
        return fail(svg.fileName());
    svg.close();
    // Each size is drawn afresh by programEmblem(size) into hicolor/<size>x<size>/apps under the
    // same icon name.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = root.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size));
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
        if (!app::programEmblem(size).save(file, "PNG"))
            return fail(file);
    }
    return 0;
}
