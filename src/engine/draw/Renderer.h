#pragma once

#include <span>
#include <vector>

namespace crownlane {

class Camera;
class Canvas;
class Panel;
class Scene;
struct DrawItem;

/// Draws a scene through its cameras.
class Renderer {
public:
    /// While on, everything up to the last thing on `Layer::UI_Blur` is blurred.
    bool IsBlurred() const { return m_IsBlurred; }
    void SetBlur(bool blurred) { m_IsBlurred = blurred; }
    const std::vector<const Camera*>& Cameras() const { return m_Cameras; }

    void Draw(Scene& scene, Canvas& canvas);

private:
    friend class Camera;

    void DrawBlurred(std::span<const DrawItem> items, Canvas& canvas, double now);

    std::vector<const Camera*> m_Cameras;
    bool m_IsBlurred = false;
    /// What the canvas's kept blur shows, and until when that may stand in for drawing it again.
    std::vector<const Panel*> m_BlurredWindows;
    double m_BlurExpiry = 0;
};

}  // namespace crownlane
