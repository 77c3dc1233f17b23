#pragma once

#include <QUrl>
#include <QVector>

class QTextDocument;

// Where a text holds addresses, for the boxes that turn them into links and the report written out.
namespace links {

struct Link {
    int start = 0; // position in the box's plain text
    int length = 0;
    QUrl url;
};
// The addresses a text holds: http://, https://, www., mailto: and file:// addresses.
QVector<Link> findLinks(const QString &text);
// The text a document links to an address of its own choosing (a page shown by its name).
QVector<Link> findAnchors(const QTextDocument &doc);

} // namespace links
