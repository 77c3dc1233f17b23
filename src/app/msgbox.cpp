/*
 * Shows every message box through MsgBox. An installed responder gets the message and its answer
 * is returned, so no dialog opens. Otherwise a modal QMessageBox is built, run and its button
 * mapped to a MsgAnswer.
 */
#include "app/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

namespace {
MsgResponder &responder()
{
    // A function-local static exists from the first call, whichever comes first, MsgBox or
    // setMsgResponder.
    static MsgResponder r;
    return r;
}
} // namespace

void setMsgResponder(MsgResponder r) { responder() = std::move(r); }

QString msgLines(const QStringList &lines) { return lines.join(QLatin1Char('\n')); }

MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    const ShownMessage m{text, title, buttons, icon};
    // An empty std::function tests false, so after setMsgResponder({}) the real box is shown
    // again.
    if (responder())
        return responder()(m);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any way of closing other than the Yes button counts as No.
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::OK;
}
