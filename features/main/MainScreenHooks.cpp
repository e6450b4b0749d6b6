/*
 * Keeps named checks and counts in two maps that features fill and the main screen reads, beside
 * the hooks held as static members. A name without an answer yields false or 0, so asking before
 * registering is allowed. Fixed name lists let DefaultHookNames report what is still unanswered,
 * and ResetAll returns everything to the empty state. The maps take no lock, so callers must not
 * register and ask at the same time from different threads.
 */
#include "features/main/MainScreenHooks.h"

#include <array>

namespace KyvGame {

namespace {

// The map is built on first use, so a registration made during static initialisation still finds
// it ready. The transparent comparator std::less<> lets find and contains take a string_view
// without building a string.
std::map<std::string, std::function<bool()>, std::less<>>& Checks() {
    static std::map<std::string, std::function<bool()>, std::less<>> table;
    return table;
}

std::map<std::string, std::function<int64_t()>, std::less<>>& Counts() {
    static std::map<std::string, std::function<int64_t()>, std::less<>> table;
    return table;
}

// Serves listing and reporting only: RegisterCheck and Check also accept names that are not here.
// A new MainCheck constant has to be added by hand, or DefaultHookNames will not report it while
// it is unanswered.
constexpr std::array kCheckNames = {
    MainCheck::FriendApply,
    MainCheck::FriendRed,
    MainCheck::UnReadPrivateChat,
    MainCheck::FirstChargeDone,
    MainCheck::NewServerHasRed,
    MainCheck::SevenDayOpen,
    MainCheck::SevenDayOpenSec,
    MainCheck::SevenDayShowRed,
    MainCheck::SevenDayShowRedSec,
    MainCheck::TurnTableRed,
    MainCheck::SuperWelfareDailyGiftRed,
    MainCheck::OptionalGiftRed,
    MainCheck::NoviceOnlineAllRecved,
    MainCheck::NoviceOnlineRed,
    MainCheck::FestivalExchange,
    MainCheck::FestLevelLimit,
    MainCheck::FestivalZlRed,
    MainCheck::FestChargeEntry,
    MainCheck::FestRmbChargeEntry,
    MainCheck::FestCumuConsume,
    MainCheck::FestMissionRed,
    MainCheck::SevenDayLoginOver,
    MainCheck::SevenDayLoginRed,
    MainCheck::YueKaOpen,
    MainCheck::ZhanLingOpen,
    MainCheck::ZhanLingTimeOpen,
    MainCheck::QuestionnaireDone,
    MainCheck::QuestionnaireCfg,
    MainCheck::QuestionnaireShow,
    MainCheck::HeroRecruitRed,
    MainCheck::SignInEnd,
    MainCheck::CanSignIn,
    MainCheck::HasPrivilegeCard,
    MainCheck::CanOperateGrowFund,
    MainCheck::SevenOptionalAllBuy,
    MainCheck::StoreCommentFuncOpen,
    MainCheck::StoreCommentAward,
    MainCheck::TargetGiftRed,
    MainCheck::BindPhoneRed,
    MainCheck::TourAward,
    MainCheck::DrawCardRed,
    MainCheck::UpPoolOpen,
    MainCheck::TalentRed,
    MainCheck::DanYaoCanEat,
    MainCheck::DrawAtlasRed,
    MainCheck::MissionDailyRed,
    MainCheck::MissionAchieveRed,
    MainCheck::MissionRewardRed,
    MainCheck::MissionChallengeRed,
    MainCheck::WorldBossRed,
    MainCheck::EliteChallengeRed,
    MainCheck::GuideTaskAward,
    MainCheck::GuideTaskTodayFirst,
    MainCheck::GuideTaskClicked,
    MainCheck::OfficerEnd,
    MainCheck::OfficerRed,
    MainCheck::HeadRed,
    MainCheck::StyleRed,
};

// The same upkeep applies to MainCount. The views refer to string literals, so those handed out by
// CountNames stay valid for the whole run.
constexpr std::array kCountNames = {
    MainCount::VipLevel,
    MainCount::UnReadMail,
    MainCount::SevenDayEndTime,
    MainCount::WorldBossChallengeNum,
    MainCount::EliteChallengeNum,
    MainCount::CurGuanZhiID,
    MainCount::CurGuanZhiTaskID,
    MainCount::NextGuanZhiTaskID,
    MainCount::PlayerModelID,
};

}  // namespace

// The name is copied into the key, so the caller's view may end after the call. Registering a name
// again replaces the earlier callback.
void MainScreenHooks::RegisterCheck(std::string_view name, std::function<bool()> check) {
    Checks()[std::string(name)] = std::move(check);
}

bool MainScreenHooks::Check(std::string_view name) {
    auto it = Checks().find(name);
    // The order matters: the iterator must be valid before it is read, and calling an empty
    // std::function would throw. The callback runs anew on each question, so its answer is as
    // current as the data it reads.
    return it != Checks().end() && it->second && it->second();
}

void MainScreenHooks::RegisterCount(std::string_view name, std::function<int64_t()> count) {
    Counts()[std::string(name)] = std::move(count);
}

// A result of 0 can mean a real zero, no registration or an empty callback; the caller cannot tell
// them apart.
int64_t MainScreenHooks::Count(std::string_view name) {
    auto it = Counts().find(name);
    return it != Counts().end() && it->second ? it->second() : 0;
}

std::vector<std::string_view> MainScreenHooks::CheckNames() { return {kCheckNames.begin(), kCheckNames.end()}; }

std::vector<std::string_view> MainScreenHooks::CountNames() { return {kCountNames.begin(), kCountNames.end()}; }

// Lists unset hooks first, then checks, then counts. An empty result means that each listed name
// has been supplied.
std::vector<std::string> MainScreenHooks::DefaultHookNames() {
    std::vector<std::string> names;
// Uses the same token for the test and the text, so the reported name cannot drift from the
// member: an unset GetFace gives "MainScreenHooks::GetFace". A hook added to the struct needs an
// entry here and a line in ResetAll.
#define GC_MAIN_HOOK(name) \
    if (!name) names.push_back("MainScreenHooks::" #name);
    GC_MAIN_HOOK(IsActivtyOpen) GC_MAIN_HOOK(IsActivtyOpenAndDelay) GC_MAIN_HOOK(GetActivityEndTime) GC_MAIN_HOOK(GetChapterCfgsByChapterType)
    GC_MAIN_HOOK(GetLevelCfgs) GC_MAIN_HOOK(GetLevelCfg) GC_MAIN_HOOK(GetChapterCfg) GC_MAIN_HOOK(CurSelectLevelId)
    GC_MAIN_HOOK(LastMaxLevelID) GC_MAIN_HOOK(IsCanGetReward) GC_MAIN_HOOK(StartChapterReq) GC_MAIN_HOOK(TeamChangeSelectChapterReq)
    GC_MAIN_HOOK(PlayUISound) GC_MAIN_HOOK(PlayUiBgm) GC_MAIN_HOOK(MuteAllBgm) GC_MAIN_HOOK(InitVolume)
    GC_MAIN_HOOK(SetCloseHurtVibrate) GC_MAIN_HOOK(IsInTeam) GC_MAIN_HOOK(IsShouDaoYaoQing) GC_MAIN_HOOK(GetChallengeActivityEntries)
    GC_MAIN_HOOK(GetChallengeTimeDataByID) GC_MAIN_HOOK(GetTargetGiftList) GC_MAIN_HOOK(GetCurGuideTask) GC_MAIN_HOOK(GetGuideTaskCfg)
    GC_MAIN_HOOK(GetCurTaskingEntryList) GC_MAIN_HOOK(GetGuanZhiTaskConfigList) GC_MAIN_HOOK(GetGuanZhiTaskConfig) GC_MAIN_HOOK(GetGuanZhiConfig)
    GC_MAIN_HOOK(SetOfficerTextColor)
    GC_MAIN_HOOK(GetMoneyTreeData) GC_MAIN_HOOK(IsCanWatchAD) GC_MAIN_HOOK(GetFightHeroByProfession) GC_MAIN_HOOK(GetPlayerAttrValue)
    GC_MAIN_HOOK(HasGlobalAttrMgr) GC_MAIN_HOOK(GetGlobalAttr) GC_MAIN_HOOK(AddFuncTransform) GC_MAIN_HOOK(SetWelfareClick)
    GC_MAIN_HOOK(GetWelfareIsClick) GC_MAIN_HOOK(GetFace) GC_MAIN_HOOK(Run) GC_MAIN_HOOK(GetOpenRankNoteItem)
    GC_MAIN_HOOK(GetStoreCommentCfg) GC_MAIN_HOOK(CreateChatInfoBlock) GC_MAIN_HOOK(ShowSelfHead)
    GC_MAIN_HOOK(SetSelfHeadRedPoint)
#undef GC_MAIN_HOOK
    for (std::string_view name : kCheckNames)
        if (!Checks().contains(name)) names.push_back("MainScreenHooks::Check(" + std::string(name) + ")");
    // Tests only whether the key exists, so a count registered with an empty callback is not
    // reported even though Count answers 0 for it.
    for (std::string_view name : kCountNames)
        if (!Counts().contains(name)) names.push_back("MainScreenHooks::Count(" + std::string(name) + ")");
    return names;
}

// The hooks are static and shared by the whole program, so one test's callbacks would otherwise
// reach the next.
void MainScreenHooks::ResetAll() {
    IsActivtyOpen = nullptr;
    IsActivtyOpenAndDelay = nullptr;
    GetActivityEndTime = nullptr;
    GetChapterCfgsByChapterType = nullptr;
    GetLevelCfgs = nullptr;
    GetLevelCfg = nullptr;
    GetChapterCfg = nullptr;
    CurSelectLevelId = nullptr;
    LastMaxLevelID = nullptr;
    IsCanGetReward = nullptr;
    StartChapterReq = nullptr;
    TeamChangeSelectChapterReq = nullptr;
    PlayUISound = nullptr;
    PlayUiBgm = nullptr;
    MuteAllBgm = nullptr;
    InitVolume = nullptr;
    SetCloseHurtVibrate = nullptr;
    IsInTeam = nullptr;
    IsShouDaoYaoQing = nullptr;
    GetChallengeActivityEntries = nullptr;
    GetChallengeTimeDataByID = nullptr;
    GetTargetGiftList = nullptr;
    GetCurGuideTask = nullptr;
    GetGuideTaskCfg = nullptr;
    GetCurTaskingEntryList = nullptr;
    GetGuanZhiTaskConfigList = nullptr;
    GetGuanZhiTaskConfig = nullptr;
    GetGuanZhiConfig = nullptr;
    SetOfficerTextColor = nullptr;
    GetMoneyTreeData = nullptr;
    IsCanWatchAD = nullptr;
    GetFightHeroByProfession = nullptr;
    GetPlayerAttrValue = nullptr;
    HasGlobalAttrMgr = nullptr;
    GetGlobalAttr = nullptr;
    AddFuncTransform = nullptr;
    SetWelfareClick = nullptr;
    GetWelfareIsClick = nullptr;
    GetFace = nullptr;
    Run = nullptr;
    GetOpenRankNoteItem = nullptr;
    GetStoreCommentCfg = nullptr;
    CreateChatInfoBlock = nullptr;
    ShowSelfHead = nullptr;
    SetSelfHeadRedPoint = nullptr;
    // Clearing destroys the stored callbacks along with whatever they captured, so ResetAll must
    // not be called from inside a running check or count.
    Checks().clear();
    Counts().clear();
}

}  // namespace KyvGame
