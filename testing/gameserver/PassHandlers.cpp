// The server's side of the pass tracks: the main-line level pass (activity 72) in two stages, the
// month-card track (63) and the world-boss timed pass (75), pushed at role login and after each
// change; their claims, the level purchases with diamonds, and the real-money unlocks through the
// shop's charge road. State per role under the model's "pass" feature: the current levels (set by a
// test or raised by a level purchase), the claimed rewards and the bought stages and rounds.
#include <algorithm>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/TimedPass.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/ShopCharge.h"

namespace StandIn {

using net::netMacros;

// Refusals (text ids the client shows).
inline constexpr int32_t kPassNotReached = 21042660;
// Sent when the reward's claim mark is already set; the reached check comes before it.
inline constexpr int32_t kPassClaimed = 21042659;
// Sent only for the paid or extra side of a level. The free side never needs a purchase.
inline constexpr int32_t kPassNotBought = 21042661;
inline constexpr int32_t kPassMaxLevel = 21042662;

namespace {

// Name of the JSON object in the role that holds the levels, claim marks, purchases and round end
// of all three tracks. The keys inside carry the activity number, so the tracks do not collide.
constexpr const char* kPassFeature = "pass";
constexpr uint32_t kActLevelPass = 72;
constexpr uint32_t kActMonthCard = 63;
constexpr uint32_t kActBossPass = 75;
constexpr int32_t kPassGold = 2;
constexpr int32_t kPassDiamond = 3;
constexpr uint32_t kDaySeconds = 86400;
// The real-money goods of the shop's table that unlock a stage, the month card's round and the boss
// pass's round.
constexpr uint32_t kStageGoods[] = {611, 612};
constexpr uint32_t kMonthCardGoods = 201;
constexpr uint32_t kBossPassGoods = 711;
// Five levels in each of two stages make levels 1 to 10, the range that the pushes and claims of
// the level pass walk.
constexpr int32_t kLevelsPerStage = 5;
constexpr int32_t kPassStages = 2;
constexpr int32_t kMonthCardLevels = 5;
constexpr int32_t kBossLevels = 5;
constexpr uint32_t kLevelUpDiamonds = 50;

// Feature creates an empty object when the role has none, so callers can read and write through
// the reference at once. Writes land directly in the role.
nlohmann::json& PassState(PlayerModel& p) { return p.Feature(kPassFeature); }

// Reads a whole number of the state. A missing key, and also a text, fraction or boolean under it,
// gives the fallback instead of an error.
int64_t PassNum(const nlohmann::json& j, const std::string& key, int64_t fallback = 0) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

// The current level of a track: 3 on the level pass, 2 elsewhere, until a test or a purchase moves it.
int32_t TrackLevel(PlayerModel& p, uint32_t act) {
    // The default is computed on reading and not stored: without a "level72" key activity 72 is at
    // level 3. BuyLevel writes the key on the first purchase.
    return static_cast<int32_t>(PassNum(PassState(p), "level" + std::to_string(act), act == kActLevelPass ? 3 : 2));
}

// Builds the key of one claim mark: activity 72, level 3, type 1 gives "got72_3_1". Type 0 is the
// free or normal side and 1 the paid or extra side. Every claim and every data push must build the
// key here, or a taken reward would show as open.
std::string ClaimKey(uint32_t act, int32_t level, int32_t type) {
    return "got" + std::to_string(act) + "_" + std::to_string(level) + "_" + std::to_string(type);
}

bool Claimed(PlayerModel& p, uint32_t act, int32_t level, int32_t type) { return PassNum(PassState(p), ClaimKey(act, level, type)) != 0; }

// `what` is "stage1", "stage2", "card" or "boss". OnPassCharge writes the same keys with the
// "bought" prefix spelled out, so both places must change together.
bool Bought(PlayerModel& p, const std::string& what) { return PassNum(PassState(p), "bought" + what) != 0; }

// Appends one award, using the count as the next free index. A full list drops the award silently,
// since the index would otherwise run past the array. The item type also serves as its id, which
// the gold and diamond types here rely on. Equal awards are not merged.
void PassAward(net::CSBootyAwardList& list, int32_t type, int32_t count) {
    if (list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) return;
    net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    a.AwardItemType = type;
    a.AwardItemID = type;
    a.AwardItemCnt = count;
}

// Free and normal rewards are gold, paid and super rewards diamonds, growing with the level.
int32_t FreeGold(int32_t level) { return 1000 * level; }
// Level 3, for example, pays 3000 gold on the free side and 60 diamonds on the paid side. Config
// pushes and claims share these two formulas, so what the client shows is what the role gets.
int32_t PaidDiamonds(int32_t level) { return 20 * level; }

// Levels count from 1, so one is taken off before the division: level 5 gives 4 / 5 + 1 = 1 and
// level 6 gives 5 / 5 + 1 = 2.
int32_t StageOf(int32_t level) { return (level - 1) / kLevelsPerStage + 1; }

// Grants a list to the role and tells the server which parts changed.
void PassGrant(Request& req, PlayerModel& p, net::CSBootyAwardList& list) {
    // The part bits of all awards are joined first, so the server is told once for the whole list.
    uint32_t parts = 0;
    for (int32_t i = 0; i < list.AwardItemCnt; ++i) parts |= GrantAward(p, list.AwardItem[static_cast<size_t>(i)], req.Now());
    req.Changed(parts);
}

// ---- the level pass

void PushLevelPassData(Request& req, PlayerModel& p) {
    // Sends the role's whole level pass state, built anew from the marks on each call. Handlers
    // must therefore call it after they have changed the state.
    req.Push(netMacros::CS_CMD_NOTIFY_ZHANLING_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyZhanLingData& d = *body.NotifyZhanLingData();
        d.ActivityType = kActLevelPass;
        d.ActivityID = 9000 + kActLevelPass;
        d.CurrZhanLingLevel = static_cast<uint32_t>(TrackLevel(p, kActLevelPass));
        for (int32_t level = 1; level <= kLevelsPerStage * kPassStages; ++level) {
            // A level appears once either side is claimed. Levels with nothing claimed are left
            // out, so a new role sends an empty list.
            if (!Claimed(p, kActLevelPass, level, 0) && !Claimed(p, kActLevelPass, level, 1)) continue;
            net::CSZhanLingEntry& e = d.ZhanLingList[d.ZhanLingCnt++];
            e.ZhanLingLevel = level;
            e.FreeAwarded = Claimed(p, kActLevelPass, level, 0) ? 1 : 0;
            e.PayAwarded = Claimed(p, kActLevelPass, level, 1) ? 1 : 0;
        }
        // Unlike the levels, both stages are sent even when unbought, with IsPay 0.
        for (int32_t stage = 1; stage <= kPassStages; ++stage) {
            net::CSZhanLingStage& s = d.ZhanLingStageList[d.ZhanLingStageCnt++];
            s.Stage = stage;
            s.IsPay = Bought(p, "stage" + std::to_string(stage)) ? 1 : 0;
        }
    });
}

// Depends on no role: it sends the rewards of all ten levels first and the parameters of the two
// stages in a second message.
void PushLevelPassConfig(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_ZHANLING_LEVEL_CONFIG, [](net::CSPkgBody& body) {
        net::CSNotifyZhanLingLevelConfig& c = *body.NotifyZhanLingLevelConfig();
        c.ActivityType = kActLevelPass;
        c.ActivityID = 9000 + kActLevelPass;
        for (int32_t level = 1; level <= kLevelsPerStage * kPassStages; ++level) {
            net::CSZhanLingCfgEntry& e = c.ZhanLingList[static_cast<size_t>(c.ZhanLingCnt++)];
            e.Stage = StageOf(level);
            e.ZhanLingLevel = static_cast<uint32_t>(level);
            e.TextDesc = "第" + std::to_string(level) + "关";
            e.Dest = 1000 + level;
            PassAward(e.FreeBootyList, kPassGold, FreeGold(level));
            PassAward(e.ExtraBootyList, kPassDiamond, PaidDiamonds(level));
            // True for levels 5 and 10, the last of each stage; the ad flag below falls on levels
            // 4 and 9.
            e.IsRecommend = level % kLevelsPerStage == 0 ? 1 : 0;
            e.IsAd = level % kLevelsPerStage == 4 ? 1 : 0;
        }
    });
    req.Push(netMacros::CS_CMD_NOTIFY_ZHANLING_ACT_PARAM_CONFIG, [](net::CSPkgBody& body) {
        net::CSNotifyZhanLingActParamConfig& c = *body.NotifyZhanLingActParamConfig();
        c.ActivityType = kActLevelPass;
        c.ActivityID = 9000 + kActLevelPass;
        for (int32_t stage = 1; stage <= kPassStages; ++stage) {
            net::CSZhanLingActParamEntry& e = c.ActParamList[static_cast<size_t>(c.ActParamCnt++)];
            e.Stage = stage;
            e.StageName = "阶段" + std::to_string(stage);
            // Stages count from 1 and the array from 0, so stage 2 offers good 612. OnPassCharge
            // uses the same table and offset to find the stage that a charge unlocks.
            e.ShopID = static_cast<int32_t>(kStageGoods[stage - 1]);
            PassAward(e.PayBootyList, kPassDiamond, 300);
            e.RebateRatio = 5;
        }
    });
}

// One level's reward if it can be claimed: the refusal otherwise.
int32_t ClaimLevel(PlayerModel& p, int32_t level, bool free, net::CSBootyAwardList& list) {
    // The fixed range is tested as well as the role's level, because the stored level can be set
    // to more than the ten levels that exist. With the default level 3, a claim for level 4 stops
    // here.
    if (level < 1 || level > kLevelsPerStage * kPassStages || level > TrackLevel(p, kActLevelPass)) return kPassNotReached;
    const int32_t type = free ? 0 : 1;
    if (Claimed(p, kActLevelPass, level, type)) return kPassClaimed;
    // A purchase opens the paid side of its own stage only: level 6 needs "stage2" even when
    // "stage1" is bought.
    if (!free && !Bought(p, "stage" + std::to_string(StageOf(level)))) return kPassNotBought;
    // The mark is set only after every refusal, so a refused claim leaves the role unchanged. The
    // reward itself goes only into the list; the caller has to pass that list to PassGrant, or the
    // claim is used up without a payout.
    PassState(p)[ClaimKey(kActLevelPass, level, type)] = 1;
    if (free)
        PassAward(list, kPassGold, FreeGold(level));
    else
        PassAward(list, kPassDiamond, PaidDiamonds(level));
    return 0;
}

// Claims one reward in a fixed order: mark it, grant it, reply with the award list, then push the
// new state. The later push reads the mark that ClaimLevel has just set.
void AnswerLevelClaim(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSZhanLingLevelAwardReq& in = *req.Pkg().Body->ZhanLingLevelAwardReq();
    if (p == nullptr || in.ActivityType != kActLevelPass) return req.ReplyResult(kNotSupported);
    net::CSBootyAwardList list;
    // The reply carries the refusal code, and neither a grant nor a data push follows it.
    if (int32_t ret = ClaimLevel(*p, in.ZhanLingLevel, in.IsFree == 1, list); ret != 0) return req.ReplyResult(ret);
    PassGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) {
        body.ZhanLingLevelAwardRes()->ActivityType = in.ActivityType;
        list.CopyTo(body.ZhanLingLevelAwardRes()->BootyAwardList);
    });
    PushLevelPassData(req, *p);
}

void AnswerLevelOneKey(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSOneKeyZhanLingLevelAwardReq& in = *req.Pkg().Body->OneKeyZhanLingLevelAwardReq();
    if (p == nullptr || in.ActivityType != kActLevelPass) return req.ReplyResult(kNotSupported);
    net::CSBootyAwardList list;
    // Tries both sides of every level of the requested stage and ignores single refusals, so
    // whatever can be claimed is taken. At level 3 with stage 1 unbought and nothing claimed, it
    // collects 1000, 2000 and 3000 gold as three entries.
    for (int32_t level = 1; level <= kLevelsPerStage * kPassStages; ++level) {
        if (StageOf(level) != in.Stage) continue;
        ClaimLevel(*p, level, true, list);
        ClaimLevel(*p, level, false, list);
    }
    // An empty list gets one common refusal, whether the levels are not reached, already claimed
    // or not bought, or the stage number matches no level.
    if (list.AwardItemCnt == 0) return req.ReplyResult(kPassNotReached);
    PassGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) {
        body.OneKeyZhanLingLevelAwardRes()->ActivityType = in.ActivityType;
        list.CopyTo(body.OneKeyZhanLingLevelAwardRes()->BootyAwardList);
    });
    PushLevelPassData(req, *p);
}

// ---- the month card

void PushMonthCardConfig(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_YUEKA_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyYueKaCfg& c = *body.NotifyYueKaCfg();
        c.IsAll = 1;
        for (int32_t level = 1; level <= kMonthCardLevels; ++level) {
            net::CSYueKaConfigEntry& e = c.YueKaCfgList[c.YueKaCfgCnt++];
            e.YueKaLevel = static_cast<uint32_t>(level);
            // The last level has no next one to score for, so it asks for 0.
            e.UpNeedScore = level < kMonthCardLevels ? 100 : 0;
            e.ForceUpNeedMoneyType = kPassDiamond;
            e.ForceUpNeedMoneyCnt = kLevelUpDiamonds;
            PassAward(e.NormalBootyList.BootyList, kPassGold, FreeGold(level));
            PassAward(e.SuperBootyList.BootyList, kPassDiamond, PaidDiamonds(level));
            e.Recommend = level == kMonthCardLevels ? 1 : 0;
        }
        c.ExtraBoxMaxCount = 3;
        c.ExtraBoxNeedScore = 100;
        PassAward(c.ExtraBoxBootyList, kPassDiamond, 30);
    });
}

// Sends the month card's state for one role. Round number and score are fixed values; level,
// purchase, round end and claims come from the pass state.
void PushMonthCardData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_YUEKA_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyYueKaData& d = *body.NotifyYueKaData();
        const int32_t level = TrackLevel(p, kActMonthCard);
        d.IsSysOpen = 1;
        d.CurrRound = 1;
        // Stored by PushPassAtEnter; reads as 0 until that has run for the role.
        d.CurrRoundEndTime = static_cast<uint32_t>(PassNum(PassState(p), "roundEnd"));
        d.IsCurrRoundBought = Bought(p, "card") ? 1 : 0;
        d.YueKaLevel = static_cast<uint32_t>(level);
        d.UnlockYueKaLevel = static_cast<uint32_t>(level);
        d.YueKaScore = 30;
        for (int32_t lv = 1; lv <= kMonthCardLevels; ++lv)
            for (int32_t type = 0; type <= 1; ++type) {
                if (!Claimed(p, kActMonthCard, lv, type)) continue;
                net::CSYueKaAwardEntry& e = d.YueKaAwardList[d.YueKaAwardCnt++];
                e.YueKaLevel = static_cast<uint32_t>(lv);
                e.YueKaAwardType = static_cast<uint8_t>(type);
                // The claim mark holds only a 1 and no time, so the entry carries the time of this
                // push.
                e.AwardTime = req.Now();
            }
    });
}

// A timed track's reward (normal 0 or extra 1) if it can be claimed: the refusal otherwise.
int32_t ClaimTrack(PlayerModel& p, uint32_t act, int32_t maxLevel, const std::string& round, int32_t level, int32_t type,
                   net::CSBootyAwardList& list) {
    // Callers cast the level from an unsigned field, so a value past the int32_t range turns
    // negative and is refused by the first test.
    if (level < 1 || level > maxLevel || level > TrackLevel(p, act)) return kPassNotReached;
    // The type becomes part of the claim key and picks the currency, so other values must stop
    // before a mark is written.
    if (type != 0 && type != 1) return kNotSupported;
    if (Claimed(p, act, level, type)) return kPassClaimed;
    // `round` names the purchase that opens the extra side, "card" or "boss". One purchase covers
    // every level of the track, with no stages as on the level pass.
    if (type == 1 && !Bought(p, round)) return kPassNotBought;
    PassState(p)[ClaimKey(act, level, type)] = 1;
    if (type == 0)
        PassAward(list, kPassGold, FreeGold(level));
    else
        PassAward(list, kPassDiamond, PaidDiamonds(level));
    return 0;
}

// Every reached reward of a track, or one.
int32_t ClaimTrackRewards(PlayerModel& p, uint32_t act, int32_t maxLevel, const std::string& round, bool all, int32_t level, int32_t type,
                          net::CSBootyAwardList& list) {
    // With `all` set, the requested level and type are ignored and single refusals do not matter.
    // Otherwise the refusal of the one claim is returned.
    if (!all) return ClaimTrack(p, act, maxLevel, round, level, type, list);
    for (int32_t lv = 1; lv <= maxLevel; ++lv)
        for (int32_t t = 0; t <= 1; ++t) ClaimTrack(p, act, maxLevel, round, lv, t, list);
    // The empty test tells whether this call claimed anything, so callers must pass in a fresh
    // list.
    return list.AwardItemCnt == 0 ? kPassNotReached : 0;
}

// Follows the same order as AnswerLevelClaim: claim, grant, reply, push. The purchase name "card"
// must match the key that OnPassCharge sets.
void AnswerMonthCardClaim(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const net::CSYueKaAwardReq& in = *req.Pkg().Body->YueKaAwardReq();
    net::CSBootyAwardList list;
    const int32_t ret = ClaimTrackRewards(*p, kActMonthCard, kMonthCardLevels, "card", in.GetAllAward == 1, static_cast<int32_t>(in.YueKaLevel),
                                          in.AwardType, list);
    if (ret != 0) return req.ReplyResult(ret);
    PassGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.YueKaAwardRes()->BootyList); });
    PushMonthCardData(req, *p);
}

// One level up for diamonds; the refusal when at the top or short of diamonds.
int32_t BuyLevel(Request& req, PlayerModel& p, uint32_t act, int32_t maxLevel) {
    // Both refusals come before the first change, so diamonds and level move together or not at
    // all. The top level is tested first: a role at the top gets kPassMaxLevel even when it is
    // also short of diamonds.
    const int32_t level = TrackLevel(p, act);
    if (level >= maxLevel) return kPassMaxLevel;
    if (p.diamond < kLevelUpDiamonds) return kCurrencyShort;
    p.diamond -= kLevelUpDiamonds;
    // Stores the level for the first time if it was still the default: a new month card goes from
    // 2 to a stored 3 for 50 diamonds. The rewards of the new level are not granted here and still
    // have to be claimed.
    PassState(p)["level" + std::to_string(act)] = level + 1;
    req.Changed(ModelPart::kBase);
    return 0;
}

void AnswerMonthCardLevelUp(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const int32_t ret = BuyLevel(req, *p, kActMonthCard, kMonthCardLevels);
    // The result is the whole answer, 0 on success. The new level reaches the client through the
    // data push below.
    req.ReplyResult(ret);
    if (ret == 0) PushMonthCardData(req, *p);
}

// ---- the world-boss timed pass

void PushBossPassConfig(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_SPEC_CFG, [](net::CSPkgBody& body) {
        net::CSNotifySpecCfg& c = *body.NotifySpecCfg();
        // This message nests its lists: one entry for the activity type, which then holds the
        // level entries under its own counter.
        net::CSSpecTypeConfigEntry& t = c.SpecTypeList[c.SpecTypeCnt++];
        t.ActivityType = kActBossPass;
        t.IsAll = 1;
        // Must stay the same good that OnPassCharge compares with, or buying it would not unlock
        // the round.
        t.ShopID = kBossPassGoods;
        t.PrivilegeTitle = "世界首领特权";
        t.SpecPrivilegeList[0].PrivilegeType = 1;
        t.SpecPrivilegeList[0].Val = 0.05f;
        for (int32_t level = 1; level <= kBossLevels; ++level) {
            net::CSSpecConfigEntry& e = t.SpecCfgList[t.SpecCfgCnt++];
            e.ActivityType = kActBossPass;
            e.SpecLevel = static_cast<uint32_t>(level);
            e.UpNeedScore = 100;
            e.ForceUpNeedMoneyType = kPassDiamond;
            e.ForceUpNeedMoneyCnt = kLevelUpDiamonds;
            PassAward(e.NormalBootyList.BootyList, kPassGold, FreeGold(level));
            PassAward(e.SuperBootyList.BootyList, kPassDiamond, PaidDiamonds(level));
            e.Recommend = level == kBossLevels ? 1 : 0;
        }
    });
}

void PushBossPassData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_SPEC_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifySpecData& d = *body.NotifySpecData();
        net::CSSpecDataEntry& e = d.SpecDataList[d.SpecDataCnt++];
        e.ActivityType = kActBossPass;
        e.CurrRound = 1;
        // Both timed tracks read the same "roundEnd", so their rounds end together.
        e.CurrRoundEndTime = static_cast<uint32_t>(PassNum(PassState(p), "roundEnd"));
        e.IsCurrRoundBought = Bought(p, "boss") ? 1 : 0;
        e.SpecLevel = static_cast<uint32_t>(TrackLevel(p, kActBossPass));
        e.SpecScore = 30;
        for (int32_t lv = 1; lv <= kBossLevels; ++lv)
            for (int32_t type = 0; type <= 1; ++type) {
                if (!Claimed(p, kActBossPass, lv, type)) continue;
                net::CSSpecAwardEntry& a = e.SpecAwardList[e.SpecAwardCnt++];
                a.SpecLevel = static_cast<uint32_t>(lv);
                a.SpecAwardType = static_cast<uint8_t>(type);
                a.AwardTime = req.Now();
            }
    });
}

// Works as the month card's claim does, but first checks the activity type, because this request
// names one and only activity 75 is served here.
void AnswerBossPassClaim(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSSpecAwardReq& in = *req.Pkg().Body->SpecAwardReq();
    if (p == nullptr || in.ActivityType != kActBossPass) return req.ReplyResult(kNotSupported);
    net::CSBootyAwardList list;
    const int32_t ret =
        ClaimTrackRewards(*p, kActBossPass, kBossLevels, "boss", in.GetAllAward == 1, static_cast<int32_t>(in.SpecLevel), in.AwardType, list);
    if (ret != 0) return req.ReplyResult(ret);
    PassGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.SpecAwardRes()->BootyList); });
    PushBossPassData(req, *p);
}

void AnswerBossPassLevelUp(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr || req.Pkg().Body->SpecForceUpLvReq()->ActivityType != kActBossPass) return req.ReplyResult(kNotSupported);
    const int32_t ret = BuyLevel(req, *p, kActBossPass, kBossLevels);
    req.ReplyResult(ret);
    if (ret == 0) PushBossPassData(req, *p);
}

// ---- at role login and after a paid unlock

void PushPassAtEnter(Request& req) {
    // Stores the round end before any push, since the month card and boss pass data both read it.
    // An end already stored stays, so later logins do not extend the round. Each track's config
    // goes out before its data.
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    // The rounds run for a week from the role's first login.
    if (PassNum(PassState(*p), "roundEnd") == 0) PassState(*p)["roundEnd"] = req.Now() + 7 * kDaySeconds;
    PushLevelPassConfig(req);
    PushLevelPassData(req, *p);
    PushMonthCardConfig(req);
    PushMonthCardData(req, *p);
    PushBossPassConfig(req);
    PushBossPassData(req, *p);
}

// Turns a paid good into a purchase mark and pushes the track it belongs to. Goods of other
// features match nothing and change nothing. A repeated charge for the same good sets the same
// mark again. No reward is granted here; the paid side only becomes claimable.
void OnPassCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    for (int32_t stage = 1; stage <= kPassStages; ++stage)
        if (goodId == kStageGoods[stage - 1]) {
            PassState(p)["boughtstage" + std::to_string(stage)] = 1;
            PushLevelPassData(req, p);
        }
    if (goodId == kMonthCardGoods) {
        PassState(p)["boughtcard"] = 1;
        PushMonthCardData(req, p);
    }
    if (goodId == kBossPassGoods) {
        PassState(p)["boughtboss"] = 1;
        PushBossPassData(req, p);
    }
}

}  // namespace

// Connects the handlers above to their commands, to the role login and to the shop's charges. They
// are local to this file, so this function is the only way the server reaches them.
void RegisterPassHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_ZHANLING_LEVEL_AWARD_REQ, AnswerLevelClaim);
    registry.Add(netMacros::CS_CMD_ONEKEY_ZHANLING_LEVEL_AWARD_REQ, AnswerLevelOneKey);
    registry.Add(netMacros::CS_CMD_YUEKA_AWARD_REQ, AnswerMonthCardClaim);
    registry.Add(netMacros::CS_CMD_YUEKA_FORCE_UP_LV_REQ, AnswerMonthCardLevelUp);
    registry.Add(netMacros::CS_CMD_SPEC_AWARD_REQ, AnswerBossPassClaim);
    registry.Add(netMacros::CS_CMD_SPEC_FORCE_UP_LV_REQ, AnswerBossPassLevelUp);
    registry.AddRoleEnterPush(PushPassAtEnter);
    AddChargeListener(OnPassCharge);
}

}  // namespace StandIn
