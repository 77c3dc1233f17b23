/*
 * Turns addresses in one remembered QTextEdit into clickable links without changing its text. A
 * LinkWatcher attached to the box recomputes plain-text addresses and anchor fragments on every
 * document change and paints them as extra selections. It also filters the viewport's mouse events
 * to switch the cursor over links and open the one clicked. Module state is a function-local
 * static State of guarded pointers: Enable fills it only while no box is held, and Disable
 * detaches and deletes the watcher before clearing it.
 */
#include "reading/modRTBAutoUrlDetect.h"

#include "app/readability.h"
#include "help/modHelp.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace modRTBAutoUrlDetect {

namespace {

// Watches the remembered box: marks its addresses whenever its text changes and opens the one clicked.
class LinkWatcher : public QObject {
public:
    // The watcher is a child of the box, so it is destroyed with it. The viewport's own cursor is
    // kept so it can be restored after hovering.
    explicit LinkWatcher(QTextEdit *box) : QObject(box), box_(box), normalCursor_(box->viewport()->cursor())
    {
        box->viewport()->installEventFilter(this);
        // Mouse tracking makes MouseMove arrive with no button held, which the hover cursor needs.
        box->viewport()->setMouseTracking(true);
        connect(box->document(), &QTextDocument::contentsChanged, this, &LinkWatcher::refresh);
        // This marks any text the box already holds.
        refresh();
    }

    void detach()
    {
        box_->viewport()->removeEventFilter(this);
        box_->viewport()->setCursor(normalCursor_);
        // Extra selections stay on the box until replaced, so the marks are cleared explicitly.
        box_->setExtraSelections({});
        disconnect(box_->document(), nullptr, this, nullptr);
    }

    void refresh()
    {
        // Plain-text links come first. Where an anchor overlaps one, linkAt returns the plain-text
        // link because it is found first.
        links_ = findLinks(box_->document()->toPlainText()) + findAnchors(*box_->document());
        QList<QTextEdit::ExtraSelection> marks;
        for (const Link &l : std::as_const(links_)) {
            QTextEdit::ExtraSelection s;
            s.cursor = QTextCursor(box_->document());
            s.cursor.setPosition(l.start);
            s.cursor.setPosition(l.start + l.length, QTextCursor::KeepAnchor);
            // The link colour is derived from the box's Base colour, so it follows the palette.
            s.format.setForeground(readability::blueOn(box_->palette().color(QPalette::Base)));
            s.format.setFontUnderline(true);
            marks << s;
        }
        box_->setExtraSelections(marks);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            auto *me = static_cast<QMouseEvent *>(e);
            if (me->button() == Qt::LeftButton)
                if (const Link *l = linkAt(me->position().toPoint()))
                    modHelp::openAddress(l->url);
        } else if (e->type() == QEvent::MouseMove) {
            auto *me = static_cast<QMouseEvent *>(e);
            box_->viewport()->setCursor(linkAt(me->position().toPoint()) ? QCursor(Qt::PointingHandCursor)
                                                                          : normalCursor_);
        }
        return false; // the box still handles every event itself
    }

private:
    const Link *linkAt(const QPoint &viewportPos) const
    {
        // Scroll offsets turn viewport coordinates into document coordinates.
        const QPoint docPos = viewportPos
            + QPoint(box_->horizontalScrollBar()->value(), box_->verticalScrollBar()->value());
        // With ExactHit, a point over no text gives -1.
        const int hit = box_->document()->documentLayout()->hitTest(docPos, Qt::ExactHit);
        if (hit < 0)
            return nullptr;
        // The hit is the gap nearest the point; the character under it lies before the gap when the
        // point is left of it.
        QTextCursor c(box_->document());
        c.setPosition(hit);
        // For example, a hit at gap 10 with the point left of that gap's caret x means character
        // 9.
        const int ch = viewportPos.x() < box_->cursorRect(c).x() ? hit - 1 : hit;
        for (const Link &l : links_)
            if (ch >= l.start && ch < l.start + l.length)
                return &l;
        return nullptr;
    }

    QTextEdit *box_;
    QCursor normalCursor_;
    // These are rebuilt from scratch on every refresh.
    QVector<Link> links_;
};

struct State {
    // QPointer nulls itself when its object is destroyed, so isEnabled turns false once the box is
    // gone.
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

QVector<Link> findLinks(const QString &text)
{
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
        // The start comes from the match and the length from the trimmed address.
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
            // Fragment positions are document positions; anchors with an empty href are skipped.
            if (f.charFormat().isAnchor() && !href.isEmpty())
                out.push_back({f.position(), f.length(), QUrl(href)});
        }
    return out;
}

void Enable(QTextEdit *box, QWidget *container)
{
    State &s = state();
    // A null box, or any call while a box is already held, changes nothing.
    if (s.box || !box)
        return;
    s.box = box;
    s.container = container;
    s.watcher = new LinkWatcher(box);
}

void Disable()
{
    State &s = state();
    // When the box has been destroyed, the watcher went with it and both pointers are null, so
    // only the reset below runs.
    if (s.watcher && s.box) {
        s.watcher->detach();
        delete s.watcher;
    }
    s = State();
}

bool isEnabled() { return !state().box.isNull(); }
QTextEdit *box() { return state().box; }
QWidget *container() { return state().container; }

} // namespace modRTBAutoUrlDetect
