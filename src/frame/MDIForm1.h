#pragma once

#include <QMainWindow>
#include <QPointer>

class QFrame;
class QMdiArea;
class QSplitter;
class QMenu;
class QMdiSubWindow;
class QTextBrowser;
class frmSpread;

namespace Ui {
class MDIForm1;
}

// The frame window: a tool panel on top, a button bar at the bottom, a report pane on the right and
// child windows in between. The layout designer puts its canvas here; a reading puts its card window
// and report here.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget *parent = nullptr);
    ~MDIForm1() override;

    QTextBrowser *RTB() const;
    QFrame *picTop() const;
    QFrame *picText() const;
    QFrame *picBottom() const;
    QMdiArea *mdiArea() const;
    // Divides the cards from the report; the user moves it and the frame remembers it.
    QSplitter *splCards() const;
    // Hosts a child window at the top-left corner of the client area, sized to the widget; the child
    // window goes when the widget is unloaded.
    QMdiSubWindow *addChildWindow(QWidget *w);

    // Hosts a reading's card window, its menus in the frame's menu bar. The card window leaves only
    // with the reading and fills the space beside the report, so its child window has no title bar
    // to move or close it by.
    QMdiSubWindow *showReading(QWidget *cardWindow, const QList<QMenu *> &menus);

    // What the frame serves: which panels show (a reading sets its own).
    enum class Use { ExistingLayout, NewLayout, Reading };
    void preparePanels(Use use);

    // The layout designer on one spread file with N positions. A new layout shows the positions side
    // by side; an existing one places them as stored and returns false, building nothing, when the
    // file cannot give N positions.
    static bool openNewLayout(const QString &dbName, int positions);
    static bool openExistingLayout(const QString &dbName, int positions);
    QString spreadFile() const { return dbName_; }
    bool positionChosen() const { return positionChosen_; }

    // Called by the canvas when it is closed by its window, and when it has gone.
    void canvasClosing();
    void canvasGone();

public slots:
    void formLoad();
    void formUnload();
    void cboSpreadDescription_Click(int index);
    void positionClick(int n);
    void cmdOK_Click();
    void cmdSave_Click();
    void cmdLeftToRight_Click();
    void cmdBack_Click();
    void cmdExit_Click();
    void cmdRestart_Click();
    void cmdExitBottom_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    enum class Leave { Restart, FrameClosed };
    // The reading screens' part of leaving the frame: on Restart unload the manual screen and the
    // reading display and refresh the reading setup's lists; when the frame is closed by its window,
    // unload the reading setup. The designer has nothing to add here.
    void leaveReadings(Leave how);
    // Leaving by a way that closes the canvas unasked (the frame's window, Restart, the bottom Exit).
    void askSaveChanges();
    void closeDesigner();
    void startDesigner(const QString &dbName, Use use);
    frmSpread *hostCanvas();
    void fitCanvas(frmSpread *canvas, int positions);
    // The canvas window takes its zoomed content's size within the client area, never narrower than
    // its caption; a reading's card window fills the client area.
    void sizeChildWindows();
    void orderTabs(QMdiSubWindow *sub);
    // Size, place and the split between cards and report, kept in the data folder's settings file.
    void restoreWindowState();
    void saveWindowState();
    // Return on an address in the report opens it, as a click does.
    bool openAddressAtCursor();

    Ui::MDIForm1 *ui;
    QString dbName_;
    bool positionChosen_ = false;
    QPointer<QMdiSubWindow> reading_;
};
