#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTextBrowser;

namespace Ui {
class FrameWindow;
}

// The frame window: a tool panel on top, a button bar at the bottom, a report pane on the right and
// child windows in between. It hosts what it is given (the layout designer's canvas, a reading's card
// window and report) and knows none of them: they drive its panels and hear when the user leaves.
class FrameWindow : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "MDIForm1")
public:
    explicit FrameWindow(QWidget *parent = nullptr);
    ~FrameWindow() override;

    QTextBrowser *RTB() const;
    QFrame *picTop() const;
    QFrame *picText() const;
    QFrame *picBottom() const;
    QMdiArea *mdiArea() const;
    // Divides the cards from the report; the user moves it and the frame remembers it.
    QSplitter *splCards() const;

    // The controls of the tool panel on top, which the layout designer drives.
    struct LayoutPanel {
        QComboBox *positions;      // cboSpreadDescription
        QLabel *positionCaption;   // lblPosition
        QPlainTextEdit *meaning;   // txtPositionMeaning
        QPushButton *ok;           // cmdOK
        QPushButton *save;         // cmdSave
        QPushButton *leftToRight;  // cmdLeftToRight
        QPushButton *back;         // cmdBack
    };
    LayoutPanel layoutPanel() const;

    // Hosts a child window at the top-left corner of the client area, sized to the widget; the child
    // window goes when the widget is unloaded. With `contentSize`, the window takes the size its
    // content asks for within the client area, never narrower than its caption.
    QMdiSubWindow *addChildWindow(QWidget *w, std::function<QSize()> contentSize = {});
    // Puts a child window back at the top-left corner, sized to its content and in the Tab order
    // between the panel and the report.
    void fitChildWindow(QMdiSubWindow *sub);

    // Hosts a reading's card window, its menus in the frame's menu bar. The card window leaves only
    // with the reading and fills the space beside the report, so its child window has no title bar
    // to move or close it by.
    QMdiSubWindow *showReading(QWidget *cardWindow, const QList<QMenu *> &menus);

    // What the frame serves: which panels show (a reading sets its own).
    enum class Use { ExistingLayout, NewLayout, Reading };
    void preparePanels(Use use);

    // How the user leaves the frame: Start Again, closing its window, or Exit in the bottom bar.
    enum class Leave { Restart, Closed, Exit };

signals:
    // Sent before the frame goes, so that what it hosts does its part (asks to save, unloads).
    void leaving(FrameWindow::Leave how);

public slots:
    void formLoad();
    void formUnload();
    void cmdExit_Click();
    void cmdRestart_Click();
    void cmdExitBottom_Click();
    // The ways out for what the frame hosts: Start Again, and Exit in the bottom bar.
    void restart();
    void exitProgram();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // A canvas window takes its content's size within the client area, never narrower than its
    // caption; a reading's card window fills the client area.
    void sizeChildWindows();
    void orderTabs(QMdiSubWindow *sub);
    // Size, place and the split between cards and report, kept in the data folder's settings file.
    void restoreWindowState();
    void saveWindowState();
    // Return on an address in the report opens it, as a click does.
    bool openAddressAtCursor();

    Ui::FrameWindow *ui;
    QPointer<QMdiSubWindow> reading_;
};
