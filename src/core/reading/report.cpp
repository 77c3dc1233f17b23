/*
 * Builds a reading's report as a flat list of formatted runs, then turns those runs into rich
 * text. The Writer keeps the current bold, colour, alignment and link, and stamps them on every
 * insert. The block functions change that state, insert their text, and most of them end with
 * closeBlock's separator line. Because format state carries over from one block to the next, each
 * block sets whatever it relies on. take() hands over the runs written so far, and merged and
 * plainText read them without widgets. render appends the runs at a cursor and tags blue text, so
 * that recolour can later give it a blue that suits another background.
 */
#include "core/reading/report.h"

#include "core/app/contrast.h"
#include "core/app/language.h"
#include "core/links/pages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QCoreApplication>

namespace report {

// Each insert copies the format in force at that moment, so a format change only affects text
// inserted after it. No joining happens here: two inserts with the same format stay two runs until
// merged() joins them.
void Writer::insert(const QString &text) { runs_.push_back({text, bold_, colour_, align_, href_}); }

QVector<Run> Writer::take()
{
    // Swapping with an empty vector empties the writer's runs but keeps its bold, colour,
    // alignment and link. The next block therefore continues in the format the last one left.
    QVector<Run> out;
    out.swap(runs_);
    return out;
}

namespace {
void closeBlock(Writer &w)
{
    // The separator line takes whatever format is in force. After the opening block it is plain
    // but still centred, because that block never sets the alignment back.
    w.insert(kLineBreak);
    w.insert(kSeparator);
    w.insert(kLineBreak);
}

// A line that starts with a bold label.
void labelled(Writer &w, const QString &label, const QString &value)
{
    // The label starts a new line and the value follows it on the same line. Bold is left off
    // afterwards, whatever it was before the call.
    w.bold(true);
    w.insert(kLineBreak + label);
    w.bold(false);
    w.insert(value);
}

// A web address links by itself wherever the report goes; a bundled page's name is given its link.
void insertAddress(Writer &w, const QString &address)
{
    // The address and its shown form are compared: when they are equal, no href is set; otherwise
    // the readable name links to the full address. The link is cleared right after, so the next
    // inserted text does not link.
    const QString shown = links::shownAddress(address);
    w.link(shown == address ? QString() : address);
    w.insert(kLineBreak + shown);
    w.link(QString());
}
} // namespace

QString promotion(const QString &shownForum)
{
    // The forum's name is joined between two separately translated halves, so it always sits
    // between them.
    return QCoreApplication::translate("Report", "Share your readings, decks and spreads with fellow readers through ") + shownForum
        + QCoreApplication::translate("Report", ", where every question about the cards finds company.");
}

void openingBlock(Writer &w, const QString &forumAddress)
{
    // Bold and centring are set first, so the promotion, "Visit", the address and "Now" all share
    // them. Blue applies only around the address.
    w.bold(true);
    w.align(Align::Centre);
    w.insert(promotion(links::shownAddress(forumAddress)));
    w.insert(kLineBreak + QCoreApplication::translate("Report", "Visit"));
    w.colour(kBlue);
    insertAddress(w, forumAddress);
    w.colour(kBlack);
    w.insert(kLineBreak + QCoreApplication::translate("Report", "Now"));
    w.bold(false);
    closeBlock(w);
}

void spreadHeading(Writer &w, const QString &spreadName, const QString &description)
{
    // Left alignment is set again here because the opening block left the text centred. The
    // position blocks set no alignment and inherit this one.
    w.align(Align::Left);
    w.bold(true);
    w.insert(kLineBreak + QCoreApplication::translate("Report", "Spread Type - ") + spreadName);
    w.bold(false);
    w.insert(kLineBreak + description);
    closeBlock(w);
}

void readingDetails(Writer &w, const QDateTime &when, const QString &deckName, const QString &how,
                    const QString &question)
{
    w.align(Align::Left);
    labelled(w, QCoreApplication::translate("Report", "Cast on: "), language::dateTime(when));
    labelled(w, QCoreApplication::translate("Report", "Deck: "), deckName);
    // An empty `how` writes no Cards line. A question made only of blanks is left out as well,
    // because it is tested after trimming.
    if (!how.isEmpty())
        labelled(w, QCoreApplication::translate("Report", "Cards: "), how);
    if (!question.trimmed().isEmpty())
        labelled(w, QCoreApplication::translate("Report", "Question: "), question.trimmed());
    closeBlock(w);
}

void builtinPosition(Writer &w, const QString &position, const QString &meaning, const Card &card, bool reversed)
{
    w.bold(true);
    w.insert(kLineBreak + position);
    w.bold(false);
    w.insert(kLineBreak + meaning);
    w.bold(true);
    // Two line breaks leave an empty line before the bold card name. The description that follows
    // is the reversed one exactly when `reversed` is set.
    w.insert(kLineBreak + kLineBreak + card.card + (reversed ? QStringLiteral(" - Reversed") : QString()));
    w.bold(false);
    w.insert(kLineBreak + (reversed ? card.reversedesc : card.normaldesc));
    closeBlock(w);
}

void customPosition(Writer &w, int number, const Card &card, bool reversed)
{
    w.bold(true);
    // The reversed mark goes on the "Card n" heading. The description heading further down names
    // which of the two descriptions follows.
    w.insert(kLineBreak + QCoreApplication::translate("Report", "Card ") + QString::number(number)
             + (reversed ? QCoreApplication::translate("Report", " - Reversed") : QString()));
    w.insert(kLineBreak + QCoreApplication::translate("Report", "Card Name"));
    w.bold(false);
    w.insert(kLineBreak + card.card);
    w.bold(true);
    w.insert(kLineBreak + QCoreApplication::translate("Report", "Keyword"));
    w.bold(false);
    w.insert(kLineBreak + card.keyword);
    w.bold(true);
    w.insert(kLineBreak + (reversed ? QCoreApplication::translate("Report", "Reverse Description") : QCoreApplication::translate("Report", "Normal Description")));
    w.bold(false);
    w.insert(kLineBreak + (reversed ? card.reversedesc : card.normaldesc));
    closeBlock(w);
}

void followUpBlock(Writer &w, const QString &querent, const QStringList &tags, const QString &outcome,
                   const QList<FollowUpNote> &followUps)
{
    // When all four are empty, nothing is written, not even the separator, so a reading without
    // follow-up adds no block.
    if (querent.isEmpty() && tags.isEmpty() && outcome.isEmpty() && followUps.isEmpty())
        return;
    w.align(Align::Left);
    if (!querent.isEmpty())
        labelled(w, QCoreApplication::translate("Report", "Read for: "), querent);
    if (!tags.isEmpty())
        labelled(w, QCoreApplication::translate("Report", "Tags: "), tags.join(QStringLiteral(", ")));
    if (!outcome.isEmpty())
        labelled(w, QCoreApplication::translate("Report", "Outcome: "), outcome);
    // The heading and each note's date go through labelled with an empty value, which makes them
    // bold lines. The extra line break puts an empty line before each of them.
    if (!followUps.isEmpty())
        labelled(w, kLineBreak + QCoreApplication::translate("Report", "Follow-up Notes"), QString());
    for (const FollowUpNote &f : followUps) {
        // Dates are written in ISO form (year-month-day), whatever language the program speaks.
        labelled(w, kLineBreak + f.date.toString(Qt::ISODate), QString());
        w.insert(kLineBreak + f.text);
    }
    closeBlock(w);
}

void closingBlock(Writer &w, const QString &forumAddress)
{
    // No closeBlock follows, so the report ends without a separator line.
    w.align(Align::Centre);
    w.bold(true);
    w.insert(kLineBreak + QCoreApplication::translate("Report", "Thank You for using Vesperine. Come spend some time with us online at "));
    w.colour(kBlue);
    insertAddress(w, forumAddress);
    // The full stop comes after insertAddress has cleared the link but before the colour goes back
    // to black. It is therefore blue but does not link.
    w.insert(QStringLiteral("."));
    w.colour(kBlack);
    w.insert(kLineBreak + QCoreApplication::translate("Report", "The best online discussion forum for every esoteric."));
    w.bold(false);
}

QString cardAlternative(int position, const QString &cardName, bool reversed)
{
    const QString card = QCoreApplication::translate("Report", "Card %1").arg(position);
    // A blank or whitespace-only card name gives just "Card 3". Otherwise the trimmed name is
    // followed by "upright" or "reversed".
    if (cardName.trimmed().isEmpty())
        return card;
    return QCoreApplication::translate("Report", "%1: %2, %3").arg(card, cardName.trimmed(), reversed ? QCoreApplication::translate("Report", "reversed") : QCoreApplication::translate("Report", "upright"));
}

QString plainText(const QVector<Run> &runs)
{
    QString out;
    // The line breaks stay "\r\n" exactly as the blocks wrote them.
    for (const Run &r : runs)
        out += r.text;
    return out;
}

QVector<Run> merged(const QVector<Run> &runs)
{
    QVector<Run> out;
    for (const Run &r : runs) {
        // Empty runs are dropped first, so they cannot split their neighbours. Runs join only when
        // all four format fields match. For example, ("a", bold), ("", plain), ("b", bold) become
        // one bold run "ab".
        if (r.text.isEmpty())
            continue;
        if (!out.isEmpty() && out.last().bold == r.bold && out.last().colour == r.colour
            && out.last().align == r.align && out.last().href == r.href)
            out.last().text += r.text;
        else
            out.push_back(r);
    }
    return out;
}

namespace {
// Marks the report's blue text, so that it can take another blue for another background.
constexpr int kBlueProperty = QTextFormat::UserProperty + 1;
} // namespace

void render(const QVector<Run> &runs, QTextCursor &cursor, const QColor &background)
{
    // Texts from deck files may break their lines any way.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    // Grouping every insertion into one edit block makes the whole report a single undo step.
    cursor.beginEditBlock();
    for (const Run &r : runs) {
        QTextBlockFormat block;
        block.setAlignment(r.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
        // The block format is merged into the paragraph the cursor is in before the run's text
        // goes in. A later run in the same paragraph with another alignment therefore changes the
        // whole paragraph.
        cursor.mergeBlockFormat(block);
        QTextCharFormat chars;
        chars.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
        // Blue becomes the readable blue for `background` and is tagged with kBlueProperty. Black
        // sets no foreground at all, so the box's own text colour shows. Any other colour is kept
        // as written.
        if (r.colour == kBlue) {
            chars.setForeground(readability::blueOn(background));
            chars.setProperty(kBlueProperty, true);
        } else if (r.colour != kBlack) {
            chars.setForeground(r.colour);
        }
        if (!r.href.isEmpty()) {
            chars.setAnchor(true);
            chars.setAnchorHref(r.href);
        }
        // "\r\n" is listed first in the pattern, so it counts as one break rather than two. For
        // example, "\r\nSpread" splits into "" and "Spread": a new paragraph with that text. An
        // empty piece inserts no text but still breaks the line.
        const QStringList lines = r.text.split(lineBreak);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                cursor.insertBlock();
            if (!lines[i].isEmpty())
                cursor.insertText(lines[i], chars);
        }
    }
    cursor.endEditBlock();
}

void recolour(QTextDocument &doc, const QColor &background)
{
    // Positions are collected first and changed in a second pass, so the formats are not altered
    // while their fragments are being walked. mergeCharFormat sets only the foreground, so the tag
    // stays and recolour can run again.
    QVector<QPair<int, int>> spans;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().boolProperty(kBlueProperty))
                spans.push_back({it.fragment().position(), it.fragment().length()});
    QTextCharFormat blue;
    blue.setForeground(readability::blueOn(background));
    for (const auto &[at, length] : spans) {
        QTextCursor c(&doc);
        c.setPosition(at);
        c.setPosition(at + length, QTextCursor::KeepAnchor);
        c.mergeCharFormat(blue);
    }
}

} // namespace report
