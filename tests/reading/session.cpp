#include "reading/session.h"

#include "app/forms.h"
#include "reading/fixtures.h"
#include "reading/waitpanel.h"

Session::Session()
{
    WaitPanel::setPauseMs(1);
    fixture::writeSnapshots();
}

Session::~Session()
{
    UnloadAllForms();
    flushDeletes();
}
