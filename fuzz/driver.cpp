// Runs a fuzz target as a test, built with the normal compiler: first every input of its corpus and
// its made seeds, then mutations of the corpus for a bounded number of iterations and time. The
// mutations follow from one seed, printed, so a failure can be run again; the input that failed is
// also saved beside the test. libFuzzer does the same far better for long runs (see the README).

#include "fuzzing.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// VESPERINE_ASAN is set when the build uses AddressSanitizer, detected by clang's __has_feature or
// by GCC's __SANITIZE_ADDRESS__. It chooses the sanitizer death callback over the driver's own
// fatal-signal handlers.
#define VESPERINE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VESPERINE_ASAN 1
#endif
#ifdef VESPERINE_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The input being run, and where it goes when the run dies: written from a signal handler, so
// everything is ready beforehand.
const QByteArray *running = nullptr;
// These are fixed char buffers rather than QStrings because a signal handler may only use
// async-signal-safe calls. run() fills both with qstrncpy before each input, so a path longer than
// 4095 bytes is cut short.
char failurePath[4096];
char failureNote[8192];

// Writes the running input to failurePath using only open, write and close, then prints
// failureNote. Returns at once when no input is running, such as for a fault outside run().
void saveRunning()
{
    if (!running)
        return;
    const int fd = ::open(failurePath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        qsizetype done = 0;
        // write may take fewer bytes than asked, so the loop continues from `done`. A write that
        // returns 0 or an error stops it, keeping whatever part was already written.
        while (done < running->size()) {
            const ssize_t n = ::write(fd, running->constData() + done, size_t(running->size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fd);
    }
    const ssize_t ignored = ::write(STDERR_FILENO, failureNote, strlen(failureNote));
    (void)ignored;
}

// Handles the SIGALRM that run() arms with alarm(). It exits with status 70 through _exit, which
// skips the destructors and atexit handlers that a signal handler must not run.
void onHang(int)
{
    static const char text[] = "\nOne input has run longer than --hang-seconds allows.\n";
    // sizeof text - 1 leaves out the terminating null.
    const ssize_t ignored = ::write(STDERR_FILENO, text, sizeof text - 1);
    (void)ignored;
    saveRunning();
    ::_exit(70);
}

void catchFailures()
{
    // SIGALRM is set in both builds, because the driver's own alarm is what notices a hang.
    std::signal(SIGALRM, onHang);
#ifdef VESPERINE_ASAN
    // The sanitizers catch the faults themselves, report them, and call this before the end.
    __sanitizer_set_death_callback(saveRunning);
#else
    // After saving the input, this restores the default action and raises the same signal again,
    // so the process still ends by that signal with its usual status. A lambda without captures
    // converts to the plain function pointer that sa_handler needs.
    static const auto onFatalSignal = [](int sig) {
        saveRunning();
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    };
    // A stack overflow (a deeply nested file) needs a stack of its own to report on.
    static char altStack[1 << 16];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_handler = onFatalSignal;
    // SA_ONSTACK runs the handler on altStack. Without it, a SIGSEGV caused by an exhausted stack
    // would have no room to call saveRunning, and the input would not be saved.
    sa.sa_flags = SA_ONSTACK;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(sig, &sa, nullptr);
#endif
}

// Tokens from an AFL/libFuzzer dictionary file: lines `name="value"` or `"value"`, with \\, \" and
// \xNN escapes.
QList<QByteArray> readDictionary(const QString &path)
{
    QList<QByteArray> tokens;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return tokens;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        // `open` is the first quote. Lines starting with '#', lines without a quote, and lines
        // that do not end in a quote are skipped, as is a lone quote (fewer than 2 bytes from
        // `open`). A line of just "" gives an empty token, which is dropped below.
        const qsizetype open = line.indexOf('"');
        if (line.startsWith('#') || open < 0 || !line.endsWith('"') || line.size() - open < 2)
            continue;
        // For `kw="a\x41"`, open is 3 and body is `a\x41`, the text between the first and last
        // quote.
        const QByteArray body = line.mid(open + 1, line.size() - open - 2);
        QByteArray token;
        for (qsizetype i = 0; i < body.size(); ++i) {
            // A backslash as the last byte of the body is kept as it is.
            if (body[i] != '\\' || i + 1 == body.size()) {
                token += body[i];
            } else if (body[i + 1] == 'x' && i + 3 < body.size()) {
                token += char(body.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else {
                token += body[++i];
            }
        }
        if (!token.isEmpty())
            tokens << token;
    }
    return tokens;
}

// Every choice comes from one QRandomGenerator64 seeded once. The same seed, bases, dictionary and
// maximum length therefore give the same sequence of inputs, which is what makes the printed seed
// reproduce a failure.
class Mutator {
public:
    Mutator(quint64 seed, QList<QByteArray> dictionary, qsizetype maxLength)
        : rng_(seed), dictionary_(std::move(dictionary)), maxLength_(maxLength) {}

    // The corpus must not be empty: below(0) returns 0, and corpus[0] would then be out of range.
    // The length is cut only after all 1 to 6 steps, so an input may grow beyond maxLength_ in
    // between; one step of case 5 alone can add 3200 bytes.
    QByteArray mutate(const QList<QByteArray> &corpus)
    {
        QByteArray out = corpus[below(corpus.size())];
        const int steps = 1 + below(6);
        for (int i = 0; i < steps; ++i)
            step(out, corpus);
        if (out.size() > maxLength_)
            out.truncate(maxLength_);
        return out;
    }

private:
    // Returns a number from 0 to n - 1, or 0 when n is 0 or less.
    int below(qsizetype n) { return n <= 0 ? 0 : int(rng_.bounded(quint32(n))); }
    // A position from 0 to size inclusive, so an insertion can also land at the end.
    qsizetype at(const QByteArray &b) { return below(b.size() + 1); }
    QByteArray token()
    {
        static const QList<QByteArray> numbers{"0", "-1", "1", "255", "65536", "2147483647", "-2147483648",
                                               "4294967296", "9223372036854775807", "1e308", "NaN", "30000"};
        // With a dictionary, two choices in three take a dictionary token; otherwise, and always
        // without a dictionary, a token is one of the built-in numbers.
        if (!dictionary_.isEmpty() && below(3) != 0)
            return dictionary_[below(dictionary_.size())];
        return numbers[below(numbers.size())];
    }

    void step(QByteArray &b, const QList<QByteArray> &corpus)
    {
        // There are ten equally likely cases. Inserting a token owns two of them (6 and 7), so it
        // happens one step in five.
        switch (below(10)) {
        case 0: // flip a bit
            if (!b.isEmpty())
                b[below(b.size())] ^= char(1 << below(8));
            break;
        case 1: { // a byte of the edges of its range
            static const char edges[] = {0, 1, 0x7f, char(0x80), char(0xff), '\n', '"', '\\'};
            if (!b.isEmpty())
                b[below(b.size())] = edges[below(sizeof edges)];
            break;
        }
        case 2: { // insert random bytes
            QByteArray r(1 + below(8), Qt::Uninitialized);
            for (char &c : r)
                c = char(below(256));
            b.insert(at(b), r);
            break;
        }
        case 3: // remove a run
            if (!b.isEmpty()) {
                // The run is 1 to min(remaining, 64) bytes, so it never passes the end. For size
                // 10 and from 7, between 1 and 3 bytes go.
                const qsizetype from = below(b.size());
                b.remove(from, 1 + below(std::min<qsizetype>(b.size() - from, 64)));
            }
            break;
        case 4: // copy a run elsewhere
            if (!b.isEmpty()) {
                const qsizetype from = below(b.size());
                // mid copies the run before insert changes b, so the source is never read while it
                // is being moved.
                b.insert(at(b), b.mid(from, 1 + below(std::min<qsizetype>(b.size() - from, 64))));
            }
            break;
        case 5: // repeat a run many times, which is how nesting and long texts come about
            if (!b.isEmpty()) {
                const qsizetype from = below(b.size());
                const QByteArray run = b.mid(from, 1 + below(std::min<qsizetype>(b.size() - from, 8)));
                // The copies go in at `from`, before the run itself: 1 to 400 copies of a run of 1
                // to 8 bytes.
                b.insert(from, run.repeated(1 + below(400)));
            }
            break;
        case 6: // insert a token
        case 7:
            b.insert(at(b), token());
            break;
        case 8: { // write a token over what is there
            const QByteArray t = token();
            const qsizetype pos = at(b);
            // This overwrites as many bytes as the token has, stopping at the end of b, so the
            // rest of the token extends it. "abcdef" with pos 4 and token "65536" replaces 2 bytes
            // and gives "abcd65536".
            b.replace(pos, std::min<qsizetype>(t.size(), b.size() - pos), t);
            break;
        }
        default: { // splice in a part of another input
            // `other` may be the same base that b came from. The splice takes 1 to all of the
            // bytes from `from` to the end.
            const QByteArray &other = corpus[below(corpus.size())];
            if (!other.isEmpty()) {
                const qsizetype from = below(other.size());
                b.insert(at(b), other.mid(from, 1 + below(other.size() - from)));
            }
            break;
        }
        }
    }

    QRandomGenerator64 rng_;
    QList<QByteArray> dictionary_;
    qsizetype maxLength_;
};

// `name` is the path as given, used in messages and in the name of the saved failure file.
struct Input {
    QString name;
    QByteArray bytes;
};

} // namespace

int main(int argc, char **argv)
{
    // The program's own file name, used in messages and in the names of saved failure files.
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs the fuzz target over files, folders of them and mutations."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("inputs"), QStringLiteral("Input files and corpus folders."));
    const QCommandLineOption iterationsOpt(QStringLiteral("iterations"), QStringLiteral("Mutations to run (0: none)."), QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption secondsOpt(QStringLiteral("seconds"), QStringLiteral("Stop mutating after this time."), QStringLiteral("s"), QStringLiteral("0"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Seed of the mutations (default: a new one)."), QStringLiteral("n"));
    const QCommandLineOption dictOpt(QStringLiteral("dict"), QStringLiteral("Dictionary of tokens for the mutations."), QStringLiteral("file"));
    const QCommandLineOption maxLenOpt(QStringLiteral("max-len"), QStringLiteral("Largest mutated input in bytes."), QStringLiteral("n"), QStringLiteral("1048576"));
    const QCommandLineOption hangOpt(QStringLiteral("hang-seconds"), QStringLiteral("Longest one input may run."), QStringLiteral("s"), QStringLiteral("600"));
    const QCommandLineOption pendingOpt(QStringLiteral("pending"), QStringLiteral("Also run the made seeds that wait for a fix."));
    const QCommandLineOption noMadeOpt(QStringLiteral("no-made-seeds"), QStringLiteral("Leave out the made seeds."));
    const QCommandLineOption writeOpt(QStringLiteral("write-seeds"), QStringLiteral("Write the made seeds into a folder and end."), QStringLiteral("folder"));
    parser.addOptions({iterationsOpt, secondsOpt, seedOpt, dictOpt, maxLenOpt, hangOpt, pendingOpt, noMadeOpt, writeOpt});
    // process prints help or an error about an unknown option and ends the process itself.
    parser.process(arguments);

    // The application object exists before any seed is made or the target runs.
    fuzzing::ensureApplication();
    std::vector<fuzzing::MadeSeed> made = parser.isSet(noMadeOpt) ? std::vector<fuzzing::MadeSeed>() : fuzzing::madeSeeds();
    const bool withPending = parser.isSet(pendingOpt);
    // Pending seeds are dropped unless --pending is given. --no-made-seeds has already emptied the
    // list.
    made.erase(std::remove_if(made.begin(), made.end(), [&](const fuzzing::MadeSeed &s) { return s.pending && !withPending; }),
               made.end());

    // This writes only the seeds left after the filter above, runs nothing, and ends with 2 at the
    // first seed that cannot be written.
    if (parser.isSet(writeOpt)) {
        const QDir out(parser.value(writeOpt));
        QDir().mkpath(out.path());
        for (const fuzzing::MadeSeed &s : made) {
            QFile f(out.filePath(QLatin1String(s.name)));
            if (!f.open(QIODevice::WriteOnly) || f.write(s.make()) < 0) {
                std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(self), qPrintable(f.fileName()));
                return 2;
            }
        }
        return 0;
    }

    QList<Input> corpus;
    // A folder adds its regular files, sorted by name, without descending into subfolders. Any
    // file that cannot be read ends the program with 2 before any input has run.
    for (const QString &arg : parser.positionalArguments()) {
        const QFileInfo fi(arg);
        QStringList files;
        if (fi.isDir())
            for (const QString &name : QDir(arg).entryList(QDir::Files, QDir::Name))
                files << QDir(arg).filePath(name);
        else
            files << arg;
        for (const QString &path : files) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot read %s\n", qPrintable(self), qPrintable(path));
                return 2;
            }
            corpus << Input{path, f.readAll()};
        }
    }

    // The seed is fixed before anything runs. Text that is not a number gives 0.
    const quint64 seed = parser.isSet(seedOpt) ? parser.value(seedOpt).toULongLong() : QRandomGenerator::global()->generate64();
    // With 0, alarm(0) arms nothing, so an input may then run for any length of time.
    const int hangSeconds = parser.value(hangOpt).toInt();
    catchFailures();
    // The path and note are filled in, and `running` is set, before the alarm is armed, because a
    // handler may fire at any point while `running` is set. Clearing it afterwards means a fault
    // outside the target saves nothing. Failure files go in the current directory.
    auto run = [&](const QByteArray &bytes, const QString &what, const QString &saveAs) {
        const QString file = QDir::current().absoluteFilePath(saveAs);
        // QFile::encodeName gives the bytes that ::open expects for the path.
        qstrncpy(failurePath, QFile::encodeName(file).constData(), sizeof failurePath);
        qstrncpy(failureNote,
                 QStringLiteral("\n%1 failed on %2; the input is saved as %3 (run it again: %1 %3)\n")
                     .arg(self, what, file).toLocal8Bit().constData(),
                 sizeof failureNote);
        running = &bytes;
        alarm(unsigned(hangSeconds));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        alarm(0);
        running = nullptr;
    };

    for (const Input &in : std::as_const(corpus)) {
        std::printf("%s (%lld bytes)\n", qPrintable(in.name), qlonglong(in.bytes.size()));
        // Flushing before the run puts the name on screen even when the target crashes, since
        // _exit and raise do not flush stdio.
        std::fflush(stdout);
        run(in.bytes, in.name, QStringLiteral("failed-%1-%2").arg(self, QFileInfo(in.name).fileName()));
    }
    for (const fuzzing::MadeSeed &s : made) {
        const QByteArray bytes = s.make();
        std::printf("made seed %s (%lld bytes)%s\n", s.name, qlonglong(bytes.size()), s.pending ? " (pending)" : "");
        std::fflush(stdout);
        run(bytes, QStringLiteral("made seed ") + QLatin1String(s.name), QStringLiteral("failed-%1-%2").arg(self, QLatin1String(s.name)));
    }

    const int iterations = parser.value(iterationsOpt).toInt();
    // Iterations and seconds both bound the loop, and the first one reached ends it; 0 seconds
    // means no time limit. For example, --seconds 1.5 gives 1500 ms. The time is checked only
    // before each mutation, so the last one may run past the limit.
    const qint64 limitMs = qint64(parser.value(secondsOpt).toDouble() * 1000);
    int done = 0;
    // Without corpus inputs there is nothing to mutate; made seeds are never used as bases.
    if (iterations > 0 && !corpus.isEmpty()) {
        // Reproducing also needs the same inputs, --dict and --max-len, because the mutator draws
        // from all of them.
        std::printf("mutating with seed %llu (run again: %s --seed %llu --iterations %d ...)\n", qulonglong(seed),
                    qPrintable(self), qulonglong(seed), iterations);
        std::fflush(stdout);
        QList<QByteArray> bases;
        for (const Input &in : std::as_const(corpus))
            bases << in.bytes;
        // A dictionary that cannot be read gives an empty list, so only the built-in numbers are
        // used.
        Mutator mutator(seed, parser.isSet(dictOpt) ? readDictionary(parser.value(dictOpt)) : QList<QByteArray>(),
                        parser.value(maxLenOpt).toLongLong());
        QElapsedTimer clock;
        clock.start();
        for (; done < iterations && (limitMs <= 0 || clock.elapsed() < limitMs); ++done) {
            const QByteArray input = mutator.mutate(bases);
            // The mutation's number `done` names its saved file, failed-<self>-<seed>-<done>.
            run(input, QStringLiteral("mutation %1 of seed %2").arg(done).arg(seed),
                QStringLiteral("failed-%1-%2-%3").arg(self).arg(seed).arg(done));
        }
    }
    // This line is reached only when no input ended the process. `done` is the number of mutations
    // actually run, which may be fewer than --iterations when time runs out.
    std::printf("%s: %lld inputs, %lld made seeds and %d mutations ran without a fault\n", qPrintable(self),
                qlonglong(corpus.size()), qlonglong(made.size()), done);
    return 0;
}
