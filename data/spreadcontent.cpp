#include "content.h"

namespace content {

bool fillBuiltinSpreads(store::Connection &, const QString &, QString *) { return true; }

bool writeSnapshots(const QString &, const QString &, QString *) { return true; }

} // namespace content
