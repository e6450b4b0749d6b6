/*
 * Carries the summon traffic between the server and the windows. Init registers the handlers for
 * server pushes, which pass pool changes to DrawCardDataMgr. DrawCardReq records the picture book
 * and sends; the answer comes back through OnDrawCardRes, which branches on the pool's type to the
 * treasure hook or to the hero windows. BuildHeroParam judges new heroes against that record, so
 * the record is dropped only after the display parameter is built. Windows open asynchronously, so
 * what they show is copied out of the message first.
 */
#include "features/summon/draw/DrawCardNetMgr.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "config/mgr/DrawCardConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Hero.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/WukUtil.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"
#include "features/summon/draw/ShowDrawCardBootyUI.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Gives a handler its typed body, or null on an error, a missing body or an accessor that returns
// null, so one test covers them all. The pointer leads into the package and must not be kept
// beyond it.
template <class R>
const R* ChouKaBody(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    return pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
}

// Values of a pool row's ShowType as ProcessDrawCardHero reads them; a row with another value
// opens no window there.
constexpr uint8_t kShowTypeHero = 1;
constexpr uint8_t kShowTypeNormal = 2;

// Keeps the order of first appearance: adding 5001, 1011, 5001 leaves 5001, 1011. The linear
// search suits the short lists of one draw.
void AddOnceTo(std::vector<uint32_t>& list, uint32_t id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

// The answer to a reward claim is not registered here, because GetDrawCardAccumulateBootyReq
// passes its handler along with the request.
void DrawCardNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_CHOUKA_DATA_NOTIFY, CSMsgDelegate::Method(this, &DrawCardNetMgr::NotifyChouKaData));
    client.RegCmdHandle(netMacros::CS_CMD_CHOUKA_UNLOCK_BOOTY_POOL_NOTIFY,
                        CSMsgDelegate::Method(this, &DrawCardNetMgr::NotifyUnlockBootyPool));
    client.RegCmdHandle(netMacros::CS_CMD_CHOUKA_DATA_RES, CSMsgDelegate::Method(this, &DrawCardNetMgr::OnDrawCardRes));
    client.RegCmdHandle(netMacros::CS_CMD_CHOUKA_CNT_CONFIG_NOTIFY, CSMsgDelegate::Method(this, &DrawCardNetMgr::NotifyChouKaCntBootyData));
}

void DrawCardNetMgr::NotifyChouKaData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = ChouKaBody(result, pkg, "CSCmdChouKaDataNotify", &net::CSPkgBody::CmdChouKaDataNotify))
        DrawCardDataMgr::Instance().UpdateChouKaBootyPool(*n);
}

void DrawCardNetMgr::NotifyUnlockBootyPool(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = ChouKaBody(result, pkg, "CSCmdChouKaUnlockBootyPoolNotify", &net::CSPkgBody::CmdChouKaUnlockBootyPoolNotify))
        DrawCardDataMgr::Instance().UpdateBootyPoolUnlock(n->BootyPoolID);
}

void DrawCardNetMgr::NotifyChouKaCntBootyData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = ChouKaBody(result, pkg, "CSCmdChouKaCntConfigNotify", &net::CSPkgBody::CmdChouKaCntConfigNotify))
        DrawCardDataMgr::Instance().UpdataChoukaCntBootyNotify(*n);
}

void DrawCardNetMgr::DrawCardReq(uint32_t poolID, int32_t cnt) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHOUKA_DATA_REQ);
    // Leaving here changes nothing: no record of the book is taken and no treasure hook is called.
    if (!pkg) return;
    net::CSCmdChouKaReq& req = *pkg->Body->CmdChouKaReq();
    req.BootyPoolID = poolID;
    req.Cnt = cnt;
    // The saved setting may hold any nonzero value; the message carries just 0 or 1.
    req.IsDecompose = ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsAutoDecompose != 0 ? 1 : 0;
    // Taken before the send, so that a picture book update arriving ahead of the answer cannot
    // make a freshly drawn hero look already known. It replaces the record of an earlier draw.
    std::set<uint32_t> known;
    for (const auto& e : HeroPictureBookDataMgr::Instance().Entries())
        if (e) known.insert(e->HeroID);
    m_knownAtSend = std::move(known);
    // The answer goes to the push handler; a treasure draw also hears its own end, whatever it is, so
    // that the treasure windows' record of it lives exactly as long as the draw.
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(poolID);
    // The null test must come first, as the row is read next. Without a FaBaoDrawSent hook the
    // draw still goes out, but no end is reported for it.
    const bool treasure = row != nullptr && row->DrawCardType == static_cast<uint8_t>(DrawCardType::FaBao) && SummonHooks::FaBaoDrawSent;
    const uint64_t token = treasure ? SummonHooks::FaBaoDrawSent() : 0;
    // Holds the token by value because it can run long after this function has returned. The hook
    // is looked up at that moment, since it may have been cleared meanwhile.
    auto ended = [token] {
        if (SummonHooks::FaBaoDrawEnded) SummonHooks::FaBaoDrawEnded(token);
    };
    CSMsgDelegate onEnd;
    // Reports the end whatever the result code, and leaves the package unread: showing the answer
    // is the work of OnDrawCardRes.
    if (treasure) onEnd = CSMsgDelegate::Callable(this, [ended](CSMsgResult, const net::CSPkg*) { ended(); });
    // The send runs for every draw, and the treasure test matters only once it has failed. The
    // delegate was given a copy of the callable, so it can still be called here to close the token
    // just opened.
    if (!GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_CHOUKA_DATA_RES, std::move(onEnd), false) && treasure) ended();
    // Closes the summary of the previous draw, whether or not the new request could be sent.
    if (UIManager* mgr = UISys::Mgr(); mgr && mgr->GetWindow<ShowDrawCardBootyUI>()) mgr->CloseWindow<ShowDrawCardBootyUI>();
}

void DrawCardNetMgr::GetDrawCardAccumulateBootyReq(uint32_t poolID, int32_t accumulateCnt) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHOUKA_CNT_BOOTY_REQ);
    if (!pkg) return;
    pkg->Body->CmdChouKaCntBootyReq()->BootyPoolID = poolID;
    pkg->Body->CmdChouKaCntBootyReq()->Cnt = accumulateCnt;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_CHOUKA_CNT_BOOTY_RES,
                                     CSMsgDelegate::Method(this, &DrawCardNetMgr::GetDrawCardAccumulateBootyRes), true);
}

// The pool's next entry carries the claim: nothing is marked here.
void DrawCardNetMgr::GetDrawCardAccumulateBootyRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* body = ChouKaBody(result, pkg, "CSCmdChouKaCntBootyRes", &net::CSPkgBody::CmdChouKaCntBootyRes);
    // ShowResultTip returns true for a refusal after showing its tip, which ends the handling
    // before any reward is shown.
    if (body == nullptr || ShowResultTip(body->Result)) return;
    // The listeners receive a shared copy, so the list does not depend on the package's lifetime.
    auto copy = std::make_shared<net::CSBootyAwardList>();
    body->BootyList.CopyTo(*copy);
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGetRewardUI(copy, false, true, true);
}

void DrawCardNetMgr::ShowHeroFullTips() {
    auto param = std::make_shared<CommonButtonTipUIParam>(TextConfigMgr::Instance().GetText(kTextHeroFull),
                                                          TextConfigMgr::Instance().GetText(kTextTitle),
                                                          TextConfigMgr::Instance().GetText(kTextGoDecompose), CommonButtonColor::YELLOW,
                                                          [] {
                                                              // The hook is tested when the callback runs, not
                                                              // when the dialog is built, so a hook installed in
                                                              // between is still used. The named jump target is
                                                              // the fallback.
                                                              if (HeroScreenHooks::OpenDecomposeUI)
                                                                  HeroScreenHooks::OpenDecomposeUI();
                                                              else
                                                                  UIJumpTargets::Open("HeroDecomposeUI", {});
                                                          });
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommonButtonTipUI(param);
}

void DrawCardNetMgr::OnDrawCardRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = ChouKaBody(result, pkg, "CSCmdChouKaRes", &net::CSPkgBody::CmdChouKaRes);
    if (res == nullptr) return;
    // HeroFull counts only inside a refusal: with Ret 0 and HeroFull 1 the draw is shown like any
    // other.
    if (res->Result.Ret != 0) {
        if (res->HeroFull != 0)
            ShowHeroFullTips();
        else
            ShowResultTip(res->Result);
        return;
    }
    auto copy = std::make_unique<net::CSCmdChouKaRes>();
    res->CopyTo(*copy);
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(copy->BootyPoolID);
    // An unknown pool leaves nothing to choose a window by. The record is still dropped and the
    // event below still raised, so listeners learn that the answer came.
    if (row == nullptr) {
        DLogger::Warning("draw answer names pool {0}, which the pool table lacks: nothing shown", copy->BootyPoolID);
    } else if (row->DrawCardType == static_cast<uint8_t>(DrawCardType::FaBao)) {
        ProcessDrawCardFaBao(*copy);
    } else if (row->DrawCardType == static_cast<uint8_t>(DrawCardType::Hero)) {
        ProcessDrawCardHero(*copy);
    }
    // Must follow the processing above, where BuildHeroParam still compares against the record.
    // The windows may open later, but they hold a finished parameter.
    m_knownAtSend.reset();
    if (auto* ev = GameEvent::Get<IDrawCardUI>()) ev->OnDrawCardRes();
}

// New to the picture book, which keeps every hero ever owned: a hero owned once and decomposed since is
// not new, though the roster lacks it.
bool DrawCardNetMgr::IsNewHero(uint32_t heroId) const {
    // A record of an empty book is not the same as no record: with the first every hero is new,
    // with the second the current book decides.
    if (m_knownAtSend) return !m_knownAtSend->contains(heroId);
    return !HeroPictureBookDataMgr::Instance().CheckTuJianUnlocked(heroId);
}

DrawCardDisplayHeroParam DrawCardNetMgr::BuildHeroParam(const net::CSCmdChouKaRes& res) const {
    DrawCardDisplayHeroParam param;
    param.heroData = std::make_shared<net::CSChouKaHeroData>();
    // The full answer goes along, decomposed heroes included, while the lists below leave those
    // out.
    res.HeroData.CopyTo(*param.heroData);
    param.endType = DisplayHeroEndType::ShowDrawCardAll;
    param.poolID = res.BootyPoolID;
    param.drawCnt = res.Cnt;
    // The count comes from the message, so it is held within the list: -1 gives 0, and a count
    // above the list's size gives that size.
    const int32_t count = std::clamp<int32_t>(res.HeroData.ChouKaHeroCnt, 0, static_cast<int32_t>(res.HeroData.ChouKaHeroList.size()));
    for (int32_t i = 0; i < count; ++i) {
        const net::CSChouKaHeroEntry& e = res.HeroData.ChouKaHeroList[static_cast<size_t>(i)];
        // Zero or negative IDs are dropped before the cast, which would turn -1 into 4294967295.
        if (e.IsDecompose != 0 || e.HeroID <= 0) continue;
        const auto id = static_cast<uint32_t>(e.HeroID);
        const ResDef::HeroBaseConfig* cfg = HeroConfigMgr::Instance().GetHeroBaseConfig(id);
        if (cfg == nullptr) {
            DLogger::Warning("draw answer names hero {0}, which the hero table lacks: left out", id);
            continue;
        }
        param.heroList.push_back(id);
        // Grading 4 enters the quality list by itself; grading 3 gets in only as a new hero. A
        // hero that is both is listed once, while heroList keeps every repeat.
        if (cfg->Grading > kGradingShown) AddOnceTo(param.qualityList, id);
        if (IsNewHero(id)) {
            AddOnceTo(param.qualityList, id);
            AddOnceTo(param.newList, id);
        }
    }
    return param;
}

// The treasure windows sit above summoning: they build the display from the answer through the hook.
void DrawCardNetMgr::ProcessDrawCardFaBao(const net::CSCmdChouKaRes& res) {
    // This toggle lives in ActorSaveData, apart from the hero draw's own toggle in
    // DrawCardSaveData.
    const bool skip = ClientSaveData::Instance().GetSaveData<ActorSaveData>().FaBaoDrawCard_SkipAnimation == 1;
    if (SummonHooks::ShowFaBaoDraw)
        SummonHooks::ShowFaBaoDraw(res.FabaoData, res.BootyPoolID, res.Cnt, skip);
    else
        DLogger::Info("the treasure draw windows are not in this build");
}

void DrawCardNetMgr::ProcessDrawCardHero(const net::CSCmdChouKaRes& res) {
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(res.BootyPoolID);
    UIManager* mgr = UISys::Mgr();
    if (row == nullptr || mgr == nullptr) return;
    // Decided before the hero count is looked at, so an answer with rewards but no hero entries
    // still opens the reward window.
    if (row->ShowType == kShowTypeNormal) {
        auto list = std::make_shared<net::CSBootyAwardList>();
        res.HeroData.BootyList.CopyTo(*list);
        // The callback can run after the answer is gone, so it captures the shared list and keeps
        // it alive until then.
        mgr->ShowWindowAsync<GetRewardUI>([list](GetRewardUI* w) {
            if (w) w->Init(list.get(), false);
        }, true, false);
        return;
    }
    if (row->ShowType != kShowTypeHero || res.HeroData.ChouKaHeroCnt <= 0) return;
    const DrawCardDisplayHeroParam param = BuildHeroParam(res);
    // Both ways receive the same parameter: with the toggle at 1 the hero display opens directly,
    // otherwise the animation window comes first.
    if (ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_SkipAnimation == 1) {
        mgr->ShowWindowAsync<DrawCardDisplayHeroUI>([param](DrawCardDisplayHeroUI* w) {
            if (w) w->InitUI(param);
        }, true, false);
    } else {
        mgr->ShowWindowAsync<DrawCardAnimatorUI>([param](DrawCardAnimatorUI* w) {
            if (w) w->Play(param);
        }, true, false);
    }
}

}  // namespace KyvGame
