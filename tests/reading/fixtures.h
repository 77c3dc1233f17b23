#pragma once

#include "common/readingfiles.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CardWindow;
class PictureBox;
class QComboBox;
class QTreeWidget;
class QWidget;
class ReadingSetup;

// The reading tests' screens, driven as a user does; their rows come from common/readingfiles.h.
namespace fixture {

// The setup screen loaded and shown, as "Tarot Reading" leaves it.
ReadingSetup *openSetup();

// Presses the button or menu entry named `control` after checking its caption; false when the
// screen has no such control or its caption differs.
bool press(QWidget *screen, const QString &control, const QString &caption);

// Picks an entry the way a user does.
void choose(QComboBox *box, int index);
void clickEntry(QTreeWidget *list, int row);

// The shown card boxes of a reading in index order.
QList<PictureBox *> shownBoxes(CardWindow *cards);

} // namespace fixture
