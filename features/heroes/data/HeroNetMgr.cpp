/*
 * Turns calls from the screens into hero request packages, and the packages that come back into
 * window events, tips and red dot changes. A request builds its package, fills the body and
 * normally hands it to Send, which ties the expected answer command to a callback; Answer filters
 * errors and refusals before that callback runs. Hero, fight plan and line-up records take another
 * path: the handlers that Init registers pass them to the current PlayerData. Init therefore has
 * to run before the first of those pushes arrives. Counts are checked against the limits of the
 * message before lists are copied into its arrays.
 */
#include "features/heroes/data/HeroNetMgr.h"

#include <algorithm>

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukUtil.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/data/HeroRoleData.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Text id of the tip CancelHeroLinkReq shows once the server has accepted the unlink.
constexpr int32_t kTipUnlinked = 21042851;
// Written as AwardItemType on the entries OneKeyShownAwards appends, whose AwardItemID is then a
// hero id.
constexpr int32_t kBootyItemTypeHero = 5;

// Looked up on each call instead of being cached, so a push goes to whoever is the current player
// at that moment. The handlers test the pointer and drop the record when it is null.
PlayerData* Player() { return DataCenterSys::Instance().CurPlayerData(); }

// The copy is owned by its shared pointer, so a listener can keep it after the answer package is
// gone. OneKeyShownAwards also needs a copy because it appends to the list while its source is
// const.
std::shared_ptr<net::CSBootyAwardList> CopyAwards(const net::CSBootyAwardList& src) {
    auto list = std::make_shared<net::CSBootyAwardList>();
    src.CopyTo(*list);
    return list;
}

// Without an ICommUI to call, the copy is not made and no window is asked for. The list is passed
// on whatever its count is, so an answer without awards still raises the event.
void ShowRewards(const net::CSBootyAwardList& awards) {
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGetRewardUI(CopyAwards(awards), false, true, true);
}

// The body of an answer of type R, or null once the transport, the package or the result said no
// (a refusal shows its tip).
template <class R>
const R* Answer(CSMsgResult result, const net::CSPkg* pkg, const char* name, R* (net::CSPkgBody::*member)() const) {
    // Has to stay the first test, since whatever passes here is dereferenced on the next line.
    if (WukUtil::CheckHaveError(result, pkg, name)) return nullptr;
    // The accessor comes in as a member pointer, which lets this one template read the body of
    // each answer type. A null from it is handled like a missing body.
    const R* res = pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
    // The null test must come before Result is read. A missing body ends here without a tip from
    // this function, while a true from ShowResultTip means the server refused.
    if (res == nullptr || ShowResultTip(res->Result)) return nullptr;
    return res;
}

// Fills the cost groups of a star-up or Sp upgrade; false, with an error line, for counts the
// message cannot hold.
template <class Groups>
bool FillGroups(Groups& groups, uint32_t& groupCnt, size_t maxGroups, const std::vector<std::vector<int32_t>>& heroes,
                uint32_t costHeroNum, const std::vector<std::vector<HeroCostItem>>& items, uint32_t heroNo) {
    // Two limits are tested because groups is indexed without a check below: the caller's limit
    // for this message and the real size of the array. A star-up with 5 groups against a limit of
    // 4 is refused here, before any entry is written.
    if (costHeroNum > maxGroups || costHeroNum > groups.size()) {
        DLogger::Error("hero {0}: {1} cost groups, at most {2} travel", heroNo, costHeroNum, maxGroups);
        return false;
    }
    for (uint32_t i = 0; i < costHeroNum; ++i) {
        // Stand in for lists the caller left out, since heroes and items may both be shorter than
        // costHeroNum. With costHeroNum 2 and one item list, group 2 travels with CostItemCnt 0.
        // The references below may bind to these locals, so they have to live as long as the loop
        // body.
        const std::vector<int32_t> noHeroes;
        const std::vector<HeroCostItem> noItems;
        const std::vector<int32_t>& h = i < heroes.size() ? heroes[i] : noHeroes;
        const std::vector<HeroCostItem>& it = i < items.size() ? items[i] : noItems;
        net::CSHeroUpStarCostHeroGroupEntry& g = groups[i];
        // Must come before the copying, as std::copy does not check the room at its target. Nine
        // heroes in one group exceed the limit of 8. Earlier groups may already be filled at this
        // point, which does no harm because both callers return without sending the package.
        if (h.size() > HeroNetMgr::kMaxGroupHeroes || h.size() > g.CostHeroNoList.size() ||
            it.size() > HeroNetMgr::kMaxGroupItems || it.size() > g.CostItemList.size()) {
            DLogger::Error("hero {0}: cost group {1} holds {2} heroes and {3} items, more than travel", heroNo, i + 1,
                           h.size(), it.size());
            return false;
        }
        // Group indexes count from 1 on the wire, so the group at i = 0 travels as CfgIdx 1. The
        // error line above numbers groups the same way.
        g.CfgIdx = static_cast<int32_t>(i + 1);
        g.CostHeroCnt = static_cast<int32_t>(h.size());
        // Writes just the first CostHeroCnt places; the count tells the receiver where the list
        // ends.
        std::copy(h.begin(), h.end(), g.CostHeroNoList.begin());
        g.CostItemCnt = static_cast<int32_t>(it.size());
        for (size_t k = 0; k < it.size(); ++k) {
            g.CostItemList[k].ItemID = it[k].ItemID;
            g.CostItemList[k].ItemCnt = it[k].ItemCnt;
        }
    }
    // Set last, when all groups have passed, so a false return leaves the count as it was.
    groupCnt = costHeroNum;
    return true;
}

}  // namespace

void HeroNetMgr::Init() {
    // Once per process: the data centre may list the module again after a test registered it.
    if (m_handlersIn) return;
    // Nothing sets this back, not even a logout, so the handlers and the listener stay in place
    // from one role to the next. Without the flag a second Init would add another listener that
    // recomputes the attributes again.
    m_handlersIn = true;
    GameClient& client = GameClient::Instance();
    // These three commands arrive as pushes and need a standing handler. The answers to requests
    // are bound one by one in Send.
    client.RegCmdHandle(netMacros::CS_CMD_FIGHT_PLAN_DATA, CSMsgDelegate::Method(this, &HeroNetMgr::HandleFightPlanData));
    client.RegCmdHandle(netMacros::CS_CMD_HERO_DATA, CSMsgDelegate::Method(this, &HeroNetMgr::HandleHeroData));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_HERO_ZHENRONG_BOOTY_RECORD,
                        CSMsgDelegate::Method(this, &HeroNetMgr::HandleHeroZhenRongData));
    // The function list comes after the login's hero records: a function it opens (the resonance, the
    // equipment, the badges) adds its bonus to the heroes' attributes.
    GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange(), EventListener::Callable(nullptr, [](const std::shared_ptr<FuncOpenTypeList>&) {
                               // The roster is fetched when the event fires, not when the listener
                               // is added, so the lambda holds no pointer to a former role's
                               // roster. A null roster means there is nothing to recompute.
                               if (HeroDataMgr* roster = HeroRoleData::MainRoster()) roster->UpdateAllHeroCurAttr();
                           }));
}

// The role's state lives in HeroRoleData and not in this module, so clearing that one object is
// enough here. Afterwards HoldsRoleData answers false and MainRoster gives null.
void HeroNetMgr::OnRoleLogout() { HeroRoleData::Instance().Clear(); }

// Forwards the question because this module's own member, the registration flag, belongs to the
// process and not to a role.
bool HeroNetMgr::HoldsRoleData() const { return HeroRoleData::Instance().HoldsRoleData(); }

// Drops the record without a tip of its own when the package has no fight plan body or there is no
// current player.
void HeroNetMgr::HandleFightPlanData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSFightPlanData")) return;
    const net::CSFightPlanData* data = pkg->Body ? pkg->Body->FightPlanData() : nullptr;
    if (data == nullptr) return;
    if (PlayerData* player = Player()) player->UpdateFightPlan(*data);
}

// The request callbacks below do not write levels or stars themselves; such changes reach the
// roster through records like this one. Code that needs the new values must wait for the record,
// not for the answer.
void HeroNetMgr::HandleHeroData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSHeroData")) return;
    const net::CSHeroData* data = pkg->Body ? pkg->Body->HeroData() : nullptr;
    if (data == nullptr) return;
    if (PlayerData* player = Player()) player->UpdateHeroData(data);
}

// The answer to ReqHeroZhenRongBooty shows the awards but marks nothing as taken; that state comes
// with this record.
void HeroNetMgr::HandleHeroZhenRongData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyHeroZhenRongBootyRecord")) return;
    const net::CSNotifyHeroZhenRongBootyRecord* data = pkg->Body ? pkg->Body->NotifyHeroZhenRongBootyRecord() : nullptr;
    if (data == nullptr) return;
    if (PlayerData* player = Player()) player->UpdataZhenRongData(*data);
}

namespace {

// Sends with the waiting overlay; `onAnswer` receives the answer's body once it passed.
template <class R, class F>
bool Send(net::CSPkg& pkg, int32_t resCmd, const char* name, R* (net::CSPkgBody::*member)() const, F onAnswer) {
    // Passed as the delegate's owner; the lambda itself captures no manager pointer.
    HeroNetMgr* owner = &HeroNetMgr::Instance();
    // The return value tells whether the request went out, not whether the server agreed. A
    // refusal arrives later and is shown by Answer, in which case onAnswer does not run.
    return GameClient::Instance().SendCSMsg(
        pkg, resCmd,
        CSMsgDelegate::Callable(owner, [name, member, onAnswer = std::move(onAnswer)](CSMsgResult result, const net::CSPkg* res) {
            // The body passed on lies inside the answer package, so a callback that hands data to
            // the UI copies it first, as ShowRewards does.
            if (const R* body = Answer<R>(result, res, name, member)) onAnswer(*body);
        }),
        true);
}

}  // namespace

// The hero number is not checked here; the server refuses an unknown one and Answer shows its tip.
// An isAuto of 0 asks for one level, 1 for as many as possible up to the next break.
bool HeroNetMgr::ReqHeroLvUp(uint32_t heroNO, uint32_t isAuto) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_LV_UP_REQ);
    // No package means nothing was sent, and the caller learns it from the false. The other
    // requests open with the same guard.
    if (!pkg) return false;
    net::CSHeroLvUpReq& req = *pkg->Body->HeroLvUpReq();
    req.HeroNO = heroNO;
    req.IsAuto = static_cast<uint8_t>(isAuto);
    return Send(*pkg, netMacros::CS_CMD_HERO_LV_UP_RES, "CSHeroLvUpRes", &net::CSPkgBody::HeroLvUpRes,
                [](const net::CSHeroLvUpRes&) {
                    // The event carries neither hero nor level, and the new level may not be in
                    // the roster yet when it fires.
                    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnMainPlayerHeroUplv();
                });
}

// An oldHeroNo of 0 replaces nobody and puts the new hero into a free place of the plan.
bool HeroNetMgr::ReqHeroPlanEnter(uint32_t oldHeroNo, uint32_t newHeroNo) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FIGHT_PLAN_ENTER_REQ);
    if (!pkg) return false;
    net::CSFightPlanEnterReq& req = *pkg->Body->FightPlanEnterReq();
    req.OldHeroNo = oldHeroNo;
    req.NewHeroNo = newHeroNo;
    return Send(*pkg, netMacros::CS_CMD_FIGHT_PLAN_ENTER_RES, "CSFightPlanEnterRes", &net::CSPkgBody::FightPlanEnterRes,
                [](const net::CSFightPlanEnterRes& res) { ShowRewards(res.BootyAwardList); });
}

bool HeroNetMgr::ReqHeroStarLvUp(uint32_t heroNo, const std::vector<std::vector<int32_t>>& costHeroList,
                                 uint32_t costHeroNum, const std::vector<std::vector<HeroCostItem>>& costItemList,
                                 std::function<void()> resAct, uint32_t minStar) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_STAR_UP_REQ);
    if (!pkg) return false;
    // FillGroups writes straight into this package, so when it fails the half-filled package is
    // dropped unsent. It is costHeroNum, not the length of costHeroList, that decides how many
    // groups travel.
    net::CSHeroStarUpReq& req = *pkg->Body->HeroStarUpReq();
    req.HeroNO = heroNo;
    req.MinStar = minStar;
    if (!FillGroups(req.CostHeroGroupList, req.CostHeroGroupCnt, kMaxStarUpGroups, costHeroList, costHeroNum,
                    costItemList, heroNo))
        return false;
    // The callback lives in the pending answer: a time-out drops it with the answer.
    return Send(*pkg, netMacros::CS_CMD_HERO_STAR_UP_RES, "CSHeroStarUpRes", &net::CSPkgBody::HeroStarUpRes,
                [resAct = std::move(resAct)](const net::CSHeroStarUpRes& res) {
                    // Without a callback the success event is skipped as well, so a caller that
                    // passes null gets no result window although the star-up took place.
                    if (!resAct) return;
                    // Runs before the event, so listeners see whatever the caller changed in its
                    // callback.
                    resAct();
                    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnStarSucceedUIClose(CopyAwards(res.BootyAwardList));
                });
}

bool HeroNetMgr::SendHeroBuyBagLimit() {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_BUY_BAG_LIMIT_REQ);
    if (!pkg) return false;
    // Confirms the purchase alone; the new bag size is not read from this answer.
    return Send(*pkg, netMacros::CS_CMD_HERO_BUY_BAG_LIMIT_RES, "CSHeroBuyBagLimitRes", &net::CSPkgBody::HeroBuyBagLimitRes,
                [](const net::CSHeroBuyBagLimitRes&) { CoreHooks::ShowTip("扩充成功"); });
}

bool HeroNetMgr::ReqHeroDecompose(const std::vector<uint32_t>* list) {
    if (list == nullptr) return false;
    // Guards the std::copy below. A list over the limit is refused as a whole and not cut: 257
    // heroes give false and no package.
    if (list->size() > kMaxDecompose) {
        DLogger::Error("{0} heroes to decompose, at most {1} travel", list->size(), kMaxDecompose);
        return false;
    }
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_DECOMPOSE_REQ);
    if (!pkg) return false;
    net::CSHeroDecomposeReq& req = *pkg->Body->HeroDecomposeReq();
    req.DecomposeHeroNum = static_cast<uint32_t>(list->size());
    std::copy(list->begin(), list->end(), req.DecomposeHeroList.begin());
    return Send(*pkg, netMacros::CS_CMD_HERO_DECOMPOSE_RES, "CSHeroDecomposeRes", &net::CSPkgBody::HeroDecomposeRes,
                [](const net::CSHeroDecomposeRes& res) {
                    // The count comes from the message, so it is held to the array before a span
                    // is built on it. For a list of 256 places, a count of 300 gives n = 256.
                    const size_t n = std::min<size_t>(res.DecomposeHeroNum, res.DecomposeHeroList.size());
                    // The dots go by the server's list, not by the one requested, and are cleared
                    // before the reward window is asked for. A listener that reads a dot while the
                    // window opens already finds it off.
                    if (HeroDataMgr* roster = HeroRoleData::MainRoster())
                        roster->ClearHeroRedByHeroNoList(std::span<const uint32_t>(res.DecomposeHeroList.data(), n));
                    ShowRewards(res.BootyAwardList);
                });
}

bool HeroNetMgr::SendHeroRebirt(std::span<const uint32_t> list) {
    // Protects list[0] below. The message has room for one hero number, so just the first element
    // travels: {7, 9} sends 7.
    if (list.empty()) return false;
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_REBORN_REQ);
    if (!pkg) return false;
    pkg->Body->HeroRebornReq()->HeroNO = list[0];
    return Send(*pkg, netMacros::CS_CMD_HERO_REBORN_RES, "CSHeroRebornRes", &net::CSPkgBody::HeroRebornRes,
                [](const net::CSHeroRebornRes& res) { ShowRewards(res.BootyAwardList); });
}

bool HeroNetMgr::HeroOneKeyStarUpReq(const std::vector<std::shared_ptr<HeroOneKeyStarUpData>>& list) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_ONEKEY_STARUP_REQ);
    if (!pkg) return false;
    net::CSHeroOneKeyStarUpReq& req = *pkg->Body->HeroOneKeyStarUpReq();
    // Counts accepted plans, not visited ones, so skipped plans leave no gap. For a valid plan, a
    // null and another valid plan, the entries 0 and 1 are filled and HeroCnt is 2.
    size_t count = 0;
    for (const auto& plan : list) {
        if (!plan || !plan->selfHero()) continue;
        // Tested before HeroList[count] is taken, because count may have reached the end of the
        // array.
        if (count == kMaxOneKeyHeroes || count == req.HeroList.size()) {
            // The rest are planned again from the next hero record and can be sent then.
            DLogger::Warning("one-key star-up: {0} heroes selected, the first {1} are sent", list.size(), count);
            break;
        }
        // Fetched once, so the checks below and the copying work on the same lists.
        const std::vector<std::vector<uint32_t>> groups = plan->UseHeroNoList();
        net::CSHeroOneKeyStarUpEntry& entry = req.HeroList[count];
        // Leaves out this hero and goes on with the next, where FillGroups would give up the whole
        // request.
        if (groups.size() > kMaxStarUpGroups || groups.size() > entry.CostHeroGroupList.size()) {
            DLogger::Error("one-key star-up of hero {0}: {1} cost groups, left out", plan->selfHero()->HeroNO, groups.size());
            continue;
        }
        bool fits = true;
        // All groups are measured before the entry is written. A plan that does not fit thus
        // leaves the entry untouched, and the next plan takes the same place.
        for (const auto& g : groups) fits = fits && g.size() <= kMaxGroupHeroes && g.size() <= entry.CostHeroGroupList[0].CostHeroNoList.size();
        if (!fits) {
            DLogger::Error("one-key star-up of hero {0}: a cost group holds more than {1} heroes, left out",
                           plan->selfHero()->HeroNO, kMaxGroupHeroes);
            continue;
        }
        entry.HeroNO = plan->selfHero()->HeroNO;
        entry.CostHeroGroupCnt = static_cast<uint32_t>(groups.size());
        for (size_t i = 0; i < groups.size(); ++i) {
            net::CSHeroUpStarCostHeroGroupEntry& g = entry.CostHeroGroupList[i];
            // Counted from 1, as in FillGroups.
            g.CfgIdx = static_cast<int32_t>(i + 1);
            g.CostHeroCnt = static_cast<int32_t>(groups[i].size());
            // Copied one by one because the plan's numbers are unsigned and the message's are
            // signed.
            for (size_t k = 0; k < groups[i].size(); ++k) g.CostHeroNoList[k] = static_cast<int32_t>(groups[i][k]);
            // A plan's groups consist of hero numbers alone, so no replacement items are sent.
            g.CostItemCnt = 0;
        }
        ++count;
    }
    req.HeroCnt = static_cast<uint32_t>(count);
    return Send(*pkg, netMacros::CS_CMD_HERO_ONEKEY_STARUP_RES, "CSHeroOneKeyStarUpRes", &net::CSPkgBody::HeroOneKeyStarUpRes,
                [](const net::CSHeroOneKeyStarUpRes& res) {
                    // Raises a different event from ShowRewards, with the starred heroes already
                    // merged into the awards.
                    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGetRewardUIAfterStarUp(OneKeyShownAwards(res));
                });
}

std::shared_ptr<net::CSBootyAwardList> HeroNetMgr::OneKeyShownAwards(const net::CSHeroOneKeyStarUpRes& res) {
    std::shared_ptr<net::CSBootyAwardList> list = CopyAwards(res.BootyAwardList);
    const size_t capacity = list->AwardItem.size();
    // A negative count is raised to 0 before it becomes unsigned. Converted directly, -1 would
    // turn into a huge number, be cut to the capacity and show a list full of unfilled entries.
    size_t n = std::min<size_t>(std::max(list->AwardItemCnt, 0), capacity);
    const size_t ids = std::min<size_t>(res.HeroIDCnt, res.HeroIDList.size());
    size_t left = 0;
    for (size_t i = 0; i < ids; ++i) {
        // Goes on instead of breaking so that left counts every hero cut. With 32 places, 30
        // awards and 5 ids, two heroes are appended and left ends at 3.
        if (n == capacity) {
            ++left;
            continue;
        }
        net::CSBootyAwardItem& item = list->AwardItem[n++];
        item.AwardItemType = kBootyItemTypeHero;
        // The answer lists hero ids from the table, not the numbers of the role's own heroes: a
        // starred hero of id 2001 is shown as 2001.
        item.AwardItemID = static_cast<int32_t>(res.HeroIDList[i]);
        item.AwardItemCnt = 1;
    }
    // The server did every star-up; only the display is cut.
    if (left > 0) DLogger::Warning("one-key star-up result: {0} heroes not shown, the list holds {1}", left, capacity);
    // The copied count covers the awards alone, so without this line the appended heroes would not
    // be counted.
    list->AwardItemCnt = static_cast<int32_t>(n);
    return list;
}

bool HeroNetMgr::OneKeyFightPlanEnterReq(int32_t plan) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ONEKEY_FIGHT_PLAN_ENTER_REQ);
    if (!pkg) return false;
    pkg->Body->OneKeyFightPlanEnterReq()->Plan = static_cast<uint8_t>(plan);
    // The callback is empty, yet going through Send still matters: Answer shows the tip of a
    // refusal. The changed plan arrives with a fight plan record.
    return Send(*pkg, netMacros::CS_CMD_ONEKEY_FIGHT_PLAN_ENTER_RES, "CSOneKeyFightPlanEnterRes",
                &net::CSPkgBody::OneKeyFightPlanEnterRes, [](const net::CSOneKeyFightPlanEnterRes&) {});
}

bool HeroNetMgr::SendHeroRollback(uint32_t heroNo) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_ROLLBACK_REQ);
    if (!pkg) return false;
    pkg->Body->HeroRollbackReq()->RollBackHeroNO = heroNo;
    return Send(*pkg, netMacros::CS_CMD_HERO_ROLLBACK_RES, "CSHeroRollbackRes", &net::CSPkgBody::HeroRollbackRes,
                [](const net::CSHeroRollbackRes& res) { ShowRewards(res.BootyAwardList); });
}

bool HeroNetMgr::ReqHeroGongMingActive() {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_UP_GONGMING_LV_REQ);
    if (!pkg) return false;
    // The request has no fields to fill; the server decides from its own state, and the new level
    // does not come from this callback.
    return Send(*pkg, netMacros::CS_CMD_HERO_UP_GONGMING_LV_RES, "CSHeroUpGongMingRes", &net::CSPkgBody::HeroUpGongMingRes,
                [](const net::CSHeroUpGongMingRes&) {});
}

bool HeroNetMgr::ReqHeroZhenRongBooty(uint32_t zhenRongId) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_ZHENRONG_BOOTY_REQ);
    if (!pkg) return false;
    pkg->Body->HeroZhenRongBootyReq()->ZhenRongID = zhenRongId;
    return Send(*pkg, netMacros::CS_CMD_HERO_ZHENRONG_BOOTY_RES, "CSHeroZhenRongBootyRes",
                &net::CSPkgBody::HeroZhenRongBootyRes,
                [](const net::CSHeroZhenRongBootyRes& res) { ShowRewards(res.BootyAwardList); });
}

bool HeroNetMgr::SeeHeroSkills() {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_SEE_SKILL_REQ);
    if (!pkg) return false;
    // The hook may be unset, so it is tested before it is called; an unset hook counts as not in
    // battle and sends 0.
    pkg->Body->HeroSeeSkillReq()->IsBattle = HeroHooks::IsInBattle && HeroHooks::IsInBattle() ? 1 : 0;
    // Sent without an answer command, so there is no callback, no waiting overlay and no tip from
    // Answer.
    return GameClient::Instance().SendCSMsg(*pkg);
}

bool HeroNetMgr::HeroSpUpdateSkillReq(uint32_t heroNo, const std::vector<std::vector<int32_t>>& costHeroList,
                                      uint32_t costHeroNum, const std::vector<std::vector<HeroCostItem>>& costItemList) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SP_HERO_UP_JIEJI_REQ);
    if (!pkg) return false;
    net::CSSpHeroUpJieJiReq& req = *pkg->Body->SpHeroUpJieJiReq();
    req.HeroNo = heroNo;
    // Same filling and checks as the star-up but with the smaller limit, so three groups are
    // already refused here.
    if (!FillGroups(req.CostHeroGroupList, req.CostHeroGroupCnt, kMaxSpGroups, costHeroList, costHeroNum, costItemList,
                    heroNo))
        return false;
    return Send(*pkg, netMacros::CS_CMD_SP_HERO_UP_JIEJI_RES, "CSSpHeroUpJieJiRes", &net::CSPkgBody::SpHeroUpJieJiRes,
                [](const net::CSSpHeroUpJieJiRes& res) {
                    // The reward window is asked for first, so it is already requested when
                    // listeners of the success event react.
                    ShowRewards(res.BootyAwardList);
                    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnSpHeroUpdateSkillSuc();
                });
}

bool HeroNetMgr::LinkHeroReq(uint32_t spHeroNo, uint32_t lineHeroNO) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_LINK_REQ);
    if (!pkg) return false;
    net::CSHeroLinkReq& req = *pkg->Body->HeroLinkReq();
    // The linked hero goes into HeroNo and the Sp hero into SPHeroNo, the reverse of the parameter
    // order. Both are plain uint32_t, so the compiler would not notice a swap.
    req.HeroNo = lineHeroNO;
    req.SPHeroNo = spHeroNo;
    return Send(*pkg, netMacros::CS_CMD_HERO_LINK_RES, "CSHeroLinkRes", &net::CSPkgBody::HeroLinkRes,
                [](const net::CSHeroLinkRes&) {
                    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroLinkSuc();
                });
}

bool HeroNetMgr::CancelHeroLinkReq(uint32_t spHeroNo, uint32_t lineHeroNO) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_CANCEL_LINK_REQ);
    if (!pkg) return false;
    net::CSHeroCancelLinkReq& req = *pkg->Body->HeroCancelLinkReq();
    // Same crossing of the two numbers as in LinkHeroReq.
    req.HeroNo = lineHeroNO;
    req.SPHeroNo = spHeroNo;
    return Send(*pkg, netMacros::CS_CMD_HERO_CANCEL_LINK_RES, "CSHeroCancelLinkRes", &net::CSPkgBody::HeroCancelLinkRes,
                [](const net::CSHeroCancelLinkRes&) {
                    CoreHooks::ShowTip(G::R(kTipUnlinked));
                    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroCancelLinkSuc();
                });
}

}  // namespace KyvGame
