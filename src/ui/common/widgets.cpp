/*
 * Small helpers for the one-column report lists and for labels, line edits and entry colours.
 * addEntry keeps each entry's source row under Qt::UserRole and entryRow reads it back, giving -1
 * for a null item or one holding no number. entryColour adjusts a colour against the list's own
 * palette.
 */
#include "ui/common/widgets.h"

#include "core/app/contrast.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

namespace widgets {

void showValue(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

void setupReportList(QTreeWidget *list, const QString &heading)
{
    list->setColumnCount(1);
    list->setHeaderLabels({heading});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->header()->setStretchLastSection(true);
    list->header()->setSectionsClickable(false);
    // Clearing last leaves the list empty even when it is set up again while in use.
    list->clear();
}

QTreeWidgetItem *addEntry(QTreeWidget *list, const QString &text, int row, const QColor &color)
{
    auto *item = new QTreeWidgetItem(list, {text});
    item->setData(0, Qt::UserRole, row);
    if (color.isValid())
        item->setForeground(0, entryColour(list, color));
    return item;
}

QColor entryColour(const QTreeWidget *list, const QColor &color)
{
    // The list is drawn on its active or its inactive base, which a desktop theme may set apart.
    QColor shown = color;
    // The colour is adjusted for the active base first, and that result is adjusted again for the
    // inactive base.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        shown = readability::readableOn(shown, list->palette().color(group, QPalette::Base));
    return shown;
}

int entryRow(const QTreeWidgetItem *item)
{
    if (!item)
        return -1;
    bool ok = false;
    const int row = item->data(0, Qt::UserRole).toInt(&ok);
    return ok ? row : -1;
}

void acceptDigitsOnly(QLineEdit *edit)
{
    // The validator is parented to the edit and goes with it; an empty text also matches the
    // pattern.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

} // namespace widgets
