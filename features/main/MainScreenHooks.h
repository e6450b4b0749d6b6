#pragma once

// What the main screen asks of the features it leads to. Each owner fills its hooks (or registers its
// checks) from app/ when it is built; until then a hook answers as if its feature had nothing to show:
// no activity runs, no data is there, no count, no red dot, and a request is only logged.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ResDef {
class ChapterConfig;
class LevelBaseConfig;
class GuanZhiConfig;
class GuanZhiTaskConfig;
class HeroBaseConfig;
}  // namespace ResDef

namespace net {
class CSChallengeActivityEntry;
class CSNotifyChallengeActTimeEntry;
class CSTargetGiftEntry;
class CSGuanZhiTaskEntry;
class CSNotifyNewGuidTaskData;
class CSNewGuidTaskCfgEntry;
}  // namespace net

namespace Engine {
class SceneObject;
class Text;
class Transform;
}  // namespace Engine

namespace KyvGame {

class RedNoteBaseItem;
class UIWindowBase;

struct MainScreenHooks {
    // The activity table: open now, open or within the delay period after its end, and the end time
    // (server seconds) of the open entry of a type.
    static inline std::function<bool(int32_t activityType)> IsActivtyOpen;
    static inline std::function<bool(int32_t activityType)> IsActivtyOpenAndDelay;
    static inline std::function<std::optional<int64_t>(int32_t activityType)> GetActivityEndTime;

    // The level tables: the chapters of a type and the levels of a chapter in table order, and one row
    // of each.
    static inline std::function<std::vector<const ResDef::ChapterConfig*>(int32_t chapterType)> GetChapterCfgsByChapterType;
    static inline std::function<std::vector<const ResDef::LevelBaseConfig*>(int32_t chapterId)> GetLevelCfgs;
    static inline std::function<const ResDef::LevelBaseConfig*(uint32_t levelId)> GetLevelCfg;
    static inline std::function<const ResDef::ChapterConfig*(int32_t chapterId)> GetChapterCfg;

    // The chapter selection: the level chosen last and the furthest unlocked one (without the
    // selection data both are the player's current unlocked level of normal chapters), and the first
    // level whose chapter reward can be taken.
    static inline std::function<int32_t()> CurSelectLevelId;
    static inline std::function<int32_t()> LastMaxLevelID;
    static inline std::function<bool(uint32_t& levelId, int32_t difficult)> IsCanGetReward;

    // The requests of the chapter start: the battle's chapter start and the party's chapter choice
    // (which also stores the level as the selected one).
    static inline std::function<void(int32_t levelId, int32_t difficult)> StartChapterReq;
    static inline std::function<void(int32_t levelId, int32_t difficult)> TeamChangeSelectChapterReq;

    // Audio and device: a UI sound, the UI background music, the background-music mute, the volumes
    // from the settings, and the party's hurt-vibration switch.
    static inline std::function<void(uint32_t soundId)> PlayUISound;
    static inline std::function<void(uint32_t bgmId)> PlayUiBgm;
    static inline std::function<void(bool mute)> MuteAllBgm;
    static inline std::function<void()> InitVolume;
    static inline std::function<void(bool closeHurtVibrate)> SetCloseHurtVibrate;
    // Whether the player is in a party, and has an invitation waiting.
    static inline std::function<bool()> IsInTeam;
    static inline std::function<bool()> IsShouDaoYaoQing;

    // Records the main screen's strips and hubs read. The challenge list is the data module's own:
    // the challenge hub sorts it in place.
    static inline std::function<std::vector<const net::CSChallengeActivityEntry*>*()> GetChallengeActivityEntries;
    static inline std::function<const net::CSNotifyChallengeActTimeEntry*(int32_t challengeId)> GetChallengeTimeDataByID;
    // The target gifts in the welfare data's sorted order.
    static inline std::function<std::vector<const net::CSTargetGiftEntry*>()> GetTargetGiftList;
    // The current beginner task, its config, and whether its reward or today's first look is due.
    static inline std::function<const net::CSNotifyNewGuidTaskData*()> GetCurGuideTask;
    static inline std::function<const net::CSNewGuidTaskCfgEntry*(uint32_t taskId)> GetGuideTaskCfg;
    // The official rank: the current rank's task records (none without a rank config), the task
    // configs of a rank (none without a list), one task config, and the rank's title.
    static inline std::function<std::optional<std::vector<const net::CSGuanZhiTaskEntry*>>()> GetCurTaskingEntryList;
    static inline std::function<std::optional<std::vector<const ResDef::GuanZhiTaskConfig*>>(uint32_t guanZhiTaskId)>
        GetGuanZhiTaskConfigList;
    static inline std::function<const ResDef::GuanZhiTaskConfig*(uint32_t taskId, uint32_t subId)> GetGuanZhiTaskConfig;
    static inline std::function<const ResDef::GuanZhiConfig*(uint32_t guanZhiId)> GetGuanZhiConfig;
    // Paints a rank title in its rank's gradient and outline colours.
    static inline std::function<void(const ResDef::GuanZhiConfig& cfg, Engine::Text* text)> SetOfficerTextColor;
    // The money tree's progress record: current progress, progress added by the last push, bought, at
    // its maximum.
    struct MoneyTreeData {
        uint32_t curProgress = 0;
        uint32_t addNum = 0;
        bool isBuy = false;
        bool isMax = false;
        uint32_t GetOldProgress() const { return addNum > curProgress ? 0 : curProgress - addNum; }
    };
    static inline std::function<std::optional<MoneyTreeData>()> GetMoneyTreeData;
    // The advert table: an advert of the type may be watched now (with or without its cool-down).
    static inline std::function<bool(int32_t adType, bool checkCoolDown)> IsCanWatchAD;
    // The hero showcase: the first hero of the current line-up with that profession, by its base
    // config (the actor widget picks the worn skin from it); none without one.
    struct ShowHero {
        const ResDef::HeroBaseConfig* baseCfg = nullptr;
        bool hasModelConfig = false;
    };
    static inline std::function<std::optional<ShowHero>(uint32_t professionId)> GetFightHeroByProfession;
    // The player's own attribute values, and a global bonus (value and add type) of an attribute;
    // none without the global bonus keeper or without data for the attribute.
    static inline std::function<float(int32_t attrType)> GetPlayerAttrValue;
    struct GlobalAttr {
        float value = 0;
        int32_t addType = 0;
    };
    static inline std::function<bool()> HasGlobalAttrMgr;
    static inline std::function<std::optional<GlobalAttr>(int32_t attrType)> GetGlobalAttr;
    // The gate's registry of the entry transforms the function-unlocked notice flies to.
    static inline std::function<void(int32_t funcType, Engine::Transform* transform)> AddFuncTransform;
    // The welfare click flags.
    static inline std::function<void(int32_t clickType)> SetWelfareClick;
    static inline std::function<bool(int32_t clickType)> GetWelfareIsClick;
    // Sprites and names some entries take from their feature's data (see MainFace); none leaves the
    // face as it is.
    static inline std::function<std::optional<std::string>(std::string_view face)> GetFace;
    // Work the feature data modules do when asked, mostly recomputing their own red notes (see
    // MainAction).
    static inline std::function<void(std::string_view action)> Run;
    // The server-open ranking's red-dot node, kept by the welfare data.
    static inline std::function<std::shared_ptr<RedNoteBaseItem>()> GetOpenRankNoteItem;
    // The store-review offer: the total charge and the unlocked level beyond which it shows.
    struct StoreCommentCfg {
        uint32_t rmb = 0;
        int32_t levelId = 0;
    };
    static inline std::function<std::optional<StoreCommentCfg>()> GetStoreCommentCfg;
    // The player's own head widget under `parent` (the profile feature's), made by `owner` once and
    // refilled on each call, with its red point and its click.
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, bool redPoint, std::function<void()> onClick)>
        ShowSelfHead;
    // The red point of the head widget `owner` made under `parent`; nothing while it has none.
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, bool redPoint)> SetSelfHeadRedPoint;
    // The chat ticker on the page's chat node (the chat feature's widget).
    static inline std::function<void(UIWindowBase& page, Engine::SceneObject* node)> CreateChatInfoBlock;

    // Yes-or-no questions to feature data modules, by "Owner::Question" name (see MainCheck).
    static void RegisterCheck(std::string_view name, std::function<bool()> check);
    static bool Check(std::string_view name);
    // Counts read from feature data modules, by "Owner::Count" name (see MainCount).
    static void RegisterCount(std::string_view name, std::function<int64_t()> count);
    static int64_t Count(std::string_view name);

    // Every question and count the main screen asks.
    static std::vector<std::string_view> CheckNames();
    static std::vector<std::string_view> CountNames();
    // The hooks still at their default and the checks and counts nobody answers yet, for --verbose.
    static std::vector<std::string> DefaultHookNames();
    // Empties every hook, check and count (tests).
    static void ResetAll();
};

// The questions of MainScreenHooks::Check.
namespace MainCheck {
inline constexpr std::string_view FriendApply = "FriendMgr::CheckApplyRedNode";
inline constexpr std::string_view FriendRed = "FriendMgr::CheckFriendRedNode";
inline constexpr std::string_view UnReadPrivateChat = "ChatSys::HasUnReadPrivateChatData";
inline constexpr std::string_view FirstChargeDone = "WelfareDataMgr::CheckFirstChargeDone";
inline constexpr std::string_view NewServerHasRed = "NewServerRevelryDataMgr::GetNewServerHasRed";
inline constexpr std::string_view SevenDayOpen = "SevenDayHappyDataMgr::CheckActivityIsOpen";
inline constexpr std::string_view SevenDayOpenSec = "SevenDayHappyDataMgr::CheckActivityIsOpenSec";
inline constexpr std::string_view SevenDayShowRed = "SevenDayHappyDataMgr::m_bShowRed";
inline constexpr std::string_view SevenDayShowRedSec = "SevenDayHappyDataMgr::m_bShowRedSec";
inline constexpr std::string_view TurnTableRed = "SuperWelfareWheelDataMgr::CheckTurnTableDataRedPoint";
inline constexpr std::string_view SuperWelfareDailyGiftRed = "WelfareDataMgr::CheckSuperWelfareDailyGiftRed";
inline constexpr std::string_view OptionalGiftRed = "OptionalGiftDataMgr::GetRedPoint";
inline constexpr std::string_view NoviceOnlineAllRecved = "WelfareDataMgr::CheckNoviceOnlineRewardAllRecved";
inline constexpr std::string_view NoviceOnlineRed = "WelfareDataMgr::CheckNoviceOnlineRewardActRed";
inline constexpr std::string_view FestivalExchange = "HolidayActDataMgr::CheckCanGetFestivalExchange";
inline constexpr std::string_view FestLevelLimit = "WelfareDataMgr::CheckFestLevelLimitHasRedPoint";
inline constexpr std::string_view FestivalZlRed = "HolidayActDataMgr::IsShowFestivalZlRed";
inline constexpr std::string_view FestChargeEntry = "HolidayActDataMgr::CheckIsCanGetChargeEntry";
inline constexpr std::string_view FestRmbChargeEntry = "HolidayActDataMgr::CheckIsCanGetRmbChargeEntry";
inline constexpr std::string_view FestCumuConsume = "HolidayActDataMgr::IsCumuConsumeHaveDoneActive";
inline constexpr std::string_view FestMissionRed = "HolidayActDataMgr::CheckIsMissionHasRed";
inline constexpr std::string_view SevenDayLoginOver = "WelfareDataMgr::CheckSevenDayLoginActIsOver";
inline constexpr std::string_view SevenDayLoginRed = "WelfareDataMgr::CheckSevenDayLoginRedPoint";
inline constexpr std::string_view YueKaOpen = "TongXingZhengDataMgr::IsYueKaOpen";
inline constexpr std::string_view ZhanLingOpen = "TongXingZhengDataMgr::IsAnyZhanLingOpen";
inline constexpr std::string_view ZhanLingTimeOpen = "ZhanLingTimeTypeDataMgr::IsAnyZhanLingOpen";
inline constexpr std::string_view QuestionnaireDone = "QuestionnaireDataMgr::m_isDone";
inline constexpr std::string_view QuestionnaireCfg = "QuestionnaireDataMgr::m_questionnaireCfg";
inline constexpr std::string_view QuestionnaireShow = "QuestionnaireDataMgr::m_isShow";
inline constexpr std::string_view HeroRecruitRed = "WelfareDataMgr::CheckHeroRecruitRed";
inline constexpr std::string_view SignInEnd = "WelfareDataMgr::IsSignInEnd";
inline constexpr std::string_view CanSignIn = "WelfareDataMgr::IsCanSignIn";
inline constexpr std::string_view HasPrivilegeCard = "PrivilegeCardDataMgr::GetPrivilegeCardList";
inline constexpr std::string_view CanOperateGrowFund = "GrowfundDataMgr::CheckCanOperateGrowFund";
inline constexpr std::string_view SevenOptionalAllBuy = "SevenOptionalGiftDataMgr::IsAllBuy";
inline constexpr std::string_view StoreCommentFuncOpen = "WelfareDataMgr::CheckStoreCommentFuncOpen";
inline constexpr std::string_view StoreCommentAward = "WelfareDataMgr::HaveStoreCommentAwardToGet";
inline constexpr std::string_view TargetGiftRed = "WelfareDataMgr::CheckTargetGiftRedPoint";
inline constexpr std::string_view BindPhoneRed = "BindPhoneDataMgr::CheckRedPoint";
inline constexpr std::string_view TourAward = "TourDataMgr::m_awardItemData";
inline constexpr std::string_view DrawCardRed = "DrawCardDataMgr::IsDrawCardRed";
inline constexpr std::string_view UpPoolOpen = "DrawCardDataMgr::isUpPoolOpen";
inline constexpr std::string_view TalentRed = "TalentDataMgr::CheckTalentPageRedPoint";
inline constexpr std::string_view DanYaoCanEat = "DanYaoDataMgr::CheckCanEating";
inline constexpr std::string_view DrawAtlasRed = "HeroDrawAtlasDataMgr::IsShowRed";
inline constexpr std::string_view MissionDailyRed = "MissionDataMgr::CheckDailyMissionRedPoint";
inline constexpr std::string_view MissionAchieveRed = "MissionDataMgr::CheckAchieveRedPoint";
inline constexpr std::string_view MissionRewardRed = "MissionDataMgr::CheckRewardMissionRed";
inline constexpr std::string_view MissionChallengeRed = "MissionDataMgr::CheckChallengeRedPoint";
inline constexpr std::string_view WorldBossRed = "WorldBossDataMgr::CheckWorldBossRedPoint";
inline constexpr std::string_view EliteChallengeRed = "EliteChallengeDataMgr::CheckEliteChallengeRedPoint";
inline constexpr std::string_view GuideTaskAward = "BeginnerGuideDataMgr::CheckTaskAwardIsHave";
inline constexpr std::string_view GuideTaskTodayFirst = "BeginnerGuideDataMgr::IsTodayFirstClick";
inline constexpr std::string_view GuideTaskClicked = "BeginnerGuideDataMgr::m_clicked";
inline constexpr std::string_view OfficerEnd = "OfficerDataMgr::IsEnd";
inline constexpr std::string_view OfficerRed = "OfficerDataMgr::HaveCurOfficerRedNote";
inline constexpr std::string_view HeadRed = "HeadDataMgr::HeadIconRed";
inline constexpr std::string_view StyleRed = "StyleDataMgr::FashionDecorationTitleRed";
}  // namespace MainCheck

// The faces of MainScreenHooks::GetFace.
namespace MainFace {
inline constexpr std::string_view FirstChargeIcon = "WelfareDataMgr::FirstChargeIconImage";
inline constexpr std::string_view FestivalIcon = "HolidayActDataMgr::EntranceIcon";
inline constexpr std::string_view FestivalName = "HolidayActDataMgr::EntranceName";
inline constexpr std::string_view OpenRankIcon = "WelfareDataMgr::OpenRankActivityOpen";
inline constexpr std::string_view UpPoolEnterImage = "DrawCardDataMgr::OpeningUpPoolEnterImage";
}  // namespace MainFace

// The actions of MainScreenHooks::Run.
namespace MainAction {
inline constexpr std::string_view RefreshFirstChargeData = "WelfareDataMgr::RefreshFirstChargeData";
inline constexpr std::string_view RefreshOpenRankRedNote = "WelfareDataMgr::RefreshOpenRankRedNote";
inline constexpr std::string_view UpdateZhanLingRed = "TongXingZhengDataMgr::UpdateZhanLingRed";
inline constexpr std::string_view UpdateZhanLingTimeRed = "ZhanLingTimeTypeDataMgr::UpdateZhanLingRed";
inline constexpr std::string_view RefreshFuncPreviewRedNode = "FuncOpenMgr::RefreshFuncPreviewRedNode";
inline constexpr std::string_view QuestionnaireSeen = "QuestionnaireDataMgr::m_isShow=0";
inline constexpr std::string_view LoadNotify = "LoginSys::LoadNotify";
}  // namespace MainAction

// The counts of MainScreenHooks::Count.
namespace MainCount {
inline constexpr std::string_view VipLevel = "VIPDataMgr::VipLevel";
inline constexpr std::string_view UnReadMail = "MailDataMgr::GetUnReadMailCnt";
inline constexpr std::string_view SevenDayEndTime = "SevenDayHappyDataMgr::m_endTime";
inline constexpr std::string_view WorldBossChallengeNum = "WorldBossDataMgr::GetChallengeNum";
inline constexpr std::string_view EliteChallengeNum = "EliteChallengeDataMgr::GetCurCanChallengeNum";
inline constexpr std::string_view CurGuanZhiID = "OfficerDataMgr::CurGuanZhiID";
inline constexpr std::string_view CurGuanZhiTaskID = "OfficerDataMgr::CurGuanZhiTaskID";
inline constexpr std::string_view NextGuanZhiTaskID = "OfficerDataMgr::NextGuanZhiTaskID";
inline constexpr std::string_view PlayerModelID = "StyleDataMgr::PlayerModelID";
}  // namespace MainCount

}  // namespace KyvGame
