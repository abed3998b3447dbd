/*
 * Fits effects to their panels, by shifting panel orders or by hiding particles.
 */
#include "frame/effects/DrawOrder.h"

#include "engine/figure/Particles.h"
#include "engine/widgets/Panel.h"

namespace crownlane {

void UIPanelSortOrderController::Sort() {
    for (Panel* panel : GetNode().AllBelow<Panel>()) {
        if (const auto order = panel->OwnOrder()) panel->SetOrder(*order + m_CurSortOrder);
    }
}

void PanelAlphaParticleInActive::Update() {
    const Panel* panel = GetNode().FindAbove<Panel>();
    auto* particles = GetNode().Get<Particles>();
    // Only an opacity of exactly 1 counts, so the particles vanish as soon as a fade begins.
    if (panel && particles) particles->SetColor(kWhite.Faded(panel->GetNode().Opacity() == 1 ? 1 : 0));
}

}  // namespace crownlane
