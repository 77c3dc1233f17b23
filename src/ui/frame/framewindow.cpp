#include "ui/frame/framewindow.h"
#include "ui_framewindow.h"

#include "core/app/paths.h"
#include "core/app/programicon.h"
#include "core/app/version.h"
#include "core/links/pages.h"
#include "core/links/textlinks.h"
#include "ui/common/forms.h"
#include "ui/common/linkwatcher.h"
#include "ui/common/nav.h"
#include "ui/common/screenfit.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>

#include <algorithm>

namespace {
QString settingsFile() { return paths::programPath(QStringLiteral("vesperine.ini")); }

// A child window does not keep Tab to itself: past its last control Tab goes on to the frame's next
// one, and Shift+Tab likewise backwards, so the panel, the child window and the report are all
// reached by the keyboard.
class ChildWindow : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;
    // The size the hosted content asks for; empty: the window keeps its own size.
    std::function<QSize()> contentSize;

protected:
    bool focusNextPrevChild(bool next) override
    {
        QWidget *from = window()->focusWidget();
        if (!from)
            return QMdiSubWindow::focusNextPrevChild(next);
        for (QWidget *w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
             w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
            if (w->window() == window() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && !w->focusProxy() && !qobject_cast<QMdiSubWindow *>(w)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return false;
    }
};
} // namespace

FrameWindow::FrameWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::FrameWindow)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    QSizePolicy keep = ui->lblPosition->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ui->lblPosition->setSizePolicy(keep);
    ui->lblPosition->hide();
    ui->cmdSave->setEnabled(false);

    connect(ui->cmdExit, &QPushButton::clicked, this, &FrameWindow::cmdExit_Click);
    connect(ui->cmdRestart, &QPushButton::clicked, this, &FrameWindow::cmdRestart_Click);
    connect(ui->cmdExitBottom, &QPushButton::clicked, this, &FrameWindow::cmdExitBottom_Click);

    ui->splCards->setStretchFactor(0, 3);
    ui->splCards->setStretchFactor(1, 2);
    ui->splCards->setSizes({600, 400});
    ui->mdiArea->viewport()->installEventFilter(this);
    ui->mdiArea->setFocusPolicy(Qt::NoFocus);
    // The report takes the focus by Tab, shows a caret that the keys move, and opens the address at
    // the caret on Return.
    ui->RTB->setFocusPolicy(Qt::StrongFocus);
    ui->RTB->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    ui->RTB->installEventFilter(this);
}

FrameWindow::~FrameWindow() { delete ui; }

QTextBrowser *FrameWindow::RTB() const { return ui->RTB; }
QFrame *FrameWindow::picTop() const { return ui->picTop; }
QFrame *FrameWindow::picText() const { return ui->picText; }
QFrame *FrameWindow::picBottom() const { return ui->picBottom; }
QMdiArea *FrameWindow::mdiArea() const { return ui->mdiArea; }
QSplitter *FrameWindow::splCards() const { return ui->splCards; }

FrameWindow::LayoutPanel FrameWindow::layoutPanel() const
{
    return {ui->cboSpreadDescription, ui->lblPosition, ui->txtPositionMeaning, ui->cmdOK,
            ui->cmdSave, ui->cmdLeftToRight, ui->cmdBack};
}

void FrameWindow::formLoad()
{
    linkwatch::Enable(ui->RTB, ui->picText);
    restoreWindowState();
}

void FrameWindow::formUnload()
{
    saveWindowState();
    linkwatch::Disable();
}

void FrameWindow::restoreWindowState()
{
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    const QByteArray geometry = settings.value(QStringLiteral("frame/geometry")).toByteArray();
    // The cards want room: the first frame takes a good share of a large screen, in its middle. One
    // saved on a larger screen comes back inside this one.
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        const QSize first = screenfit::firstSize(this, size(), 0.85);
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, first, screenfit::available(this)));
    }
    screenfit::keepOnScreen(this);
    const QByteArray split = settings.value(QStringLiteral("frame/split")).toByteArray();
    if (!split.isEmpty())
        ui->splCards->restoreState(split);
}

void FrameWindow::saveWindowState()
{
    // A frame that was never shown has no size or split of the user's to keep.
    if (!isVisible())
        return;
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("frame/geometry"), saveGeometry());
    // The split is only the user's while the report shows beside the cards.
    if (ui->picText->isVisible())
        settings.setValue(QStringLiteral("frame/split"), ui->splCards->saveState());
}

bool FrameWindow::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == ui->mdiArea->viewport() && e->type() == QEvent::Resize)
        sizeChildWindows();
    else if (watched == ui->RTB && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && openAddressAtCursor())
            return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

bool FrameWindow::openAddressAtCursor()
{
    const int at = ui->RTB->textCursor().position();
    const auto found = links::findLinks(ui->RTB->toPlainText()) + links::findAnchors(*ui->RTB->document());
    for (const auto &link : found)
        if (at >= link.start && at <= link.start + link.length) {
            links::openAddress(link.url);
            return true;
        }
    return false;
}

void FrameWindow::orderTabs(QMdiSubWindow *sub)
{
    // Controls made after the frame come last in its Tab order; the child window's belong between
    // the panel and the report.
    QWidget::setTabOrder(ui->mdiArea, sub);
}

void FrameWindow::sizeChildWindows()
{
    const QSize area = ui->mdiArea->viewport()->size();
    if (reading_) {
        reading_->setGeometry(QRect(QPoint(0, 0), area));
        return;
    }
    for (QMdiSubWindow *window : ui->mdiArea->subWindowList()) {
        auto *sub = dynamic_cast<ChildWindow *>(window);
        if (!sub || !sub->contentSize || !sub->widget())
            continue;
        // The window's frame and title bar around the content, and room for the caption's text
        // beside the title bar's icon and buttons.
        const QMargins frame = sub->contentsMargins();
        const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        const int caption = sub->fontMetrics().horizontalAdvance(sub->widget()->windowTitle()) + 5 * title;
        const QSize content = sub->contentSize();
        const QSize outer(frame.left() + frame.right(), frame.top() + frame.bottom());
        QSize size = (content + outer).boundedTo(area);
        // A scroll bar takes room from the other side.
        const int bar = sub->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sub);
        if (size.width() < content.width() + outer.width())
            size.setHeight(std::min(area.height(), size.height() + bar));
        if (size.height() < content.height() + outer.height())
            size.setWidth(std::min(area.width(), size.width() + bar));
        sub->resize(size.expandedTo(QSize(caption, 0)));
    }
}

QMdiSubWindow *FrameWindow::addChildWindow(QWidget *w, std::function<QSize()> contentSize)
{
    auto *sub = new ChildWindow;
    sub->contentSize = std::move(contentSize);
    sub->setWidget(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    ui->mdiArea->addSubWindow(sub);
    sub->setWindowIcon(windowIcon());
    sub->adjustSize();
    sub->move(0, 0);
    sub->show();
    return sub;
}

void FrameWindow::fitChildWindow(QMdiSubWindow *sub)
{
    if (!sub)
        return;
    orderTabs(sub);
    sizeChildWindows();
    sub->move(0, 0);
}

QMdiSubWindow *FrameWindow::showReading(QWidget *cardWindow, const QList<QMenu *> &menus)
{
    QMdiSubWindow *sub = addChildWindow(cardWindow);
    sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    sub->show();
    reading_ = sub;
    orderTabs(sub);
    sizeChildWindows();
    for (QMenu *m : menus)
        menuBar()->addMenu(m);
    return sub;
}

void FrameWindow::preparePanels(Use use)
{
    switch (use) {
    case Use::ExistingLayout:
        ui->picTop->show();
        ui->picBottom->show();
        ui->picText->hide();
        break;
    case Use::NewLayout:
        ui->picText->hide();
        ui->picBottom->show();
        break;
    case Use::Reading:
        break;
    }
}

void FrameWindow::cmdExit_Click() { UnloadAllForms(); }

void FrameWindow::cmdExitBottom_Click() { exitProgram(); }

void FrameWindow::cmdRestart_Click() { restart(); }

void FrameWindow::exitProgram()
{
    emit leaving(Leave::Exit);
    UnloadAllForms();
}

void FrameWindow::restart()
{
    emit leaving(Leave::Restart);
    forms::unload(this);
    nav::home();
}

void FrameWindow::closeEvent(QCloseEvent *e)
{
    e->ignore();
    emit leaving(Leave::Closed);
    forms::unload(this);
    nav::home();
}
