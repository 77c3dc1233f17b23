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

#include <algorithm>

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
        const bool reversed =
            recorded_ ? recorded_->second.value(i) : casting::castReversed(reverseAllowed(), random_);
        const QByteArray bytes = found ? cast_->cards.bytes(QStringLiteral("Picture")) : QByteArray();
        cast_->found << found;
        cast_->reversed << reversed;
        // The face as drawn: upright, or upside down (a point reflection) when reversed.
        cast_->pictures << QtConcurrent::run(
            pictures::workers(),
            [reversed](const QByteArray &bytes) {
                pictures::giveWay();
                const QImage picture = frmTarotDisplay::shownForm(pictures::decode(bytes));
                return reversed ? picture.mirrored(true, true) : picture;
            },
            bytes);
    }
}

store::Recordset &frmSpreadSelection::builtinPositions(const builtin::Spread &spread)
{
    const QString path = paths::builtinSpreadsFile();
    const QByteArray identity = store::fileIdentity(path);
    if (!builtinPositions_ || builtinPositions_->table != spread.table || builtinPositions_->identity != identity
        || identity.isEmpty()) {
        builtinPositions_ = std::make_unique<SpreadPositions>();
        builtinPositions_->table = spread.table;
        builtinPositions_->identity = identity;
        store::OpenConnection(builtinPositions_->cn, path);
        store::OpenRecordset(builtinPositions_->rs, builtinPositions_->cn, QStringLiteral("Select * from ") + spread.table);
    }
    return builtinPositions_->rs;
}

void frmSpreadSelection::TarotDisplay()
{
    MDIForm1 *frame = forms::get<MDIForm1>();
    frame->preparePanels(MDIForm1::Use::Reading);
    // A reading never mixes with one still shown. A card window made ahead in this frame holds none.
    frmTarotDisplay *display = forms::loaded<frmTarotDisplay>();
    const bool madeAhead = display && display->isFresh() && display->window() == frame;
    if (display && !madeAhead) {
        forms::unload(display);
        frame->RTB()->clear();
    }
    if (!madeAhead)
        display = forms::get<frmTarotDisplay>();
    report::Writer writer;
    const QString forum = modHelp::address(modHelp::Page::Forum);

    report::openingBlock(writer, forum);

    store::Connection spreadCn;
    store::Recordset customPositions;
    QString description;
    int n = 0;
    const builtin::Spread *spread = readingBuiltin();
    const bool isBuiltin = spread != nullptr;
    if (isBuiltin) {
        n = spread->cards;
        readingName_ = spread->name;
        description = spread->reportDescription;
    } else {
        n = customCount_;
        readingName_ = ui->cboSelectSpread->currentText().trimmed();
        description = customDescription_;
        store::OpenConnection(spreadCn, paths::spreadFile(customFile_));
        store::OpenRecordset(customPositions, spreadCn, QStringLiteral("Select * from tblSpreadCards"));
    }
    store::Recordset &positions = isBuiltin ? builtinPositions(*spread) : customPositions;
    if (!cast_)
        beginCast();
    std::unique_ptr<Cast> cast = std::move(cast_);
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
    QList<int> turns;
    // Everything but the pictures is laid out first, while they finish decoding.
    for (int i = 0; i < n; ++i) {
        PictureBox *box = display->picCard(i);
        box->hide();
        QLabel *label = display->lblCardPosition(i);
        const bool found = cast->found.value(i);
        if (found)
            cards.Move(drawn_.value(i) - 1);
        const bool reversed = cast->reversed.value(i);
        reversed_ << reversed;

        const bool hasRow = !positions.isEOF() && !positions.isBOF();
        turns << (hasRow && positions.yes(QStringLiteral("isrotate")) ? 1 : 0)
                     + (isBuiltin && readingName_ == QLatin1String("Celtic Cross") && i == 1 ? 1 : 0);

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

        const report::Card card = cardFields(cards, found);
        ShownCard shown{i + 1, QStringLiteral("Card %1").arg(i + 1),
                        hasRow ? positions.text(QStringLiteral("positionmeaning")) : QString(),
                        card.card, card.keyword, reversed ? card.reversedesc : card.normaldesc, reversed, QImage()};
        if (isBuiltin) {
            shown.positionTitle = hasRow ? positions.text(QStringLiteral("Position")) : QString();
            shown.positionMeaning = hasRow ? positions.text(QStringLiteral("meaning")) : QString();
            report::builtinPosition(writer, shown.positionTitle, shown.positionMeaning, card, reversed);
        } else {
            report::customPosition(writer, i + 1, card, reversed);
        }
        display->placeCard(i, twipsPoint(left, top), shown);
        keeper.position(i + 1, hasRow ? &positions : nullptr, found ? &cards : nullptr, reversed);
        positions.MoveNext();
    }

    report::closingBlock(writer, forum);

    const auto showPicture = [&](int i) {
        PictureBox *box = display->picCard(i);
        box->setPicture(cast->pictures.value(i).result());
        if (!box->hasPicture()) {
            // Stored bytes that cannot be decoded are said so on the card, not left as an empty box.
            if (cast->found.value(i) && cards.Move(drawn_.value(i) - 1)
                && !cards.bytes(QStringLiteral("Picture")).isEmpty())
                box->setNotice(QStringLiteral("The picture of this card could not be shown."));
        }
        display->setFace(i, box->picture());
        // A reversed face is already turned by half, so a card turned a quarter now shows at three
        // quarters.
        for (int t = 0; t < turns.value(i); ++t)
            turnCard(box);
        keeper.setPicture(i, box->picture());
    };
    // Decoded already, as after the pause, the pictures go into their boxes before the frame shows,
    // so that it paints once, with its cards.
    const bool decoding = std::any_of(cast->pictures.cbegin(), cast->pictures.cend(),
                                      [](const QFuture<QImage> &f) { return !f.isFinished(); });
    if (!decoding)
        for (int i = 0; i < n; ++i)
            showPicture(i);

    // The card window fills the room beside the report, and the spread is fitted to it.
    display->setReadingName(readingName_);
    display->setWindowTitle(readingName_);
    if (!madeAhead)
        frame->showReading(display, display->menus());
    frame->show();
    // The card window holds the focus until its first card shows: the report would repaint as it
    // loses the focus.
    display->setFocus(Qt::OtherFocusReason);
    // Hidden now, so that the paints it still has pending are dropped rather than made.
    hide();
    // The report is written once the frame shows, so that it is laid out once, at the width it
    // shows at; it is read from its beginning.
    QTextCursor cursor(frame->RTB()->document());
    cursor.movePosition(QTextCursor::End);
    report::render(writer.take(), cursor, frame->RTB()->palette().color(QPalette::Base));
    frame->RTB()->moveCursor(QTextCursor::Start);
    if (decoding) {
        // The frame paints while the last pictures decode; input waits until the reading is shown.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The turned card first, as its turn takes longest. The rest are waited for from the last
        // back, so that this thread decodes those no worker has begun.
        for (int i = 0; i < n; ++i)
            if (turns.value(i) != 0)
                showPicture(i);
        for (int i = n - 1; i >= 0; --i)
            cast->pictures.value(i).waitForFinished();
        for (int i = 0; i < n; ++i)
            if (turns.value(i) == 0)
                showPicture(i);
    }
    // Shown only now, so that nothing paints a card before the spread is laid out.
    for (int i = 0; i < n; ++i)
        display->picCard(i)->show();
    display->arrange();
    for (int i = 0; i < n; ++i)
        keeper.setPlace(i, display->cardPlace(i));
    PictureBox *first = display->picCard(0);
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    keeper.keep(first);
    // The deck stays open for the next check, without the pictures this reading read.
    cast->cards.releaseLongValues();
    cast->found.clear();
    cast->reversed.clear();
    cast->pictures.clear();
    checkedDeck_ = std::move(cast);
}
