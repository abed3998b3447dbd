#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "lobby/heroes/HeroCardWidgets.h"

namespace crownlane {

/// The widgets of a layout that may leave any of them out, by name. What is missing is skipped.
class NamedWidgets {
public:
    NamedWidgets() = default;
    explicit NamedWidgets(Node& root) : m_Root(&root) {}

    template <class T>
    T* Get(std::string_view name) const {
        const Node* node = m_Root->Find(name);
        return node ? node->FindBelow<T>() : nullptr;
    }
    void SetText(std::string_view name, std::string_view text) const;
    void SetSprite(std::string_view name, std::string_view sprite) const;
    void SetGauge(std::string_view name, double value) const;
    void SetActive(std::string_view name, bool active) const;

protected:
    Node* m_Root = nullptr;
};

/// What the information panel and the stat card both show of a hero, who must have its character record.
class HeroSheet : public NamedWidgets {
public:
    HeroSheet() = default;
    explicit HeroSheet(Node& root) : NamedWidgets(root), m_Card(root) {}

    /// Everything but the level, whose wording is the owner's.
    void Show(const CharInvenData& hero) const;
    /// Attack, HP and critical with their bonuses, and the skill's multiple.
    void ShowStats(const CharInvenData& hero) const;
    void ShowExp(int exp, int grade) const;
    void ShowGrade(int grade) const;
    void ClearModel() const;

private:
    void ShowOptions(const CharInvenData& hero) const;

    HeroCardWidgets m_Card;
};

}  // namespace crownlane
