#include "app/StagesWiring.h"
#include "app/WindowTour.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "battle_client/session/BattleClientHooks.h"
#include "core/app/LogicSysRegistry.h"
#include "config/schema/ClimbTower.h"
#include "features/battle/BattleBinUI.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/guide/GuideHooks.h"
#include "features/main/MainScreenHooks.h"
#include "features/main/SelectChapterPage.h"
#include "features/stages/BattleBinMgr.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/RelayBattleUIController.h"
#include "features/stages/ChapterPassAwardUI.h"
#include "features/stages/ChapterStartUI.h"
#include "features/stages/ChapterStrategyUI.h"
#include "features/stages/EmbattleUI.h"
#include "features/stages/ClimbTowerSideUI.h"
#include "features/stages/ClimbTowerUI.h"
#include "features/stages/DailyChallengeUI.h"
#include "features/stages/ClimbTowerDataMgr.h"
#include "features/stages/DailyChallengeDataMgr.h"
#include "features/stages/EliteChallengeDataMgr.h"
#include "features/stages/EliteChallengeUI.h"
#include "features/stages/ResLevelDataMgr.h"
#include "features/stages/ResLevelUI.h"
#include "features/stages/KeepSkillDataMgr.h"
#include "features/stages/StagesHooks.h"
#include "features/stages/StagesModules.h"
#include "features/shop/AdDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/LoginHooks.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// A full-screen window every opener shows full, whatever style its jump asks for: no pop tween, no
// waiting overlay.
template <class W>
void RegisterFullWindow(std::string_view name) {
    UIJumpTargets::Register(name, [](std::span<const uint32_t>, std::function<void()> onOpened) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowFullWindowAsync<W>([onOpened](W* window) {
                if (window != nullptr && onOpened) onOpened();
            });
    });
}

// The won tower floor's result page reads the tower's attempts and starts the next floor.
void InstallTowerResult() {
    BattleScreensHooks::ClimbTowerLeftChallenges = [] { return ClimbTowerDataMgr::Instance().LeftChallengeCount(); };
    BattleScreensHooks::ClimbTowerLevelIsOpen = [](int32_t number) { return ClimbTowerDataMgr::Instance().LevelIsOpen(number); };
    BattleScreensHooks::ClimbTowerPassMaxLevelID = [] { return ClimbTowerDataMgr::Instance().PassMaxLevelID; };
    BattleScreensHooks::HasAdWatches = [](int32_t adType) { return AdDataMgr::Instance().GetHasWatchNum(adType); };
    BattleScreensHooks::ClimbTowerStartChallenge = [](const ResDef::ClimbTowerConfig& floor) {
        bool isFightPressing = false;
        bool isFaceDifficult = false;
        ClimbTowerDataMgr::Instance().GetLevelRecommondFight(&floor, isFightPressing, isFaceDifficult);
        ChallengeNetMgr::Instance().ClimbTowerStartChallenge(&floor, isFightPressing, isFaceDifficult);
    };
}

// The elite challenge and the resource levels: their hooks, windows and the way back from their battles.
void InstallEliteAndResLevels() {
    PlayerDataHooks::SetEliteUpStarChapterID = [](int32_t id) { EliteChallengeDataMgr::Instance().UpStarChapterID = id; };
    // The developer tool's upload after a failed replay check; it sends only while a log file is open.
    BattleClientHooks::UploadBattleLog = [] { BattleBinMgr::Instance().UploadBattleBin(); };
    // Its list window reads the manager's last query and downloads through it.
    BattleScreensHooks::BattleBinUrls = [] { return BattleBinMgr::Instance().DownloadUrlList(); };
    BattleScreensHooks::DownLoadBinFile = [](int32_t index) { BattleBinMgr::Instance().DownLoadBinFile(index); };
    UIJumpTargets::Register("BattleBinUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<BattleBinUI>([onOpened](BattleBinUI* w) {
                if (w && onOpened) onOpened();
            }, false, true);
    });
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("RelayBattleUIController"))
        controllers.Register("RelayBattleUIController", [] { return std::make_unique<RelayBattleUIController>(); });
    LoginHooks::CheckEliteTotalStarCount = [] { EliteChallengeDataMgr::Instance().CheckTotalStarCount(); };
    MainScreenHooks::RegisterCheck(MainCheck::EliteChallengeRed, [] { return EliteChallengeDataMgr::Instance().CheckEliteChallengeRedPoint(); });
    MainScreenHooks::RegisterCount(MainCount::EliteChallengeNum, [] { return EliteChallengeDataMgr::Instance().GetCurCanChallengeNum(); });
    RegisterFullWindow<EliteChallengeUI>("EliteChallengeUI");
    // The jump names [window, page].
    UIJumpTargets::Register("ResLevelUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        const int page = params.size() > 1 ? static_cast<int>(params[1]) : 0;
        // As the jump asks: the go-to jump opens it full.
        UIJumpTargets::ShowWindow<ResLevelUI>([page, onOpened](ResLevelUI* w) {
            if (w == nullptr) return;
            w->InitUI(page);
            if (onOpened) onOpened();
        });
    });
    BattleClientHooks::ShowChapterEntryWindow = [previous = BattleClientHooks::ShowChapterEntryWindow](int32_t chapterType) {
        // The elite window comes back as a full window; the resource levels with the pop tween.
        if (chapterType == 5) return UIJumpTargets::Open("EliteChallengeUI", {}, nullptr, UIJumpOpenStyle::Full);
        if (chapterType == 3) {
            const std::array<uint32_t, 2> page = {0, static_cast<uint32_t>(ResLevelDataMgr::Instance().EnterResLevelPage)};
            return UIJumpTargets::Open("ResLevelUI", page);
        }
        if (previous) previous(chapterType);
    };
}

}  // namespace

bool StagesWiring::TourStep() {
    static WindowTour tour({
        {"daily challenge", "DailyChallengeUI", [] { UIJumpTargets::Open("DailyChallengeUI", {}); }},
        {"daily challenge rules", "DailyChallengeRuleUI", [] { UIJumpTargets::Open("DailyChallengeRuleUI", {}); }},
        {"climb tower", "ClimbTowerUI", [] { UIJumpTargets::Open("ClimbTowerUI", {}); }},
        // The floor's buff row lists the gameplay skills its buff grants; the tower closes behind it.
        {"tower buff", "ClimbTowerGongFaUI", [] {
             UIJumpTargets::Open("ClimbTowerUI", {}, [] {
                 UIManager* mgr = UISys::Mgr();
                 ClimbTowerUI* tower = mgr ? mgr->GetWindow<ClimbTowerUI>() : nullptr;
                 if (tower == nullptr) return;
                 // The window fills its floor rows when first shown, after this answer; fill them now.
                 tower->RefreshUI();
                 // A buff that cannot be pressed opens nothing, and the step fails as one.
                 Engine::Button* buff = tower->Events().empty() || tower->Events().front() == nullptr
                                            ? nullptr
                                            : tower->Events().front()->m_btnBuff.get();
                 if (TourPressable(buff)) buff->onClick.Invoke();
                 tower->Close();
             });
         }},
        {"tower pass rewards", "ClimbTowerAwardUI", [] { UIJumpTargets::Open("ClimbTowerAwardUI", {}); }},
        {"tower daily reward", "ClimbTowerDailyAwardUI", [] { UIJumpTargets::Open("ClimbTowerDailyAwardUI", {}); }},
        {"line-up editor", "EmbattleUI", [] { UIJumpTargets::Open("EmbattleUI", {}); }},
        {"chapter start", "ChapterStartUI", [] { UIJumpTargets::Open("ChapterStartUI", {}); }},
        {"elite challenge", "EliteChallengeUI", [] { UIJumpTargets::Open("EliteChallengeUI", {}); }},
        {"resource levels", "ResLevelUI", [] { UIJumpTargets::Open("ResLevelUI", {}); }},
        // The sheet opens from the chapter select's strategy button for the focused chapter; the
        // select closes behind it.
        {"chapter strategy", "ChapterStrategyUI", [] {
             UIJumpTargets::Open("SelectChapterPage", {}, [] {
                 UIManager* mgr = UISys::Mgr();
                 SelectChapterPage* select = mgr ? mgr->GetWindow<SelectChapterPage>() : nullptr;
                 if (select == nullptr || !select->m_btnStrategy) return;
                 select->m_btnStrategy->onClick.Invoke();
                 select->Close();
             });
         }},
    });
    return tour.Step();
}

std::vector<std::string> StagesWiring::DefaultHooks() { return StagesHooks::DefaultHookNames(); }

void StagesWiring::Install(LogicSysRegistry& registry) {
    DataCenterRegistry& dataCenter = DataCenterRegistry::Global();
    if (!dataCenter.ContainsModule("ChallengeNetMgr")) StagesModules::Register(dataCenter);
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("ClimbTowerUIController"))
        controllers.Register("ClimbTowerUIController", [] { return std::make_unique<ClimbTowerUIController>(); });
    if (!registry.Contains("ClimbTowerDataMgr"))
        registry.Register("ClimbTowerDataMgr", []() -> ILogicSys& { return ClimbTowerDataMgr::Instance(); });
    if (!registry.Contains("ResLevelDataMgr")) registry.Register("ResLevelDataMgr", []() -> ILogicSys& { return ResLevelDataMgr::Instance(); });
    if (!registry.Contains("EliteChallengeDataMgr"))
        registry.Register("EliteChallengeDataMgr", []() -> ILogicSys& { return EliteChallengeDataMgr::Instance(); });
    InstallEliteAndResLevels();
    InstallTowerResult();

    ItemWidgetHooks::keepSkillData = [] { return KeepSkillDataMgr::Instance().GetKeepSkillData(); };
    ItemWidgetHooks::clearKeepSkillData = [] { KeepSkillDataMgr::Instance().ClearKeepSkillData(); };
    GuideHooks::CheckKeepSkillOpen = [] { return KeepSkillDataMgr::Instance().CheckKeepSkillOpen(); };
    GuideHooks::ClearKeepSkillData = [] { KeepSkillDataMgr::Instance().ClearKeepSkillData(); };
    PlayerDataHooks::UpdateDailyChallengeRedDot = [] { DailyChallengeDataMgr::Instance().UpdateRedNoteState(); };
    // The challenge hub sorts the data's own list of cards.
    MainScreenHooks::GetChallengeActivityEntries = [] { return &ChallengeDataMgr::Instance().ChallengeDataList(); };
    MainScreenHooks::GetChallengeTimeDataByID = [](int32_t id) { return ChallengeDataMgr::Instance().GetChallengeTimeDataByID(id); };

    UIJumpTargets::RegisterWindow<DailyChallengeUI>("DailyChallengeUI");
    RegisterFullWindow<ClimbTowerUI>("ClimbTowerUI");
    UIJumpTargets::RegisterWindow<ClimbTowerAwardUI>("ClimbTowerAwardUI");
    UIJumpTargets::RegisterWindow<ClimbTowerDailyAwardUI>("ClimbTowerDailyAwardUI");
    UIJumpTargets::RegisterWindow<DailyChallengeRuleUI>("DailyChallengeRuleUI");
    UIJumpTargets::RegisterWindow<ChapterStartUI>("ChapterStartUI");
    // The chapter select names [page, level, difficulty]; the window reads the player's record of the
    // level at that difficulty (normal when none is named).
    UIJumpTargets::Register("ChapterPassAwardUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr) return;
        const int32_t level = params.size() > 1 ? static_cast<int32_t>(params[1]) : 0;
        const int32_t difficult = params.size() > 2 && params[2] != 0 ? static_cast<int32_t>(params[2]) : 1;
        mgr->ShowWindowAsync<ChapterPassAwardUI>([level, difficult, onOpened](ChapterPassAwardUI* w) {
            if (w == nullptr) return;
            const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
            w->SetData(level, player ? player->GetChapterInfoByIdType(level, difficult) : nullptr);
            if (onOpened) onOpened();
        }, false, true);
    });
    UIJumpTargets::RegisterWindow<EliteChapterStartUI>("EliteChapterStartUI");
    UIJumpTargets::Register("ChapterStrategyUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr) return;
        const int32_t chapter = params.empty() ? 0 : static_cast<int32_t>(params[0]);
        mgr->ShowWindowAsync<ChapterStrategyUI>([chapter, onOpened](ChapterStrategyUI* w) {
            if (w == nullptr) return;
            w->SetData(chapter);
            if (onOpened) onOpened();
        }, false, true);
    });
    UIJumpTargets::Register("EmbattleUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr) return;
        const auto type = static_cast<EmbattleType>(params.empty() ? 1 : params[0]);
        mgr->ShowWindowAsync<EmbattleUI>([type, onOpened](EmbattleUI* w) {
            if (w == nullptr) return;
            w->InitUIType(type);
            if (onOpened) onOpened();
        }, false, true);
    });
    // The challenge entries' tips name the activity: [page, challenge id].
    UIJumpTargets::Register("ChallengeBattleRuleUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr) return;
        const int32_t id = params.size() > 1 ? static_cast<int32_t>(params[1]) : 0;
        mgr->ShowWindowAsync<ChallengeBattleRuleUI>([id, onOpened](ChallengeBattleRuleUI* w) {
            const net::CSChallengeActivityEntry* entry = ChallengeDataMgr::Instance().GetChallengeActCfgsByID(id);
            if (w != nullptr && entry != nullptr) w->InitUI(*entry);
            if (w != nullptr && onOpened) onOpened();
        }, false, true);
    });
    // Back from a world boss, tower or daily battle, the main screen opens that entry window (the
    // world boss and the tower as full windows, the session's next-frame timer before the tower);
    // the other kinds keep whatever answered before.
    BattleClientHooks::ShowChapterEntryWindow = [previous = BattleClientHooks::ShowChapterEntryWindow](int32_t chapterType) {
        if (chapterType == 2) return UIJumpTargets::Open("WorldBossUI", {}, nullptr, UIJumpOpenStyle::Full);
        if (chapterType == 4) return UIJumpTargets::Open("ClimbTowerUI", {}, nullptr, UIJumpOpenStyle::Full);
        if (chapterType == 6) return UIJumpTargets::Open("DailyChallengeUI", {});
        if (previous) previous(chapterType);
    };
}

}  // namespace KyvGame
