/*
 * Joins the treasure feature to the summon, advertisement, reward-icon and window-jump code, and
 * supplies a scripted visit of the treasure windows. Install registers the modules when they are
 * absent, then fills hooks in both directions: treasure screens get pool and advertisement
 * answers, and summon code gets the treasure draw's display and record calls. The manual window
 * has one opener, shared by the jump target and the tour. The tour keeps its progress between
 * calls and opens its windows on one fixed treasure id, building fake draw data where a window
 * shows a draw.
 */
#include "app/TreasureWiring.h"

#include <optional>
#include <span>

#include "app/WindowTour.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Item.h"
#include "features/shop/AdDataMgr.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardHelper.h"
#include "features/treasure/FaBaoDrawCardPage.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "features/treasure/FaBaoMainUI.h"
#include "features/treasure/FaBaoMiJiUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoStarUpSucceedUI.h"
#include "features/treasure/FaBaoSuitPages.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/treasure/TreasureHookAnswers.h"
#include "features/treasure/TreasureHooks.h"
#include "features/treasure/TreasureModules.h"
#include "config/mgr/FaBaoNewConfigMgr.h"
#include "protocol/schema/CardDraw.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// A one-treasure draw for the tour's draw windows.
FaBaoDrawCardDisplayParam TourDraw(uint32_t id) {
    net::CSChouKaFabaoData data;
    // The count and the filled entries must agree: a count of 1 goes with the entry at index 0,
    // which holds the id, 7001 in the tour.
    data.ChouKaFabaoCnt = 1;
    data.ChouKaFabaoList[0].FabaoID = static_cast<int32_t>(id);
    // Both draw windows of the tour come through here, so the shared draw record is cleared before
    // each parameter is made and nothing from the previous window's draw is carried over.
    FaBaoDraw::ClearRecord();
    return FaBaoDraw::MakeParam(data, 0, 1);
}

// Jump parameters may be shorter than the full list, and a missing one reads as 0. With {5, 9} the
// size is 2, so index 2, the treasure id, gives 0 instead of reading past the end.
uint32_t TreasureParam(std::span<const uint32_t> p, size_t i) { return i < p.size() ? p[i] : 0u; }

// The TreasureHooks set here are questions the treasure screens ask; the SummonHooks at the end
// are calls the summon code makes into the treasure draw.
void InstallSummonAndShopHooks() {
    TreasureHooks::OpenDrawPools = [] {
        return DrawCardDataMgr::Instance().GetCurOpenBootyPoolConfigList(static_cast<int32_t>(DrawCardType::FaBao));
    };
    TreasureHooks::PoolEnsureCnt = [](uint32_t poolID) -> std::optional<uint32_t> {
        const net::CSChouKaBootyPoolEntry* data = DrawCardDataMgr::Instance().GetBootyPoolData(poolID);
        // A pool without server data gives nullopt, which the caller can tell apart from a real
        // count of 0.
        if (data == nullptr) return std::nullopt;
        // Negative counts are raised to 0 before the cast, since -1 as an unsigned value would
        // become 4294967295. A count of 7 stays 7.
        return static_cast<uint32_t>(std::max(data->EnsureCnt, 0));
    };
    TreasureHooks::DrawCardReq = [](uint32_t poolID, bool multi) { DrawCardHelper::DrawCardReq(poolID, multi); };
    TreasureHooks::IsCanWatchAD = [](int32_t adType) { return AdDataMgr::Instance().IsCanWatchAD(adType, false); };
    TreasureHooks::AdCanWatchNum = [](int32_t adType) { return AdDataMgr::Instance().GetAdCanWatchNum(adType); };
    TreasureHooks::AdMaxWatchNum = [](int32_t adType) { return AdDataMgr::Instance().GetAdMaxWatchNum(adType); };
    TreasureHooks::ShowAd = [](int32_t adType, const std::string& extra) { AdDataMgr::Instance().ShowAd(adType, extra, false); };
    TreasureHooks::FadeOutBgm = [](float seconds) {
        // The summon hook is looked up and tested at each call. Copying it at install time would
        // freeze whatever it held then, so a hook filled later would never be heard. While it is
        // empty, the request does nothing.
        if (SummonHooks::FadeOutBgm) SummonHooks::FadeOutBgm(seconds);
    };
    TreasureHooks::FadeInBgm = [](float seconds) {
        if (SummonHooks::FadeInBgm) SummonHooks::FadeInBgm(seconds);
    };
    TreasureHooks::StopUISound = [](uint32_t soundId) {
        if (SummonHooks::StopUISound) SummonHooks::StopUISound(soundId);
    };
    SummonHooks::ShowFaBaoDraw = [](const net::CSChouKaFabaoData& data, uint32_t poolID, int32_t drawCnt, bool skip) {
        FaBaoDraw::Show(data, poolID, drawCnt, skip);
    };
    // The result of RecordBeforeDraw goes back to whoever sent the draw; the ended hook below
    // takes a token and hands it to EndDraw.
    SummonHooks::FaBaoDrawSent = [] { return FaBaoDraw::RecordBeforeDraw(); };
    SummonHooks::FaBaoDrawEnded = [](uint64_t token) { FaBaoDraw::EndDraw(token); };
}

// The id and flag are captured by value because the window may arrive after this function has
// returned. The jump target passes false for isAll, the tour passes true. Without a UI manager
// nothing opens.
void OpenManualAt(uint32_t id, bool isAll) {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoMiJiUI>([id, isAll](FaBaoMiJiUI* w) {
            if (w) w->Init(id, isAll, false);
        });
}

}  // namespace

void TreasureWiring::Install() {
    DataCenterRegistry& registry = DataCenterRegistry::Global();
    if (!registry.ContainsModule("FaBaoNewNetMgr")) TreasureModules::Register(registry);
    TreasureHookAnswers::Install();
    InstallSummonAndShopHooks();
    RewardItemFaces::Register(static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_FABAONEW),
                              [] { return std::make_unique<FaBaoRewardFace>(); });
    UIJumpTargets::RegisterWindow<FaBaoMainUI>("FaBaoMainUI");
    // [window, booty type, treasure id, count, GID]: the manual on that treasure.
    UIJumpTargets::Register("FaBaoMiJiUI", [](std::span<const uint32_t> p, std::function<void()>) { OpenManualAt(TreasureParam(p, 2), false); });
}

std::vector<std::string> TreasureWiring::DefaultHooks() { return TreasureHooks::DefaultHookNames(); }

bool TreasureWiring::TourStep() {
    // A treasure of the sample tables stands in where a window needs one.
    static constexpr uint32_t kTourTreasure = 7001;
    // The config is looked up when a window arrives, not when the step list is built. The lambda
    // captures nothing, so the copies kept in the static tour hold no reference to this call's
    // locals.
    auto cfg = [] { return FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(kTourTreasure); };
    // Built on the first call and kept, so later calls continue the same tour. A step gives a
    // label, the window's name and the action that opens it; the name has to match the window that
    // the action shows.
    static WindowTour tour({
        {"treasure manual", "FaBaoMiJiUI", [] { OpenManualAt(kTourTreasure, true); }},
        {"treasure tip", "FaBaoTipsUI", [cfg] {
             UISys::Mgr()->ShowWindowAsync<FaBaoTipsUI>([cfg](FaBaoTipsUI* w) {
                 if (w) w->Init(cfg());
             });
         }},
        {"treasure skill tip", "FaBaoSkillTipsUI", [cfg] {
             UISys::Mgr()->ShowWindowAsync<FaBaoSkillTipsUI>([cfg](FaBaoSkillTipsUI* w) {
                 if (w) w->Init(cfg(), FaBaoSkillTipeShowType::Detail);
             });
         }},
        {"treasure fusion", "FaBaoRongHuiUI", [] {
             UISys::Mgr()->ShowWindowAsync<FaBaoRongHuiUI>([](FaBaoRongHuiUI* w) {
                 if (w) w->Init(kTourTreasure);
             });
         }},
        {"treasure chip decompose", "FaBaoDecomposeUI", [] { UISys::Mgr()->ShowWindowAsync<FaBaoDecomposeUI>(); }},
        {"treasure draw odds", "FaBaoProbabilityUI", [] { UISys::Mgr()->ShowWindowAsync<FaBaoProbabilityUI>(); }},
        {"treasure draw display", "FaBaoDrawCardDisplayUI", [] {
             UISys::Mgr()->ShowWindowAsync<FaBaoDrawCardDisplayUI>([](FaBaoDrawCardDisplayUI* w) {
                 // The fake draw is made inside the callback, so the record is cleared when this
                 // window is filled, not when its step begins.
                 if (w) w->InitUI(TourDraw(kTourTreasure));
             });
         }},
        {"treasure draw result", "FaBaoDrawCardResultUI", [] {
             UISys::Mgr()->ShowWindowAsync<FaBaoDrawCardResultUI>([](FaBaoDrawCardResultUI* w) {
                 if (w) w->Init(TourDraw(kTourTreasure));
             });
         }},
        {"treasure star-up success", "FaBaoStarUpSucceedUI", [] {
             UISys::Mgr()->ShowWindowAsync<FaBaoStarUpSucceedUI>([](FaBaoStarUpSucceedUI* w) {
                 if (w) w->Init(kTourTreasure);
             });
         }},
    });
    return tour.Step();
}

}  // namespace KyvGame
