/*
 * Turns a role-detail answer into a profile object for another player. RequestRoleDetail sends the
 * request; HandleRoleDetailRes rejects failed answers, builds a new OtherPlayerData, runs the
 * record through ProcessRoleData and only then puts it in the shared current slot and calls the
 * caller back. Base fields, head, heroes and level data stay in the profile itself. Equipment,
 * badge and treasure pieces leave through static hooks, so the profile processed last is the last
 * one those hooks hear of.
 */
#include "session/player/OtherPlayerData.h"

#include <algorithm>

#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

// Profiles that already exist keep the roster and fashion state they own; only later constructions
// and updates notice the cleared hooks.
void OtherPlayerDataHooks::Reset() {
    UpdateHeroData = nullptr;
    UpdateEquipData = nullptr;
    UpdateHuiZhangData = nullptr;
    UpdateFaBaoData = nullptr;
    MakeHeroDataMgr = nullptr;
    MakeFashionData = nullptr;
}

}  // namespace KyvGame

// The two factory hooks are read once, here. A factory wired after this leaves the roster or
// fashion state of this profile null for its whole life.
OtherPlayerData::OtherPlayerData()
    : m_levelData(std::make_unique<KyvGame::PlayerLevelData>()),
      m_publicHeroData(std::make_unique<net::CSPublicHeroData>()),
      m_heroDataMgr(KyvGame::OtherPlayerDataHooks::MakeHeroDataMgr ? KyvGame::OtherPlayerDataHooks::MakeHeroDataMgr()
                                                                   : nullptr),
      m_emojiDataMgr(std::make_unique<KyvGame::EmojiDataMgr>()),
      m_playerFashionData(
          KyvGame::OtherPlayerDataHooks::MakeFashionData ? KyvGame::OtherPlayerDataHooks::MakeFashionData() : nullptr) {}

void OtherPlayerData::UpdateEmojiData(const net::CSNotifyEmojiData& data) { m_emojiDataMgr->UpdateEmojiData(data); }

// Without a fashion state the data is dropped, not kept for later.
void OtherPlayerData::UpdateFashionData(const net::CSFashionData& fashionData) {
    if (m_playerFashionData) m_playerFashionData->UpdateFashionData(&fashionData);
}

// The order shows through the hero hook, which receives this object: by then the base fields are
// new, while the head and the level data still hold what they had before this record.
void OtherPlayerData::ProcessRoleData(const net::CSPublicRoleData& roleData) {
    UpdateRoleBaseData(roleData.BaseData);
    UpdateHeroData(roleData.HeroData);
    UpdataPlayerHeadInfo(roleData.BaseData);
    UpdateEquipData(roleData.EquipData);
    UpdataLevelData(roleData.LevelData);
    UpdateHuiZhangData(roleData.HuiZhangData);
    UpdateFaBaoData(roleData.FabaoNewData);
}

void OtherPlayerData::UpdateEquipData(const net::CSPublicEquipData& equipData) {
    if (KyvGame::OtherPlayerDataHooks::UpdateEquipData) KyvGame::OtherPlayerDataHooks::UpdateEquipData(equipData);
}

void OtherPlayerData::UpdateHuiZhangData(const net::CSPublicHuiZhangData& huiZhangData) {
    if (KyvGame::OtherPlayerDataHooks::UpdateHuiZhangData)
        KyvGame::OtherPlayerDataHooks::UpdateHuiZhangData(huiZhangData);
}

void OtherPlayerData::UpdateFaBaoData(const net::CSPublicFabaoNewData& faBaoData) {
    if (KyvGame::OtherPlayerDataHooks::UpdateFaBaoData) KyvGame::OtherPlayerDataHooks::UpdateFaBaoData(faBaoData);
}

void OtherPlayerData::UpdateRoleBaseData(const net::CSRoleBaseData& base) {
    roleNo = base.RoleNO;
    roleid = base.RoleID;
    CreateTime = base.CreateTime;
    roleName = base.RoleName;
    GuanZhiID = base.GuanZhiID;
    TitleID = base.TitleID;
    m_level = base.Level;
    Diamond = base.Diamond;
    Gold = base.Gold;
    DailyRoleRenameCount = base.DailyChangeInfoCount;
    FightVal = base.FightVal;
    Sign = base.Sign;
    IsFinGuide = base.IsFinGuide == 1;
    BodyType = base.Sex;
    HaveBuyYueKa = base.IsBuyYueKa == 1;
    WorldID = base.WorldID;
    VIPLevel = base.VIPLevel;
    EliteChallengeStar = base.EliteChallengeStar;
    m_inited = true;
}

void OtherPlayerData::UpdataPlayerHeadInfo(const net::CSRoleBaseData& base) {
    // The head fills the upper 32 bits and HeadSex the lower ones: head 1002 with HeadSex 1 gives
    // 1002 * 2^32 + 1. The widening to 64 bits must come before the shift, because a 32-bit value
    // cannot be shifted by 32.
    const uint64_t headId = (static_cast<uint64_t>(static_cast<uint32_t>(base.Head)) << 32) | base.HeadSex;
    KyvGame::PlayerHeadInfo& head = m_playerHeadInfo;
    head.HeadID = headId;
    head.IsCustom = base.Head == 0;
    head.HeadFrameiD = base.HeadFrame;
    head.IconUrl = base.HeadURL;
    head.ChatFrameID = base.ChatFrame;
}

// Replaces the previous line-up rather than adding to it. The hook runs last, so a roster it sets
// through SetHeroes is not overwritten by the loop.
void OtherPlayerData::UpdateHeroData(const net::CSPublicHeroData& heroData) {
    heroData.CopyTo(*m_publicHeroData);
    m_heroes.clear();
    // The sent count is capped by the list's real size: HeroNum 5 with 3 entries reads 3.
    const uint32_t count = std::min<uint32_t>(heroData.HeroNum, static_cast<uint32_t>(heroData.HeroList.size()));
    for (uint32_t i = 0; i < count; ++i) {
        const net::CSPublicHeroEntry& e = heroData.HeroList[i];
        m_heroes.push_back(KyvGame::OtherPlayerHero{e.HeroEntry.HeroID, e.HeroEntry.Level, e.HeroEntry.Star,
                                                    e.HeroEntry.FightVal, e.CurSkinID});
    }
    // The hero feature's roster of the viewed player, when it is built.
    if (KyvGame::OtherPlayerDataHooks::UpdateHeroData) KyvGame::OtherPlayerDataHooks::UpdateHeroData(*this, heroData);
}

void OtherPlayerData::UpdataLevelData(const net::CSLevelData& levelData) { m_levelData->InitData(levelData); }

int32_t OtherPlayerData::GetCurUnlockLevelID(int32_t difficult, int32_t type, bool) const {
    const KyvGame::ChapterGroupInfo* group = m_levelData->GetChapterGroupInfo(difficult, type);
    return group ? group->UnlockLevelID : 0;
}

int32_t OtherPlayerData::GetMaxPassStage(int32_t difficult, int32_t levelId) const {
    const KyvGame::ChapterInfo* info = m_levelData->GetChapterInfo(difficult, levelId);
    return info ? info->MaxPassTime : 0;
}

namespace KyvGame {

// ---- RoleDetailNet

namespace {
// The one slot behind Current, ClearCurrent and the answer handler. It is returned by reference so
// that they can assign to it, and is created on first use.
std::shared_ptr<OtherPlayerData>& CurrentOther() {
    static std::shared_ptr<OtherPlayerData> current;
    return current;
}
}  // namespace

// If the message cannot be built, nothing is sent and the callback is not called. The callback is
// captured by value, so it outlives this call.
void RoleDetailNet::RequestRoleDetail(uint64_t roleId, Callback callback) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_DETAIL_REQ);
    if (!pkg) return;
    pkg->Body->RoleDetailReq()->RoleID = roleId;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_ROLE_DETAIL_RES,
                                     CSMsgDelegate::Callable(nullptr, [callback](CSMsgResult result, const net::CSPkg* res) {
                                         HandleRoleDetailRes(result, res, callback);
                                     }),
                                     true);
}

// An early return leaves the previous current profile in place. The slot is filled before the
// callback runs, so the callback may read Current() and find the same object it was handed.
void RoleDetailNet::HandleRoleDetailRes(CSMsgResult result, const net::CSPkg* pkg, const Callback& callback) {
    if (WukUtil::CheckHaveError(result, pkg, "CSRoleDetailRes")) return;
    const net::CSRoleDetailRes* res = pkg->Body ? pkg->Body->RoleDetailRes() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return;
    auto other = std::make_shared<OtherPlayerData>();
    other->ProcessRoleData(res->RoleData);
    CurrentOther() = other;
    if (callback) callback(other);
}

// This is a reference to the slot itself, so it changes with the next answer; copy the shared_ptr
// to hold on to one profile.
const std::shared_ptr<OtherPlayerData>& RoleDetailNet::Current() { return CurrentOther(); }

// Drops only the slot's share: a caller that copied the pointer keeps its profile alive.
void RoleDetailNet::ClearCurrent() { CurrentOther().reset(); }

}  // namespace KyvGame
