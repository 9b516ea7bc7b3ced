/*
 * Checks WindowTimers, which maps the program's own timer ids to Qt timers started on an owning
 * QObject. TimerOwner translates each QTimerEvent back through IdOf and records the program id.
 * SetTimer on an id that is already running restarts it, and intervals under 10 ms are raised to
 * 10. KillTimer stops a timer and reports whether one was set.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QTimerEvent>

#include <vector>

#include "platform/windowtimers.h"

namespace {

class TimerOwner final : public QObject {
public:
    platform::WindowTimers timers{*this};
    std::vector<int> fired;  // the program's ids, in the order their events came

protected:
    void timerEvent(QTimerEvent* event) override
    {
        // Events from Qt timers that WindowTimers does not know give no id and are ignored.
        if (const auto id = timers.IdOf(event->timerId()))
            fired.push_back(*id);
    }
};

TEST(WindowTimers, IntervalsBelowTheMinimumBecomeTenMilliseconds)
{
    TimerOwner owner;
    const struct {
        int requested, used;
    } cases[] = {{3000, 3000}, {10, 10}, {9, 10}, {0, 10}, {-5000, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        ASSERT_TRUE(owner.timers.SetTimer(2, c.requested));
        EXPECT_EQ(owner.timers.Interval(2), c.used);
    }
}

TEST(WindowTimers, SettingARunningIdRestartsItAndKillingStopsIt)
{
    TimerOwner owner;
    ASSERT_TRUE(owner.timers.SetTimer(2, 60000));
    ASSERT_TRUE(owner.timers.SetTimer(2, 10));
    // After the restart, id 2 maps to a Qt timer that maps back to 2.
    EXPECT_EQ(owner.timers.IdOf(*owner.timers.QtTimerIdOf(2)), 2);

    // The minute of the first start is gone: the restarted timer fires, and keeps firing.
    QTRY_VERIFY_WITH_TIMEOUT(owner.fired.size() >= 2, 5000);
    // Every recorded event belongs to id 2.
    EXPECT_EQ(owner.fired, std::vector<int>(owner.fired.size(), 2));

    EXPECT_TRUE(owner.timers.KillTimer(2));
    // A second kill reports false because nothing is set any more.
    EXPECT_FALSE(owner.timers.KillTimer(2));
    EXPECT_FALSE(owner.timers.IsSet(2));
    owner.fired.clear();
    // 50 ms spans five intervals of 10 ms, so a surviving timer would have fired.
    QTest::qWait(50);
    EXPECT_TRUE(owner.fired.empty());
}

}  // namespace
