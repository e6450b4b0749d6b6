#include "features/heroes/HeroTestUtil.h"

#include <memory>

#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/mgr/ConfigHooks.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/data/HeroSessionHooks.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/Item.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/SessionConfigHooks.h"
#include "session/login/LoginHooks.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/save/ClientSaveData.h"

namespace KyvGame::HeroTest {

namespace {

// The sample tables of data/config, which the config managers read once per process.
class HeroSampleTables : public ::testing::Environment {
public:
    void SetUp() override {
        m_scoped = std::make_unique<KyvGame::testing::ScopedResBinLoader>(m_loader);
        TextConfigMgr::SetTableReader(ConfigTextTableReader());
    }
    void TearDown() override { m_scoped.reset(); }

private:
    KyvGame::testing::FolderBinAssetLoader m_loader{GC_CONFIG_TABLE_DIR};
    std::unique_ptr<KyvGame::testing::ScopedResBinLoader> m_scoped;
};

[[maybe_unused]] ::testing::Environment* const kHeroTables = ::testing::AddGlobalTestEnvironment(new HeroSampleTables);

void ResetHeroState() {
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    HeroRoleData::Instance().Clear();
    RedNoteMgr::Instance().OnRoleLogout();
    PrivilegeDataMgr::Instance().ClearData();
    ClientSaveData::Instance().Clear();
    HeroHooks::Reset();
    PlayerDataHooks::Reset();
    LoginHooks::ResetAll();
    ConfigHooks::ResetAll();
}

}  // namespace

void HeroFixture::SetUp() {
    UiFrameworkFixture::SetUp();
    if (WukGame::DJson::GetImp() == nullptr) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    ResetHeroState();
    InstallSessionConfigHooks();
    InstallHeroSessionHooks();
    ConfigHooks::CheckFuncOpen = [this](int32_t type, bool tip) {
        const bool open = openFuncs.contains(type);
        if (!open && tip) tipAsks.push_back(type);
        return open;
    };
    CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
}

void HeroFixture::TearDown() {
    ResetHeroState();
    CoreHooks::ResetAll();
    UiFrameworkFixture::TearDown();
}

PlayerData& HeroFixture::Login(uint32_t gold, uint32_t heroExp) {
    auto player = std::make_unique<PlayerData>();
    player->roleid = 4242;
    player->Gold = gold;
    player->HeroExp = heroExp;
    m_player = player.get();
    DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    return *m_player;
}

HeroDataMgr& HeroFixture::Roster() { return HeroRoleData::RosterOrEmpty(); }

void HeroFixture::Feed(const std::vector<HeroRec>& heroes, bool all, uint32_t gongMingLv,
                       const std::vector<uint32_t>& gongMingHeroes) {
    auto data = std::make_unique<net::CSHeroData>();
    data->IsAll = all ? 1 : 0;
    data->BagSize = 100;
    // The record carries the hero experience the player holds.
    data->HeroExp = Player().HeroExp;
    data->HeroNum = static_cast<uint32_t>(heroes.size());
    for (size_t i = 0; i < heroes.size(); ++i) {
        const HeroRec& h = heroes[i];
        net::CSHeroEntry& e = data->HeroList[i];
        e.HeroNO = h.no;
        e.HeroID = h.id;
        e.Level = h.level;
        e.Star = h.star;
        e.FightVal = h.fight;
        e.LastFightVal = h.fight;
        e.LinkHeroNO = h.link;
        e.SpJieJi = h.spStage;
        e.MinStarCnt = static_cast<uint32_t>(h.minStars.size());
        for (size_t k = 0; k < h.minStars.size(); ++k) e.MinStarList[k] = h.minStars[k];
    }
    data->GongMingData.GongMingLv = gongMingLv;
    data->GongMingData.HeroNum = static_cast<uint32_t>(gongMingHeroes.size());
    for (size_t i = 0; i < gongMingHeroes.size(); ++i) data->GongMingData.HeroList[i] = gongMingHeroes[i];
    Player().UpdateHeroData(data.get());
}

void HeroFixture::Plan(const std::vector<uint32_t>& heroNos) {
    auto data = std::make_unique<net::CSFightPlanData>();
    data->HeroNum = static_cast<uint32_t>(heroNos.size());
    for (size_t i = 0; i < heroNos.size(); ++i) data->HeroList[i] = heroNos[i];
    Player().UpdateFightPlan(*data);
}

void HeroFixture::Bag(const std::vector<std::pair<uint32_t, uint32_t>>& items) {
    auto bag = std::make_unique<net::CSBagData>();
    bag->IsAll = 1;
    bag->IsOld = 1;
    bag->ItemCnt = static_cast<int32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        net::CSItemData& e = bag->ItemData[i];
        e.ItemGID = static_cast<uint32_t>(i + 1);
        e.ItemID = items[i].first;
        e.StackCnt = items[i].second;
        e.ItemType = 1;
        e.Detail.create(1);
    }
    Player().UpdateRoleBagData(*bag);
}

bool HeroFixture::Dot(RedNoteNotify id) { return RedNoteMgr::Instance().GetRedNoteItem(id)->Note(); }

bool HeroFixture::Dot(RedNoteNotify id, uint64_t key) {
    return RedNoteMgr::Instance().GetRedNoteItem(id)->GetDynamicChild(key, "RedNoteDynamicItem")->Note();
}

}  // namespace KyvGame::HeroTest
