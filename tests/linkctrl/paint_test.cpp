// What the control looks like: its colours on rendered pixels, the text
// rectangle, the font taken at the first paint, and the tooltip.
#include "linkfixture.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include "linkctrl/textrect.h"
#include "platform/plaintooltip.h"
#include "platform/systemcolors.h"

namespace linkctrl::test {
namespace {

using platform::GetSystemColor;
using platform::SystemColor;

// With edge 2x2 and caption 60x13, the rectangle spans 1 to 65: two edges on each side plus half
// an edge beyond 60+4. With edge 3, the left is 2 and the right is 10+6+1 = 17, so the half is
// rounded up on the left and down on the right.
TEST(LinkTextRect, EdgesFrameTheCaptionAndWidenByHalfAnEdge)
{
    struct Case {
        QSize edge;
        QSize text;
        int left, top, right, bottom;  // right and bottom one past the last pixel
    };
    const Case cases[] = {
        {{2, 2}, {60, 13}, 1, 1, 65, 18},
        {{3, 1}, {10, 8}, 2, 1, 17, 10},
        {{2, 2}, {0, 13}, 1, 1, 5, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "edge " << c.edge.width() << "x" << c.edge.height());
        const QRect r = LinkTextRect(c.edge, c.text);
        EXPECT_EQ(r.left(), c.left);
        EXPECT_EQ(r.top(), c.top);
        EXPECT_EQ(r.left() + r.width(), c.right);
        EXPECT_EQ(r.top() + r.height(), c.bottom);
    }
}

class LinkPaintTest : public LinkCtrlTest {
protected:
    struct Colours {
        QColor link = GetSystemColor(SystemColor::Highlight);
        QColor hover = GetSystemColor(SystemColor::HotLight);
        QColor disabled = GetSystemColor(SystemColor::GrayText);
        QColor visited{128, 0, 128};
        QColor background = GetSystemColor(SystemColor::ButtonFace);
    } colours;

    // The caption is drawn in exactly one of the four colours. The underline
    // gives a solid line of that colour; glyphs alone give fewer exact pixels.
    void ExpectCaptionColour(const QImage& image, const QColor& expected, bool underlined = true)
    {
        // The underline spans the text width, so at least half that width in exact pixels is
        // required. Glyphs alone need only one pixel.
        const int minimum = underlined ? Link().GetTextRect().width() / 2 : 1;
        // Both corners must show the button face, so that the whole control was drawn on the
        // background colour.
        EXPECT_EQ(image.pixelColor(0, 0), colours.background);
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), colours.background);
        // Every colour other than the expected one must be absent, which only works because
        // ColoursAreDistinctOnThisPlatform holds.
        for (const QColor& c : {colours.link, colours.hover, colours.disabled, colours.visited}) {
            SCOPED_TRACE(c.name().toStdString());
            if (c == expected)
                EXPECT_GE(CountPixels(image, c), minimum);
            else
                EXPECT_EQ(CountPixels(image, c), 0);
        }
    }
};

TEST_F(LinkPaintTest, ColoursAreDistinctOnThisPlatform)
{
    const QColor all[] = {colours.link, colours.hover, colours.disabled, colours.visited, colours.background};
    for (std::size_t i = 0; i < std::size(all); ++i)
        for (std::size_t j = i + 1; j < std::size(all); ++j)
            EXPECT_NE(all[i], all[j]) << i << " " << j;
}

TEST_F(LinkPaintTest, IdleLinkIsDrawnInTheLinkColour)
{
    ExpectCaptionColour(Render(), colours.link);
}

TEST_F(LinkPaintTest, VisitedColourStaysAlsoAfterAFailedOpen)
{
    m_shell.result = platform::kShellNoAssociation;
    Click(InText());
    ExpectCaptionColour(Render(), colours.visited);
}

// Hover takes precedence over visited, and leaving the control brings the visited colour back.
TEST_F(LinkPaintTest, MouseOverTheControlShowsTheHoverColourEvenWhenVisited)
{
    Click(InText());
    Move(InText());
    ExpectCaptionColour(Render(), colours.hover);
    Leave();
    ExpectCaptionColour(Render(), colours.visited);
}

// Pressing and then dragging out of the control keeps the unvisited link colour but drops the
// underline, so fewer than half the width's pixels match.
TEST_F(LinkPaintTest, PressDraggedOutOfTheControlShowsTheStateColour)
{
    Move(OutsideText());
    Press(OutsideText());
    Move(OutsideControl(), Qt::LeftButton);
    const QImage image = Render();
    ExpectCaptionColour(image, colours.link, false);
    EXPECT_LT(CountPixels(image, colours.link), Link().GetTextRect().width() / 2);  // no underline
    // A release outside the control opens nothing, so the state stays unvisited.
    Release(OutsideControl());
}

TEST_F(LinkPaintTest, DisabledLinkIsGrey)
{
    Link().setEnabled(false);
    ExpectCaptionColour(Render(), colours.disabled);
    Link().setEnabled(true);
    ExpectCaptionColour(Render(), colours.link);
}

// A font change after the first paint alters neither the pixels nor the text rectangle.
TEST_F(LinkPaintTest, FontIsTakenAtTheFirstPaint)
{
    const QImage before = Render();
    const QRect textBefore = Link().GetTextRect();
    QFont bigger = Link().font();
    bigger.setPointSize(bigger.pointSize() * 2);
    Link().setFont(bigger);
    EXPECT_EQ(Render(), before);
    EXPECT_EQ(Link().GetTextRect(), textBefore);
}

TEST_F(LinkPaintTest, SizeHintHoldsTheTextRectangle)
{
    const QRect text = Link().GetTextRect();
    // The size hint reaches the text rectangle's right and bottom edges, one past the last pixel.
    EXPECT_EQ(Link().sizeHint(), QSize(text.left() + text.width(), text.top() + text.height()));
}

TEST_F(LinkPaintTest, AmpersandIsDrawnAsItStands)
{
    // If '&' were taken as a mnemonic marker, "A&B" would measure the same as "AB".
    Link().SetCaption("A&B");
    Render();
    const int withAmpersand = Link().GetTextRect().width();
    Link().SetCaption("AB");
    Render();
    EXPECT_GT(withAmpersand, Link().GetTextRect().width());
}

// QToolTip::hideText lets the tip linger for a moment; tests want it gone at once.
void HideToolTipNow()
{
    // Qt shows its tooltip in a top-level QTipLabel window, so hiding that window removes the tip
    // immediately.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel"))
            window->hide();
    }
}

// The tooltip shown for a tooltip request at the centre of the control, or "" for none.
QString ShownToolTip(CQuibLinkCtrl& link)
{
    HideToolTipNow();
    const QPoint at = link.rect().center();
    QHelpEvent request(QEvent::ToolTip, at, link.mapToGlobal(at));
    QApplication::sendEvent(&link, &request);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The setters run before Create, and Create picks the first non-empty text in this order: tooltip,
// address, caption. An empty tooltip falls through to the address just as a null one does.
TEST_F(LinkPaintTest, ToolTipTextFallsBackOnlyWhenTheControlStarts)
{
    struct Case {
        const char* name;
        const char* toolTip;
        const char* address;
        const char* caption;
        const char* expected;
    };
    const Case cases[] = {
        {"tooltip first", "Tipp", "http://a.example/", "Titel", "Tipp"},
        {"then the address", "", "http://a.example/", "Titel", "http://a.example/"},
        {"then the caption", nullptr, "", "Titel", "Titel"},
        {"else nothing", nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuibLinkCtrl link(&Owner());
        link.SetToolTipText(c.toolTip);
        link.SetURL(c.address);
        link.SetCaption(c.caption);
        link.Create(LinkStyleVisible, QRect(0, 50, 120, 20), &Owner(), kLinkId);
        // Both the text registered for the tool and the tip actually shown must match.
        EXPECT_EQ(link.GetToolTip().GetText(&link, kLinkToolId), QString::fromUtf8(c.expected));
        EXPECT_EQ(ShownToolTip(link), QString::fromUtf8(c.expected));
    }
}

// After Create, new address and caption values leave the tip alone. An empty SetToolTipText
// removes it without falling back.
TEST_F(LinkPaintTest, OnlySetToolTipTextChangesTheToolAfterStart)
{
    Link().SetURL("http://other.example/");
    Link().SetCaption("Anderer Titel");
    EXPECT_EQ(ShownToolTip(Link()), QString::fromLatin1(kToolTip));
    Link().SetToolTipText("");
    EXPECT_EQ(Link().GetToolTip().GetText(&Link(), kLinkToolId), QString());
    EXPECT_EQ(ShownToolTip(Link()), QString());
    Link().SetToolTipText("Neu");
    EXPECT_EQ(ShownToolTip(Link()), QStringLiteral("Neu"));
}

TEST_F(LinkPaintTest, ToolTipFollowsTheControlsSizeAndSleepsWhileDisabled)
{
    Link().resize(Link().width() * 2, Link().height() + 3);
    // The doubled width puts this point inside the control but outside its size at Create.
    const QPoint beyond(Link().width() - 5, Link().height() - 2);  // outside the rectangle of the start
    HideToolTipNow();
    QHelpEvent request(QEvent::ToolTip, beyond, Link().mapToGlobal(beyond));
    QApplication::sendEvent(&Link(), &request);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromLatin1(kToolTip));

    Link().setEnabled(false);
    EXPECT_EQ(ShownToolTip(Link()), QString());
}

// Tooltip texts come from settings and may come from data: whatever they hold
// is shown as it stands, in every place the text can come from.
TEST_F(LinkPaintTest, ToolTipsShowMarkupAsPlainText)
{
    const char* const texts[] = {
        "<b>fett</b> und <i>schr\xC3\xA4g</i>",
        "<img src=\"/usr/share/pixmaps/debian-logo.png\">",
        "<qt>&lt;kein Tag&gt; &amp;</qt>",
        "Zeile 1<br>Zeile 2",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString expected = QString::fromUtf8(text);
        struct Source {
            const char* name;
            const char* toolTip;
            const char* address;
            const char* caption;
        };
        // Each source is given the text while the ones before it in the fallback order are null,
        // so that the text reaches the tip from that source.
        const Source sources[] = {
            {"tooltip", text, "http://a.example/", "Titel"},
            {"address", nullptr, text, "Titel"},
            {"caption", nullptr, nullptr, text},
        };
        for (const Source& source : sources) {
            SCOPED_TRACE(source.name);
            CQuibLinkCtrl link(&Owner());
            link.SetToolTipText(source.toolTip);
            link.SetURL(source.address);
            link.SetCaption(source.caption);
            link.Create(LinkStyleVisible, QRect(0, 50, 120, 20), &Owner(), kLinkId);
            EXPECT_EQ(ShownToolTip(link), expected);
            // The shown label must use plain text, so tags and entities appear literally.
            const QLabel* label = platform::VisibleToolTipLabel();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->text(), expected);
        }
    }
}

}  // namespace
}  // namespace linkctrl::test
