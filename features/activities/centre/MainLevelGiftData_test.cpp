// The main-level gifts over pushed configuration and purchase state: which gifts show, the gift chosen
// after a purchase, the seen list on the device, and a state that comes before its configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/schema/Chapter.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/activities/battle_pass/PassTestUtil.h"
#include "features/activities/centre/MainLevelGiftDataMgr.h"
#include "features/stages/StagesTestHooks.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/PlayerLevelData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {
namespace {

using net::netMacros;

// The managers are singletons that outlive a test, so gifts are cleared both before and after each
// one.
class MainLevelGiftDataTest : public PassTest::PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        // The static initialiser runs once per process. Calling Init() for each test would
        // register the handlers and the level listener again.
        static const bool registered = [] {
            MainLevelGiftNetMgr::Instance().Init();
            MainLevelGiftDataMgr::Instance().Init();
            return true;
        }();
        (void)registered;
        Gifts().OnRoleLogout();
        // Reset separately, because logout leaves the seen list alone.
        Seen() = std::string();
    }
    void TearDown() override {
        Gifts().OnRoleLogout();
        PassFixture::TearDown();
    }
    static MainLevelGiftDataMgr& Gifts() { return MainLevelGiftDataMgr::Instance(); }
    // Returns a reference into the save record, so tests can both seed the text and read what
    // HideRed() wrote.
    static std::optional<std::string>& Seen() { return ClientSaveData::Instance().GetSaveData<ActorSaveData>().MainLevelGiftRed; }
    // Gifts without a level to pass.
    static void Config(const std::vector<uint32_t>& ids) {
        Push(netMacros::CS_CHAPTER_GIFT_CFG_NOTIFY, [&](net::CSPkgBody& b) {
            net::CSChapterGiftCfgNotify& c = *b.ChapterGiftCfgNotify();
            for (uint32_t id : ids) {
                // The count picks the free slot and then moves on, so it always equals the number
                // of entries filled.
                net::CSChapterGiftConfigEntry& e = c.ChapterGiftCfgList[static_cast<size_t>(c.ChapterGiftCfgCnt++)];
                e.GiftID = id;
                e.GiftName = "Gift " + std::to_string(id);
                e.GoodsID = 900 + id;
            }
        });
    }
    // Changes only the ids it names, as a real push does; the others keep their earlier state.
    static void Bought(const std::vector<std::pair<uint32_t, bool>>& states) {
        Push(netMacros::CS_CHAPTER_GIFT_DATA_NOTIFY, [&](net::CSPkgBody& b) {
            net::CSChapterGiftDataNotify& d = *b.ChapterGiftDataNotify();
            for (const auto& [id, bought] : states) {
                net::CSChapterGiftEntry& e = d.ChapterGiftList[static_cast<size_t>(d.ChapterGiftCnt++)];
                e.GiftID = static_cast<int32_t>(id);
                // IsBuy() compares with exactly 1, so 0 stands for not bought.
                e.IsBuy = bought ? 1 : 0;
            }
        });
    }
    // Must use the same root and child name as the manager's own lookup, or it would read a
    // different dot. The root has to be registered, as nothing here tests for null.
    static bool Dot(uint32_t id) {
        return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedMainLevelGiftPage)->GetDynamicChild(id, "RedNoteDynamicItem")->SelfNote();
    }
};

// Parsing and joining are static and touch no stored gifts, so no fixture is needed.
TEST(MainLevelGiftSeenList, ParsesAndWritesDecimalIds) {
    struct Case {
        const char* text;
        std::vector<uint32_t> ids;
    };
    // The cases cover no text, empty pieces, a single id, pieces that are not plain decimals ("x",
    // "-1", "5 "), and a number too large for 32 bits followed by a valid one.
    const Case cases[] = {{"", {}}, {",12,,15", {12, 15}}, {"7", {7}}, {"3,x,4,-1,5 ", {3, 4}}, {"99999999999,8", {8}}};
    for (const Case& c : cases) EXPECT_EQ(MainLevelGiftDataMgr::ParseSeenList(c.text), c.ids) << c.text;
    EXPECT_EQ(MainLevelGiftDataMgr::JoinSeenList({12, 15, 20}), "12,15,20");
    EXPECT_EQ(MainLevelGiftDataMgr::JoinSeenList({}), "");
}

TEST_F(MainLevelGiftDataTest, NextGiftAfterAPurchaseFollowsTheServersOrder) {
    Config({1, 2, 3});
    Bought({{1, false}, {2, false}, {3, false}});
    EXPECT_EQ(Gifts().GetAllShowGiftIds(), (std::vector<uint32_t>{1, 2, 3}));
    // Only gift 2 is named, so 1 and 3 must stay unbought through the merge.
    Bought({{2, true}});
    EXPECT_EQ(Gifts().GetAllShowGiftIds(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(Gifts().GetNextShowGiftIds(2), 3u);
    // Now only 1 is shown. It comes before 3, so the forward search finds nothing and the fallback
    // is used.
    Bought({{3, true}});
    EXPECT_EQ(Gifts().GetNextShowGiftIds(3), 1u) << "nothing follows: the last shown id";
    EXPECT_EQ(Gifts().GetNextShowGiftIds(77), 1u) << "an unknown id gives the last shown id";
    Bought({{1, true}});
    EXPECT_EQ(Gifts().GetNextShowGiftIds(1), 0u);
    // Bought gifts leave the shown list but remain in the full list.
    EXPECT_EQ(Gifts().GetMainLevelGiftDataList().size(), 3u);
    // Looking up an id the server never named finds nothing and adds nothing.
    EXPECT_EQ(Gifts().FindDataByGiftId(55), nullptr);
    EXPECT_EQ(Gifts().FindDataByGiftId(0), nullptr);
    EXPECT_EQ(Gifts().GetMainLevelGiftDataList().size(), 3u);
    ASSERT_NE(Gifts().FindDataByGiftId(2), nullptr);
    EXPECT_TRUE(Gifts().FindDataByGiftId(2)->IsBuy());
    // Unlike the find call above, this lookup adds an entry, which is why the size goes from 3 to
    // 4 below.
    MainLevelGiftData& unknown = Gifts().GetDataByGiftId(55);
    EXPECT_EQ(unknown.GiftId(), 55u);
    EXPECT_EQ(unknown.GetMainLvGiftCfg(), nullptr) << "an unknown id gets an empty gift";
    EXPECT_EQ(unknown.Data(), nullptr);
    EXPECT_EQ(&Gifts().GetDataByGiftId(55), &unknown) << "the empty gift is kept";
    EXPECT_EQ(Gifts().GetMainLevelGiftDataList().size(), 4u);
    EXPECT_EQ(Gifts().GetAllShowGiftIds(), std::vector<uint32_t>{}) << "an empty gift is never shown";
}

TEST_F(MainLevelGiftDataTest, AStateBeforeItsConfigurationIsHeldBackUntilTheConfigurationComes) {
    // The state creates an entry without a configuration, and that alone keeps it off the shown
    // list and its dot dark.
    Bought({{5, false}});
    EXPECT_TRUE(Gifts().GetAllShowGiftIds().empty());
    EXPECT_FALSE(Dot(5));
    Config({5});
    EXPECT_EQ(Gifts().GetAllShowGiftIds(), (std::vector<uint32_t>{5}));
    EXPECT_TRUE(Dot(5)) << "the configuration reruns the dots";
}

// Only a purchase state tells the pages; a configuration push updates the dots and raises nothing.
TEST_F(MainLevelGiftDataTest, OnlyAPurchaseStateRaisesTheUpdate) {
    int updates = 0;
    EventOwner listener;
    // The lambda changes a local counter by reference. The listener is declared after the counter,
    // so it is destroyed first.
    GameEvent::AddListener(IWelfareUI_Event::OnMainLevelGiftDataUpdate(), EventListener::Callable(&listener, [&updates] { ++updates; }));
    Config({1, 2});
    EXPECT_EQ(updates, 0);
    Bought({{1, false}});
    EXPECT_EQ(updates, 1);
    // Gift 2 has a configuration but no purchase state, which counts as not bought.
    EXPECT_TRUE(Dot(2)) << "the configuration still runs the dots";
    Config({3});
    EXPECT_EQ(updates, 1);
}

// Passing the gift's level lights its dot through the level-progress event, with no new notification.
TEST_F(MainLevelGiftDataTest, PassingTheGiftsLevelLightsItsDot) {
    constexpr uint32_t kLevel = 10101;
    // A role made with the level tables behind its chapter records, as the client wires them.
    struct Restore {
        // A failed ASSERT returns from the test early; the destructor still clears these global
        // hooks, so later tests do not inherit them.
        ~Restore() {
            PlayerDataHooks::GetDiffcultAllLevelCfgs = nullptr;
            PlayerDataHooks::GetChapterType = nullptr;
            PlayerDataHooks::GetDiffcultAllChapterCfgs = nullptr;
        }
    } restore;
    // The hooks have to be in place before the login that creates the role's records.
    StagesTest::InstallLevelRecordHooks();
    Login();
    const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfg(kLevel);
    ASSERT_NE(level, nullptr);
    ChapterInfo* record = Player().LevelData().GetChapterInfo(level->Difficult, static_cast<int32_t>(kLevel));
    ASSERT_NE(record, nullptr);
    // Starts from a known "not passed" state, whatever the login put there.
    record->PassCount = 0;
    Push(netMacros::CS_CHAPTER_GIFT_CFG_NOTIFY, [](net::CSPkgBody& b) {
        net::CSChapterGiftCfgNotify& c = *b.ChapterGiftCfgNotify();
        net::CSChapterGiftConfigEntry& e = c.ChapterGiftCfgList[static_cast<size_t>(c.ChapterGiftCfgCnt++)];
        e.GiftID = 7;
        // The level requirement is what sets this gift apart from those made by Config().
        e.PassLevelID = kLevel;
    });
    // Marked as not bought, so the unpassed level is the only thing holding the gift back.
    Bought({{7, false}});
    EXPECT_TRUE(Gifts().GetAllShowGiftIds().empty()) << "the level is not passed yet";
    EXPECT_FALSE(Dot(7));
    // Changing the record alone lights nothing. The event on the next line makes the manager run
    // UpdateRed(), which then finds the level passed.
    record->PassCount = 1;
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerLevelDataChange();
    EXPECT_EQ(Gifts().GetAllShowGiftIds(), std::vector<uint32_t>{7});
    EXPECT_TRUE(Dot(7));
}

TEST_F(MainLevelGiftDataTest, ClearingADotSavesTheSeenListAndLogoutKeepsIt) {
    // Seeds ids 12 and 15 with empty pieces between them, so the later save also shows that the
    // text is rewritten cleanly.
    Seen() = ",12,,15";
    Config({12, 20});
    Bought({{12, false}, {20, false}});
    EXPECT_FALSE(Dot(12)) << "seen before";
    EXPECT_TRUE(Dot(20));
    // 20 is appended to the parsed {12, 15}. Id 15 stays in the list although no gift with that id
    // was configured.
    Gifts().HideRed(20);
    EXPECT_FALSE(Dot(20));
    EXPECT_EQ(Seen().value_or(""), "12,15,20");
    // A second call must not add 20 again.
    Gifts().HideRed(20);
    EXPECT_EQ(Seen().value_or(""), "12,15,20");
    // Logout empties the gifts held in memory, while the saved text must survive for the next
    // login.
    Gifts().OnRoleLogout();
    EXPECT_FALSE(Gifts().HoldsRoleData());
    EXPECT_TRUE(Gifts().GetAllShowGiftIds().empty());
    EXPECT_EQ(Seen().value_or(""), "12,15,20");
}

}  // namespace
}  // namespace KyvGame
