// The peer of the start-up benchmark: a bare Qt program that shows one empty window and quits after
// its first paint, exactly as `vesperine --quit-when-shown` does with the start screen.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool done_ = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(760, 560);
    QuitAfterFirstPaint quit;
    w.installEventFilter(&quit);
    w.show();
    return app.exec();
}
