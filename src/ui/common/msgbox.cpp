/*
 * Builds each message box from a ShownMessage; a responder, when set, receives that description
 * and answers in place of the real box. The helpers compose standard texts: cannotUseFile picks
 * one of four translated sentences by kind and use, confirmDeletion adds a warning line and
 * defaults to No, and the shorter MsgBox overloads fill in the default answer.
 */
#include "ui/common/msgbox.h"

#include <QCoreApplication>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

namespace {
MsgResponder &responder()
{
    static MsgResponder r;
    return r;
}
} // namespace

void setMsgResponder(MsgResponder r) { responder() = std::move(r); }

void cannotUseFile(FileKind kind, FileUse use)
{
    const bool deck = kind == FileKind::Deck, saved = use == FileUse::Save;
    const QString what = deck ? (saved ? QCoreApplication::translate("MsgBox", "The Deck file could not be saved.")
                                       : QCoreApplication::translate("MsgBox", "The Deck file could not be opened."))
                              : (saved ? QCoreApplication::translate("MsgBox", "The Spread file could not be saved.")
                                       : QCoreApplication::translate("MsgBox", "The Spread file could not be opened."));
    MsgBox(msgLines({what, QCoreApplication::translate("MsgBox", "Please check that it still exists and can be written to.")}),
           MsgButtons::OK, MsgIcon::Exclamation);
}

bool confirmDeletion(const QString &question)
{
    return MsgBox(msgLines({question, QCoreApplication::translate("MsgBox", "Its file is removed and cannot be brought back.")}),
                  MsgButtons::YesNo, MsgIcon::Question, MsgAnswer::No)
        == MsgAnswer::Yes;
}

void MsgBox(const Notice &notice) { MsgBox(notice.text, MsgButtons::OK, notice.icon, notice.title); }

MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    // The default answer follows the buttons: Yes for YesNo, OK for a notice.
    return MsgBox(text, buttons, icon, buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK, title);
}

MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, MsgAnswer defaultAnswer, const QString &title)
{
    const ShownMessage m{text, title, buttons, icon, defaultAnswer};
    // The responder sees the same fields the real box would use, the default answer included.
    if (responder())
        return responder()(m);

    // The screen under the box may be unloaded while the box is open, and takes its children with it:
    // the box is freed here only when it is still there.
    QPointer<QMessageBox> box = new QMessageBox(QApplication::activeWindow());
    box->setWindowTitle(title);
    // Messages may name files and items from elsewhere: never read them as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    switch (icon) {
    case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    }
    if (buttons == MsgButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any default other than No, OK included, makes Yes the default button.
        box->setDefaultButton(defaultAnswer == MsgAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box->exec();
    // The guarded pointer is null if the box went with its parent during exec, and deleting null
    // does nothing.
    delete box.data();
    if (buttons == MsgButtons::YesNo)
        return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    return MsgAnswer::OK;
}
