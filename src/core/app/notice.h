#pragma once

#include "core/app/version.h"

#include <QString>
#include <QStringList>

// What plain code has to tell the user: the screen that called it shows it in a message box.
enum class MsgIcon { Information, Exclamation, Critical, Question };

struct Notice {
    QString text;
    MsgIcon icon = MsgIcon::Information;
    QString title = app::title();
};

// Lines of a message are joined by a line break.
inline QString msgLines(const QStringList &lines) { return lines.join(QLatin1Char('\n')); }
