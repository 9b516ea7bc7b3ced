/*
 * Checks that installing the Qt translation turns a line edit's standard context menu German, and
 * that installing it a second time still reports success.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include <memory>

#include "app/qttranslation.h"

namespace {

TEST(QtTranslation, TheContextMenuOfAFieldIsGerman)
{
    // Without the German catalog every later check would fail too, so the test stops here.
    ASSERT_TRUE(app::InstallQtTranslation()) << "qtbase_de from qt6-translations-l10n";
    EXPECT_TRUE(app::InstallQtTranslation()) << "a second call changes nothing";
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // Separators have empty text and are skipped.
        if (!action->isSeparator())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_EQ(entries, QStringList({QStringLiteral(u"&Rückgängig"), QStringLiteral(u"Wieder&herstellen"),
                                    QStringLiteral(u"&Ausschneiden"), QStringLiteral(u"&Kopieren"),
                                    QStringLiteral(u"Einf&ügen"), QStringLiteral(u"Löschen"),
                                    QStringLiteral(u"Alles auswählen")}))
        << entries.join(QStringLiteral(" | ")).toStdString();
    // The shortcut after the tab uses the translated key name.
    EXPECT_TRUE(menu->actions().constFirst()->text().endsWith(QStringLiteral("Strg+Z")));
}

}  // namespace
