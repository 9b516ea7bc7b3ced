// Dragging the link out: the threshold, the owner's question, the offered
// block, the right-button drag and what a drag leaves behind.
#include "linkfixture.h"

#include <string>

#include "linkctrl/dragtext.h"
#include "platform/dragservice.h"

namespace linkctrl::test {
namespace {

using Codes = std::vector<std::int32_t>;

// The fixture adds a press-then-move helper and Qt's drag start distance as the threshold.
class LinkDragTest : public LinkCtrlTest {
protected:
    // Press at start, then one move by offset with the button held.
    void PressAndMove(QPoint start, QPoint offset, Qt::MouseButton button = Qt::LeftButton)
    {
        Press(start, button);
        Move(start + offset, button);
    }
    int Threshold() const { return QApplication::startDragDistance(); }
};

TEST_F(LinkDragTest, DragStartsWhenEitherDistanceReachesTheThreshold)
{
    const int d = Threshold();
    struct Case {
        const char* name;
        QPoint offset;
        bool drags;
    };
    // The first case is short on both axes even though its diagonal length, (d-1)*√2, reaches d
    // once d is 4 or more. This shows each axis is compared on its own. For example, d=10 gives a
    // diagonal of about 12.7, yet no drag starts.
    const Case cases[] = {
        {"just short on both axes", {d - 1, -(d - 1)}, false},
        {"reaches it across", {d, 0}, true},
        {"reaches it leftwards", {-d, 0}, true},
        {"reaches it downwards", {0, d}, true},
        {"reaches it upwards", {0, -d}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The drag log is cleared and each press released per case, so every case starts unpressed
        // with an empty record.
        m_drag.drags.clear();
        PressAndMove(InText(), c.offset);
        EXPECT_EQ(m_drag.drags.size(), c.drags ? 1u : 0u);
        Release(InText());
    }
}

TEST_F(LinkDragTest, LeftDragOffersTheAddressBlockFirstThenAsAddressListAndText)
{
    // The scripted service returns this effect as the drop result, and it reappears as the lValue
    // of LCN_ENDDRAG below.
    m_drag.effect = platform::kDropEffectLink;
    PressAndMove(InText(), {Threshold(), 0});

    ASSERT_EQ(m_drag.drags.size(), 1u);
    const OfferedDrag& drag = m_drag.drags.front();
    EXPECT_EQ(drag.formats, (QStringList{QStringLiteral("UniformResourceLocator"), QStringLiteral("text/uri-list"),
                                         QStringLiteral("text/plain")}));
    // The address list holds the address as a single entry ending in CRLF.
    EXPECT_EQ(drag.uriListData, QByteArray(kAddress) + "\r\n");
    EXPECT_EQ(drag.plainText, QString::fromLatin1(kAddress));
    EXPECT_EQ(drag.allowedEffects, platform::kDropEffectLink | platform::kDropEffectScroll);
    ASSERT_EQ(drag.urlData.size(), kDragBlockSize);
    EXPECT_EQ(std::string(drag.urlData.constData()), kAddress);  // zero-terminated
    // The block has a fixed size and is zero-filled after the address, so the zero count is the
    // block size minus the address length.
    EXPECT_EQ(drag.urlData.count('\0'), kDragBlockSize - static_cast<qsizetype>(sizeof kAddress - 1));
    // received[2] is LCN_BEGINDRAG with lValue 1, and received[3] is LCN_ENDDRAG carrying the
    // effect the service returned.
    EXPECT_EQ(Owner().Codes(), (Codes{NM_SETFOCUS, LCN_MOUSEENTER, LCN_BEGINDRAG, LCN_ENDDRAG}));
    EXPECT_EQ(Owner().received[2].lValue, 1);
    EXPECT_EQ(Owner().received[3].lValue, static_cast<std::int32_t>(platform::kDropEffectLink));
}

TEST_F(LinkDragTest, OfferedTextIsAddressOrCaptionCutTo4096Bytes)
{
    struct Case {
        const char* name;
        std::string address;
        std::string caption;
        std::string offered;
    };
    const std::string longAddress = "http://example.org/" + std::string(5000 - 19, 'a');
    const Case cases[] = {
        {"a 5000-byte address: its first 4096 bytes", longAddress, kCaption, longAddress.substr(0, 4096)},
        {"an empty address: the caption", "", kCaption, kCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_drag.drags.clear();
        Link().SetCaption(c.caption.c_str());
        Link().SetURL(c.address.c_str());
        // Render repaints after the caption and address change, so InText uses the updated text
        // rectangle.
        Render();
        PressAndMove(InText(), {0, Threshold()});
        ASSERT_EQ(m_drag.drags.size(), 1u);
        const QByteArray& block = m_drag.drags.front().urlData;
        ASSERT_EQ(block.size(), kDragBlockSize);
        EXPECT_EQ(std::string(block.constData()), c.offered);
        EXPECT_EQ(block.back(), '\0');
        Release(InText());
    }
}

TEST_F(LinkDragTest, OnlyWebAddressesGoOutAsAddressesAndTextIsNeverCutMidCharacter)
{
    struct Case {
        const char* name;
        std::string address;
        QByteArray uriList;  // empty: no address list offered
        QString text;
    };
    // The prefix is 20 bytes and the 'a's are 4075, making 4095 bytes. The two-byte ä then spans
    // bytes 4095 and 4096, so a 4096-byte cut would split it, and every format stops at 4095.
    const std::string longUtf8 = "https://example.org/" + std::string(4075, 'a') + "\xC3\xA4";
    const Case cases[] = {
        {"a web address with a space and an umlaut: percent-encoded in the list",
         "https://example.org/a b/\xC3\xA4", "https://example.org/a%20b/%C3%A4\r\n",
         QStringLiteral("https://example.org/a b/\u00E4")},
        {"a file address: text only", "file:///etc/passwd", {}, QStringLiteral("file:///etc/passwd")},
        {"a program: text only", "/usr/bin/xterm", {}, QStringLiteral("/usr/bin/xterm")},
        {"no address: the caption as text only", "", {}, QString::fromLatin1(kCaption)},
        {"a character the block limit would cut is left out of every format", longUtf8,
         QByteArray::fromStdString(longUtf8.substr(0, 4095)) + "\r\n",
         QString::fromStdString(longUtf8.substr(0, 4095))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_drag.drags.clear();
        Link().SetURL(c.address.c_str());
        Render();
        PressAndMove(InText(), {Threshold(), 0});
        ASSERT_EQ(m_drag.drags.size(), 1u);
        const OfferedDrag& drag = m_drag.drags.front();
        EXPECT_EQ(drag.formats.front(), QStringLiteral("UniformResourceLocator"));
        EXPECT_EQ(drag.formats.contains(QStringLiteral("text/uri-list")), !c.uriList.isEmpty());
        EXPECT_EQ(drag.uriListData, c.uriList);
        EXPECT_EQ(drag.plainText, c.text);
        Release(InText());
    }
}

TEST_F(LinkDragTest, RefusedDragLeavesThePressGoingAndAsksOnce)
{
    // The owner writes 0 back into the LCN_BEGINDRAG lValue, which refuses the drag.
    Owner().answers[LCN_BEGINDRAG] = 0;
    PressAndMove(InText(), {Threshold(), 0});
    // A second move past the threshold brings no second question, because the refusal clears the
    // armed flag while the press stays. The release then makes one open request.
    Move(InText() + QPoint(2 * Threshold(), 0), Qt::LeftButton);
    EXPECT_TRUE(m_drag.drags.empty());
    EXPECT_EQ(Owner().Count(LCN_BEGINDRAG), 1);
    EXPECT_TRUE(Link().GetFlags() & LCF_PRESSED);
    EXPECT_FALSE(Link().GetFlags() & LCF_DRAGARMED);

    Release(InText());
    EXPECT_EQ(m_shell.requests.size(), 1u);
}

TEST_F(LinkDragTest, PressBesideTheTextNeverDragsButItsReleaseOpens)
{
    const QPoint start = OutsideText();
    Press(start);
    // Moves far to the right, down and left, then back to the start, so a release outside the text
    // still opens once.
    for (const QPoint offset : {QPoint(Threshold(), 0), QPoint(0, 3 * Threshold()), QPoint(-5 * Threshold(), 0)})
        Move(start + offset, Qt::LeftButton);
    Move(start, Qt::LeftButton);
    Release(start);
    EXPECT_TRUE(m_drag.drags.empty());
    EXPECT_EQ(Owner().Count(LCN_BEGINDRAG), 0);
    EXPECT_EQ(m_shell.requests.size(), 1u);
}

TEST_F(LinkDragTest, DragThatRanNeverOpensAndNextMoveEntersAgain)
{
    // After a drag that returned no effect, all press and tracking flags are clear. The release
    // opens nothing, and the next move reports a fresh LCN_MOUSEENTER.
    m_drag.effect = platform::kDropEffectNone;  // cancelled
    PressAndMove(InText(), {Threshold(), 0});
    ASSERT_EQ(m_drag.drags.size(), 1u);
    EXPECT_FALSE(Link().GetFlags() & (LCF_PRESSED | LCF_DRAGARMED | LCF_TRACKING | LCF_RDRAG));

    Release(InText());
    EXPECT_TRUE(m_shell.requests.empty());
    Owner().Clear();
    Move(InText());
    EXPECT_EQ(Owner().Codes(), Codes{LCN_MOUSEENTER});
}

TEST_F(LinkDragTest, RightDragOffersNoDataAndReportsTheEffect)
{
    m_drag.effect = platform::kDropEffectMove;
    PressAndMove(InText(), {0, Threshold()}, Qt::RightButton);

    ASSERT_EQ(m_drag.drags.size(), 1u);
    EXPECT_TRUE(m_drag.drags.front().formats.isEmpty());
    // 0x80000007 is the value that LinkDropEffects below maps to copy, move and link.
    EXPECT_EQ(m_drag.drags.front().allowedEffects, 0x80000007u);
    EXPECT_EQ(Owner().Count(LCN_BEGINDRAG), 0);
    ASSERT_EQ(Owner().Count(LCN_ENDRDRAG), 1);
    EXPECT_EQ(Owner().received.back().code, LCN_ENDRDRAG);
    EXPECT_EQ(Owner().received.back().lValue, static_cast<std::int32_t>(platform::kDropEffectMove));
    EXPECT_FALSE(Link().GetFlags() & (LCF_RDRAG | LCF_PRESSED));
    Release(InText(), Qt::RightButton);
}

TEST_F(LinkDragTest, RefusedRightDragClearsTheRightMark)
{
    // Refusing LCN_BEGINRDRAG must clear both the right-drag mark and the armed flag.
    Owner().answers[LCN_BEGINRDRAG] = 0;
    PressAndMove(InText(), {Threshold(), 0}, Qt::RightButton);
    EXPECT_TRUE(m_drag.drags.empty());
    EXPECT_FALSE(Link().GetFlags() & (LCF_RDRAG | LCF_DRAGARMED));
    EXPECT_EQ(Owner().Count(LCN_BEGINRDRAG), 1);
    Release(InText(), Qt::RightButton);
}

TEST_F(LinkDragTest, RightClickLeavesNoDragArmed)
{
    Click(InText(), Qt::RightButton);
    // A right click without a move must leave nothing armed, so a later move with no button held
    // starts no drag of either kind.
    Move(InText() + QPoint(3 * Threshold(), 0));
    EXPECT_TRUE(m_drag.drags.empty());
    EXPECT_EQ(Owner().Count(LCN_BEGINDRAG) + Owner().Count(LCN_BEGINRDRAG), 0);
}

TEST_F(LinkDragTest, BlockThatCannotBeHadBeepsAndEndsThePress)
{
    // AllocateBlock returns nullopt, so the control beeps once, offers nothing, sends no
    // LCN_ENDDRAG and ends the press, and the release opens nothing.
    m_drag.failAllocation = true;
    PressAndMove(InText(), {Threshold(), 0});
    EXPECT_EQ(m_drag.beeps, 1);
    EXPECT_TRUE(m_drag.drags.empty());
    EXPECT_EQ(Owner().Count(LCN_ENDDRAG), 0);
    Release(InText());
    EXPECT_TRUE(m_shell.requests.empty());
}

TEST(LinkDragText, LengthKeepsUtf8CharactersWhole)
{
    const std::string euro = "\xE2\x82\xAC";  // three bytes in UTF-8
    struct Case {
        const char* name;
        std::string text;
        std::size_t length;
    };
    // 4093 bytes plus the three-byte euro end exactly at 4096 and stay whole. 4094 plus the euro
    // would end at 4097, so the length backs off to 4094. \xE4\xF6 is not a valid UTF-8 sequence,
    // so that text is cut by bytes at 4096.
    const Case cases[] = {
        {"short text", "http://example.org/", 19},
        {"exactly the limit", std::string(4096, 'x'), 4096},
        {"one byte over", std::string(4097, 'x'), 4096},
        {"UTF-8 character ends at the limit", std::string(4093, 'x') + euro + "y", 4096},
        {"UTF-8 character cut by the limit", std::string(4094, 'x') + euro, 4094},
        {"single-byte code page: cut anywhere", std::string(4095, 'x') + "\xE4\xF6", 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DragTextLength(c.text), c.length);
    }
}

TEST(LinkDropEffects, MapToQtActionsAndBack)
{
    // The scroll bit alone maps to no action and is dropped next to link. TargetMoveAction maps
    // back to the same effect as MoveAction.
    EXPECT_EQ(platform::DropActionsFromEffects(0x80000004u), Qt::DropActions(Qt::LinkAction));
    EXPECT_EQ(platform::DropActionsFromEffects(0x80000007u),
              Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    EXPECT_EQ(platform::DropActionsFromEffects(platform::kDropEffectScroll), Qt::DropActions());
    const std::pair<Qt::DropAction, std::uint32_t> back[] = {
        {Qt::IgnoreAction, 0}, {Qt::CopyAction, 1}, {Qt::MoveAction, 2},
        {Qt::TargetMoveAction, 2}, {Qt::LinkAction, 4},
    };
    for (const auto& [action, effect] : back)
        EXPECT_EQ(platform::DropEffectFromAction(action), effect) << action;
}

}  // namespace
}  // namespace linkctrl::test
