// Typing a 30-character password into the deck library's password box: a protected deck (its stored
// Argon2id hash is checked off the interface thread) against an unprotected one (nothing to check),
// measured alternately in the same run. Prints the medians of the typing itself, its ratio, how long
// after the last keystroke the protected deck opens, and what checking every keystroke on the
// interface thread would cost instead.
#include "benchutil.h"

#include "core/app/paths.h"
#include "core/decks/deckfiles.h"
#include "core/store/passwordcheck.h"
#include "core/store/passwords.h"
#include "ui/common/forms.h"
#include "ui/common/msgbox.h"
#include "ui/decks/decklibrary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kPassword = QStringLiteral("correct horse battery staple 9"); // 30 characters

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

struct Typing {
    double typing = 0;   // the keystrokes themselves, as the interface thread spends them
    double unlocked = 0; // from the last keystroke until Next opens
};

Typing typeInto(DeckLibrary *lib, const QString &deckName)
{
    auto *list = lib->findChild<QTreeWidget *>(QStringLiteral("lstDeckNames"));
    auto *box = lib->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
    auto *next = lib->findChild<QPushButton *>(QStringLiteral("cmdNext"));
    auto *check = lib->findChild<PasswordCheck *>(QStringLiteral("passwordCheck"));
    const QList<QTreeWidgetItem *> found = list->findItems(deckName, Qt::MatchExactly);
    lib->lstDeckNames_Click(found.first());
    box->clear();
    const auto idle = [check] { return !check->busy(); };
    if (!QTest::qWaitFor(idle))
        std::fprintf(stderr, "a password check did not finish\n");
    box->setFocus();
    Typing t;
    QElapsedTimer clock;
    clock.start();
    QTest::keyClicks(box, kPassword);
    t.typing = msSince(clock);
    clock.restart();
    if (!QTest::qWaitFor([next] { return next->isEnabled(); }, 10000))
        std::fprintf(stderr, "%s did not open\n", qPrintable(deckName));
    t.unlocked = msSince(clock);
    if (!QTest::qWaitFor(idle))
        std::fprintf(stderr, "a password check did not finish\n");
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 11;
    QTemporaryDir data;
    if (!benchutil::useFreshDataFolder(data.path()))
        return 1;
    setMsgResponder([](const ShownMessage &) { return MsgAnswer::OK; });
    const QString lockedFile = decks::createDeck({QStringLiteral("Locked"), QStringLiteral("3"), QString(), kPassword}).dbName;
    if (lockedFile.isEmpty() || decks::createDeck({QStringLiteral("Open"), QStringLiteral("3"), QString(), QString()}).dbName.isEmpty())
        return 1;

    auto *lib = forms::get<DeckLibrary>();
    lib->show();
    std::vector<double> locked, open, unlocked;
    for (int i = 0; i < runs; ++i) {
        const Typing a = typeInto(lib, QStringLiteral("Locked"));
        const Typing b = typeInto(lib, QStringLiteral("Open"));
        locked.push_back(a.typing);
        unlocked.push_back(a.unlocked);
        open.push_back(b.typing);
    }
    const QString stored = decks::readHeader(lockedFile).password;
    constexpr int kSample = 5;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kSample; ++i)
        passwords::matches(stored, kPassword.left(i + 1));
    const double perCheck = msSince(clock) / kSample;

    const double ml = median(locked), mo = median(open);
    std::printf("typing 30 characters into the deck library's password box (median of %d)\n", runs);
    std::printf("  protected deck           : %8.1f ms\n", ml);
    std::printf("  unprotected deck         : %8.1f ms\n", mo);
    std::printf("  ratio                    : %8.2f\n", ml / mo);
    std::printf("  protected opens after    : %8.1f ms (from the last keystroke)\n", median(unlocked));
    std::printf("  one Argon2id check       : %8.1f ms (30 on the interface thread: %.0f ms)\n", perCheck, perCheck * 30);
    forms::unload(lib);
    return 0;
}
