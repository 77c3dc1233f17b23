#include "core/deckfolder/tomlfile.h"

#include "core/store/filemode.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace deckfolder {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Walks a TOML text the way a reader takes it apart, only far enough to know where keys, headers,
// strings and brackets are.
class DepthCount {
public:
    DepthCount(std::string_view text, int limit) : s_(text), limit_(limit) {}

    int run()
    {
        while (!over()) {
            skipBlanks(true);
            if (i_ >= s_.size())
                break;
            if (s_[i_] == '[') {
                // [table] or [[array.of.tables]], whose tables lie one level further down.
                const bool array = i_ + 1 < s_.size() && s_[i_ + 1] == '[';
                i_ += array ? 2 : 1;
                base_ = keyParts(']') + (array ? 1 : 0);
                reach(base_);
                skipLine();
                continue;
            }
            const int depth = base_ + keyParts('=');
            if (reach(depth) || at() != '=')
                return deepest_; // past the limit, or not TOML: a reader stops here
            ++i_;
            if (!value(depth))
                return deepest_;
            skipLine();
        }
        return deepest_;
    }

private:
    struct Open {
        char bracket; // '{' or '['
        int depth;    // of its members
    };
    enum class Next { Value, Key, After };

    char at() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    bool over() const { return deepest_ > limit_; }
    bool reach(int depth)
    {
        deepest_ = std::max(deepest_, depth);
        return over();
    }

    void skipLine()
    {
        while (i_ < s_.size() && s_[i_] != '\n')
            ++i_;
    }

    // Blanks and comments, and line ends too where a value may go on over lines.
    void skipBlanks(bool lines)
    {
        while (i_ < s_.size()) {
            if (isBlank(s_[i_]) || (lines && s_[i_] == '\n'))
                ++i_;
            else if (s_[i_] == '#')
                skipLine();
            else
                break;
        }
    }

    // From its opening quote to past its end; a one-line string ends with its line at the latest.
    void skipString()
    {
        const char q = s_[i_];
        const bool basic = q == '"';
        const auto tripled = [&] { return i_ + 2 < s_.size() && s_[i_] == q && s_[i_ + 1] == q && s_[i_ + 2] == q; };
        if (tripled()) {
            i_ += 3;
            while (i_ < s_.size()) {
                if (basic && s_[i_] == '\\') {
                    i_ += 2;
                } else if (tripled()) {
                    i_ += 3;
                    // Up to two quotes just before the closing three are still part of the string.
                    for (int k = 0; k < 2 && at() == q; ++k)
                        ++i_;
                    return;
                } else {
                    ++i_;
                }
            }
            return;
        }
        ++i_;
        while (i_ < s_.size() && s_[i_] != '\n') {
            if (basic && s_[i_] == '\\') {
                i_ += 2;
                continue;
            }
            if (s_[i_++] == q)
                return;
        }
    }

    // A key up to `stop` or the end of its line: how many dotted parts it has.
    int keyParts(char stop)
    {
        int parts = 1;
        while (i_ < s_.size() && s_[i_] != stop && s_[i_] != '\n') {
            if (s_[i_] == '"' || s_[i_] == '\'') {
                skipString();
            } else {
                parts += s_[i_] == '.';
                ++i_;
            }
        }
        return parts;
    }

    // A value at `depth` with the inline tables and arrays inside it; false once counting is over.
    bool value(int depth)
    {
        std::vector<Open> open;
        Next next = Next::Value;
        for (;;) {
            switch (next) {
            case Next::Value:
                skipBlanks(!open.empty());
                if (at() == ']' && !open.empty() && open.back().bracket == '[') {
                    ++i_; // an empty array, or a comma before its end
                    open.pop_back();
                    next = Next::After;
                } else if (at() == '{') {
                    ++i_;
                    open.push_back({'{', depth});
                    next = Next::Key;
                } else if (at() == '[') {
                    ++i_;
                    open.push_back({'[', ++depth});
                    if (reach(depth))
                        return false;
                } else {
                    if (at() == '"' || at() == '\'')
                        skipString();
                    else // a number, date or boolean
                        while (i_ < s_.size() && !std::strchr(",]}#\n", s_[i_]))
                            ++i_;
                    next = Next::After;
                }
                break;
            case Next::Key:
                skipBlanks(true);
                if (at() == '}') {
                    ++i_;
                    open.pop_back();
                    next = Next::After;
                    break;
                }
                depth = open.back().depth + keyParts('=');
                if (reach(depth) || at() != '=')
                    return false;
                ++i_;
                next = Next::Value;
                break;
            case Next::After:
                if (open.empty())
                    return true;
                skipBlanks(true);
                if (at() == ',') {
                    ++i_;
                    depth = open.back().depth;
                    next = open.back().bracket == '{' ? Next::Key : Next::Value;
                } else if (at() != '\0' && at() == (open.back().bracket == '{' ? '}' : ']')) {
                    ++i_;
                    open.pop_back();
                } else {
                    return false; // not TOML: a reader stops here
                }
                break;
            }
        }
    }

    std::string_view s_;
    const int limit_;
    size_t i_ = 0;
    int base_ = 0;    // depth of the table the last header opened
    int deepest_ = 0;
};

} // namespace

int tomlDepth(std::string_view text, int limit) { return DepthCount(text, limit).run(); }

TomlRead readToml(const QString &path, const QString &name)
{
    TomlRead r;
    const store::OpenedFile opened = store::openRegularFile(path);
    if (!opened.ok()) {
        r.error = opened.special ? QCoreApplication::translate("DeckFolder", "%1 %2.", "a file name, then why it is not read")
                                       .arg(name, opened.error)
                                 : QCoreApplication::translate("DeckFolder", "%1 cannot be read.").arg(name);
        return r;
    }
    const QByteArray bytes = opened.file->read(kMaxTomlBytes + 1);
    if (bytes.size() > kMaxTomlBytes) {
        r.error = QCoreApplication::translate("DeckFolder", "%1 is too large.").arg(name);
        return r;
    }
    if (opened.file->error() != QFileDevice::NoError) {
        r.error = QCoreApplication::translate("DeckFolder", "%1 cannot be read.").arg(name);
        return r;
    }
    const std::string_view text(bytes.constData(), size_t(bytes.size()));
    if (tomlDepth(text) > kMaxTomlDepth) {
        r.error = QCoreApplication::translate("DeckFolder", "%1 nests its tables or keys more than %2 levels deep.")
                      .arg(name)
                      .arg(kMaxTomlDepth);
        return r;
    }
    try {
        r.table = toml::parse(text);
    } catch (const toml::parse_error &e) {
        r.error = QCoreApplication::translate("DeckFolder", "%1 is not a TOML file (line %2: %3).")
                      .arg(name)
                      .arg(e.source().begin.line)
                      .arg(QString::fromUtf8(e.description().data(), qsizetype(e.description().size())));
    }
    return r;
}

} // namespace deckfolder
