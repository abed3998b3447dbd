/*
 * Shows the princess or the pet beside the party: a figure, a name and a balloon. Both hand their
 * table's model and localized name to Show, which also drops the lines of the companion before.
 */
#include "lobby/party/LobbyCostumInfo.h"

#include "base/Format.h"
#include "engine/figure/Figure.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/data/DeckRules.h"
#include "tables/data/HeroRecords.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

void LobbyCostumInfo::Awake() {
    // Unlike in a party slot, the model and the name label must exist.
    m_Figure = GetNode().Find("Model")->FindBelow<Figure>();
    m_NameLabel = GetNode().Find("CharNameLabel")->Get<Label>();
    m_Balloon = &GetNode().Add<TalkBalloon>();
}

void LobbyCostumInfo::Show(std::string_view model, std::string_view name) {
    m_Balloon->Silence();
    m_NameLabel->SetText(name);
    if (model.empty()) return m_Figure->Clear();
    m_Figure->Load(model);
}

void LobbyPrincessCostumInfo::SetData(const MaterialMixTable& dress) {
    constexpr int kDressesPerStar = 2;
    // Integer division puts two dresses on each star: the first and second give 1, the third and
    // fourth give 2.
    const int stars = (dress.m_iIndex - kFirstPrincessCostume) / kDressesPerStar + 1;
    GetNode().Find("StarSprite")->Get<Sprite>()->SetSprite(Format("ui_star{0:00}", stars));
    Show(dress.m_ItemImageFileName, dress.m_ItemName[Main::m_UserData->m_SelectedLanguageIndex]);
}

void LobbyPetCostumInfo::SetData(const PetTable& pet) {
    Show(pet.m_PetModelName, pet.m_Name[Main::m_UserData->m_SelectedLanguageIndex]);
}

}  // namespace crownlane
