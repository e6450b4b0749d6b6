/*
 * Tests two windows through the real window manager and resource facade: the effects shown above
 * every window, and the skill video player. Each fixture registers the facade, adds small
 * in-memory assets and points the config hooks at its own config objects; tearing down unregisters
 * them again. The tests then play something, step a number of frames of known length and look at
 * the effect list, the written video file or the texts shown.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app/GameTime.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/FileUtil.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Time.h"
#include "engine/media/ParticleSystem.h"
#include "engine/testing/TemplateBuilder.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"
#include "ui/common/SkillVideoPlayUI.h"
#include "ui/common/TopEffectUI.h"
#include "ui/common/WidgetTestUtil.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame::WidgetTest {
namespace {

class TopEffectTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Effects by path come through the resource facade.
        WukGame::XResCacheMgr::ResetForTests();
        WukGame::XResource::EnableGoPoolRecycle = false;
        WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
        effect.ID = 9;
        // A particle burst, to see the effect play on while the game stands still.
        Engine::Testing::TemplateBuilder("TopTestEffect")
            .Component("", "ParticleSystem", {{"playOnAwake", false}})
            .AddToResources("Effect/TopTestEffect");
        effect.EffectPath = "Effect/TopTestEffect";
        effect.DurTime = 2;
        effect.Scale = 1.5f;
        // The hook hands out a pointer to the fixture's own config, so changing the member changes
        // what the window reads. Id 9 is the one id with a config; others give null.
        CommonWidgetHooks::commonEffectConfig = [this](uint32_t id) -> const ResDef::CommonEffectConfig* {
            return id == effect.ID ? &effect : nullptr;
        };
    }
    // The time scale is global and one test sets it to 0, so it goes back to 1 before the rest is
    // taken down.
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        WidgetFixture::TearDown();
        WukGame::DResources::Unregist();
        WukGame::XResCacheMgr::ResetForTests();
    }
    // The manager may know the window before it has been created, as it is shown asynchronously;
    // until then this gives null and Playing() counts 0.
    TopEffectUI* Window() {
        TopEffectUI* w = Mgr().GetWindow<TopEffectUI>();
        return w && w->IsCreated() ? w : nullptr;
    }
    size_t Playing() {
        TopEffectUI* w = Window();
        return w ? w->Effects().size() : 0;
    }
    ResDef::CommonEffectConfig effect;
};

// The same source and id play once, different sources play side by side, and an empty source is
// not checked for repeats, so the third case counts two.
TEST_F(TopEffectTest, ASourceKeepsOneEffectFromStacking) {
    struct Case {
        const char* first;
        const char* second;
        size_t playing;
    } cases[] = {{"A", "A", 1}, {"A", "B", 2}, {"", "", 2}};
    for (const Case& c : cases) {
        TopEffectUIMgr::Instance().PlayUIEffect(9, {10, 20, 0}, c.first);
        TopEffectUIMgr::Instance().PlayUIEffect(9, {10, 20, 0}, c.second);
        EXPECT_EQ(Playing(), c.playing) << c.first << c.second;
        // 150 frames of 0.02 s make 3 s, past the configured 2 s, so the list is empty again
        // before the next case. Leftover effects would add to its count.
        Frames(150, 0.02f);
        EXPECT_EQ(Playing(), 0u);
    }
    // An id without a config plays nothing; the window stays.
    TopEffectUIMgr::Instance().PlayUIEffect(10, {}, "");
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(TopEffectTest, EffectsEndOnUnscaledTimeAlsoInAPause) {
    TopEffectUIMgr::Instance().PlayUIEffect(9, {10, 20, 0}, "A");
    ASSERT_EQ(Playing(), 1u);
    const TopEffectData& e = Window()->Effects()[0];
    EXPECT_FLOAT_EQ(e.go->localPosition().x, 10);
    ASSERT_NE(e.go->m_GoObj(), nullptr);
    EXPECT_FLOAT_EQ(e.go->m_GoObj()->transform()->localScale().x, 1.5f) << "the configured scale";
    auto* layer = e.go->m_GoObj()->GetComponent<WukGame::UIEffectSortingLayer>();
    ASSERT_NE(layer, nullptr) << "the UI sorting layer";
    EXPECT_EQ(layer->m_sortOrder, 0);
    auto* particles = e.go->m_GoObj()->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // Paused only after the effect has started. From here scaled time stands still, so the
    // particles move on only if the window steps them itself.
    Engine::Time::SetTimeScale(0);
    Frames(50, 0.02f);
    EXPECT_GT(particles->time(), 0.5f) << "the effect plays on unscaled time during the pause";
    // With the 50 frames before, 95 frames make 1.9 s and the effect is still there; 10 more make
    // 2.1 s, past its 2 s. The margin of 0.1 s on both sides keeps the check off the exact end.
    Frames(45, 0.02f);
    EXPECT_EQ(Playing(), 1u);
    Frames(10, 0.02f);
    EXPECT_EQ(Playing(), 0u);
}

class SkillVideoTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        WukGame::XResCacheMgr::ResetForTests();
        WukGame::XResource::EnableGoPoolRecycle = false;
        WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
        // A file service may already be registered. The fixture adds one only when there is none
        // and remembers that in ownFiles, so that TearDown removes no service it did not put
        // there.
        if (!WukGame::DFileUtil::GetImp()) {
            WukGame::DFileUtil::RegistImp(std::make_unique<WukGame::FileUtilImp>());
            ownFiles = true;
        }
        // The version becomes part of the written file's name: "Video/skill_101" with "7" gives
        // "skill_101_7.mp4".
        WukGame::BaseConfigInfo::AbVersion = "7";
        video.VideoID = 3;
        video.VideoPath = "Video/skill_101";
        // This config has an id but no path, which is a different case from an id without a
        // config.
        empty.VideoID = 4;
        CommonWidgetHooks::videoConfig = [this](int32_t id) -> const ResDef::VideoConfig* {
            if (id == video.VideoID) return &video;
            if (id == empty.VideoID) return &empty;
            return nullptr;
        };
        Engine::Resources::AddFile("Video/skill_101.bytes", std::string_view("MP4BYTES"));
        // The player's target texture, which the window's template names.
        Engine::Resources::AddFile("Media/Video/SkillVideoTarget.rendertexture.json", std::string_view(R"({"width":960,"height":540})"));
    }
    void TearDown() override {
        WukGame::DResources::Unregist();
        if (ownFiles) WukGame::DFileUtil::Unregist();
        WukGame::XResCacheMgr::ResetForTests();
        WukGame::BaseConfigInfo::AbVersion.clear();
        WidgetFixture::TearDown();
    }
    SkillVideoPlayUI* Open() {
        SkillVideoPlayUI* w = Mgr().ShowWindow<SkillVideoPlayUI>(false);
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Reads the whole file in binary mode, so the bytes compare exactly. A file that does not
    // exist gives an empty string, not an error.
    static std::string Written(const std::string& name) {
        std::ifstream in(Engine::Application::persistentDataPath() + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    ResDef::VideoConfig video;
    ResDef::VideoConfig empty;
    bool ownFiles = false;
};

TEST_F(SkillVideoTest, AVideoIsWrittenBesideTheGameAndLoops) {
    SkillVideoPlayUI* w = Open();
    w->TryPlayVideo(3);
    // The video's asset is loaded and written over the following frames, so the checks wait for
    // them.
    Frames(3);
    EXPECT_FALSE(w->IsLoading());
    EXPECT_EQ(SkillVideoPlayUI::VideoFileName("Video/skill_101"), "skill_101_7.mp4");
    EXPECT_EQ(Written("skill_101_7.mp4"), "MP4BYTES");
    EXPECT_EQ(w->m_videoPlayer->url(), Engine::Application::persistentDataPath() + "/skill_101_7.mp4");
    EXPECT_TRUE(w->m_videoPlayer->isLooping());
    EXPECT_FALSE(Shown(w->m_textLoding));
    EXPECT_FALSE(Shown(w->m_textNoVideo));
    // Played again, the file is written over.
    Engine::Resources::AddFile("Video/skill_101.bytes", std::string_view("NEWER"));
    // The resource cache is reset so that the second play loads the replaced asset and not the one
    // kept from the first. This play also goes by path, where the first went by config id; both
    // lead to the same file name.
    WukGame::XResCacheMgr::ResetForTests();
    w->TryPlayVideo("Video/skill_101");
    Frames(3);
    EXPECT_EQ(Written("skill_101_7.mp4"), "NEWER");
}

// The played video draws into the player's target texture; the window gives that texture back when it goes.
TEST_F(SkillVideoTest, ClosingTheWindowReleasesThePlayersTargetTexture) {
    SkillVideoPlayUI* w = Open();
    ASSERT_NE(w->m_videoPlayer, nullptr);
    // The test keeps its own reference, so the texture can still be asked for its state once the
    // window is gone. The later checks tell the two apart: the object is still there, but what it
    // had created is released.
    Engine::Ref<Engine::RenderTexture> target(w->m_videoPlayer->targetTexture());
    ASSERT_TRUE(target);
    w->TryPlayVideo(3);
    Frames(6);
    ASSERT_TRUE(w->m_videoPlayer->isPlaying());
    EXPECT_TRUE(target->IsCreated());
    w->Close();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<SkillVideoPlayUI>(), nullptr);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->IsCreated());
}

// An unknown id returns early and leaves the text hidden, while an empty path or an absent asset
// shows it. An id of -1 marks the case that plays by path. Each case opens and closes its own
// window, so a text shown by one cannot carry over to the next.
TEST_F(SkillVideoTest, MissingVideosShowTheNoVideoText) {
    struct Case {
        const char* name;
        int32_t id;
        bool noVideo;
    } cases[] = {{"no config keeps the window as it was", 99, false},
                 {"an empty path", 4, true},
                 {"a missing asset", -1, true}};
    for (const Case& c : cases) {
        SkillVideoPlayUI* w = Open();
        if (c.id < 0) {
            w->TryPlayVideo("Video/none");
        } else {
            w->TryPlayVideo(c.id);
        }
        Frames(3);
        EXPECT_EQ(Shown(w->m_textNoVideo), c.noVideo) << c.name;
        w->Close();
        Frame();
    }
    // Missing assets are the resource facade's errors.
    log().Clear();
}

TEST_F(SkillVideoTest, AVideoArrivingAfterTheWindowWentDoesNothing) {
    SkillVideoPlayUI* w = Open();
    // Another test writes the same file name, so a copy left on disk would make the last check
    // fail. Removing a file that does not exist is no error.
    std::filesystem::remove(Engine::Application::persistentDataPath() + "/skill_101_7.mp4");
    w->TryPlayVideo(3);
    // Closed before a single frame has run, so the load finishes, if at all, with the window
    // already closed. The absent file shows that the late result was dropped.
    w->Close();
    Frames(3);
    EXPECT_FALSE(std::filesystem::exists(Engine::Application::persistentDataPath() + "/skill_101_7.mp4"));
}

}  // namespace
}  // namespace KyvGame::WidgetTest
