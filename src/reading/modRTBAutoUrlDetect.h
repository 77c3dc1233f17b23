#pragma once

#include <QUrl>
#include <QVector>

class QTextDocument;
class QTextEdit;
class QWidget;

// Web addresses in one text box become links (blue, underlined) that open on a left click, through
// modHelp::openAddress, so only the addresses the program may open ever do. The module remembers one
// box at a time: enabling again before Disable keeps the first box and its container.
namespace modRTBAutoUrlDetect {

void Enable(QTextEdit *box, QWidget *container);
void Disable();

bool isEnabled();
QTextEdit *box();
QWidget *container();

struct Link {
    int start = 0; // position in the box's plain text
    int length = 0;
    QUrl url;
};
// The addresses a text holds: http://, https://, www., mailto: and file:// addresses.
QVector<Link> findLinks(const QString &text);
// The text a document links to an address of its own choosing (a page shown by its name).
QVector<Link> findAnchors(const QTextDocument &doc);

} // namespace modRTBAutoUrlDetect
