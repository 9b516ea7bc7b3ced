// Opening the link: clicks, Enter, the owner's answer, the addresses that are
// refused, and the other buttons' notifications.
#include "linkfixture.h"

#include <QCursor>
#include <QKeyEvent>

#include "platform/shellservice.h"

namespace linkctrl::test {
namespace {

using Codes = std::vector<std::int32_t>;

// The click's press takes focus first, so the owner sees NM_SETFOCUS before LCN_OPEN. The open
// request goes to the shell with the control itself as its owner, and a zero last error shows that
// the shell reported success.
TEST_F(LinkCtrlTest, ClickOpensTheAddressThroughTheShellAndMarksVisited)
{
    // Click presses and releases at the same point, and it is the release inside the control that
    // opens (see ReleaseDecidesWhetherAPressOpens).
    Click(InText());

    ASSERT_EQ(m_shell.requests.size(), 1u);
    const platform::ShellOpenRequest& request = m_shell.requests.front();
    EXPECT_EQ(request.verb, "open");
    EXPECT_EQ(request.file, kAddress);
    EXPECT_EQ(request.owner, &Link());
    EXPECT_EQ(request.showCommand, platform::kShowNormal);
    EXPECT_EQ(Link().GetLastOpenError(), 0u);
    EXPECT_TRUE(Link().GetFlags() & LCF_VISITED);
    EXPECT_EQ(Owner().Codes(), (Codes{NM_SETFOCUS, LCN_OPEN}));
    // The owner has no entry in answers for LCN_OPEN, so the recorded lValue is the 1 the control
    // sent, and the open goes ahead.
    EXPECT_EQ(Owner().received.back().lValue, 1);
    EXPECT_EQ(Owner().received.back().idFrom, kLinkId);
    EXPECT_EQ(Owner().received.back().from, &Link());
}

// A plain QWidget owner never writes an answer into any notification, and both the open and the
// drag still go ahead.
TEST_F(LinkCtrlTest, OwnerThatIgnoresNotificationsLetsOpenAndDragGoAhead)
{
    QWidget plainOwner;
    CQuibLinkCtrl link(&plainOwner);
    link.SetShellService(m_shell);
    link.SetDragService(m_drag);
    link.Create(LinkStyleVisible, QRect(0, 0, 200, 30), &plainOwner, kLinkId);
    link.SetCaption(kCaption);
    link.SetURL(kAddress);
    plainOwner.show();
    // grab() paints the control once, which is when it takes its font (see
    // FontIsTakenAtTheFirstPaint), so GetTextRect is read only after that.
    link.grab();
    const QPoint start = link.GetTextRect().center();

    QTest::mouseClick(&link, Qt::LeftButton, {}, start);
    EXPECT_EQ(m_shell.requests.size(), 1u);

    QTest::mousePress(&link, Qt::LeftButton, {}, start);
    // The offset is exactly startDragDistance, so a drag starting here shows that the threshold is
    // inclusive. The move is built by hand so that its buttons field holds the left button.
    const QPoint far = start + QPoint(QApplication::startDragDistance(), 0);
    QMouseEvent move(QEvent::MouseMove, far, link.mapToGlobal(far), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&link, &move);
    EXPECT_EQ(m_drag.drags.size(), 1u);
    // This release ends the press so that it does not stay held while the test tears down.
    QTest::mouseRelease(&link, Qt::LeftButton, {}, start);
}

TEST_F(LinkCtrlTest, OwnerRefusingOpenStopsItAndTheLinkStaysUnvisited)
{
    // Writing 0 into lValue for LCN_OPEN vetoes the open. The notification is still sent exactly
    // once.
    Owner().answers[LCN_OPEN] = 0;
    Click(InText());
    EXPECT_TRUE(m_shell.requests.empty());
    EXPECT_FALSE(Link().GetFlags() & LCF_VISITED);
    EXPECT_EQ(Owner().Count(LCN_OPEN), 1);
}

// A control without a parent has nobody to notify, and clicks or drags on it reach neither service
// and leave it unvisited.
TEST_F(LinkCtrlTest, ControlWithoutOwnerNeverOpensNorDrags)
{
    CQuibLinkCtrl orphan;
    orphan.SetShellService(m_shell);
    orphan.SetDragService(m_drag);
    orphan.resize(200, 30);
    // Create is not called here, so PreSubclassWindow is called directly on the resized control.
    orphan.PreSubclassWindow();
    orphan.SetCaption(kCaption);
    orphan.SetURL(kAddress);
    orphan.grab();
    const QPoint start = orphan.GetTextRect().center();

    QTest::mouseClick(&orphan, Qt::LeftButton, {}, start);
    QTest::mousePress(&orphan, Qt::LeftButton, {}, start);
    // This time the drag distance is covered vertically, so neither axis can start a drag for an
    // orphan.
    const QPoint far = start + QPoint(0, QApplication::startDragDistance());
    QMouseEvent move(QEvent::MouseMove, far, orphan.mapToGlobal(far), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&orphan, &move);
    QTest::mouseRelease(&orphan, Qt::LeftButton, {}, start);

    EXPECT_TRUE(m_shell.requests.empty());
    EXPECT_TRUE(m_drag.drags.empty());
    EXPECT_FALSE(orphan.GetFlags() & LCF_VISITED);
}

// Only the release point matters. A press on the caption or beside it opens exactly when the
// release lands inside the control.
TEST_F(LinkCtrlTest, ReleaseDecidesWhetherAPressOpens)
{
    struct Case {
        const char* name;
        bool pressInText;
        bool releaseInside;
        bool opens;
    };
    const Case cases[] = {
        {"press and release in the text", true, true, true},
        {"press in the text, release outside the control", true, false, false},
        {"press beside the text, release inside", false, true, true},
        {"press beside the text, release outside the control", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_shell.requests.clear();
        const QPoint press = c.pressInText ? InText() : OutsideText();
        Press(press);
        Release(c.releaseInside ? press : OutsideControl());
        EXPECT_EQ(m_shell.requests.size(), c.opens ? 1u : 0u);
        // Every release, opening or not, clears the pressed, drag-armed and tracking flags, so
        // nothing carries into the next case.
        EXPECT_FALSE(Link().GetFlags() & (LCF_PRESSED | LCF_DRAGARMED | LCF_TRACKING));
    }
}

TEST_F(LinkCtrlTest, LeftButtonUpWithoutLeftPressOpensNothing)
{
    // A right click clears the press, so a stray left release that follows opens nothing.
    Click(InText(), Qt::RightButton);
    Release(InText(), Qt::LeftButton);
    EXPECT_TRUE(m_shell.requests.empty());
}

// The key event goes straight to the control whatever the focus is, so the focus and enabled
// checks are the control's own. Keys it does not act on stay unaccepted.
TEST_F(LinkCtrlTest, EnterOpensOnlyWithFocusWhileEnabled)
{
    struct Case {
        const char* name;
        bool focus;
        bool enabled;
        Qt::Key key;
        bool opens;
    };
    const Case cases[] = {
        {"Return with focus", true, true, Qt::Key_Return, true},
        {"keypad Enter with focus", true, true, Qt::Key_Enter, true},
        {"Return without focus", false, true, Qt::Key_Return, false},
        {"Return while disabled", true, false, Qt::Key_Return, false},
        {"Space with focus", true, true, Qt::Key_Space, false},
        {"a letter with focus", true, true, Qt::Key_A, false},
    };
    QWidget other(&Owner());
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_shell.requests.clear();
        Link().setEnabled(c.enabled);
        if (c.focus)
            Link().setFocus();
        else
            other.setFocus();
        QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(&Link(), &key);
        EXPECT_EQ(m_shell.requests.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(key.isAccepted(), c.opens);  // other keys go on to the dialog
        // Each case is re-enabled afterwards so that the next one starts from an enabled control.
        Link().setEnabled(true);
    }
}

TEST_F(LinkCtrlTest, HeldEnterOpensOnceAndItsRepeatsGoNowhere)
{
    Link().setFocus();
    // The first event is the real press. The three that follow are autorepeats, which are accepted
    // but open nothing.
    const bool repeats[] = {false, true, true, true};
    for (const bool repeat : repeats) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(&Link(), &key);
        EXPECT_TRUE(key.isAccepted());
    }
    EXPECT_EQ(m_shell.requests.size(), 1u);
    EXPECT_EQ(Owner().Count(LCN_OPEN), 1);

    // A fresh non-repeat press counts as a new Enter and opens a second time.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&Link(), &again);
    EXPECT_EQ(m_shell.requests.size(), 2u) << "a new press opens again";
}

TEST_F(LinkCtrlTest, NotificationsNotCausedByTheMouseCarryTheCursorsPositionNow)
{
    Move(InText());
    // This point is far from where the last move went (InText), so a stale mouse position would
    // differ from the cursor's.
    const QPoint cursor = Link().mapToGlobal(QPoint(300, 200));
    QCursor::setPos(cursor);
    ASSERT_EQ(QCursor::pos(), cursor);
    Link().setFocus();
    Owner().Clear();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&Link(), &key);
    ASSERT_EQ(Owner().Codes(), Codes{LCN_OPEN});
    EXPECT_EQ(Owner().received.front().pt, cursor);
}

// A missing address records kShellFileNotFound, and an address that is not a web address records
// kShellAccessDenied. Neither reaches the shell. An empty address falls back to the caption when
// the caption is itself a web address.
TEST_F(LinkCtrlTest, AddressesThatAreNotOpened)
{
    struct Case {
        const char* name;
        std::optional<std::string> address;  // nullopt: SetURL never called
        std::string caption;
        std::uint32_t error;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {"never given an address", std::nullopt, kCaption, platform::kShellFileNotFound, std::nullopt},
        {"a file path", "/etc/passwd", kCaption, platform::kShellAccessDenied, std::nullopt},
        {"another scheme", "file:///etc/passwd", kCaption, platform::kShellAccessDenied, std::nullopt},
        {"empty address, caption not an address", "", kCaption, platform::kShellAccessDenied, std::nullopt},
        {"empty address opens the caption", "", "https://caption.example.org/", 0, "https://caption.example.org/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_shell.requests.clear();
        // Each case gets a fresh control, so the visited flag and the last error begin clean.
        CQuibLinkCtrl link(&Owner());
        link.SetShellService(m_shell);
        link.Create(LinkStyleVisible, QRect(0, 40, 200, 30), &Owner(), kLinkId);
        link.SetCaption(c.caption.c_str());
        if (c.address)
            link.SetURL(c.address->c_str());
        link.grab();
        QTest::mouseClick(&link, Qt::LeftButton, {}, link.GetTextRect().center());

        EXPECT_EQ(link.GetLastOpenError(), c.error);
        EXPECT_TRUE(link.GetFlags() & LCF_VISITED);  // a failed open still counts as visited
        ASSERT_EQ(m_shell.requests.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_EQ(m_shell.requests.front().file, *c.opened);
        }
    }
}

// The last error is kept until the next open, and a successful open resets it to 0.
TEST_F(LinkCtrlTest, ShellFailureIsRecordedAndLaterSuccessClearsIt)
{
    m_shell.result = platform::kShellNoAssociation;
    Click(InText());
    EXPECT_EQ(Link().GetLastOpenError(), platform::kShellNoAssociation);
    EXPECT_TRUE(Link().GetFlags() & LCF_VISITED);

    m_shell.result = platform::kShellSuccess;
    Click(InText());
    EXPECT_EQ(Link().GetLastOpenError(), 0u);
}

// For left, the first release opens, and the release after the double click opens nothing. Right
// and middle report one click and then the double click, and no release after a double click sends
// a second click.
TEST_F(LinkCtrlTest, DoubleClicksOfEachButton)
{
    struct Case {
        const char* name;
        Qt::MouseButton button;
        Codes expected;  // after the focus notification
        int opens;
    };
    const Case cases[] = {
        {"left: the first click opens, the second release does not", Qt::LeftButton,
         {LCN_OPEN, NM_DBLCLK}, 1},
        {"right: one click, then the double click", Qt::RightButton, {NM_RCLICK, NM_RDBLCLK}, 0},
        {"middle: one click, then the double click", Qt::MiddleButton, {LCN_MCLICK, LCN_MDBLCLK}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owner().Clear();
        m_shell.requests.clear();
        const QPoint at = OutsideText();  // no drag armed, so a move cannot interfere
        Press(at, c.button);
        Release(at, c.button);
        DoubleClick(at, c.button);
        // For right and middle, the double click sets LCF_DBLCLK while the button is still down.
        if (c.button != Qt::LeftButton) {
            EXPECT_TRUE(Link().GetFlags() & LCF_DBLCLK);
        }
        Release(at, c.button);
        // The release that follows the double click clears the mark for each of the three buttons.
        EXPECT_FALSE(Link().GetFlags() & LCF_DBLCLK);

        Codes codes = Owner().Codes();
        std::erase(codes, NM_SETFOCUS);
        EXPECT_EQ(codes, c.expected);
        EXPECT_EQ(static_cast<int>(m_shell.requests.size()), c.opens);
    }
}

// The mark is shared, so the middle release ends it and sends nothing. The right release that
// follows is then reported as an ordinary NM_RCLICK.
TEST_F(LinkCtrlTest, RightAndMiddleShareTheDoubleClickMark)
{
    DoubleClick(OutsideText(), Qt::RightButton);
    Release(OutsideText(), Qt::MiddleButton);  // ends the right double click's mark
    Release(OutsideText(), Qt::RightButton);
    Codes codes = Owner().Codes();
    std::erase(codes, NM_SETFOCUS);
    EXPECT_EQ(codes, (Codes{NM_RDBLCLK, NM_RCLICK}));
}

// A middle press also takes focus from another widget. Gaining and losing focus reach the owner
// around the click.
TEST_F(LinkCtrlTest, PressTakesFocusAndFocusChangesAreReported)
{
    QWidget other(&Owner());
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.setFocus();
    Owner().Clear();

    Press(OutsideText(), Qt::MiddleButton);
    EXPECT_TRUE(Link().hasFocus());
    Release(OutsideText(), Qt::MiddleButton);
    other.setFocus();
    EXPECT_EQ(Owner().Codes(), (Codes{NM_SETFOCUS, LCN_MCLICK, NM_KILLFOCUS}));
}

// Losing focus while pressed drops tracking, the press and the drag arm, so the later release over
// the text opens nothing.
TEST_F(LinkCtrlTest, LosingFocusWhileTrackedEndsThePress)
{
    QWidget other(&Owner());
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    Move(InText());
    Press(InText());
    other.setFocus();
    EXPECT_FALSE(Link().GetFlags() & (LCF_TRACKING | LCF_PRESSED | LCF_DRAGARMED));
    Release(InText());
    EXPECT_TRUE(m_shell.requests.empty());
}

TEST_F(LinkCtrlTest, NotificationCarriesCursorPositionAndModifierKeys)
{
    const QPoint at = OutsideText();
    Press(at, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_FALSE(Owner().received.empty());
    const Notification& n = Owner().received.back();
    // The point is in global coordinates, and keyState holds the modifiers that were held at the
    // press.
    EXPECT_EQ(n.pt, Link().mapToGlobal(at));
    EXPECT_EQ(n.keyState, LinkKeyShift | LinkKeyCtrl);
    QTest::mouseRelease(&Link(), Qt::LeftButton, Qt::NoModifier, at);
}

// Left and right come from the native key symbols of X11, and count only
// while Qt reports the modifier itself held.
TEST(LinkModifierState, SidesFromNativeKeysWhileTheModifierIsHeld)
{
    struct Press {
        quint32 keysym;
        Qt::Key key;
    };
    struct Case {
        const char* name;
        std::vector<Press> down;
        Qt::KeyboardModifiers held;
        std::uint32_t bits;
    };
    const Case cases[] = {
        {"Control_L", {{0xFFE3, Qt::Key_Control}}, Qt::ControlModifier, 0x042},
        {"Control_R", {{0xFFE4, Qt::Key_Control}}, Qt::ControlModifier, 0x041},
        {"both Ctrl keys", {{0xFFE3, Qt::Key_Control}, {0xFFE4, Qt::Key_Control}}, Qt::ControlModifier, 0x043},
        {"Shift_L", {{0xFFE1, Qt::Key_Shift}}, Qt::ShiftModifier, 0x088},
        {"Shift_R", {{0xFFE2, Qt::Key_Shift}}, Qt::ShiftModifier, 0x084},
        {"Alt_L", {{0xFFE9, Qt::Key_Alt}}, Qt::AltModifier, 0x120},
        {"Alt_R", {{0xFFEA, Qt::Key_Alt}}, Qt::AltModifier, 0x110},
        {"Control_L seen but Ctrl no longer held", {{0xFFE3, Qt::Key_Control}}, Qt::NoModifier, 0},
        {"Ctrl held, no key seen", {}, Qt::ControlModifier, 0x040},
        {"no native symbol (other platforms)", {{0, Qt::Key_Control}}, Qt::ControlModifier, 0x040},
    };
    QWidget receiver;
    // The side-key watcher is started before any key event is sent, so that CurrentSideKeys sees
    // the native symbols below.
    platform::WatchSideKeys();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Press& press : c.down) {
            // A case whose symbol is 0 also gets a native scan code of 0, as on platforms that
            // supply neither.
            QKeyEvent key(QEvent::KeyPress, press.key, c.held, press.keysym == 0 ? 0 : 37, press.keysym, 0);
            QApplication::sendEvent(&receiver, &key);
        }
        // The side is counted only where Qt also reports the modifier held. Both Ctrl keys give
        // 0x043, the union of 0x042 and 0x041.
        EXPECT_EQ(CQuibLinkCtrl::GetModifierState(platform::CombineModifierKeys(c.held, platform::CurrentSideKeys())),
                  c.bits);
        // Releasing every key clears the tracked sides, so no case leaks into the next (checked
        // just below).
        for (const Press& press : c.down) {
            QKeyEvent key(QEvent::KeyRelease, press.key, Qt::NoModifier, 37, press.keysym, 0);
            QApplication::sendEvent(&receiver, &key);
        }
        const platform::SideKeys up = platform::CurrentSideKeys();
        EXPECT_FALSE(up.leftCtrl || up.rightCtrl || up.leftShift || up.rightShift || up.leftAlt || up.rightAlt);
    }
}

// The left and right entries of each key share one bit: 0x040 for Ctrl, 0x080 for Shift and 0x100
// for Alt. With the side unknown, only those bits are set, and together they make 0x1C0.
TEST(LinkModifierState, BitsForEachKey)
{
    struct Case {
        const char* name;
        platform::ModifierKeys keys;
        std::uint32_t bits;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"right Ctrl", {.rightCtrl = true, .ctrl = true}, 0x041},
        {"left Ctrl", {.leftCtrl = true, .ctrl = true}, 0x042},
        {"right Shift", {.rightShift = true, .shift = true}, 0x084},
        {"left Shift", {.leftShift = true, .shift = true}, 0x088},
        {"right Alt", {.rightAlt = true, .alt = true}, 0x110},
        {"left Alt", {.leftAlt = true, .alt = true}, 0x120},
        {"all three, side unknown", {.ctrl = true, .shift = true, .alt = true}, 0x1C0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CQuibLinkCtrl::GetModifierState(c.keys), c.bits);
    }
}

}  // namespace
}  // namespace linkctrl::test
