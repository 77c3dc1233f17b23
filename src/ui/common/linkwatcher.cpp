/*
 * Marks web addresses and anchors in a text box as links and opens them on a left click.
 * LinkWatcher filters the box's viewport: it finds the links again whenever the document changes
 * and draws them as extra selections, leaving the text untouched. Mouse moves switch the pointer
 * over a link, and presses open it. The linkwatch functions keep at most one watcher, in a static
 * state of guarded pointers, so a box or watcher that has been deleted reads as null.
 */
#include "ui/common/linkwatcher.h"

#include "core/app/contrast.h"
#include "core/links/pages.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

// The viewport's cursor at construction is kept so that detach and moves off a link can restore
// it.
LinkWatcher::LinkWatcher(QTextEdit *box) : QObject(box), box_(box), normalCursor_(box->viewport()->cursor())
{
    box->viewport()->installEventFilter(this);
    // Tracking is needed to get move events with no button held, and these drive the pointer's
    // shape.
    box->viewport()->setMouseTracking(true);
    connect(box->document(), &QTextDocument::contentsChanged, this, &LinkWatcher::refresh);
    refresh();
}

void LinkWatcher::detach()
{
    box_->viewport()->removeEventFilter(this);
    box_->viewport()->setCursor(normalCursor_);
    box_->setExtraSelections({});
    disconnect(box_->document(), nullptr, this, nullptr);
}

void LinkWatcher::refresh()
{
    links_ = links::findLinks(box_->document()->toPlainText()) + links::findAnchors(*box_->document());
    QList<QTextEdit::ExtraSelection> marks;
    for (const links::Link &l : std::as_const(links_)) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(box_->document());
        s.cursor.setPosition(l.start);
        s.cursor.setPosition(l.start + l.length, QTextCursor::KeepAnchor);
        s.format.setForeground(readability::blueOn(box_->palette().color(QPalette::Base)));
        s.format.setFontUnderline(true);
        marks << s;
    }
    box_->setExtraSelections(marks);
}

bool LinkWatcher::eventFilter(QObject *, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() == Qt::LeftButton)
            if (const links::Link *l = linkAt(me->position().toPoint()))
                links::openAddress(l->url);
    } else if (e->type() == QEvent::MouseMove) {
        auto *me = static_cast<QMouseEvent *>(e);
        box_->viewport()->setCursor(linkAt(me->position().toPoint()) ? QCursor(Qt::PointingHandCursor) : normalCursor_);
    }
    return false; // the box still handles every event itself
}

const links::Link *LinkWatcher::linkAt(const QPoint &viewportPos) const
{
    // Viewport points are shifted by the scroll offsets into document coordinates before the
    // layout's hit test.
    const QPoint docPos = viewportPos + QPoint(box_->horizontalScrollBar()->value(), box_->verticalScrollBar()->value());
    const int hit = box_->document()->documentLayout()->hitTest(docPos, Qt::ExactHit);
    if (hit < 0)
        return nullptr;
    // The hit is the gap nearest the point; the character under it lies before the gap when the
    // point is left of it.
    QTextCursor c(box_->document());
    c.setPosition(hit);
    // Example: a click just left of the gap at position 10 lands on character 9, and one just
    // right of it lands on character 10.
    const int ch = viewportPos.x() < box_->cursorRect(c).x() ? hit - 1 : hit;
    for (const links::Link &l : links_)
        if (ch >= l.start && ch < l.start + l.length)
            return &l;
    return nullptr;
}

namespace linkwatch {

namespace {
struct State {
    QPointer<QTextEdit> box;
    QPointer<QWidget> container;
    QPointer<LinkWatcher> watcher;
};
State &state()
{
    static State s;
    return s;
}
} // namespace

void Enable(QTextEdit *box, QWidget *container)
{
    State &s = state();
    if (s.box || !box)
        return;
    s.box = box;
    s.container = container;
    s.watcher = new LinkWatcher(box);
}

void Disable()
{
    State &s = state();
    if (s.watcher && s.box) {
        s.watcher->detach();
        delete s.watcher.data();
    }
    // Reset even when the watcher or the box is already gone, so a later Enable starts afresh.
    s = State();
}

bool isEnabled() { return !state().box.isNull(); }
QTextEdit *box() { return state().box; }
QWidget *container() { return state().container; }

} // namespace linkwatch
