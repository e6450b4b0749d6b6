/*
 * Rows collected in TableRows are serialised into an in-memory loader, and the config managers
 * then read them through their normal path. SetUp does the serialising, so a derived test adds its
 * rows first, then calls the base SetUp, then Login, then Bag. What the widgets do lands in the
 * recording vectors, through hooks that capture the fixture and that TearDown takes out again.
 */
#pragma once

// Fixture of the item widgets' and popups' tests: the shared widget fixture over config tables built
// in memory (the process's managers read them, as the bag and the tips do), a logged-in player with
// a bag, recorded tips, reward clicks and windows opened by name, and a server clock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/MgrTestUtil.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "config/schema/PlayerLevel.h"
#include "config/schema/Shop.h"
#include "core/services/CoreHooks.h"
#include "core/util/TimeUtil.h"
#include "protocol/schema/Item.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/SessionConfigHooks.h"
#include "session/player/PlayerData.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetTestUtil.h"
#include "ui/framework/kit/KitGlobalsTestUtil.h"
#include "ui/framework/kit/KitTypes.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame::ItemWidgetTest {

// Collects the rows of one config type. Each row has its own allocation, so a reference returned
// by Add stays good while later rows make the vector grow.
template <class T>
struct TableRows {
    std::vector<std::unique_ptr<T>> owned;
    T& Add() {
        owned.push_back(std::make_unique<T>());
        return *owned.back();
    }
    // Writes a snapshot under the type's resource name, replacing an earlier one. A row added or
    // edited afterwards is not in the bytes until Install runs again. A table without rows still
    // gets its entry.
    void Install(KyvGame::testing::MemoryBinAssetLoader& loader) const {
        std::vector<const T*> rows;
        for (const auto& r : owned) rows.push_back(r.get());
        loader.files[std::string(ProtoBase::ResTypeName<T>())] = KyvGame::testing::TableBytes<T>(rows);
    }
};

class ItemWidgetFixture : public WidgetTest::WidgetFixture {
protected:
    static constexpr int64_t kNow = 1700000000;

    // Rows have to be in the tables before this runs, since the Install calls below serialise
    // them.
    void SetUp() override {
        // The process's item manager reads this test's tables, whatever an earlier test read.
        ItemConfigMgr::Instance().ResetForTests();
        goodsRows.Install(loader);
        currencyRows.Install(loader);
        bootyRows.Install(loader);
        shopRows.Install(loader);
        expRows.Install(loader);
        wayRows.Install(loader);
        paramRows.Install(loader);
        ParamConfigMgr::ResetForTests();
        gongFaRows.Install(loader);
        skillRows.Install(loader);
        growRows.Install(loader);
        spRows.Install(loader);
        // Runs after the tables are installed, so config read from here on comes from this test's
        // rows.
        WidgetFixture::SetUp();
        WukGame::RegisterKitTypes();
        // One source of rows: the managers over the tables above.
        auto text = CommonUiHooks::text;
        auto quality = CommonUiHooks::qualityImgName;
        CommonUiHooks::ResetAll();
        // The text and quality hooks are put back as they stood before the reset; the other common
        // hooks keep their defaults.
        CommonUiHooks::text = text;
        CommonUiHooks::qualityImgName = quality;
        // Leaves the battle, sound and equipment hooks empty, so a test that needs one sets it
        // after SetUp.
        ItemWidgetHooks::ResetAll();
        InstallSessionConfigHooks();
        TimeUtil::SetServerTime(static_cast<uint64_t>(kNow), 0);
        CoreHooks::ShowTipMsg = [this](const std::string& t) { tips.push_back(t); };
        // One click adds one entry to each of the three vectors, with 0 when it carries no info,
        // so the same index describes the same click in all of them.
        BootyClickHooks::open = [this](const BootyClick& c) {
            clicks.push_back(c.window);
            clickItems.push_back(c.info ? c.info->ItemId : 0);
            clickNums.push_back(c.info ? c.info->Num : 0);
        };
        for (const char* name : {"BuyPowerUI", "GoldQuickBuyUI", "FriendUI", "BuyItemUI", "ShopPage", "BadgeComposeUI",
                                 "EquipDecomposeUI", "EquipTipsUi"}) {
            std::string n = name;
            // Stands in for the real window: the request is recorded and the callback is dropped
            // without being run. The name is captured by value because the loop variable is gone
            // by the time of the call.
            UIJumpTargets::Register(n, [this, n](std::span<const uint32_t> p, std::function<void()>) {
                std::string line = n;
                // Starts at 1, so the first parameter is left out. For "ShopPage" with parameters
                // 9, 3, 4 the line is "ShopPage 3 4"; with one parameter or none it is just the
                // name.
                for (size_t i = 1; i < p.size(); ++i) line += " " + std::to_string(p[i]);
                opened.push_back(line);
            });
        }
    }
    void TearDown() override {
        // The same names as in SetUp. A target left registered would keep a pointer to a destroyed
        // fixture, so a name added there must be added here too.
        for (const char* name : {"BuyPowerUI", "GoldQuickBuyUI", "FriendUI", "BuyItemUI", "ShopPage", "BadgeComposeUI",
                                 "EquipDecomposeUI", "EquipTipsUi"})
            UIJumpTargets::Unregister(name);
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        BootyClickHooks::ResetAll();
        CoreHooks::ShowTipMsg = nullptr;
        ItemWidgetHooks::ResetAll();
        ConfigHooks::ResetAll();
        WidgetFixture::TearDown();
        WukGame::ResetKitGlobals();
        ItemConfigMgr::Instance().ResetForTests();
        ParamConfigMgr::ResetForTests();
    }

    // Makes a new player current, replacing the previous one. The reference is taken before the
    // move, and the data centre owns the object afterwards, so use it only while this player is
    // current.
    PlayerData& Login(uint32_t level = 10) {
        auto p = std::make_unique<PlayerData>();
        p->roleid = 555;
        p->Level(level);
        PlayerData& ref = *p;
        DataCenterSys::Instance().SetCurPlayerData(std::move(p));
        return ref;
    }
    // Stacks into the bag (count 0 takes a stack out).
    void Bag(std::initializer_list<std::tuple<uint32_t, uint32_t, uint32_t>> stacks, bool isOld = true) {
        PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        // Needs Login first. A fatal assertion returns from this helper only, so the test body
        // carries on after the failure.
        ASSERT_NE(player, nullptr);
        auto bag = std::make_unique<net::CSBagData>();
        bag->IsOld = isOld ? 1 : 0;
        for (auto [gid, itemId, count] : stacks) {
            // ItemCnt is both the write index and the count: three stacks fill slots 0 to 2 and
            // leave it at 3.
            net::CSItemData& e = bag->ItemData[static_cast<size_t>(bag->ItemCnt++)];
            e.ItemGID = gid;
            e.ItemID = itemId;
            e.StackCnt = count;
            // The same type for each stack, whatever item type its goods row has.
            e.ItemType = 1;
        }
        player->UpdateRoleBagData(*bag);
    }

    // Greyed through the kit's image effect.
    static bool Grey(Engine::SceneObject* go) {
        auto* image = go ? go->GetComponent<Engine::Image>() : nullptr;
        auto* effect = image ? image->sceneObject()->GetComponent<WukGame::UIImageEffect>() : nullptr;
        // False also covers a null object, one without an image and one without the effect, so a
        // false result alone does not prove that a normal icon is shown.
        return effect && effect->IsGray();
    }

    // Texts are derived from the numbers so that tests can predict them: id 12 with itemType 3
    // gives "goods12", "icon12", "desc12" and "type3". The returned row can be edited further
    // until it is installed.
    ResDef::GoodsConfig& GoodsRow(uint32_t id, uint8_t quality, uint8_t itemType, uint8_t func,
                                  std::vector<int32_t> params = {}, uint32_t composeNeed = 0) {
        ResDef::GoodsConfig& g = goodsRows.Add();
        g.ItemID = id;
        g.Name = "goods" + std::to_string(id);
        g.IconName_Man = "icon" + std::to_string(id);
        g.Quality = quality;
        g.ItemType = itemType;
        g.MaxStack = 9999;
        g.FuncDesc = "desc" + std::to_string(id);
        g.ItemTypeName = "type" + std::to_string(itemType);
        g.Func.FuncValue = func;
        // Stops at the shorter of the two lists: surplus params are ignored, and slots without a
        // param keep their initial value.
        for (size_t i = 0; i < params.size() && i < g.Func.ArrFuncParam.size(); ++i) g.Func.ArrFuncParam[i] = params[i];
        g.UseComposeNeedCnt = composeNeed;
        return g;
    }
    // Name and icon follow the currency type, not the item id: type 5 gives "cur5" and
    // "cur_icon5".
    ResDef::CurrencyTypeConfig& CurrencyRow(uint32_t type, uint32_t bootyType, uint32_t itemId) {
        ResDef::CurrencyTypeConfig& c = currencyRows.Add();
        c.CurrencyType = type;
        c.BootyType = bootyType;
        c.ItemId = itemId;
        c.CurrencyName = "cur" + std::to_string(type);
        c.Icon = "cur_icon" + std::to_string(type);
        return c;
    }
    // Adds one content line. Calling it again with the same bootyId gives that booty a further
    // row.
    ResDef::BootyConfig& BootyRow(uint32_t bootyId, int32_t itemType, int32_t itemId, int32_t count) {
        ResDef::BootyConfig& b = bootyRows.Add();
        b.BootyID = bootyId;
        b.BootyType = 1;
        b.AwardCnt = 1;
        b.ItemType = itemType;
        b.ItemID = itemId;
        b.ItemCnt = count;
        return b;
    }
    void Param(int32_t id, float value) {
        ResDef::FuncParamConfig& f = paramRows.Add();
        f.FuncID = id;
        f.FuncVal = value;
    }

    KyvGame::testing::MemoryBinAssetLoader loader;
    // Declared after the loader it refers to, so it is destroyed first and never outlives it.
    KyvGame::testing::ScopedResBinLoader scoped{loader};
    TableRows<ResDef::GoodsConfig> goodsRows;
    TableRows<ResDef::CurrencyTypeConfig> currencyRows;
    TableRows<ResDef::BootyConfig> bootyRows;
    TableRows<ResDef::ShopItemConfig> shopRows;
    TableRows<ResDef::PlayerExpConfig> expRows;
    TableRows<ResDef::GetGoodsWayConfig> wayRows;
    TableRows<ResDef::FuncParamConfig> paramRows;
    TableRows<ResDef::GamePlayGongFaCfg> gongFaRows;
    TableRows<ResDef::SkillLvUpConfig> skillRows;
    TableRows<ResDef::HeroStarGrowUpConfig> growRows;
    TableRows<ResDef::SPHeroConfig> spRows;
    // These vectors start empty in each test, because GoogleTest builds a new fixture object for
    // every one.
    std::vector<std::string> tips;
    std::vector<BootyClickWindow> clicks;
    std::vector<int32_t> clickItems;
    std::vector<int32_t> clickNums;
    std::vector<std::string> opened;
};

}  // namespace KyvGame::ItemWidgetTest
