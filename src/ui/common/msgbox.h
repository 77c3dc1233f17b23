#pragma once

#include "core/app/notice.h"

#include <QString>

#include <functional>

class QWidget;

// Every message box of the program goes through MsgBox, so a test can see and answer each one.
enum class MsgButtons { OK, YesNo };
enum class MsgAnswer { OK, Yes, No };

struct ShownMessage {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::Information;
    // The answer Enter gives: Yes for a question unless a caller asks for No (OK for a notice).
    MsgAnswer defaultAnswer = MsgAnswer::Yes;
};

MsgAnswer MsgBox(const QString &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::Information,
                 const QString &title = app::title());
// A question whose default button is the one given, for questions where Enter must not destroy anything.
MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, MsgAnswer defaultAnswer,
                 const QString &title = app::title());
// A notice of plain code, with OK.
void MsgBox(const Notice &notice);

// Says that a deck's or spread's file could not be saved or opened, most often because it was moved
// or deleted meanwhile.
enum class FileKind { Deck, Spread };
enum class FileUse { Save, Open };
void cannotUseFile(FileKind kind, FileUse use);

// Asks before a deck or spread and its file go (`question` names it and how much it holds); No is the
// default. True when the user answered Yes.
bool confirmDeletion(const QString &question);

using MsgResponder = std::function<MsgAnswer(const ShownMessage &)>;
// Installs a responder in place of the real message box (tests); an empty function restores the box.
void setMsgResponder(MsgResponder responder);
