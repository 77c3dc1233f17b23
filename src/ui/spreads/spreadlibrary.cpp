/*
 * Runs the spread library window, which lists the catalogue's custom spreads and shows the chosen
 * spread's header in text boxes, with buttons to create, modify, delete, open, export and import.
 * Clicking an entry resolves its file through the catalogue from the entry's name and row, reads
 * the header into the boxes, and sets the buttons by whether the file exists, whether it is a
 * default spread and whether it is password protected. A protected spread stays locked until the
 * PasswordCheck emits matched, which calls unlock. The Create button's caption is the create-mode
 * flag. Creating or opening hands the file to the layout designer, hides the library and waits for
 * the designer's finished signal.
 */
#include "ui/spreads/spreadlibrary.h"
#include "ui_spreadlibrary.h"

#include "core/app/paths.h"
#include "core/app/programicon.h"
#include "core/app/version.h"
#include "core/spreads/spreadcatalogue.h"
#include "core/store/catalogue.h"
#include "core/store/passwordcheck.h"
#include "core/store/passwords.h"
#include "ui/common/forms.h"
#include "ui/common/helpmenu.h"
#include "ui/common/keyboardpick.h"
#include "ui/common/msgbox.h"
#include "ui/common/nav.h"
#include "ui/common/widgets.h"
#include "ui/spreads/layoutdesigner.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QCoreApplication>

namespace {
// The access key stays with the button whichever of its captions it shows.
const QString kCreate = QStringLiteral("&Create");
// Only this caption goes through translation; inCreateMode compares the button's text with
// kCreate, and that same constant is what sets it, so the test holds in any language.
const QString kCreateNew = QCoreApplication::translate("SpreadLibrary", "&Create New Spread");

// Every notice and refusal on this screen goes through here: one OK button and the information
// icon.
void inform(const QString &text) { MsgBox(text, MsgButtons::OK, MsgIcon::Information); }

// Shared by Spread_Validate for a new spread and by cmdEdit_Click for a renamed one, so both
// refuse a built-in name in the same words.
QString builtinNameRefused()
{
    return msgLines({QCoreApplication::translate("SpreadLibrary", "A Pre-designed Spread already has this name."),
                     QCoreApplication::translate("SpreadLibrary", "Please Enter another name for your Spread")});
}
} // namespace

// The password checker is parented to the window and goes with it; ui is deleted by hand in the
// destructor.
SpreadLibrary::SpreadLibrary(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::SpreadLibrary), passwordCheck_(new PasswordCheck(this))
{
    ui->setupUi(this);
    passwordCheck_->setObjectName(QStringLiteral("passwordCheck"));
    // Apart from clicking an unprotected entry, this is how Next and Modify open again for a
    // protected spread: a match calls unlock.
    connect(passwordCheck_, &PasswordCheck::matched, this, &SpreadLibrary::unlock);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    widgets::setupReportList(ui->lstSpread, QCoreApplication::translate("SpreadLibrary", "Spreads"));
    widgets::acceptDigitsOnly(ui->txtSpreadNo);
    helpmenu::addHelpMenu(menuBar(), this, helpmenu::AboutMode::Modal);

    connect(ui->lstSpread, &QTreeWidget::itemClicked, this, &SpreadLibrary::lstSpread_Click);
    // Keys that pick an entry reach the same handler as a mouse click, so both paths read the
    // header and set the buttons alike.
    listkeys::pickWithKeys(ui->lstSpread, [this](QTreeWidgetItem *item) { lstSpread_Click(item); });
    connect(ui->txtPassword, &QLineEdit::textChanged, this, &SpreadLibrary::txtPassword_Change);
    const QList<QPair<QPushButton *, void (SpreadLibrary::*)()>> buttons{
        {ui->cmdCreateSpread, &SpreadLibrary::cmdCreateSpread_Click},
        {ui->cmdEdit, &SpreadLibrary::cmdEdit_Click},
        {ui->cmdDelete, &SpreadLibrary::cmdDelete_Click},
        {ui->cmdNext, &SpreadLibrary::cmdNext_Click},
        {ui->cmdExport, &SpreadLibrary::cmdExport_Click},
        {ui->cmdImport, &SpreadLibrary::cmdImport_Click},
        {ui->cmdBack, &SpreadLibrary::cmdBack_Click},
        {ui->cmdExit, &SpreadLibrary::cmdExit_Click},
    };
    // Each button's clicked signal goes straight to its handler; the pairs are unpacked by
    // structured binding.
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);

    // A menu entry does what its button does, and only while the button may be pressed: a protected
    // spread's Next and Modify stay closed from the menu too.
    const QList<QPair<QAction *, QPushButton *>> entries{
        {ui->mnuNext, ui->cmdNext},     {ui->mnuEdit, ui->cmdEdit}, {ui->mnuCreate, ui->cmdCreateSpread},
        {ui->mnuExport, ui->cmdExport}, {ui->mnuBack, ui->cmdBack}, {ui->mnuExit, ui->cmdExit},
    };
    // The button is captured by value and its state is read when the action fires, so a shortcut
    // that triggers the action while the menu is closed still does nothing for a disabled button.
    for (const auto &[action, button] : entries)
        connect(action, &QAction::triggered, button, [button = button] {
            if (button->isEnabled())
                button->click();
        });
    // Enabled states are copied only when the File menu opens. Back and Exit are not copied and
    // keep their own state.
    connect(ui->mnuFile, &QMenu::aboutToShow, this, &SpreadLibrary::syncMenu);
}

SpreadLibrary::~SpreadLibrary() { delete ui; }

void SpreadLibrary::syncMenu()
{
    ui->mnuNext->setEnabled(ui->cmdNext->isEnabled());
    ui->mnuEdit->setEnabled(ui->cmdEdit->isEnabled());
    ui->mnuCreate->setEnabled(ui->cmdCreateSpread->isEnabled());
    ui->mnuExport->setEnabled(ui->cmdExport->isEnabled());
}

// Buttons start closed and, even for an unprotected spread, stay closed after loading: only a
// click on an entry or a password match opens them.
void SpreadLibrary::formLoad()
{
    ui->cmdEdit->setEnabled(false);
    ui->cmdDelete->setEnabled(false);
    ui->cmdNext->setEnabled(false);
    fillList();

    if (ui->lstSpread->topLevelItemCount() > 0) {
        // With no remembered selection nothing is chosen and dbName_ keeps whatever it held
        // before.
        if (const auto last = spreads::catalogue().lastSelection()) {
            // Of several entries of the remembered name, the one whose file was remembered.
            QTreeWidgetItem *chosen = nullptr;
            for (int i = 0; i < ui->lstSpread->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = ui->lstSpread->topLevelItem(i);
                if (item->text(0).trimmed() != last->name)
                    continue;
                // The first entry of the remembered name is taken, and a later one of that name
                // replaces it only when its file is the remembered one. With two entries named
                // "Celtic", in rows 2 and 5, and the file of row 5 remembered, row 5 ends up
                // chosen; if neither file matches, row 2 stays.
                if (!chosen || spreads::catalogue().fileOf(item->text(0), widgets::entryRow(item)) == last->dbName)
                    chosen = item;
            }
            if (chosen) {
                // With the list's signals blocked, selecting here runs none of lstSpread_Click's
                // prompts or button changes; the header is read below instead.
                const QSignalBlocker quiet(ui->lstSpread);
                ui->lstSpread->setCurrentItem(chosen);
                chosen->setSelected(true);
            }
            // Set even when no entry of the remembered name was found, so the header below is
            // still read from the remembered file.
            dbName_ = last->dbName;
        }
    }

    // When no header can be read the boxes keep what they held.
    if (const auto h = spreads::readHeader(dbName_)) {
        ui->txtSpreadName->setText(h->name);
        ui->txtDescription->setPlainText(h->description);
        ui->txtName->setText(h->creator);
        if (!passwords::isProtected(h->password)) {
            ui->txtPassword->clear();
        } else {
            ui->cmdNext->setEnabled(false);
            // Tab moves from the password box to the name box, and focus starts in the password
            // box.
            setTabOrder(ui->txtPassword, ui->txtSpreadName);
            ui->txtPassword->setFocus();
        }
        ui->txtSpreadNo->setText(QString::number(h->pictureCount));
    }
    // The card count may be typed only in create mode; in every other state it just shows the
    // header's count.
    ui->txtSpreadNo->setEnabled(false);
}

// Rebuilds the list from the catalogue. Each item keeps its catalogue row, which fileOf,
// removeRow, modifySpread and deleteSpread take together with the name to tell apart entries of
// one name.
void SpreadLibrary::fillList()
{
    // Signals stay blocked while the list is cleared and refilled, so no handler sees the list
    // half built.
    const QSignalBlocker quiet(ui->lstSpread);
    ui->lstSpread->clear();
    for (const store::CatalogueEntry &e : spreads::catalogue().listed())
        widgets::addEntry(ui->lstSpread, e.name, e.row);
}

QTreeWidgetItem *SpreadLibrary::selectedEntry() const
{
    const QList<QTreeWidgetItem *> selected = ui->lstSpread->selectedItems();
    // With several items selected only the first counts; with none the callers treat it as nothing
    // selected.
    return selected.isEmpty() ? nullptr : selected.first();
}

bool SpreadLibrary::inCreateMode() const { return ui->cmdCreateSpread->text() == kCreate; }

// Button and menu entry always show the same caption.
void SpreadLibrary::setCreateCaption(const QString &caption)
{
    ui->cmdCreateSpread->setText(caption);
    ui->mnuCreate->setText(caption);
}

void SpreadLibrary::clearFields()
{
    ui->txtSpreadName->clear();
    ui->txtDescription->clear();
    ui->txtName->clear();
    ui->txtPassword->clear();
    ui->txtSpreadNo->clear();
}

void SpreadLibrary::lstSpread_Click(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The trimmed text is written back into the item, so the name passed to fileOf, removeRow and
    // rememberSelection matches the text later read from the item.
    item->setText(0, item->text(0).trimmed());
    const QString name = item->text(0);
    const int row = widgets::entryRow(item);
    dbName_ = spreads::catalogue().fileOf(name, row);
    // Clicking an entry always leaves create mode.
    setCreateCaption(kCreateNew);

    if (!QFileInfo(paths::spreadFile(dbName_)).isFile()) {
        if (MsgBox(msgLines({QCoreApplication::translate("SpreadLibrary", "This Spread does not exist."),
                             QCoreApplication::translate("SpreadLibrary", "Do you want to Delete this spread?")}),
                   MsgButtons::YesNo, MsgIcon::Exclamation)
            == MsgAnswer::Yes) {
            // The row is removed from the catalogue first, then the item is deleted with the
            // list's signals blocked.
            spreads::catalogue().removeRow(name, row);
            const QSignalBlocker quiet(ui->lstSpread);
            delete item;
            // Later rows moved up one place: the entries take their places afresh.
            fillList();
        }
        // Nothing further can be read from a file that is gone.
        ui->cmdEdit->setEnabled(false);
        // Delete, Modify and Next close whether or not the user agreed to remove the entry.
        ui->cmdDelete->setEnabled(false);
        ui->cmdNext->setEnabled(false);
        return;
    }

    // isDefaultSpread answers in an optional; when it cannot tell, neither branch runs and the
    // controls keep their state. A default spread only loses Delete, and any other spread has its
    // boxes and buttons opened, to be closed again below if protected.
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

    // A header that cannot be read counts as unprotected: the boxes empty, while Next and Modify
    // open.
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
        // The password box is not cleared here, so txtPassword_Change checks at once whatever it
        // already holds against this spread.
        inform(QCoreApplication::translate("SpreadLibrary", "Please Enter The Password"));
        ui->txtPassword->setFocus();
        txtPassword_Change();
    }
    ui->txtSpreadNo->setEnabled(false);
    // Remembered even while the spread is still locked, so the next formLoad reselects it.
    spreads::catalogue().rememberSelection(name, dbName_);
}

void SpreadLibrary::txtPassword_Change()
{
    // Whatever was being checked no longer stands for what the boxes say.
    passwordCheck_->cancel();
    // While a new spread is being typed the boxes describe no listed spread.
    if (inCreateMode())
        return;
    // With no selected entry there is no row to look the file up by, and no check starts.
    QTreeWidgetItem *item = selectedEntry();
    if (!item)
        return;
    // The file is looked up by the name box's text with the selected item's row; when that pair
    // names no catalogue row the file is empty and the check is skipped.
    const QString file = spreads::catalogue().fileOf(ui->txtSpreadName->text().trimmed(), widgets::entryRow(item));
    const auto h = file.isEmpty() ? std::nullopt : spreads::readHeader(file);
    if (h)
        passwordCheck_->check(h->password, ui->txtPassword->text().trimmed());
}

void SpreadLibrary::unlock()
{
    ui->cmdNext->setEnabled(true);
    ui->cmdEdit->setEnabled(true);
    // value_or(true) keeps Delete closed whenever it cannot be told whether the spread is a
    // default one.
    ui->cmdDelete->setEnabled(!spreads::isDefaultSpread(dbName_).value_or(true));
    ui->cmdNext->setFocus();
}

bool SpreadLibrary::Spread_Validate()
{
    // Each refusal shows its message, puts focus in the box at fault and returns false, so the
    // checks stop at the first failure in the order below.
    const auto refuse = [](const QString &text, QLineEdit *box) {
        inform(text);
        box->setFocus();
        return false;
    };
    if (ui->txtSpreadName->text().trimmed().isEmpty())
        return refuse(QCoreApplication::translate("SpreadLibrary", "Please Enter the Spread Name"), ui->txtSpreadName);
    if (spreads::isBuiltinName(ui->txtSpreadName->text()))
        return refuse(builtinNameRefused(), ui->txtSpreadName);
    if (ui->txtName->text().trimmed().isEmpty())
        return refuse(QCoreApplication::translate("SpreadLibrary", "Please Enter Your Name"), ui->txtName);
    if (ui->txtSpreadNo->text().trimmed().isEmpty())
        return refuse(QCoreApplication::translate("SpreadLibrary", "Please Enter the Number of Card(s) in the Spread"), ui->txtSpreadNo);
    // The box takes digits only, and the count must lie in 1 to kMaxPositions: "0" is refused with
    // the at-least-one message, while kMaxPositions + 1 is refused with the at-most message.
    // Either way the box is cleared.
    const qint64 n = store::leadingNumber(ui->txtSpreadNo->text());
    if (n == 0 || n > spreads::kMaxPositions) {
        ui->txtSpreadNo->clear();
        return refuse(n == 0 ? QCoreApplication::translate("SpreadLibrary", "You have to enter at least 1 Spread")
                             : QCoreApplication::translate("SpreadLibrary", "You can enter at most %1 Cards in a Spread").arg(spreads::kMaxPositions),
                      ui->txtSpreadNo);
    }
    return true;
}

void SpreadLibrary::cmdCreateSpread_Click()
{
    // The first press, outside create mode, only empties the boxes, opens the card count and
    // switches the caption to kCreate; the second press validates and creates.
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
    // Spread_Validate has just held the count to 1 to kMaxPositions, so the cast to int keeps it
    // whole.
    const int positions = int(store::leadingNumber(ui->txtSpreadNo->text()));
    const spreads::Details details{ui->txtSpreadName->text().trimmed(), ui->txtName->text().trimmed(),
                                   ui->txtPassword->text().trimmed(), ui->txtDescription->toPlainText().trimmed()};
    const spreads::Created created = spreads::createSpread(details, positions);
    // An empty file name is how createSpread reports a failure.
    if (created.dbName.isEmpty()) {
        MsgBox(msgLines({QCoreApplication::translate("SpreadLibrary", "The Spread could not be created."),
                         QCoreApplication::translate("SpreadLibrary", "Please check that the spreads folder can be written to.")}),
               MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    dbName_ = created.dbName;
    inform(QCoreApplication::translate("SpreadLibrary", "Spread Create Successfully"));
    spreads::catalogue().rememberSelection(details.name, dbName_);
    // The new entry is added with the row the catalogue gave it, then made the only selection with
    // the list's signals blocked.
    QTreeWidgetItem *item = widgets::addEntry(ui->lstSpread, details.name, created.row);
    const QSignalBlocker quiet(ui->lstSpread);
    ui->lstSpread->clearSelection();
    ui->lstSpread->setCurrentItem(item);
    item->setSelected(true);
    // The designer must be opened before followDesigner looks it up, or no finished signal would
    // be connected. The caption is reset last, so a library shown again is not in create mode.
    LayoutDesigner::openNewLayout(dbName_, positions);
    followDesigner();
    hide();
    setCreateCaption(kCreateNew);
}

void SpreadLibrary::cmdEdit_Click()
{
    if (ui->txtSpreadName->text().trimmed().isEmpty()) {
        inform(QCoreApplication::translate("SpreadLibrary", "Please Select a Spread"));
        return;
    }
    QTreeWidgetItem *item = selectedEntry();
    const spreads::Details details{ui->txtSpreadName->text().trimmed(), ui->txtName->text().trimmed(),
                                   ui->txtPassword->text().trimmed(), ui->txtDescription->toPlainText().trimmed()};
    // An older spread may keep a built-in name it already has; none takes one anew.
    if (item && details.name != item->text(0).trimmed() && spreads::isBuiltinName(details.name)) {
        // The name only counts as changed when it differs from the selected entry's trimmed text.
        inform(builtinNameRefused());
        ui->txtSpreadName->setFocus();
        return;
    }
    // A selection that matches no catalogue row changed nothing, so it is not reported as a success.
    if (!item || !spreads::modifySpread(item->text(0).trimmed(), widgets::entryRow(item), details)) {
        inform(QCoreApplication::translate("SpreadLibrary", "Please Select a Spread"));
        return;
    }
    inform(QCoreApplication::translate("SpreadLibrary", "Spread Information Modified Successfully"));
    clearFields();
    // After a successful change the library unloads and the home screen takes over.
    forms::unload(this);
    nav::home();
}

void SpreadLibrary::cmdDelete_Click()
{
    QTreeWidgetItem *item = selectedEntry();
    const QString name = item ? item->text(0).trimmed() : QString();
    const QString file = item ? spreads::catalogue().fileOf(name, widgets::entryRow(item)) : QString();
    if (ui->txtSpreadName->text().trimmed().isEmpty() || file.isEmpty()) {
        inform(QCoreApplication::translate("SpreadLibrary", "Please Select a Spread"));
        return;
    }
    const auto h = spreads::readHeader(file);
    // An unreadable header counts as zero positions. Both questions carry %n for plural forms and
    // differ only in their source text: a count of 1 picks the first, and 0 or 3 pick the second.
    // The spread's name is filled in afterwards by arg.
    const qint64 positions = h ? h->pictureCount : 0;
    const QString question = positions == 1
        ? QCoreApplication::translate("SpreadLibrary", "Do you want to delete the Spread \"%1\" with its %n card position?", nullptr, int(positions))
        : QCoreApplication::translate("SpreadLibrary", "Do you want to delete the Spread \"%1\" with its %n card positions?", nullptr, int(positions));
    // Nothing is removed unless confirmDeletion returns true.
    if (!confirmDeletion(question.arg(name)))
        return;
    // A failed delete keeps the item in the list and reports it as no selection.
    if (!spreads::deleteSpread(name, widgets::entryRow(item))) {
        inform(QCoreApplication::translate("SpreadLibrary", "Please Select a Spread"));
        return;
    }
    {
        const QSignalBlocker quiet(ui->lstSpread);
        delete item;
    }
    clearFields();
    inform(QCoreApplication::translate("SpreadLibrary", "Spread Deleted Successfully"));
    forms::unload(this);
    nav::home();
}

void SpreadLibrary::cmdNext_Click()
{
    if (ui->lstSpread->topLevelItemCount() == 0) {
        inform(msgLines({QCoreApplication::translate("SpreadLibrary", "Please Create a New Spread"), QCoreApplication::translate("SpreadLibrary", "Or Select an Existing Spread")}));
        return;
    }
    QTreeWidgetItem *item = selectedEntry();
    const QString file = item ? spreads::catalogue().fileOf(item->text(0).trimmed(), widgets::entryRow(item)) : QString();
    if (file.isEmpty() || ui->txtSpreadName->text().trimmed().isEmpty()) {
        inform(QCoreApplication::translate("SpreadLibrary", "Please Select a Spread"));
        return;
    }
    dbName_ = file;
    // The count in the box is clamped to INT_MAX before the cast to int, so a number too long for
    // an int turns into INT_MAX and does not wrap. When the layout cannot be opened the library
    // stays shown.
    if (!LayoutDesigner::openExistingLayout(file, int(qMin<qint64>(store::leadingNumber(ui->txtSpreadNo->text()), INT_MAX)))) {
        inform(msgLines({QCoreApplication::translate("SpreadLibrary", "This Spread does not suits Spread Structure"), QCoreApplication::translate("SpreadLibrary", "and cannot be open")}));
        return;
    }
    followDesigner();
    hide();
}

// The library stays loaded, hidden, while the designer works on the spread it handed over; it loads
// afresh when the user comes back.
void SpreadLibrary::followDesigner()
{
    // If no designer is found, nothing is connected. UniqueConnection keeps repeated opens from
    // connecting the same slot twice, which would run designerFinished twice.
    if (LayoutDesigner *designer = LayoutDesigner::of(forms::loaded<FrameWindow>()))
        connect(designer, &LayoutDesigner::finished, this, &SpreadLibrary::designerFinished, Qt::UniqueConnection);
}

void SpreadLibrary::designerFinished(bool backToLibrary)
{
    // This library is unloaded first, and only then is one fetched through forms::get and shown.
    forms::unload(this);
    if (backToLibrary)
        forms::get<SpreadLibrary>()->show();
}

void SpreadLibrary::cmdExport_Click()
{
    // Exports whatever dbName_ holds: the last clicked, created or opened spread, or the one
    // formLoad remembered.
    nav::openExchange(nav::Opener::SpreadLibrary, nav::ExchangeMode::Export, dbName_);
}

void SpreadLibrary::cmdImport_Click()
{
    // An import is not tied to any spread, so no file is passed.
    nav::openExchange(nav::Opener::SpreadLibrary, nav::ExchangeMode::Import);
}

void SpreadLibrary::cmdBack_Click()
{
    forms::unload(this);
    nav::home();
}

// Unloads every form of the program, not only this window.
void SpreadLibrary::cmdExit_Click() { UnloadAllForms(); }

void SpreadLibrary::closeEvent(QCloseEvent *e)
{
    // The window is not closed by Qt; closing it does what Back does, unloading the library and
    // going home.
    e->ignore();
    cmdBack_Click();
}
