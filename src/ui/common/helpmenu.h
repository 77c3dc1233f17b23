#pragma once

#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

namespace helpmenu {

struct Names {
    QString about = QStringLiteral("mnuAbout");
    QString sep1 = QStringLiteral("mnuHelpSep1");
    QString sep2 = QStringLiteral("mnuHelpSep2");
};

enum class AboutMode { Modeless, Modal };

// Adds the "&Help" menu shared by the screens; `owner` is the screen the about box belongs to.
QMenu *addHelpMenu(QMenuBar *bar, QWidget *owner, AboutMode mode, const Names &names = Names());

// Shows the about box, modally or not.
void showAbout(QWidget *owner, AboutMode mode);

} // namespace helpmenu
