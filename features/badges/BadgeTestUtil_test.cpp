/*
 * Turns plain test records into badge protocol data and feeds it to the client. One filler writes
 * a single badge as a bag item, and both the notify builder and the bag filler go through it, so
 * worn and carried badges have the same shape. The fixture brings up the UI and the badge managers
 * before logging in; after that a test pushes a bag or a packet and reads back red dots and window
 * texts.
 */
#include "features/badges/BadgeTestUtil.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/RedNoteMgr.h"
#include "engine/testing/UiFixture.h"
#include "features/badges/BadgeNetMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/Badge.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Item.h"
#include "protocol/schema/Role.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerDataHooks.h"
#include "testing/gameserver/BadgeHandlers.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/framework/UISys.h"

namespace KyvGame::BadgeTest {

using net::netMacros;

void FillBadgeItem(const BadgeRec& b, net::CSItemData& out) {
    out.ItemGID = b.gid;
    out.ItemID = static_cast<uint32_t>(b.id);
    // Badges do not stack: a record with a GID counts as 1, and one with GID 0 counts as 0.
    out.StackCnt = b.gid == 0 ? 0 : 1;
    out.ItemType = static_cast<uint8_t>(net::ItemType::ITEM_HUIZHANG);
    // The detail branch is chosen by item type, so this has to run before HuiZhangDetail is
    // dereferenced below.
    out.Detail.create(out.ItemType);
    net::CSHuiZhangDetail& d = *out.Detail.HuiZhangDetail;
    d.HuiZhangID = b.id;
    d.BaseAttrCnt = static_cast<int32_t>(b.attrs.size());
    for (size_t i = 0; i < b.attrs.size(); ++i) d.BaseAttrIDList[i] = b.attrs[i];
    d.SkillIDCnt = static_cast<int32_t>(b.skills.size());
    for (size_t i = 0; i < b.skills.size(); ++i) d.SkillIDList[i] = b.skills[i];
    d.IsLock = b.lock ? 1 : 0;
    d.FightVal = b.fight;
}

// The pairs are keyed by hero type for worn badges, by item GID for recast results and by quality
// for recast counts. A recast entry holds one skill list per scheme, so {7, {{101}, {102, 103}}}
// becomes one entry with two details of 1 and 2 skills.
std::unique_ptr<net::CSPkg> BadgeNotify(bool total, const std::vector<std::pair<int32_t, BadgeRec>>& worn,
                                        const std::vector<std::pair<uint32_t, std::vector<std::vector<int32_t>>>>& recasts,
                                        const std::vector<std::pair<int32_t, int32_t>>& counts) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_HUIZHANG_DATA_NOTIFY);
    net::CSHuiZhangDataNotify& n = *pkg->Body->HuiZhangDataNotify();
    n.IsTotal = total ? 1 : 0;
    n.HuiZhangUseCnt = static_cast<int32_t>(worn.size());
    for (size_t i = 0; i < worn.size(); ++i) {
        n.HuiZhangUseList[i].HeroType = worn[i].first;
        FillBadgeItem(worn[i].second, n.HuiZhangUseList[i].ItemData);
    }
    n.HuiZhangRecastCnt = static_cast<int32_t>(recasts.size());
    for (size_t i = 0; i < recasts.size(); ++i) {
        net::CSHuiZhangRecastEntry& e = n.HuiZhangRecastList[i];
        e.ItemGID = recasts[i].first;
        e.HuiZhangDetailCnt = static_cast<int32_t>(recasts[i].second.size());
        for (size_t k = 0; k < recasts[i].second.size(); ++k) {
            net::CSHuiZhangDetail& d = e.HuiZhangDetailList[k];
            d.SkillIDCnt = static_cast<int32_t>(recasts[i].second[k].size());
            for (size_t s = 0; s < recasts[i].second[k].size(); ++s) d.SkillIDList[s] = recasts[i].second[k][s];
        }
    }
    n.HuiZhangQualityCnt = static_cast<int32_t>(counts.size());
    for (size_t i = 0; i < counts.size(); ++i) {
        n.HuiZhangQualityList[i].Quality = counts[i].first;
        n.HuiZhangQualityList[i].RecastCnt = counts[i].second;
    }
    return pkg;
}

void BadgeFixture::SetUp() {
    HeroFixture::SetUp();
    StartUISys();
    // Marked open ahead of Login, so that the login itself already runs with badges open.
    openFuncs.insert(BadgeDataMgr::kFuncBadge);
    BadgeNetMgr::Instance().Init();
    BadgeDataMgr::Instance().OnRoleLogout();
    // Bag updates reach the badge data through this hook. It captures nothing, so it does not
    // depend on the fixture's lifetime.
    PlayerDataHooks::RefreshBadgeData = [](const std::vector<uint32_t>& gids) { BadgeDataMgr::Instance().UpdateBagBadgeData(gids); };
    Login();
}

void BadgeFixture::TearDown() {
    BadgeDataMgr::Instance().OnRoleLogout();
    HeroFixture::TearDown();
}

void BadgeFixture::BadgeBag(const std::vector<BadgeRec>& badges, const std::vector<std::pair<uint32_t, uint32_t>>& goods) {
    auto bag = std::make_unique<net::CSBagData>();
    bag->IsAll = 1;
    bag->IsOld = 1;
    size_t n = 0;
    for (const BadgeRec& b : badges) FillBadgeItem(b, bag->ItemData[n++]);
    // The counter is raised before use, so goods get GIDs from 901 up and badges in the same bag
    // need GIDs outside that range. Two badges and one good fill slots 0, 1 and 2, and ItemCnt
    // becomes 3.
    uint32_t gid = 900;
    for (const auto& [id, count] : goods) {
        net::CSItemData& e = bag->ItemData[n++];
        e.ItemGID = ++gid;
        e.ItemID = id;
        e.StackCnt = count;
        e.ItemType = 1;
        e.Detail.create(1);
    }
    bag->ItemCnt = static_cast<int32_t>(n);
    Player().UpdateRoleBagData(*bag);
}

void BadgeFixture::Deliver(const net::CSPkg& pkg) { GameClient::Instance().Dispatcher().NotifyMsg(pkg); }

// Walks to the same node that the tip window binds its red icon to: equipment, then hero type,
// then badge.
bool BadgeFixture::BadgeDot(int32_t heroType) {
    return RedNoteMgr::Instance()
        .GetRedNoteItem(RedNoteNotify::RedEquip)
        ->GetDynamicChild(static_cast<uint64_t>(heroType), "RedNoteDynamicItem")
        ->GetDynamicChild(BadgeDataMgr::kRedBadge, "RedNoteDynamicItem")
        ->SelfNote();
}

namespace {
// Opens the fixture's text reader to helpers outside a fixture.
struct BadgeTextReader : Engine::Testing::UiFixture {
    using UiFixture::VisibleTexts;
};
}  // namespace

std::vector<std::string> BadgeTexts(const UIWindowBase* w) {
    return BadgeTextReader::VisibleTexts(w ? w->gameObject() : nullptr);
}

void BadgeFixture::Press(Engine::Button* b) {
    // A button under a hidden parent fails here as well. The assertion leaves only this method, so
    // the calling test runs on.
    ASSERT_TRUE(b && b->sceneObject() && b->sceneObject()->activeInHierarchy());
    b->onClick.Invoke();
    Frame();
}

}  // namespace KyvGame::BadgeTest
