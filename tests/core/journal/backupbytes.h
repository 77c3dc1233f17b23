#pragma once

#include "core/journal/backup.h"

#include <QBuffer>

// A journal's backup as the bytes of its file.
inline QByteArray backupOf(const journal::Journal &j, const journal::Filter &filter = {})
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    journal::writeBackup(j, filter, out);
    return out.data();
}
