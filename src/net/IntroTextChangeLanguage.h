#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace crownlane {

/// Gives the sprite on its node the picture of the display language.
class IntroTextChangeLanguage : public Component {
public:
    std::string m_Sprite_Kor;
    std::string m_Sprite_Eng;
    std::string m_Sprite_Jap;

private:
    void OnStart() override;
};

}  // namespace crownlane
