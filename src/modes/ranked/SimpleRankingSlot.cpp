/*
 * Draws one record into a pooled row. Awake finds the widgets once, and SetData must then
 * overwrite whatever the row's previous record left, the medal included.
 */
#include "modes/ranked/SimpleRankingSlot.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tables/data/RankRules.h"

namespace crownlane {
namespace {

constexpr int kMedalledRanks = 3;

// Null if either the node or the widget on it is missing, which lets row templates leave out the
// reward and medal.
template <class T>
T* FindOptional(Node& root, std::string_view path) {
    Node* node = root.Find(path);
    return node ? node->Get<T>() : nullptr;
}

}  // namespace

void SimpleRankingSlot::Awake() {
    m_RankingLabel = &FindPart<Label>(GetNode(), "Rank");
    m_NameLabel = &FindPart<Label>(GetNode(), "Name");
    m_PointLabel = &FindPart<Label>(GetNode(), "Point");
    m_RewardJewelCntLabel = FindOptional<Label>(GetNode(), "Reward");
    m_MedalSprite = FindOptional<Sprite>(GetNode(), "Medal");
}

void SimpleRankingSlot::SetData(const SimpleRankingData& record) {
    m_SimpleRankingData = record;
    const int rank = record.m_Ranking;
    m_RankingLabel->SetText(Format("{0}", rank));
    m_NameLabel->SetText(Format("{0}", record.m_UserNickName));
    m_PointLabel->SetText(PointText(record.m_Point));
    if (m_RewardJewelCntLabel) m_RewardJewelCntLabel->SetText(Format("{0:N0}", RankRewardRubies(rank)));
    if (!m_MedalSprite) return;
    // Rank 2 shows "icon_rank2"; rank 4 hides the medal, which a reused row may still show from an
    // earlier record.
    const bool medalled = rank >= 1 && rank <= kMedalledRanks;
    m_MedalSprite->GetNode().SetActive(medalled);
    if (medalled) m_MedalSprite->SetSprite(Format("icon_rank{0}", rank));
}

std::string SimpleRankingSlot::PointText(std::int64_t point) const { return Format("{0:N0}", point); }

}  // namespace crownlane
