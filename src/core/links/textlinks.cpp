/*
 * Finds the addresses a text holds. findLinks scans plain text with one regular expression and
 * trims the sentence punctuation that follows an address. findAnchors collects the anchor
 * fragments of a rich text document that carry an address. Each link gives a start, a length and a
 * URL.
 */
#include "core/links/textlinks.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace links {

QVector<Link> findLinks(const QString &text)
{
    // The lookbehind keeps a match from starting inside a word, host, path or e-mail address.
    static const QRegularExpression re(
        QStringLiteral("(?<![\\w.@/-])(https?://|file://|mailto:|www\\.)[^\\s<>\"]+"),
        QRegularExpression::CaseInsensitiveOption);
    QVector<Link> out;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QString address = m.captured(0);
        // Sentence punctuation after an address is not part of it; a closing bracket is when it closes
        // one opened inside the address.
        while (!address.isEmpty()) {
            const QChar last = address.back();
            if (QStringLiteral(".,;:!?'").contains(last)
                || (last == QLatin1Char(')') && address.count(QLatin1Char(')')) > address.count(QLatin1Char('('))))
                address.chop(1);
            else
                break;
        }
        if (address.size() <= m.capturedLength(1))
            continue;
        const bool bareWww = m.captured(1).startsWith(QLatin1Char('w'), Qt::CaseInsensitive);
        const QUrl url(bareWww ? QStringLiteral("http://") + address : address, QUrl::TolerantMode);
        out.push_back({int(m.capturedStart(0)), int(address.size()), url});
    }
    return out;
}

QVector<Link> findAnchors(const QTextDocument &doc)
{
    QVector<Link> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString href = f.charFormat().anchorHref();
            if (f.charFormat().isAnchor() && !href.isEmpty())
                out.push_back({f.position(), f.length(), QUrl(href)});
        }
    return out;
}

} // namespace links
