#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <typeindex>

// Screens live once each, as the program's windows: get<T>() returns the loaded screen or loads it,
// unload<T>() discards it (its next get<T>() loads it afresh), and UnloadAllForms() ends the program.
namespace forms {

QWidget *find(std::type_index type);
void remember(std::type_index type, QWidget *w);
// Discards a screen: runs its formUnload() slot if it has one, hides it and deletes it later.
void unload(QWidget *w);
QList<QWidget *> loaded();
// Whether `w` has been unloaded; while a Hold lives, an unloaded screen is still there.
bool isUnloaded(const QObject *w);
// Deletes what a screen discards with it (a child window around it) later, as unload() does.
void discard(QObject *o);

// Code that hands events on (a nested event loop, processEvents) lets a window manager, the session or
// an accessibility client close windows and press ways out meanwhile. While a Hold lives, screens
// unloaded meanwhile are hidden and forgotten at once but deleted only once the last Hold has ended,
// so that the code keeps what it works on; it asks isUnloaded() to learn that the user has left.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;
};

template<class T> T *loaded() { return static_cast<T *>(find(typeid(T))); }

// Runs the screen's formLoad() slot, if it has one, once the screen is registered, so that a load
// handler may itself unload screens or end the program.
void runLoad(QWidget *w);

template<class T> T *get()
{
    if (T *t = loaded<T>())
        return t;
    T *t = new T();
    remember(typeid(T), t);
    runLoad(t);
    return t;
}

template<class T> void unload()
{
    if (T *t = loaded<T>())
        unload(t);
}

// Called on the way out with the exit status; the default ends the event loop. Tests install their own.
using ExitHandler = std::function<void(int)>;
void setExitHandler(ExitHandler handler);

bool ended();
int exitStatus();
// For tests: forget that the program ended.
void resetEnded();

} // namespace forms

// The single way the program ends: unloads every screen, then ends with the status.
void UnloadAllForms(int status = 0);
