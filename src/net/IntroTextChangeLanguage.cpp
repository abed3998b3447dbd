/*
 * Gives a sprite its picture by the language selected at the moment the component starts.
 */
#include "net/IntroTextChangeLanguage.h"

#include "base/Numbers.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "net/UserData.h"

namespace crownlane {

void IntroTextChangeLanguage::OnStart() {
    const std::array pictures{m_Sprite_Kor, m_Sprite_Eng, m_Sprite_Jap};
    const int language = Main::m_UserData->m_SelectedLanguageIndex;
    Sprite* pSP = GetNode().Get<Sprite>();
    // An index outside 0 to 2, or a node without a sprite, changes nothing.
    if (pSP && InRange(language, pictures)) pSP->SetSprite(pictures[language]);
}

}  // namespace crownlane
