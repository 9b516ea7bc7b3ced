// Hover tracking: enter at the first move, one hover report per tracking
// request after the hover time, leave on leaving, and a new enter after a click.
#include "linkfixture.h"

#include <QDeadlineTimer>

#include "platform/hovertracker.h"

namespace linkctrl::test {
namespace {

using Codes = std::vector<std::int32_t>;

// Runs the event loop until the owner has count notifications of code, at most
// a few hover times; returns whether they came.
bool WaitForCount(const RecordingOwner& owner, std::int32_t code, int count)
{
    QDeadlineTimer deadline(5 * platform::MouseHoverTime());
    while (owner.Count(code) < count && !deadline.hasExpired())
        QTest::qWait(20);
    return owner.Count(code) >= count;
}

TEST_F(LinkCtrlTest, MouseEnterHoverAndLeave)
{
    Move(InText());
    Move(InText() + QPoint(1, 0));
    EXPECT_EQ(Owner().Codes(), Codes{LCN_MOUSEENTER});
    EXPECT_TRUE(Link().GetFlags() & LCF_TRACKING);

    ASSERT_TRUE(WaitForCount(Owner(), LCN_MOUSEHOVER, 1));
    // Once per tracking request: resting longer brings no second report.
    QTest::qWait(2 * platform::MouseHoverTime());
    EXPECT_EQ(Owner().Count(LCN_MOUSEHOVER), 1);

    Leave();
    EXPECT_EQ(Owner().Codes(), (Codes{LCN_MOUSEENTER, LCN_MOUSEHOVER, LCN_MOUSELEAVE}));
    EXPECT_FALSE(Link().GetFlags() & LCF_TRACKING);

    Owner().Clear();
    Move(InText());
    EXPECT_EQ(Owner().Codes(), Codes{LCN_MOUSEENTER});
}

TEST_F(LinkCtrlTest, LeavingBeforeTheHoverTimeEndsTheWait)
{
    Move(InText());
    Leave();
    QTest::qWait(2 * platform::MouseHoverTime());
    EXPECT_EQ(Owner().Codes(), (Codes{LCN_MOUSEENTER, LCN_MOUSELEAVE}));
}

TEST_F(LinkCtrlTest, LeaveWithoutTrackingIsNotReported)
{
    Leave();
    EXPECT_TRUE(Owner().received.empty());
}

TEST_F(LinkCtrlTest, ClickEndsTrackingSoTheNextMoveEntersAgain)
{
    Move(InText());
    Click(InText());
    EXPECT_FALSE(Link().GetFlags() & LCF_TRACKING);
    Owner().Clear();
    Move(InText());
    EXPECT_EQ(Owner().Codes(), Codes{LCN_MOUSEENTER});
    ASSERT_TRUE(WaitForCount(Owner(), LCN_MOUSEHOVER, 1));
}

TEST_F(LinkCtrlTest, MovingOnRestartsTheHoverWait)
{
    Move(InText());
    // Keep moving by more than the rest tolerance for longer than one hover time.
    QDeadlineTimer moving(platform::MouseHoverTime() + 200);
    int step = 0;
    while (!moving.hasExpired()) {
        Move(InText() + QPoint((step++ % 2) * 6, 0));
        QTest::qWait(platform::MouseHoverTime() / 8);
    }
    EXPECT_EQ(Owner().Count(LCN_MOUSEHOVER), 0);
    EXPECT_TRUE(WaitForCount(Owner(), LCN_MOUSEHOVER, 1));
}

}  // namespace
}  // namespace linkctrl::test
