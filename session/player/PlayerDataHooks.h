#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace ResDef {
class ChapterConfig;
class LevelBaseConfig;
}  // namespace ResDef

namespace net {
class CSActorAttrData;
class CSActorAttrKvData;
class CSFashionData;
class CSFightPlanData;
class CSHeroData;
class CSNotifyEmojiData;
class CSNotifyHeroZhenRongBootyRecord;
class CSNotifyUsingEmojiData;
}  // namespace net

namespace KyvGame {

// What the player data asks of the feature layers above the session (heroes, talents, chapter select,
// elite and daily challenges, badges, shop windows) and of the level tables' manager. app/ installs
// each when its layer exists; an empty hook does nothing and answers 0, false or an empty list.
struct PlayerDataHooks {
    // Talents: the point count and the red-dot refresh after a level or gold change.
    static inline std::function<uint32_t()> TalentPoint;
    static inline std::function<void()> RefreshTalentRedDot;
    // Daily challenge red dot after a stamina change.
    static inline std::function<void()> UpdateDailyChallengeRedDot;
    // The hero roster: recheck level-up states (the player data raises OnMainPlayerHeroChange after
    // it) and apply the own hero record (null allowed).
    static inline std::function<void()> UpdateHeroDataUpLvState;
    static inline std::function<void(const net::CSHeroData* data)> UpdateHeroData;
    // The roster's line-ups and their award records; the player data raises the change events after them.
    static inline std::function<void(const net::CSFightPlanData& data)> UpdateFightPlan;
    static inline std::function<void(const net::CSNotifyHeroZhenRongBootyRecord& data)> UpdataZhenRongData;
    // Hero bag room: the bag size (privilege included) and the heroes owned.
    static inline std::function<int32_t()> HeroBagSize;
    static inline std::function<int32_t()> HeroCount;
    // The role's attribute values and the impacts the role screen shows (the presentation's attribute
    // records), and the fashion data; the callers raise the change events.
    static inline std::function<void(const net::CSActorAttrData& data)> SetAttrData;
    static inline std::function<void(const net::CSActorAttrKvData& data)> UpdateAttrData;
    static inline std::function<void(const net::CSActorAttrKvData& data)> UpdateShowAttrData;
    static inline std::function<void(const net::CSFashionData& data)> UpdateFashionData;
    // Badges: refresh the data of the badges one bag change named (their GIDs in record order), once
    // per change.
    static inline std::function<void(const std::vector<uint32_t>& itemGIDs)> RefreshBadgeData;
    // Chapter select: whether a level-pass reward can be taken on normal difficulty, and the highest
    // level reached.
    static inline std::function<bool()> IsCanGetLevelPassReward;
    static inline std::function<int32_t()> LastMaxLevelID;
    // Elite challenge: the level whose stars just rose.
    static inline std::function<void(int32_t levelId)> SetEliteUpStarChapterID;
    // Purchase windows: gold quick buy, and the item-source tip window (item id, amount held, close).
    static inline std::function<void()> OpenGoldQuickBuy;
    static inline std::function<void(uint32_t itemId, uint32_t have, std::function<void()> onClose)> OpenGetItemTips;
    // The spend confirmation dialog (currency, amount, confirm).
    static inline std::function<void(int32_t currencyType, uint32_t num, std::function<void()> confirm)> ShowCostConfirm;

    // The level tables (the level config manager of the battle client).
    static inline std::function<std::vector<const ResDef::LevelBaseConfig*>(int32_t difficult)> GetDiffcultAllLevelCfgs;
    static inline std::function<std::vector<const ResDef::LevelBaseConfig*>()> GetAllLevelCfgs;
    static inline std::function<const ResDef::LevelBaseConfig*(uint32_t levelId)> GetLevelCfg;
    static inline std::function<int32_t(int32_t levelId)> GetChapterType;
    static inline std::function<std::vector<const ResDef::ChapterConfig*>(int32_t difficult, int32_t chapterType)>
        GetDiffcultAllChapterCfgs;
    static inline std::function<const ResDef::ChapterConfig*(int32_t chapterId)> GetChapterCfg;

    // Empties every hook (tests).
    static void Reset();
};

}  // namespace KyvGame
