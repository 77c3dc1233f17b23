#pragma once

#include "core/links/textlinks.h"

#include <QCursor>
#include <QObject>

class QTextEdit;
class QWidget;

// Web addresses in one text box become links (blue, underlined) that open on a left click, through
// links::openAddress, so only the addresses the program may open ever do. The watcher is a child of
// its box and goes with it.
class LinkWatcher : public QObject {
    Q_OBJECT
public:
    explicit LinkWatcher(QTextEdit *box);

    QTextEdit *box() const { return box_; }
    // Marks the box's addresses again; the watcher does so whenever the text changes.
    void refresh();
    // Leaves the box as it was before it was watched (the watcher may then be deleted).
    void detach();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    const links::Link *linkAt(const QPoint &viewportPos) const;

    QTextEdit *box_;
    QCursor normalCursor_;
    QVector<links::Link> links_;
};

// The one report box whose links are live at a time: the reading's report or the export confirmation.
// Enabling again before Disable keeps the first box and its container.
namespace linkwatch {

void Enable(QTextEdit *box, QWidget *container);
void Disable();

bool isEnabled();
QTextEdit *box();
QWidget *container();

} // namespace linkwatch
