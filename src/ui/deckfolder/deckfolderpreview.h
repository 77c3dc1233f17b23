#pragma once

#include "core/deckfolder/deckimport.h"
#include "core/deckfolder/recognise.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QThreadPool>

namespace Ui {
class DeckFolderPreview;
}

// The preview of a recognised folder: every card with the picture matched to it, the cards and files
// left over, a way to give any card another picture, and the import itself with its progress.
class DeckFolderPreview : public QDialog {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmImportDeckFolder")
public:
    explicit DeckFolderPreview(const deckfolder::FolderMatch &match, QWidget *parent = nullptr);
    ~DeckFolderPreview() override;

    const deckfolder::FolderMatch &match() const { return match_; }
    const deckfolder::ImportResult &importResult() const { return result_; }
    // Every thumbnail has been received and shown.
    bool thumbnailsReady() const { return thumbnails_.size() == thumbPaths_.size(); }
    bool importing() const { return importing_; }

public slots:
    void cmdImport_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void fillCards();
    void showCard(int card);
    void showLeftOver();
    void showSelectedCard();
    void cboPicture_Change(int index);
    void thumbnailReady(int index);
    QString shown(const QString &path) const;

    Ui::DeckFolderPreview *ui;
    deckfolder::FolderMatch match_;
    deckfolder::ImportResult result_;
    QStringList thumbPaths_;
    QHash<QString, QImage> thumbnails_;
    // Thumbnails have a pool of their own: Qt converts and scales images for the screen in slices on
    // the global pool, and the first paint waited there behind every thumbnail of the folder.
    QThreadPool thumbPool_;
    QFutureWatcher<QImage> thumbs_;
    bool importing_ = false;
    bool cancelRequested_ = false;
};
