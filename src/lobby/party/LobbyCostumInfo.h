#pragma once

#include "lobby/party/TalkBalloon.h"

namespace crownlane {

class Figure;
struct MaterialMixTable;
struct PetTable;

/// A companion who stands beside the party, with the children "Model", "CharNameLabel" and "Talk".
class LobbyCostumInfo : public Component {
public:
    void SetTalk(std::string_view text, float delay) { m_Balloon->SetTalk(text, delay); }
    /// Removes the figure and its name.
    void CloseWindow() { Show("", ""); }

protected:
    void Awake() override;
    void Show(std::string_view model, std::string_view name);

private:
    Figure* m_Figure = nullptr;
    Label* m_NameLabel = nullptr;
    TalkBalloon* m_Balloon = nullptr;
};

class LobbyPrincessCostumInfo : public LobbyCostumInfo {
public:
    void SetData(const MaterialMixTable& dress);
};

class LobbyPetCostumInfo : public LobbyCostumInfo {
public:
    void SetData(const PetTable& pet);
};

}  // namespace crownlane
