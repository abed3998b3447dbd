#pragma once

#include <optional>
#include <string_view>

namespace crownlane {

class Label;
class Node;
class Sprite;
struct CharInvenData;

/// How near a hero's options are to their best, in percent of four perfect ones. Nothing for a hero without options.
std::optional<float> OptionPercent(const CharInvenData& hero);

/// What every picture of a hero has in common. Each widget is the child named like its field, and may be missing.
struct HeroCardWidgets {
    HeroCardWidgets() = default;
    explicit HeroCardWidgets(Node& root);

    /// The hero must have its character record.
    void Show(const CharInvenData& hero, std::string_view levelFormat = "{0}") const;
    void ShowEmpty() const;

    Node* m_ShowRoot = nullptr;
    Node* m_HideRoot = nullptr;
    Sprite* m_GradeBG = nullptr;
    Sprite* m_CharSprite = nullptr;
    Sprite* m_StarSprite = nullptr;
    Sprite* m_ArmyTypeIcon = nullptr;
    Sprite* m_ElementTypeIcon = nullptr;
    Sprite* m_PassiveLevelBG = nullptr;
    Sprite* m_PassiveIcon = nullptr;
    Label* m_LevelLabel = nullptr;
    Label* m_CharNameLabel = nullptr;
    Label* m_UpgradeCntLabel = nullptr;
    Label* m_BattlePointLabel = nullptr;
    Label* m_EnchantOptionLabel = nullptr;
    Label* m_EnchantLevelLabel = nullptr;

private:
    void ShowPassive(int passiveIndex) const;
};

}  // namespace crownlane
