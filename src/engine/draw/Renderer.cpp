/*
 * Draws a frame from the bottom up, skipping what an opaque panel hides. With the blur on, the
 * items up to the last one on the blur layer go through DrawBlurred, which may reuse the canvas's
 * kept blur, and the rest are drawn sharp above them.
 */
#include "engine/draw/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/draw/DrawList.h"
#include "engine/ports/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Panel.h"

namespace crownlane {
namespace {

constexpr Color kNight = Color::Rgb(0x1d2552);
constexpr double kBlurKeptSeconds = 0.5;

bool CanBeSeen(const DrawItem& item) {
    if (item.m_Opacity <= 0) return false;
    const Panel* panel = item.m_Widget ? item.m_Widget->AsPanel() : nullptr;
    if (panel && panel->Dims()) return true;
    // Grown a little, for outlines and for a text that has no room at all.
    const Rect pixels = item.Pixels();
    // Growing by 4 on each side turns a text of 0 by 20 pixels into 8 by 28, which can meet the
    // clip; 0 by 0 is dropped.
    return pixels.Size() != Vec2(0) && !Shrunk(pixels, {-4, -4, -4, -4}).Intersection(item.m_Clip).IsEmpty();
}

void DrawItems(std::span<const DrawItem> items, Canvas& canvas) {
    std::optional<Rect> clip;
    for (const DrawItem& item : items) {
        if (!CanBeSeen(item)) continue;
        // `clip` starts empty, so the first visible item sets its clip, and later ones only when
        // it differs.
        if (std::exchange(clip, item.m_Clip) != item.m_Clip) canvas.SetClip(clip);
        const DrawContext context{canvas, item.m_ToScreen, item.m_Opacity, item.m_Tint};
        if (item.m_IsOverlay) {
            item.m_Widget->DrawOver(context);
        } else {
            item.m_Drawable->Draw(context);
        }
    }
    canvas.SetClip(std::nullopt);
}

}  // namespace

void Renderer::Draw(Scene& scene, Canvas& canvas) {
    const DrawList list(scene);
    const auto items = std::span(list.Items()).subspan(list.FirstUncovered());
    // A count, not an index: with the layers UI, UI_Blur, UI it ends at 2, leaving the third item
    // sharp.
    size_t blurred = m_IsBlurred ? items.size() : 0;
    while (blurred > 0 && items[blurred - 1].m_Layer != Layer::UI_Blur) --blurred;

    if (blurred > 0) {
        DrawBlurred(items.first(blurred), canvas, scene.GetTime().m_RealNow);
    } else {
        // An emptied list matches no later one, so the next blur is drawn afresh.
        m_BlurredWindows.clear();
        canvas.Clear(kNight);
    }
    DrawItems(items.subspan(blurred), canvas);
}

void Renderer::DrawBlurred(std::span<const DrawItem> items, Canvas& canvas, double now) {
    std::vector<const Panel*> windows;
    for (const DrawItem& item : items) {
        if (windows.empty() || windows.back() != item.m_Window) windows.push_back(item.m_Window);
    }
    // Following what moves under an old blur can wait for a frame with time to spare.
    const bool isStale = now >= m_BlurExpiry && !canvas.IsCatchingUp();
    // RepeatBlur comes last, so it is tried only when the same windows lie beneath in the same
    // order and the blur is not stale.
    if (windows == m_BlurredWindows && !isStale && canvas.RepeatBlur()) return;
    canvas.BeginBlur();
    canvas.Clear(kNight);
    DrawItems(items, canvas);
    canvas.Blur();
    m_BlurredWindows = std::move(windows);
    m_BlurExpiry = now + kBlurKeptSeconds;
}

}  // namespace crownlane
