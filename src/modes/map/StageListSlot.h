#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class ItemSlot;
class Label;
class Sprite;
class Widget;
struct StageStateTable;
struct WorldMapTable;

/// What a stage's slot and the elite boss's slot have in common.
class StageListSlotBase : public Component {
public:
    const StageStateTable* m_pSST = nullptr;
    const WorldMapTable* m_pWMT = nullptr;

protected:
    /// Draws the name, the foe, the level, the cost and the rewards.
    void ShowStage(const StageStateTable& stage, const WorldMapTable& area, bool withDrop);
    void OpenDeck(bool isEliteBoss) const;
    void Awake() override;

    ItemSlot* m_DropItemSlot = nullptr;
    Label* m_StageNameLabel = nullptr;
    Label* m_StageMonsterLevelLabel = nullptr;
    Label* m_NeedTicketCntLabel = nullptr;
    Sprite* m_DropSummonStoneTypeSprite = nullptr;
    Sprite* m_FaceSprite = nullptr;

private:
    virtual void ClickEnterStage() = 0;
};

/// One of an area's ten stages.
class StageListSlot final : public StageListSlotBase {
public:
    void SetData(const StageStateTable& stage, const WorldMapTable& area);
    void ClickEnterStage() override;

    bool m_isEnterable = false;

private:
    void Awake() override;

    Widget* m_Card = nullptr;
    Sprite* m_BGFrame = nullptr;
    Label* m_DropNameLabel = nullptr;
    Node* m_LockRoot = nullptr;
    Node* m_NewMark = nullptr;
    Node* m_ClearMarkObj = nullptr;
    Node* m_MarkObj = nullptr;
};

/// The area's tenth stage once more, as an elite boss. It is never locked.
class StageListSlot_Boss final : public StageListSlotBase {
public:
    void SetData(const StageStateTable& stage, const WorldMapTable& area);
    void ClickEnterStage() override { OpenDeck(true); }
};

}  // namespace crownlane
