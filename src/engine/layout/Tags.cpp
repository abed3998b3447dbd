/*
 * Turns the elements of a layout into nodes that carry widgets, figures or particles.
 * `AddEngineTags` registers a reader for each tag; when it runs, a reader puts the tag's component
 * on a node and passes the element's attributes to its setters. Readers build on one another along
 * the widgets' inheritance, so a toggle also reads as a button and a list as a scroll view. Absent
 * attributes mostly get their defaults here, and nothing is remembered from one element to the
 * next.
 */
#include "engine/layout/Tags.h"

#include "base/Format.h"
#include "engine/figure/Figure.h"
#include "engine/figure/Particles.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/DragArea.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Joystick.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Texture.h"
#include "engine/widgets/Toggle.h"

namespace crownlane {
namespace {

using Element = const LayoutElement&;

// An absent attribute and an empty one look the same to the caller. Where the difference matters,
// the readers ask `element.String` themselves.
std::string Word(Element element, std::string_view name) { return element.String(name).value_or(""); }
bool Flag(Element element, std::string_view name, bool otherwise = false) {
    return element.Bool(name).value_or(otherwise);
}

// `least` is both the lower bound and the value of an absent attribute: `lanes` is 1 when it is
// not given, and a given 0 is rejected.
int CountOf(Element element, std::string_view name, int least) {
    const int count = element.Int(name).value_or(least);
    if (count < least) element.Reject(name, Format("{0} or more", least));
    return count;
}

// Starts from a default `TextBlock`, so an absent `font` keeps that struct's size of 20. An absent
// `gradient` stays unset, which leaves the text in one colour.
TextBlock ReadLook(Element element) {
    TextBlock look;
    look.m_Size = element.Float("font").value_or(look.m_Size);
    look.m_Bold = Flag(element, "bold", true);
    look.m_Color = element.Colour("textColor").value_or(kWhite);
    look.m_GradientEnd = element.Colour("gradient");
    look.m_Outline = element.Float("outline").value_or(0);
    look.m_OutlineColor = element.Colour("outlineColor").value_or(kBlack);
    return look;
}

void ReadLabel(Label& label, Element element) {
    const TextBlock look = ReadLook(element);
    label.SetLook(look);
    label.SetColor(look.m_Color);
    label.SetWraps(Flag(element, "wrap"));
    label.SetMarkup(Flag(element, "markup", true));
    // Three attributes can give the text, and each later one replaces what came before: `caption`
    // is literal, `number` is a formatted integer, and `text` is looked up in the layouts.
    label.SetText(Word(element, "caption"));
    if (const auto number = element.Int("number")) label.SetText(Format("{0:N0}", *number));
    if (const auto text = label.GetScene().GetLayouts().Text(element, "text")) {
        // The text came from a numbered entry, so the attribute holds an integer and can be
        // dereferenced here. The label gets the number along with the words.
        label.SetNumberedText(*element.Int("text"), *text);
    }
}

void ReadSprite(Sprite& sprite, Element element) {
    using Scaling = Sprite::Scaling;
    sprite.SetSprite(Word(element, "sprite"));
    // Without the attribute the sprite keeps the scaling it was made with, unlike the settings
    // below, which are set either way.
    if (const auto scaling = element.Choice<Scaling>("scaling", {"auto", "stretch", "contain", "cover"})) {
        sprite.SetScaling(*scaling);
    }
    sprite.SetFill(element.Float("fill").value_or(1));
    sprite.SetFillFrom(element.Choice<Sprite::FillFrom>("fillFrom", {"left", "right", "bottom", "top"})
                           .value_or(Sprite::FillFrom::Left));
    // The words pair with the enumerators by position, here Normal, Add, Silhouette. A new blend
    // must take the same place in both lists.
    sprite.SetBlend(element.Choice<Blend>("blend", {"normal", "add", "silhouette"}).value_or(Blend::Normal));
}

void ReadPanel(Panel& panel, Element element) {
    // The order is touched only when given; the other settings are written even when absent, with
    // the defaults shown.
    if (const auto order = element.Int("order")) panel.SetOrder(*order);
    panel.SetClips(Flag(element, "clip"));
    panel.SetModal(Flag(element, "modal"));
    panel.SetDimming(element.Float("dim").value_or(0));
    panel.SetOpaque(Flag(element, "opaque"));
    panel.SetHandsOnPress(Flag(element, "handsOnPress"));
}

// Makes a child node for the icon, or none when the attribute is absent. Two calls may share one
// element, so both icons of a toggle get the same `iconSize`.
void AddIcon(Button& button, Element element, std::string_view attribute, std::string name) {
    // Read before the early return, so that a size without an icon is still looked up, just as
    // `ReadButton` reads a look that has no caption.
    const auto size = element.Pair("iconSize");
    const auto sprite = element.String(attribute);
    if (!sprite) return;
    Sprite& icon = button.GetNode().AddChild(std::move(name)).Add<Sprite>();
    icon.SetSprite(*sprite);
    if (size) icon.SetSize(*size);
}

// Also serves toggles. The children are made in the order icon, then caption, and the box lays
// them out in a row.
void ReadButton(Button& button, Element element) {
    button.GetBox().m_Flow = Flow::Row;
    button.SetEnabled(Flag(element, "enabled", true));
    button.SetDisabledBackground(Word(element, "disabledBackground"));
    button.SetFeedback(Flag(element, "feedback", true));
    button.SetSound(Word(element, "sound"));
    if (const auto handler = element.String("click")) button.Bind(*handler);

    // With an `onIcon` beside it, the plain icon is the one for the off state and its node is
    // called "Off". A button without one gets "Icon".
    AddIcon(button, element, "icon", element.Find("onIcon") ? "Off" : "Icon");
    // The caption node exists only if one of the three attributes that `ReadLabel` takes its text
    // from is there.
    if (element.Find("text") || element.Find("caption") || element.Find("number")) {
        ReadLabel(button.GetNode().AddChild("Caption").Add<Label>(), element);
    } else {
        // A style gives the caption's look whether or not there is one.
        ReadLook(element);
    }
}

void ReadToggle(Toggle& toggle, Element element) {
    // The "On" icon is added before the button's parts, so a toggle with both icons and a caption
    // has the children "On", "Off" and "Caption", in that order.
    AddIcon(toggle, element, "onIcon", "On");
    ReadButton(toggle, element);
    toggle.SetOnBackground(Word(element, "onBackground"));
    toggle.SetOn(Flag(element, "on"));
    toggle.SetGroup(Word(element, "group"));
}

void ReadGauge(Gauge& gauge, Element element) {
    gauge.SetValue(element.Float("value").value_or(0));
    gauge.SetBar(Word(element, "bar"));
    gauge.SetBarColor(element.Colour("barColor").value_or(kWhite));
    gauge.SetBarInset(element.Float("barInset").value_or(0));
}

// Steps and knob are set first, so the value that `ReadGauge` sets arrives at a slider that
// already knows its steps.
void ReadSlider(Slider& slider, Element element) {
    slider.SetSteps(CountOf(element, "steps", 0));
    slider.SetKnob(Word(element, "knob"));
    ReadGauge(slider, element);
}

void ReadInput(TextInput& input, Element element) {
    input.SetLook(ReadLook(element));
    // `CountOf` has rejected negative numbers, which would turn into huge limits in the cast to an
    // unsigned type.
    input.SetLimit(static_cast<size_t>(CountOf(element, "limit", 0)));
    input.SetHint(input.GetScene().GetLayouts().Text(element, "hint").value_or(""));
    input.SetSecret(Flag(element, "secret"));
    input.SetSubmitHandler(Word(element, "submit"));
}

void ReadGrid(Grid& grid, Element element) {
    grid.SetColumns(CountOf(element, "columns", 0));
    grid.SetRows(CountOf(element, "rows", 0));
    // A grid's `cell` is a pair, width and height, while a list's is a single length.
    grid.SetCellSize(element.Pair("cell").value_or(Vec2(0)));
    grid.SetSortsByName(Flag(element, "sortByName"));
}

void ReadScroll(ScrollView& view, Element element) {
    using Direction = ScrollView::Direction;
    ReadPanel(view, element);
    view.SetDirection(
        element.Choice<Direction>("direction", {"vertical", "horizontal", "both"}).value_or(Direction::Vertical));
    view.SetThumb(Word(element, "thumb"));
}

void ReadList(RecyclingList& list, Element element) {
    ReadScroll(list, element);
    const float cell = element.Float("cell").value_or(0);
    // An absent `cell` counts as 0 and fails too. The list repeats one child as its pattern, so
    // none or several are an error.
    if (cell <= 0 || element.m_Children.size() != 1) element.Fail("<list> needs a cell length and one child");
    list.SetCellLength(cell);
    list.SetLanes(CountOf(element, "lanes", 1));
}

void ReadJoystick(Joystick& joystick, Element element) {
    joystick.SetKnob(Word(element, "knob"));
    joystick.SetRound(Flag(element, "round", true));
    joystick.SetFollowsKeys(Flag(element, "keys", true));
}

// The figure sits on a child node of its own, and the tag's node gets no component here.
void ReadFigure(Node& node, Element element) {
    Figure& figure = node.AddChild("Figure").Add<Figure>();
    const auto width = element.Float("width");
    const auto height = element.Float("height");
    // A figure is fitted only when both lengths are known; with just a width it keeps its own
    // size.
    if (width && height) figure.FitInto({*width, *height});
    // Without a `model` nothing is loaded or rejected, and the figure is left for code to fill.
    // The state comes after the model, since it plays on what was loaded.
    if (const auto model = element.String("model"); model && !figure.Load(*model)) element.Reject("model", "a figure");
    if (const auto state = element.String("state")) figure.Play(*state);
    figure.SetStill(Flag(element, "still", false));
}

void ReadParticles(Node& node, Element element) {
    Particles& particles = node.AddChild("Particles").Add<Particles>();
    const auto effect = element.String("effect");
    if (effect && !particles.Load(*effect)) element.Reject("effect", "an effect");
}

// Makes a reader that adds a `T` and hands it to `read` as a `Base`, which must be `T` or a base
// of it. `Base` is deduced from the function, so a tag names only the type it creates.
template <class T, class Base>
Layouts::Reader Adding(void (*read)(Base&, Element)) {
    return [read](Node& node, Element element) { read(node.Add<T>(), element); };
}

// A plain widget whose only setting is the direction its children flow in.
Layouts::Reader Flowing(Flow flow) {
    return [flow](Node& node, Element) { node.Add<Widget>().GetBox().m_Flow = flow; };
}

}  // namespace

void AddEngineTags(Layouts& layouts) {
    layouts.AddTag("stack", Flowing(Flow::Stack));
    layouts.AddTag("row", Flowing(Flow::Row));
    layouts.AddTag("column", Flowing(Flow::Column));
    layouts.AddTag("spacer", Flowing(Flow::Stack));
    layouts.AddTag("panel", Adding<Panel>(ReadPanel));
    layouts.AddTag("label", Adding<Label>(ReadLabel));
    layouts.AddTag("sprite", Adding<Sprite>(ReadSprite));
    // A texture takes the attributes of a sprite; only the component that is made differs.
    layouts.AddTag("texture", Adding<Texture>(ReadSprite));
    layouts.AddTag("button", Adding<Button>(ReadButton));
    layouts.AddTag("toggle", Adding<Toggle>(ReadToggle));
    layouts.AddTag("gauge", Adding<Gauge>(ReadGauge));
    layouts.AddTag("slider", Adding<Slider>(ReadSlider));
    layouts.AddTag("input", Adding<TextInput>(ReadInput));
    layouts.AddTag("grid", Adding<Grid>(ReadGrid));
    layouts.AddTag("scroll", Adding<ScrollView>(ReadScroll));
    layouts.AddTag("list", Adding<RecyclingList>(ReadList));
    layouts.AddTag("joystick", Adding<Joystick>(ReadJoystick));
    layouts.AddTag("dragarea", [](Node& node, Element) { node.Add<DragArea>(); });
    // These two need the node itself to add a child to, so they are registered without `Adding`.
    layouts.AddTag("figure", ReadFigure);
    layouts.AddTag("particles", ReadParticles);
}

}  // namespace crownlane
