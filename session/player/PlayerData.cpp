/*
 * Keeps the main player's state in step with the server's records and answers questions about it.
 * Update methods store what a record brings, raise events for listeners and forward the pieces
 * other features own through PlayerDataHooks, where a missing hook means the piece is dropped. The
 * bag holds one shared GoodsInfo per GID, reachable through a list, a GID map and stack lists by
 * item id, which UpdateRoleBagData has to keep in agreement. Chapter queries combine stored
 * progress with configuration fetched through the hooks. The division values live in a
 * ClientSaveData record instead of in fields here.
 */
#include "session/player/PlayerData.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <unordered_set>

#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "platform/DWukLib.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/Item.h"
#include "protocol/schema/Level.h"
#include "protocol/schema/Role.h"
#include "protocol/schema/RoleProfile.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerDataHooks.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

// The result can be null, so callers test it before raising an event.
IActorLogicEvent* Actor() { return GameEvent::Get<IActorLogicEvent>(); }

void CurrencyEvent(int32_t type, uint32_t oldVal, uint32_t newVal) {
    if (auto* ev = Actor()) ev->OnMainPlayerCurrencyChange(static_cast<ResDef::CurrencyType>(type), oldVal, newVal);
}

void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

// Null both for an item without configuration and for one whose configuration has no goods part,
// so callers need just one null test.
const ResDef::GoodsConfig* GoodsOf(const GoodsInfo& info) {
    return info.ConfigData() != nullptr ? info.ConfigData()->GoodsConfig() : nullptr;
}

}  // namespace

// A hook added to the struct needs a line here too, or its old callback survives a reset.
void PlayerDataHooks::Reset() {
    TalentPoint = nullptr;
    RefreshTalentRedDot = nullptr;
    UpdateDailyChallengeRedDot = nullptr;
    UpdateHeroDataUpLvState = nullptr;
    UpdateHeroData = nullptr;
    UpdateFightPlan = nullptr;
    UpdataZhenRongData = nullptr;
    HeroBagSize = nullptr;
    HeroCount = nullptr;
    RefreshBadgeData = nullptr;
    SetAttrData = nullptr;
    UpdateAttrData = nullptr;
    UpdateShowAttrData = nullptr;
    UpdateFashionData = nullptr;
    IsCanGetLevelPassReward = nullptr;
    LastMaxLevelID = nullptr;
    SetEliteUpStarChapterID = nullptr;
    OpenGoldQuickBuy = nullptr;
    OpenGetItemTips = nullptr;
    ShowCostConfirm = nullptr;
    GetDiffcultAllLevelCfgs = nullptr;
    GetAllLevelCfgs = nullptr;
    GetLevelCfg = nullptr;
    GetChapterType = nullptr;
    GetDiffcultAllChapterCfgs = nullptr;
    GetChapterCfg = nullptr;
}

PlayerData::PlayerData() : m_levelData(std::make_unique<PlayerLevelData>()), m_emojiDataMgr(std::make_unique<KyvGame::EmojiDataMgr>()) {}

PlayerData::~PlayerData() = default;

// An unchanged level returns before the platform is told. No game event is raised here;
// UpdateRoleBaseData does that after the call.
void PlayerData::Level(uint32_t value) {
    if (value == m_level) return;
    m_level = value;
    WukGame::DWukLib::DealMessage(5, std::to_string(value));
}

// Compares most fields with the stored ones, so a repeated record stays mostly quiet. A value is
// normally stored before its event, so a listener reading it sees the new one; fields further down
// are still old at that moment, so a level listener can read the previous Gold. isDirty affects
// only the fight-value event.
void PlayerData::UpdateRoleBaseData(const net::CSRoleBaseData& data, bool isDirty) {
    IActorLogicEvent* ev = Actor();
    roleid = data.RoleID;
    guanZhiID = data.GuanZhiID;
    CreateTime = data.CreateTime;
    WorldID = data.WorldID;
    if (TotalRmb != data.TotalRmb) {
        TotalRmb = data.TotalRmb;
        if (ev) ev->OnMainPlayerRmbChange();
    }
    // While the stored name is empty the event is raised even if the record's name is empty too.
    if (roleName.empty() || roleName != data.RoleName) {
        roleName = data.RoleName;
        if (ev) ev->OnMainPlayerNameChange();
    }
    roleNo = data.RoleNO;
    // m_level must not be assigned before the call: Level() makes its own equality test and would
    // then skip the platform message.
    if (m_level != data.Level) {
        Level(data.Level);
        if (ev) ev->OnMainPlayerLevelChange();
        Call(PlayerDataHooks::RefreshTalentRedDot);
    }
    // Here the event comes before the store, because it passes the stored value as the old one:
    // 1000 to 1200 is reported as (1000, 1200). With isDirty false the new value is taken over
    // silently.
    if (FightVal != data.FightVal) {
        if (isDirty && ev) ev->OnShowFigthChange(FightVal, data.FightVal);
        FightVal = data.FightVal;
    }
    if (Sign != data.Sign) {
        Sign = data.Sign;
        if (ev) ev->OnMainPlayerSignDataChange();
    }
    IsFinGuide = data.IsFinGuide == 1;
    DailyRoleRenameCount = data.DailyChangeInfoCount;
    ChangeInfoCount = data.ChangeInfoCount;
    if (BodyType != data.Sex) {
        BodyType = data.Sex;
        if (ev) ev->OnMainPlayerSexDataChange();
    }
    // The old amount is saved first because two events need it after the field has been
    // overwritten.
    if (Diamond != data.Diamond) {
        const uint32_t old = Diamond;
        Diamond = data.Diamond;
        if (ev) ev->OnMainPlayerDiamondChange(old, Diamond);
        CurrencyEvent(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND), old, Diamond);
    }
    // Gold also feeds the talent red dot, so that is worked out again, after the new amount is
    // stored.
    if (Gold != data.Gold) {
        const uint32_t old = Gold;
        Gold = data.Gold;
        if (ev) ev->OnMainPlayerGoldChange(old, Gold);
        CurrencyEvent(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_GOLD), old, Gold);
        Call(PlayerDataHooks::RefreshTalentRedDot);
    }
    if (Stma != data.Stma) {
        const uint32_t old = Stma;
        Stma = data.Stma;
        if (ev) ev->OnMainPlayerPowerChange(static_cast<int32_t>(old), static_cast<int32_t>(Stma));
        CurrencyEvent(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_STMA), old, Stma);
        Call(PlayerDataHooks::UpdateDailyChallengeRedDot);
    }
    if (Exp != data.Exp) {
        const uint32_t old = Exp;
        Exp = data.Exp;
        if (ev) ev->OnMainPlayerExpChange(old, Exp);
    }
    if (LastAddStmaTime != data.LastAddStmaTime) {
        LastAddStmaTime = data.LastAddStmaTime;
        if (ev) ev->OnMainPlayerLastAddStmaTimeChange();
    }
    // Takes the same record value as ChangeInfoCount above; the two fields have to be set
    // together.
    RoleRenameCount = data.ChangeInfoCount;
    if (DailyBuyStmaCount != data.DailyBuyStmaCount) {
        DailyBuyStmaCount = data.DailyBuyStmaCount;
        if (ev) ev->OnMainPlayerBuyStmaCntChange();
    }
    if (LeftStmaCount != data.LeftStmaCount) {
        LeftStmaCount = data.LeftStmaCount;
        if (ev) ev->OnMainPlayerLeftStmaCntChange();
    }
    // Set after the base-field events, so during the first record their listeners still find the
    // earlier value. The head event and the roster check below come after it.
    m_inited = true;
    UpdatePlayerHeadInfo(data);
    // The roster's check raises the hero event that ends every record.
    Call(PlayerDataHooks::UpdateHeroDataUpLvState);
}

void PlayerData::UpdatePlayerHeadInfo(const net::CSRoleBaseData& data) {
    // Head in the upper 32 bits, HeadSex in the lower: for head 1002, a HeadSex of 1 or 2 gives
    // two ids that differ by 1, so a change of either part shows in one comparison.
    const uint64_t headId = (static_cast<uint64_t>(static_cast<uint32_t>(data.Head)) << 32) | data.HeadSex;
    PlayerHeadInfo& head = m_playerHeadInfo;
    // The event is raised only when one of these four differs. IsCustom is not compared, since it
    // is derived from Head, which is already part of HeadID.
    if (head.HeadID == headId && head.HeadFrameiD == data.HeadFrame && head.IconUrl == data.HeadURL &&
        head.ChatFrameID == data.ChatFrame) {
        return;
    }
    head.HeadID = headId;
    head.HeadFrameiD = data.HeadFrame;
    head.IconUrl = data.HeadURL;
    head.ChatFrameID = data.ChatFrame;
    head.IsCustom = data.Head == 0;
    if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->HeadInfoChange();
}

// Applies a record entry by entry. An unknown GID with a count is added, a known GID with count 0
// is removed, a known GID with a count is updated in place, and an unknown GID with count 0
// changes no container. IsOld keeps additions and increases from being marked as new. The list
// clean-up, the save and the badge refresh wait until the loop has finished.
void PlayerData::UpdateRoleBagData(const net::CSBagData& bagData) {
    if (bagData.ItemCnt < 1) return;
    const bool isOld = bagData.IsOld != 0;
    // The sent count is capped by the array size, so a count that is too large cannot read past
    // the end.
    const int32_t count = std::min<int32_t>(bagData.ItemCnt, static_cast<int32_t>(bagData.ItemData.size()));
    // Items that leave, and stack lists that lose one, are taken out of the lists once at the end:
    // one pass per record rather than a search per entry. Until then a leaving item stays in its lists,
    // cleared, so nothing below reads the lists.
    std::unordered_set<const GoodsInfo*> removed;
    // Item ids whose stack list may hold an entry that no longer belongs there; only these lists
    // are rebuilt below.
    std::unordered_set<uint32_t> touchedStacks;
    std::vector<uint32_t> badges;
    bool newItemsChanged = false;
    for (int32_t i = 0; i < count; ++i) {
        const net::CSItemData& entry = bagData.ItemData[static_cast<size_t>(i)];
        auto found = m_dictGidItemMaps.find(entry.ItemGID);
        if (found == m_dictGidItemMaps.end()) {
            if (entry.StackCnt > 0) {
                // The bound applies to new GIDs only: items already held are still updated or
                // removed, and a removal earlier in the record makes room. The warning is logged
                // once per player object, not once per item. The continue skips the badge step as
                // well.
                if (m_dictGidItemMaps.size() >= kMaxBagItems) {
                    if (!m_loggedBagBound) {
                        m_loggedBagBound = true;
                        DLogger::Warning("bag: more than {0} items sent, item {1} and later new ones left out", kMaxBagItems, entry.ItemGID);
                    }
                    continue;
                }
                auto item = std::make_shared<GoodsInfo>();
                // Must come before MarkNewItem, which reads the item's GID and configuration. The
                // same pointer then goes into all three containers, so a later UpdateData is seen
                // through each of them.
                item->UpdateData(entry);
                m_bagItems.push_back(item);
                m_dictGidItemMaps[entry.ItemGID] = item;
                m_dictCfgIDItemMaps[entry.ItemID].push_back(item);
                // With |= MarkNewItem is called even when the flag is already true; a
                // short-circuiting || would skip later items.
                if (!isOld) newItemsChanged |= MarkNewItem(*item);
            }
        } else if (entry.StackCnt == 0) {
            // The copied pointer keeps the item usable after its map entry is erased, and the
            // stack key is read before ClearData runs. A later entry in this record with the same
            // GID creates a new object; the cleared one is not revived.
            GoodsInfoPtr info = found->second;
            touchedStacks.insert(info->ItemCSData().ItemID);
            m_dictGidItemMaps.erase(found);
            // Off the new-item list under its GID before ClearData zeroes it.
            NewItemSaveDataMgr::Instance().Remove(entry.ItemGID);
            newItemsChanged = true;
            // Cleared in place: whoever still holds the item sees it gone.
            info->ClearData();
            // A raw pointer is enough as identity: m_bagItems still owns the leaving item until
            // the loop is over, so no item created later in this record can get the same address.
            removed.insert(info.get());
        } else {
            GoodsInfoPtr info = found->second;
            // Both values are read before UpdateData overwrites them; they decide whether the item
            // changes lists and whether it counts as new.
            const uint32_t oldKey = info->ItemCSData().ItemID;
            const uint32_t oldNum = info->ItemNum();
            info->UpdateData(entry);
            if (oldKey != entry.ItemID) {
                // Keep the stack lists in step with the GID map when a server moves a GID to another item:
                // it leaves its old list at the end and joins the new one now.
                touchedStacks.insert(oldKey);
                m_dictCfgIDItemMaps[entry.ItemID].push_back(info);
            }
            // Only an increase marks the item: 3 to 5 does, 5 to 3 or an unchanged count does not.
            if (!isOld && info->ItemNum() > oldNum) newItemsChanged |= MarkNewItem(*info);
        }
        // Full records (IsAll not 0) collect no badges. The ids come from the entry, not from the
        // item, because a removed item has already been cleared; so a badge that leaves is
        // reported too.
        if (bagData.IsAll == 0 && PlayerDataHooks::RefreshBadgeData) {
            const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(entry.ItemID);
            if (goods != nullptr && goods->ItemType == 6) badges.push_back(entry.ItemGID);
        }
    }
    // From here the leaving items may be freed, unless a stack list or an outside holder still has
    // them.
    if (!removed.empty()) std::erase_if(m_bagItems, [&](const GoodsInfoPtr& item) { return removed.contains(item.get()); });
    for (uint32_t key : touchedStacks) {
        auto stacks = m_dictCfgIDItemMaps.find(key);
        if (stacks == m_dictCfgIDItemMaps.end()) continue;
        // An item moved away and back keeps only its last place, as a move out and in again would.
        std::unordered_set<const GoodsInfo*> seen;
        std::vector<GoodsInfoPtr>& list = stacks->second;
        std::vector<GoodsInfoPtr> kept;
        kept.reserve(list.size());
        // Walking from the back makes the first sighting of an item its last place. If A left this
        // id and came back, [A, B, A] is collected as A, B and reversed to [B, A]. Items whose
        // current id is another key are dropped here, which completes a move.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const GoodsInfo* item = it->get();
            if (removed.contains(item) || (*it)->ItemCSData().ItemID != key || !seen.insert(item).second) continue;
            kept.push_back(*it);
        }
        std::reverse(kept.begin(), kept.end());
        list = std::move(kept);
        // An emptied list is erased so that GetBagItemByItemID answers null for an item the bag no
        // longer has. This must be the last use of list, which refers into the erased entry.
        if (list.empty()) m_dictCfgIDItemMaps.erase(stacks);
    }
    // The new-item record is saved, and the bag screens told, once per record.
    if (newItemsChanged) NewItemSaveDataMgr::Instance().Save();
    // One call per record: the badge red dots are worked out once, not once per badge.
    if (!badges.empty()) PlayerDataHooks::RefreshBadgeData(badges);
}

// Adds the GID to the new-item list without saving, so that a record with many items saves once.
// Only goods with function 2, 3, 4 or 8 and no compose count qualify: function 3 with
// UseComposeNeedCnt 10 is refused. The result tells the caller that a save is due.
bool PlayerData::MarkNewItem(const GoodsInfo& info) {
    const ResDef::GoodsConfig* goods = GoodsOf(info);
    const uint8_t func = goods != nullptr ? goods->Func.FuncValue : 0;
    if (goods == nullptr || !(func == 2 || func == 3 || func == 4 || func == 8) || goods->UseComposeNeedCnt != 0) return false;
    NewItemSaveDataMgr::Instance().Add(info.ItemGID());
    return true;
}

// The single-item form, which saves straight away, even when the filter turned the item down. Its
// filter repeats the one in MarkNewItem, so a change to one belongs in the other. Removal applies
// no filter.
void PlayerData::DealNewItemList(const GoodsInfo& info, bool isAdd) {
    NewItemSaveDataMgr& mgr = NewItemSaveDataMgr::Instance();
    if (isAdd) {
        const ResDef::GoodsConfig* goods = GoodsOf(info);
        const uint8_t func = goods != nullptr ? goods->Func.FuncValue : 0;
        if (goods != nullptr && (func == 2 || func == 3 || func == 4 || func == 8) && goods->UseComposeNeedCnt == 0) {
            mgr.Add(info.ItemGID());
        }
    } else {
        mgr.Remove(info.ItemGID());
    }
    mgr.Save();
}

// Unlike the base record, no entry is compared with the stored value: each one raises its events
// even if the amount is the same. Types without a case are not stored but still reach the general
// event.
void PlayerData::UpdateRoleOtherCurrencyData(const net::CSNotifyCurrencyData* csData) {
    if (csData == nullptr) return;
    IActorLogicEvent* ev = Actor();
    // Limited by both the sent count and the list size, so neither can make the loop read too far.
    const size_t count = std::min<size_t>(csData->CurrencyCnt, csData->CurrencyList.size());
    for (size_t i = 0; i < count; ++i) {
        const auto& entry = csData->CurrencyList[i];
        const int32_t type = static_cast<int32_t>(entry.CurrencyType);
        const uint32_t value = static_cast<uint32_t>(entry.CurrencyValue);
        switch (type) {
            case 6: FreeReliveCnt = value; break;
            case 11:
                HeroSoul = value;
                if (ev) ev->OnMainPlayerHeroSoulChange();
                break;
            case 12:
                YaoQi = value;
                if (ev) ev->OnMainPlayerYaoQiChange();
                break;
            case 13: XiuWei = value; break;
            case 14: {
                // Saved before the overwrite, as this event reports the old and the new amount.
                const uint32_t old = LotteryTicket;
                LotteryTicket = value;
                if (ev) ev->OnMainPlayerLotteryTicketChange(old, value);
                break;
            }
            case 15:
                FriendVal = value;
                if (ev) ev->OnMainPlayerFriendPointChange();
                break;
            case 16: TianXiBaoJuan = value; break;
            case 17: JingTie = value; break;
            case 18: HanTie = value; break;
            case 19: BreakStone = value; break;
            case 20:
                HeroScore = value;
                if (ev) ev->OnMainPlayerHeroScoreChange();
                break;
            default: break;
        }
        // Comes after the switch, so a listener that calls GetMoney for a stored type gets the new
        // amount.
        if (ev) ev->OnPlayerOtherCurrencyChange(static_cast<ResDef::CurrencyType>(type), value);
    }
}

// With null data HeroExp keeps its value, yet the hook still receives the null and the event is
// still raised. The hook runs before the event so that listeners find the roster already updated.
void PlayerData::UpdateHeroData(const net::CSHeroData* data) {
    if (data != nullptr) HeroExp = data->HeroExp;
    if (PlayerDataHooks::UpdateHeroData) PlayerDataHooks::UpdateHeroData(data);
    if (auto* ev = Actor()) ev->OnMainPlayerHeroChange();
}

// Raises the same hero event as UpdateHeroData, so listeners cannot tell from it which of the two
// changed.
void PlayerData::UpdateFightPlan(const net::CSFightPlanData& data) {
    if (PlayerDataHooks::UpdateFightPlan) PlayerDataHooks::UpdateFightPlan(data);
    if (auto* ev = Actor()) ev->OnMainPlayerHeroChange();
}

void PlayerData::UpdataZhenRongData(const net::CSNotifyHeroZhenRongBootyRecord& data) {
    if (PlayerDataHooks::UpdataZhenRongData) PlayerDataHooks::UpdataZhenRongData(data);
    if (auto* ev = Actor()) ev->OnGainZhenRongPrizeStatus();
}

void PlayerData::UpdateEmojiData(const net::CSNotifyEmojiData& data) {
    m_emojiDataMgr->UpdateEmojiData(data);
    if (auto* ev = Actor()) ev->OnMainPlayerEmojiDataChange();
}

void PlayerData::UpdateUsingEmojiData(const net::CSNotifyUsingEmojiData& data) {
    m_emojiDataMgr->UpdateUsingData(data);
    if (auto* ev = Actor()) ev->OnMainPlayerEmojiDataChange();
}

// Progress is stored first: the event's listeners and the red node both work from the new data.
void PlayerData::UpdataLevelData(const net::CSLevelData& levelData) {
    m_levelData->InitData(levelData);
    if (auto* ev = Actor()) ev->OnMainPlayerLevelDataChange();
    UpdateLevelPassAwardRedNode();
}

void PlayerData::UpdateBattleRecordData(const net::CSBattleRecordData& recordData) {
    m_levelData->InitBattleRecordData(recordData);
    // Cleared after the new records are in and before the event, so a listener that asks
    // GetCacheMaxNoPassChapterId makes it compute from the new records.
    if (m_chapterType2MaxNoPassChapterID) m_chapterType2MaxNoPassChapterID->clear();
    if (auto* ev = Actor()) ev->OnMainPlayerLevelDataChange();
    UpdateLevelPassAwardRedNode();
}

void PlayerData::UpdateLevelPassAwardRedNode() {
    RedNoteMgr& mgr = RedNoteMgr::Instance();
    // Only an existing node: the tree is built at login.
    if (!mgr.HoldsRoleNodes()) return;
    // A missing hook counts as no reward. The node is set either way, so the dot also goes out
    // once nothing is left to collect.
    const bool canGet = PlayerDataHooks::IsCanGetLevelPassReward && PlayerDataHooks::IsCanGetLevelPassReward();
    mgr.GetRedNoteItem(RedNoteNotify::RedLevelPassAward)->SelfNote(canGet);
}

// This and the three methods after it only pass data on: nothing is stored here, and without a
// hook the data is lost.
void PlayerData::SetAttrData(const net::CSActorAttrData& attrData) {
    if (PlayerDataHooks::SetAttrData) PlayerDataHooks::SetAttrData(attrData);
}

void PlayerData::UpdateAttrData(const net::CSActorAttrKvData& kvAttrData) {
    if (PlayerDataHooks::UpdateAttrData) PlayerDataHooks::UpdateAttrData(kvAttrData);
}

void PlayerData::UpdateShowAttrData(const net::CSActorAttrKvData& kvAttrData) {
    if (PlayerDataHooks::UpdateShowAttrData) PlayerDataHooks::UpdateShowAttrData(kvAttrData);
}

void PlayerData::UpdateFashionData(const net::CSFashionData& fashionData) {
    if (PlayerDataHooks::UpdateFashionData) PlayerDataHooks::UpdateFashionData(fashionData);
}

void PlayerData::UpdateTodayCumuData(int32_t exp, int32_t gold) {
    TodayCumuAddExp = exp;
    TodayCumuAddGold = gold;
}

uint32_t PlayerData::TalentPoint() const { return PlayerDataHooks::TalentPoint ? PlayerDataHooks::TalentPoint() : 0; }

// The type numbers match those in UpdateRoleOtherCurrencyData, so a new stored currency needs a
// case in both. Type 9 is asked from a hook and type 10 comes from the hero record. An unknown
// type reads as 0 and so fails a check for any positive cost.
uint32_t PlayerData::GetMoney(int32_t currencyType) const {
    switch (currencyType) {
        case 1: return Stma;
        case 2: return Gold;
        case 3: return Diamond;
        case 4: return Exp;
        case 6: return FreeReliveCnt;
        case 9: return TalentPoint();
        case 10: return HeroExp;
        case 11: return HeroSoul;
        case 12: return YaoQi;
        case 13: return XiuWei;
        case 14: return LotteryTicket;
        case 15: return FriendVal;
        case 16: return TianXiBaoJuan;
        case 17: return JingTie;
        case 18: return HanTie;
        case 19: return BreakStone;
        case 20: return HeroScore;
        default: return 0;
    }
}

std::string PlayerData::GetMoneyStr(int32_t currencyType) const {
    return TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(GetMoney(currencyType)), "{0:0.00}", false);
}

int32_t PlayerData::GetItemCountByItemId(uint32_t itemId) const {
    const std::vector<GoodsInfoPtr>* stacks = GetBagItemByItemID(itemId);
    if (stacks == nullptr) return 0;
    // Summed in 64 bits and then capped: two stacks of 2,000,000,000 make 4,000,000,000, which is
    // returned as 2,147,483,647 instead of wrapping to a negative count.
    int64_t total = 0;
    for (const GoodsInfoPtr& info : *stacks) total += info->ItemNum();
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

// The pointer leads into the map. Do not keep it across UpdateRoleBagData, which may rebuild the
// list or erase it.
const std::vector<GoodsInfoPtr>* PlayerData::GetBagItemByItemID(uint32_t itemId) const {
    auto it = m_dictCfgIDItemMaps.find(itemId);
    return it == m_dictCfgIDItemMaps.end() ? nullptr : &it->second;
}

// The item is shared, not copied: a holder sees later updates, and sees it cleared once it leaves
// the bag.
GoodsInfoPtr PlayerData::GetItemDataByGID(uint32_t itemGID) const {
    auto it = m_dictGidItemMaps.find(itemGID);
    return it == m_dictGidItemMaps.end() ? nullptr : it->second;
}

// Returns a new list of shared items in bag order, so a caller can go on iterating while the bag
// itself changes. The filtered lists below work the same way.
std::vector<GoodsInfoPtr> PlayerData::GetAllBagItemDatas() const {
    std::vector<GoodsInfoPtr> list;
    for (const auto& item : m_bagItems) list.push_back(item);
    return list;
}

std::vector<GoodsInfoPtr> PlayerData::GetItemListByType(net::ItemType type) const {
    std::vector<GoodsInfoPtr> list;
    for (const auto& item : m_bagItems) {
        if (item->ItemType() == type) list.push_back(item);
    }
    return list;
}

// Compares the number in the goods configuration, whereas GetItemListByType compares the item's
// own net::ItemType. Items without goods configuration are left out.
std::vector<GoodsInfoPtr> PlayerData::GetItemListByGoodsType(int32_t type) const {
    std::vector<GoodsInfoPtr> list;
    for (const auto& item : m_bagItems) {
        const ResDef::GoodsConfig* goods = GoodsOf(*item);
        if (goods != nullptr && goods->ItemType == type) list.push_back(item);
    }
    return list;
}

std::vector<GoodsInfoPtr> PlayerData::GetInfosByFuncType(int32_t funcType) const {
    std::vector<GoodsInfoPtr> list;
    for (const auto& item : m_bagItems) {
        if (item->ItemType() != net::ItemType::ITEM_GOODS) continue;
        const ResDef::GoodsConfig* goods = GoodsOf(*item);
        if (goods != nullptr && goods->Func.FuncValue == funcType) list.push_back(item);
    }
    return list;
}

// Props are goods types 1 and 6, debris is type 2, and materials are type 5 plus some of type 3.
// Badges are not goods, so they need a pass of their own.
std::vector<GoodsInfoPtr> PlayerData::GetGoodDatasByTapType(BagSystemTapType tapType) const {
    std::vector<GoodsInfoPtr> list;
    for (const auto& item : m_bagItems) {
        if (item->ItemType() != net::ItemType::ITEM_GOODS) continue;
        const ResDef::GoodsConfig* goods = GoodsOf(*item);
        if (goods == nullptr) continue;
        const int32_t type = goods->ItemType;
        bool take = false;
        switch (tapType) {
            case BagSystemTapType::Prop: take = type == 1 || type == 6; break;
            case BagSystemTapType::Debris: take = type == 2; break;
            // Type 3 counts as material only with a positive first function parameter; with 0 it
            // appears under none of these tabs.
            case BagSystemTapType::Material: take = type == 5 || (type == 3 && goods->Func.ArrFuncParam[0] > 0); break;
            default: break;
        }
        if (take) list.push_back(item);
    }
    // The loop above skips everything but goods and takes nothing for this tab, so the list is
    // still empty here.
    if (tapType == BagSystemTapType::Badge) {
        for (const auto& item : m_bagItems) {
            if (item->ItemType() == net::ItemType::ITEM_HUIZHANG) list.push_back(item);
        }
    }
    return list;
}

bool PlayerData::CheckRedByTapType(BagSystemTapType tapType) const {
    const std::vector<GoodsInfoPtr> list = GetGoodDatasByTapType(tapType);
    return std::any_of(list.begin(), list.end(), [](const GoodsInfoPtr& info) { return info->HasRed(); });
}

// The result depends only on the amount: with 80 held and 100 needed it is false, and a need of 0
// passes. showTip adds a tip or a purchase window for the shortage, but the call returns false
// without waiting for it, so the caller must not go on with the purchase. The unnamed callback is
// not used.
bool PlayerData::CheckCurrencyEnough(int32_t currencyType, uint32_t need, bool showTip,
                                     const std::function<void()>&) const {
    const bool enough = GetMoney(currencyType) >= need;
    if (enough || !showTip) return enough;
    switch (currencyType) {
        case 1: {
            // The purchase count is read from the current player in the data center, which need
            // not be this object. HasInstance is asked first, and without a current player nothing
            // is shown.
            PlayerData* cur = DataCenterSys::HasInstance() ? DataCenterSys::Instance().CurPlayerData() : nullptr;
            if (cur == nullptr) break;
            const int32_t limit = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::DailyBuyStmaNum);
            // With a limit of 5, 4 purchases leave 1 and open the window; 5 leave 0 and show the
            // tip.
            if (limit - cur->DailyBuyStmaCount < 1) {
                CoreHooks::ShowTip(G::R(21041004));
            } else if (auto* shop = GameEvent::Get<IShopUI>()) {
                shop->ShowBuyPowerUI();
            }
            break;
        }
        case 2: Call(PlayerDataHooks::OpenGoldQuickBuy); break;
        case 3:
            if (auto* shop = GameEvent::Get<IShopUI>()) shop->ShowQuickBuyUI();
            break;
        default: {
            const ResDef::CurrencyTypeConfig* cfg = ItemConfigMgr::Instance().GetCurrencyTypeCfg(currencyType);
            if (cfg == nullptr) break;
            CoreHooks::ShowTip(cfg->NotEnoughTip);
            // These three types get the item window in addition to the tip, with the amount now
            // held.
            if ((currencyType == 17 || currencyType == 18 || currencyType == 19) && PlayerDataHooks::OpenGetItemTips) {
                PlayerDataHooks::OpenGetItemTips(cfg->ItemId, GetMoney(currencyType), nullptr);
            }
            break;
        }
    }
    return false;
}

// closeAction runs first in every case, before the cost is looked at. A cost of 0 confirms at once
// without a dialog. With a real cost and no hook wired, confirmAction is not called.
void PlayerData::ShowConfirmUICostCurrency(int32_t currencyType, uint32_t num,
                                           const std::function<void()>& confirmAction,
                                           const std::function<void()>& closeAction) const {
    if (closeAction) closeAction();
    if (num == 0) {
        if (confirmAction) confirmAction();
        return;
    }
    if (PlayerDataHooks::ShowCostConfirm) PlayerDataHooks::ShowCostConfirm(currencyType, num, confirmAction);
}

int32_t PlayerData::GetCurUnlockLevelID(int32_t difficult, int32_t type) const {
    ChapterGroupInfo* group = m_levelData->GetChapterGroupInfo(difficult, type);
    return group != nullptr ? group->UnlockLevelID : 0;
}

// Searches from the back for the first level below the unlocked one, so it relies on the hook
// listing levels in ascending order: with 1001, 1002, 1003 and 1003 unlocked the answer is 1002.
// With nothing unlocked the bound is 0 and so is the result.
uint32_t PlayerData::GetMaxClearanceLevelID(int32_t difficult, int32_t type) const {
    if (!PlayerDataHooks::GetAllLevelCfgs) return 0;
    const int64_t unlock = GetCurUnlockLevelID(difficult, type);
    const std::vector<const ResDef::LevelBaseConfig*> all = PlayerDataHooks::GetAllLevelCfgs();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (*it != nullptr && static_cast<int64_t>((*it)->LevelID) < unlock) return (*it)->LevelID;
    }
    return 0;
}

int32_t PlayerData::GetMaxPassStage(int32_t difficult, int32_t chapterId) const {
    ChapterInfo* info = m_levelData->GetChapterInfo(difficult, chapterId);
    return info != nullptr ? info->MaxPassTime : 0;
}

ChapterInfo* PlayerData::GetChapterInfoByIdType(int32_t levelId, int32_t difficult) const {
    return m_levelData->GetChapterInfo(difficult, levelId);
}

namespace {

// The chapter tables hold a list only for a difficulty and type that have chapters: an empty answer is no list.
std::optional<std::vector<const ResDef::ChapterConfig*>> SortedChapters(int32_t difficult, int32_t chapterType) {
    if (!PlayerDataHooks::GetDiffcultAllChapterCfgs) return std::nullopt;
    std::vector<const ResDef::ChapterConfig*> list = PlayerDataHooks::GetDiffcultAllChapterCfgs(difficult, chapterType);
    // Null entries must go before the sort, whose comparison dereferences both sides, and before
    // the empty test, so that a list of nulls counts as no list. Callers can therefore rely on at
    // least one valid chapter.
    std::erase(list, nullptr);
    if (list.empty()) return std::nullopt;
    std::stable_sort(list.begin(), list.end(), [](const auto* a, const auto* b) { return a->ChapterNum < b->ChapterNum; });
    return list;
}

}  // namespace

// Does not stop at a gap: the last finished chapter in order wins. With three chapters of 10
// stages and records of 10, 4 and 10, the answer is the third, while GetMaxNoPassChapterId gives
// the second.
int32_t PlayerData::GetMaxPassChapterID(int32_t difficult, int32_t chapterType) const {
    const auto list = SortedChapters(difficult, chapterType);
    if (!list) return 0;
    // Returned when the list has chapters but none is finished; 0 is kept for having no list.
    int32_t result = 1001;
    for (const ResDef::ChapterConfig* cfg : *list) {
        if (GetMaxPassStage(difficult, cfg->ChapterID) >= cfg->StageCount) result = cfg->ChapterID;
    }
    return result;
}

int32_t PlayerData::GetMaxNoPassChapterId(int32_t difficult, int32_t chapterType) const {
    const auto list = SortedChapters(difficult, chapterType);
    if (!list) return 0;
    for (const ResDef::ChapterConfig* cfg : *list) {
        if (GetMaxPassStage(difficult, cfg->ChapterID) < cfg->StageCount) return cfg->ChapterID;
    }
    // Reached when every chapter is finished: the last one is then the answer. back() is valid
    // because SortedChapters does not return an empty list.
    return list->back()->ChapterID;
}

// Remembers one answer per chapter type, always for normal difficulty, which is why the first
// parameter is ignored. The answer is held until UpdateBattleRecordData clears the map.
int32_t PlayerData::GetCacheMaxNoPassChapterId(int32_t, int32_t chapterType) {
    if (!m_chapterType2MaxNoPassChapterID) m_chapterType2MaxNoPassChapterID.emplace();
    auto it = m_chapterType2MaxNoPassChapterID->find(chapterType);
    if (it != m_chapterType2MaxNoPassChapterID->end()) return it->second;
    const int32_t value = GetMaxNoPassChapterId(static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal), chapterType);
    m_chapterType2MaxNoPassChapterID->emplace(chapterType, value);
    return value;
}

// Up to two conditions are read and both must be met; 0 means no condition, so {1005, 0} asks only
// for 1005. Progress is looked up in normal difficulty whatever chapter is asked about, and one
// missing record is enough to refuse.
bool PlayerData::CanChallengeChapter(const ResDef::ChapterConfig* config) const {
    if (config == nullptr) return false;
    const int32_t normal = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal);
    for (size_t i = 0; i < 2; ++i) {
        const int32_t levelId = i < config->UnlockChapterCondition.size() ? config->UnlockChapterCondition[i] : 0;
        if (levelId == 0) continue;
        ChapterInfo* info = m_levelData->GetChapterInfo(normal, levelId);
        if (info == nullptr || info->PassCount < 1) return false;
    }
    return true;
}

bool PlayerData::CanChallengeChapter(int32_t chapterID) const {
    return CanChallengeChapter(PlayerDataHooks::GetChapterCfg ? PlayerDataHooks::GetChapterCfg(chapterID) : nullptr);
}

// Goes from the highest level to its configuration, then to its chapter and that chapter's number.
// A missing hook or configuration on the way ends in 0.
int32_t PlayerData::GetNowChapterNum() const {
    if (!PlayerDataHooks::LastMaxLevelID || !PlayerDataHooks::GetLevelCfg || !PlayerDataHooks::GetChapterCfg) return 0;
    const ResDef::LevelBaseConfig* level =
        PlayerDataHooks::GetLevelCfg(static_cast<uint32_t>(PlayerDataHooks::LastMaxLevelID()));
    if (level == nullptr) return 0;
    const ResDef::ChapterConfig* chapter = PlayerDataHooks::GetChapterCfg(level->ChapterID);
    return chapter != nullptr ? chapter->ChapterNum : 0;
}

int32_t PlayerData::GetChapterBattleStarCount(int32_t chapterId, int32_t difficultType) const {
    ChapterInfo* info = m_levelData->GetChapterInfo(difficultType, chapterId);
    // Each set bit in BattleStar is one star: 5 is binary 101 and counts as 2. The cast is needed
    // because std::popcount accepts only unsigned types.
    return info != nullptr ? std::popcount(static_cast<uint32_t>(info->BattleStar)) : 0;
}

int32_t PlayerData::SaveDivisionID() const { return ClientSaveData::Instance().GetSaveData<ActorSaveData>().DivisionID; }

void PlayerData::SaveDivisionID(int32_t value) {
    // Has to be a reference: assigning to a copy would leave the shared record unchanged, and Save
    // must follow the assignment to include the new value.
    ActorSaveData& record = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    record.DivisionID = value;
    record.Save();
}

int32_t PlayerData::SaveDivisionScore() const {
    return ClientSaveData::Instance().GetSaveData<ActorSaveData>().DivisionScore;
}

void PlayerData::SaveDivisionScore(int32_t value) {
    // The same record that holds DivisionID, so saving the score also saves the id it has at that
    // moment.
    ActorSaveData& record = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    record.DivisionScore = value;
    record.Save();
}

}  // namespace KyvGame
