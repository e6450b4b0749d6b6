/*
 * Runs the headless player against the real popup and its roll animation, frame by frame. The
 * fixture loads the animation files and points the UI hooks at one config and one battle record
 * held as members; Play then alternates a frame with a Step. One test follows the roll to a closed
 * popup, the other halts the animator to reach the time limit.
 */
#include "app/KeptSkillPlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/Asset.h"
#include "engine/media/Animation.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/KeepSkillUI.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

// The shipped popup, its roll and a kept-skill record, before the headless player.
class KeptSkillPlayTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // Without the variable, the animation files are looked up from the working directory.
        const char* src = std::getenv("GC_SOURCE_DIR");
        for (const char* file : {"ui_keepskill_roll.controller.json", "ui_keepskill_roll.anim.json"}) {
            std::ifstream in(std::filesystem::path(src ? src : ".") / "data/ui/Anim" / file);
            ASSERT_TRUE(in) << file;
            std::stringstream text;
            text << in.rdbuf();
            Engine::Resources::AddFile(std::string("Anim/") + file, text.str());
        }
        kept.GongFaID = 99;
        kept.GongFaDesc = "kept 99";
        record = std::make_shared<net::CSNotifyBattleAfterData>();
        // Two skills are in the list and 99 is the saved one, which the roll is expected to stop
        // on.
        record->SkillCount = 2;
        record->SkillList[0] = 11;
        record->SkillList[1] = 99;
        record->SaveSkillID = 99;
        CommonUiHooks::floatParam = [](int32_t id) { return id == KeepSkillUI::kRangeParam ? 150.0f : 8.0f; };
        // Only 99 has a config; skill 11 gets null.
        ItemWidgetHooks::gongFaConfig = [this](uint32_t id) { return id == 99 ? &kept : nullptr; };
        ItemWidgetHooks::keepSkillData = [this] { return record; };
        // Drops the fixture's reference, after which keepSkillData returns null.
        ItemWidgetHooks::clearKeepSkillData = [this] { record.reset(); };
        StartUISys();
        KeptSkillPlay::Reset();
    }
    void TearDown() override {
        KeptSkillPlay::Reset();
        // The hooks capture this fixture, so they are cleared before it goes away.
        ItemWidgetHooks::ResetAll();
        CommonUiHooks::ResetAll();
        UiFrameworkFixture::TearDown();
    }
    // Frames with a look of the player after each, until it has nothing to do; the frames taken.
    int Play(std::string& stuck, int limit = 1500) {
        int frames = 0;
        while (frames < limit) {
            Frame(1.0f / 60);
            ++frames;
            // Stops on the first look that finds no popup to act on, or once a reason for being
            // stuck is set; that last frame is counted too.
            if (!KeptSkillPlay::Step(stuck) || !stuck.empty()) break;
        }
        return frames;
    }
    ResDef::GamePlayGongFaCfg kept;
    std::shared_ptr<net::CSNotifyBattleAfterData> record;
};

TEST_F(KeptSkillPlayTest, ThePlayerStartsTheRollWaitsForTheCloseHintAndTapsThePopupAway) {
    std::string stuck;
    // With no popup open there is nothing to act on.
    EXPECT_FALSE(KeptSkillPlay::Step(stuck));
    KeepSkillUI::Open();
    Frames(2);
    ASSERT_NE(UiTest::CreatedWindow<KeepSkillUI>(), nullptr);
    const int frames = Play(stuck);
    EXPECT_EQ(stuck, "");
    EXPECT_EQ(Mgr().GetWindow<KeepSkillUI>(), nullptr) << log().Text();
    EXPECT_TRUE(log().Contains("player: the kept-skill popup shows \"kept 99\"; press start")) << log().Text();
    // The text ends at "4." so any time from 4.0 to 4.9 s matches.
    EXPECT_TRUE(log().Contains("player: the roll stopped on kept skill 99 after 4.")) << log().Text();
    // The roll's few seconds, then the tap: the popup is gone a frame or two later.
    EXPECT_GT(frames, 250);
    // At 60 frames a second, the bounds of 250 and 300 frames are about 4.2 s and 5 s.
    EXPECT_LT(frames, 300);
}

TEST_F(KeptSkillPlayTest, ARollThatNeverEndsIsReported) {
    KeepSkillUI::Open();
    Frames(2);
    KeepSkillUI* popup = UiTest::CreatedWindow<KeepSkillUI>();
    ASSERT_NE(popup, nullptr);
    std::string stuck;
    // This first look presses start, which is why the strip must be rolling right after it.
    ASSERT_TRUE(KeptSkillPlay::Step(stuck));
    ASSERT_TRUE(popup->Rolling());
    // A roll whose animator stops never shows the kept slot.
    popup->m_rectContainerAnim->SetEnabled(false);
    // The 20 s limit takes about 1200 frames, which fits within Play's default of 1500.
    Play(stuck);
    EXPECT_EQ(stuck, "the kept-skill roll did not end within 20 s");
    // Step reports the stall without tapping, so the popup is still open.
    EXPECT_NE(Mgr().GetWindow<KeepSkillUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame
