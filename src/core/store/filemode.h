#pragma once

#include <QString>

namespace store {

// Gives a file the permissions a file newly made by the user has (read and write as the umask lets
// them), whatever the temporary file or template it was made from had.
bool giveUsualPermissions(const QString &path);

} // namespace store
