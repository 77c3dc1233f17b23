/*
 * Keeps one registry for the program: one widget per screen type, the exit handler and status, and
 * the live Hold count with what was discarded meanwhile. Unloading marks a screen with the
 * vesperineUnloaded property, drops it from the map, runs formUnload, hides it and discards it.
 * find and loaded treat a marked widget as gone even before it is deleted.
 */
#include "ui/common/forms.h"

#include "ui/common/programkeys.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <map>
#include <utility>

namespace forms {

namespace {
struct Registry {
    std::map<std::type_index, QPointer<QWidget>> screens;
    ExitHandler exitHandler;
    bool ended = false;
    int status = 0;
    // discard defers deletion while this is above zero.
    int holds = 0;
    QList<QPointer<QObject>> held; // discarded while a Hold lived
};
Registry &reg()
{
    static Registry r;
    return r;
}
} // namespace

QWidget *find(std::type_index type)
{
    auto it = reg().screens.find(type);
    if (it == reg().screens.end())
        return nullptr;
    // A deleted or marked screen is dropped from the map here, so the next get loads a new one.
    if (!it->second || it->second->property("vesperineUnloaded").toBool()) {
        reg().screens.erase(it);
        return nullptr;
    }
    return it->second;
}

void remember(std::type_index type, QWidget *w)
{
    reg().screens[type] = w;
    // Each registered screen gets the program keys, which end the program through UnloadAllForms.
    keys::addProgramKeys(w, [] { UnloadAllForms(); });
    keys::coverEveryWindow([] { UnloadAllForms(); });
}

QList<QWidget *> loaded()
{
    QList<QWidget *> out;
    for (auto &[type, w] : reg().screens)
        if (w && !w->property("vesperineUnloaded").toBool())
            out << w;
    return out;
}

void unload(QWidget *w)
{
    if (!w || w->property("vesperineUnloaded").toBool())
        return;
    // Marked before formUnload runs, so a nested unload of the same screen returns at once, and
    // formUnload runs only once.
    w->setProperty("vesperineUnloaded", true);
    for (auto it = reg().screens.begin(); it != reg().screens.end(); ++it) {
        if (it->second == w) {
            reg().screens.erase(it);
            break;
        }
    }
    // Only a formUnload slot or invokable taking no arguments matches this signature.
    if (w->metaObject()->indexOfMethod("formUnload()") >= 0)
        QMetaObject::invokeMethod(w, "formUnload", Qt::DirectConnection);
    w->hide();
    discard(w);
}

bool isUnloaded(const QObject *w) { return !w || w->property("vesperineUnloaded").toBool(); }

void discard(QObject *o)
{
    if (!o)
        return;
    if (reg().holds > 0)
        reg().held << o;
    else
        o->deleteLater();
}

Hold::Hold() { ++reg().holds; }

Hold::~Hold()
{
    // Only the outermost Hold's end releases what was held.
    if (--reg().holds > 0)
        return;
    // Deleted once control is back in the event loop, with nothing of the held code left on the stack.
    for (const QPointer<QObject> &o : std::exchange(reg().held, {}))
        if (o)
            o->deleteLater();
}

void runLoad(QWidget *w)
{
    if (w->metaObject()->indexOfMethod("formLoad()") >= 0)
        QMetaObject::invokeMethod(w, "formLoad", Qt::DirectConnection);
}

void setExitHandler(ExitHandler handler) { reg().exitHandler = std::move(handler); }
bool ended() { return reg().ended; }
int exitStatus() { return reg().status; }
void resetEnded()
{
    reg().ended = false;
    reg().status = 0;
}

} // namespace forms

// Works on a list copied from the registry, because each unload erases its screen from the map.
void UnloadAllForms(int status)
{
    // An error unloading one screen must not keep the others, or the program, alive.
    for (QWidget *w : forms::loaded())
        forms::unload(w);
    auto &r = forms::reg();
    // Set before the exit handler runs, so that the handler and tests can read ended() and
    // exitStatus().
    r.ended = true;
    r.status = status;
    if (r.exitHandler)
        r.exitHandler(status);
    else
        QCoreApplication::exit(status);
}
