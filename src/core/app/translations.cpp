#include "core/app/translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app {

void installTranslations()
{
    // Lives as long as the application that uses it.
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral(":/i18n/vesperine_en.qm")))
        QCoreApplication::installTranslator(english);
}

} // namespace app
