// The server-open ranking event: at role login its rankings (5304), their award tiers (5305), their
// target tasks (5306) with the role's progress (5307) and the event's art and texts (5310); a target
// task's award is claimed once its target is reached (5308, answered by 5309 and a fresh 5307), and
// the progress goes out again when the role's level or world-boss damage moves. The event and its
// rankings run for a week from the role's creation (ShopHandlers.cpp). Claims, and the measures the
// progress was last sent from ("sent"), are kept in the role's model under "openRank".
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"

namespace StandIn {

using net::netMacros;

// A named namespace: the stand-in's sources are compiled in batches.
namespace openrank_standin {

constexpr const char* kFeature = "openRank";
// Results, texts of the sample text table.
constexpr int32_t kNotReached = 20440003;
constexpr int32_t kClaimed = 21042659;
constexpr int32_t kDiamond = 3;

constexpr int32_t kEventActivityID = 9089;

struct Ranking {
    int32_t activityID;
    uint32_t activityType, rankSort, rankID;
    const char *actName, *inName, *fenweiName, *noRankTitle;
};
const Ranking kRankings[] = {
    {9038, 38, 1, 302, "kfcb_title_03", "kfcb_card_03", "kfcb_bg_03", "暂未上榜：提升等级即可上榜"},
    {9039, 39, 2, 301, "kfcb_title_01", "kfcb_card_01", "kfcb_bg_01", "暂未上榜：通关关卡即可上榜"},
    {9045, 45, 3, 304, "kfcb_title_04", "kfcb_card_04", "kfcb_bg_04", "暂未上榜：挑战世界首领即可上榜"},
};

// Award tiers of every ranking: worst place, best place, diamonds.
struct Tier {
    int32_t minRank, maxRank, diamonds;
};
const Tier kTiers[] = {{1, 1, 500}, {3, 2, 300}, {10, 4, 100}};

enum class Measure { Level, BossDamage };
struct Task {
    int32_t activityID, taskID, order;
    Measure measure;
    int32_t target, diamonds, jumpPage;
    const char* desc;
};
const Task kTasks[] = {
    {9038, 3801, 1, Measure::Level, 1, 50, 0, "达到1级"},
    {9038, 3802, 2, Measure::Level, 30, 100, 0, "达到30级"},
    {9039, 3901, 1, Measure::Level, 10, 80, 0, "达到10级"},
    {9045, 4501, 1, Measure::BossDamage, 100000, 120, 0, "对世界首领造成100000点伤害"},
};

const Task* FindTask(uint32_t id) {
    for (const Task& t : kTasks)
        if (static_cast<uint32_t>(t.taskID) == id) return &t;
    return nullptr;
}

int32_t ProgressOf(const PlayerModel& p, const Task& t) {
    int64_t value = p.level;
    if (t.measure == Measure::BossDamage) {
        const nlohmann::json* boss = p.FindFeature("worldboss");
        value = boss ? boss->value("total", int64_t{0}) : 0;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, t.target));
}

bool Drawn(const PlayerModel& p, const Task& t) {
    const nlohmann::json* state = p.FindFeature(kFeature);
    if (state == nullptr) return false;
    auto it = state->find(std::to_string(t.taskID));
    return it != state->end() && it->is_number_integer() && it->get<int64_t>() != 0;
}

void AddDiamonds(net::CSBootyAwardList& list, int32_t n) {
    net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    item.AwardItemType = kDiamond;
    item.AwardItemCnt = n;
}

// The measures the progress was last sent from; the progress goes out again when one of them moves.
nlohmann::json Measures(const PlayerModel& p) {
    const nlohmann::json* boss = p.FindFeature("worldboss");
    return nlohmann::json{{"level", p.level}, {"damage", boss ? boss->value("total", int64_t{0}) : 0}};
}

void PushTaskData(Request& req, PlayerModel& p) {
    p.Feature(kFeature)["sent"] = Measures(p);
    req.Push(netMacros::CS_CMD_NOTIFY_ACT_RANK_TASK_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyActRankTaskData& d = *body.NotifyActRankTaskData();
        for (const Task& t : kTasks) {
            net::CSActRankTaskEntry& e = d.RankTaskList[static_cast<size_t>(d.RankTaskCnt++)];
            e.TaskID = static_cast<uint32_t>(t.taskID);
            e.Progress = ProgressOf(p, t);
            e.ProgressMax = t.target;
            e.CompleteTime = e.Progress >= t.target ? std::max<uint32_t>(p.createTime, 1) : 0;
            e.HaveDrawn = Drawn(p, t) ? 1 : 0;
        }
    });
}

void PushAtEnter(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    req.Push(netMacros::CS_CMD_NOTIFY_ACT_RANK_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyActRankCfg& cfg = *body.NotifyActRankCfg();
        for (const Ranking& r : kRankings) {
            net::CSNotifyActRankEntry& e = cfg.CfgList[static_cast<size_t>(cfg.CfgCnt++)];
            e.ActivityID = r.activityID;
            e.ActivityType = r.activityType;
            e.RankSort = r.rankSort;
            e.RankID = r.rankID;
            e.MapRankID = r.rankID;
            e.ActName = r.actName;
            e.InName = r.inName;
            e.FenweiName = r.fenweiName;
            e.NoRankTitle = r.noRankTitle;
        }
    });
    req.Push(netMacros::CS_CMD_NOTIFY_ACT_RANK_BOOTY_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyAllActRankBootyCfg& all = *body.NotifyAllActRankBootyCfg();
        for (const Ranking& r : kRankings) {
            net::CSNotifyActRankBootyCfg& block = all.AllCfgList[static_cast<size_t>(all.AllCfgCnt++)];
            block.ActivityID = r.activityID;
            for (const Tier& t : kTiers) {
                net::CSActRankBootyEntry& e = block.CfgList[static_cast<size_t>(block.CfgCnt++)];
                e.MinRank = t.minRank;
                e.MaxRank = t.maxRank;
                AddDiamonds(e.BootyAwardList, t.diamonds);
            }
        }
    });
    req.Push(netMacros::CS_CMD_NOTIFY_ACT_RANK_TASK_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyActRankTaskCfg& cfg = *body.NotifyActRankTaskCfg();
        for (const Task& t : kTasks) {
            net::CSNotifyActRankTaskEntry& e = cfg.CfgList[static_cast<size_t>(cfg.CfgCnt++)];
            e.ActivityID = t.activityID;
            e.TaskID = t.taskID;
            e.TaskProgress = t.order;
            e.TaskDesc = t.desc;
            e.JumpPage = t.jumpPage;
            AddDiamonds(e.BootyAwardList, t.diamonds);
        }
    });
    PushTaskData(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_ACT_OPEN_RANK_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyActOpenRankCfg& cfg = *body.NotifyActOpenRankCfg();
        net::CSNotifyActOpenRankEntry& e = cfg.CfgList[static_cast<size_t>(cfg.CfgCnt++)];
        e.ActivityID = kEventActivityID;
        e.ActivityOpen = "kfcb_entry";
        e.ActivityBg = "kfcb_bg";
        e.ActivityTitle = "kfcb_title";
        e.ActivityRule = "排行榜于开服七天后截止，奖励通过邮件发放。";
        e.NameText = "开服冲榜";
        e.RankTitle = "暂无榜首";
    });
}

// The role's level or its world-boss damage moved since the progress was last sent.
void ResendChangedProgress(Request& req) {
    PlayerModel* p = req.Player();
    const nlohmann::json* state = p ? p->FindFeature(kFeature) : nullptr;
    if (state == nullptr) return;
    auto sent = state->find("sent");
    if (sent == state->end() || *sent == Measures(*p)) return;
    PushTaskData(req, *p);
}

void AnswerClaim(Request& req) {
    PlayerModel* p = req.Player();
    const Task* t = FindTask(req.Pkg().Body->DrawnActRankTaskAwardReq()->TaskID);
    if (p == nullptr || t == nullptr) return req.ReplyResult(kNotReached);
    if (Drawn(*p, *t)) return req.ReplyResult(kClaimed);
    if (ProgressOf(*p, *t) < t->target) return req.ReplyResult(kNotReached);
    p->Feature(kFeature)[std::to_string(t->taskID)] = 1;
    ReplyGranted(
        req, 0,
        [&](net::CSBootyAwardList& list) {
            AddDiamonds(list, t->diamonds);
            return GrantAward(*p, list.AwardItem[0], req.Now());
        },
        [](net::CSPkgBody& body, const net::CSBootyAwardList& list) { list.CopyTo(body.DrawnActRankTaskAwardRes()->BootyAwardList); });
    PushTaskData(req, *p);
}

}  // namespace openrank_standin

void RegisterOpenRankHandlers(HandlerRegistry& registry) {
    using namespace openrank_standin;
    registry.Add(netMacros::CS_CMD_DRAWN_ACT_RANK_TASK_AWARD_REQ, AnswerClaim);
    registry.AddRoleEnterPush(PushAtEnter);
    registry.AddChangeWatch(ResendChangedProgress);
}

}  // namespace StandIn
