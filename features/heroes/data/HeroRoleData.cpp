/*
 * Keeps the logged-in role's state in one lazily made object and feeds it from server records. The
 * update methods and state getters go through CurRole(), which replaces the object when the
 * current player data is a different one, so nothing carries over between roles. Hero records flow
 * into the roster, the global attribute bonuses and the fetter module, attribute records into the
 * value and impact stores. Other players' rosters live in their own profile and are only filled
 * from here.
 */
#include "features/heroes/data/HeroRoleData.h"

#include <algorithm>
#include <memory>
#include <span>

#include "battle/fixmath/FP.h"
#include "config/schema/ResCommon.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroFetterDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "protocol/schema/ActorAttr.h"
#include "protocol/schema/BattleStart.h"
#include "protocol/schema/Fashion.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/HeroGrowth.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/OtherPlayerData.h"

namespace KyvGame {

PlayerData* HeroCurPlayer() { return DataCenterSys::Instance().CurPlayerData(); }

// Defined here so that the header needs only a forward declaration of the roster. All members
// share one lifetime and are replaced together.
struct HeroRoleData::Role {
    // The player data the role belongs to: a different one means a different role.
    const PlayerData* owner = nullptr;
    HeroDataMgr roster;
    GameActorAttrData attrData;
    ActorAttrImpactMgr impactMgr{"PlayerData"};
    ActorAttrImpactMgr globalAttrMgr{"GlobalAttr"};
    net::CSFashionData fashion;
};

// The constructor and destructor are defined where Role is a complete type, as the unique_ptr
// needs it to destroy the object.
HeroRoleData::HeroRoleData() = default;
HeroRoleData::~HeroRoleData() = default;

HeroRoleData& HeroRoleData::Instance() {
    static HeroRoleData instance;
    return instance;
}

// Compares addresses, not player ids. Without player data the owner is null and a role is still
// made, then replaced once player data appears. A replacement destroys the old role, so references
// handed out by the getters must not be kept across a player change.
HeroRoleData::Role& HeroRoleData::CurRole() {
    const PlayerData* player = HeroCurPlayer();
    if (!m_role || m_role->owner != player) {
        m_role = std::make_unique<Role>();
        m_role->owner = player;
    }
    return *m_role;
}

// Checks the player first, so asking for the roster while nobody is logged in makes no role.
HeroDataMgr* HeroRoleData::MainRoster() {
    if (HeroCurPlayer() == nullptr) return nullptr;
    return &Instance().CurRole().roster;
}

// The fallback is one static object, so whatever a caller writes into it is seen by later callers;
// treat it as read-only.
HeroDataMgr& HeroRoleData::RosterOrEmpty() {
    if (HeroDataMgr* roster = MainRoster()) return *roster;
    static HeroDataMgr empty;
    return empty;
}

// A null record still reaches the roster but leaves the global bonuses and the fetter module as
// they were.
void HeroRoleData::UpdateHeroData(const net::CSHeroData* data) {
    Role& role = CurRole();
    if (data != nullptr) {
        // The record carries the full set of bonuses, so the old ones go first; otherwise each
        // update would add to the last.
        role.globalAttrMgr.ClearImpact();
        // The count is signed and comes with the message: -1 becomes 0, and a count beyond the
        // array is cut to the array's size.
        const size_t n = std::min<size_t>(std::max(data->GlobalAttrData.AttrCount, 0),
                                          data->GlobalAttrData.AttrList.size());
        for (size_t i = 0; i < n; ++i) {
            const net::CSAttrImpactData& a = data->GlobalAttrData.AttrList[i];
            ResDef::ResAttrImpactData impact;
            impact.DataType = a.DataType;
            impact.AddType = a.AddType;
            // The value travels as a raw fixed-point number and must be decoded as such, not cast
            // to float.
            impact.Value = BattleCore::FP::FromRaw(a.Value).AsFloat();
            role.globalAttrMgr.AddAttrImpact(impact, true);
        }
    }
    role.roster.UpdateHeroData(data, true);
    // The fetter module follows the player's own record; another player's roster never reaches it.
    if (data != nullptr) HeroFetterDataMgr::Instance().UpdateHeroFetterData(*data);
}

void HeroRoleData::UpdateFightPlan(const net::CSFightPlanData& data) { CurRole().roster.UpdateFightPlan(data); }

void HeroRoleData::UpdataZhenRongData(const net::CSNotifyHeroZhenRongBootyRecord& data) {
    CurRole().roster.UpdataZhenRongData(data);
}

void HeroRoleData::UpdateHeroDataUpLvState() { CurRole().roster.UpdateHeroDataUpLvState(); }

int32_t HeroRoleData::HeroBagSize() { return CurRole().roster.BagSize(); }

int32_t HeroRoleData::HeroCount() { return static_cast<int32_t>(CurRole().roster.GetHeroAllCnt()); }

void HeroRoleData::SetAttrData(const net::CSActorAttrData& data) { CurRole().attrData.Set(data); }

// Sets only the attributes listed and keeps the others. Floats are applied after ints, so an id
// present in both lists ends with its float value.
void HeroRoleData::UpdateAttrData(const net::CSActorAttrKvData& data) {
    GameActorAttrData& attr = CurRole().attrData;
    const size_t ints = std::min<size_t>(data.AttrItemNum, data.AttrItem.size());
    for (size_t i = 0; i < ints; ++i) attr.SetAttr(data.AttrItem[i].AttrID, static_cast<float>(data.AttrItem[i].Value));
    const size_t floats = std::min<size_t>(data.AttrFloatItemNum, data.AttrFloatItem.size());
    for (size_t i = 0; i < floats; ++i) attr.SetAttr(data.AttrFloatItem[i].AttrID, data.AttrFloatItem[i].Value);
}

void HeroRoleData::UpdateShowAttrData(const net::CSActorAttrKvData& data) {
    ActorAttrImpactMgr& mgr = CurRole().impactMgr;
    auto put = [&mgr](uint16_t id, float value) {
        const auto type = static_cast<ActorAttrDataType>(id);
        // Resets an entry that already exists before adding, so the new value takes the place of
        // the earlier one instead of joining it.
        if (ActorAttrImpactData* known = mgr.GetOneTypeData(type)) known->Init();
        mgr.AddAttrImpact(type, ActorAttrAddType::ABSOLUTE_VAL, value);
    };
    const size_t ints = std::min<size_t>(data.AttrItemNum, data.AttrItem.size());
    for (size_t i = 0; i < ints; ++i) put(data.AttrItem[i].AttrID, static_cast<float>(data.AttrItem[i].Value));
    const size_t floats = std::min<size_t>(data.AttrFloatItemNum, data.AttrFloatItem.size());
    for (size_t i = 0; i < floats; ++i) put(data.AttrFloatItem[i].AttrID, data.AttrFloatItem[i].Value);
}

void HeroRoleData::UpdateFashionData(const net::CSFashionData& data) { data.CopyTo(CurRole().fashion); }

GameActorAttrData& HeroRoleData::AttrData() { return CurRole().attrData; }
ActorAttrImpactMgr& HeroRoleData::AttrImpactMgr() { return CurRole().impactMgr; }
ActorAttrImpactMgr& HeroRoleData::GlobalAttrMgr() { return CurRole().globalAttrMgr; }
const net::CSFashionData& HeroRoleData::FashionData() { return CurRole().fashion; }

// The roster receives only the records within the count, and then reads the line-up from the same
// message, so the heroes must be filled in first.
void HeroRoleData::UpdateOtherPlayerHeroData(OtherPlayerData& player, const net::CSPublicHeroData& data) {
    HeroDataMgr* roster = OtherRoster(player);
    if (roster == nullptr) return;
    const size_t count = std::min<size_t>(data.HeroNum, data.HeroList.size());
    roster->UpdateHeroData(std::span<const net::CSPublicHeroEntry>(data.HeroList.data(), count), false);
    roster->UpdateFightPlan(data);
}

// The profile holds its roster through an interface; the cast gives null both for a roster of
// another kind and for none at all.
HeroDataMgr* HeroRoleData::OtherRoster(const OtherPlayerData& player) {
    return dynamic_cast<HeroDataMgr*>(player.HeroDataMgr());
}

// Destroys the roster and attribute stores at once, which ends the life of any reference taken
// from them. The next call through CurRole() starts with an empty role.
void HeroRoleData::Clear() {
    m_role.reset();
}

}  // namespace KyvGame
