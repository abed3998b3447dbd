#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Sprite;
struct RuneTable;

std::string RuneSprite(const RuneTable& rune);

/// A rune in its frame. Add it to the node of a `<runeSlot>`.
class RuneSlot : public Component {
public:
    /// A null rune leaves an empty frame.
    virtual void SetData(const RuneTable* rune);

    const RuneTable* m_pRNT = nullptr;
    Label* m_ItemCntLabel = nullptr;

protected:
    void Awake() override;

private:
    Sprite* m_GradeBG = nullptr;
    Sprite* m_ItemImageSprite = nullptr;
    Label* m_EnchantLabel = nullptr;
};

/// A rune with its name, which counts those just made instead of those owned. It needs a named `<runeSlot>`.
class RuneSlot2 : public RuneSlot {
public:
    void SetData(const RuneTable* rune) override;

private:
    void Awake() override;

    Label* m_ItemNameLabel = nullptr;
};

}  // namespace crownlane
