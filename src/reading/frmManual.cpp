/*
 * The manual cast screen: a table of face-down backs, one per click, while a text names the
 * position being taken. formLoad reads the position texts from the built-in or custom spread that
 * the setup screen holds and lays out the backs. Each click hides its back and advances the
 * counter. The click after the last position tells the setup screen to begin the cast and, after
 * the wait panel, to show the display, then unloads this screen. A keyboard mark, painted through
 * an event filter on the backs area, lets arrows, Space and Return take backs in the same way.
 */
#include "reading/frmManual.h"
#include "ui_frmManual.h"

#include "app/forms.h"
#include "app/paths.h"
#include "app/picturebox.h"
#include "app/programicon.h"
#include "app/units.h"
#include "app/version.h"
#include "decks/deckback.h"
#include "help/helpmenu.h"
#include "reading/builtinspreads.h"
#include "reading/frmSpreadSelection.h"
#include "store/picturestore.h"
#include "store/recordset.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {
// 78 backs in 13 columns make six full rows.
constexpr int kBacks = 78;
constexpr int kColumns = 13;

// The first `count` rows of a table, each turned into a text by `make` (row number from 1).
QStringList rowTexts(const QString &file, const QString &table, int count,
                     const std::function<QString(const store::Recordset &, int)> &make)
{
    // A file or table that cannot be opened gives an empty list. Reading stops at count rows or at
    // the end of the table.
    QStringList texts;
    store::Connection cn;
    store::OpenConnection(cn, file);
    store::Recordset rs;
    if (store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table) && rs.RecordCount() > 0)
        for (rs.MoveFirst(); !rs.isEOF() && texts.size() < count; rs.MoveNext())
            texts << make(rs, int(texts.size()) + 1);
    return texts;
}
} // namespace

frmManual::frmManual(QWidget *parent) : QMainWindow(parent), ui(new Ui::frmManual)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    helpmenu::addHelpMenu(ui->menubar, this, helpmenu::AboutMode::Modal);
    ui->picManual->setFit(PictureBox::Fit::Contain);
    ui->txtDisp->setTabChangesFocus(true);
    // The backs take the keys as one control; the scroll area around them is no stop of its own.
    ui->scrollBacks->setFocusPolicy(Qt::NoFocus);
    ui->backsArea->setFocusPolicy(Qt::StrongFocus);
    ui->backsArea->setAccessibleName(QStringLiteral("Card backs"));
    ui->backsArea->installEventFilter(this);
    ui->lblStart->setAccessibleName(ui->lblStart->text());
    ui->lblStart->hide();

    connect(ui->cmdBack, &QPushButton::clicked, this, &frmManual::cmdBack_Click);
    connect(ui->cmdBack1, &QAction::triggered, this, &frmManual::cmdBack_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmManual::cmdCancel_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &frmManual::cmdCancel_Click);
}

frmManual::~frmManual() { delete ui; }

void frmManual::formLoad()
{
    // With no setup screen loaded, the spread counts as custom with no positions.
    counter_ = 0;
    const frmSpreadSelection *setup = forms::loaded<frmSpreadSelection>();
    const builtin::Spread *spread = setup ? setup->readingBuiltin() : nullptr;
    builtin_ = spread != nullptr;
    if (builtin_) {
        ui->lblManual->hide();
        ui->picManual->show();
        n_ = spread->cards;
        ui->picManual->setPicture(pictures::readFile(builtin::snapshotPath(*spread)));
        texts_ = rowTexts(paths::builtinSpreadsFile(), spread->table, n_, [](const store::Recordset &rs, int) {
            return rs.text(QStringLiteral("Position")) + QLatin1Char('\n') + rs.text(QStringLiteral("meaning"));
        });
    } else {
        ui->lblManual->show();
        ui->picManual->hide();
        n_ = setup ? setup->customSpreadCount() : 0;
        texts_ = rowTexts(setup ? paths::spreadFile(setup->customSpreadFile()) : QString(),
                          QStringLiteral("tblSpreadCards"), n_, [](const store::Recordset &rs, int n) {
                              return QStringLiteral("Card %1\n").arg(n) + rs.text(QStringLiteral("positionmeaning"));
                          });
    }
    ui->txtDisp->setPlainText(positionText(1));
    // A spread of 78 or more positions still needs one back beyond its last position to start.
    addBacks(std::max(kBacks, n_ + 1));
    moveMark(0);
    // The start prompt shows while the counter has reached the position count. With no positions
    // it shows at once.
    ui->lblStart->setVisible(counter_ >= n_);
    ui->backsArea->setFocus();
}

QString frmManual::positionText(int position) const
{
    // For example, a custom spread with 2 rows shows "Card 3" for position 3, while a built-in
    // spread shows nothing past its rows.
    if (position >= 1 && position <= texts_.size())
        return texts_[position - 1];
    // A position without its row still says which card it is for a custom spread.
    if (position >= 1 && !builtin_)
        return QStringLiteral("Card %1\n").arg(position);
    return QString();
}

void frmManual::addBacks(int count)
{
    const frmSpreadSelection *setup = forms::loaded<frmSpreadSelection>();
    const QImage back = decks::castingBack(setup ? setup->deckFile() : QString(), kCardBackWidthPx, kCardBackHeightPx);
    // All 13 columns keep their width even when a row is short, so the grid does not shift.
    for (int c = 0; c < kColumns; ++c)
        ui->layoutBacks->setColumnMinimumWidth(c, kCardBackWidthPx);
    for (int i = 0; i < count; ++i) {
        auto *p = new PictureBox(ui->backsArea);
        p->setObjectName(QStringLiteral("p"));
        // Each back records its grid index as a property.
        p->setProperty("index", i);
        p->setPicture(back);
        p->setFixedSize(kCardBackWidthPx, kCardBackHeightPx);
        p->setCursor(Qt::PointingHandCursor);
        connect(p, &PictureBox::clicked, this, [this, p] { p_Click(p); });
        backs_ << p;
        ui->layoutBacks->addWidget(p, i / kColumns, i % kColumns);
        // A taken back leaves its place empty instead of closing up the table.
        ui->layoutBacks->setRowMinimumHeight(i / kColumns, kCardBackHeightPx);
    }
    // The stretch row and column after the last back take the spare space, so the backs stay
    // packed at the top left.
    ui->layoutBacks->setRowStretch(ui->layoutBacks->rowCount(), 1);
    ui->layoutBacks->setColumnStretch(kColumns, 1);
    // The table shows all 78 backs at once; only the extra rows of a very large spread scroll.
    const QMargins m = ui->layoutBacks->contentsMargins();
    // The minimum height covers at most six rows. For example, 78 backs give 6 rows, 81 backs
    // still give 6 rows and scroll, and 10 backs give 1 row.
    const int rows = std::min(kBacks / kColumns, (count + kColumns - 1) / kColumns);
    ui->scrollBacks->setMinimumSize(
        ui->backsArea->minimumSizeHint().width() + ui->scrollBacks->verticalScrollBar()->sizeHint().width(),
        rows * kCardBackHeightPx + (rows - 1) * ui->layoutBacks->verticalSpacing() + m.top() + m.bottom());
}

void frmManual::p_Click(PictureBox *back)
{
    // Clicks are ignored once the cast is starting.
    if (starting_)
        return;
    back->hide();
    // A disabled back counts as taken, which is how nextBack skips it.
    back->setEnabled(false);
    // A taken marked back passes the mark forward, or else backward. If no back is left, the mark
    // becomes -1 and no back is marked.
    if (backs_.value(mark_) == back) {
        const int next = nextBack(mark_, 1);
        moveMark(next >= 0 ? next : nextBack(mark_, -1));
    }
    if (counter_ < n_) {
        // counter_ counts the backs taken, and the text shown is the position for that count.
        ++counter_;
        ui->txtDisp->setPlainText(positionText(counter_));
        ui->lblStart->setVisible(counter_ >= n_);
        return;
    }
    // From here the screen is locked. Further clicks return at once, and the backs' frame is
    // disabled.
    starting_ = true;
    ui->fraPictures->setEnabled(false);
    frmSpreadSelection *setup = forms::loaded<frmSpreadSelection>();
    if (setup)
        setup->beginCast();
    ui->picMessage->showAndWait();
    counter_ = 0;
    // The setup screen is looked up again because events run during the wait, and it may have been
    // unloaded meanwhile.
    if ((setup = forms::loaded<frmSpreadSelection>()))
        setup->TarotDisplay();
    forms::unload(this);
}

int frmManual::nextBack(int from, int step) const
{
    // The scan moves by step from the back after `from` and returns the first back still enabled,
    // or -1 past either end. For example, from 5 with step 13 it tries 18, then 31.
    for (int i = from + step; i >= 0 && i < backs_.size(); i += step)
        if (backs_[i]->isEnabled())
            return i;
    return -1;
}

void frmManual::moveMark(int index)
{
    // The mark is stored even when it is -1. Only a real back is scrolled into view, and the
    // update repaints the frame around it.
    mark_ = index;
    if (PictureBox *back = backs_.value(mark_))
        ui->scrollBacks->ensureWidgetVisible(back);
    ui->backsArea->update();
}

bool frmManual::backsKey(int key)
{
    int step = 0;
    switch (key) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -kColumns; break;
    case Qt::Key_Down: step = kColumns; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keys are consumed even when no back is marked.
        if (PictureBox *back = backs_.value(mark_))
            p_Click(back);
        return true;
    // Other keys go on to the normal handling.
    default: return false;
    }
    if (const int next = nextBack(mark_, step); next >= 0)
        moveMark(next);
    return true;
}

// A frame in the highlight colour in the gap around the marked back, while the backs have the focus.
void frmManual::paintMark()
{
    const PictureBox *back = backs_.value(mark_);
    // Without focus or a marked back, nothing is drawn.
    if (!back || !ui->backsArea->hasFocus())
        return;
    QPainter p(ui->backsArea);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Highlight), 3));
    // The rectangle sits 2.5 pixels outside the back and uses a 3-pixel pen, so the frame falls in
    // the gap between backs.
    p.drawRoundedRect(QRectF(back->geometry()).adjusted(-2.5, -2.5, 2.5, 2.5), 3, 3);
}

bool frmManual::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == ui->backsArea) {
        switch (e->type()) {
        case QEvent::Paint: paintMark(); break;
        case QEvent::FocusIn:
        // Focus changes repaint the area, so the mark appears and disappears with the focus.
        case QEvent::FocusOut: ui->backsArea->update(); break;
        case QEvent::KeyPress:
            // Keys that backsKey handles are stopped here, so they do not reach the area itself.
            if (backsKey(static_cast<QKeyEvent *>(e)->key()))
                return true;
            break;
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmManual::cmdBack_Click()
{
    if (starting_)
        return;
    // The setup screen is shown before this screen unloads.
    forms::get<frmSpreadSelection>()->show();
    forms::unload(this);
}

// Cancel and the Exit menu both unload every form.
void frmManual::cmdCancel_Click() { UnloadAllForms(); }

// Closing the window goes back to the setup screen, as Back does.
void frmManual::closeEvent(QCloseEvent *e)
{
    // The close is ignored, and the Back path does the unloading. While a cast is starting, the
    // window stays open.
    e->ignore();
    cmdBack_Click();
}
