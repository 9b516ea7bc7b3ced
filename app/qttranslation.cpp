/*
 * Installs Qt's own German translation once per process, with the running application as the owner
 * of the translator.
 */
#include "app/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace app {

bool InstallQtTranslation()
{
    QCoreApplication* application = QCoreApplication::instance();
    // Without a running application there is nothing to install the translator into.
    if (application == nullptr)
        return false;
    // QPointer becomes null if the translator is deleted along with its application, so a later
    // application installs it again.
    static QPointer<QTranslator> installed;
    if (installed != nullptr)
        return true;
    auto* translator = new QTranslator(application);  // owned by the application
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace app
