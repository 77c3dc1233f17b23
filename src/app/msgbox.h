#pragma once

#include "app/version.h"

#include <QString>

#include <functional>

class QWidget;

// Every message box of the program goes through MsgBox, so a test can see and answer each one.
enum class MsgButtons { OK, YesNo };
enum class MsgIcon { Information, Exclamation, Critical, Question };
enum class MsgAnswer { OK, Yes, No };

struct ShownMessage {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::Information;
};

MsgAnswer MsgBox(const QString &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::Information,
                 const QString &title = app::title());

// Lines of a message box are joined by a line break.
QString msgLines(const QStringList &lines);

using MsgResponder = std::function<MsgAnswer(const ShownMessage &)>;
// Installs a responder in place of the real message box (tests); an empty function restores the box.
void setMsgResponder(MsgResponder responder);
