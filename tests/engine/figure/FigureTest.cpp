/*
 * Tests animated figures and particle effects, partly over all the content files. Time is moved by
 * the scene, while Painting stands in for the screen and records what a drawable would paint at
 * that moment. Events reach m_Events through the figure's handler without any drawing, so timing
 * and appearance are checked apart. Since a Painting is a snapshot, two of them taken around a
 * call show what the call changed.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "base/Files.h"
#include "engine/draw/Picture.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureTemplates.h"
#include "engine/figure/Particles.h"
#include "engine/ports/Canvas.h"
#include "tests/support/TestScene.h"

namespace crownlane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// What one drawable paints at this moment.
struct Painting final : Canvas {
    // Drawing happens in the constructor body, when the lists below already exist. The drawable
    // paints straight into this object, and nothing is recorded later.
    explicit Painting(Drawable& drawable) { drawable.Draw({*this, {}}); }

    void DrawPicture(const PictureDraw& draw) override {
        m_Names.push_back(draw.m_Picture.m_Name);
        // Boxes are kept after the transform, so moves and poses show up in them and not only the
        // size of a picture.
        m_Boxes.push_back(draw.m_ToScreen.Apply(draw.m_Box));
        m_Blends.push_back(draw.m_Blend);
    }
    void Clear(Color) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void FillRect(const Rect&, const Affine&, Color) override {}
    void DrawText(const TextBlock&, Vec2, const Affine&, Color) override {}
    void BeginBlur() override {}
    void Blur() override {}
    bool RepeatBlur() override { return false; }
    bool IsCatchingUp() const override { return false; }

    std::vector<std::string> m_Names;
    std::vector<Rect> m_Boxes;
    std::vector<Blend> m_Blends;
};

std::vector<std::string> NamesIn(std::string_view folder) {
    std::vector<std::string> names;
    // The order of a directory walk is unspecified, so callers must not rely on the order of the
    // names. Folders inside are skipped.
    for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / folder)) {
        if (file.is_regular_file()) names.push_back(file.path().stem());
    }
    return names;
}

struct FigureTest : TestScene, testing::Test {
    // The handler is set in the body, after m_Events has been built. TestScene is a base, so
    // Root() is ready when m_Figure is made.
    FigureTest() {
        m_Figure.Load("bram");
        m_Figure.OnEvent([this](std::string_view name) { m_Events.emplace_back(name); });
    }

    Figure& m_Figure = Root().AddChild("Figure").Add<Figure>();
    std::vector<std::string> m_Events;
};

TEST_F(FigureTest, EveryFigureHasAllStatesAndEveryAttackSendsItsEventsWithoutBeingDrawn) {
    const std::vector<std::string> names = NamesIn("figures");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_THAT(names, Not(IsEmpty()));
    for (const std::string& name : names) {
        ASSERT_TRUE(m_Figure.Load(name)) << name;
        EXPECT_TRUE(m_Figure.HasState("run") && m_Figure.HasState("die")) << name;
        for (const char* state : {"attack1", "attack2", "attack3", "skill"}) {
            m_Events.clear();
            m_Figure.Restart(state);
            // Two seconds cover the whole clip, so the figure must also have returned to idle by
            // itself.
            Play(2);
            EXPECT_THAT(m_Events, ElementsAre("AttackEvent", "AttackEndEvent")) << name << ' ' << state;
            EXPECT_EQ(m_Figure.State(), "idle");
        }
    }
}

TEST_F(FigureTest, AnInterruptedClipSendsNoMoreEvents) {
    m_Figure.Play("attack1");
    Frames(2);
    // After two frames no event has fallen due yet. From here the attack is only being faded out,
    // and it must stay silent although its time would come during the fade.
    m_Figure.CrossFade("run", 1);
    Play(2);
    EXPECT_THAT(m_Events, IsEmpty());

    // Both events fall due in one frame, and the first one's handler leaves the clip.
    m_Figure.OnEvent([this](std::string_view name) {
        m_Events.emplace_back(name);
        m_Figure.Play("die");
    });
    // At a hundred times the speed the clip is over within a frame. The new handler replaces the
    // fixture's, so each event is still noted once.
    m_Figure.SetSpeed(100);
    m_Figure.Play("attack1");
    Frames(3);
    EXPECT_THAT(m_Events, ElementsAre("AttackEvent"));
    EXPECT_EQ(m_Figure.State(), "die");
    EXPECT_FALSE(m_Figure.IsActing());
}

TEST_F(FigureTest, PlayGoesOnWhereRestartBeginsAgainAndSpeedScalesTime) {
    const auto framesToHit = [this](const std::function<void(Figure&, std::string_view)>& ask, float speed) {
        m_Events.clear();
        // Going through idle first makes attack1 begin at its start in each measurement.
        m_Figure.Play("idle");
        m_Figure.SetSpeed(speed);
        int frames = 0;
        // The limit of 100 ends the loop when no event ever comes, and 100 is then the answer.
        for (; m_Events.empty() && frames < 100; ++frames) {
            ask(m_Figure, "attack1");
            Frames(1);
        }
        return frames;
    };
    const int usual = framesToHit(&Figure::Play, 1);
    EXPECT_NEAR(framesToHit(&Figure::Play, 2), usual / 2.0, 1);
    // A restart on each frame throws the clip back before it can reach the event, while repeated
    // Play calls leave a running clip alone.
    EXPECT_EQ(framesToHit(&Figure::Restart, 1), 100);
}

TEST_F(FigureTest, ACrossFadeStartsFromThePoseThatWasLeft) {
    Frames(5);
    const Painting before(m_Figure);
    m_Figure.CrossFade("run", 0.5f);
    // No time has passed since the cross-fade began, so the picture must still stand where it was.
    // With a fade of 0 the new pose shows at once.
    EXPECT_NEAR(Painting(m_Figure).m_Boxes.back().m_Min.x, before.m_Boxes.back().m_Min.x, 0.01);
    m_Figure.CrossFade("run", 0);
    EXPECT_NE(Painting(m_Figure).m_Boxes.back(), before.m_Boxes.back());
}

TEST_F(FigureTest, AStillFigureTakesTheSamePosesInEveryLoopHoweverLateItsFramesAre) {
    const auto posesIn = [this](int frames) {
        std::set<std::vector<float>> poses;
        for (int frame = 0; frame < frames; ++frame) {
            // Frames early and late, as a real window's are.
            m_Scene.Step(kFrameSeconds * (frame % 3 == 0 ? 1.3f : 0.86f));
            std::vector<float> corners;
            for (const Rect& box : Painting(m_Figure).m_Boxes) {
                corners.insert(corners.end(), {box.m_Min.x, box.m_Min.y, box.m_Max.x, box.m_Max.y});
            }
            poses.insert(std::move(corners));
        }
        return poses.size();
    };
    constexpr int kLoopFrames = 84;  // the idle clip's 2.8 s
    // Of the 336 frames in four loops more than 252 must differ. When still, the figure may show
    // at most 85 poses over the same span, so the loops have to share them.
    EXPECT_GT(posesIn(4 * kLoopFrames), 3 * kLoopFrames);
    m_Figure.SetStill(true);
    EXPECT_LE(posesIn(4 * kLoopFrames), kLoopFrames + 1);
}

TEST_F(FigureTest, WeaponMoodAndMaterialChangeWhatIsPainted) {
    m_Figure.SetWeapon("held_weapon_1");
    m_Figure.SetMaterial(FigureMaterial::Hide);
    m_Figure.Play("die");
    const Painting painting(m_Figure);
    EXPECT_THAT(painting.m_Names, testing::IsSupersetOf({"held_weapon_1", "bram.head.out"}));
    EXPECT_THAT(painting.m_Names, Not(Contains("bram.weapon.")));
    EXPECT_THAT(painting.m_Blends, testing::Each(Blend::Silhouette));

    // Loading again undoes the weapon set above, and the figure's own one is back.
    m_Figure.Load("bram");
    EXPECT_THAT(Painting(m_Figure).m_Names, Contains("bram.weapon."));
}

TEST_F(FigureTest, FitsWideAndTallFiguresOnTheFloorOfABox) {
    // The box is set once and holds for the figures loaded after it.
    m_Figure.FitInto({100, 120});
    for (const char* name : {"pip", "ninetails", "pet_chick"}) {
        m_Figure.Load(name);
        const Rect rest = m_Figure.RestBounds();
        // The box is centred on the origin, so its floor is at -120 / 2 = -60 and its sides are at
        // 50 to the left and right. The last check asks that the figure touches the limit in width
        // or height and is not merely small enough.
        EXPECT_NEAR(rest.m_Min.y, -60, 0.01) << name;
        EXPECT_LE(std::max(-rest.m_Min.x, rest.m_Max.x), 50.01) << name;
        EXPECT_NEAR(std::max(rest.Size().x / 100, rest.Size().y / 120), 1, 0.001) << name;
    }
}

TEST_F(FigureTest, UnknownNamesAnswerThatTheyDoNotExist) {
    Templates templates;
    AddFigureTemplates(templates);
    EXPECT_TRUE(templates.Instantiate("wren", Root())->Get<Figure>());
    EXPECT_TRUE(templates.Instantiate("heal", Root())->Get<Particles>());
    // The last name would lead to an existing figure if it were used as a path, but it is not a
    // figure's name and is refused.
    for (const char* name : {"", "nobody", "../figures/bram"}) {
        EXPECT_EQ(templates.Instantiate(name, Root()), nullptr);
        EXPECT_FALSE(m_Figure.Load(name));
        // The failed load has also dropped bram, so playing a state is harmless and paints
        // nothing.
        m_Figure.Play("run");
        Frames(1);
        EXPECT_THAT(Painting(m_Figure).m_Names, IsEmpty());
    }
}

struct ParticlesTest : TestScene, testing::Test {
    Particles& m_Effect = Root().AddChild("Effect").Add<Particles>();
};

TEST_F(ParticlesTest, RestartsWhenShownAgainAndSoundsOnlyOnceItHasAVolume) {
    m_Effect.Load("heal");
    Play(2);
    EXPECT_FALSE(m_Effect.IsPlaying());
    EXPECT_THAT(Painting(m_Effect).m_Names, IsEmpty());

    m_Effect.SetSoundVolume(0.6f);
    m_Effect.SetActive(false);
    m_Effect.SetActive(true);
    EXPECT_THAT(Painting(m_Effect).m_Names, Not(IsEmpty()));
    // The first run had no volume yet and left no sound, so only the one after showing the effect
    // again is in the list.
    EXPECT_THAT(m_Ports.m_Effects, ElementsAre("Heal"));

    m_Effect.Load("guard");
    Play(10);
    EXPECT_THAT(Painting(m_Effect).m_Names, Contains("fx_bubble"));
}

TEST_F(ParticlesTest, EveryEffectPaintsWithinItsBoundsAndLeavesTheGamesChanceAlone) {
    // This is a copy of the generator. If an effect drew even one number from the game's own, the
    // two would be out of step at the end and their next numbers would differ.
    Random untouched = m_Ports.m_Random;
    for (const std::string& name : NamesIn("effects")) {
        ASSERT_TRUE(m_Effect.Load(name)) << name;
        Frames(4);
        const Painting painting(m_Effect);
        EXPECT_EQ(painting.m_Boxes.empty(), name == "EmptyArrow") << name;
        // Only the centre has to lie within the bounds; a picture may reach over the edge.
        for (const Rect& box : painting.m_Boxes) EXPECT_TRUE(m_Effect.Bounds().Contains(box.Centre())) << name;
    }
    EXPECT_EQ(m_Ports.m_Random.Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

}  // namespace
}  // namespace crownlane
