#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace widgets {

// Card list colours: red for a card without a saved picture, green for one with; both read on a
// white list as they are.
inline const QColor kUnsaved(204, 0, 0);
inline const QColor kSaved(0, 128, 0);

// A one-column list in report style with the given heading.
void setupReportList(QTreeWidget *list, const QString &heading);
// Adds an entry; `row` is the entry's own 0-based row in the table it came from, kept on the entry
// so that hidden rows in between never shift the match.
QTreeWidgetItem *addEntry(QTreeWidget *list, const QString &text, int row = -1, const QColor &color = QColor());
int entryRow(const QTreeWidgetItem *item);
// An entry's colour as shown in `list`: as given where it reads, else lightened or darkened until it does.
QColor entryColour(const QTreeWidget *list, const QColor &color);

// A control built in code, given its objectName and the name assistive technology reads out.
template<class W> W *named(W *w, const char *objectName, const QString &accessibleName)
{
    w->setObjectName(QLatin1String(objectName));
    w->setAccessibleName(accessibleName);
    return w;
}

// Shows `text` in a label that a screen reader knows by its own name ("Cards in spread"): the text
// goes into the label's accessible description too, so that the value is heard with the name.
void showValue(QLabel *label, const QString &text);

// Lets only the digits 0-9 into the box (typing, pasting and deleting as usual).
void acceptDigitsOnly(QLineEdit *edit);

} // namespace widgets
