#pragma once

#include <array>
#include <string_view>

#include "frame/Window.h"
#include "shop/TalkScriptReader.h"

namespace crownlane {

class Label;
class Sprite;

/// Decides what happens when a talk ends.
enum class TalkType { Intro, StageIntro, StageEnd, Tutorial, FirstLobbyTalk, TutorialTalk };

/// One side of the talk window.
struct TalkWindowRightFace {
    void ShowWindow(bool show) const;
    bool isShow() const;

    Node* m_Root = nullptr;
    Sprite* m_Face = nullptr;
    Label* m_CharName = nullptr;
    Label* m_Speech = nullptr;
};

/// Plays a scripted conversation.
class TalkWindowManager : public Window {
public:
    TalkWindowManager() : Window("TalkWindow") {}

    void InitGUI() override;
    /// An empty script ends the talk at once.
    void OpenWindow(TalkType type, const TalkScript& script);
    /// Breaks the talk off, without what follows its end.
    void CloseWindow() override;
    void ShowNextSpeech();
    /// Reports what the player did. A tap, "mouseclick", passes any speech; no other action does.
    void SetTalkPassAction(std::string_view action);

private:
    using Window::OpenWindow;
    void Update() override;
    void ShowSpeech(const TalkWindowState& state);
    /// An unknown speaker has no face.
    static void AttachFaceObj(int charIndex, Sprite& holder);
    void ShowAnimation(const TalkWindowState& state);
    void EndTalk();

    std::array<TalkWindowRightFace, 2> m_TalkWindowRightFace;
    Node* m_TalkBoxFrameObj = nullptr;
    Node* m_AnimationRoot = nullptr;
    TalkScriptReader m_Reader;
    TalkType m_TalkType = TalkType::Intro;
    bool m_TalkPass = false;
    /// Seconds until a repeating battle's talk passes by itself.
    float m_ClickInterval = 0;
};

}  // namespace crownlane
