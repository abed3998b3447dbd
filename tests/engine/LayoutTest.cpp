/*
 * Checks layouts written as XML all the way to pixels on the screen. LayoutTest loads a snippet
 * into a scene, finds nodes by id or path and compares their rectangles, texts or error messages
 * with worked values. The library test takes the real layout files instead and compares the trees
 * read ahead with trees parsed on the spot. The last test splits marked-up text into coloured
 * runs. googletest builds a new fixture for each TEST_F, so a text source or attribute set in one
 * test does not reach the next.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Format.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "tests/support/GuiScene.h"

namespace crownlane {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct LayoutTest : ::testing::Test, GuiScene {
    /// "left top width height" in pixels.
    std::string Place(std::string_view address) {
        // F0 rounds to whole pixels, so a case can be compared as a string without a tolerance.
        const Rect rect = Pixels(address);
        return Format("{0:F0} {1:F0} {2:F0} {3:F0}", rect.m_Min.x, rect.m_Min.y, rect.Size().x, rect.Size().y);
    }
};

TEST_F(LayoutTest, PlacesWidgets) {
    // The screen is 1280 by 720. In the first case 10 padding + 100 stack + 20 gap puts the second
    // stack at 130, and 1280 - 130 - 10 leaves it 1140. In the second the row starts at 440 and
    // its spacers share 400 as 1 to 3, so the second starts at 540. In the fifth the hidden stack
    // costs neither height nor gap: 60 + 10 + 20 = 90. The grid with cells 600 wide has room for
    // two side by side, 600 + 10 + 600, so the third drops to 110.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<row size="fill" padding="10" gap="20"><stack size="100"/><stack id="1" size="fill 50"/></row>)",
         "130 335 1140 50"},
        {R"(<row size="400 50"><spacer/><spacer id="1" grow="3"/></row>)", "540 335 300 50"},
        {R"(<row size="400 50"><spacer minWidth="300"/><spacer id="1"/></row>)", "740 335 100 50"},
        {R"(<column size="fill" align="bottom right"><stack id="1" size="40" margin="5"/></column>)", "1235 675 40 40"},
        {R"(<column id="1" gap="10"><stack size="60"/><stack size="60" hidden="true"/><stack size="20"/></column>)",
         "610 315 60 90"},
        {R"(<stack size="100"><stack id="1" size="200 20" anchor="top left" offset="5 -5"/></stack>)",
         "595 315 200 20"},
        {R"(<row size="fill" align="top left"><stack size="100" zoom="0.5"/><stack id="1" size="10"/></row>)",
         "50 0 10 10"},
        {R"(<grid size="fill" cell="600 100" gap="10" align="top left"><spacer/><spacer/><spacer id="1"/></grid>)",
         "0 110 600 100"},
        {R"(<grid size="fill" rows="2" cell="50" align="top left"><spacer/><spacer/><spacer id="1"/></grid>)",
         "50 0 50 50"},
        {R"(<grid sortByName="true" cell="50"><spacer id="1" name="b"/><spacer name="a"/></grid>)", "640 335 50 50"},
        {R"(<column width="100"><label id="1" wrap="true" font="16" caption="twenty letters long."/></column>)",
         "590 340 100 40"},
    };
    for (const auto& [xml, place] : cases) {
        Node& root = Load(xml);
        EXPECT_EQ(Place("1"), place) << xml;
        // All cases use id 1, so this tree has to go before the next one loads, or the address
        // could find the old node.
        root.Destroy();
    }
}

TEST_F(LayoutTest, FollowsTheScreenAndWhatCodeChanges) {
    Node& row = Load(R"(<row id="1" size="fill" align="top left"><stack size="100"/><stack id="2" size="100"/></row>)");
    // The copy is taken before the original is hidden, so that it does not start out inactive.
    At("1/1").Clone(row.AddChild("Plain")).SetId(3);
    At("1/1").SetActive(false);
    At("2").SetY(-10);
    // With the first stack hidden the second moves to the left edge. The -10 set by code survives
    // the layout and reads as 10 from the top, because y grows upwards in the scene and downwards
    // in Place.
    EXPECT_EQ(Place("2"), "0 10 100 100");
    EXPECT_EQ(Place("3"), "100 0 100 100");

    m_Scene.SetScreenSize({1024, 768});
    EXPECT_EQ(Place("1"), "0 0 1024 768");
    // The width sets the scale here, 1024 / 1280 = 0.8, so 100 becomes 80, while the row above
    // still fills the whole screen.
    EXPECT_EQ(Place("3"), "80 0 80 80");
}

TEST_F(LayoutTest, TextShrinksInANarrowRowButNotBelowTheSmallestSize) {
    Load(R"(<row width="200"><stack size="100"/><label id="1" font="30" caption="ten letter"/></row>)");
    Label& label = Get<Label>("1");
    label.LayOut();
    // The stack takes 100 of the 200, and ten characters fit into the other 100 at size 20. Twenty
    // characters would need about half of that, so below the size stops at kSmallestText and the
    // overflow is reported.
    EXPECT_EQ(label.Fit().m_Block.m_Size, 20);
    EXPECT_FALSE(label.Fit().m_Overflows);
    label.SetText("twenty letters long.");
    label.LayOut();
    EXPECT_EQ(label.Fit().m_Block.m_Size, kSmallestText);
    EXPECT_TRUE(label.Fit().m_Overflows);
}

TEST_F(LayoutTest, PiecesTakeParametersChildrenAndTheGamesOwnAttributes) {
    std::string language = "en";
    // The lambda holds language by reference, so changing the variable below is enough to change
    // what later lookups return.
    m_Scene.GetLayouts().SetTextSource([&](int number) { return Format("{0}{1}", language, number); });
    // The handler has to be known before Load, since an attribute that nobody knows stops the
    // layout with an error.
    m_Scene.GetLayouts().AddAttribute("entry", [](Node& node, const LayoutElement&) { node.SetOpacity(0.5f); });
    Load(R"(<popup id="1" title="7" entry="XY"><price amount="1000"/></popup>)");
    EXPECT_EQ(ShownText(At("1")), "en7 1,000");
    EXPECT_EQ(At("1").Opacity(), 0.5f);
    EXPECT_EQ(FindNode(m_Scene, "1/Close"), nullptr);

    language = "ja";
    // Text 7 is asked for again and comes back as ja7; the amount does not come from the text
    // source and stays the same.
    m_Scene.GetLayouts().Retranslate(Root());
    EXPECT_EQ(ShownText(At("1")), "ja7 1,000");
}

TEST_F(LayoutTest, AFileIsATemplateAndCanBeIncluded) {
    EXPECT_EQ(m_Scene.GetTemplates().Instantiate("NoSuchLayout", Root()), nullptr);
    EXPECT_NE(m_Scene.GetTemplates().Instantiate("Sampler", Root()), nullptr);
    // The id goes to the root of the included layout and titleId to a node inside it. The label is
    // placed under the Bar node by its slot.
    Load(R"(<include layout="Sampler" id="77" titleId="78"><label slot="bar" caption="added"/></include>)");
    EXPECT_EQ(At("77").Name(), "Sampler");
    EXPECT_TRUE(At("78").IsWithin(At("77")));
    EXPECT_THAT(ShownText(At("77/Bar")), HasSubstr("added"));
}

TEST_F(LayoutTest, ABadLayoutStopsWithFileLineAndReason) {
    // No number has a text now, which is what makes title="5" fail among the cases.
    m_Scene.GetLayouts().SetTextSource([](int) { return std::nullopt; });
    // Messages speak of the element as it stands inside the piece: a misspelt popup attribute is
    // reported on <panel>, and a title arrives as text.
    const std::pair<const char*, const char*> cases[] = {
        {"<lable/>", "there is no tag <lable>"},
        {R"(<label witdh="3"/>)", "<label> has no attribute witdh"},
        {R"(<popup titel="3"/>)", "<panel> has no attribute titel"},
        {R"(<label width="wide"/>)", R"(width="wide" is not)"},
        {R"(<label color="red"/>)", R"(color="red" is not)"},
        {R"(<label style="loud"/>)", R"(there is no style "loud")"},
        {R"(<popup title="5"/>)", R"(text="5" is not the number of a text)"},
        {R"(<price><label/></price>)", "<price> has no slot"},
        {R"(<include layout="Nothing"/>)", R"(there is no layout "Nothing")"},
        {"<label></row>", "Start-end tags mismatch"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string xml = Format("<stack>\n{0}\n</stack>", line);
        EXPECT_THAT([&] { Load(xml); }, ThrowsMessage<LayoutError>(HasSubstr(Format("layout:2: {0}", reason))));
    }
}

/// The tags, attributes and places of two elements and all their children, but for a root's name.
void ExpectAlike(const LayoutElement& made, const LayoutElement& parsed, bool isRoot = true) {
    const auto attributes = [&](const LayoutElement& element) {
        std::vector<std::string> all;
        for (const auto& attribute : element.m_Attributes) {
            if (!isRoot || attribute.m_Name != "name") all.push_back(attribute.m_Name + "=" + attribute.m_Value);
        }
        return all;
    };
    EXPECT_EQ(made.m_Tag, parsed.m_Tag) << made.m_Place;
    EXPECT_EQ(made.m_Place, parsed.m_Place);
    EXPECT_EQ(attributes(made), attributes(parsed)) << made.m_Place;
    // A failed ASSERT leaves only this call, before lists of unequal length are walked together;
    // the caller goes on with its next child.
    ASSERT_EQ(made.m_Children.size(), parsed.m_Children.size()) << made.m_Place;
    for (size_t child = 0; child < made.m_Children.size(); ++child) {
        ExpectAlike(made.m_Children[child], parsed.m_Children[child], false);
    }
}

// The threads that read ahead share the styles and pieces; each layout comes out as if it were made on asking.
TEST(LayoutLibraryTest, LayoutsReadAheadAreThoseMadeOnAsking) {
    LayoutLibrary& library = LayoutLibrary::Shared();
    library.ReadAhead();
    int layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "layouts")) {
        const std::string file = entry.path().filename();
        if (file.starts_with("styles") || file.starts_with("pieces")) continue;
        const LayoutElement* made = library.Find(entry.path().stem().string());
        ASSERT_NE(made, nullptr) << file;
        ExpectAlike(*made, library.Parse(ReadFile(entry.path()).value_or(""), file));
        ++layouts;
    }
    // Without a lower limit the test would also pass on a folder where the loop found nothing to
    // compare.
    EXPECT_GT(layouts, 100);
    EXPECT_EQ(library.Find("NoSuchLayout"), nullptr);
}

TEST(MarkupTest, TagsNestNeedNoEndAndOtherBracketsAreText) {
    const Color red = Color::Rgb(0xff0000);
    // The leading [-] has nothing to end and vanishes, while [Lv] is no tag and stays as text. The
    // [-] after b ends only the green, so c is red again. [12345g] is not a hex colour and the
    // last bracket never closes, so both join d in the run that [SUB] began.
    const std::vector<TextRun> expected = {
        {"[Lv] "}, {"a", red}, {"b", Color::Rgb(0x00ff00)}, {"c", red}, {"d[12345g][", red, true}};
    EXPECT_EQ(ParseMarkup("[-][Lv] [FF0000]a[00ff00]b[-]c[SUB]d[12345g]["), expected);
}

}  // namespace
}  // namespace crownlane
