/*
 * Hosts the spread designer and the reading view as child windows of one frame. Opening a layout
 * loads the frame, prepares its panels, hosts the spread canvas in a child window and adds one
 * position and one list entry per card. The description list, meaning box and Save button then
 * read and write through the spreads functions. A reading instead adds a frameless child that
 * fills the area, plus its menus. The frame keeps its geometry and split in an ini file, resizes
 * child windows with the area, and on closing or restart asks to save, unloads designer and
 * readings, and shows the start screen.
 */
#include "frame/MDIForm1.h"
#include "ui_MDIForm1.h"

#include "app/forms.h"
#include "app/paths.h"
#include "app/frmBegin.h"
#include "app/msgbox.h"
#include "app/programicon.h"
#include "app/version.h"
#include "help/modHelp.h"
#include "reading/frmManual.h"
#include "reading/frmSpreadSelection.h"
#include "reading/frmTarotDisplay.h"
#include "reading/modRTBAutoUrlDetect.h"
#include "spreads/frmSpread.h"
#include "spreads/frmSpreadMain.h"
#include "spreads/spreadlayout.h"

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

protected:
    bool focusNextPrevChild(bool next) override
    {
        // The walk starts from the focused widget of the whole frame, not only of this child.
        QWidget *from = window()->focusWidget();
        if (!from)
            return QMdiSubWindow::focusNextPrevChild(next);
        for (QWidget *w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
             w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
            // Skips widgets of other windows, hidden or disabled ones, ones that take no Tab, ones
            // with a focus proxy, and child windows themselves. It returns false once the walk
            // comes back round to where it started.
            if (w->window() == window() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && !w->focusProxy() && !qobject_cast<QMdiSubWindow *>(w)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return false;
    }
};

void cannotSave() { cannotUseFile(QStringLiteral("Spread"), QStringLiteral("saved")); }
} // namespace

MDIForm1::MDIForm1(QWidget *parent) : QMainWindow(parent), ui(new Ui::MDIForm1)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    // The position label keeps its space while hidden, so showing it later does not shift the
    // layout.
    QSizePolicy keep = ui->lblPosition->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ui->lblPosition->setSizePolicy(keep);
    ui->lblPosition->hide();
    // Save stays off until a layout opens.
    ui->cmdSave->setEnabled(false);

    connect(ui->cboSpreadDescription, &QComboBox::activated, this, &MDIForm1::cboSpreadDescription_Click);
    connect(ui->cmdOK, &QPushButton::clicked, this, &MDIForm1::cmdOK_Click);
    connect(ui->cmdSave, &QPushButton::clicked, this, &MDIForm1::cmdSave_Click);
    connect(ui->cmdLeftToRight, &QPushButton::clicked, this, &MDIForm1::cmdLeftToRight_Click);
    connect(ui->cmdBack, &QPushButton::clicked, this, &MDIForm1::cmdBack_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &MDIForm1::cmdExit_Click);
    connect(ui->cmdRestart, &QPushButton::clicked, this, &MDIForm1::cmdRestart_Click);
    connect(ui->cmdExitBottom, &QPushButton::clicked, this, &MDIForm1::cmdExitBottom_Click);

    // The cards side takes three of every five pixels gained or lost. The 600 and 400 only set the
    // starting ratio before any saved split is restored.
    ui->splCards->setStretchFactor(0, 3);
    ui->splCards->setStretchFactor(1, 2);
    ui->splCards->setSizes({600, 400});
    // Resizes of the area's viewport are caught here to resize the child windows.
    ui->mdiArea->viewport()->installEventFilter(this);
    ui->mdiArea->setFocusPolicy(Qt::NoFocus);
    // The report takes the focus by Tab, shows a caret that the keys move, and opens the address at
    // the caret on Return.
    ui->RTB->setFocusPolicy(Qt::StrongFocus);
    ui->RTB->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    ui->RTB->installEventFilter(this);
}

MDIForm1::~MDIForm1() { delete ui; }

QTextBrowser *MDIForm1::RTB() const { return ui->RTB; }
QFrame *MDIForm1::picTop() const { return ui->picTop; }
QFrame *MDIForm1::picText() const { return ui->picText; }
QFrame *MDIForm1::picBottom() const { return ui->picBottom; }
QMdiArea *MDIForm1::mdiArea() const { return ui->mdiArea; }
QSplitter *MDIForm1::splCards() const { return ui->splCards; }

void MDIForm1::formLoad()
{
    modRTBAutoUrlDetect::Enable(ui->RTB, ui->picText);
    restoreWindowState();
}

void MDIForm1::formUnload()
{
    saveWindowState();
    modRTBAutoUrlDetect::Disable();
}

void MDIForm1::restoreWindowState()
{
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    const QByteArray geometry = settings.value(QStringLiteral("frame/geometry")).toByteArray();
    // Nothing stored keeps the built-in geometry and split.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray split = settings.value(QStringLiteral("frame/split")).toByteArray();
    if (!split.isEmpty())
        ui->splCards->restoreState(split);
}

void MDIForm1::saveWindowState()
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

bool MDIForm1::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == ui->mdiArea->viewport() && e->type() == QEvent::Resize)
        sizeChildWindows();
    else if (watched == ui->RTB && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Return or Enter is swallowed only when the caret is on an address; otherwise the report
        // handles it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && openAddressAtCursor())
            return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

bool MDIForm1::openAddressAtCursor()
{
    const int at = ui->RTB->textCursor().position();
    const auto links = modRTBAutoUrlDetect::findLinks(ui->RTB->toPlainText())
        + modRTBAutoUrlDetect::findAnchors(*ui->RTB->document());
    for (const auto &link : links)
        if (at >= link.start && at <= link.start + link.length) {
            modHelp::openAddress(link.url);
            return true;
        }
    return false;
}

void MDIForm1::orderTabs(QMdiSubWindow *sub)
{
    // Controls made after the frame come last in its Tab order; the child window's belong between
    // the panel and the report.
    QWidget::setTabOrder(ui->mdiArea, sub);
}

void MDIForm1::sizeChildWindows()
{
    const QSize area = ui->mdiArea->viewport()->size();
    // A reading fills the whole area, and no canvas is sized.
    if (reading_) {
        reading_->setGeometry(QRect(QPoint(0, 0), area));
        return;
    }
    frmSpread *canvas = forms::loaded<frmSpread>();
    auto *sub = canvas ? qobject_cast<QMdiSubWindow *>(canvas->parentWidget()) : nullptr;
    if (!sub)
        return;
    // The window's frame and title bar around the canvas, and room for the caption's text beside
    // the title bar's icon and buttons.
    const QMargins frame = sub->contentsMargins();
    const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    // Five title-bar heights leave room for the icon and buttons. Caption text of 120 px and a 20
    // px title bar give a minimum width of 220 px.
    const int caption = sub->fontMetrics().horizontalAdvance(canvas->windowTitle()) + 5 * title;
    QSize content = canvas->surface()->size();
    const QSize outer(frame.left() + frame.right(), frame.top() + frame.bottom());
    QSize size = (content + outer).boundedTo(area);
    // A scroll bar takes room from the other side.
    const int bar = sub->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sub);
    // A cut width brings a horizontal scroll bar, so the height grows by one bar, within the area,
    // and likewise the width for a cut height. For content 900x500, a 10x30 frame and an 800x600
    // area, the size is 800x530, then 800x547 with a 17 px bar.
    if (size.width() < content.width() + outer.width())
        size.setHeight(std::min(area.height(), size.height() + bar));
    if (size.height() < content.height() + outer.height())
        size.setWidth(std::min(area.width(), size.width() + bar));
    // The caption room wins even if it is wider than the area.
    sub->resize(size.expandedTo(QSize(caption, 0)));
}

QMdiSubWindow *MDIForm1::addChildWindow(QWidget *w)
{
    // Each child is a ChildWindow so Tab can leave it; it is deleted when closed.
    auto *sub = new ChildWindow;
    sub->setWidget(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    ui->mdiArea->addSubWindow(sub);
    sub->setWindowIcon(windowIcon());
    sub->adjustSize();
    sub->move(0, 0);
    sub->show();
    return sub;
}

QMdiSubWindow *MDIForm1::showReading(QWidget *cardWindow, const QList<QMenu *> &menus)
{
    QMdiSubWindow *sub = addChildWindow(cardWindow);
    // Frameless, so the reading has no title bar. Changing window flags hides a widget, hence the
    // second show.
    sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    sub->show();
    reading_ = sub;
    orderTabs(sub);
    sizeChildWindows();
    for (QMenu *m : menus)
        menuBar()->addMenu(m);
    return sub;
}

void MDIForm1::preparePanels(Use use)
{
    switch (use) {
    // An existing layout shows the top and bottom panels and hides the report. A new layout leaves
    // the top panel as it is, and a reading changes no panel.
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

frmSpread *MDIForm1::hostCanvas()
{
    frmSpread *canvas = forms::get<frmSpread>();
    // Only a canvas not yet inside a child window gets one, so its click signal is connected once
    // per canvas.
    if (!qobject_cast<QMdiSubWindow *>(canvas->parentWidget())) {
        addChildWindow(canvas);
        connect(canvas, &frmSpread::positionClicked, this, &MDIForm1::positionClick);
    }
    // Positions of any earlier layout are removed on every call.
    canvas->clearPositions();
    return canvas;
}

void MDIForm1::startDesigner(const QString &dbName, Use use)
{
    preparePanels(use);
    dbName_ = dbName;
    positionChosen_ = false;
    ui->cboSpreadDescription->clear();
    ui->lblPosition->hide();
    ui->txtPositionMeaning->clear();
}

bool MDIForm1::openNewLayout(const QString &dbName, int positions)
{
    MDIForm1 *frame = forms::get<MDIForm1>();
    frame->startDesigner(dbName, Use::NewLayout);
    frmSpread *canvas = frame->hostCanvas();
    // Positions count from 1 and list entries from 0, so entry n-1 reads Card n.
    for (int n = 1; n <= positions; ++n) {
        canvas->addPosition(frmSpread::LabelPlace::Corner);
        frame->ui->cboSpreadDescription->addItem(QStringLiteral("Card %1").arg(n));
    }
    frame->fitCanvas(canvas, positions);
    // The new layout starts in a row through the same handler as the button.
    frame->ui->cmdLeftToRight->click();
    frame->ui->cmdSave->setEnabled(true);
    frame->show();
    return true;
}

bool MDIForm1::openExistingLayout(const QString &dbName, int positions)
{
    // Everything is read before anything is built, so a file that cannot serve leaves no designer.
    const auto rows = spreads::readPositions(dbName);
    // Fails when reading fails, or when rows exist but are fewer than the positions. With 5
    // positions, 3 rows fail, while 0 rows open a designer with no positions.
    if (!rows || (!rows->isEmpty() && rows->size() < positions))
        return false;
    MDIForm1 *frame = forms::get<MDIForm1>();
    frame->startDesigner(dbName, Use::ExistingLayout);
    frmSpread *canvas = frame->hostCanvas();
    for (int n = 1; n <= positions && !rows->isEmpty(); ++n) {
        const spreads::PositionRow &row = rows->at(n - 1);
        canvas->addPosition(frmSpread::LabelPlace::Template);
        frame->ui->cboSpreadDescription->addItem(QStringLiteral("Card %1").arg(n));
        canvas->setPlace(n, row.left, row.top);
        if (row.rotate)
            canvas->turnPosition(n);
    }
    frame->fitCanvas(canvas, positions);
    frame->ui->cmdSave->setEnabled(true);
    frame->show();
    return true;
}

void MDIForm1::fitCanvas(frmSpread *canvas, int positions)
{
    canvas->sizeFor(positions);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(canvas->parentWidget())) {
        orderTabs(sub);
        sizeChildWindows();
        sub->move(0, 0);
    }
    // No position is chosen until the user chooses one.
    ui->cboSpreadDescription->setCurrentIndex(-1);
}

void MDIForm1::cmdLeftToRight_Click()
{
    if (frmSpread *canvas = forms::loaded<frmSpread>())
        canvas->arrangeInRow();
}

void MDIForm1::cboSpreadDescription_Click(int index)
{
    // A negative index chooses nothing and keeps positionChosen_ as it is.
    if (index < 0)
        return;
    positionChosen_ = true;
    // An unreadable meaning leaves the box's earlier text in place.
    if (const auto meaning = spreads::readMeaning(dbName_, index)) {
        ui->txtPositionMeaning->setPlainText(*meaning);
        ui->txtPositionMeaning->setFocus();
    }
    ui->lblPosition->setText(QStringLiteral("Enter Description of ") + ui->cboSpreadDescription->itemText(index).trimmed());
    ui->lblPosition->show();
}

void MDIForm1::positionClick(int n)
{
    if (MsgBox(QStringLiteral("Would You Like To Enter Card Description ?"), MsgButtons::YesNo, MsgIcon::Question)
        != MsgAnswer::Yes)
        return;
    // Position n is list entry n-1. Setting the index does not emit activated, so the handler is
    // called directly.
    ui->cboSpreadDescription->setCurrentIndex(n - 1);
    cboSpreadDescription_Click(n - 1);
    ui->txtPositionMeaning->setFocus();
}

void MDIForm1::cmdOK_Click()
{
    // The flag is set only by choosing an entry and is reset whenever a designer starts.
    if (!positionChosen_) {
        MsgBox(QStringLiteral("Please Select A Card"));
        return;
    }
    // The trimmed text is saved against the current entry's index. The focus returns to the box
    // whether or not the save worked.
    if (spreads::saveMeaning(dbName_, ui->cboSpreadDescription->currentIndex(),
                             ui->txtPositionMeaning->toPlainText().trimmed()))
        MsgBox(QStringLiteral("Card Description(s) Saved Successfully"));
    else
        cannotSave();
    ui->txtPositionMeaning->setFocus();
}

void MDIForm1::cmdSave_Click()
{
    frmSpread *canvas = forms::loaded<frmSpread>();
    if (!canvas)
        return;
    if (spreads::saveLayout(dbName_, canvas->layout()))
        MsgBox(QStringLiteral("Spread Successfully Saved"));
    else
        cannotSave();
}

void MDIForm1::askSaveChanges()
{
    // Asks only while a canvas is loaded, so with none the user is not asked.
    if (forms::loaded<frmSpread>()
        && MsgBox(QStringLiteral("Save Changes ?"), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
        cmdSave_Click();
}

void MDIForm1::closeDesigner()
{
    // The canvas is unloaded before the frame itself.
    forms::unload<frmSpread>();
    forms::unload(this);
}

void MDIForm1::leaveReadings(Leave how)
{
    forms::unload<frmManual>();
    forms::unload<frmTarotDisplay>();
    frmSpreadSelection *setup = forms::loaded<frmSpreadSelection>();
    if (!setup)
        return;
    // A closed frame also drops the setup, while a restart keeps it.
    if (how == Leave::FrameClosed) {
        forms::unload(setup);
        return;
    }
    // The setup stays loaded and hidden with its choice, ready for the next reading.
    setup->refreshLists();
    setup->hidePleaseWait();
}

void MDIForm1::canvasClosing()
{
    // Called as the canvas closes, so the user may save before it is unloaded.
    askSaveChanges();
    forms::unload<frmSpread>();
}

// Save goes off with the canvas, since cmdSave_Click does nothing without one.
void MDIForm1::canvasGone() { ui->cmdSave->setEnabled(false); }

void MDIForm1::cmdBack_Click()
{
    closeDesigner();
    forms::unload<frmSpreadMain>();
    forms::get<frmSpreadMain>()->show();
}

// Exits without asking to save, unlike the bottom exit button.
void MDIForm1::cmdExit_Click() { UnloadAllForms(); }

void MDIForm1::cmdExitBottom_Click()
{
    askSaveChanges();
    UnloadAllForms();
}

void MDIForm1::cmdRestart_Click()
{
    askSaveChanges();
    closeDesigner();
    leaveReadings(Leave::Restart);
    // The library was only hidden for the designer; it loads afresh when next asked for.
    forms::unload<frmSpreadMain>();
    forms::get<frmBegin>()->show();
}

void MDIForm1::closeEvent(QCloseEvent *e)
{
    // The close event itself is ignored. The frame is unloaded by closeDesigner after the save
    // question, and the start screen is shown.
    e->ignore();
    askSaveChanges();
    closeDesigner();
    leaveReadings(Leave::FrameClosed);
    forms::unload<frmSpreadMain>();
    forms::get<frmBegin>()->show();
}
