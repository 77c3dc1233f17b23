#include "reading/session.h"

#include "app/forms.h"
#include "journal/keeper.h"
#include "reading/fixtures.h"
#include "reading/waitpanel.h"

Session::Session()
{
    WaitPanel::setPauseMs(1);
    fixture::writeSnapshots();
}

Session::~Session()
{
    // A reading still being kept must not write into the next test's data folder.
    journal::waitForKeeping();
    UnloadAllForms();
    flushDeletes();
}
