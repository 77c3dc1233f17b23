/*
 * Drives the reading screens the way a user would. The setup form is fetched from the form
 * registry and shown at a fixed size. Controls are found by object name, checked by caption, then
 * triggered or clicked. List and combo entries are picked by clicking the centre of their drawn
 * rectangles, and the card window's visible boxes are collected in position order.
 */
#include "reading/fixtures.h"

#include "ui/common/forms.h"
#include "ui/common/picturebox.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/readingsetup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

namespace fixture {

ReadingSetup *openSetup()
{
    // The fixed 940 x 700 size is set before showing, so the rectangles that choose and clickEntry
    // aim at are laid out the same way on every run.
    auto *setup = forms::get<ReadingSetup>();
    setup->resize(940, 700);
    setup->show();
    return setup;
}

bool press(QWidget *screen, const QString &control, const QString &caption)
{
    // Actions are tried first. A name that matches an action never falls back to a button, so a
    // caption mismatch there returns false even if a button has the same name.
    if (auto *action = screen->findChild<QAction *>(control)) {
        if (action->text() != caption)
            return false;
        action->trigger();
        return true;
    }
    auto *button = screen->findChild<QAbstractButton *>(control);
    if (!button || button->text() != caption)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

void choose(QComboBox *box, int index)
{
    // The popup is opened so the view's item rectangles are laid out. The click then lands on the
    // row's centre in viewport coordinates.
    box->showPopup();
    QAbstractItemView *view = box->view();
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

void clickEntry(QTreeWidget *list, int row)
{
    QTreeWidgetItem *item = list->topLevelItem(row);
    // The item is scrolled into view first, because the rectangle of an item outside the viewport
    // would give a point the click misses.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QList<PictureBox *> shownBoxes(CardWindow *cards)
{
    QList<PictureBox *> boxes;
    // Only boxes named picCard that are visible relative to the card window count, so hidden boxes
    // are left out.
    for (PictureBox *b : cards->findChildren<PictureBox *>("picCard"))
        if (b->isVisibleTo(cards))
            boxes << b;
    // The boxes are sorted by their index property, because the order findChildren returns need
    // not follow the position numbers.
    std::sort(boxes.begin(), boxes.end(),
              [](PictureBox *a, PictureBox *b) { return a->property("index").toInt() < b->property("index").toInt(); });
    return boxes;
}

} // namespace fixture
