#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class QTextCursor;
class QTextDocument;

// The written report of a reading. It is built only by appending, with the four operations a rich
// text box offers (insert, bold, colour, paragraph alignment), into a list of runs that tests read
// without widgets and that render() appends to a document.
namespace report {

enum class Align { Left, Centre };

// One insertion, with the format in force when it was made.
struct Run {
    QString text;
    bool bold = false;
    QColor colour = Qt::black;
    Align align = Align::Left;
    QString href; // the address the text links to on screen; empty: none
    bool operator==(const Run &) const = default;
};

inline const QString kLineBreak = QStringLiteral("\r\n");
inline const QString kSeparator = QString(31, QLatin1Char('_'));
inline const QColor kBlue = QColor(0, 0, 255);
inline const QColor kBlack = QColor(0, 0, 0);

class Writer {
public:
    void insert(const QString &text);
    void bold(bool on) { bold_ = on; }
    void colour(const QColor &c) { colour_ = c; }
    // The alignment of the paragraph being written and of those that follow.
    void align(Align a) { align_ = a; }
    // The address the text inserted next links to; empty ends the link.
    void link(const QString &href) { href_ = href; }

    const QVector<Run> &runs() const { return runs_; }
    // Hands over the runs written since the last take, so a report can be shown block by block.
    QVector<Run> take();

private:
    QVector<Run> runs_;
    bool bold_ = false;
    QColor colour_ = kBlack;
    Align align_ = Align::Left;
    QString href_;
};

// The card fields a position block shows; a missing row gives empty fields.
struct Card {
    QString card;
    QString keyword;
    QString normaldesc;
    QString reversedesc;
};

// The blocks, in the order a reading writes them. `forumAddress` is the address both the opening and
// the closing block point to; a bundled page shows by its readable name, which links to it.
void openingBlock(Writer &w, const QString &forumAddress);
void spreadHeading(Writer &w, const QString &spreadName, const QString &description);
// When the reading was cast, with which deck, how its cards were chosen when they were not cast at random
// (`how`, left out when empty), and the question asked (left out when none was).
void readingDetails(Writer &w, const QDateTime &when, const QString &deckName, const QString &how,
                    const QString &question);
// A built-in spread names the position by its title and meaning and shows no keyword.
void builtinPosition(Writer &w, const QString &position, const QString &meaning, const Card &card, bool reversed);
// A custom spread numbers the position (from 1) and shows the keyword.
void customPosition(Writer &w, int number, const Card &card, bool reversed);
// What the reader wrote down later: for whom the reading was, its tags, what came of it (`outcome`, empty
// while that is open) and the dated follow-up notes. Left out when there is none of it.
struct FollowUpNote {
    QDate date;
    QString text;
};
void followUpBlock(Writer &w, const QString &querent, const QStringList &tags, const QString &outcome,
                   const QList<FollowUpNote> &followUps);
void closingBlock(Writer &w, const QString &forumAddress);

// What a card laid in a reading says to someone who cannot see it: "Card 3: The Tower, reversed".
QString cardAlternative(int position, const QString &cardName, bool reversed);

// The promotion sentence of the opening block, naming the forum as `shownForum`.
QString promotion(const QString &shownForum);

// The runs' texts joined, line breaks as written.
QString plainText(const QVector<Run> &runs);
// Neighbouring runs of the same format joined into one, as a document stores them.
QVector<Run> merged(const QVector<Run> &runs);

// Appends the runs at the cursor: every line break starts a new paragraph, which takes the alignment
// in force. Black text takes the text colour of the box it is shown in, and blue is made a blue that
// reads on `background`, the box's base colour.
void render(const QVector<Run> &runs, QTextCursor &cursor, const QColor &background = Qt::white);
// Gives the blue text of a rendered report the blue that reads on `background` (paper is white).
void recolour(QTextDocument &doc, const QColor &background);

} // namespace report
