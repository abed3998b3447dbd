#pragma once

namespace crownlane {

/// The role of a hero cell or a party slot. A `...List` is a window's candidates, and its partner the chosen heroes.
enum class InnCharListSlotOpenType {
    SelectedCharSlot,
    InnSelectedCharSlot,
    Inven,
    Collection,
    Lobby,
    EnchantResourceList,
    EnchantResource,
    UpGradeResourceList,
    UpgradeResource,
    OtherUserMasterChar,
    SellHero,
    SellHeroList,
    EnchantOptionResourcesList,
    EnchantOptionResources,
    DefaultGradeUpList,
    DefaultGradeUpresources,
    StoreHouse,
    DeckRecom,
    DeckCharList,
    EnchantLevelList,
    EnchantLevelResources,
};

}  // namespace crownlane
