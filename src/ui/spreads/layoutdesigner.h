#pragma once

#include "ui/frame/framewindow.h"

#include <QObject>
#include <QString>

class SpreadCanvas;

// The layout designer on one spread file: the canvas it puts in the frame, and the frame's tool panel,
// which chooses a position, takes its meaning and saves the layout. It lives in the frame it drives and
// goes with it.
class LayoutDesigner : public QObject {
    Q_OBJECT
public:
    // Opens the designer in the frame on a spread file with N positions. A new layout shows the
    // positions side by side; an existing one places them as stored and returns false, building
    // nothing, when the file cannot give N positions.
    static bool openNewLayout(const QString &dbName, int positions);
    static bool openExistingLayout(const QString &dbName, int positions);
    // The designer working in `frame`, or nullptr.
    static LayoutDesigner *of(const FrameWindow *frame);

    QString spreadFile() const { return dbName_; }
    bool positionChosen() const { return positionChosen_; }

signals:
    // The designer has closed: by Back, to the spread library, or with the frame, elsewhere.
    void finished(bool backToLibrary);

public slots:
    void cboSpreadDescription_Click(int index);
    void positionClick(int n);
    void cmdOK_Click();
    void cmdSave_Click();
    void cmdLeftToRight_Click();
    void cmdBack_Click();

private:
    explicit LayoutDesigner(FrameWindow *frame);
    // The designer of the program's frame, made when there is none.
    static LayoutDesigner *inFrame();
    void start(const QString &dbName, FrameWindow::Use use);
    SpreadCanvas *hostCanvas();
    void fitCanvas(SpreadCanvas *canvas, int positions);
    // Leaving by a way that closes the canvas unasked (the frame's window, Restart, the bottom Exit).
    void askSaveChanges();
    void frameLeaving(FrameWindow::Leave how);
    void canvasClosing();

    FrameWindow *frame_;
    FrameWindow::LayoutPanel panel_;
    QString dbName_;
    bool positionChosen_ = false;
};
