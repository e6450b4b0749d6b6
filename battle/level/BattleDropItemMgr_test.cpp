/*
 * Drives a player's drop manager and the booty helper through a scripted battle and checks which
 * items appear, in what order and when they leave. Each test first fills the config tables, then
 * calls StartRecording, and only then spawns monsters or places items through the player's
 * m_dropItemMgr. Results are read back from the animated list, the waiting click-item list, the
 * recorded offers and the count of random draws. Time moves only through Step, so checks on
 * states, flights and offers depend on how many steps came before.
 */
#include "battle/level/BattleDropItemMgr.h"

#include <gtest/gtest.h>

#include "battle/level/LevelMonsterMgr.h"
#include "battle/player/GamePlaySkillCtrl.h"
#include "battle/player/OfferTestUtil.h"

namespace BattleCore {
namespace {

using testing::OfferBattle;

// Item ids shared by the tests. kChest opens a run of four consecutive ids, 3301 to 3304, so
// kChest + 3 is the last valid one.
constexpr uint32_t kEgg = 3202;
constexpr uint32_t kFeather = 3203;
constexpr uint32_t kChest = 3301;

// Adds the item rows the tests rely on. The second argument is the function type that selects the
// entity class: 2 gives the booty item 3201, whose first value 6001 is its booty id, 3 gives click
// items and 1 gives chests. Eggshell and feather share type 3 and differ only in the value, 1 or
// 2, matching DropClickItemType.
void ClickItems(OfferBattle& b) {
    b.DropItem(3201, 2, FP(6001), FP(1) / FP(2));
    b.DropItem(kEgg, 3, FP(1));
    b.DropItem(kFeather, 3, FP(2));
    for (uint32_t id = kChest; id <= kChest + 3; ++id) b.DropItem(id, 1);
}

// A monster whose death drops through its create parameters.
ActorEntity* DroppingMonster(OfferBattle& b, const std::function<void(MonsterCreateParam&)>& fill) {
    // The callback has to finish before the param goes into the create data, because the actor is
    // built from it and the drop settings are read from there when it dies.
    MonsterCreateParam* param = ActorEntityCreateData::AllocMonsterParam(*b.context);
    param->m_monsterID = 2001;
    fill(*param);
    ActorEntityCreateData* d = ActorEntityCreateData::CreateMonsterCreateData(*b.context, param, ActorEntitySide::SideDef);
    d->SetBornPos(TSVector(FP(1), FP::Zero, FP(4)), TSVector::back);
    return b.context->actorMgr->CreateActorEntity(d);
}

// Keeps the list order, so a comparison checks the sequence of items as well as which ones exist.
std::vector<uint32_t> Items(const std::vector<std::unique_ptr<DropItemEntity>>& list) {
    std::vector<uint32_t> ids;
    for (const auto& item : list) ids.push_back(item->ItemId());
    return ids;
}

// Dereferences the lookup directly, so the id must already have a row from ClickItems or DropItem.
const BattleDropItemCfg& Cfg(OfferBattle& b, uint32_t id) { return *b.context->Config<DropItemConfigMgr>().GetDropItemCfg(id); }

TEST(BattleDrops, MonsterDeathDropsLibraryRowsAndClickItems) {
    OfferBattle b;
    ClickItems(b);
    // One fixed row and three weighted ones.
    struct Lib {
        uint32_t item;
        uint8_t type;
        int32_t weight;
    };
    // Type 2 is FIXED_OUTPUT, so its weight of 0 doesn't matter; type 1 is RANDOM_OUTPUT with
    // equal weights of 10. All four rows share library 7, the group the monster names below.
    for (const Lib& l : {Lib{kChest, 2, 0}, Lib{kChest + 1, 1, 10}, Lib{kChest + 2, 1, 10}, Lib{kChest + 3, 1, 10}}) {
        BattleDropLibCfg& row = b.tables.Add<BattleDropLibCfg>();
        row.ItemLibId = 7;
        row.ItemId = l.item;
        row.optFuncType = l.type;
        row.optFuncVal[0] = FP(l.weight);
    }
    ASSERT_TRUE(b.StartRecording());
    ActorEntity* monster = DroppingMonster(b, [](MonsterCreateParam& p) {
        p.m_dropItemGroupID = 7;
        p.m_dropItemCount = 2;
        p.m_dropItemRatio = FP(2);
        // Read as pairs of id and count: one feather, two eggshells, and a pair with id 0 that
        // must add nothing despite its count of 5.
        p.m_dropClickItemID = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{kFeather, 1, kEgg, 2, 0, 5});
    });
    ActorEntityHelper::ActorDie(monster);
    BattleDropItemMgr& drops = *b.Player().m_dropItemMgr;
    // Each of the two rolls gives the fixed row and one drawn row (the count is passed to each roll).
    const std::vector<uint32_t> animated = Items(drops.DropItemList());
    ASSERT_EQ(animated.size(), 4u);
    // Within a roll the fixed row comes first, which puts it at 0 and 2. The drawn rows at 1 and 3
    // aren't compared with each other, since separate rolls may pick the same chest.
    EXPECT_EQ(animated[0], kChest);
    EXPECT_EQ(animated[2], kChest);
    EXPECT_NE(animated[1], kChest);
    EXPECT_NE(animated[3], kChest);
    // The parameters name the feather before the eggshells, so this order can't come from the
    // input; it shows that eggshells are placed ahead of waiting feathers.
    EXPECT_EQ(Items(drops.ClickItemList()), (std::vector<uint32_t>{kEgg, kEgg, kFeather})) << "eggshells first";
    EXPECT_EQ(drops.DropFeatherCnt(), 1);
    for (const auto& item : drops.ClickItemList()) {
        const TSVector d = item->transform->position() - monster->Position();
        EXPECT_TRUE(d.x >= FP(-1) && d.x <= FP(1) && d.z >= FP(-1) && d.z <= FP(1)) << "within the random offset";
    }
    // Chests open (1.5 s in the sample parameters), are collected (1.2 s) and go; click items wait.
    b.Step(30);
    // The three checks fall at 30, 60 and 100 steps in all: before the 1.5 s opening ends, during
    // the 1.2 s collection, and after both, 2.7 s in total.
    EXPECT_EQ(drops.DropItemList()[0]->ItemState, DropItemState::Appear);
    b.Step(30);
    EXPECT_EQ(drops.DropItemList()[0]->ItemState, DropItemState::Collecting);
    b.Step(40);
    EXPECT_TRUE(drops.DropItemList().empty());
    EXPECT_EQ(drops.ClickItemList().size(), 3u);
}

// The ratio starts at 10000, which stands for one feather per drop, and AddFeatherRadio adds to
// it.
TEST(BattleDrops, FeatherRatioMultipliesOrThinsFeathers) {
    struct Case {
        FP added;
        int32_t minPerDrop;
        int32_t maxPerDrop;
        bool draws;
    };
    // Adding 0 keeps 10000: one feather, with no random draw at all. Adding 15000 gives 25000,
    // which is two whole feathers, and the remaining 5000 must not add a third. Adding -5000
    // leaves 5000, so a drop yields one feather or none.
    for (const Case& c : {Case{FP::Zero, 1, 1, false}, Case{FP(15000), 2, 2, true}, Case{FP(-5000), 0, 1, true}}) {
        OfferBattle b;
        ClickItems(b);
        ASSERT_TRUE(b.StartRecording());
        ActorEntity* monster = b.SpawnMonster(TSVector(FP(2), FP::Zero, FP(5)));
        BattleDropItemMgr& drops = *b.Player().m_dropItemMgr;
        drops.AddFeatherRadio(c.added);
        int32_t total = 0;
        // In the 25000 case twenty drops make 40 feathers, so two per drop are expected even past
        // the default cap of 32.
        for (int32_t i = 0; i < 20; ++i) {
            const size_t before = drops.ClickItemList().size();
            const uint64_t draws = b.Draws();
            drops.CreateDropItemEntity(Cfg(b, kFeather), *monster, TSVector::zero);
            const int32_t n = static_cast<int32_t>(drops.ClickItemList().size() - before);
            EXPECT_GE(n, c.minPerDrop);
            EXPECT_LE(n, c.maxPerDrop);
            EXPECT_EQ(b.Draws() > draws, c.draws);
            total += n;
        }
        // Only the 5000 case has differing bounds. At even odds, twenty equal results would have a
        // chance of 2 in 2^20, so a total of 0 or 20 points to a broken roll.
        if (c.minPerDrop != c.maxPerDrop) {
            EXPECT_GT(total, 0);
            EXPECT_LT(total, 20) << "about half of the drops";
        }
        for (const auto& item : drops.ClickItemList()) {
            const TSVector d = item->transform->position() - monster->Position();
            EXPECT_TRUE(d.x >= -FP::One / FP(2) && d.x <= FP::One / FP(2)) << "a box of 1 by 1";
        }
    }
}

// Reaching the cap alone doesn't stop feathers. With logic type 1 they go on while a skill group
// is still unlearned, or once five heroes are chosen even if all groups are held; with type 4 the
// same full state stops them at 12.
TEST(BattleDrops, FeathersStopAtTheCapUnlessSomethingCanStillGrow) {
    struct Case {
        uint8_t logicType;
        int32_t cap;
        bool fiveHeroes;
        bool allSkillsHeld;
        bool more;
    };
    for (const Case& c : {Case{1, 32, false, false, true}, Case{1, 32, false, true, false}, Case{1, 32, true, true, true},
                          Case{4, 12, true, true, false}}) {
        OfferBattle b(c.logicType);
        ClickItems(b);
        // Groups 101 to 106 are all that exist here, and the learning loop below takes the same
        // six, which leaves no group to offer.
        for (uint32_t g = 1; g <= 6; ++g) b.Group(100 + g);
        ASSERT_TRUE(b.StartRecording());
        BattleDropItemMgr& drops = *b.Player().m_dropItemMgr;
        EXPECT_EQ(drops.DropFeatherMaxCnt(), c.cap);
        if (c.fiveHeroes) {
            for (uint32_t id = 1; id <= 5; ++id) b.Heroes().OnSelectHero(id);
        }
        if (c.allSkillsHeld) {
            for (uint32_t g = 1; g <= 6; ++g) b.Player().GPSkillCtrl->LearnGongFa(100 + g);
        }
        for (int32_t i = 0; i < c.cap; ++i) drops.InstanceDropClickItemEntity(Cfg(b, kFeather), TSVector::zero, FP::Zero);
        // The eggshell goes in after the feathers have reached the cap and must neither be refused
        // nor count towards it. The feather after it is the one over the cap, the 33rd or the
        // 13th.
        drops.InstanceDropClickItemEntity(Cfg(b, kEgg), TSVector::zero, FP::Zero);
        drops.InstanceDropClickItemEntity(Cfg(b, kFeather), TSVector::zero, FP::Zero);
        EXPECT_EQ(drops.GetGlickDropItemCntByType(DropClickItemType::FEATHER), c.cap + (c.more ? 1 : 0));
        drops.ClearAllScrollWhenMax();
        // Clearing removes every feather only when nothing can grow any more; otherwise all of
        // them stay, the extra one included. The eggshell survives in both cases.
        EXPECT_EQ(drops.GetGlickDropItemCntByType(DropClickItemType::FEATHER), c.more ? c.cap + 1 : 0);
        EXPECT_EQ(drops.GetGlickDropItemCntByType(DropClickItemType::PAINTED_EGGSHELL), 1);
    }
}

TEST(BattleDrops, TapOpensAnOfferOfTheFirstItemAndASelectAppliesIt) {
    OfferBattle b;
    ClickItems(b);
    for (uint32_t id = 1; id <= 3; ++id) b.Row(1, id);
    b.Row(2, 101);
    b.Row(2, 201, 101);
    b.Group(101);
    ASSERT_TRUE(b.StartRecording());
    BattleDropItemMgr& drops = *b.Player().m_dropItemMgr;
    // Placed alternately on purpose: the list should hold both eggshells first and then the three
    // feathers, whatever the order of creation.
    for (uint32_t id : {kFeather, kEgg, kFeather, kEgg, kFeather}) drops.InstanceDropClickItemEntity(Cfg(b, id), TSVector::zero, FP::Zero);

    b.Player().AddCollectScrollNum();
    b.Player().ClickDropItem();
    // Three, one per waiting feather, and not four: the earlier AddCollectScrollNum call isn't
    // added on top.
    EXPECT_EQ(drops.CollectScrollNum(), 3) << "every waiting feather counts at the tap";
    EXPECT_EQ(Items(drops.ClickItemList()), (std::vector<uint32_t>{kEgg, kFeather, kFeather, kFeather}));
    b.Step();
    ASSERT_EQ(b.offers.size(), 1u);
    EXPECT_EQ(b.offers[0].data.RandomType, 1) << "an eggshell offers heroes";
    EXPECT_EQ(b.Binds(b.offers[0].data.SkillList), (std::vector<uint32_t>{1, 2, 3}));

    // Choosing places the hero and taps the next waiting item.
    b.Player().CheckAndSelectSkill(1, 1, 1);
    EXPECT_EQ(b.GridIds(), std::vector<uint32_t>{2});
    b.Step();
    ASSERT_EQ(b.offers.size(), 2u);
    EXPECT_EQ(b.offers[1].data.RandomType, 1);
    EXPECT_EQ(b.Binds(b.offers[1].data.SkillList), (std::vector<uint32_t>{1, 3}));
    b.Player().CheckAndSelectSkill(2, 0, 1);
    b.Step();
    ASSERT_EQ(b.offers.size(), 3u);
    EXPECT_EQ(b.offers[2].data.RandomType, 2) << "a feather offers skills and hero upgrades";
    // Heroes 2 and 1 were chosen above, so they come back as upgrades beside skill 101, while hero
    // 3, never chosen, is missing.
    EXPECT_EQ(b.Binds(b.offers[2].data.SkillList), (std::vector<uint32_t>{101, 1, 2}));
    b.Player().CheckAndSelectSkill(3, 0, 2);
    EXPECT_TRUE(b.Player().HasSelectedSkill(101));
    // Five items were placed; the first tap took one and each of the three choices tapped another,
    // which leaves one.
    EXPECT_EQ(drops.ClickItemList().size(), 1u);
}

TEST(BattleDrops, BootyDrawsRespectLevelsAndOpenBoxes) {
    OfferBattle b;
    ClickItems(b);
    struct Row {
        uint32_t booty;
        int32_t type;
        int32_t award;
        int32_t param;
        int32_t minLevel;
        int32_t item;
        int32_t cnt;
    };
    // Booty 6001 has a second row from level 20, out of reach for the level 12 used below. Booty
    // 6002 yields two of item 7002, and 6003 has three rows of which two are awarded.
    for (const Row& r : {Row{6001, 1, 1, 10000, 0, 1, 50}, Row{6001, 1, 1, 10000, 20, 2, 1}, Row{6002, 1, 1, 10000, 0, 7002, 2},
                         Row{6003, 3, 2, 10, 0, 3, 1}, Row{6003, 3, 2, 10, 0, 4, 1}, Row{6003, 3, 2, 10, 0, 5, 1},
                         Row{6004, 1, 1, 10000, 0, 7004, 1}}) {
        BootyConfig& c = b.tables.Add<BootyConfig>();
        c.BootyID = r.booty;
        c.BootyType = r.type;
        c.AwardCnt = r.award;
        c.RandParam = r.param;
        c.MinLevel = r.minLevel;
        c.ItemID = r.item;
        c.ItemCnt = r.cnt;
    }
    // These goods are boxes whose first parameter is the booty id inside: 7002 opens 6003, while
    // 7004 opens 6004, whose only row is 7004 again.
    for (auto [item, content] : {std::pair{7002, 6003}, std::pair{7004, 6004}}) {
        GoodsConfig& g = b.tables.Add<GoodsConfig>();
        g.ItemID = static_cast<uint32_t>(item);
        g.Func.FuncValue = 2;
        g.Func.ArrFuncParam[0] = content;
    }
    ASSERT_TRUE(b.StartRecording());
    BattleDropItemHelper helper;
    auto items = [](const std::vector<const BootyConfig*>& list) {
        std::vector<int32_t> ids;
        for (const BootyConfig* c : list) ids.push_back(c->ItemID);
        return ids;
    };
    const uint64_t before = b.Draws();
    EXPECT_EQ(items(helper.RandomBooty(*b.context, 12, 6001)), std::vector<int32_t>{1});
    EXPECT_EQ(b.Draws(), before + 1) << "a row out of the level range makes no draw";

    // A box of count 2 is replaced by two draws of its content, two rows each without putting back.
    std::vector<const BootyConfig*> box = helper.RandomBooty(*b.context, 12, 6002);
    helper.CheckBootyItem(*b.context, 12, box);
    const std::vector<int32_t> opened = items(box);
    ASSERT_EQ(opened.size(), 4u);
    // Four results from three rows must repeat somewhere, so only the two rows of one opening are
    // compared with each other.
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_NE(opened[2], opened[3]);

    testing::LogWatch log;
    std::vector<const BootyConfig*> self = helper.RandomBooty(*b.context, 12, 6004);
    // Every opening yields the same box again, so only the depth limit kMaxBoxDepth ends the
    // expansion. The unfinished box is dropped, not kept, which leaves the list empty.
    helper.CheckBootyItem(*b.context, 12, self);
    EXPECT_TRUE(self.empty());
    EXPECT_TRUE(log.Contains("nested deeper than")) << "a box that holds itself ends";
}

TEST(BattleDrops, BootyFliesToThePlayerAndLeaves) {
    OfferBattle b;
    ClickItems(b);
    BootyConfig& c = b.tables.Add<BootyConfig>();
    c.BootyID = 6001;
    c.BootyType = 1;
    c.AwardCnt = 1;
    c.RandParam = 10000;
    c.ItemType = 2;
    c.ItemCnt = 50;
    ASSERT_TRUE(b.StartRecording());
    ActorEntity* monster = b.SpawnMonster(TSVector(FP(2), FP::Zero, FP(5)));
    BattleDropItemMgr& drops = *b.Player().m_dropItemMgr;
    drops.CreateDropItemEntity(Cfg(b, 3201), *monster, TSVector::zero);
    ASSERT_EQ(drops.DropItemList().size(), 1u);
    // The list stores base pointers, so the cast also proves that function type 2 created the
    // booty class.
    auto* booty = dynamic_cast<DropBootyItemEntity*>(drops.DropItemList()[0].get());
    ASSERT_NE(booty, nullptr);
    EXPECT_EQ(booty->Booty.ItemCnt, 50);
    EXPECT_TRUE(booty->TotalAnimTime() >= FP(9) / FP(10) && booty->TotalAnimTime() <= FP(1)) << "0.4-0.5 s flight and 0.5 s show";
    b.Step(20);
    EXPECT_EQ(drops.DropItemList().size(), 1u);
    b.Step(20);
    EXPECT_TRUE(drops.DropItemList().empty());
}

TEST(BattleDrops, ACollectedDropReleasesTheWinButAGamePlayChestDoesNot) {
    constexpr uint32_t kPlain = 3401;
    OfferBattle b;
    ClickItems(b);
    b.DropItem(kPlain, 4);
    ASSERT_TRUE(b.StartRecording());
    LevelMonsterMgr* mgr = b.Logic().GetCurLevelMonsterMgr();
    ASSERT_NE(mgr, nullptr);
    BattleDropItemMgr& drops = *b.Player().m_dropItemMgr;
    mgr->WaitToCollectDrop(true);
    drops.InstanceDropItemEntity(Cfg(b, kChest), TSVector::zero, FP::Zero, nullptr);
    // Called directly instead of stepping through the chest's opening, so that only the effect of
    // the callback on the wait is tested.
    drops.DropItemList().back()->OnNormalDropEntityFinishCollect();
    EXPECT_TRUE(mgr->m_waitToCollectDrop) << "a chest keeps the wait";
    drops.InstanceDropItemEntity(Cfg(b, kPlain), TSVector::zero, FP::Zero, nullptr);
    // Five steps are far too few for the chest to open, so the release can only come from the
    // plain drop.
    b.Step(5);
    EXPECT_FALSE(mgr->m_waitToCollectDrop) << "the plain drop was collected at once";
}

TEST(BattleDrops, DestroyAllEmptiesBothListsAndStopsListening) {
    OfferBattle b;
    ClickItems(b);
    ASSERT_TRUE(b.StartRecording());
    BattleDropItemMgr& drops = *b.Player().m_dropItemMgr;
    drops.InstanceDropClickItemEntity(Cfg(b, kFeather), TSVector::zero, FP::Zero);
    drops.InstanceDropItemEntity(Cfg(b, kChest), TSVector::zero, FP::Zero, nullptr);
    // Raises the collected number first, so that the zero expected after DestroyAll shows a reset.
    b.Player().AddCollectScrollNum();
    drops.DestroyAll();
    EXPECT_TRUE(drops.ClickItemList().empty());
    EXPECT_TRUE(drops.DropItemList().empty());
    EXPECT_EQ(drops.CollectScrollNum(), 0);
    EXPECT_EQ(drops.DropFeatherCnt(), 1) << "feathers ever dropped stay counted";
    ActorEntity* monster = DroppingMonster(b, [](MonsterCreateParam& p) {
        p.m_dropClickItemID = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{kEgg});
    });
    ActorEntityHelper::ActorDie(monster);
    EXPECT_TRUE(drops.ClickItemList().empty());
}

}  // namespace
}  // namespace BattleCore
