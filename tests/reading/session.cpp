#include "reading/session.h"

#include "core/reading/keeper.h"
#include "reading/fixtures.h"
#include "ui/common/forms.h"
#include "ui/reading/waitpanel.h"

Session::Session()
{
    WaitPanel::setPauseMs(1);
    fixture::writeSnapshots();
}

Session::~Session()
{
    // A reading still being kept must not write into the next test's data folder.
    reading::waitForKeeping();
    UnloadAllForms();
    flushDeletes();
}
