// Target gifts: the server's list of offers reached by the player, their validity, the main screen's
// order, the shop's type lists and the queue of gifts that open their window by themselves.
#include <algorithm>
#include <climits>
#include <memory>

#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Shop.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"

namespace KyvGame {

namespace {

// The one type that CheckTargetGiftValidForShop keeps after it has been bought.
constexpr uint32_t kTargetGiftTypeChapter = static_cast<uint32_t>(ResDef::TargetGiftType::TARGET_GIFT_TYPE_CHAPTER);

// Any time below 1 means "use the server clock". Callers that walk the list read the clock once
// and pass it in, so all gifts are judged at the same second.
int64_t NowOr(int64_t serverSeconds) { return serverSeconds < 1 ? TimeUtil::GetServerSeconds() : serverSeconds; }

const ResDef::TargetGiftShowLogicConfig* ShowLogic(int32_t type) {
    return ShopConfigMgr::Instance().GetTargetGiftShowLogicConfig(type);
}

}  // namespace

// The single way through the stored list, bounded by both the message's count and the container's
// size. With no message stored, f is not called. The references handed to f point into the stored
// message, so entries returned by the getters last only until UpdateTargetGiftData replaces it.
template <class F>
void WelfareDataMgr::ForEachTargetGift(F&& f) const {
    const net::CSNotifyTargetGiftData* data = m_notifyTargetGiftData.get();
    if (data == nullptr) return;
    for (uint32_t i = 0; i < data->TypeCnt && i < data->TargetGiftList.size(); ++i) f(data->TargetGiftList[i]);
}

void WelfareDataMgr::UpdateTargetGiftData(const net::CSNotifyTargetGiftData* data) {
    if (data == nullptr) return;
    // Must run before the new data is stored, as it finds new gifts by looking for them in the old
    // list. Afterwards each gift would already be known and none would be queued.
    CheckChangeType(*data);
    auto copy = std::make_unique<net::CSNotifyTargetGiftData>();
    data->CopyTo(*copy);
    m_notifyTargetGiftData = std::move(copy);
    // Sent last, so that listeners reading the list see the new one.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->TargetGiftDataChange();
}

// Returns the first entry with this ID, or null; a later duplicate is ignored.
const net::CSTargetGiftEntry* WelfareDataMgr::GetTargetGiftEntry(uint32_t giftID) const {
    const net::CSTargetGiftEntry* found = nullptr;
    ForEachTargetGift([&](const net::CSTargetGiftEntry& e) {
        if (found == nullptr && e.GiftID == giftID) found = &e;
    });
    return found;
}

// A gift is valid once reached, while not bought and while its time lasts; a DelayTime below 1
// means no time limit. Reached at 1000 with a delay of 60, it is valid at 1059 and no longer at
// 1060. The sum is made in 64 bits so that it cannot wrap.
bool WelfareDataMgr::CheckTargetGiftValid(const net::CSTargetGiftEntry* entry, int64_t serverSeconds) {
    if (entry == nullptr || entry->ReachTime == 0 || entry->BuyTime != 0) return false;
    if (entry->DelayTime < 1) return true;
    return static_cast<int64_t>(entry->DelayTime) + static_cast<int64_t>(entry->ReachTime) - NowOr(serverSeconds) > 0;
}

bool WelfareDataMgr::CheckTargetGiftValid(uint32_t giftID, int64_t serverSeconds) const {
    return CheckTargetGiftValid(GetTargetGiftEntry(giftID), serverSeconds);
}

// Applies the same time rule, but a bought chapter gift stays valid until its time runs out.
bool WelfareDataMgr::CheckTargetGiftValidForShop(uint32_t giftID, int64_t serverSeconds) const {
    const net::CSTargetGiftEntry* entry = GetTargetGiftEntry(giftID);
    if (entry == nullptr || entry->ReachTime == 0) return false;
    if (entry->DelayTime >= 1 &&
        static_cast<int64_t>(entry->DelayTime) + static_cast<int64_t>(entry->ReachTime) - NowOr(serverSeconds) < 1)
        return false;
    return entry->BuyTime == 0 || entry->Type == kTargetGiftTypeChapter;
}

bool WelfareDataMgr::Seen(uint32_t giftID) const {
    // A gift without a record counts as unseen, and asking does not add a record.
    auto it = m_targetGiftRedPointDic.find(giftID);
    return it != m_targetGiftRedPointDic.end() && it->second;
}

// An empty optional means no list has arrived yet, while an empty vector means no gift qualifies.
// With isAuto the main-screen setting is not consulted; otherwise a type without show logic is
// left out.
std::optional<std::vector<const net::CSTargetGiftEntry*>> WelfareDataMgr::GetLastestValidTargetGiftUIEntryList(bool isAuto) const {
    if (!m_notifyTargetGiftData) return std::nullopt;
    const int64_t now = TimeUtil::GetServerSeconds();
    std::vector<const net::CSTargetGiftEntry*> list;
    ForEachTargetGift([&](const net::CSTargetGiftEntry& e) {
        const ResDef::TargetGiftShowLogicConfig* logic = isAuto ? nullptr : ShowLogic(static_cast<int32_t>(e.Type));
        if ((isAuto || (logic != nullptr && logic->IsDisplayedInMain != 0)) && CheckTargetGiftValid(e.GiftID, now)) list.push_back(&e);
    });
    // Stable, so ties keep the stored order.
    std::stable_sort(list.begin(), list.end(), [this](const net::CSTargetGiftEntry* a, const net::CSTargetGiftEntry* b) {
        // Unseen gifts come first, the latest reached leading; seen gifts compare as equal among
        // themselves. Unseen gifts reached at 100 and 200 and a seen one at 300 come out as 200,
        // 100, 300.
        const bool sa = Seen(a->GiftID), sb = Seen(b->GiftID);
        if (sa || sb) return !sa && sb;
        return a->ReachTime > b->ReachTime;
    });
    return list;
}

bool WelfareDataMgr::CheckTargetGiftRedPoint() const {
    auto list = GetLastestValidTargetGiftUIEntryList(false);
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [this](const net::CSTargetGiftEntry* e) { return !Seen(e->GiftID); });
}

// Picks the main-screen gift that ends soonest: with 50 and 20 seconds left and one unlimited, the
// 20-second gift. On a tie the one earlier in the sorted list stays.
const net::CSTargetGiftEntry* WelfareDataMgr::GetLastestValidTargetGiftUIEntry() const {
    auto list = GetLastestValidTargetGiftUIEntryList(false);
    if (!list || list->empty()) return nullptr;
    const int64_t now = TimeUtil::GetServerSeconds();
    const net::CSTargetGiftEntry* best = nullptr;
    int64_t bestLeft = INT32_MAX;
    for (const net::CSTargetGiftEntry* e : *list) {
        // A gift without a time limit ends last, not first (its raw difference would be negative).
        const int64_t left = e->DelayTime < 1 ? INT32_MAX
                                              : static_cast<int64_t>(e->ReachTime) + e->DelayTime - now;
        // The null test lets the first gift in even when it is unlimited; INT32_MAX is not below
        // itself, so a list of only unlimited gifts would otherwise give null.
        if (best == nullptr || left < bestLeft) {
            best = e;
            bestLeft = left;
        }
    }
    return best;
}

// Finds the valid gift reached last, over one type or, without a type, over all of them. Equal
// reach times go to the larger GoodID: of two reached at 200 with goods 5 and 9, the second wins.
// Starting from 0 works because a valid gift has a nonzero ReachTime.
const net::CSTargetGiftEntry* WelfareDataMgr::LatestReached(std::optional<uint32_t> type) const {
    const int64_t now = TimeUtil::GetServerSeconds();
    const net::CSTargetGiftEntry* result = nullptr;
    uint32_t bestReach = 0, bestGoods = 0;
    ForEachTargetGift([&](const net::CSTargetGiftEntry& e) {
        if (type && e.Type != *type) return;
        if (!CheckTargetGiftValid(&e, now)) return;
        if (e.ReachTime > bestReach || (e.ReachTime == bestReach && e.GoodID > bestGoods)) {
            result = &e;
            bestReach = e.ReachTime;
            bestGoods = e.GoodID;
        }
    });
    return result;
}

const net::CSTargetGiftEntry* WelfareDataMgr::GetLastestValidTargetGiftEntry() const { return LatestReached(std::nullopt); }

const net::CSTargetGiftEntry* WelfareDataMgr::GetLastestValidTargetGiftEntryByType(uint32_t type) const { return LatestReached(type); }

// Lists each type once, in the order of its first valid gift.
std::vector<uint32_t> WelfareDataMgr::GetAllValidTargetGiftType() const {
    const int64_t now = TimeUtil::GetServerSeconds();
    std::vector<uint32_t> types;
    ForEachTargetGift([&](const net::CSTargetGiftEntry& e) {
        if (CheckTargetGiftValid(&e, now) && std::find(types.begin(), types.end(), e.Type) == types.end()) types.push_back(e.Type);
    });
    return types;
}

// No validity test here: bought, expired and unreached gifts of the type are included.
std::vector<const net::CSTargetGiftEntry*> WelfareDataMgr::GetTargetGiftEntryListByType(uint32_t type) const {
    std::vector<const net::CSTargetGiftEntry*> out;
    ForEachTargetGift([&](const net::CSTargetGiftEntry& e) {
        if (e.Type == type) out.push_back(&e);
    });
    return out;
}

bool WelfareDataMgr::IsOverlayShowInShopTargetGiftType(int32_t type) {
    const ResDef::TargetGiftShowLogicConfig* logic = ShowLogic(type);
    return logic != nullptr && logic->IsOverlayDispay == 1;
}

bool WelfareDataMgr::IsSpecificShopTargetGiftType(int32_t subShopPage, int32_t type) {
    const ResDef::TargetGiftShowLogicConfig* logic = ShowLogic(type);
    return logic != nullptr && logic->ShopSubPageType == subShopPage;
}

std::vector<uint32_t> WelfareDataMgr::GetAllOverlayShowTargetGiftTypeForSpecificShop(int32_t shopType) const {
    std::vector<uint32_t> types;
    // Zero stands for no shop; without this return it would match types whose configured sub page
    // is 0.
    if (shopType == 0) return types;
    const int64_t now = TimeUtil::GetServerSeconds();
    ForEachTargetGift([&](const net::CSTargetGiftEntry& e) {
        const auto type = static_cast<int32_t>(e.Type);
        if (IsOverlayShowInShopTargetGiftType(type) && IsSpecificShopTargetGiftType(shopType, type) &&
            CheckTargetGiftValidForShop(e.GiftID, now) && std::find(types.begin(), types.end(), e.Type) == types.end())
            types.push_back(e.Type);
    });
    return types;
}

// Returns gift IDs, one per gift, where the overlay variant returns each type once.
std::vector<uint32_t> WelfareDataMgr::GetAllSeparateShowTargetGiftTypeForSpecialShop(int32_t shopType) const {
    std::vector<uint32_t> ids;
    if (shopType == 0) return ids;
    const int64_t now = TimeUtil::GetServerSeconds();
    ForEachTargetGift([&](const net::CSTargetGiftEntry& e) {
        const auto type = static_cast<int32_t>(e.Type);
        // A type without show logic passes the negated overlay test, but the sub page test then
        // rejects it.
        if (!IsOverlayShowInShopTargetGiftType(type) && IsSpecificShopTargetGiftType(shopType, type) &&
            CheckTargetGiftValidForShop(e.GiftID, now))
            ids.push_back(e.GiftID);
    });
    return ids;
}

// Queues gifts that are new since the last message, to open by themselves, and raises the flag of
// their type. The login message queues nothing and only moves the reach-time mark forward.
void WelfareDataMgr::CheckChangeType(const net::CSNotifyTargetGiftData& data) {
    const uint32_t count = std::min<uint32_t>(data.TypeCnt, static_cast<uint32_t>(data.TargetGiftList.size()));
    if (data.IsLogIn != 0) {
        for (uint32_t i = 0; i < count; ++i) m_maxReachTime = std::max(m_maxReachTime, data.TargetGiftList[i].ReachTime);
        return;
    }
    // The mark stays fixed during the loop and the new maximum is gathered in next. With a mark of
    // 100 and gifts reached at 120 and then 110, both are queued; against a running maximum the
    // second would be dropped.
    const uint32_t mark = m_maxReachTime;
    uint32_t next = mark;
    for (uint32_t i = 0; i < count; ++i) {
        const net::CSTargetGiftEntry& e = data.TargetGiftList[i];
        // A reach time equal to the mark still passes, since another gift can be reached in the
        // same second; gifts already known are caught by the lookup in the old list.
        if (e.ReachTime < mark || e.ReachTime == 0 || GetTargetGiftEntry(e.GiftID) != nullptr || e.BuyTime != 0) continue;
        next = std::max(next, e.ReachTime);
        if (std::find(m_targetGiftUIToBeShow.begin(), m_targetGiftUIToBeShow.end(), e.GiftID) != m_targetGiftUIToBeShow.end()) continue;
        m_targetGiftUIToBeShow.push_back(e.GiftID);
        auto flag = std::find_if(m_targetGiftAutoShowDic.begin(), m_targetGiftAutoShowDic.end(),
                                 [&](const auto& p) { return p.first == e.Type; });
        if (flag == m_targetGiftAutoShowDic.end())
            m_targetGiftAutoShowDic.emplace_back(e.Type, true);
        else
            flag->second = true;
    }
    m_maxReachTime = next;
}

void WelfareDataMgr::ClearInvaildTargetGiftData() {
    const int64_t now = TimeUtil::GetServerSeconds();
    // Goes backwards so that an erase shifts only elements already visited.
    for (size_t i = m_targetGiftUIToBeShow.size(); i-- > 0;) {
        const uint32_t id = m_targetGiftUIToBeShow[i];
        if (GetTargetGiftEntry(id) == nullptr || !CheckTargetGiftValid(id, now))
            m_targetGiftUIToBeShow.erase(m_targetGiftUIToBeShow.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Takes one gift from the queue, or returns null. The queue is pruned first, so a gift bought or
// expired while waiting is not opened.
const net::CSTargetGiftEntry* WelfareDataMgr::TryDequeueToBeShowTargetGiftEntry() {
    ClearInvaildTargetGiftData();
    const net::CSTargetGiftEntry* result = nullptr;
    std::vector<uint32_t> noted;
    for (const auto& [type, flag] : m_targetGiftAutoShowDic) {
        // A raised flag is what lets a gift out; with all flags down, the queue is left as it is.
        if (!flag) continue;
        for (size_t i = 0; i < m_targetGiftUIToBeShow.size(); ++i) {
            noted.push_back(type);
            if (const net::CSTargetGiftEntry* e = GetTargetGiftEntry(m_targetGiftUIToBeShow[i])) {
                result = e;
                m_targetGiftUIToBeShow.erase(m_targetGiftUIToBeShow.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        if (result != nullptr) break;
    }
    // Flags are lowered after the walk, and only for types noted in it. With an empty queue none
    // is noted, so the flags stay raised.
    for (auto& [type, flag] : m_targetGiftAutoShowDic)
        if (std::find(noted.begin(), noted.end(), type) != noted.end()) flag = false;
    return result;
}

}  // namespace KyvGame
