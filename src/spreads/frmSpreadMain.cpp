/*
 * Runs the spread library window: it lists the catalogued spreads, shows the chosen spread's
 * header details, and creates, modifies, deletes, opens, exports or imports spreads. dbName_ holds
 * the file of the current spread; choosing an entry sets it, reads its header and sets which
 * buttons are enabled, while a protected spread keeps Next, Modify and Delete off until the
 * PasswordCheck emits matched, which runs unlock. The Create button doubles as a mode switch, its
 * caption telling whether the boxes describe a listed spread or a new one being typed. Menu
 * entries mirror their buttons, and formLoad restores the remembered selection.
 */
#include "spreads/frmSpreadMain.h"
#include "ui_frmSpreadMain.h"

#include "app/forms.h"
#include "app/frmBegin.h"
#include "app/msgbox.h"
#include "app/passwordcheck.h"
#include "app/paths.h"
#include "app/programicon.h"
#include "app/version.h"
#include "app/widgets.h"
#include "exchange/frmImportExportDeck.h"
#include "help/helpmenu.h"
#include "frame/MDIForm1.h"
#include "spreads/spreadcatalogue.h"
#include "store/catalogue.h"
#include "store/passwords.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QSignalBlocker>

namespace {
// The caption that marks create mode; inCreateMode compares the button's text with it, so it must
// differ from kCreateNew.
const QString kCreate = QStringLiteral("Create");
const QString kCreateNew = QStringLiteral("&Create New Spread");

void inform(const QString &text) { MsgBox(text, MsgButtons::OK, MsgIcon::Information); }

// Shared by Spread_Validate and cmdEdit_Click so both refuse a built-in name with the same
// wording.
QString builtinNameRefused()
{
    return msgLines({QStringLiteral("A Pre-designed Spread already has this name."),
                     QStringLiteral("Please Enter another name for your Spread")});
}
} // namespace

frmSpreadMain::frmSpreadMain(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::frmSpreadMain), passwordCheck_(new PasswordCheck(this))
{
    ui->setupUi(this);
    passwordCheck_->setObjectName(QStringLiteral("passwordCheck"));
    // A matched password enables the buttons it guards through unlock.
    connect(passwordCheck_, &PasswordCheck::matched, this, &frmSpreadMain::unlock);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    widgets::setupReportList(ui->lstSpread, QStringLiteral("Spreads"));
    widgets::acceptDigitsOnly(ui->txtSpreadNo);
    helpmenu::addHelpMenu(menuBar(), this, helpmenu::AboutMode::Modal);

    connect(ui->lstSpread, &QTreeWidget::itemClicked, this, &frmSpreadMain::lstSpread_Click);
    // Moving through the list with the keys picks a spread as a click does (the list also changes its
    // current entry on its own, when it takes the focus, and that picks nothing).
    ui->lstSpread->installEventFilter(this);
    connect(ui->lstSpread, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current && keyDown_)
            lstSpread_Click(current);
    });
    connect(ui->txtPassword, &QLineEdit::textChanged, this, &frmSpreadMain::txtPassword_Change);
    // Each button is wired to its handler from one table; the menu entries below reach the same
    // handlers through click().
    const QList<QPair<QPushButton *, void (frmSpreadMain::*)()>> buttons{
        {ui->cmdCreateSpread, &frmSpreadMain::cmdCreateSpread_Click},
        {ui->cmdEdit, &frmSpreadMain::cmdEdit_Click},
        {ui->cmdDelete, &frmSpreadMain::cmdDelete_Click},
        {ui->cmdNext, &frmSpreadMain::cmdNext_Click},
        {ui->cmdExport, &frmSpreadMain::cmdExport_Click},
        {ui->cmdImport, &frmSpreadMain::cmdImport_Click},
        {ui->cmdBack, &frmSpreadMain::cmdBack_Click},
        {ui->cmdExit, &frmSpreadMain::cmdExit_Click},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);

    // A menu entry does what its button does, and only while the button may be pressed: a protected
    // spread's Next and Modify stay closed from the menu too.
    const QList<QPair<QAction *, QPushButton *>> entries{
        {ui->mnuNext, ui->cmdNext},     {ui->mnuEdit, ui->cmdEdit}, {ui->mnuCreate, ui->cmdCreateSpread},
        {ui->mnuExport, ui->cmdExport}, {ui->mnuBack, ui->cmdBack}, {ui->mnuExit, ui->cmdExit},
    };
    for (const auto &[action, button] : entries)
        connect(action, &QAction::triggered, button, [button = button] {
            if (button->isEnabled())
                button->click();
        });
    // The File menu's entries are refreshed from their buttons just before it opens; Back and Exit
    // are not synced, but their handlers still check the button.
    connect(ui->mnuFile, &QMenu::aboutToShow, this, &frmSpreadMain::syncMenu);
}

frmSpreadMain::~frmSpreadMain() { delete ui; }

void frmSpreadMain::syncMenu()
{
    ui->mnuNext->setEnabled(ui->cmdNext->isEnabled());
    ui->mnuEdit->setEnabled(ui->cmdEdit->isEnabled());
    ui->mnuCreate->setEnabled(ui->cmdCreateSpread->isEnabled());
    ui->mnuExport->setEnabled(ui->cmdExport->isEnabled());
}

void frmSpreadMain::formLoad()
{
    // Next, Modify and Delete start off here; formLoad itself turns none of them on.
    ui->cmdEdit->setEnabled(false);
    ui->cmdDelete->setEnabled(false);
    ui->cmdNext->setEnabled(false);
    fillList();

    if (ui->lstSpread->topLevelItemCount() > 0) {
        if (const auto last = spreads::lastSelection()) {
            // Of several entries of the remembered name, the one whose file was remembered.
            QTreeWidgetItem *chosen = nullptr;
            for (int i = 0; i < ui->lstSpread->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = ui->lstSpread->topLevelItem(i);
                if (item->text(0).trimmed() != last->name)
                    continue;
                // The first entry with the remembered name is taken, then replaced by any later
                // one whose file equals the remembered file, so a matching file wins over list
                // order.
                if (!chosen || spreads::fileOf(item->text(0), widgets::entryRow(item)) == last->database)
                    chosen = item;
            }
            if (chosen) {
                // Signals are blocked so restoring the selection runs none of the list's handlers.
                const QSignalBlocker quiet(ui->lstSpread);
                ui->lstSpread->setCurrentItem(chosen);
                chosen->setSelected(true);
            }
            // The remembered file becomes current even when no entry of that name was found in the
            // list.
            dbName_ = last->database;
        }
    }

    // The boxes are filled only when the header can be read; otherwise they stay as they were.
    if (const auto h = spreads::readHeader(dbName_)) {
        ui->txtSpreadName->setText(h->name);
        ui->txtDescription->setPlainText(h->description);
        ui->txtName->setText(h->creator);
        if (!passwords::isProtected(h->password)) {
            ui->txtPassword->clear();
        } else {
            // A protected spread gets the focus on its password box, and the tab order is set to
            // go from it to the name box.
            ui->cmdNext->setEnabled(false);
            setTabOrder(ui->txtPassword, ui->txtSpreadName);
            ui->txtPassword->setFocus();
        }
        ui->txtSpreadNo->setText(QString::number(h->pictureCount));
    }
    // The count box stays locked except while a new spread is being typed.
    ui->txtSpreadNo->setEnabled(false);
}

bool frmSpreadMain::eventFilter(QObject *watched, QEvent *e)
{
    // keyDown_ is true from a key press until its release or a focus loss, which is how the
    // currentItemChanged handler tells key moves from other changes.
    if (e->type() == QEvent::KeyPress)
        keyDown_ = true;
    else if (e->type() == QEvent::KeyRelease || e->type() == QEvent::FocusOut)
        keyDown_ = false;
    return QMainWindow::eventFilter(watched, e);
}

void frmSpreadMain::fillList()
{
    // Clearing and refilling happen with signals blocked, so no handler runs on the passing
    // current-entry changes.
    const QSignalBlocker quiet(ui->lstSpread);
    ui->lstSpread->clear();
    for (const spreads::Entry &e : spreads::listedSpreads())
        widgets::addEntry(ui->lstSpread, e.name, e.row);
}

QTreeWidgetItem *frmSpreadMain::selectedEntry() const
{
    const QList<QTreeWidgetItem *> selected = ui->lstSpread->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

bool frmSpreadMain::inCreateMode() const { return ui->cmdCreateSpread->text() == kCreate; }

void frmSpreadMain::setCreateCaption(const QString &caption)
{
    ui->cmdCreateSpread->setText(caption);
    ui->mnuCreate->setText(caption);
}

void frmSpreadMain::clearFields()
{
    ui->txtSpreadName->clear();
    ui->txtDescription->clear();
    ui->txtName->clear();
    ui->txtPassword->clear();
    ui->txtSpreadNo->clear();
}

void frmSpreadMain::lstSpread_Click(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The trimmed text is written back so later reads of the entry match the catalogue name.
    item->setText(0, item->text(0).trimmed());
    const QString name = item->text(0);
    const int row = widgets::entryRow(item);
    // The file comes from the name together with its catalogue row, since several entries may
    // share a name.
    dbName_ = spreads::fileOf(name, row);
    // Choosing a listed spread leaves create mode.
    setCreateCaption(kCreateNew);

    if (!QFileInfo(paths::spreadFile(dbName_)).isFile()) {
        if (MsgBox(msgLines({QStringLiteral("This Spread does not exist."),
                             QStringLiteral("Do you want to Delete this spread?")}),
                   MsgButtons::YesNo, MsgIcon::Exclamation)
            == MsgAnswer::Yes) {
            // The catalogue row is removed before the entry, and the list is rebuilt so the
            // remaining entries carry their new rows.
            spreads::removeCatalogueRow(name, row);
            const QSignalBlocker quiet(ui->lstSpread);
            delete item;
            // Later rows moved up one place: the entries take their places afresh.
            fillList();
        }
        // Nothing further can be read from a file that is gone.
        ui->cmdEdit->setEnabled(false);
        ui->cmdDelete->setEnabled(false);
        ui->cmdNext->setEnabled(false);
        return;
    }

    // An unknown default status (nullopt) leaves the enabled states as they were; a default spread
    // can never be deleted from here, and any other one gets its boxes and buttons enabled.
    if (const auto isDefault = spreads::isDefaultSpread(dbName_)) {
        if (*isDefault) {
            ui->cmdDelete->setEnabled(false);
        } else {
            for (QWidget *w : {static_cast<QWidget *>(ui->txtSpreadName), static_cast<QWidget *>(ui->txtDescription),
                               static_cast<QWidget *>(ui->txtName), static_cast<QWidget *>(ui->txtPassword),
                               static_cast<QWidget *>(ui->cmdEdit), static_cast<QWidget *>(ui->cmdDelete),
                               static_cast<QWidget *>(ui->cmdNext)})
                w->setEnabled(true);
        }
    }

    // An unreadable header clears the boxes and counts as unprotected, so Next and Modify are
    // enabled.
    const auto h = spreads::readHeader(dbName_);
    ui->txtSpreadName->setText(h ? h->name : QString());
    ui->txtDescription->setPlainText(h ? h->description : QString());
    ui->txtName->setText(h ? h->creator : QString());
    ui->txtSpreadNo->setText(h ? QString::number(h->pictureCount) : QString());
    if (!h || !passwords::isProtected(h->password)) {
        ui->cmdNext->setEnabled(true);
        ui->cmdEdit->setEnabled(true);
        ui->txtPassword->clear();
    } else {
        ui->cmdNext->setEnabled(false);
        ui->cmdEdit->setEnabled(false);
        // A protected spread is deleted, like opened or changed, only once its password is typed.
        ui->cmdDelete->setEnabled(false);
        inform(QStringLiteral("Please Enter The Password"));
        ui->txtPassword->setFocus();
        // The check runs at once with whatever the password box already holds, so a password typed
        // earlier unlocks without another keystroke.
        txtPassword_Change();
    }
    ui->txtSpreadNo->setEnabled(false);
    // The name and file are remembered for the next formLoad.
    spreads::rememberSelection(name, dbName_);
}

void frmSpreadMain::txtPassword_Change()
{
    // Whatever was being checked no longer stands for what the boxes say.
    passwordCheck_->cancel();
    // While a new spread is being typed the boxes describe no listed spread.
    if (inCreateMode())
        return;
    QTreeWidgetItem *item = selectedEntry();
    if (!item)
        return;
    // The file is looked up from the name now in the box with the selected entry's row, so a
    // changed name box may point at another file or none, and an empty result skips the check.
    const QString file = spreads::fileOf(ui->txtSpreadName->text().trimmed(), widgets::entryRow(item));
    const auto h = file.isEmpty() ? std::nullopt : spreads::readHeader(file);
    if (h)
        passwordCheck_->check(h->password, ui->txtPassword->text().trimmed());
}

void frmSpreadMain::unlock()
{
    ui->cmdNext->setEnabled(true);
    ui->cmdEdit->setEnabled(true);
    // Delete is enabled only when the spread is known not to be a default one; value_or(true)
    // treats an unknown status as default.
    ui->cmdDelete->setEnabled(!spreads::isDefaultSpread(dbName_).value_or(true));
    ui->cmdNext->setFocus();
}

bool frmSpreadMain::Spread_Validate()
{
    // Each refusal shows its message, puts the focus on the offending box and returns false.
    const auto refuse = [](const QString &text, QLineEdit *box) {
        inform(text);
        box->setFocus();
        return false;
    };
    if (ui->txtSpreadName->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please Enter the Spread Name"), ui->txtSpreadName);
    if (spreads::isBuiltinName(ui->txtSpreadName->text()))
        return refuse(builtinNameRefused(), ui->txtSpreadName);
    if (ui->txtName->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please Enter Your Name"), ui->txtName);
    if (ui->txtSpreadNo->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please Enter the Number of Card(s) in the Spread"), ui->txtSpreadNo);
    // The count is the number leading the text; 0, e.g. from "0", asks for at least 1, and
    // anything above spreads::kMaxPositions is refused, both after clearing the box.
    const qint64 n = store::leadingNumber(ui->txtSpreadNo->text());
    if (n == 0 || n > spreads::kMaxPositions) {
        ui->txtSpreadNo->clear();
        return refuse(n == 0 ? QStringLiteral("You have to enter at least 1 Spread")
                             : QStringLiteral("You can enter at most %1 Cards in a Spread").arg(spreads::kMaxPositions),
                      ui->txtSpreadNo);
    }
    return true;
}

void frmSpreadMain::cmdCreateSpread_Click()
{
    // The first press only switches to create mode with empty boxes; the next press validates and
    // creates.
    if (!inCreateMode()) {
        clearFields();
        ui->txtSpreadNo->setEnabled(true);
        ui->cmdEdit->setEnabled(false);
        ui->cmdNext->setEnabled(false);
        ui->cmdDelete->setEnabled(false);
        ui->txtSpreadName->setFocus();
        setCreateCaption(kCreate);
        return;
    }
    if (!Spread_Validate())
        return;
    const int positions = int(store::leadingNumber(ui->txtSpreadNo->text()));
    const spreads::Details details{ui->txtSpreadName->text().trimmed(), ui->txtName->text().trimmed(),
                                   ui->txtPassword->text().trimmed(), ui->txtDescription->toPlainText().trimmed()};
    const spreads::Created created = spreads::createSpread(details, positions);
    // An empty file name from createSpread means nothing was created, so the window is left as it
    // was.
    if (created.dbName.isEmpty()) {
        MsgBox(msgLines({QStringLiteral("The Spread could not be created."),
                         QStringLiteral("Please check that the spreads folder can be written to.")}),
               MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    dbName_ = created.dbName;
    inform(QStringLiteral("Spread Create Successfully"));
    spreads::rememberSelection(details.name, dbName_);
    // The new entry is added with the catalogue row createSpread returned and selected with
    // signals blocked, so no click handler reloads it.
    QTreeWidgetItem *item = widgets::addEntry(ui->lstSpread, details.name, created.row);
    const QSignalBlocker quiet(ui->lstSpread);
    ui->lstSpread->clearSelection();
    ui->lstSpread->setCurrentItem(item);
    item->setSelected(true);
    // The new layout opens with the requested number of positions, the library hides, and the
    // button goes back to its normal caption.
    MDIForm1::openNewLayout(dbName_, positions);
    hide();
    setCreateCaption(kCreateNew);
}

void frmSpreadMain::cmdEdit_Click()
{
    if (ui->txtSpreadName->text().trimmed().isEmpty()) {
        inform(QStringLiteral("Please Select a Spread"));
        return;
    }
    QTreeWidgetItem *item = selectedEntry();
    const spreads::Details details{ui->txtSpreadName->text().trimmed(), ui->txtName->text().trimmed(),
                                   ui->txtPassword->text().trimmed(), ui->txtDescription->toPlainText().trimmed()};
    // An older spread may keep a built-in name it already has; none takes one anew.
    if (item && details.name != item->text(0).trimmed() && spreads::isBuiltinName(details.name)) {
        inform(builtinNameRefused());
        ui->txtSpreadName->setFocus();
        return;
    }
    // A selection that matches no catalogue row changed nothing, so it is not reported as a success.
    if (!item || !spreads::modifySpread(item->text(0).trimmed(), widgets::entryRow(item), details)) {
        inform(QStringLiteral("Please Select a Spread"));
        return;
    }
    inform(QStringLiteral("Spread Information Modified Successfully"));
    clearFields();
    // After a successful change the window is unloaded and the start form is shown.
    forms::unload(this);
    forms::get<frmBegin>()->show();
}

void frmSpreadMain::cmdDelete_Click()
{
    QTreeWidgetItem *item = selectedEntry();
    const QString name = item ? item->text(0).trimmed() : QString();
    const QString file = item ? spreads::fileOf(name, widgets::entryRow(item)) : QString();
    // Deleting needs both a non-empty name box and a file resolved from the selected entry.
    if (ui->txtSpreadName->text().trimmed().isEmpty() || file.isEmpty()) {
        inform(QStringLiteral("Please Select a Spread"));
        return;
    }
    const auto h = spreads::readHeader(file);
    // An unreadable header reports 0 positions in the confirmation.
    const qint64 positions = h ? h->pictureCount : 0;
    if (!confirmDeletion(QStringLiteral("Spread"), name, positions, QStringLiteral("card position"),
                         QStringLiteral("card positions")))
        return;
    if (!spreads::deleteSpread(name, widgets::entryRow(item))) {
        inform(QStringLiteral("Please Select a Spread"));
        return;
    }
    {
        // The entry is removed with signals blocked so no selection handler runs on it.
        const QSignalBlocker quiet(ui->lstSpread);
        delete item;
    }
    clearFields();
    inform(QStringLiteral("Spread Deleted Successfully"));
    forms::unload(this);
    forms::get<frmBegin>()->show();
}

void frmSpreadMain::cmdNext_Click()
{
    if (ui->lstSpread->topLevelItemCount() == 0) {
        inform(msgLines({QStringLiteral("Please Create a New Spread"), QStringLiteral("Or Select an Existing Spread")}));
        return;
    }
    QTreeWidgetItem *item = selectedEntry();
    const QString file = item ? spreads::fileOf(item->text(0).trimmed(), widgets::entryRow(item)) : QString();
    if (file.isEmpty() || ui->txtSpreadName->text().trimmed().isEmpty()) {
        inform(QStringLiteral("Please Select a Spread"));
        return;
    }
    dbName_ = file;
    // The count is capped at INT_MAX before narrowing to int; a layout that will not open leaves
    // the library showing with a message.
    if (!MDIForm1::openExistingLayout(file, int(qMin<qint64>(store::leadingNumber(ui->txtSpreadNo->text()), INT_MAX)))) {
        inform(msgLines({QStringLiteral("This Spread does not suits Spread Structure"), QStringLiteral("and cannot be open")}));
        return;
    }
    hide();
}

void frmSpreadMain::cmdExport_Click()
{
    // Exports the current spread's file, which is whatever dbName_ last held.
    frmImportExportDeck::open(frmImportExportDeck::Opener::SpreadLibrary, frmImportExportDeck::Mode::Export, dbName_);
}

void frmSpreadMain::cmdImport_Click()
{
    frmImportExportDeck::open(frmImportExportDeck::Opener::SpreadLibrary, frmImportExportDeck::Mode::Import);
}

void frmSpreadMain::cmdBack_Click()
{
    forms::unload(this);
    forms::get<frmBegin>()->show();
}

// Exit closes every loaded form, not only this one.
void frmSpreadMain::cmdExit_Click() { UnloadAllForms(); }

void frmSpreadMain::closeEvent(QCloseEvent *e)
{
    // Closing the window behaves as Back: the close is refused and the start form takes over.
    e->ignore();
    cmdBack_Click();
}
