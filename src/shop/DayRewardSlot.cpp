/*
 * Draws one day of the reward calendar. SetData compares the day's index with today: earlier days
 * just show the stamp, today's also gets the mark and a falling stamp, and later days show
 * neither. The fall is a tween that ends in Thud.
 */
#include "shop/DayRewardSlot.h"

#include "engine/scene/FindPart.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

namespace {

constexpr int kGoldReward = 0;
constexpr int kRubyReward = 1;

void Thud(Node& stamp) {
    constexpr Vec2 kJolt{4, 4};
    // The stamp is pushed 4 units off on both axes and springs back to 0, which shakes it as it
    // lands.
    stamp.SetPosition(kJolt);
    Tween::MoveTo(stamp, Vec2(0), {.m_Time = 0.15f, .m_Ease = Ease::OutElastic});
    PlaySound("Sword4");
}

void BringDown(Node& stamp) {
    stamp.SetScale(2);
    stamp.SetOpacity(0);
    Tween::FadeTo(stamp, 1, {.m_Time = 1, .m_Ease = Ease::InQuint});
    Tween::ScaleTo(stamp, Vec2(1), {.m_Time = 1, .m_Ease = Ease::InQuint, .m_OnComplete = [&stamp] { Thud(stamp); }});
}

}  // namespace

void DayRewardSlot::Awake() {
    m_DayLabel = &FindPart<Label>(GetNode(), "Day");
    m_ItemImageSprite = &FindPart<Sprite>(GetNode(), "ItemImage");
    m_ItemNameLabel = &FindPart<Label>(GetNode(), "ItemName");
    m_TodayMark = GetNode().Find("Today");
    m_GetImageSprite = GetNode().Find("Stamp");
}

void DayRewardSlot::SetData(const DayRewardTable& day, int today) {
    // m_Index counts from 0 and the label from 1: with today 2, the days labelled 1 to 3 are
    // stamped and the third one's stamp falls.
    m_DayLabel->SetText(FormatText(Text::RewardDay, day.m_Index + 1));
    // Any other reward type leaves the picture and the text as they were.
    if (const bool gold = day.RewardType == kGoldReward; gold || day.RewardType == kRubyReward) {
        m_ItemImageSprite->SetSprite(gold ? "ui_shop_coin4" : "ui_shop_ruby3");
        m_ItemNameLabel->SetText(Format(gold ? "{0}G" : "{0}", day.RewardCnt));
    }
    m_TodayMark->SetActive(day.m_Index == today);
    m_GetImageSprite->SetActive(day.m_Index <= today);
    if (day.m_Index == today) BringDown(*m_GetImageSprite);
}

}  // namespace crownlane
