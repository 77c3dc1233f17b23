#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace store {

// Gives a file the permissions a file newly made by the user has (read and write as the umask lets
// them), whatever the temporary file or template it was made from had.
bool giveUsualPermissions(const QString &path);

// "Deck5.vsq could not be written: database or disk is full": the message for a file of the data
// folder that could not be written, and why.
QString notWritten(const QString &file, const QString &why);

// A file from elsewhere opened for reading, or why not.
struct OpenedFile {
    std::unique_ptr<QFile> file; // open for reading; null when not
    bool special = false;        // the path names a fifo, socket, device or folder
    QString error;               // why it was not opened, as the user reads it
    bool ok() const { return file != nullptr; }
};
// Opens `path` (following links) for reading only when it is a regular file. A fifo, socket or device
// is never opened in a way that could wait for a writer, nor read at all, so a folder with one among
// its pictures cannot hang whoever reads it.
OpenedFile openRegularFile(const QString &path);

} // namespace store
