#pragma once

#include <string_view>

#include "frame/Window.h"
#include "items/runes/OwnedRuneList.h"

namespace crownlane {

class Gauge;
class Label;
class Node;
struct PetTable;
struct ReplyPacket;

/// The player's pets, whose owned levels are marked in the records of PET: buys a category, enchants it level by
/// level and lists the owned runes that feed the shared pet experience.
class PetWindow : public Window {
public:
    PetWindow() : Window("PetWindow") {}

    void InitGUI() override;
    void OpenWindow() override;

    /// Element i is the highest level owned of category i.
    void LoadPetUnlockStateString(std::string_view state);
    void SetMaxPetLevel(int category, int level);
    /// The highest level owned of that category, or null.
    const PetTable* GetMaxLevelPet_Category(int category) const;
    /// The mana a second that a side gains from that much pet experience.
    static float GetAddSecMP(float petExp);
    static int GetLVT(float petExp);

    void ClickLeftBtn();
    void ClickRightBtn();
    void ClickBuyPet();
    void ClickEnchantPet();
    Routine REQ_UnlockPet();
    Routine REQ_enchantpet();
    void RES_UnlockPet(const ReplyPacket& reply);
    void RES_enchantpet(const ReplyPacket& reply);

    int m_CurShowPetCategoryIndex = 0;
    const PetTable* m_CurShowPet = nullptr;
    bool bfOnce = true;
    OwnedRuneList m_List;
    Label* m_PetLevelLabel = nullptr;
    Gauge* m_PetExpGauge = nullptr;
    Label* m_PetExpLabel = nullptr;
    Label* m_PetAddSecMPLabel = nullptr;
    Node* m_BuyBtnObj = nullptr;
    Node* m_EnchantBtnObj = nullptr;

private:
    void UpdateRuneList();
    void UpdatePetImage();
    void UpdateWindow();
};

}  // namespace crownlane
