// Spreads shared as JSON: the input is the file a user imports as a spread. Whatever the reader takes
// must be a spread the program could have made: a name, 1 to the most positions, texts within the
// limit, and every card on the designer's canvas with no card lying on another.

#include "fuzzing.h"

#include "core/app/readinglimits.h"
#include "core/exchange/spreadjson.h"
#include "core/store/safecopy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// abort raises SIGABRT, which the driver's handlers or libFuzzer treat as a crash, so an input
// that breaks a rule is saved like one that faults.
[[noreturn]] void fault(const char *what)
{
    std::fprintf(stderr, "spreadjson: %s\n", what);
    std::abort();
}

// Positions are laid on a grid three wide: p = 4 gives x 1 and y 1.
QByteArray spreadsOf(int spreads, int positions)
{
    QJsonArray list;
    for (int s = 0; s < spreads; ++s) {
        QJsonArray places;
        for (int p = 0; p < positions; ++p)
            places << QJsonObject{{"number", p + 1}, {"name", "P"}, {"x", p % 3}, {"y", p / 3}};
        list << QJsonObject{{"name", QStringLiteral("S%1").arg(s)}, {"positions", places}};
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

} // namespace

namespace fuzzing {

std::vector<MadeSeed> madeSeeds()
{
    return {
        {"ten-thousand-positions", [] { return spreadsOf(1, 10000); }},
        {"hundred-spreads-of-the-most-positions", [] { return spreadsOf(100, readinglimits::kMaxPositions); }},
        {"nested-a-million-deep", [] { return QByteArray(1000000, '[') + QByteArray(1000000, ']'); }},
        {"nine-megabytes", [] { return "[\"" + QByteArray(9 << 20, 'x') + "\"]"; }},
    };
}

} // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::ensureApplication();
    const exchange::SpreadJsonRead r =
        exchange::readSpreadJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Faults when ok() and an empty spread list agree, that is, both true or both false.
    if (r.ok() == r.spreads.isEmpty())
        fault("a file is either refused with a reason or gives spreads");
    if (r.spreads.size() > exchange::kMaxSpreadsInFile)
        fault("more spreads than a file may bring");
    for (const exchange::SpreadDraft &s : r.spreads) {
        const int n = int(s.positions.size());
        if (s.name.trimmed().isEmpty() || s.name.size() > store::kMaxForeignText
            || s.description.size() > store::kMaxForeignText)
            fault("a name or description beyond the rules");
        if (n < 1 || n > readinglimits::kMaxPositions)
            fault("a spread with a number of positions the program cannot read");
        // Each card's whole box, not just its corner, must lie inside the canvas given for n
        // positions.
        const QSize canvas = readinglimits::canvasTwips(n);
        for (int i = 0; i < n; ++i) {
            const spreads::NewPosition &p = s.positions.at(i);
            if (p.meaning.size() > store::kMaxForeignText || p.meaning.contains(QChar(0)))
                fault("a meaning beyond the rules");
            if (!(p.place.left >= 0 && p.place.top >= 0 && p.place.left + kCardBoxWidthTwips <= canvas.width()
                  && p.place.top + kCardBoxHeightTwips <= canvas.height()))
                fault("a card off the canvas");
            // Each position is compared with every earlier one. Two overlap only when both offsets
            // are smaller than the box size, so cards that exactly touch edges pass, while left 0
            // and left kCardBoxWidthTwips - 1 at the same top fault.
            for (int j = 0; j < i; ++j) {
                const spreads::PositionRow &q = s.positions.at(j).place;
                if (std::abs(p.place.left - q.left) < kCardBoxWidthTwips && std::abs(p.place.top - q.top) < kCardBoxHeightTwips)
                    fault("two cards on one another");
            }
        }
    }
    // Every input that breaks no rule ends here with 0.
    return 0;
}
