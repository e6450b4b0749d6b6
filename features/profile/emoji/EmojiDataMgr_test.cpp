/*
 * Checks the emoji table, the rules by which notices change one player's lists, and the route from
 * a network notice to the role's data. The list tests call EmojiDataMgr directly on local objects.
 * The last test goes through EmojiNetMgr with whole packages and counts change events. It removes
 * the current player data at the end, so steps that need the role must come before that.
 */
#include "features/profile/emoji/EmojiDataMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "features/profile/emoji/EmojiTestUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "session/datacenter/DataCenterSys.h"

namespace KyvGame::ProfileTest {
namespace {

using net::netMacros;

class EmojiDataTest : public EmojiFixture {};

TEST_F(EmojiDataTest, TheTableAndTheSlotCountComeFromTheSampleTables) {
    EXPECT_EQ(EmojiConfigMgr::Instance().EquipEmojiCnt, 3);
    const auto rows = EmojiConfigMgr::Instance().GetEmojiCfgList();
    // The size is asserted before front() is called, because front() on an empty vector is
    // undefined.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.front()->EmojiID, 1u);
    ASSERT_NE(EmojiConfigMgr::Instance().GetEmojiCfg(3), nullptr);
    EXPECT_EQ(EmojiConfigMgr::Instance().GetEmojiCfg(3)->ActiveCostMoneyCnt, 50);
    // An id missing from the table gives null, so callers have to check the row before using it.
    EXPECT_EQ(EmojiConfigMgr::Instance().GetEmojiCfg(99), nullptr);
}

TEST_F(EmojiDataTest, OwnedNoticesReplaceOrAppend) {
    struct Case {
        const char* what;
        std::vector<uint32_t> before;
        uint8_t total;
        std::vector<uint32_t> ids;
        std::vector<uint32_t> after;
    };
    const std::vector<Case> cases = {
        {"a total notice replaces", {1, 2}, 1, {3}, {3}},
        {"a total notice of none empties", {1, 2}, 1, {}, {}},
        {"a partial notice appends", {1}, 0, {2, 3}, {1, 2, 3}},
        {"an id held already is appended again", {1}, 0, {1}, {1, 1}},
    };
    // Each case starts from a new object, and the first notice only sets the starting list. The
    // second is the one under test: with {1} held, a partial notice of {2, 3} gives {1, 2, 3},
    // while a total notice would leave {2, 3}.
    for (const Case& c : cases) {
        EmojiDataMgr data;
        data.UpdateEmojiData(*Owned(c.before));
        data.UpdateEmojiData(*Owned(c.ids, c.total));
        EXPECT_EQ(data.GetHasList(), c.after) << c.what;
    }
}

TEST_F(EmojiDataTest, TheInUseListIsCappedAtTheSlotCount) {
    struct Case {
        const char* what;
        std::vector<uint32_t> ids;
        int32_t slots;
        std::vector<uint32_t> after;
    };
    const std::vector<Case> cases = {
        {"five ids into three slots", {1, 2, 3, 4, 5}, 3, {1, 2, 3}},
        {"none empties", {}, 3, {}},
        {"fewer ids than slots", {4}, 3, {4}},
        {"no slots keep nothing", {1, 2}, 0, {}},
    };
    for (const Case& c : cases) {
        EmojiDataMgr data;
        // Fills the list with ids that no case uses. Without them, the cases that expect an empty
        // list would pass even if the second notice did nothing.
        data.UpdateUsingData(*Using({9, 9}), 3);
        // Ids are kept from the front up to the slot count: {1, 2, 3, 4, 5} with three slots
        // leaves {1, 2, 3}, and zero slots leave nothing.
        data.UpdateUsingData(*Using(c.ids), c.slots);
        EXPECT_EQ(data.GetUseList(), c.after) << c.what;
    }
    EmojiDataMgr data;
    data.UpdateEmojiData(*Owned({1, 2}));
    data.UpdateUsingData(*Using({2}), 3);
    // Owning and equipping are separate questions: emoji 1 is owned but not equipped, 2 is both,
    // and 3 is not owned.
    EXPECT_TRUE(data.HasEmoji(1));
    EXPECT_FALSE(data.HasEmoji(3));
    EXPECT_TRUE(data.IsEquipEmoji(2));
    EXPECT_FALSE(data.IsEquipEmoji(1));
}

TEST_F(EmojiDataTest, NoticesReachTheRoleOnlyWhileItsDataExists) {
    int changes = 0;
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerEmojiDataChange(), EventListener::Callable(this, [&changes] { ++changes; }));
    auto owned = Pkg(netMacros::CS_CMD_NOTIFY_EMOJI_DATA);
    // Total set to 1 makes this a full list, so the expected {1, 3} does not depend on what the
    // role held before.
    owned->Body->NotifyEmojiData()->Total = 1;
    owned->Body->NotifyEmojiData()->EmojiCnt = 2;
    owned->Body->NotifyEmojiData()->EmojiList[0] = 1;
    owned->Body->NotifyEmojiData()->EmojiList[1] = 3;
    EmojiNetMgr::Instance().NotifyEmojiData(CSMsgResult::NoError, owned.get());
    EXPECT_EQ(Mine().GetHasList(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(changes, 1);
    ASSERT_NE(EmojiNetMgr::MainPlayerData(), nullptr);
    auto used = Pkg(netMacros::CS_CMD_NOTIFY_USING_EMOJI_DATA);
    used->Body->NotifyUsingEmojiData()->UsingEmojiCnt = 1;
    used->Body->NotifyUsingEmojiData()->UsingEmojiList[0] = 3;
    EmojiNetMgr::Instance().NotifyUsingEmojiData(CSMsgResult::NoError, used.get());
    EXPECT_EQ(Mine().GetUseList(), (std::vector<uint32_t>{3}));
    // The in-use notice raises the same event as the owned notice, so the count goes from 1 to 2.
    EXPECT_EQ(changes, 2);
    // Without the role's data the notice is dropped (the role is gone for the rest of the test).
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    EXPECT_EQ(EmojiNetMgr::MainPlayerData(), nullptr) << "the emoji went with the role's data";
    // Sends the very package that was accepted earlier, so only the missing role can explain why
    // it has no effect now.
    EmojiNetMgr::Instance().NotifyEmojiData(CSMsgResult::NoError, owned.get());
    EXPECT_EQ(EmojiNetMgr::MainPlayerData(), nullptr);
    // Still 2: a dropped notice must not announce a change either.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace KyvGame::ProfileTest
