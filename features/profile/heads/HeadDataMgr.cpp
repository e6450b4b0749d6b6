/*
 * Keeps the player's head icons, head frames, chat frames and titles as shared items, each joining
 * a config row with an optional record from the server. OnLoginData builds the items from the
 * tables; UpdatePlayerHeadInfo and UpdataPlayerTitleInfo then attach records and raise an event
 * for the UI. The state of an item is not stored but worked out on request from its row, its
 * record, the bag and the clock. Maps serve the lookup by id while parallel lists keep the order
 * for display, so both must be filled and cleared together.
 */
#include "features/profile/heads/HeadDataMgr.h"

#include <algorithm>
#include <utility>

#include "config/ResBinUtil.h"
#include "config/mgr/HeadConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Head.h"
#include "config/schema/Model.h"
#include "config/schema/ResCommon.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/profile/fashion/FashionData.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

using ResDef::HeadUnlockType;

namespace {

constexpr int32_t kTextUseForever = 20080015;
constexpr int32_t kTextUnlockTipFashion = 20080022;
constexpr int32_t kTextHeroUnactive = 20200015;

HeadUnlockType UnlockOf(const ResDef::HeadConfig& row) { return static_cast<HeadUnlockType>(row.UnlockType); }

// The currency and bag helpers are asked only when there is a player, so without one both checks
// below answer no.
bool HavePlayer() { return DataCenterSys::Instance().CurPlayerData() != nullptr; }

bool EnoughCurrency(int32_t type, int32_t count) {
    // A negative count is raised to 0 before the cast; -1 would otherwise become 4294967295 and
    // never be affordable.
    return HavePlayer() && ActorHelper::CheckCurrencyEnough(type, static_cast<uint32_t>(std::max(count, 0)), false);
}

bool Holds(int32_t itemId, int32_t count) {
    return HavePlayer() && ActorHelper::GetItemCountByItemId(static_cast<uint32_t>(itemId)) >= count;
}

template <class Row>
std::vector<const ResDef::ResAttrImpactData*> Impacts(const Row& list) {
    std::vector<const ResDef::ResAttrImpactData*> out;
    // Stores the address of the element in the row, so the list must be taken by reference and the
    // row must outlive the result.
    for (const auto& a : list) out.push_back(&a);
    return out;
}

// Adds a configured frame (or chat frame, or title) item unless its id is there already.
template <class Row>
void AddConfigured(std::map<uint64_t, HeadItemPtr>& map, std::vector<HeadItemPtr>* order, HeadUIType kind, uint64_t id, const Row* row,
                   const Row* PlayerHeadItemParam::*slot) {
    // Skipping known ids keeps the existing item with its server record, which lets the loaders
    // run again after an answer.
    if (map.contains(id)) return;
    auto item = std::make_shared<PlayerHeadItemParam>(kind, id, false);
    // The pointer to member picks which of the config fields this kind of item fills.
    item.get()->*slot = row;
    map.emplace(id, item);
    if (order) order->push_back(item);
}

// Records are copied field by field, never assigned.
template <class T>
void Attach(std::optional<T>& slot, const T& entry) {
    // Starts from a fresh record, so nothing of an earlier one can remain before the copy.
    slot.emplace();
    entry.CopyTo(*slot);
}

}  // namespace

PlayerHeadItemParam::PlayerHeadItemParam(HeadUIType kind, uint64_t id, bool isCustom)
    : m_id(id), m_headImgSelectPageType(kind), m_isCustom(isCustom) {}

// An item is active by its server record or, for icons and frames, for free by its row: a default
// head, or a frame with active type 0. Titles have no free case and need a record with IsUnlock 1.
// Expiry is not looked at here; OutTime tells that.
bool PlayerHeadItemParam::IsActive() const {
    switch (m_headImgSelectPageType) {
        case HeadUIType::Head_IconPage:
            if (m_headEntry && m_headEntry->IsActive == 1) return true;
            return m_headConfig && m_headConfig->IsDefault == 1;
        case HeadUIType::head_BorderPage:
            if (m_headFrameEntry && m_headFrameEntry->IsActive == 1) return true;
            return m_headFrameConfig && m_headFrameConfig->ActiveType == 0;
        case HeadUIType::Chat_IconPage:
            if (m_chatFrameEntry && m_chatFrameEntry->IsActive == 1) return true;
            return m_chatFrameConfig && m_chatFrameConfig->ActiveType == 0;
        case HeadUIType::Title_IconPage: return m_titleEntry && m_titleEntry->IsUnlock == 1;
        default: return false;
    }
}

// Only head icons have an unlock step that comes before activation; the other kinds always pass.
// Default heads pass without a player, while hero and fashion heads need one.
bool PlayerHeadItemParam::IsUnlock() const {
    if (m_headImgSelectPageType != HeadUIType::Head_IconPage) return true;
    if (m_headConfig == nullptr) return false;
    if (m_headConfig->IsDefault == 1 || UnlockOf(*m_headConfig) == HeadUnlockType::DEFAULT) return true;
    if (!HavePlayer()) return false;
    if (UnlockOf(*m_headConfig) == HeadUnlockType::HERO) {
        const HeroDataMgr* roster = HeroRoleData::MainRoster();
        const uint32_t heroId = m_headConfig->UnlockParam[0];
        // The first parameter is the hero and the second the lowest star. With parameters 12 and
        // 3, hero 12 must be unlocked and have at least 3 stars.
        return roster && roster->CheckHeroEntryUnlock(heroId) && roster->GetHeroEntryUnlockStar(heroId) >= m_headConfig->UnlockParam[1];
    }
    if (UnlockOf(*m_headConfig) == HeadUnlockType::FASHION) {
        const FashionInfoPtr fashion = StyleDataMgr::Instance().FashionData().GetFashionInfoByID(m_headConfig->UnlockParam[0]);
        return fashion && fashion->IsActive();
    }
    // The remaining unlock types are not decided here, so CheckRed handles those it knows before
    // it asks IsUnlock.
    return false;
}

// Gives head frames and chat frames one common form. The active type decides how the parameters
// are read: as currency type and amount, or as item id and count. Other kinds have no condition
// and get nullopt.
std::optional<PlayerHeadItemParam::Condition> PlayerHeadItemParam::FrameCondition() const {
    const ResDef::HeadActiveConditionData* c = nullptr;
    int32_t type = 0;
    if (m_headFrameConfig) {
        c = &m_headFrameConfig->ActiveCondition;
        type = m_headFrameConfig->ActiveType;
    } else if (m_chatFrameConfig) {
        c = &m_chatFrameConfig->ActiveCondition;
        type = m_chatFrameConfig->ActiveType;
    }
    if (c == nullptr) return std::nullopt;
    return Condition{type, c->ArrConditionParam[0], c->ArrConditionParam[1]};
}

// Tells whether the cost of activation can be paid now. Apart from titles bought with an item, it
// does not check whether the thing is already active, so callers add that test themselves.
bool PlayerHeadItemParam::IsCanActive() const {
    if (m_isCustom) return false;
    switch (m_headImgSelectPageType) {
        case HeadUIType::Head_IconPage:
            return m_headConfig && EnoughCurrency(m_headConfig->ActiveCostMoneyType, m_headConfig->ActiveCostMoneyCnt);
        case HeadUIType::head_BorderPage:
        case HeadUIType::Chat_IconPage: {
            const auto c = FrameCondition();
            if (!c) return false;
            if (c->activeType == PlayerHeadItemParam::kActiveByMoney) return EnoughCurrency(c->param0, c->param1);
            if (c->activeType == PlayerHeadItemParam::kActiveByItem) return Holds(c->param0, c->param1);
            return false;
        }
        case HeadUIType::Title_IconPage:
            // A title bought with an item is judged by the bag, since the count there can change
            // without a new title record. The others depend on the record, where IsUnlock 1 means
            // active and 2 means ready to be activated.
            if (m_titleConfig && m_titleConfig->ActiveType == static_cast<int32_t>(ResDef::TitleActiveType::EN_TITLE_ACTIVITY_TYPE_ITEM) && HavePlayer())
                return Holds(m_titleConfig->ActiveParam[0], m_titleConfig->ActiveParam[1]) && !IsActive();
            return m_titleEntry && m_titleEntry->IsUnlock == 2;
        default: return false;
    }
}

// Frames and titles are marked while they can be activated. Head icons have rules by unlock type,
// and some of their marks go away once the icon was clicked, which HeadSaveDataMgr remembers.
bool PlayerHeadItemParam::CheckRed() const {
    if (m_headImgSelectPageType != HeadUIType::Head_IconPage) return !IsActive() && IsCanActive();
    if (m_headConfig == nullptr) return false;
    const auto type = UnlockOf(*m_headConfig);
    const bool active = IsActive();
    const bool clicked = HeadSaveDataMgr::Instance().IsClicked(m_headConfig->HeadID);
    // For these types the mark points at an icon that is already active, so it must come before
    // the test that drops active ones.
    if (active && (type == HeadUnlockType::HEROAUTO || type == HeadUnlockType::HEAD_UNLOCK_TYPE_SKIN)) return !clicked;
    // A click does not clear this mark; it stays until the icon is active or the items are gone.
    if (type == HeadUnlockType::HEAD_UNLOCK_TYPE_ITEM)
        return Holds(static_cast<int32_t>(m_headConfig->UnlockParam[0]), static_cast<int32_t>(m_headConfig->UnlockParam[1])) && !active;
    // What is left is an icon that is unlocked but not active, marked until its first click.
    if (active || type == HeadUnlockType::DEFAULT || !IsUnlock()) return false;
    return !clicked;
}

// An item normally has one config row, so the first one found decides. Without a row it counts as
// hidden.
int32_t PlayerHeadItemParam::ShowType() const {
    if (m_headConfig) return m_headConfig->ShowType;
    if (m_headFrameConfig) return m_headFrameConfig->ShowType;
    if (m_chatFrameConfig) return m_chatFrameConfig->ShowType;
    if (m_titleConfig) return m_titleConfig->DisplayType;
    return static_cast<int32_t>(PlayerHeadItemShowType::Hide);
}

// Type 0 is shown to everyone, type 1 only once active, and other values not at all.
bool PlayerHeadItemParam::CanShow() const {
    switch (ShowType()) {
        case 0: return true;
        case 1: return IsActive();
        default: return false;
    }
}

// Wider than CanShow: an item of type 1 that is still inactive may carry a mark as soon as it can
// be activated.
bool PlayerHeadItemParam::CanShowRed() const {
    switch (ShowType()) {
        case 0: return true;
        case 1: return IsActive() || IsCanActive();
        default: return false;
    }
}

// The configured length in seconds; callers treat anything below 1 as without limit.
int32_t PlayerHeadItemParam::ValidSeconds() const {
    if (m_headConfig) return m_headConfig->ValidTime;
    if (m_headFrameConfig) return m_headFrameConfig->ValidTime;
    if (m_chatFrameConfig) return m_chatFrameConfig->ValidTime;
    if (m_titleConfig) return m_titleConfig->Duration;
    return 0;
}

// The end itself already counts as expired. A frame activated at 1000 with 600 seconds is out from
// 1600 on, and so is a title whose stamp is 1600. Custom, inactive and unlimited items never run
// out.
bool PlayerHeadItemParam::OutTime() const {
    if (m_isCustom || !IsActive()) return false;
    const int32_t valid = ValidSeconds();
    if (valid < 1) return false;
    const int64_t now = TimeUtil::GetServerSeconds();
    // A title's stamp is its end; the others' stamps are their start.
    if (m_titleEntry) return now >= static_cast<int64_t>(m_titleEntry->ExpireTimestamp);
    uint32_t start = 0;
    if (m_headEntry) start = m_headEntry->ActiveTime;
    else if (m_headFrameEntry) start = m_headFrameEntry->ActiveTime;
    else if (m_chatFrameEntry) start = m_chatFrameEntry->ActiveTime;
    else return false;  // free by its row: nothing to run out
    return now >= static_cast<int64_t>(start) + valid;
}

// For head icons this is the plain HeadID, whereas m_id is a key that also contains the sex, so
// rows of one head for different sexes share this value. Lookups in the icon map need the key.
int32_t PlayerHeadItemParam::ID() const {
    if (m_headConfig) return m_headConfig->HeadID;
    if (m_headFrameConfig) return m_headFrameConfig->HeadFrameID;
    if (m_chatFrameConfig) return m_chatFrameConfig->ChatFrameID;
    if (m_titleConfig) return static_cast<int32_t>(m_titleConfig->TitleID);
    return 0;
}

std::string PlayerHeadItemParam::Name() const {
    if (m_headConfig) return m_headConfig->Name;
    if (m_headFrameConfig) return m_headFrameConfig->Name;
    if (m_chatFrameConfig) return m_chatFrameConfig->Name;
    if (m_titleConfig) return m_titleConfig->TitleName;
    return {};
}

std::string PlayerHeadItemParam::IconName() const {
    if (m_headConfig) return m_headConfig->Icon;
    if (m_headFrameConfig) return m_headFrameConfig->Icon;
    if (m_chatFrameConfig) return m_chatFrameConfig->Icon;
    if (m_titleConfig) return m_titleConfig->TitleIcon;
    return {};
}

std::string PlayerHeadItemParam::Desc() const {
    if (m_headConfig) return m_headConfig->Desc;
    if (m_headFrameConfig) return m_headFrameConfig->Desc;
    if (m_chatFrameConfig) return m_chatFrameConfig->Desc;
    if (m_titleConfig) return m_titleConfig->Desc;
    return {};
}

// Titles have a text of their own for how they are obtained; other kinds fall back to their
// description.
std::string PlayerHeadItemParam::ActiveDesc() const {
    if (m_titleConfig) return m_titleConfig->ActiveDesc;
    return Desc();
}

std::string PlayerHeadItemParam::UnLockDesc() const {
    if (m_headConfig) return m_headConfig->HeadDesc;
    if (m_headFrameConfig) return m_headFrameConfig->HeadFrameDesc;
    if (m_chatFrameConfig) return m_chatFrameConfig->ChatFrameDesc;
    if (m_titleConfig) return m_titleConfig->Desc;
    return {};
}

// Head icons and titles have no quality of their own here and use the fixed 2.
uint32_t PlayerHeadItemParam::Quality() const {
    if (m_headFrameConfig) return m_headFrameConfig->Quality;
    if (m_chatFrameConfig) return m_chatFrameConfig->Quality;
    return 2;
}

// Head icons grant no attributes and give an empty list. The other pointers lead into the config
// row.
std::vector<const ResDef::ResAttrImpactData*> PlayerHeadItemParam::ImpactData() const {
    if (m_headFrameConfig) return Impacts(m_headFrameConfig->ImpactData);
    if (m_chatFrameConfig) return Impacts(m_chatFrameConfig->ImpactData);
    if (m_titleConfig) return Impacts(m_titleConfig->AttrList);
    return {};
}

// Formats the configured duration of a title, not the time left; other kinds give an empty text.
std::string PlayerHeadItemParam::GetValidTime() const {
    if (m_titleConfig == nullptr) return {};
    if (m_titleConfig->Duration < 1) return TextConfigMgr::Instance().GetText(kTextUseForever);
    return TimeUtil::GetFormatTimeAuto(static_cast<float>(m_titleConfig->Duration));
}

std::string PlayerHeadItemParam::GetLockedTip() const {
    if (m_headConfig == nullptr) return {};
    if (UnlockOf(*m_headConfig) == HeadUnlockType::FASHION) {
        const ResDef::FashionConfig* fashion = ItemConfigMgr::Instance().GetFashionConfig(m_headConfig->UnlockParam[0]);
        // A missing fashion row leaves the name in the tip empty instead of failing.
        return G::R(kTextUnlockTipFashion, fashion ? fashion->Name : std::string());
    }
    return TextConfigMgr::Instance().GetText(kTextHeroUnactive);
}

HeadSaveDataMgr& HeadSaveDataMgr::Instance() {
    static HeadSaveDataMgr instance;
    return instance;
}

// Without a data key the icon counts as not clicked, so its mark may show.
bool HeadSaveDataMgr::IsClicked(int32_t headID) const {
    if (!ClientSaveData::Instance().GetDataKey<NewCanActiveHeadIconSaveData>()) return false;
    const auto& list = ClientSaveData::Instance().GetSaveData<NewCanActiveHeadIconSaveData>().HeadIconIDList;
    return std::find(list.begin(), list.end(), headID) != list.end();
}

// Changes the list in memory only and ignores duplicates; Save has to follow to write it.
void HeadSaveDataMgr::Add(int32_t headID) {
    if (!ClientSaveData::Instance().GetDataKey<NewCanActiveHeadIconSaveData>()) return;
    auto& list = ClientSaveData::Instance().GetSaveData<NewCanActiveHeadIconSaveData>().HeadIconIDList;
    if (std::find(list.begin(), list.end(), headID) == list.end()) list.push_back(headID);
}

void HeadSaveDataMgr::Save() {
    if (ClientSaveData::Instance().GetDataKey<NewCanActiveHeadIconSaveData>())
        ClientSaveData::Instance().GetSaveData<NewCanActiveHeadIconSaveData>().Save();
    // Raised even if nothing could be written, so that listeners such as StyleUI renew their red
    // marks.
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->OnNewCanActiveHeadIconChange();
}

uint32_t HeadDataMgr::PlayerSex() {
    const PlayerData* p = DataCenterSys::Instance().CurPlayerData();
    // Without a player the sex is 0, and the icon list then holds only the rows meant for both.
    return p ? static_cast<uint32_t>(p->BodyType) : 0;
}

void HeadDataMgr::OnLoginData() {
    LoadHeadCfg();
    LoadHeadFrameCfg();
    LoadChatIconCfg();
    LoadTitleIconCfg();
}

// Rebuilds the icons from nothing, so records attached earlier are lost until the next answer; the
// frame and title loaders only add what is missing. The map takes the rows of both sexes, because
// the server may name any of them, while the list takes those the player can use.
void HeadDataMgr::LoadHeadCfg() {
    m_DicPlayerHeadIcons.clear();
    m_headIconList.clear();
    const uint32_t sex = PlayerSex();
    for (const auto& [key, row] : HeadConfigMgr::Instance().DicHeadCfg().Data()) {
        auto item = std::make_shared<PlayerHeadItemParam>(HeadUIType::Head_IconPage, key, false);
        item->m_headConfig = row.get();
        m_DicPlayerHeadIcons[key] = item;
        if (row->Sex == 0 || row->Sex == sex) m_headIconList.push_back(item);
    }
}

// Adds the rows that have no item yet; existing items keep their place and record.
void HeadDataMgr::LoadHeadFrameCfg() {
    for (const auto& [id, row] : HeadConfigMgr::Instance().DicHeadFrameCfg().Data())
        AddConfigured(m_DicPlayerHeadFrames, &m_headFrameOrder, HeadUIType::head_BorderPage, static_cast<uint64_t>(id), row.get(),
                      &PlayerHeadItemParam::m_headFrameConfig);
}

void HeadDataMgr::LoadChatIconCfg() {
    for (const auto& [id, row] : HeadConfigMgr::Instance().DicChatFrameCfg().Data())
        AddConfigured(m_DicPlayerChatFrames, &m_listPlayerChatFrames, HeadUIType::Chat_IconPage, static_cast<uint64_t>(id), row.get(),
                      &PlayerHeadItemParam::m_chatFrameConfig);
}

void HeadDataMgr::LoadTitleIconCfg() {
    for (const auto& [id, row] : HeadConfigMgr::Instance().DicTitleFrameCfg().Data())
        AddConfigured(m_DicPlayerTitleFrames, &m_ListPlayerTitleFrames, HeadUIType::Title_IconPage, static_cast<uint64_t>(id), row.get(),
                      &PlayerHeadItemParam::m_titleConfig);
}

// Filters the icon list again by the player's present sex. Unlike LoadHeadCfg it reuses the items,
// so their records stay. Without a player the list is left as it was.
void HeadDataMgr::RefreshHeadIconList() {
    if (DataCenterSys::Instance().CurPlayerData() == nullptr) return;
    m_headIconList.clear();
    const uint32_t sex = PlayerSex();
    // Table order: the map is keyed by (id, sex), so walk the table and pick the items.
    for (const auto& [key, row] : HeadConfigMgr::Instance().DicHeadCfg().Data()) {
        auto it = m_DicPlayerHeadIcons.find(key);
        if (it != m_DicPlayerHeadIcons.end() && (row->Sex == 0 || row->Sex == sex)) m_headIconList.push_back(it->second);
    }
}

// Takes over an answer with the owned icons and frames. Items that it does not name keep the
// record they had, since nothing is cleared first.
void HeadDataMgr::UpdatePlayerHeadInfo(const net::CSGetHeadInfoRes& res) {
    m_headInfoRes = std::make_unique<net::CSGetHeadInfoRes>();
    // The whole answer is kept, because the checks for what is in use read the current ids from it
    // later.
    res.CopyTo(*m_headInfoRes);
    const net::CSGetHeadInfoRes& r = *m_headInfoRes;
    // The count comes with the message, so it is limited by the real size of the list; a count of
    // 50 with 30 entries reads 30.
    for (size_t i = 0; i < std::min<size_t>(r.HeadCnt, r.HeadList.size()); ++i) {
        const auto& e = r.HeadList[i];
        auto it = m_DicPlayerHeadIcons.find(ResBinUtil::Make64Key(e.HeadID, e.Sex));
        // Icons are never created here, so one without a row is only logged. Frames below get an
        // item if they have none.
        if (it != m_DicPlayerHeadIcons.end()) Attach(it->second->m_headEntry, e);
        else DLogger::Warning("head info names head {0} sex {1} without a row", e.HeadID, static_cast<uint32_t>(e.Sex));
    }
    for (size_t i = 0; i < std::min<size_t>(r.HeadFrameCnt, r.HeadFrameList.size()); ++i) {
        const auto& e = r.HeadFrameList[i];
        // The index operator inserts a null pointer for a new id, which is why the item has to be
        // made right after it.
        auto& item = m_DicPlayerHeadFrames[e.HeadFrameID];
        if (!item) {
            item = std::make_shared<PlayerHeadItemParam>(HeadUIType::head_BorderPage, e.HeadFrameID, false);
            item->m_headFrameConfig = HeadConfigMgr::Instance().GetHeadFrameCfg(static_cast<int32_t>(e.HeadFrameID));
            m_headFrameOrder.push_back(item);
        }
        Attach(item->m_headFrameEntry, e);
    }
    // Fills in the configured frames that the answer did not name. Those created above are already
    // in the map and are not added twice.
    LoadHeadFrameCfg();
    for (size_t i = 0; i < std::min<size_t>(r.ChatFrameCnt, r.ChatFrameList.size()); ++i) {
        const auto& e = r.ChatFrameList[i];
        auto& item = m_DicPlayerChatFrames[e.ChatFrameID];
        if (!item) {
            item = std::make_shared<PlayerHeadItemParam>(HeadUIType::Chat_IconPage, e.ChatFrameID, false);
            item->m_chatFrameConfig = HeadConfigMgr::Instance().GetChatFrameCfg(static_cast<int32_t>(e.ChatFrameID));
            m_listPlayerChatFrames.push_back(item);
        }
        Attach(item->m_chatFrameEntry, e);
    }
    LoadChatIconCfg();
    m_customSetImgCount = static_cast<int32_t>(r.PhotoCnt);
    // Comes last, so that listeners find the icons, frames and photo count all renewed.
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->UpdateHeadInfo();
}

void HeadDataMgr::UpdataPlayerTitleInfo(const net::CSTitleDataNotify* notify) {
    if (notify == nullptr) return;
    // Set before the list is read and even if the list is empty, so taking off a title works
    // without any entries.
    m_wearTitleID = notify->WearTitleID;
    for (size_t i = 0; i < std::min<size_t>(notify->TitleListLen, notify->TitleList.size()); ++i) {
        const auto& e = notify->TitleList[i];
        const ResDef::TitleConfig* row = HeadConfigMgr::Instance().GetTitleFrameCfg(e.TitleID);
        // Checked before the map is touched: otherwise an unknown id would leave a null item in
        // the map.
        if (row == nullptr) continue;
        auto& item = m_DicPlayerTitleFrames[e.TitleID];
        if (!item) {
            item = std::make_shared<PlayerHeadItemParam>(HeadUIType::Title_IconPage, e.TitleID, false);
            item->m_titleConfig = row;
            m_ListPlayerTitleFrames.push_back(item);
        }
        Attach(item->m_titleEntry, e);
    }
    if (auto* e = GameEvent::Get<IStyleUI>()) e->OnStyleTitleDataUpdate();
}

std::vector<HeadItemPtr> HeadDataMgr::ListHeadFrame() const { return m_headFrameOrder; }

std::vector<HeadItemPtr> HeadDataMgr::GetListTitleFrameByPageType(int32_t pageType) const {
    // Page type 0 stands for all titles, matching the All tab of the title page. The vector is a
    // copy, but its items are shared with this manager.
    if (pageType == 0) return m_ListPlayerTitleFrames;
    std::vector<HeadItemPtr> out;
    for (const auto& t : m_ListPlayerTitleFrames)
        if (t->m_titleConfig && t->m_titleConfig->PageType == pageType) out.push_back(t);
    return out;
}

namespace {
// Looks up with find, since the index operator would insert an empty item and does not work on a
// const map.
HeadItemPtr Find(const std::map<uint64_t, HeadItemPtr>& map, uint64_t id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}
}  // namespace

// Both the id and the sex are needed, as the map is keyed by the two combined.
HeadItemPtr HeadDataMgr::GetHeadItemParam(uint32_t headID, uint32_t sex) const {
    return Find(m_DicPlayerHeadIcons, ResBinUtil::Make64Key(headID, sex));
}
HeadItemPtr HeadDataMgr::GetHeadFrameItem(uint64_t id) const { return Find(m_DicPlayerHeadFrames, id); }
HeadItemPtr HeadDataMgr::GetChatFrameItem(uint64_t id) const { return Find(m_DicPlayerChatFrames, id); }
HeadItemPtr HeadDataMgr::GetTitleItem(uint64_t id) const { return Find(m_DicPlayerTitleFrames, id); }

// Answers null before the first head info has come. Titles also give null, because the worn title
// is kept in m_wearTitleID and not in that answer.
HeadItemPtr HeadDataMgr::GetCurUseHeadParamByType(HeadUIType type) const {
    if (!m_headInfoRes) return nullptr;
    switch (type) {
        case HeadUIType::Chat_IconPage: return GetChatFrameItem(m_headInfoRes->ChatFrameID);
        case HeadUIType::head_BorderPage: return GetHeadFrameItem(m_headInfoRes->HeadFrameID);
        case HeadUIType::Head_IconPage:
            // Head id 0 means that no configured head is in use, so no lookup is made.
            return m_headInfoRes->HeadID == 0 ? nullptr : GetHeadItemParam(m_headInfoRes->HeadID, m_headInfoRes->Sex);
        default: return nullptr;
    }
}

bool HeadDataMgr::IsCurUseHeadIcon(const PlayerHeadItemParam* item) const {
    if (item == nullptr || !m_headInfoRes) return false;
    switch (item->m_headImgSelectPageType) {
        case HeadUIType::Chat_IconPage: return item->m_id == m_headInfoRes->ChatFrameID;
        case HeadUIType::head_BorderPage: return item->m_id == m_headInfoRes->HeadFrameID;
        case HeadUIType::Head_IconPage:
            // A custom picture is compared by its photo id; its m_id is not a key of head id and
            // sex.
            if (item->m_isCustom) return item->m_id == m_headInfoRes->CurrPhotoGID;
            return item->m_id == ResBinUtil::Make64Key(m_headInfoRes->HeadID, m_headInfoRes->Sex);
        default: return false;
    }
}

// Icons need the extra IsUnlock test, since having the currency is not enough while the unlock
// condition is unmet. The frame checks below leave it out, because IsUnlock is always true for
// them.
bool HeadDataMgr::HaveCanActiveIcon() const {
    return std::any_of(m_headIconList.begin(), m_headIconList.end(),
                       [](const HeadItemPtr& i) { return !i->IsActive() && i->IsUnlock() && i->IsCanActive(); });
}

bool HeadDataMgr::HaveCanActiveFrame() const {
    return std::any_of(m_headFrameOrder.begin(), m_headFrameOrder.end(), [](const HeadItemPtr& i) { return !i->IsActive() && i->IsCanActive(); });
}

bool HeadDataMgr::HaveCanActiveChatIcon() const {
    return std::any_of(m_listPlayerChatFrames.begin(), m_listPlayerChatFrames.end(),
                       [](const HeadItemPtr& i) { return !i->IsActive() && i->IsCanActive(); });
}

// Puts the item in use first, then active, unlocked and affordable ones, and at last orders by id.
// An active item with id 9 thus comes before an inactive one with id 2. The items must not be
// null.
void HeadDataMgr::SortList(std::vector<HeadItemPtr>* list) const {
    if (list == nullptr) return;
    // Each rule's value is read once per item: the rules ask the bag and the clock.
    struct Key {
        bool use, active, unlock, canActive;
        uint64_t id;
    };
    std::vector<std::pair<Key, HeadItemPtr>> keyed;
    for (auto& i : *list) keyed.push_back({{IsCurUseHeadIcon(i.get()), i->IsActive(), i->IsUnlock(), i->IsCanActive(), i->m_id}, i});
    // Sorting on stored keys also keeps the comparison consistent, which the sort requires; live
    // answers could change while it runs.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const Key &x = a.first, &y = b.first;
        if (x.use != y.use) return x.use;
        if (x.active != y.active) return x.active;
        if (x.unlock != y.unlock) return x.unlock;
        if (x.canActive != y.canActive) return x.canActive;
        return x.id < y.id;
    });
    for (size_t i = 0; i < keyed.size(); ++i) (*list)[i] = keyed[i].second;
}

// Differs from SortList in two ways: a red mark counts before the unlock state, and ties are
// settled by the configured ID, not by the key that includes the sex.
void HeadDataMgr::SortIconList(std::vector<HeadItemPtr>* list) const {
    if (list == nullptr) return;
    struct Key {
        bool use, active, red, unlock;
        int32_t id;
    };
    std::vector<std::pair<Key, HeadItemPtr>> keyed;
    for (auto& i : *list) keyed.push_back({{IsCurUseHeadIcon(i.get()), i->IsActive(), i->CheckRed(), i->IsUnlock(), i->ID()}, i});
    // Icons of different sexes with the same ID and state compare as equal; the stable sort keeps
    // their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const Key &x = a.first, &y = b.first;
        if (x.use != y.use) return x.use;
        if (x.active != y.active) return x.active;
        if (x.red != y.red) return x.red;
        if (x.unlock != y.unlock) return x.unlock;
        return x.id < y.id;
    });
    for (size_t i = 0; i < keyed.size(); ++i) (*list)[i] = keyed[i].second;
}

// Turns false once OnRoleLogout has run, since that clears everything tested here.
bool HeadDataMgr::HoldsRoleData() const {
    return !m_DicPlayerHeadIcons.empty() || !m_DicPlayerHeadFrames.empty() || !m_DicPlayerChatFrames.empty() || !m_DicPlayerTitleFrames.empty() ||
           m_headInfoRes != nullptr || m_wearTitleID != 0 || m_customSetImgCount != 0;
}

// Drops what belongs to the role. Each map is cleared along with its list: a map left full would
// make AddConfigured skip its ids at the next login, and the emptied list would stay empty.
void HeadDataMgr::OnRoleLogout() {
    m_DicPlayerHeadIcons.clear();
    m_headIconList.clear();
    m_DicPlayerCustomHeadIcons.clear();
    m_customSetImgCount = 0;
    m_DicPlayerHeadFrames.clear();
    m_headFrameOrder.clear();
    m_DicPlayerChatFrames.clear();
    m_listPlayerChatFrames.clear();
    m_DicPlayerTitleFrames.clear();
    m_ListPlayerTitleFrames.clear();
    m_wearTitleID = 0;
    // The next role's "in use" marks come from its own answer, not this one's.
    m_headInfoRes.reset();
}

}  // namespace KyvGame
