/*
 * Hands out damage numbers from a pool that grows on demand: a number whose flag is down is used
 * again, and a new one is loaded when all are in use.
 */
#include "battle/unit/DamageNumManager.h"

#include <algorithm>

#include "battle/unit/DamageNum.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Node.h"

namespace crownlane {
namespace {

constexpr size_t kMostNumbers = 11;

}  // namespace

void DamageNumManager::CreateDamageNum(const AttackData& attack, double amount, Heron& target) {
    if (DamageNum* number = GetEmptyDamageNum()) number->initialize(attack, amount, target);
}

DamageNum* DamageNumManager::GetEmptyDamageNum() {
    auto free = std::ranges::find(m_DamageNumList, false, &DamageNum::m_Enable);
    if (free == m_DamageNumList.end()) {
        if (m_DamageNumList.size() >= kMostNumbers) return nullptr;
        // The search ended at the end of the list, so this appends, and `insert` hands back a
        // valid place even if the vector has moved its storage.
        free = m_DamageNumList.insert(free, &LoadLayout("DamageNum", GetNode()).Add<DamageNum>());
    }
    (*free)->m_Enable = true;
    return *free;
}

void DamageNumManager::Clear() {
    for (DamageNum* number : m_DamageNumList) number->Disable();
}

void DamageNumManager::SetLayerType() const { GetNode().SetLayer(Layer::BattleGround); }

}  // namespace crownlane
