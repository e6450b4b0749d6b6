/*
 * Keeps one info object per fashion, merged from the server's list and the config table, and
 * serves the style screens and their requests from it. An update runs in a fixed order: reported
 * entries, removal of unlisted ids without a row, remaining table rows as locked infos, and last
 * the filing of every info under its type. The id map, the type lists and the locked list point at
 * the same objects, so a change made in place shows in all of them. Requests go out through one
 * shared helper, and their answers only raise UI events with the fashion id; the stored infos
 * change through UpdateFashionData alone.
 */
#include "features/profile/fashion/FashionData.h"

#include <algorithm>

#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Item.h"
#include "config/schema/Model.h"
#include "config/schema/ResCommon.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "features/profile/heads/HeadDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Fashion.h"
#include "protocol/schema/FashionRankGuide.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {
constexpr int32_t kBodyMale = 1;
constexpr int32_t kBodyFemale = 2;

const PlayerData* FashionPlayer() { return DataCenterSys::Instance().CurPlayerData(); }
}  // namespace

// The row depends on the id alone, not on the star level. The pointer is borrowed from the config
// manager and is null for an id without a row, which the accessors below turn into fallback
// values.
void FashionConfigData::UpdateData(uint32_t fashionId, uint32_t /*fashionStar*/) { m_config = ItemConfigMgr::Instance().GetFashionConfig(fashionId); }

uint32_t FashionConfigData::FashionID() const { return m_config ? m_config->FashionID : 0; }

std::string FashionConfigData::FashionIcon() const {
    if (m_config == nullptr) return {};
    // The player is looked up on each call, so the icon follows a change of body type without a
    // new update.
    const PlayerData* p = FashionPlayer();
    if (p == nullptr || p->BodyType == kBodyMale) return m_config->IconMale;
    if (p->BodyType == kBodyFemale) return m_config->IconFemale;
    return {};
}

std::string FashionConfigData::FashionName() const { return m_config ? m_config->Name : std::string(); }
// Without a row the quality reads as 1, not 0, and ShowType below reads as Hide, so such a fashion
// has a valid lowest answer here and is marked as not to be shown.
uint32_t FashionConfigData::FashionQuality() const { return m_config ? m_config->Quality : 1; }
int32_t FashionConfigData::FashionType() const { return m_config ? m_config->FashionType : 0; }
std::string FashionConfigData::Description() const { return m_config ? m_config->Description : std::string(); }
int32_t FashionConfigData::ShowType() const { return m_config ? m_config->ShowType : static_cast<int32_t>(FashionShowType::Hide); }
// Points into the row and is null exactly when the row is, so a caller that has checked
// FashionConfig() may dereference it.
const ResDef::FashionActiveData* FashionConfigData::ActiveData() const { return m_config ? &m_config->ActiveData : nullptr; }
int32_t FashionConfigData::FashionActiveType() const { return m_config ? m_config->ActiveData.ActiveType : 0; }
uint32_t FashionConfigData::FashionDuration() const { return m_config ? m_config->Duration : 0; }

std::vector<const ResDef::ResAttrImpactData*> FashionConfigData::ImpactData() const {
    std::vector<const ResDef::ResAttrImpactData*> out;
    if (m_config == nullptr) return out;
    // The loop must bind by reference: the addresses handed out are those of the row's own
    // entries, and a copy would leave them dangling.
    for (const auto& a : m_config->ImpactData) out.push_back(&a);
    return out;
}

// Overwrites all five values, so a param left at its defaults turns an owned fashion back into an
// inactive, unworn one. Callers that only want to add missing fashions must skip the known ids.
void FashionInfo::UpdateInfo(const FashionInfoParam* param) {
    if (param == nullptr) return;
    m_fashionId = param->m_fashionID;
    m_isWearing = param->m_isWearing;
    m_isActive = param->m_isActive;
    m_fashionStar = param->m_fashionStar;
    m_fashionEndTime = param->m_fashionEndTime;
    // Created once and then pointed at the new row, so a pointer obtained from FashionCfgData()
    // stays valid across updates of the same info.
    if (!m_fashionCfgData) m_fashionCfgData = std::make_unique<FashionConfigData>();
    m_fashionCfgData->UpdateData(m_fashionId, m_fashionStar);
}

void FashionInfo::ClearInfo() {
    m_fashionId = 0;
    m_isWearing = false;
    m_isActive = false;
    m_fashionStar = 0;
    m_fashionEndTime = 0;
}

// Type 0 stands both for an info that was never updated and for one without a table row.
int32_t FashionInfo::FashionType() const { return m_fashionCfgData ? m_fashionCfgData->FashionType() : 0; }
int32_t FashionInfo::FashionActiveType() const { return m_fashionCfgData ? m_fashionCfgData->FashionActiveType() : 0; }

// A null record says nothing about ownership: it leaves the known infos as they are and only
// completes them from the table. An empty record is different, as it reports that no fashion is
// listed and so also drops the infos without a row.
void PlayerFashionData::UpdateFashionData(const net::CSFashionData* fashionData) {
    m_lastUpdateWork = 0;
    // A known id is updated in place and keeps its position in m_order and in the lists, so shared
    // pointers held elsewhere see the new values. The locked flag counts only on first insertion:
    // a fashion first seen in the server's list does not enter m_lockFashionInfo, and one that is
    // already there stays after it becomes owned.
    auto upsert = [this](const FashionInfoParam& param, bool locked) {
        auto it = m_dictFashionInfoMaps.find(param.m_fashionID);
        if (it != m_dictFashionInfoMaps.end()) {
            it->second->UpdateInfo(&param);
            return;
        }
        auto info = std::make_shared<FashionInfo>();
        info->UpdateInfo(&param);
        m_dictFashionInfoMaps.emplace(param.m_fashionID, info);
        m_order.push_back(param.m_fashionID);
        if (locked) m_lockFashionInfo.push_back(info);
    };
    if (fashionData != nullptr) {
        // The count comes from the message, so it is limited to the list's real size before it is
        // used as an index bound; a negative count is read as 0.
        const int32_t count = std::clamp<int32_t>(fashionData->FashionCount, 0, static_cast<int32_t>(fashionData->FashionList.size()));
        std::unordered_set<uint32_t> reported;
        for (int32_t i = 0; i < count; ++i) {
            const net::CSFashionEntry& e = fashionData->FashionList[static_cast<size_t>(i)];
            FashionInfoParam p;
            p.m_fashionID = static_cast<uint32_t>(e.FashionID);
            p.m_isWearing = e.IsWear != 0;
            // Being listed is what makes a fashion owned, whatever the entry's other fields say.
            // If an id occurs twice, the later entry's values win.
            p.m_isActive = true;
            p.m_fashionStar = e.StarLevel;
            p.m_fashionEndTime = e.EndTime;
            upsert(p, false);
            reported.insert(p.m_fashionID);
            ++m_lastUpdateWork;
        }
        // Runs only when there is a record. With a null one the reported set would be empty, and
        // every owned fashion without a row would be lost.
        DropUnreportedWithoutRow(reported);
    }
    for (const auto& row : ItemConfigMgr::Instance().GetDicFashionCfgRawList()) {
        ++m_lastUpdateWork;
        // Known ids must be skipped here, because the default param below would reset their active
        // and wearing flags.
        if (row == nullptr || m_dictFashionInfoMaps.count(row->FashionID) != 0) continue;
        FashionInfoParam p;
        p.m_fashionID = row->FashionID;
        upsert(p, true);
    }
    // Goes over all kept ids, including those of earlier updates; AddToTypeList ignores the ones
    // already filed.
    for (uint32_t id : m_order) {
        ++m_lastUpdateWork;
        AddToTypeList(id, m_dictFashionInfoMaps[id]);
    }
}

void PlayerFashionData::AddToTypeList(uint32_t id, const FashionInfoPtr& info) {
    const int32_t type = info->FashionType();
    // The insertion itself is the duplicate test: second is false when the pair is already there,
    // and then nothing is appended. This is what allows the whole m_order to be passed in on each
    // update.
    if (m_listed.emplace(type, id).second) m_dictFashionTypeMaps[type].push_back(info);
}

void PlayerFashionData::DropUnreportedWithoutRow(const std::unordered_set<uint32_t>& reported) {
    // An info of a configured fashion stays with its last values; one without a row can never be shown
    // or activated and is kept only while the server lists it, so that ids that came and went do not
    // pile up.
    std::unordered_set<uint32_t> gone;
    // The ids are collected first and erased afterwards, since erasing from m_order inside this
    // loop would invalidate its iterators. With 9001 configured, 4444 without a row and an empty
    // record, gone becomes {4444}.
    for (uint32_t id : m_order) {
        ++m_lastUpdateWork;
        const FashionInfoPtr& info = m_dictFashionInfoMaps[id];
        const bool hasRow = info->FashionCfgData() != nullptr && info->FashionCfgData()->FashionConfig() != nullptr;
        if (!hasRow && !reported.contains(id)) gone.insert(id);
    }
    if (gone.empty()) return;
    auto isGone = [&gone](const FashionInfoPtr& info) { return gone.contains(info->FashionID()); };
    for (auto& typeList : m_dictFashionTypeMaps) {
        // Counted before the erase, so that the work covers the entries scanned and not just those
        // left.
        m_lastUpdateWork += typeList.second.size();
        std::erase_if(typeList.second, isGone);
    }
    m_lastUpdateWork += m_listed.size() + m_lockFashionInfo.size();
    // The pairs have to go together with the list entries. If one stayed, an id that the server
    // lists again later would count as already filed and be absent from its type list.
    std::erase_if(m_listed, [&gone](const std::pair<int32_t, uint32_t>& e) { return gone.contains(e.second); });
    std::erase_if(m_lockFashionInfo, isGone);
    std::erase_if(m_order, [&gone](uint32_t id) { return gone.contains(id); });
    // This releases only the map's reference; an info that a caller still holds lives on, detached
    // from the player's data.
    for (uint32_t id : gone) m_dictFashionInfoMaps.erase(id);
}

void PlayerFashionData::Clear() {
    m_dictFashionTypeMaps.clear();
    m_listed.clear();
    m_dictFashionInfoMaps.clear();
    m_order.clear();
    m_lockFashionInfo.clear();
    m_lastUpdateWork = 0;
}

// The vector is a copy, so a caller may sort or filter it without disturbing the stored order, but
// the infos in it are the shared ones.
std::vector<FashionInfoPtr> PlayerFashionData::GetFashionInfosByFashionType(int32_t fashionType, bool isActive) const {
    auto it = m_dictFashionTypeMaps.find(fashionType);
    if (it == m_dictFashionTypeMaps.end()) return {};
    // False means no filter, so owned and locked fashions come back together, not just the
    // inactive ones.
    return isActive ? GetActiveFashionInfo(&it->second) : it->second;
}

std::vector<FashionInfoPtr> PlayerFashionData::GetActiveFashionInfo(const std::vector<FashionInfoPtr>* list) {
    std::vector<FashionInfoPtr> out;
    if (list == nullptr) return out;
    for (const auto& i : *list)
        if (i && i->IsActive()) out.push_back(i);
    return out;
}

void PlayerFashionData::SortFashionList(std::vector<FashionInfoPtr>& list) {
    if (FashionPlayer() == nullptr) return;
    std::stable_sort(list.begin(), list.end(), [](const FashionInfoPtr& a, const FashionInfoPtr& b) {
        // The wearing flag decides first, and the active flag only between two infos with the same
        // wearing flag. Two equal infos give false both ways, as the sort requires. Entries are
        // dereferenced unchecked, so the list must hold no null pointers.
        if (a->IsWearing() != b->IsWearing()) return a->IsWearing();
        return a->IsActive() && !b->IsActive();
    });
}

// Returns the first worn cloth in insertion order. Without one it falls back to the default cloth,
// so a result other than 0 does not prove that the player owns or wears anything.
uint32_t PlayerFashionData::GetWearingClothFashion() const {
    for (uint32_t id : m_order) {
        const FashionInfoPtr& info = m_dictFashionInfoMaps.at(id);
        if (info->IsWearing() && info->FashionType() == static_cast<int32_t>(FashionType::ClothFashionType)) return id;
    }
    // The parameter's value is itself a fashion id. It is looked up in the table, and an id
    // without a row gives 0 instead of being passed on.
    const int32_t param = ParamConfigMgr::Instance().GetIntParam(kDefaultClothFashionParam);
    const ResDef::FashionConfig* row = ItemConfigMgr::Instance().GetFashionConfig(static_cast<uint32_t>(param));
    return row ? row->FashionID : 0;
}

// Unlike GetWearingClothFashion, this has no default: with nothing worn the result is empty.
std::vector<FashionInfoPtr> PlayerFashionData::GetWeaingFashionInfosByFashionType(int32_t fashionType) const {
    std::vector<FashionInfoPtr> out;
    for (uint32_t id : m_order) {
        const FashionInfoPtr& info = m_dictFashionInfoMaps.at(id);
        if (info->IsWearing() && info->FashionType() == fashionType) out.push_back(info);
    }
    return out;
}

FashionInfoPtr PlayerFashionData::GetFashionInfoByID(uint32_t fashionId) const {
    auto it = m_dictFashionInfoMaps.find(fashionId);
    return it == m_dictFashionInfoMaps.end() ? nullptr : it->second;
}

bool PlayerFashionData::CheckCanActiveFashion(const FashionInfo* info) {
    // The row has to be checked before the next line, which dereferences ActiveData(). An owned
    // fashion also stops here, which keeps owned entries of the locked list from raising a red
    // point.
    if (info == nullptr || info->FashionCfgData() == nullptr || info->FashionCfgData()->FashionConfig() == nullptr || info->IsActive()) return false;
    const ResDef::FashionActiveData& a = *info->FashionCfgData()->ActiveData();
    switch (static_cast<FashionActiveType>(a.ActiveType)) {
        case FashionActiveType::GoodActiveType:
            // The first parameter is the item id and the second the number needed: with 1001 and
            // 2, one potion held gives false and two give true.
            return ActorHelper::GetItemCountByItemId(static_cast<uint32_t>(a.ConditionParam1)) >= a.ConditionParam2;
        case FashionActiveType::MoneyActiveType:
            // A negative amount is raised to 0 before the cast, since as an unsigned number it
            // would become a huge price.
            return ActorHelper::CheckCurrencyEnough(a.ConditionParam1, static_cast<uint32_t>(std::max(a.ConditionParam2, 0)), false);
        default: return false;
    }
}

void StyleDataMgr::Init() {
    // Once per bus: a second Init (a fresh bus in tests) does not listen twice.
    GameEvent::RemoveListener(IStyleUI_Event::UpdateFashionData(), this, &StyleDataMgr::CompleteFashionData);
    GameEvent::AddListener(IStyleUI_Event::UpdateFashionData(), this, &StyleDataMgr::CompleteFashionData);
}

void StyleDataMgr::OnRoleLogout() {
    IsInStyleFashionPage = false;
    LastActiveFashionID = 0;
    // Cleared in place, so references obtained from FashionData() remain valid and simply find no
    // fashions.
    m_fashionData.Clear();
}

// Tests the same three things that OnRoleLogout resets, so it is false right after a logout. State
// added to one of the two methods belongs in the other as well.
bool StyleDataMgr::HoldsRoleData() const { return IsInStyleFashionPage || LastActiveFashionID != 0 || m_fashionData.HasData(); }

bool StyleDataMgr::CheckFashionRedPoint() const {
    // Before the first update the locked list is empty because nothing was loaded, so no red point
    // is claimed.
    if (FashionPlayer() == nullptr || !m_fashionData.HasData()) return false;
    const auto& locked = m_fashionData.GetAllLockFashionInfo();
    return std::any_of(locked.begin(), locked.end(), [](const FashionInfoPtr& i) { return PlayerFashionData::CheckCanActiveFashion(i.get()); });
}

namespace {
bool AnyStyleRed(const std::vector<HeadItemPtr>& list) {
    return std::any_of(list.begin(), list.end(), [](const HeadItemPtr& i) { return i && i->CheckRed(); });
}
}  // namespace

bool StyleDataMgr::CheckHeadIconRedPoint() { return AnyStyleRed(HeadDataMgr::Instance().GetPlayerIconList()); }
bool StyleDataMgr::CheckHeadFrameRedPoint() { return AnyStyleRed(HeadDataMgr::Instance().ListHeadFrame()); }
bool StyleDataMgr::CheckChatFrameRedPoint() { return AnyStyleRed(HeadDataMgr::Instance().ListChatFrame()); }
// Stops at the first kind that is red. Titles are not included; they have their own check below.
bool StyleDataMgr::CheckDecorationRedPoint() { return CheckHeadIconRedPoint() || CheckHeadFrameRedPoint() || CheckChatFrameRedPoint(); }
bool StyleDataMgr::CheckTitleRedPoint() { return AnyStyleRed(HeadDataMgr::Instance().GetListTitleFrameByPageType(0)); }

uint32_t StyleDataMgr::PlayerModelID() const {
    const PlayerData* p = FashionPlayer();
    if (p == nullptr) return 0;
    // The cloth id may be the default one, so a player with nothing worn is still matched to a
    // model.
    const ResDef::FashionModelMatchConfig* row =
        ModelConfigMgr::Instance().GetMatchConfig(static_cast<uint32_t>(p->BodyType), m_fashionData.GetWearingClothFashion());
    return row ? row->ModelID : 0;
}

namespace {

// The three requests share one body shape: the fashion id.
template <class Fill>
void SendFashion(int32_t cmd, int32_t resCmd, void (*handler)(CSMsgResult, const net::CSPkg*), Fill fill) {
    auto pkg = ProtoUtil::BuildCSMsg(cmd);
    // If no message or body could be built, the request is dropped without a word to the caller,
    // and no answer will follow.
    if (!pkg || !pkg->Body) return;
    fill(*pkg->Body);
    GameClient::Instance().SendCSMsg(*pkg, resCmd, CSMsgDelegate::Function(handler), true);
}

// Reduces a response to the part picked by get, or to null on an error, a missing body, a missing
// part or a result that ShowResultTip reports. The handlers therefore need just one null test. The
// return type is spelled out because the plain nullptr returns and the pointer return would not
// deduce to one type.
template <class Get>
auto Answer(CSMsgResult result, const net::CSPkg* pkg, std::string_view name, Get get) -> decltype(get(*pkg->Body)) {
    if (WukUtil::CheckHaveError(result, pkg, name) || pkg->Body == nullptr) return nullptr;
    auto* res = get(*pkg->Body);
    if (res == nullptr || ShowResultTip(res->Result)) return nullptr;
    return res;
}

IStyleUI* StyleEvents() { return GameEvent::Get<IStyleUI>(); }

}  // namespace

void StyleNetMgr::ActiveFashionReq(uint32_t fashionId) {
    // Set before sending, even if no message can be built, and not undone by a failed answer. An
    // id other than 0 also makes HoldsRoleData true until it is reset.
    StyleDataMgr::Instance().LastActiveFashionID = fashionId;
    SendFashion(netMacros::CS_CMD_ACTIVE_FASHION_REQ, netMacros::CS_CMD_ACTIVE_FASHION_RES, &StyleNetMgr::ActiveFashionRes,
                [fashionId](net::CSPkgBody& b) { b.ActiveFashionReq()->FashionID = static_cast<int32_t>(fashionId); });
}

// Wearing and taking off leave LastActiveFashionID alone; it tracks activation requests only.
void StyleNetMgr::WearFashionReq(uint32_t fashionId) {
    SendFashion(netMacros::CS_CMD_WEAR_FASHION_REQ, netMacros::CS_CMD_WEAR_FASHION_RES, &StyleNetMgr::WearFashionRes,
                [fashionId](net::CSPkgBody& b) { b.WearFashionReq()->FashionID = static_cast<int32_t>(fashionId); });
}

void StyleNetMgr::UnWearFashionReq(uint32_t fashionId) {
    SendFashion(netMacros::CS_CMD_UNWEAR_FASHION_REQ, netMacros::CS_CMD_UNWEAR_FASHION_RES, &StyleNetMgr::UnWearFashionRes,
                [fashionId](net::CSPkgBody& b) { b.UnWearFashionReq()->FashionID = static_cast<int32_t>(fashionId); });
}

// The event carries the id from the answer, not the one last requested. The info's active flag is
// not touched here, so a listener may still read the old state.
void StyleNetMgr::ActiveFashionRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* r = Answer(result, pkg, "CSActiveFashionRes", [](net::CSPkgBody& b) { return b.ActiveFashionRes(); }))
        if (auto* e = StyleEvents()) e->ActiveFashionSuccessResult(static_cast<uint32_t>(r->FashionID));
}

void StyleNetMgr::WearFashionRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* r = Answer(result, pkg, "CSWearFashionRes", [](net::CSPkgBody& b) { return b.WearFashionRes(); }))
        if (auto* e = StyleEvents()) e->WearFashionSuccessResult(static_cast<uint32_t>(r->FashionID));
}

void StyleNetMgr::UnWearFashionRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* r = Answer(result, pkg, "CSUnWearFashionRes", [](net::CSPkgBody& b) { return b.UnWearFashionRes(); }))
        if (auto* e = StyleEvents()) e->UnWearFashionSuccessResult(static_cast<uint32_t>(r->FashionID));
}

}  // namespace KyvGame
