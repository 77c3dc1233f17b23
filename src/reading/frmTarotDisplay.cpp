/*
 * Builds a reading's card window from a designed form that holds one card box and one position
 * badge. It copies them into hidden, numbered elements that the reading code places and shows. A
 * hidden menu bar only holds File and Help menus, which are handed to the frame. Every File action
 * goes through the loaded MDIForm1: restart and exit press the frame's own buttons, while save,
 * print and PDF export pair the frame's report document with cardsPicture(). Closing is refused
 * here; formUnload removes the window's hosting subwindow instead.
 */
#include "reading/frmTarotDisplay.h"
#include "ui_frmTarotDisplay.h"

#include "app/cardback.h"
#include "app/forms.h"
#include "app/modal.h"
#include "app/msgbox.h"
#include "app/picturebox.h"
#include "app/units.h"
#include "app/version.h"
#include "help/helpmenu.h"
#include "reading/readingexport.h"
#include "spreads/MDIForm1.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>

namespace {
const QColor kCloth(0xe9, 0xe3, 0xd3);

// Where the user is offered to keep a reading: the home folder, named after the spread and the day.
QString suggestedName(const QString &spreadName, const QString &suffix)
{
    // Slashes become dashes so the spread name cannot open subfolders. For example, "Past/Future"
    // with ".pdf" gives "Past-Future YYYY-MM-DD.pdf" in the home folder, and a blank name falls
    // back to "Reading".
    QString name = spreadName.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    if (name.isEmpty())
        name = QStringLiteral("Reading");
    return QDir::home().filePath(name + QLatin1Char(' ') + QDate::currentDate().toString(Qt::ISODate) + suffix);
}

// `what` is a capitalised noun phrase: "The report" gives "The report could not be written."
void cannotWrite(const QString &what)
{
    MsgBox(msgLines({what + QStringLiteral(" could not be written."),
                     QStringLiteral("Please check that the folder exists and can be written to.")}),
           MsgButtons::OK, MsgIcon::Exclamation);
}
} // namespace

frmTarotDisplay::frmTarotDisplay(QWidget *parent) : QWidget(parent), ui(new Ui::frmTarotDisplay)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    // The same kCloth colour fills the exported card image in cardsPicture, so exports match the
    // window's background.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCloth);
    setPalette(pal);

    // The "index" property marks this as element 0 of the control arrays; loadCard numbers each
    // copy the same way.
    ui->picCard->setProperty("index", 0);
    ui->picCard->setPicture(cardback::image());
    ui->picCard->setGeometry(twipsRect(120, 90, kCardBoxWidthTwips, kCardBoxHeightTwips));
    ui->lblCardPosition->setProperty("index", 0);
    // TarotDisplay later reparents each badge into its card box at (0,0), so this spot only
    // matters before that happens.
    ui->lblCardPosition->setGeometry(twipsRect(0, 0, 210, 405));
    // Two-digit numbers widen the label; it never gets narrower than its design.
    ui->lblCardPosition->setMinimumSize(ui->lblCardPosition->size());
    // Colours through the palette: a style sheet would be worked out again each time a label moves
    // into its card box.
    QPalette badge = ui->lblCardPosition->palette();
    badge.setColor(QPalette::Window, QColor(0x2b, 0x1e, 0x4a));
    badge.setColor(QPalette::WindowText, QColor(0xf3, 0xe3, 0xb5));
    ui->lblCardPosition->setPalette(badge);
    // QLabel paints no background of its own, so without this the Window colour set above would
    // not show.
    ui->lblCardPosition->setAutoFillBackground(true);
    ui->lblCardPosition->setMargin(2);
    QFont bold = ui->lblCardPosition->font();
    bold.setBold(true);
    ui->lblCardPosition->setFont(bold);
    // Both lists start with the designed widgets, which loadCard copies from.
    cards_ << ui->picCard;
    labels_ << ui->lblCardPosition;

    // The menus live in the frame's menu bar while the reading is shown; this bar only holds them.
    menubar_ = new QMenuBar(this);
    menubar_->setObjectName(QStringLiteral("menubar"));
    // It stays hidden inside the card window; only its menus are used.
    menubar_->hide();
    QMenu *file = menubar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // The action is connected to a member slot. The empty default key sequence leaves it with no
    // shortcut.
    const auto add = [this, file](const char *name, const QString &text, void (frmTarotDisplay::*slot)(),
                                  const QKeySequence &key = QKeySequence()) {
        QAction *a = file->addAction(text, this, slot);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
    };
    add("mnuStart", QStringLiteral("&Srtart Again"), &frmTarotDisplay::mnuStart_Click);
    file->addSeparator();
    add("mnuSaveReport", QStringLiteral("Save Report..."), &frmTarotDisplay::mnuSaveReport_Click,
        QKeySequence(Qt::CTRL | Qt::Key_S));
    add("mnuPrint", QStringLiteral("Print..."), &frmTarotDisplay::mnuPrint_Click, QKeySequence(Qt::CTRL | Qt::Key_P));
    add("mnuExportPdf", QStringLiteral("Export as PDF..."), &frmTarotDisplay::mnuExportPdf_Click);
    file->addSeparator();
    add("mnuExit", QStringLiteral("Exi&t"), &frmTarotDisplay::mnuExit_Click);
    // The Help menu joins the same bar, so menus() returns both File and Help.
    helpmenu::addHelpMenu(menubar_, this, helpmenu::AboutMode::Modal);
}

frmTarotDisplay::~frmTarotDisplay() { delete ui; }

// QList::value returns nullptr for any index outside 0..count()-1, including negative ones.
PictureBox *frmTarotDisplay::picCard(int index) const { return cards_.value(index); }
QLabel *frmTarotDisplay::lblCardPosition(int index) const { return labels_.value(index); }

int frmTarotDisplay::loadCard()
{
    // Indices are dense: the first call returns 1, because element 0 already exists.
    const int index = count();
    auto *box = new PictureBox(this);
    box->setObjectName(ui->picCard->objectName());
    box->setProperty("index", index);
    // The copy takes the template's current picture (at first the card back) and its geometry, and
    // stays hidden until the reading places it.
    box->setPicture(ui->picCard->picture());
    box->setGeometry(ui->picCard->geometry());
    box->hide();
    auto *label = new QLabel(ui->lblCardPosition->text(), this);
    label->setObjectName(ui->lblCardPosition->objectName());
    label->setProperty("index", index);
    label->setAlignment(ui->lblCardPosition->alignment());
    label->setPalette(ui->lblCardPosition->palette());
    label->setAutoFillBackground(true);
    label->setMargin(ui->lblCardPosition->margin());
    label->setFont(ui->lblCardPosition->font());
    label->setGeometry(ui->lblCardPosition->geometry());
    // Copying the minimum size keeps the design-width floor on every badge.
    label->setMinimumSize(ui->lblCardPosition->minimumSize());
    label->hide();
    // Both lists grow together, so picCard(i) and lblCardPosition(i) always name the same card.
    cards_ << box;
    labels_ << label;
    return index;
}

// Only direct children are returned, so menus nested inside File or Help are not listed
// separately.
QList<QMenu *> frmTarotDisplay::menus() const { return menubar_->findChildren<QMenu *>(Qt::FindDirectChildrenOnly); }

QImage frmTarotDisplay::cardsPicture() const
{
    QRect bounds;
    // isVisibleTo counts cards shown within this window even while the window itself is hidden.
    for (PictureBox *box : cards_)
        if (box->isVisibleTo(this))
            bounds |= box->geometry();
    // When no card is visible, callers get a null QImage.
    if (bounds.isEmpty())
        return QImage();
    // The area runs from the origin and repeats the left/top margin past the far edges. For
    // example, cards spanning x 20..219 give a width of 219+1+20 = 240.
    const QRect area(0, 0, bounds.right() + 1 + std::max(0, bounds.left()), bounds.bottom() + 1 + std::max(0, bounds.top()));
    const qreal dpr = 2.0;
    // With a ratio of 2, a 240x180 area becomes a 480x360-pixel image. The painter still works in
    // the logical 240x180 coordinates.
    QImage image(area.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // The render flags leave out DrawWindowBackground, so this fill supplies the cloth behind the
    // cards.
    image.fill(kCloth);
    QPainter p(&image);
    // QWidget::render is non-const, so the cast lets this const method call it.
    const_cast<frmTarotDisplay *>(this)->render(&p, QPoint(), QRegion(area), RenderFlag::DrawChildren);
    return image;
}

void frmTarotDisplay::formUnload()
{
    // The child window that hosts the card window goes with it.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        // deleteLater defers deletion to the event loop, so the caller can finish using the window
        // first. Nothing happens unless the parent is a QMdiSubWindow.
        sub->hide();
        sub->deleteLater();
    }
}

// The cards stay as long as the reading; the frame's own buttons are the reading's ways out.
void frmTarotDisplay::closeEvent(QCloseEvent *e) { e->ignore(); }

void frmTarotDisplay::mnuStart_Click()
{
    // Clicking the frame's restart button runs exactly that button's code. Nothing happens when no
    // frame is loaded.
    if (MDIForm1 *frame = forms::loaded<MDIForm1>())
        frame->findChild<QPushButton *>(QStringLiteral("cmdRestart"))->click();
}

void frmTarotDisplay::mnuExit_Click()
{
    // The frame's exit button is preferred; only without a frame are all forms unloaded directly.
    if (MDIForm1 *frame = forms::loaded<MDIForm1>())
        frame->findChild<QPushButton *>(QStringLiteral("cmdExitBottom"))->click();
    else
        UnloadAllForms();
}

void frmTarotDisplay::mnuSaveReport_Click()
{
    MDIForm1 *frame = forms::loaded<MDIForm1>();
    // The report document belongs to the frame, so without a frame there is nothing to save.
    if (!frame)
        return;
    // The first entry of the ";;"-separated filter list is preselected. The filter the user ends
    // with, together with the path, picks the format.
    QString filter = readingexport::saveFilter().section(QStringLiteral(";;"), 0, 0);
    QString path = modal::chooseSaveFile(frame, QStringLiteral("Save Report"),
                                         suggestedName(readingName_, QStringLiteral(".html")),
                                         readingexport::saveFilter(), &filter);
    if (path.isEmpty())
        return;
    const auto format = readingexport::formatFor(path, filter);
    if (!readingexport::saveReport(path, format, *frame->RTB()->document(), cardsPicture()))
        cannotWrite(QStringLiteral("The report"));
}

void frmTarotDisplay::mnuPrint_Click()
{
    MDIForm1 *frame = forms::loaded<MDIForm1>();
    if (!frame)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, frame);
    // Cancelling the dialog prints nothing.
    if (modal::exec(&dialog) != QDialog::Accepted)
        return;
    if (!readingexport::printReading(printer, *frame->RTB()->document(), cardsPicture()))
        MsgBox(QStringLiteral("The reading could not be printed."), MsgButtons::OK, MsgIcon::Exclamation);
}

void frmTarotDisplay::mnuExportPdf_Click()
{
    MDIForm1 *frame = forms::loaded<MDIForm1>();
    if (!frame)
        return;
    QString path = modal::chooseSaveFile(frame, QStringLiteral("Export as PDF"),
                                         suggestedName(readingName_, QStringLiteral(".pdf")),
                                         QStringLiteral("PDF document (*.pdf)"));
    if (path.isEmpty())
        return;
    // The suffix check ignores case: "Reading" becomes "Reading.pdf", while "x.PDF" is kept as it
    // is.
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(readingName_);
    // A file that exists but is empty also counts as a failed export.
    if (!readingexport::printReading(printer, *frame->RTB()->document(), cardsPicture()) || QFileInfo(path).size() == 0)
        cannotWrite(QStringLiteral("The PDF file"));
}
