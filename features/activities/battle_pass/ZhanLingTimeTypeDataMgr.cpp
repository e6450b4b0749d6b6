/*
 * Keeps one record per activity type, built from two server messages: a configuration with the
 * level table, and a data entry with level, score and claim times. The module finds or creates the
 * record and hands the entry to InitCfg or InitData, each replacing its half as a whole. Until a
 * half has arrived, getters that need it answer 0, false, null, -1 or empty text. Joining table
 * levels with claim records gives the claimable prizes, which drive the red note. Of the two
 * messages only the data one refreshes that note, can queue the purchase popup and raises the
 * change event, working with whatever table is present by then.
 */
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"

#include <algorithm>
#include <charconv>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/schema/PlayerLevel.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumberFormat.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "protocol/schema/BattleStart.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/TimedPass.h"
#include "session/player/ItemHelper.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextPrivilegeDesc = 21042917;

// Limits a count sent by the server to the slots the array has. The parameter is 64 bits wide so
// that a large unsigned count stays positive: 4294967295 becomes the array size, and a negative
// count becomes 0.
template <class T>
int32_t TimedBounded(int64_t count, const T& array) {
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(array.size())));
}

}  // namespace

std::string PassPercentText(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value);
    std::string s(buf, ec == std::errc() ? end : buf);
    // Text with an exponent has no decimal point that could simply be moved, so such values are
    // multiplied instead.
    if (s.empty() || s.find_first_of("eE") != std::string::npos) return NumberFormat::ToText(value * 100.0f);
    std::string sign;
    if (s[0] == '-') {
        sign = "-";
        s.erase(0, 1);
    }
    const size_t dot = s.find('.');
    std::string whole = dot == std::string::npos ? s : s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    // Two zeros guarantee two digits to move. 1.5 gives "1" and "500", then "150" and "0", and
    // ends as "150"; 0.015 gives "001" and "500" and ends as "1.5".
    frac += "00";
    whole += frac.substr(0, 2);
    frac.erase(0, 2);
    // Stopping at size minus one keeps a last digit when all are zeros, so "000" becomes "0" and
    // not an empty text.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    // Negative zero would otherwise read "-0".
    if (whole == "0" && frac.empty()) sign.clear();
    return sign + whole + (frac.empty() ? std::string() : "." + frac);
}

// ---- one timed pass

ZhanLingTimeData::ZhanLingTimeData(int32_t activityType) : m_activityType(activityType) {}
// Defined here because the header only forward-declares the protocol types, and the unique_ptr
// members need them complete to delete them.
ZhanLingTimeData::~ZhanLingTimeData() = default;

// Clearing the table destroys its rows, so pointers obtained earlier from GetCurLevelCfg or
// GetRecommendZhanLingCfg must not be kept across a configuration message.
void ZhanLingTimeData::InitCfg(const net::CSSpecTypeConfigEntry& entry) {
    entry.CopyTo(m_cfgEntry);
    m_showPrizeCfg.clear();
    for (int32_t i = 0; i < TimedBounded(m_cfgEntry->SpecCfgCnt, m_cfgEntry->SpecCfgList); ++i) {
        m_showPrizeCfg.emplace_back();
        m_cfgEntry->SpecCfgList[static_cast<size_t>(i)].CopyTo(m_showPrizeCfg.back());
    }
}

void ZhanLingTimeData::InitData(const net::CSSpecDataEntry& entry) {
    entry.CopyTo(m_dataEntry);
    m_showPrizeData.clear();
    for (int32_t i = 0; i < TimedBounded(m_dataEntry->SpecAwardCnt, m_dataEntry->SpecAwardList); ++i) {
        m_showPrizeData.emplace_back();
        m_dataEntry->SpecAwardList[static_cast<size_t>(i)].CopyTo(m_showPrizeData.back());
    }
    // Looked up after the copy above, so it is the row of the new level. It is null when the table
    // has not arrived or lacks that level, and the popup step is then skipped.
    const net::CSSpecConfigEntry* cfg = GetCurLevelCfg();
    if (cfg != nullptr && IsSysOpen() && cfg->Recommend == 1) {
        TongXingZhengSaveData& save = ClientSaveData::Instance().GetSaveData<TongXingZhengSaveData>();
        const auto level = static_cast<int32_t>(cfg->SpecLevel);
        // The saved level makes the popup appear once per recommended level: on reaching 10 with 0
        // saved, 10 is stored and the popup queued, and further messages at level 10 do nothing.
        // The level is stored before the purchase check, so a bought pass records it too.
        if (m_activityType == PassAct::kWorldBoss && save.WorldBossLevel != level) {
            save.WorldBossLevel = level;
            save.Save();
            if (!IsBuy()) TongXingZhengDataMgr::Instance().QueuePopup(m_activityType);
        } else {
            save.Save();
        }
    }
    UpdateRed();
}

// Needs both the function unlock and a running activity. Without an installed hook the function
// counts as open; types other than the world boss ask for function 0.
bool ZhanLingTimeData::IsSysOpen() const {
    const int32_t func = m_activityType == PassAct::kWorldBoss ? PassFunc::kWorldBoss : 0;
    const bool funcOpen = !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false);
    return funcOpen && ActivityDataMgr::Instance().IsActivtyOpen(m_activityType);
}

int32_t ZhanLingTimeData::Level() const { return m_dataEntry ? static_cast<int32_t>(m_dataEntry->SpecLevel) : 0; }
int32_t ZhanLingTimeData::NowScore() const { return m_dataEntry ? static_cast<int32_t>(m_dataEntry->SpecScore) : 0; }
uint32_t ZhanLingTimeData::GetEndTime() const { return m_dataEntry ? m_dataEntry->CurrRoundEndTime : 0; }
bool ZhanLingTimeData::IsBuy() const { return m_dataEntry && m_dataEntry->IsCurrRoundBought == 1; }

// Matches by level number, not by position in the table.
const net::CSSpecConfigEntry* ZhanLingTimeData::GetCurLevelCfg() const {
    const int32_t level = Level();
    for (const auto& c : m_showPrizeCfg)
        if (static_cast<int32_t>(c->SpecLevel) == level) return c.get();
    return nullptr;
}

int32_t ZhanLingTimeData::UpNeedScore() const {
    const net::CSSpecConfigEntry* c = GetCurLevelCfg();
    return c ? static_cast<int32_t>(c->UpNeedScore) : 0;
}

uint32_t ZhanLingTimeData::GetGoodId() const { return m_cfgEntry ? m_cfgEntry->ShopID : 0; }

std::string ZhanLingTimeData::GetPrivilegeTitle() const { return m_cfgEntry ? m_cfgEntry->PrivilegeTitle : std::string(); }

std::string ZhanLingTimeData::GetPrivilegeDesc() const {
    if (!m_cfgEntry) return {};
    // Only the first privilege of the list is described. A percent value of 0.05 is shown as
    // "+5%"; with IsHideNum set the value stays empty and the description stands alone.
    const net::CSPrivilegeEntry& first = m_cfgEntry->SpecPrivilegeList[0];
    const ResDef::PowerConfig* power = PowerConfigMgr::Instance().GetPowerConfig(first.PrivilegeType);
    if (power == nullptr) return {};
    std::string value;
    if (power->IsHideNum == 0)
        value = "+" + (power->IsPercent == 1 ? PassPercentText(first.Val) + "%" : NumberFormat::ToText(first.Val));
    return TextConfigMgr::Instance().GetText(kTextPrivilegeDesc, power->PowerDesc, value);
}

const net::CSSpecAwardEntry* ZhanLingTimeData::GetPrizeData(int32_t level, int32_t type) const {
    for (const auto& e : m_showPrizeData)
        if (static_cast<int32_t>(e->SpecLevel) == level && e->SpecAwardType == type) return e.get();
    return nullptr;
}

// A missing claim record means unclaimed, just as an AwardTime of 0 does.
bool ZhanLingTimeData::CheckHadGetAward(int32_t level, int32_t type) const {
    const net::CSSpecAwardEntry* e = GetPrizeData(level, type);
    return e != nullptr && e->AwardTime != 0;
}

// Does not test whether the level has been reached; GetFirstCanGet does that before calling. The
// normal prize needs no purchase, the extra one does.
bool ZhanLingTimeData::IsLevelCanGainPrize(int32_t prizeLv) const {
    if (!CheckHadGetAward(prizeLv, YueKaAward::kNormal)) return true;
    return IsBuy() && !CheckHadGetAward(prizeLv, YueKaAward::kExtra);
}

bool ZhanLingTimeData::IsCanGainAnyPrize() const {
    if (!IsSysOpen() || !m_dataEntry) return false;
    return GetFirstCanGet() != -1;
}

// Returns a position in the table, not a level: with rows 1, 2, 3, player level 3 and only level 1
// fully claimed, the answer is 1. -1 means nothing to claim.
int32_t ZhanLingTimeData::GetFirstCanGet() const {
    if (!m_dataEntry) return -1;
    for (size_t i = 0; i < m_showPrizeCfg.size(); ++i) {
        const auto level = static_cast<int32_t>(m_showPrizeCfg[i]->SpecLevel);
        if (level <= Level() && IsLevelCanGainPrize(level)) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t ZhanLingTimeData::GetUnlockIndex() const {
    if (!m_dataEntry) return 0;
    // Relies on rows in ascending level order, so the row before the first one above the player's
    // level is the last reached. With rows 1 to 4 and level 2, row 3 at index 2 stops the search
    // and 1 is returned.
    for (size_t k = 0; k < m_showPrizeCfg.size(); ++k)
        if (static_cast<int32_t>(m_showPrizeCfg[k]->SpecLevel) > Level()) return k == 0 ? 0 : static_cast<int32_t>(k - 1);
    return 0;
}

// The bound is inclusive: with levels 10 and 20 recommended, 10 yields row 10 and 12 yields row
// 20. Past the last recommended level the result is null.
const net::CSSpecConfigEntry* ZhanLingTimeData::GetRecommendZhanLingCfg(int32_t curMaxLevel) const {
    for (const auto& c : m_showPrizeCfg)
        if (static_cast<int32_t>(c->SpecLevel) >= curMaxLevel && c->Recommend == 1) return c.get();
    return nullptr;
}

// Adds up the super rewards only, once for the whole table and once up to the current level.
// Neither purchase nor earlier claims are considered.
ZhanLingAwardData ZhanLingTimeData::GetShowDialogPrize() const {
    ZhanLingAwardData out;
    for (const auto& c : m_showPrizeCfg) {
        out.AllPrizeList = ItemHelper::MergeTwoBootyList(out.AllPrizeList.get(), &c->SuperBootyList.BootyList);
        if (static_cast<int32_t>(c->SpecLevel) <= Level())
            out.CanGainList = ItemHelper::MergeTwoBootyList(out.CanGainList.get(), &c->SuperBootyList.BootyList);
    }
    return out;
}

// Each pass has its own child node, keyed by activity type, under the shared root. Without a root
// nothing is set.
void ZhanLingTimeData::UpdateRed() const {
    std::shared_ptr<RedNoteItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedZhanLing);
    if (auto node = root ? root->GetDynamicChild(static_cast<uint64_t>(m_activityType), "RedNoteDynamicItem") : nullptr)
        node->SelfNote(IsCanGainAnyPrize());
}

// ---- the module

ZhanLingTimeTypeDataMgr::ZhanLingTimeTypeDataMgr() = default;
ZhanLingTimeTypeDataMgr::~ZhanLingTimeTypeDataMgr() = default;

bool ZhanLingTimeTypeDataMgr::IsTimeZhanLingType(TongXingZhengPageType pageType) const {
    return std::find(m_timeZhanLing.begin(), m_timeZhanLing.end(), pageType) != m_timeZhanLing.end();
}

// Records are held by pointer, so a returned address survives later additions but not ClearData.
ZhanLingTimeData* ZhanLingTimeTypeDataMgr::GetZhanLingData(int32_t activityType, bool isCreateNew) {
    for (const auto& d : m_zhanLingTimeDatas)
        if (d->ActivityType() == activityType) return d.get();
    if (!isCreateNew) return nullptr;
    if (m_zhanLingTimeDatas.size() >= kMaxTimedPasses) {
        // Warns once; the flag is reset by ClearData.
        if (!m_loggedBound) {
            m_loggedBound = true;
            DLogger::Warning("timed passes: more than {0} activity types named, type {1} and later new ones left out",
                             kMaxTimedPasses, activityType);
        }
        return nullptr;
    }
    m_zhanLingTimeDatas.push_back(std::make_unique<ZhanLingTimeData>(activityType));
    return m_zhanLingTimeDatas.back().get();
}

bool ZhanLingTimeTypeDataMgr::IsAnyZhanLingOpen() const {
    return std::any_of(m_zhanLingTimeDatas.begin(), m_zhanLingTimeDatas.end(), [](const auto& d) { return d->IsSysOpen(); });
}

void ZhanLingTimeTypeDataMgr::UpdateZhanLingRed() const {
    for (const auto& d : m_zhanLingTimeDatas) d->UpdateRed();
}

// Either message may come first, so both create missing records. Passes not named in the message
// keep what they had.
void ZhanLingTimeTypeDataMgr::UpdateZhanLingTimeCfg(const net::CSNotifySpecCfg& msg) {
    for (int32_t i = 0; i < TimedBounded(msg.SpecTypeCnt, msg.SpecTypeList); ++i) {
        const net::CSSpecTypeConfigEntry& e = msg.SpecTypeList[static_cast<size_t>(i)];
        if (ZhanLingTimeData* d = GetZhanLingData(static_cast<int32_t>(e.ActivityType), true)) d->InitCfg(e);
    }
}

void ZhanLingTimeTypeDataMgr::UpdateZhanLingTimeData(const net::CSNotifySpecData& msg) {
    for (int32_t i = 0; i < TimedBounded(msg.SpecDataCnt, msg.SpecDataList); ++i) {
        const net::CSSpecDataEntry& e = msg.SpecDataList[static_cast<size_t>(i)];
        if (ZhanLingTimeData* d = GetZhanLingData(static_cast<int32_t>(e.ActivityType), true)) d->InitData(e);
    }
    // Raised once after the loop, so listeners find all entries of the message applied.
    if (auto* ev = GameEvent::Get<IYueKaLogic>()) ev->OnZhanLingTimeDataChange();
}

}  // namespace KyvGame
