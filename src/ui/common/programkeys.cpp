#include "ui/common/programkeys.h"

#include "core/links/pages.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace keys {

namespace {
// A window that holds another screen (the frame and its card window) has the key twice; Qt then
// calls it ambiguous, which here means the same thing.
void bind(QWidget *screen, const QKeySequence &key, void (*what)())
{
    auto *s = new QShortcut(key, screen);
    s->setObjectName(QStringLiteral("key") + key.toString(QKeySequence::PortableText));
    QObject::connect(s, &QShortcut::activated, screen, what);
    QObject::connect(s, &QShortcut::activatedAmbiguously, screen, what);
}
} // namespace

void addProgramKeys(QWidget *screen, void (*endProgram)())
{
    bind(screen, QKeySequence(Qt::Key_F1), [] { links::OpenOnlineHelp(); });
    bind(screen, QKeySequence(Qt::CTRL | Qt::Key_Q), endProgram);
}

} // namespace keys
