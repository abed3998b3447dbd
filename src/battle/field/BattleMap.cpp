/*
 * Builds a battle background from a map name and scrolls it with the fight. The template source
 * turns the name into a region and hangs that region's strips in the layer slots of a BattleMap.
 * Each frame the map reads the allies' front line, moves the camera node there and shifts each
 * strip by a share of the same distance, which gives the depth. A strip fills whatever the screen
 * shows, so it can be shifted without uncovering an edge.
 */
#include "battle/field/BattleMap.h"

#include <cmath>

#include "base/Log.h"
#include "base/Parse.h"
#include "battle/field/BattleManager.h"
#include "battle/field/BattleMapManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Picture.h"
#include "engine/ports/Canvas.h"
#include "engine/scene/Scene.h"
#include "frame/Main.h"
#include "tables/data/StageRecords.h"

namespace crownlane {
namespace {

constexpr float kForegroundRate = 1.25f;
constexpr float kForegroundHalfHeight = 45;

/// A picture repeated sideways without end.
class Strip : public Drawable {
public:
    // Only a reference is kept, so the picture must outlive the strip.
    explicit Strip(const Picture& picture) : m_Picture(picture) {}

    Rect Bounds() const override { return Rect::Around({0, 0}, {kEndless, m_Picture.m_Size.y}); }

    void Draw(const DrawContext& context) override {
        const Vec2 size = m_Picture.m_Size;
        const Rect seen = context.m_ToScreen.Inverse().Apply(Rect{{0, 0}, GetScene().ScreenSize()});
        // Starts at the last tile edge at or before the left of the view. For a width of 512 and a
        // view from -700 to 300 the tiles begin at -1024, -512 and 0. Rounding towards zero would
        // start at -512 and leave a gap on the left. The width is also the step, so it must be
        // above zero.
        for (float left = std::floor(seen.m_Min.x / size.x) * size.x; left < seen.m_Max.x; left += size.x) {
            const Rect box{{left, -size.y / 2}, {left + size.x, size.y / 2}};
            context.m_Canvas.DrawPicture({m_Picture, box, context.m_ToScreen, context.Tinted(kWhite)});
        }
    }

private:
    static constexpr float kEndless = 1e6f;

    const Picture& m_Picture;
};

// Region 3 and picture 1 ask for "battle_3_1". When the sprite is missing the node is still
// returned, so the map works on with an undrawn layer.
Node* AddStrip(Node& map, int region, int picture, float y) {
    const std::string name = Format("battle_{0}_{1}", region, picture);
    Node& node = map.AddChild(name);
    node.SetY(y);
    if (const Picture* found = Picture::Find(name)) {
        node.Add<Strip>(*found);
    } else {
        LogError("There is no sprite \"{0}\"", name);
    }
    return &node;
}

// Returns null for a name without the prefix or without a number after it.
Node* BuildMap(std::string_view name, Node& parent) {
    constexpr std::string_view kPrefix = "BattleMap";
    const std::optional<int> index = name.starts_with(kPrefix) ? ParseInt(name.substr(kPrefix.size())) : std::nullopt;
    if (!index) return nullptr;

    // The heights are those of docs/art.md: the sky, the skyline, the trees and the road.
    const int region = RegionOfMap(*index);
    Node& node = parent.AddChild(std::string(name));
    BattleMap& map = node.Add<BattleMap>();
    // The slot picks the rate from m_LayerMoveMultiple: 0.01 for the sky in slot 6, up to 1 for
    // the road in slot 0. Slots 1, 3 and 5 stay null, which Update allows for.
    map.m_MapLayers[6] = AddStrip(node, region, 0, 230);
    map.m_MapLayers[4] = AddStrip(node, region, 1, 55);
    map.m_MapLayers[2] = AddStrip(node, region, 2, 80);
    map.m_MapLayers[0] = AddStrip(node, region, 3, -285);
    map.m_Foreground = AddStrip(node, region, 4, -315);
    return &node;
}

}  // namespace

void BattleMap::Update() {
    const BattleMapManager& view = *Main::m_BattleMapManager;
    const float front = Main::m_BattleManager->m_fCurAllyFrontLine;
    // SettleFrontLine can let the line sink below zero. The camera then stays where it is, and the
    // layers keep to the last value.
    if (front >= 0) {
        m_fCurMoveValue = front + (TestMode ? 10 * DeltaTime() : 0);
        view.m_BattleMovingCamera->SetX(m_fCurMoveValue);
    }
    for (int i = 0; i < kLayerCount; ++i) {
        // With the camera at 500, a layer of rate 1 stays at 0 and passes fully, while the sky
        // moves to 495 and seems almost still.
        if (m_MapLayers[i]) m_MapLayers[i]->SetX(m_fCurMoveValue * (1 - m_LayerMoveMultiple[i]));
    }
    if (!m_Foreground) return;
    const float bottom = -view.m_BattleCamera->VisibleArea().Size().y / 2;
    // A rate above 1 gives a negative factor: at 400 the plants sit at -100, so they pass faster
    // than the road. The height follows the visible area, replacing the one from BuildMap: a view
    // 1280 high puts them at -595.
    m_Foreground->SetPosition({m_fCurMoveValue * (1 - kForegroundRate), bottom + kForegroundHalfHeight});
}

// The modes' own maps borrow the regions' scenery in turn.
int RegionOfMap(int mapIndex) { return std::abs(mapIndex % kRegionCount); }

void AddBattleMapTemplates(Templates& templates) { templates.AddSource(BuildMap); }

}  // namespace crownlane
