// The reading itself: the setup screen lays the drawn cards out in the card window and writes the
// report into the frame.
#include "reading/frmSpreadSelection.h"
#include "ui_frmSpreadSelection.h"

#include "app/forms.h"
#include "app/paths.h"
#include "app/picturebox.h"
#include "app/units.h"
#include "frame/MDIForm1.h"
#include "help/modHelp.h"
#include "imaging/modRotate.h"
#include "journal/keeper.h"
#include "reading/frmTarotDisplay.h"
#include "reading/report.h"
#include "store/picturestore.h"
#include "store/recordset.h"

#include <QCoreApplication>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QLabel>
#include <QTextBrowser>
#include <QTextCursor>

namespace {
// A position without its row keeps to the template's top and takes the next place in a row.
constexpr int kTemplateLeftTwips = 120;
constexpr int kTemplateTopTwips = 90;
constexpr int kRowGapTwips = 120;
// Custom layouts are designed with small card backs, a quarter of a card's size.
constexpr double kCustomScale = 4;

report::Card cardFields(const store::Recordset &cards, bool found)
{
    if (!found)
        return {};
    return {cards.text(QStringLiteral("card")), cards.text(QStringLiteral("keyword")),
            cards.text(QStringLiteral("normaldesc")), cards.text(QStringLiteral("reversedesc"))};
}
} // namespace

void frmSpreadSelection::RotateImage(double angle)
{
    cancelRotation_ = false;
    workPicture_ = modRotate::RotatePicture(
        workPicture_, angle,
        [this](double) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return cancelRotation_;
        },
        qRgb(0, 0, 0));
    ui->Img->setPicture(workPicture_);
}

void frmSpreadSelection::turnCard(PictureBox *box)
{
    workPicture_ = box->picture();
    ui->Img->setPicture(workPicture_);
    RotateImage(QStringLiteral("90").toDouble());
    box->setPicture(ui->Img->picture());
}

void frmSpreadSelection::beginCast()
{
    const QString path = paths::deckFile(deckFile_);
    cast_ = std::move(checkedDeck_);
    if (!cast_ || cast_->deckCn.path() != path) {
        cast_ = std::make_unique<Cast>();
        store::OpenConnection(cast_->deckCn, path);
        store::OpenRecordset(cast_->cards, cast_->deckCn, QStringLiteral("Select * from tblCards"));
    }
    const builtin::Spread *spread = readingBuiltin();
    const int n = spread ? spread->cards : customCount_;
    drawCards(n);
    for (int i = 0; i < n; ++i) {
        // A value the deck has no row for (a broken file, or a draw that could not be made) shows
        // an empty box and empty fields.
        const int row = drawn_.value(i);
        const bool found = row >= 1 && cast_->cards.Move(row - 1);
        cast_->found << found;
        cast_->pictures << QtConcurrent::run(
            pictures::workers(),
            [](const QByteArray &bytes) { return frmTarotDisplay::shownForm(pictures::decode(bytes)); },
            found ? cast_->cards.bytes(QStringLiteral("Picture")) : QByteArray());
    }
}

void frmSpreadSelection::TarotDisplay()
{
    MDIForm1 *frame = forms::get<MDIForm1>();
    frame->preparePanels(MDIForm1::Use::Reading);
    // A reading never mixes with one still shown.
    if (frmTarotDisplay *shown = forms::loaded<frmTarotDisplay>()) {
        forms::unload(shown);
        frame->RTB()->clear();
    }
    frmTarotDisplay *display = forms::get<frmTarotDisplay>();
    report::Writer writer;
    const QString forum = modHelp::address(modHelp::Page::Forum);

    report::openingBlock(writer, forum);

    store::Connection spreadCn;
    store::Recordset positions;
    QString description;
    int n = 0;
    const builtin::Spread *spread = readingBuiltin();
    const bool isBuiltin = spread != nullptr;
    if (isBuiltin) {
        n = spread->cards;
        readingName_ = spread->name;
        description = spread->reportDescription;
        store::OpenConnection(spreadCn, paths::builtinSpreadsFile());
        store::OpenRecordset(positions, spreadCn, QStringLiteral("Select * from ") + spread->table);
    } else {
        n = customCount_;
        readingName_ = ui->cboSelectSpread->currentText().trimmed();
        description = customDescription_;
        store::OpenConnection(spreadCn, paths::spreadFile(customFile_));
        store::OpenRecordset(positions, spreadCn, QStringLiteral("Select * from tblSpreadCards"));
    }
    if (!cast_)
        beginCast();
    const std::unique_ptr<Cast> cast = std::move(cast_);
    store::Recordset &cards = cast->cards;

    report::spreadHeading(writer, readingName_, description);
    journal::Keeper keeper(readingName_, isBuiltin, description, deckName(), question(), castWay_, arcana(),
                           reverseAllowed());
    report::readingDetails(writer, keeper.entry().when, deckName(), question());

    while (display->count() < n)
        display->loadCard();

    reversed_.clear();
    positions.MoveFirst();
    int unplaced = 0;
    for (int i = 0; i < n; ++i) {
        PictureBox *box = display->picCard(i);
        QLabel *label = display->lblCardPosition(i);
        const bool found = cast->found.value(i);
        if (found)
            cards.Move(drawn_.value(i) - 1);
        const bool reversed =
            recorded_ ? recorded_->second.value(i) : casting::castReversed(reverseAllowed(), random_);
        reversed_ << reversed;

        box->setPicture(cast->pictures.value(i).result());
        if (!box->hasPicture()) {
            // Stored bytes that cannot be decoded are said so on the card, not left as an empty box.
            if (found && !cards.bytes(QStringLiteral("Picture")).isEmpty())
                box->setNotice(QStringLiteral("The picture of this card could not be shown."));
        }
        // The face as drawn, for the card seen up close: upright, or upside down when reversed.
        const QImage face = reversed ? box->picture().mirrored(true, true) : box->picture();
        const bool hasRow = !positions.isEOF() && !positions.isBOF();
        if (hasRow && positions.yes(QStringLiteral("isrotate")))
            turnCard(box);
        if (isBuiltin && readingName_ == QLatin1String("Celtic Cross") && i == 1)
            turnCard(box);

        box->show();
        label->setParent(box);
        label->move(0, 0);

        double left = kTemplateLeftTwips + unplaced * (kCardWidthTwips + kRowGapTwips);
        double top = kTemplateTopTwips;
        if (hasRow) {
            const double scale = isBuiltin ? 1 : kCustomScale;
            left = positions.field(QStringLiteral("Left")).toDouble() * scale;
            top = positions.field(QStringLiteral("Top")).toDouble() * scale;
        } else {
            ++unplaced;
        }

        label->setText(QString::number(i + 1));
        label->adjustSize();
        label->show();

        // A point reflection through the box's centre; the box fits its picture, so a card turned
        // a quarter before now shows at three quarters.
        if (reversed && box->hasPicture())
            box->setPicture(box->picture().mirrored(true, true));

        const report::Card card = cardFields(cards, found);
        ShownCard shown{i + 1, QStringLiteral("Card %1").arg(i + 1),
                        hasRow ? positions.text(QStringLiteral("positionmeaning")) : QString(),
                        card.card, card.keyword, reversed ? card.reversedesc : card.normaldesc, reversed, face};
        if (isBuiltin) {
            shown.positionTitle = hasRow ? positions.text(QStringLiteral("Position")) : QString();
            shown.positionMeaning = hasRow ? positions.text(QStringLiteral("meaning")) : QString();
            report::builtinPosition(writer, shown.positionTitle, shown.positionMeaning, card, reversed);
        } else {
            report::customPosition(writer, i + 1, card, reversed);
        }
        display->placeCard(i, twipsPoint(left, top), shown);
        keeper.position(i + 1, hasRow ? &positions : nullptr, found ? &cards : nullptr, reversed, box);
        positions.MoveNext();
    }

    report::closingBlock(writer, forum);

    // The card window fills the room beside the report, and the spread is fitted to it.
    display->setReadingName(readingName_);
    display->setWindowTitle(readingName_);
    frame->showReading(display, display->menus());
    frame->show();
    // The report is written once the frame shows, so that it is laid out once, at the width it
    // shows at; it is read from its beginning.
    QTextCursor cursor(frame->RTB()->document());
    cursor.movePosition(QTextCursor::End);
    report::render(writer.take(), cursor, frame->RTB()->palette().color(QPalette::Base));
    frame->RTB()->moveCursor(QTextCursor::Start);
    display->arrange();
    for (int i = 0; i < n; ++i)
        keeper.setPlace(i, display->cardPlace(i));
    if (PictureBox *first = display->picCard(0))
        first->setFocus(Qt::OtherFocusReason);
    hide();
    keeper.keep();
}
