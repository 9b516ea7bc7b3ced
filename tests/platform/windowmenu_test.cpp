/*
 * Checks WindowMenu, which fills a QMenu for a window with standard commands and added entries,
 * each action carrying its command id in data(). A handler set with SetCommandHandler receives the
 * id of every triggered entry, standard or added. With no handler set, the standard commands act
 * on the window itself, and RunDefaultCommand runs one of them by id.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <vector>

#include "platform/windowmenu.h"

namespace {

// Finds a menu action by the int in its data(), skipping separators, and returns nullptr if none
// matches.
QAction* ActionFor(QMenu& menu, int commandId)
{
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->data().toInt() == commandId)
            return action;
    }
    return nullptr;
}

TEST(WindowMenu, ChosenEntriesReachTheHandlerWithTheirIds)
{
    QWidget window;
    platform::WindowMenu menu(window);
    menu.AppendSeparator();
    menu.AppendEntry(16, QStringLiteral("Inf&o"));
    std::vector<int> chosen;
    menu.SetCommandHandler([&](int id) { chosen.push_back(id); });

    for (const int id : {platform::WindowMenu::kCommandMove, platform::WindowMenu::kCommandMinimize,
                         platform::WindowMenu::kCommandClose, 16}) {
        QAction* action = ActionFor(menu.Menu(), id);
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
    }
    // The standard constants arrive as 0xF010, 0xF020 and 0xF060 for move, minimize and close.
    EXPECT_EQ(chosen, (std::vector<int>{0xF010, 0xF020, 0xF060, 16}));
    const QList<QAction*> actions = menu.Menu().actions();
    // AppendSeparator put its separator just before the added entry, in the second-to-last place.
    EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
}

TEST(WindowMenu, DefaultCommandsActOnTheWindow)
{
    QWidget window;
    platform::WindowMenu menu(window);
    window.show();
    ActionFor(menu.Menu(), platform::WindowMenu::kCommandMinimize)->trigger();
    EXPECT_TRUE(window.isMinimized());
    menu.RunDefaultCommand(platform::WindowMenu::kCommandRestore);
    EXPECT_FALSE(window.isMinimized());
    ActionFor(menu.Menu(), platform::WindowMenu::kCommandClose)->trigger();
    // Close leaves the window hidden.
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
