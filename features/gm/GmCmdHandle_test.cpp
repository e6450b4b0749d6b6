/*
 * Checks the GM word table without opening the console or running a battle. Battle words are
 * tested through the text they would send, client words by running a line on a fresh registry and
 * reading the switch, counter, save record or event it should change. Registry builds that
 * registry for a build with or without the SDK, and the platform state must be set before the
 * words are registered. Bench count, profile level, player data and saved flags are shared between
 * tests, so the fixture or the test itself has to account for them.
 */
#include "features/gm/GmCmdHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/util/WukPlatform.h"
#include "features/gm/ClientGm.h"
#include "features/gm/DebugTools.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

// Being an EventOwner lets the fixture itself own the listeners that a test adds.
class GmCmdTableTest : public UiTest::UiFrameworkFixture, public EventOwner {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        StartUISys();
        auto player = std::make_unique<PlayerData>();
        // This id is the 77 that appears first in the expected battle texts below.
        player->roleid = 77;
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    }
    void TearDown() override {
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        ClientSaveData::Instance().Clear();
        // The hook is removed before Init runs again, so that the platform state is rebuilt
        // without the SDK override.
        CoreHooks::IsSDKVersion = nullptr;
        WukPlatform::Init();
        UISys::Instance().ResetForTests();
        UiFrameworkFixture::TearDown();
    }
    // A registry with the table, built as in a build with or without the SDK.
    std::unique_ptr<ClientGm> Registry(bool sdk) {
        // The order counts: the hook feeds WukPlatform::Init, and the registry's Init then decides
        // by the platform state whether to register words.
        CoreHooks::IsSDKVersion = [sdk] { return sdk; };
        WukPlatform::Init();
        auto gm = std::make_unique<ClientGm>();
        gm->Init();
        return gm;
    }
};

TEST_F(GmCmdTableTest, BattleWordsCarryTheRoleIdFirst) {
    struct Case {
        const char* word;
        std::vector<std::string> params;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"addbuff", {"1001", "5"}, "addbuff 77 1001 5"},
        {"rmvbuff", {"3", "4"}, "addbuff 77 3 4"},  // removal travels as the adding word
        {"win", {}, "win 77"},
        {"wave", {"2"}, "wave 77 2"},
    };
    for (const Case& c : cases) {
        const GmCmdHandle::BattleWord* found = nullptr;
        // Wrapping one side in std::string compares the characters; two const char pointers would
        // compare addresses.
        for (const auto& w : GmCmdHandle::BattleWords())
            if (c.word == std::string(w.word)) found = &w;
        ASSERT_NE(found, nullptr) << c.word;
        // Uses BuildText instead of Dispatch, so the text can be checked without a battle to
        // receive it.
        EXPECT_EQ(BattleCoreGmWrap(found->battleWord).BuildText(GmCmdHandle::BattleParams(c.params)), c.text);
    }
    EXPECT_EQ(GmCmdHandle::BattleWords().size(), 26u);
}

TEST_F(GmCmdTableTest, ConvertedPositionsAreSentAsHundredfoldWholeNumbers) {
    struct Case {
        std::vector<std::string> params;
        const char* text;
    };
    // Positions 1 and 2 are converted, while the 77 at position 0 passes unchanged. 1e12 times 100
    // is far above the 32-bit limit and is held there. "abc" empties the whole text although the
    // "1" after it is a fine number.
    const std::vector<Case> cases = {
        {{"77", "1.5", "2.999"}, "hp 77 150 299"},
        {{"77", "-0.019", "3"}, "hp 77 -1 300"},  // toward zero
        {{"77", "1e12", "0"}, "hp 77 2147483647 0"},
        {{"77", "abc", "1"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BattleCoreGmWrap("hp", {1, 2}).BuildText(c.params), c.text);
}

TEST_F(GmCmdTableTest, ClientWordsFlipSwitchesAndSetCounts) {
    std::unique_ptr<ClientGm> gm = Registry(false);
    EXPECT_TRUE(gm->HasCmd("gc"));
    EXPECT_TRUE(gm->HasCmd("ShowHideBattleGm"));
    std::vector<bool> shows;
    GameEvent::AddListener(IBattleUI_Event::ShowBattleGmUI(), EventListener::Callable(this, [&shows](bool show) { shows.push_back(show); }));
    int debugUiChanges = 0;
    GameEvent::AddListener(ICommUI_Event::OnGMBattleDebugUIStateChange(), EventListener::Callable(this, [&debugUiChanges] { ++debugUiChanges; }));

    gm->HandleClientGM("bt 500");
    EXPECT_EQ(PerformBenchSys::Instance().m_testCount, 500) << "set with the console closed";
    // A parameter that is not a number must leave the earlier 500 in place.
    gm->HandleClientGM("bt x");
    EXPECT_EQ(PerformBenchSys::Instance().m_testCount, 500);
    gm->HandleClientGM("tp 3");
    EXPECT_EQ(WukProfiler::m_profileLevel, 3);
    // The bare word sets -1, which differs from the 3 set just before, so the change is visible.
    gm->HandleClientGM("tp");
    EXPECT_EQ(WukProfiler::m_profileLevel, -1);
    gm->HandleClientGM("DebugNScreen");
    EXPECT_TRUE(gm->debugNotchScreen);
    gm->HandleClientGM("DebugWXScreen");
    // The second run flips the switch back, so the pair ends where it began.
    gm->HandleClientGM("DebugWXScreen");
    EXPECT_FALSE(gm->debugWXScreen);
    gm->HandleClientGM("HideBattleDebugUI");
    EXPECT_TRUE(gm->HideBattleDebugUI);
    EXPECT_EQ(debugUiChanges, 1);
    gm->HandleClientGM("ShowHideBattleGm");
    // The registry starts with the battle GM hidden, so the first run shows it and saves 0, and
    // the second hides it and saves 1.
    EXPECT_FALSE(gm->HideBattleGm);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<CommFlagSaveData>().HideBattleGm, 0);
    gm->HandleClientGM("ShowHideBattleGm");
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<CommFlagSaveData>().HideBattleGm, 1);
    // The event carries "show", the opposite of the hide flag, hence true for the first run and
    // false for the second.
    EXPECT_EQ(shows, (std::vector<bool>{true, false}));
    EXPECT_TRUE(gm->SaveBattleRecord) << "no word changes it";
    gm->HandleClientGM("SaveBattleRecord");
    EXPECT_TRUE(gm->SaveBattleRecord);
}

TEST_F(GmCmdTableTest, TheTableHoldsFiftyWords) {
    std::unique_ptr<ClientGm> gm = Registry(false);
    const std::vector<std::string> clientWords = {
        "gc", "snap", "snapcmp", "testlua", "bloom", "bias", "soft", "testcort", "tp", "bt", "ut_timer", "testbattle",
        "start", "SaveBattleRecord", "visitbattle", "DebugNScreen", "DebugWXScreen", "HideBattleDebugUI", "seeattr",
        "testnotify", "level", "seegpskill", "seebuff", "ShowHideBattleGm"};
    for (const std::string& word : clientWords) EXPECT_TRUE(gm->HasCmd(word)) << word;
    for (const auto& w : GmCmdHandle::BattleWords()) EXPECT_TRUE(gm->HasCmd(w.word)) << w.word;
    // 24 client words and 26 battle words make 50. The exact count also catches a word used in
    // both tables, which would be registered once and lower the total.
    EXPECT_EQ(gm->CmdCount(), 50u) << "no word beyond the two tables";
    EXPECT_FALSE(gm->HasCmd("ShowHideBattleContent"));
}

TEST_F(GmCmdTableTest, AnSdkBuildHasNoClientWords) {
    std::unique_ptr<ClientGm> gm = Registry(true);
    for (const char* word : {"gc", "bt", "addbuff", "ShowHideBattleGm"}) EXPECT_FALSE(gm->HasCmd(word)) << word;
    // Other tests may have set this shared count, so the check is against its present value.
    const int before = PerformBenchSys::Instance().m_testCount;
    gm->HandleClientGM("bt 9");
    EXPECT_EQ(PerformBenchSys::Instance().m_testCount, before);
    EXPECT_EQ(LogCount("ClientGM:bt 9 param count: 1"), 1) << "the line is only logged";
}

TEST_F(GmCmdTableTest, HeroReportWithoutHeroesIsTheHeading) {
    EXPECT_EQ(GmCmdHandle::HeroAttrReport(), std::optional<std::string>("英雄属性信息：\n"));
}

TEST_F(GmCmdTableTest, MemoryDumpsAreEmpty) {
    // The start values are not zero, so the zeros below show that the call wrote both of them.
    size_t own = 7, total = 9;
    MemorySnapshotUtil::GetTableSize(nullptr, own, total);
    EXPECT_EQ(own, 0u);
    EXPECT_EQ(total, 0u);
}

}  // namespace
}  // namespace KyvGame
