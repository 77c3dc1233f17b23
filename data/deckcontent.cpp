#include "content.h"

namespace content {

bool fillDefaultDeck(store::Connection &, const QString &, QString *) { return true; }

} // namespace content
