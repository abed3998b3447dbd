/*
 * Remembers each figure below its node with the material it had at that moment, so that a material
 * change can be applied to all of them and undone later. The list is a snapshot: figures added
 * afterwards are left out until Init runs again.
 */
#include "frame/effects/InGUICharSortingController.h"

#include "base/Format.h"
#include "base/Random.h"
#include "engine/scene/Node.h"

namespace crownlane {

void InGUICharSortingController::Init() {
    m_Figures.clear();
    // Running this after ChangeMaterial would record the changed material as the default.
    for (Figure* figure : GetNode().AllBelow<Figure>()) m_Figures.push_back({figure, figure->Material()});
}

void InGUICharSortingController::ChangeMaterial(FigureMaterial material) {
    for (const Kept& kept : m_Figures) {
        if (kept.m_Figure) kept.m_Figure->SetMaterial(material);
    }
}

void InGUICharSortingController::ResetMaterial() {
    for (const Kept& kept : m_Figures) {
        if (kept.m_Figure) kept.m_Figure->SetMaterial(kept.m_pDefaultMaterial);
    }
}

void InGUICharSortingController::OnStart() {
    if (bForNPC) Init();
}

void InGUICharSortingController::OnEnable() {
    Figure* figure = bForNPC && m_NPCAniChange ? GetNode().FindBelow<Figure>() : nullptr;
    if (figure) figure->Play(Format("idle{0}", GetRandom().Range(1, 4)));
}

}  // namespace crownlane
