#include "common/screens.h"

#include "ui/common/forms.h"

MessageRecorder::MessageRecorder()
{
    setMsgResponder([this](const ShownMessage &m) {
        shown_.push_back(m);
        if (!answers_.empty()) {
            const MsgAnswer a = answers_.front();
            answers_.pop_front();
            return a;
        }
        if (m.buttons == MsgButtons::OK)
            return MsgAnswer::OK;
        return fallback_;
    });
}

MessageRecorder::~MessageRecorder() { setMsgResponder({}); }

QStringList MessageRecorder::texts() const
{
    QStringList t;
    for (const ShownMessage &m : shown_)
        t << m.text;
    return t;
}

ExitCatcher::ExitCatcher()
{
    forms::resetEnded();
    forms::setExitHandler([](int) {});
}

ExitCatcher::~ExitCatcher()
{
    forms::setExitHandler({});
    forms::resetEnded();
}

bool ExitCatcher::ended() const { return forms::ended(); }
int ExitCatcher::status() const { return forms::exitStatus(); }
