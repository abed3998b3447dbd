#pragma once

#include "engine/figure/Figure.h"
#include "engine/scene/Weak.h"

namespace crownlane {

/// Looks after the figures that a window shows below this holder. A figure draws in its window's order by itself, so
/// what is left to do here is its material, and starting a bystander's idle.
class InGUICharSortingController final : public Component {
public:
    /// Takes over the figures that are below the holder now.
    void Init();
    void Stop() { m_Figures.clear(); }
    void ChangeMaterial(FigureMaterial material);
    void ResetMaterial();

    /// A character that the layout placed: it takes itself over.
    bool bForNPC = false;
    /// It picks one of its idles each time that it is shown.
    bool m_NPCAniChange = false;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    struct Kept {
        Weak<Figure> m_Figure;
        FigureMaterial m_pDefaultMaterial;
    };

    std::vector<Kept> m_Figures;
};

/// Points to the figure that a talk animates.
struct AnimatorLink final : Component {
    Weak<Figure> m_AnimatorLink;
};

}  // namespace crownlane
