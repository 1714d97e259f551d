/*
 * Tests the canvas from the scene file to the drawn triangles. A test hands YAML to Show, which
 * writes it as a template into a temporary folder, instantiates it and steps the driver once. It
 * then sends touches, keys or wheel events and reads back places, values and the callbacks
 * gathered in a shared list, or it has the painter build batches and measures their triangles.
 * Cases in a table lie in the scene as inactive siblings and are switched on one at a time, so
 * that they do not disturb each other. The atlas is reached through a global accessor and not
 * through the fixture, so tests that depend on its state clear it or start it over.
 */
#include "engine/canvas/Canvas.h"

#include "driver/Driver.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Files.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"

#include <gmock/gmock.h>
#include <stb/stb_image_write.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A canvas on which a unit is a pixel.
class CanvasTest : public testing::Test {
protected:
    // The members are made before this body runs, so the folder already exists when templates and
    // sprites are first looked up in it by name.
    CanvasTest() { Resources::SetFolder(content.Path()); }
    // An error gathered by the driver fails the test even if its own expectations held.
    void TearDown() override { EXPECT_THAT(driver.TakeErrors(), IsEmpty()); }

    // The text is put straight after "children:", so it must be either a list on the same line
    // that begins with a space, or a block list that begins with a line break and is indented. The
    // root has the window's own size as its reference size, which makes a unit a pixel. The step
    // at the end lets places be read as soon as this returns.
    void Show(std::string_view children)
    {
        // The doubled braces are how fmt writes a single one; only the last pair takes an
        // argument.
        Files::Write(content.Path() + "/Root.yaml",
                     fmt::format("anchor: center\nCanvas: {{referenceSize: [1000, 500]}}\nchildren:{}", children));
        Instantiate(*Ref{Resources::LoadTemplate("Root")});
        driver.Step();
    }

    // The component must exist on the object at that path. The reference is to the live component,
    // so what a test sets through it shows in the next step or build.
    template <class T>
    T& Get(std::string_view path)
    {
        return *Ref{driver.Find(path).GetComponent<T>()};
    }

    /// Left, bottom, width and height.
    std::array<int, 4> Place(std::string_view path)
    {
        // Rounding keeps small floating-point errors of the layout out of exact comparisons.
        const Rect rect = Get<RectTransform>(path).ScreenRect();
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
    }

    // The name is captured by value because the callback is called long after the argument is
    // gone. All listeners share one list, so it also shows the order of events between controls.
    void Listen(const std::string& name)
    {
        Get<Button>(name).onClick.Add([this, name] { heard.push_back(name); });
    }

    /// The area that is drawn, each triangle counting by its mean alpha.
    float InkedArea()
    {
        // Half the length of the cross product of two sides is a triangle's area, whichever way it
        // winds. An opaque box of 200 by 200 gives 40,000, and at half alpha 20,000. Triangles
        // that overlap are counted twice, and clipping shows only if it has cut the triangles
        // themselves.
        float area = 0;
        for (const CanvasMesh::Batch& batch : painter.Build()) {
            for (std::size_t index = 0; index < batch.indices.size(); index += 3) {
                const auto at = [&](int corner) { return batch.PackedAt(batch.indices[index + corner]).Unpacked(); };
                area += length(cross(at(1).position - at(0).position, at(2).position - at(0).position)) / 2 *
                        (at(0).color.a + at(1).color.a + at(2).color.a) / 3;
            }
        }
        return area;
    }

    // Declared before the driver and so destroyed after it: the folder is there for as long as the
    // driver lives.
    TemporaryFolder content;
    Driver driver{{.size = {1000, 500}}};
    CanvasPainter painter;
    std::vector<std::string> heard;
};

// The window is 2 times the reference width and 3 times its height. The smaller factor is used, so
// a unit is 2 pixels and the canvas is 1000 by 750 units. The corner box becomes 200 by 100 pixels
// and starts at 2000 - 200 = 1800 and 1500 - 100 = 1400.
TEST_F(CanvasTest, TheReferenceSizeFitsEveryWindow)
{
    Show(" [{name: Corner, anchor: top-right, size: [100, 50]}]");
    Screen::SetSize({2000, 1500});
    driver.Step();
    EXPECT_THAT(Place("Corner"), ElementsAre(1800, 1400, 200, 100));
    EXPECT_EQ(Get<RectTransform>("Root").Size(), Vec2(1000, 750));
}

// Cover spans the left 250 pixels, over the middles of Lifted at 100 and Covered at 200, but
// Lifted has a canvas of its own with a higher sorting order. Veil lies over Plain, yet its group
// lets input through. Clipped has its middle at 600, outside the mask that ends at 525, so a tap
// there must not reach it.
TEST_F(CanvasTest, OnlyAnUncoveredEnabledButtonIsClicked)
{
    Show(R"(
  - {name: Lifted, at: [-400, 0], size: [50, 50], Canvas: {sortingOrder: 1}, Button: {}}
  - {name: Covered, at: [-300, 0], size: [50, 50], Button: {}}
  - {name: Cover, anchor: stretch-left, size: [250, 0], Image: {blocksInput: true}}
  - {name: Disabled, at: [-200, 0], size: [50, 50], Button: {interactable: false}}
  - {name: Group, PanelGroup: {interactable: false}, children: [{name: Grouped, at: [-100, 0], size: [50, 50], Button: {}}]}
  - {name: Plain, size: [50, 50], Button: {}}
  - {name: Veil, size: [50, 50], Image: {blocksInput: true}, PanelGroup: {blocksInput: false}}
  - {name: Clip, size: [50, 50], Mask: {}, children: [{name: Clipped, at: [100, 0], size: [50, 50], Button: {}}]}
)");
    for (const char* name : {"Lifted", "Covered", "Disabled", "Grouped", "Plain", "Clipped"}) {
        Listen(name);
        driver.TapAt(Get<RectTransform>(name).ScreenRect().Center());
    }
    // Pressed on Plain but let go above its top edge at 275, which must not count as a click.
    // Otherwise Plain would be heard twice.
    driver.Drag({500, 250}, {500, 400});
    EXPECT_THAT(heard, ElementsAre("Lifted", "Plain"));
}

// Popup has neither anchor nor size, so it fills the window, and it comes later than Boost, so it
// lies over it.
TEST_F(CanvasTest, AKeyHoldsItsControlButNotOneThatCoversIt)
{
    Show(R"(
  - {name: Boost, size: [50, 50], Button: {}, KeyTouch: {bindings: [{keys: [Space]}]}}
  - {name: Popup, Button: {}}
)");
    Listen("Boost");
    Listen("Popup");
    // Popup is still in the way, so this press must reach neither button. That only one "Boost" is
    // heard at the end proves it.
    driver.Press(Key::Space);
    driver.Find("Popup").SetActive(false);
    // With Popup gone the key holds the button down like a finger, and the click comes when the
    // key is released.
    driver.Hold(Key::Space);
    driver.Step();
    EXPECT_TRUE(Get<Button>("Boost").IsPressed());
    driver.Hold(Key::Space, false);
    driver.Step();
    EXPECT_THAT(heard, ElementsAre("Boost"));
}

// A starts on. The first tap on B turns A off and then B on, in that order, so a listener never
// sees two toggles of the group on. The second tap changes nothing, because the toggle that is on
// in a group stays on when tapped. Mark is shown only while A is on and is therefore not found at
// the end.
TEST_F(CanvasTest, TheOldToggleReportsOffBeforeTheNewOneReportsOn)
{
    Show(R"(
  - name: Tabs
    ToggleGroup: {}
    RowLayout: {}
    children:
      - {name: A, Toggle: {isOn: true, group: .., shownWhenOn: [./Mark]}, children: [{name: Mark}]}
      - {name: B, Toggle: {group: ..}}
)");
    for (const char* name : {"A", "B"})
        Get<Toggle>(name).onValueChanged.Add([=, this](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
    driver.Tap("B");
    driver.Tap("B");
    EXPECT_THAT(heard, ElementsAre("A false", "B true"));
    EXPECT_FALSE(driver.TryFind("Mark"));
}

// The slider spans 300 to 700, so a touch at 410 is 110 / 400 of the way, or 1.1 of 4, and is
// rounded to 1. The fill is then a quarter of 400 pixels wide.
TEST_F(CanvasTest, ASliderFollowsTheFinger)
{
    Show(" [{name: Slider, size: [400, 50], Slider: {maxValue: 4, wholeNumbers: true, fill: Fill}, children: [{name: "
         "Fill}]}]");
    driver.TapAt({410, 250});
    EXPECT_THAT(Place("Fill"), ElementsAre(300, 225, 100, 50));
    // The finger ends beyond the slider's right end and below it. The slider keeps following it,
    // and the value stops at the maximum.
    driver.Drag({410, 250}, {990, 20});
    EXPECT_EQ(Get<Slider>("Slider").Value(), 4);
}

// The content is 1500 high in a view of 500, so it can travel 1000 pixels. At the top end its
// bottom edge is at 500 - 1500 = -1000, and at the bottom end it is at 0. The content is itself a
// button, so a drag taken for a tap would be heard.
TEST_F(CanvasTest, DraggingAListClicksNothingAndGlidesToRestWithinItsEnds)
{
    Show(R"(
  - name: View
    ScrollView: {content: Content}
    children: [{name: Content, anchor: stretch-top, size: [0, 1500], Button: {}}]
)");
    Listen("Content");
    ScrollView& view = Get<ScrollView>("View");
    driver.Drag({500, 100}, {500, 300});
    // Read right after the finger lifts. The content must glide on by more than a tenth of its
    // travel, 100 pixels, and the velocity must then become exactly zero, not merely small.
    const float released = view.NormalizedPosition().y;
    driver.Wait(4);
    EXPECT_LT(view.NormalizedPosition().y, released - 0.1f);
    EXPECT_EQ(view.velocity, Vec2{});

    // From the top end the list is pulled further down, past its end. It gives way while it is
    // dragged and comes back to exactly -1000 once it is let go.
    view.SetNormalizedPosition({0, 1});
    driver.Drag({500, 400}, {500, 100});
    EXPECT_LT(Place("Content")[1], -1000);
    driver.Wait(2);
    EXPECT_EQ(Place("Content")[1], -1000);

    // The wheel brings the list to its other end within one step and, unlike a drag, not beyond
    // it.
    Input::Post(WheelEvent{{0, -100}, {500, 250}});
    driver.Step();
    EXPECT_EQ(Place("Content")[1], 0);
    EXPECT_THAT(heard, IsEmpty());
}

// The two Arabic letters take two bytes each in UTF-8, so an edit that counted bytes would cut one
// in half.
TEST_F(CanvasTest, AnInputFieldEditsWholeCharactersWithinItsLimit)
{
    Show(R"(
  - {name: Field, size: [400, 50], InputField: {label: ., characterLimit: 6}, Label: {alignment: MiddleLeft}}
  - {name: Other, at: [0, 200], size: [50, 50], Button: {}, KeyTouch: {bindings: [{keys: [Enter]}]}}
)");
    InputField& field = Get<InputField>("Field");
    Listen("Other");
    field.onSubmit.Add([this](const std::string& text) { heard.push_back(text); });
    driver.Tap("Field");
    driver.Type("aسبb");
    // Moves the caret in front of the b, so that Backspace removes the whole letter before it and
    // the paste below goes in ahead of the b.
    driver.Press(Key::Left);
    driver.Press(Key::Backspace);
    EXPECT_EQ(field.GetText(), "aسb");

    // The line break is dropped, and of the five digits only three fit, since the field already
    // holds three of its six characters.
    Device::SetClipboard("1\n2345");
    Input::Post(KeyEvent{.key = Key::V, .control = true});
    driver.Step();
    EXPECT_EQ(field.GetText(), "aس123b");

    // Dragging across the whole field selects all of its text, so the z replaces it. Enter then
    // submits and ends the typing. Other is bound to the same key but must not be clicked by it,
    // or its name would be heard too.
    driver.Drag({301, 250}, {690, 250});
    driver.Type("z");
    driver.Press(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("z"));
    EXPECT_FALSE(Input::IsTyping());
}

// Inside the padding the row is 960 wide. Fixed takes 100 and the two gaps 20, which leaves 840 to
// share as 3 to 1: 630 for Wide and 210 for Grid. Two cells of 100 and a gap just fit in 210, so
// three children need two rows, 40 + 10 + 40 = 90 high. Free takes no part and stays in the middle
// of the window.
TEST_F(CanvasTest, GroupsShareTheirRoomAndFollowChanges)
{
    Show(R"(
  - name: Row
    RowLayout: {spacing: 10, padding: 20}
    children:
      - {name: Fixed, size: [100, 60]}
      - {name: Wide, LayoutElement: {flex: 3}}
      - name: Grid
        GridLayout: {cellSize: [100, 40], spacing: [10, 10]}
        SizeFitter: {height: true}
        children: [{name: A}, {name: B}, {name: C}]
      - {name: Free, size: [10, 10], LayoutElement: {ignore: true}}
)");
    EXPECT_THAT(Place("Fixed"), ElementsAre(20, 220, 100, 60));
    EXPECT_THAT(Place("Wide"), ElementsAre(130, 20, 630, 460));
    EXPECT_THAT(Place("Grid"), ElementsAre(770, 205, 210, 90));
    EXPECT_THAT(Place("C"), ElementsAre(770, 205, 100, 40));
    EXPECT_THAT(Place("Free"), ElementsAre(495, 245, 10, 10));

    // Grid now gets 960 - 100 - 10 = 850, where all three cells fit in one row, so its fitted
    // height falls to 40.
    driver.Find("Wide").SetActive(false);
    driver.Step();
    EXPECT_THAT(Place("Grid"), ElementsAre(130, 230, 850, 40));
    // Once nothing changes, further steps must not lay anything out again, which a fitter and a
    // group that kept answering each other would do.
    const auto version = RectTransform::LayoutVersion();
    driver.Step(2);
    EXPECT_EQ(RectTransform::LayoutVersion(), version);
}

// The row spans 350 to 650 and the icon takes its first 50 pixels, which leaves the text 250 from
// 400 on. The short text is as wide as it prefers, at its full size of 32. The long one stops at
// 250 and shrinks its letters until it fits.
TEST_F(CanvasTest, AFittedLabelGrowsWithItsTextUntilItsRowIsFull)
{
    Show(R"(
  - name: Row
    size: [300, 50]
    RowLayout: {}
    children: [{name: Icon, size: [50, 50]}, {name: Text, Label: {text: Go, bestFit: true}, SizeFitter: {width: true}}]
)");
    Label& label = Get<Label>("Text");
    EXPECT_NEAR(label.AsRect()->Width(), label.PreferredWidth(), 0.1f);
    EXPECT_EQ(label.FittedSize(), 32);

    label.text = "Go a very long way indeed";
    driver.Step();
    EXPECT_THAT(Place("Text"), ElementsAre(400, 225, 250, 50));
    EXPECT_LT(label.FittedSize(), 32);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(CanvasTest, TextIsMeasuredWrappedAndReadForTags)
{
    Show(" [{name: Text, size: [100, 50], Label: {text: road, wrap: true}}]");
    Label& label = Get<Label>("Text");
    // The height of one line, against which the cases below are counted. An empty line within the
    // text counts, a word wider than the box is broken between letters, spaces at the end start no
    // new line, and an empty text is still one line high.
    const float line = label.PreferredHeight();
    for (const auto& [text, lines] :
         {std::pair{"road road road", 3}, {"a a\n\na", 3}, {"mmmmm", 2}, {"road      ", 1}, {"", 1}}) {
        label.text = text;
        EXPECT_FLOAT_EQ(label.PreferredHeight(), line * lines) << text;
    }

    const TextSettings plain;
    const TextSettings rich{.richText = true};
    // Known tags take no room, even a closing one that was never opened, while anything else that
    // begins with an angle bracket stays as text.
    EXPECT_EQ(rich.PreferredWidth("<color=#f00>a</color></b> <3 <x>"), plain.PreferredWidth("a <3 <x>"));
    // The default size is 32, so 64 doubles the width.
    EXPECT_FLOAT_EQ(rich.PreferredWidth("<size=64>road</size>"), 2 * plain.PreferredWidth("road"));
    EXPECT_GT(plain.PreferredWidth("<b>a</b>"), 3 * rich.PreferredWidth("<b>a</b>"));
    // Spacing would break the joins of Persian, which comes from the fallback face.
    EXPECT_EQ(TextSettings{.letterSpacing = 1}.PreferredWidth("\uFEB3\uFEE0"), plain.PreferredWidth("\uFEB3\uFEE0"));
    // Glyph 0 of a font stands for a missing character. Without this check the widths compared
    // above could both be those of missing glyphs.
    EXPECT_NE(Font::Default()->GlyphOf(U'\uFEB3').index, 0U);
}

// Each box is 200 by 200. A radius too large for it is cut to half its side, which makes a disc of
// radius 100. Skewing shifts the rows but keeps the area. The outline lies inside the box, around
// an empty middle of 180 by 180. A disc centred on the mask's corner leaves a quarter of itself
// inside, and the mask adds no ink of its own.
TEST_F(CanvasTest, BoxesCoverWhatTheirShapesFillsAndMasksLeave)
{
    constexpr float Disc = Pi * 100 * 100;
    const std::pair<const char*, float> cases[] = {
        {"Image: {}", 40'000},
        {"Image: {skew: 0.3}", 40'000},
        {"Image: {radius: 999}", Disc},
        {"Image: {radius: 999, fill: Radial, fillAmount: 0.7}", Disc * 0.7f},
        {"Image: {fill: Top, fillAmount: 0.25}", 10'000},
        {"Image: {color: '#00000000', outlineWidth: 10}", 40'000 - 180 * 180},
        {"Image: {}, PanelGroup: {alpha: 0.5}", 20'000},
        {"Mask: {}, children: [{name: Inner, at: [100, 100], Image: {radius: 999}}]", Disc / 4},
        {"Mask: {}, children: [{name: Inner, at: [300, 0], Image: {}, Label: {text: Hidden}}]", 0}};
    std::string children;
    for (const auto& [fields, area] : cases)
        children += fmt::format("\n  - {{name: Case, active: false, size: [200, 200], {}}}", fields);
    Show(children);

    for (int index = 0; const auto& [fields, area] : cases) {
        // The cases share one name, so they are told apart by their place among the root's
        // children.
        SceneObject& object = driver.Find("Root").Child(index++);
        object.SetActive(true);
        // One percent allows for curves made of straight pieces. For an area of 0 the tolerance is
        // 0 as well, so nothing at all may be drawn there.
        EXPECT_NEAR(InkedArea(), area, area / 100) << fields;
        object.SetActive(false);
    }
}

// To hide the window a box must be opaque in each pixel and reach each edge. An alpha of 254, a
// margin of one pixel, a rounded corner or a turn of one degree is enough to lose it. A group's
// fade of 0.99999 still counts, as 254.997 of 255 rounds to 255, while 0.99 gives 252.
TEST_F(CanvasTest, OnlyOpaquePaintOverTheWholeWindowHidesWhatIsBelowIt)
{
    const std::string white(4 * 4 * 3, '\xff');
    std::string jpeg;
    // JPEG has no alpha channel, so such a picture is opaque by its format. The white PNG below is
    // not taken as opaque, although its pixels are. The writer may hand over its bytes in several
    // pieces, so they are appended.
    stbi_write_jpg_to_func([](void* bytes, void* data,
                              int size) { static_cast<std::string*>(bytes)->append(static_cast<char*>(data), size); },
                           &jpeg, 4, 4, 3, white.data(), 90);
    Files::Write(content.Path() + "/Opaque.jpg", jpeg);
    Files::Write(content.Path() + "/Plain.png", Pixels::Filled({4, 4}, Color::White).EncodePng());
    const std::pair<const char*, bool> cases[] = {{"Image: {}", true},
                                                  {"Image: {sprite: Opaque, fit: Cover}", true},
                                                  {"Image: {sprite: Plain}", false},
                                                  {"Image: {color: '#fffffffe'}", false},
                                                  {"Image: {gradient: ['#ffffff', '#ffffff80']}", false},
                                                  {"Image: {radius: 8}", false},
                                                  {"Image: {fill: Top, fillAmount: 0.99}", false},
                                                  {"Image: {}, PanelGroup: {alpha: 0.99}", false},
                                                  {"Image: {}, PanelGroup: {alpha: 0.99999}", true},
                                                  {"Image: {}, margin: [0, 0, 1, 0]", false},
                                                  {"Image: {}, Mask: {}", false},
                                                  {"Image: {}, rotation: [0, 0, 1]", false}};
    std::string children = "\n  - {name: Below, size: [100, 100], Image: {}}";
    for (const auto& [fields, hides] : cases)
        children += fmt::format("\n  - {{name: Case, active: false, anchor: stretch, {}}}", fields);
    Show(children);

    // Child 0 is Below, so the cases start at 1.
    for (int index = 1; const auto& [fields, hides] : cases) {
        SceneObject& object = driver.Find("Root").Child(index++);
        object.SetActive(true);
        // This builds the batches, and what the painter says about the window belongs to its last
        // build, so it must come first. If the case hides the window, the 10,000 pixels of Below
        // must be missing from the sum.
        const float inked = InkedArea();
        EXPECT_EQ(painter.HidesWindow(), hides) << fields;
        if (hides)
            EXPECT_NEAR(inked, 1000 * 500, 10) << fields;
        object.SetActive(false);
    }
}

TEST_F(CanvasTest, AnOpaqueBoxHidesTheWholePixelsWithinItsCornersFromWhatCameBeforeIt)
{
    // Left, bottom, right and top; the box is 300 by 200 in the middle of the window unless the case says otherwise.
    using Pixels = std::array<float, 4>;
    // The middle of the window is 500, 250, so the box reaches 150 to each side and 100 up and
    // down. A radius of 20 takes 20 off each side, as only the part between the corners is sure to
    // be covered. A mask cuts Inner to 300 by 150. The last case is opaque but too small to be
    // counted as hiding anything.
    const Pixels whole{350, 150, 650, 350};
    const std::pair<const char*, std::optional<Pixels>> cases[] = {
        {"size: [300, 200], Image: {}", whole},
        {"size: [300, 200], Image: {radius: 20, outlineWidth: 4, outlineColor: '#ffffff40', shadowSize: 30}",
         Pixels{370, 170, 630, 330}},
        {"size: [300, 200], Image: {gradient: ['#ffffff', '#203040']}", whole},
        // Its corners are moved to the nearest pixel.
        {"size: [300, 200], at: [0.5, 0.25], Image: {}", Pixels{351, 150, 651, 350}},
        {"size: [300, 200], Mask: {}, children: [{name: Inner, size: [600, 150], Image: {}}]",
         Pixels{350, 175, 650, 325}},
        {"size: [300, 200], Image: {}, PanelGroup: {alpha: 0.99999}", whole},
        {"size: [300, 200], Image: {color: '#fffffffe'}", std::nullopt},
        {"size: [300, 200], Image: {gradient: ['#ffffff', '#ffffff80']}", std::nullopt},
        {"size: [300, 200], Image: {skew: 0.2}", std::nullopt},
        {"size: [300, 200], Image: {fill: Top, fillAmount: 0.99}", std::nullopt},
        {"size: [300, 200], Image: {}, PanelGroup: {alpha: 0.99}", std::nullopt},
        {"size: [300, 200], Image: {}, rotation: [0, 0, 1]", std::nullopt},
        {"size: [150, 150], Image: {}", std::nullopt}};
    // Below and of the same plain colour, which the box must not join.
    std::string children = "\n  - {name: Below, anchor: stretch, Image: {color: '#ff000080'}}";
    for (const auto& [fields, hidden] : cases)
        children += fmt::format("\n  - {{name: Case, active: false, {}}}", fields);
    Show(children);
    // No case is active yet, so this is the size of Below alone. If a box were joined to it, the
    // first batch would grow.
    const std::size_t below = painter.Build()[0].indices.size();

    for (int index = 1; const auto& [fields, hidden] : cases) {
        SceneObject& object = driver.Find("Root").Child(index++);
        object.SetActive(true);
        // Built, then recorded, then added again as recorded.
        for (int frame = 0; frame < 3; ++frame) {
            const auto batches = painter.Build();
            const Rect expected = hidden ? Rect{{(*hidden)[0], (*hidden)[1]}, {(*hidden)[2], (*hidden)[3]}} : Rect{};
            EXPECT_EQ(painter.Hidden(), expected) << fields;
            // The first batch is hidden by the box that comes after it. From the box's own batch
            // on nothing hides any more, or the box would hide itself.
            EXPECT_EQ(painter.HiddenFrom(0), expected) << fields;
            // What hides is drawn apart from what it hides.
            if (hidden)
                EXPECT_EQ(batches[0].indices.size(), below) << fields;
            for (std::size_t batch = 1; batch < batches.size(); ++batch)
                if (!batches[batch].indices.empty())
                    EXPECT_EQ(painter.HiddenFrom(batch), Rect{}) << fields << ", batch " << batch;
        }
        object.SetActive(false);
    }
}

// A picture 400 wide comes from the atlas when it is seen at 100 or 180, but at 300 from its own
// texture. Wide is seen small too, yet keeps its own texture. Each case must be drawn in exactly
// one batch that is not empty.
TEST_F(CanvasTest, APictureSeenSmallIsDrawnFromTheAtlasAndKeepsItsReductionWhenTheAtlasIsCleared)
{
    Pixels halves = Pixels::Filled({400, 400}, Color::Red);
    halves.Paste({200, 0}, Pixels::Filled({200, 400}, Color::Blue));
    Files::Write(content.Path() + "/Halves.png", halves.EncodePng());
    Files::Write(content.Path() + "/Wide.png", Pixels::Filled({600, 100}, Color::Red).EncodePng());
    // The source's longest side, and how large it is seen.
    const std::tuple<const char*, int, bool> cases[] = {
        {"Halves", 100, true}, {"Halves", 180, true}, {"Halves", 300, false}, {"Wide", 100, false}};
    std::string children;
    for (const auto& [sprite, size, fromAtlas] : cases)
        children +=
            fmt::format("\n  - {{name: Case, active: false, size: [{0}, {0}], Image: {{sprite: {1}}}}}", size, sprite);
    Show(children);

    for (int index = 0; const auto& [sprite, size, fromAtlas] : cases) {
        SceneObject& object = driver.Find("Root").Child(index++);
        object.SetActive(true);
        std::vector<Shared<Texture>> drawn;
        for (const CanvasMesh::Batch& batch : painter.Build())
            if (!batch.indices.empty())
                drawn.push_back(batch.texture);
        EXPECT_THAT(drawn,
                    ElementsAre(fromAtlas ? Atlas::Get().GetTexture() : Resources::Load<Sprite>(sprite)->texture))
            << sprite << " at " << size;
        object.SetActive(false);
    }

    // Seen at 100, the 400 pixel picture is reduced to a quarter, which is the 0.25 asked for
    // below.
    const Texture& source = *Resources::Load<Sprite>("Halves")->texture;
    const auto colours = [&] {
        // Asked for anew on each call, because a clearing takes the picture out of the atlas and
        // it may be placed elsewhere afterwards.
        const Rect uv = Atlas::Get().Picture(source, 0.25f).uv;
        const Pixels atlas = Atlas::Get().GetTexture()->Read();
        const auto at = [&](float x) {
            return atlas.At(Vec2i{glm::mix(uv.min, uv.max, Vec2{x, 0.5f}) * Vec2{atlas.size}});
        };
        // A quarter and three quarters across are well away from the middle, where reducing may
        // mix the two colours.
        return std::pair{at(0.25f), at(0.75f)};
    };
    EXPECT_EQ(colours(), std::pair(Color::Red, Color::Blue));
    Atlas::Get().Clear();
    EXPECT_EQ(colours(), std::pair(Color::Red, Color::Blue));
}

TEST_F(CanvasTest, TheAtlasPacksPicturesOfEverySizeCloselyGrowsWhenFullAndStartsOverAsASceneLoads)
{
    Atlas& atlas = Atlas::Get();
    // Earlier tests may have filled or grown the shared atlas, and the sizes below count on the
    // fewest rows.
    atlas.StartOver();
    const Shared<Texture> texture = atlas.GetTexture();
    ASSERT_EQ(texture->Size(), Vec2i(Atlas::Side, Atlas::FewestRows));
    // Pictures of many heights, each one colour, whose area is two thirds of the atlas.
    std::vector<Shared<Texture>> sources;
    std::vector<Rect> placed;
    std::uint32_t seed = 7;
    const auto next = [&](int low, int high) {
        // A generator with a fixed seed gives the same pictures on each run, so a failure can be
        // repeated. The product wraps round at 32 bits as unsigned numbers do. The shift drops the
        // weak low bits and leaves 24, so the cast cannot turn negative.
        seed = seed * 1664525 + 1013904223;
        return low + static_cast<int>(seed >> 8) % (high - low + 1);
    };
    for (double area = 0; area < 2.0 / 3 * Atlas::Side * Atlas::FewestRows;) {
        const Vec2i size{next(8, 254), next(8, 254)};
        const Color colour{next(0, 255) / 255.0f, next(0, 255) / 255.0f, 1, 1};
        sources.push_back(Texture::Create(Pixels::Filled(size, colour)));
        const Atlas::Entry& entry = atlas.Picture(*sources.back(), 1);
        ASSERT_FALSE(atlas.HasOverflowed()) << sources.size() << " pictures, " << area << " pixels";
        placed.push_back(entry.uv);
        // Each picture is counted with one more pixel on each side.
        area += (size.x + 2) * (size.y + 2);
    }
    // Read only after the last picture is placed, so that one written over an earlier one is found
    // out.
    const Pixels pixels = texture->Read();
    for (std::size_t one = 0; one < placed.size(); ++one) {
        const Rect inPixels{placed[one].min * Vec2{pixels.size}, placed[one].max * Vec2{pixels.size}};
        EXPECT_EQ(inPixels.Size(), Vec2{sources[one]->Size()}) << one;
        // Each reads as its own colour from corner to corner.
        for (const Vec2& corner : {inPixels.min, inPixels.max - 1.0f, Vec2{inPixels.min.x, inPixels.max.y - 1},
                                   Vec2{inPixels.max.x - 1, inPixels.min.y}})
            ASSERT_EQ(pixels.At(Vec2i{corner}), sources[one]->Read().At({})) << one;
    }

    // Full, it grows once it is cleared, and the same texture then has twice the rows.
    while (!atlas.HasOverflowed()) {
        // Overflowing only sets a flag; the atlas keeps its size until Clear is called.
        sources.push_back(Texture::Create(Pixels::Filled({250, 250}, Color::Red)));
        atlas.Picture(*sources.back(), 1);
    }
    atlas.Clear();
    EXPECT_EQ(atlas.GetTexture(), texture);
    EXPECT_EQ(texture->Size(), Vec2i(Atlas::Side, 2 * Atlas::FewestRows));
    // The white patch stays at pixel 2, 2, so its coordinates change with the number of rows.
    // Vertices that kept the old ones would read another place.
    EXPECT_EQ(atlas.WhiteUv(), Vec2(2) / Vec2{texture->Size()});
    EXPECT_EQ(texture->Read().At(Vec2i{atlas.WhiteUv() * Vec2{texture->Size()}}), Color::White);
    const std::uint64_t clearings = atlas.Clearings();
    // Gets the event and raises it, as loading a scene would. The atlas must go back to its fewest
    // rows and count this as one clearing.
    Scene::OnLoading()();
    EXPECT_EQ(texture->Size(), Vec2i(Atlas::Side, Atlas::FewestRows));
    EXPECT_EQ(atlas.Clearings(), clearings + 1);
    // What is plain white is drawn from the patch where it now is.
    Show(" [{name: Box, size: [40, 40], Image: {}}]");
    for (const CanvasMesh::Batch& batch : painter.Build())
        for (const std::uint32_t index : batch.indices)
            ASSERT_EQ(batch.PackedAt(index).uv, atlas.WhiteUv());
}

// Each font size needs new glyphs, so the atlas fills up on the way, in the middle of a build.
// Glyphs lost to that would lower the number of indices, and a second texture would split the
// batch that the box and its text share.
TEST_F(CanvasTest, TextStaysWholeAndInOneBatchWhenTheAtlasFillsUp)
{
    Show(" [{name: Text, size: [99, 99], Image: {}, Label: {text: WXYZ}}]");
    const std::size_t indices = painter.Build()[0].indices.size();
    for (int size = 100; size < 300; ++size) {
        Get<Label>("Text").fontSize = size;
        const auto batches = painter.Build();
        ASSERT_EQ(batches.size(), 1U);
        ASSERT_EQ(batches[0].indices.size(), indices) << size;
    }
}

TEST_F(CanvasTest, AGraphicIsBuiltAgainWhenAnythingThatShapesItChanges)
{
    Show(R"(
  - {name: Panel, at: [-100, 50], size: [300, 200], PanelGroup: {}, children: [
      {name: Box, size: [200, 100], Image: {radius: 20, outlineWidth: 3, outlineColor: '#ff0000', shadowSize: 12}},
      {name: Text, size: [300, 60], Label: {text: Racing, outlineWidth: 2}}]}
  - {name: Cover, anchor: stretch, active: false, Image: {}})");
    // Each triangle's corners and colours, which do not depend on where the atlas puts a glyph.
    const auto triangles = [&] {
        // Positions and colours are compared without texture coordinates, so the same picture
        // drawn from another place in the atlas counts as equal.
        std::vector<std::array<float, 6>> drawn;
        for (const CanvasMesh::Batch& batch : painter.Build())
            for (const std::uint32_t index : batch.indices) {
                const Vertex vertex = batch.PackedAt(index).Unpacked();
                drawn.push_back({vertex.position.x, vertex.position.y, vertex.color.r, vertex.color.g, vertex.color.b,
                                 vertex.color.a});
            }
        return drawn;
    };
    const auto builtAfresh = [&] {
        // What was placed in the atlas before is gone, so nothing kept can be used.
        Atlas::Get().Clear();
        return triangles();
    };
    Image& box = Get<Image>("Panel/Box");
    Label& text = Get<Label>("Panel/Text");
    // The changes add up from row to row, and each is compared with the one before. The first
    // changes nothing and shows that equal scenes compare equal. The cover comes last because it
    // hides everything else.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the text", [&] { text.text = "Nitro"; }},
        {"the text's outline", [&] { text.outlineColor = Color::Blue; }},
        {"the box's colour", [&] { box.color = Color::Green; }},
        {"the box's bottom outline", [&] { box.outlineBottomColor = Color::Blue; }},
        {"the box's fill", [&] { box.fillAmount = 0.5f; }},
        {"the box's size", [&] { Get<RectTransform>("Panel/Box").SetSizeDelta({150, 100}); }},
        {"the panel's place", [&] { Get<RectTransform>("Panel").SetAnchoredPosition({0, 0}); }},
        {"the panel's fade", [&] { Get<PanelGroup>("Panel").alpha = 0.5f; }},
        {"a cover over everything", [&] { driver.Find("Root").Child(1).SetActive(true); }}};
    std::vector<std::array<float, 6>> before = triangles();
    for (const auto& [change, make] : changes) {
        make();
        const auto after = triangles();
        EXPECT_EQ(after == before, std::string_view{change} == "nothing") << change;
        // Built, then recorded, then added again as recorded.
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_EQ(triangles(), after) << change;
        // Must be read before builtAfresh, which builds again and would replace the answer. The
        // kept drawing and the fresh one must agree on it as well as on the triangles.
        const bool hides = painter.HidesWindow();
        EXPECT_EQ(after, builtAfresh()) << change;
        EXPECT_EQ(painter.HidesWindow(), hides) << change;
        before = after;
    }
    EXPECT_TRUE(painter.HidesWindow());
}

} // namespace
