/*
 * Drives the spread layout designer, a QObject child of the frame that wires the frame's layout
 * panel to its slots, hosts the spread canvas as a child window, and reads and saves places and
 * meanings through the spreads store functions. openNewLayout and openExistingLayout find or make
 * the frame's designer, reset it with start, fill the canvas and the positions combo with one
 * entry per position, size the canvas and show the frame. Choosing a position in the combo, or
 * dropping a card and answering Yes, loads that position's meaning; OK saves the meaning and Save
 * stores the places. Leaving through the frame or the canvas's own close asks about saving first;
 * Back unloads everything without asking.
 */
#include "ui/spreads/layoutdesigner.h"

#include "core/spreads/spreadlayout.h"
#include "ui/common/forms.h"
#include "ui/common/msgbox.h"
#include "ui/spreads/spreadcanvas.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCoreApplication>

namespace {
void cannotSave() { cannotUseFile(FileKind::Spread, FileUse::Save); }
} // namespace

// The panel is held by value from the frame; the connections last as long as the designer, whose
// parent is the frame.
LayoutDesigner::LayoutDesigner(FrameWindow *frame) : QObject(frame), frame_(frame), panel_(frame->layoutPanel())
{
    setObjectName(QStringLiteral("layoutDesigner"));
    connect(panel_.positions, &QComboBox::activated, this, &LayoutDesigner::cboSpreadDescription_Click);
    connect(panel_.ok, &QPushButton::clicked, this, &LayoutDesigner::cmdOK_Click);
    connect(panel_.save, &QPushButton::clicked, this, &LayoutDesigner::cmdSave_Click);
    connect(panel_.leftToRight, &QPushButton::clicked, this, &LayoutDesigner::cmdLeftToRight_Click);
    connect(panel_.back, &QPushButton::clicked, this, &LayoutDesigner::cmdBack_Click);
    connect(frame, &FrameWindow::leaving, this, &LayoutDesigner::frameLeaving);
}

LayoutDesigner *LayoutDesigner::of(const FrameWindow *frame)
{
    // Only a direct child of the frame counts, and a null frame gives nullptr.
    return frame ? frame->findChild<LayoutDesigner *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

LayoutDesigner *LayoutDesigner::inFrame()
{
    FrameWindow *frame = forms::get<FrameWindow>();
    LayoutDesigner *designer = of(frame);
    // A frame has at most one designer: a later open reuses it, and its constructor's connections
    // are made only once.
    return designer ? designer : new LayoutDesigner(frame);
}

void LayoutDesigner::start(const QString &dbName, FrameWindow::Use use)
{
    // start clears the combo and meaning and resets positionChosen_, so a choice left from the
    // previous file cannot be saved against the new one.
    frame_->preparePanels(use);
    dbName_ = dbName;
    positionChosen_ = false;
    panel_.positions->clear();
    panel_.positionCaption->hide();
    panel_.meaning->clear();
}

SpreadCanvas *LayoutDesigner::hostCanvas()
{
    SpreadCanvas *canvas = forms::get<SpreadCanvas>();
    // The canvas is wrapped and connected only while it has no QMdiSubWindow parent, so reopening
    // does not connect its signals a second time.
    if (!qobject_cast<QMdiSubWindow *>(canvas->parentWidget())) {
        frame_->addChildWindow(canvas, [canvas] { return canvas->surface()->size(); });
        connect(canvas, &SpreadCanvas::positionClicked, this, &LayoutDesigner::positionClick);
        connect(canvas, &SpreadCanvas::closeRequested, this, &LayoutDesigner::canvasClosing);
        // When the canvas unloads, Save is disabled so it cannot act on a canvas that is gone.
        connect(canvas, &SpreadCanvas::unloading, panel_.save, [save = panel_.save] { save->setEnabled(false); });
    }
    canvas->clearPositions();
    return canvas;
}

bool LayoutDesigner::openNewLayout(const QString &dbName, int positions)
{
    LayoutDesigner *designer = inFrame();
    designer->start(dbName, FrameWindow::Use::NewLayout);
    SpreadCanvas *canvas = designer->hostCanvas();
    for (int n = 1; n <= positions; ++n) {
        canvas->addPosition(SpreadCanvas::LabelPlace::Corner);
        designer->panel_.positions->addItem(QCoreApplication::translate("LayoutDesigner", "Card %1").arg(n));
    }
    designer->fitCanvas(canvas, positions);
    // Clicking Left-to-Right lines the new positions up, each after the previous one plus the gap.
    designer->panel_.leftToRight->click();
    designer->panel_.save->setEnabled(true);
    designer->frame_->show();
    return true;
}

bool LayoutDesigner::openExistingLayout(const QString &dbName, int positions)
{
    // Everything is read before anything is built, so a file that cannot serve leaves no designer.
    const auto rows = spreads::readPositions(dbName);
    // A file that cannot be read, or that has fewer rows than positions, fails before anything is
    // built; an empty row set passes, and the loop below then adds no position.
    if (!rows || (!rows->isEmpty() && rows->size() < positions))
        return false;
    LayoutDesigner *designer = inFrame();
    designer->start(dbName, FrameWindow::Use::ExistingLayout);
    SpreadCanvas *canvas = designer->hostCanvas();
    // Position n takes row n-1, and rows beyond the requested count are ignored.
    for (int n = 1; n <= positions && !rows->isEmpty(); ++n) {
        const spreads::PositionRow &row = rows->at(n - 1);
        canvas->addPosition(SpreadCanvas::LabelPlace::Template);
        designer->panel_.positions->addItem(QCoreApplication::translate("LayoutDesigner", "Card %1").arg(n));
        canvas->setPlace(n, row.left, row.top);
        // A stored turned position gets a quarter turn, which also swaps its box's width and
        // height.
        if (row.rotate)
            canvas->turnPosition(n);
    }
    designer->fitCanvas(canvas, positions);
    designer->panel_.save->setEnabled(true);
    designer->frame_->show();
    return true;
}

void LayoutDesigner::fitCanvas(SpreadCanvas *canvas, int positions)
{
    canvas->sizeFor(positions);
    // The child window is fitted after the canvas has taken its new size.
    frame_->fitChildWindow(qobject_cast<QMdiSubWindow *>(canvas->parentWidget()));
    // No position is chosen until the user chooses one.
    panel_.positions->setCurrentIndex(-1);
}

void LayoutDesigner::cmdLeftToRight_Click()
{
    if (SpreadCanvas *canvas = forms::loaded<SpreadCanvas>())
        canvas->arrangeInRow();
}

void LayoutDesigner::cboSpreadDescription_Click(int index)
{
    // A negative index changes nothing.
    if (index < 0)
        return;
    positionChosen_ = true;
    // When the file gives no meaning for this index, the meaning box keeps whatever text it held.
    if (const auto meaning = spreads::readMeaning(dbName_, index)) {
        panel_.meaning->setPlainText(*meaning);
        panel_.meaning->setFocus();
    }
    panel_.positionCaption->setText(QCoreApplication::translate("LayoutDesigner", "Enter Description of ") + panel_.positions->itemText(index).trimmed());
    panel_.positionCaption->show();
}

void LayoutDesigner::positionClick(int n)
{
    if (MsgBox(QCoreApplication::translate("LayoutDesigner", "Would You Like To Enter Card Description ?"), MsgButtons::YesNo, MsgIcon::Question)
        != MsgAnswer::Yes)
        return;
    // Positions are 1-based and the combo is 0-based, so card 3 selects index 2.
    panel_.positions->setCurrentIndex(n - 1);
    cboSpreadDescription_Click(n - 1);
    panel_.meaning->setFocus();
}

void LayoutDesigner::cmdOK_Click()
{
    // positionChosen_ is false after start until a position is chosen, so OK with none warns
    // instead of saving at index -1.
    if (!positionChosen_) {
        MsgBox(QCoreApplication::translate("LayoutDesigner", "Please Select A Card"));
        return;
    }
    // The meaning is stored trimmed, at the combo's current index.
    if (spreads::saveMeaning(dbName_, panel_.positions->currentIndex(), panel_.meaning->toPlainText().trimmed()))
        MsgBox(QCoreApplication::translate("LayoutDesigner", "Card Description(s) Saved Successfully"));
    else
        cannotSave();
    panel_.meaning->setFocus();
}

void LayoutDesigner::cmdSave_Click()
{
    SpreadCanvas *canvas = forms::loaded<SpreadCanvas>();
    if (!canvas)
        return;
    if (spreads::saveLayout(dbName_, canvas->layout()))
        MsgBox(QCoreApplication::translate("LayoutDesigner", "Spread Successfully Saved"));
    else
        cannotSave();
}

void LayoutDesigner::askSaveChanges()
{
    // The question is asked only while a canvas is loaded.
    if (forms::loaded<SpreadCanvas>()
        && MsgBox(QCoreApplication::translate("LayoutDesigner", "Save Changes ?"), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
        cmdSave_Click();
}

void LayoutDesigner::canvasClosing()
{
    // Closing the canvas window would otherwise drop unsaved places, so the user is asked before
    // it unloads.
    askSaveChanges();
    forms::unload<SpreadCanvas>();
}

void LayoutDesigner::frameLeaving(FrameWindow::Leave how)
{
    askSaveChanges();
    // On Exit the question is asked, but the canvas stays loaded and finished is not emitted.
    if (how == FrameWindow::Leave::Exit)
        return;
    forms::unload<SpreadCanvas>();
    emit finished(false);
}

void LayoutDesigner::cmdBack_Click()
{
    // Back unloads the canvas and the frame without asking, then reports a return to the library.
    forms::unload<SpreadCanvas>();
    forms::unload(frame_);
    emit finished(true);
}
