/*
 * Checks how a bag item takes over server records, how the per-device save lists survive a reload,
 * and how a hero record reaches the player's experience pool. The item tests reuse one GoodsInfo
 * for several updates, so what an update leaves alone shows as an old value. The save tests call
 * ClientSaveData::Clear between writing and reading, so the answers have to come from what was
 * stored. The shared save managers are reached through Instance.
 */
#include <gtest/gtest.h>

#include "config/schema/Chapter.h"
#include "platform/CrashReport.h"
#include "protocol/schema/HeroData.h"
#include "session/SessionTestUtil.h"
#include "session/player/GoodsInfo.h"
#include "session/save/DialogueSaveDataMgr.h"
#include "session/save/SaveRecords.h"

namespace KyvGame::SessionTest {
namespace {

class GoodsInfoTest : public SessionFixture {};

TEST_F(GoodsInfoTest, RecordsWithAndWithoutConfig) {
    auto record = std::make_unique<net::CSItemData>();
    record->ItemGID = 44;
    record->ItemID = kPlainItem;
    record->StackCnt = 3;
    record->ItemType = 1;
    GoodsInfo info;
    info.UpdateData(*record);
    EXPECT_EQ(info.ItemGID(), 44u);
    EXPECT_EQ(info.ItemNum(), 3u);
    EXPECT_EQ(info.ItemID(), kPlainItem);
    EXPECT_EQ(info.ItemName(), "item7");
    // Without a config the record is kept but count, kind and GID stay.
    record->ItemID = 999;
    record->StackCnt = 8;
    info.UpdateData(*record);
    // The count is still 3 from the first update while the kept record says 8, so ItemNum and
    // ItemCSData can disagree for an item without a config.
    EXPECT_EQ(info.ItemNum(), 3u);
    EXPECT_EQ(info.ItemID(), 0u);
    EXPECT_EQ(info.ItemCSData().StackCnt, 8u);
    // A null argument rebuilds the copy from the last record applied, so it carries id 999 and not
    // the id of the first update.
    std::unique_ptr<GoodsInfo> copy = info.CopyTo(nullptr);
    EXPECT_EQ(copy->ItemCSData().ItemID, 999u);
    info.ClearData();
    // IsNull looks at the pointer and the kind, not at the count: a cleared item still reports 3.
    EXPECT_TRUE(GoodsInfo::IsNull(&info));
    EXPECT_TRUE(GoodsInfo::IsNull(nullptr));
    EXPECT_EQ(info.ItemNum(), 3u) << "the count stays";
}

TEST_F(GoodsInfoTest, IdBasedUpdateReportsAMissingConfig) {
    std::vector<std::string> reports;
    WukGame::DCrashReport::RegistImp(std::make_unique<RecordingCrashReport>(&reports));
    WukGame::DCrashReport::Init("test", "1");
    GoodsInfo info;
    info.UpdateData(kMaterial, 2, 5);
    info.UpdateData(555, 3, 6);
    // The recorder writes into the local vector through a pointer, so it is unregistered before
    // the test ends.
    WukGame::DCrashReport::Unregist();
    WukGame::DCrashReport::ResetForTests();
    EXPECT_EQ(reports, (std::vector<std::string>{"invalid item exception|id 555 配置不存在"}));
    // Unlike the update from a record, this one takes over count and level even when the config is
    // missing.
    EXPECT_EQ(info.ItemNum(), 6u);
    EXPECT_EQ(info.Level(), 3u);
    EXPECT_EQ(info.ItemType(), net::ItemType::ITEM_GOODS);
}

TEST_F(GoodsInfoTest, SavedListsOfNewItemsVipDotsAndDialogues) {
    NewItemSaveDataMgr& items = NewItemSaveDataMgr::Instance();
    items.Add(5);
    // Adding 5 twice and removing it once has to leave no 5 behind.
    items.Add(5);
    items.Add(6);
    items.Remove(5);
    items.Save();
    ClientSaveData::Instance().Clear();
    EXPECT_FALSE(items.IsNew(5));
    EXPECT_TRUE(items.IsNew(6));

    MixedSaveDataMgr& vip = MixedSaveDataMgr::Instance();
    EXPECT_TRUE(vip.CheckCanShowVIPRed(3));
    vip.SaveVIPID(3);
    // No separate save call stands before this: SaveVIPID stores the level itself, while the item
    // list above needs Save.
    ClientSaveData::Instance().Clear();
    EXPECT_FALSE(vip.CheckCanShowVIPRed(3));

    auto level = std::make_unique<ResDef::LevelBaseConfig>();
    level->LevelID = 1001;
    DialogueSaveDataMgr& dialogue = DialogueSaveDataMgr::Instance();
    EXPECT_TRUE(dialogue.CheckCanPlayDialogue(*level));
    dialogue.SaveDialogue(1001);
    dialogue.SaveDialogue(1001);
    ClientSaveData::Instance().Clear();
    EXPECT_FALSE(dialogue.CheckCanPlayDialogue(*level));
    // The replay flag wins over the saved play list, so a dialogue already played may run again.
    level->DialogueCanRePlay = 1;
    EXPECT_TRUE(dialogue.CheckCanPlayDialogue(*level));
    // The play list keeps duplicates: saving 1001 twice stores it twice.
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<DialogueSaveData>().PlayList, (std::vector<uint32_t>{1001, 1001}));
}

TEST_F(GoodsInfoTest, HeroRecordKeepsTheExperiencePool) {
    PlayerData& player = Login(8);
    EventLog events;
    events.ListenAll();
    int roster = 0;
    PlayerDataHooks::UpdateHeroData = [&](const net::CSHeroData*) { ++roster; };
    auto hero = std::make_unique<net::CSHeroData>();
    hero->HeroExp = 321;
    player.UpdateHeroData(hero.get());
    // A null record leaves the pool at 321 but still calls the roster hook and raises the event,
    // hence two of each below.
    player.UpdateHeroData(nullptr);
    EXPECT_EQ(player.HeroExp, 321u);
    EXPECT_EQ(player.GetMoney(10), 321u);
    EXPECT_EQ(roster, 2);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"Hero", "Hero"}));
}

}  // namespace
}  // namespace KyvGame::SessionTest
