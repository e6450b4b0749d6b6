#pragma once

// The argument types of the event interfaces that later libraries define. Core names them without
// seeing them: enumerations as opaque declarations with their underlying type, everything else by
// pointer or shared pointer to a declared class, value records by const reference (a listener taking
// one by value gets its own copy). Each declaration here must match the type's real definition.

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/CSMsgResult.h"
#include "engine/Math.h"

namespace Engine {
class Transform;
}

// Protocol records and enumerations.
namespace net {
class CSBootyAwardList;
class CSBroadcastNotifyRes;
class CSEquipOneKeyUpPosLevelRes;
class CSGetBootyCfgRes;
class CSGetShopItemRes;
class CSHeroOneKeyStarUpRes;
class CSMailData;
class CSNotifyChargeSucc;
class CSNotifyFinChapter;
class CSNotifyUnFinishLevelData;
class CSOneShopItemData;
class CSTurntableTurnRes;
enum class CSRankIDCommonList : int32_t;
enum class RedNodeType : int32_t;
enum class ShopType : int32_t;
}  // namespace net

// Config records and enumerations. Rows live as long as their tables, so events pass them by pointer.
namespace ResDef {
class BuyBoxConfig;
class LevelBaseConfig;
class NormalTalentConfig;
class ResAttrImpactData;
class SpecialTalentConfig;
enum class ActivityType : int32_t;
enum class AdType : int32_t;
enum class ChapterType : int32_t;
enum class CurrencyType : int32_t;
enum class FirstChargeType : int32_t;
enum class FuncType : int32_t;
enum class GoodsTypeDefine : int32_t;
}  // namespace ResDef

// Battle objects and the parameter records of its visual events; the battle keeps and reuses them,
// so listeners read them during the call and never keep them.
namespace BattleCore {
class BattleClient;
struct BattleDropItemData;
struct BattleRollSkillEventParam;
class DamageInfo;
struct HeroDamageStatisticsData;
struct LevelBossEnterShowHpData;
struct LevelMonsterWaveParam;
class RandomSkillData;
struct SkillImpactSource;
enum class ActorEntityType : int32_t;
}  // namespace BattleCore

namespace KyvGame {
// Live objects owned elsewhere (actors, roster entries, widgets): passed by plain pointer.
class GameActor;
class HeroDataEntry;
class HeroPlanPageDecomposeHeroItem;
class HeroPlanPageItem;
class MissionOfferRewardSelectHeroItem;
class TalentItem;
// Data and parameter objects that a raiser creates and a window may keep: passed by shared pointer.
class AuthAccountObject;
class ButtonTipTitleConfirmUIParam;
class ChatShowData;
class CommonButtonTipUIParam;
class FriendSearchResultData;
class FuncOpenTypeList;
class HeroDetailUIParam;
class NotEnoughConfirmParam;
class PlayerHeadItemParam;
// Value records: passed by const reference.
class ChatBaseData;
class ChatData;
// Enumerations of the screens and features.
enum class ClimbTowerSubPage : int32_t;
enum class DailyActCenterPageType : int32_t;
enum class FriendUITabType : int32_t;
enum class GameMainButton : int32_t;
enum class HeroWelfarePageType : int32_t;
enum class HolidayActType : int32_t;
enum class MissionType : int32_t;
enum class ShopSubPageType : int32_t;
enum class StylePageType : int32_t;
enum class SuperWelfareNewPageType : int32_t;
enum class SuperWelfarePageType : int32_t;
enum class TopDisplayItemType : int32_t;
enum class UpPoolPageType : int32_t;
enum class UpPoolUpToParPageType : int32_t;
enum class WelfareClickType : int32_t;
enum class WelfareType : int32_t;
}  // namespace KyvGame
