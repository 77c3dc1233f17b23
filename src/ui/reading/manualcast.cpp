#include "ui/reading/manualcast.h"
#include "ui_manualcast.h"

#include "core/app/programicon.h"
#include "core/app/units.h"
#include "core/app/version.h"
#include "core/decks/deckback.h"
#include "core/spreads/builtinspreads.h"
#include "core/store/picturestore.h"
#include "ui/common/forms.h"
#include "ui/common/helpmenu.h"
#include "ui/common/picturebox.h"
#include "ui/reading/cardaccess.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QCoreApplication>

#include <algorithm>

namespace {
constexpr int kBacks = 78;
constexpr int kColumns = 13;
} // namespace

ManualCast::ManualCast(QWidget *parent) : QMainWindow(parent), ui(new Ui::ManualCast)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    helpmenu::addHelpMenu(ui->menubar, this, helpmenu::AboutMode::Modal);
    ui->picManual->setFit(PictureBox::Fit::Contain);
    ui->txtDisp->setTabChangesFocus(true);
    // The backs take the keys as one control; the scroll area around them is no stop of its own.
    ui->scrollBacks->setFocusPolicy(Qt::NoFocus);
    cardaccess::markBacks(ui->backsArea);
    ui->backsArea->setFocusPolicy(Qt::StrongFocus);
    ui->backsArea->setAccessibleName(QCoreApplication::translate("ManualCast", "Card backs"));
    ui->backsArea->installEventFilter(this);
    ui->lblStart->setAccessibleName(ui->lblStart->text());
    ui->lblStart->hide();

    connect(ui->cmdBack, &QPushButton::clicked, this, &ManualCast::cmdBack_Click);
    connect(ui->cmdBack1, &QAction::triggered, this, &ManualCast::cmdBack_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &ManualCast::cmdCancel_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &ManualCast::cmdCancel_Click);
}

ManualCast::~ManualCast() { delete ui; }

void ManualCast::start(const reading::Choice &choice)
{
    counter_ = 0;
    builtin_ = choice.builtin != nullptr;
    n_ = choice.positions;
    if (builtin_) {
        ui->lblManual->hide();
        ui->picManual->show();
        ui->picManual->setPicture(pictures::readFile(builtin::snapshotPath(*choice.builtin)).image);
    } else {
        ui->lblManual->show();
        ui->picManual->hide();
    }
    // A position without its row shows nothing on a built-in spread, and its number on the user's own.
    texts_.clear();
    for (const reading::Place &p : reading::placesOf(choice)) {
        if (!p.hasRow)
            break;
        texts_ << p.title + QLatin1Char('\n') + p.meaning;
    }
    ui->txtDisp->setPlainText(positionText(1));
    // A spread of 78 or more positions still needs one back beyond its last position to start.
    addBacks(std::max(kBacks, n_ + 1), choice.deckFile);
    moveMark(0);
    ui->lblStart->setVisible(counter_ >= n_);
    ui->backsArea->setFocus();
}

QString ManualCast::positionText(int position) const
{
    if (position >= 1 && position <= texts_.size())
        return texts_[position - 1];
    // A position without its row still says which card it is for a custom spread.
    if (position >= 1 && !builtin_)
        return QCoreApplication::translate("ManualCast", "Card %1\n").arg(position);
    return QString();
}

void ManualCast::addBacks(int count, const QString &deckFile)
{
    const QImage back = decks::castingBack(deckFile, kCardBackWidthPx, kCardBackHeightPx);
    for (int c = 0; c < kColumns; ++c)
        ui->layoutBacks->setColumnMinimumWidth(c, kCardBackWidthPx);
    for (int i = 0; i < count; ++i) {
        auto *p = new PictureBox(ui->backsArea);
        p->setObjectName(QStringLiteral("p"));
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
    ui->layoutBacks->setRowStretch(ui->layoutBacks->rowCount(), 1);
    ui->layoutBacks->setColumnStretch(kColumns, 1);
    // The table shows all 78 backs at once; only the extra rows of a very large spread scroll.
    const QMargins m = ui->layoutBacks->contentsMargins();
    const int rows = std::min(kBacks / kColumns, (count + kColumns - 1) / kColumns);
    ui->scrollBacks->setMinimumSize(
        ui->backsArea->minimumSizeHint().width() + ui->scrollBacks->verticalScrollBar()->sizeHint().width(),
        rows * kCardBackHeightPx + (rows - 1) * ui->layoutBacks->verticalSpacing() + m.top() + m.bottom());
}

void ManualCast::p_Click(PictureBox *back)
{
    if (starting_)
        return;
    back->hide();
    back->setEnabled(false);
    if (backs_.value(mark_) == back) {
        const int next = nextBack(mark_, 1);
        moveMark(next >= 0 ? next : nextBack(mark_, -1));
    }
    if (counter_ < n_) {
        ++counter_;
        ui->txtDisp->setPlainText(positionText(counter_));
        ui->lblStart->setVisible(counter_ >= n_);
        return;
    }
    starting_ = true;
    ui->fraPictures->setEnabled(false);
    // The draw and the pause hand events on, and the program may be left meanwhile.
    const forms::Hold hold;
    const auto left = [this] { return forms::ended() || forms::isUnloaded(this); };
    emit cardsTaken();
    if (left())
        return;
    ui->picMessage->showAndWait();
    if (left())
        return;
    counter_ = 0;
    emit pauseOver();
    forms::unload(this);
}

int ManualCast::nextBack(int from, int step) const
{
    for (int i = from + step; i >= 0 && i < backs_.size(); i += step)
        if (backs_[i]->isEnabled())
            return i;
    return -1;
}

void ManualCast::moveMark(int index)
{
    mark_ = index;
    if (PictureBox *back = backs_.value(mark_))
        ui->scrollBacks->ensureWidgetVisible(back);
    ui->backsArea->update();
    cardaccess::backMarked(ui->backsArea, mark_);
}

bool ManualCast::backsKey(int key)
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
        if (PictureBox *back = backs_.value(mark_))
            p_Click(back);
        return true;
    default: return false;
    }
    if (const int next = nextBack(mark_, step); next >= 0)
        moveMark(next);
    return true;
}

// A frame in the highlight colour in the gap around the marked back, while the backs have the focus.
void ManualCast::paintMark()
{
    const PictureBox *back = backs_.value(mark_);
    if (!back || !ui->backsArea->hasFocus())
        return;
    QPainter p(ui->backsArea);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Highlight), 3));
    p.drawRoundedRect(QRectF(back->geometry()).adjusted(-2.5, -2.5, 2.5, 2.5), 3, 3);
}

bool ManualCast::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == ui->backsArea) {
        switch (e->type()) {
        case QEvent::Paint: paintMark(); break;
        case QEvent::FocusIn:
            ui->backsArea->update();
            // After Qt has reported the area itself, so that the marked back is heard last.
            QMetaObject::invokeMethod(this, [this] { cardaccess::backMarked(ui->backsArea, mark_); }, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut: ui->backsArea->update(); break;
        case QEvent::KeyPress:
            if (backsKey(static_cast<QKeyEvent *>(e)->key()))
                return true;
            break;
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void ManualCast::cmdBack_Click()
{
    if (starting_)
        return;
    emit backToSetup();
    forms::unload(this);
}

void ManualCast::cmdCancel_Click() { UnloadAllForms(); }

// Closing the window goes back to the setup screen, as Back does.
void ManualCast::closeEvent(QCloseEvent *e)
{
    e->ignore();
    cmdBack_Click();
}
