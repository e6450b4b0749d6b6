#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "session/player/EmojiData.h"
#include "session/player/GoodsInfo.h"
#include "session/player/PlayerLevelData.h"

namespace net {
class CSActorAttrData;
class CSActorAttrKvData;
class CSBagData;
class CSFashionData;
class CSBattleRecordData;
class CSFightPlanData;
class CSHeroData;
class CSNotifyEmojiData;
class CSNotifyHeroZhenRongBootyRecord;
class CSNotifyUsingEmojiData;
class CSLevelData;
class CSNotifyCurrencyData;
class CSRoleBaseData;
}  // namespace net

namespace ResDef {
class ChapterConfig;
}

namespace KyvGame {

struct PlayerHeadInfo {
    // Head id in the high 32 bits, head sex in the low 32 bits.
    uint64_t HeadID = 0;
    int32_t HeadFrameiD = 0;
    bool IsCustom = false;
    std::string IconUrl;
    int32_t ChatFrameID = 0;
};

// Bag tabs.
enum class BagSystemTapType : int32_t { Prop = 0, Debris = 1, Material = 2, Equip = 3, Badge = 4 };

// The client's copy of the logged-in role: base record, currencies, bag and level progress. Every
// change a screen shows is raised on IActorLogicEvent.
class PlayerData {
public:
    PlayerData();
    ~PlayerData();
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // The role login answer passes isDirty false, the role-data notification true.
    void UpdateRoleBaseData(const net::CSRoleBaseData& roleBaseData, bool isDirty);
    // A record holds at most 1,024 entries; a bag of four records' worth is more than any real one.
    static constexpr size_t kMaxBagItems = 4096;
    // Past kMaxBagItems, new GIDs are left out (logged once).
    void UpdateRoleBagData(const net::CSBagData& bagData);
    // A null record is ignored.
    void UpdateRoleOtherCurrencyData(const net::CSNotifyCurrencyData* csData);
    // Null is passed on to the roster too.
    void UpdateHeroData(const net::CSHeroData* data);
    void UpdateFightPlan(const net::CSFightPlanData& data);
    void UpdataZhenRongData(const net::CSNotifyHeroZhenRongBootyRecord& data);
    void UpdateEmojiData(const net::CSNotifyEmojiData& data);
    void UpdateUsingEmojiData(const net::CSNotifyUsingEmojiData& data);
    void UpdataLevelData(const net::CSLevelData& levelData);
    void UpdateBattleRecordData(const net::CSBattleRecordData& recordData);
    void UpdateTodayCumuData(int32_t exp, int32_t gold);
    // Passed on to the attribute and fashion models.
    void SetAttrData(const net::CSActorAttrData& attrData);
    void UpdateAttrData(const net::CSActorAttrKvData& kvAttrData);
    void UpdateShowAttrData(const net::CSActorAttrKvData& kvAttrData);
    void UpdateFashionData(const net::CSFashionData& fashionData);

    uint32_t GetMoney(int32_t currencyType) const;
    std::string GetMoneyStr(int32_t currencyType) const;
    int32_t GetItemCountByItemId(uint32_t itemId) const;
    // Null when the player holds none.
    const std::vector<GoodsInfoPtr>* GetBagItemByItemID(uint32_t itemId) const;
    GoodsInfoPtr GetItemDataByGID(uint32_t itemGID) const;
    bool GetItemIsEquip(uint32_t itemGID) const { return GetItemDataByGID(itemGID) != nullptr; }
    std::vector<GoodsInfoPtr> GetAllBagItemDatas() const;
    std::vector<GoodsInfoPtr> GetItemListByType(net::ItemType type) const;
    std::vector<GoodsInfoPtr> GetItemListByGoodsType(int32_t type) const;
    std::vector<GoodsInfoPtr> GetInfosByFuncType(int32_t funcType) const;
    std::vector<GoodsInfoPtr> GetGoodDatasByTapType(BagSystemTapType tapType) const;
    std::vector<GoodsInfoPtr> GetItemListByTapType(BagSystemTapType tapType) const { return GetGoodDatasByTapType(tapType); }
    bool CheckRedByTapType(BagSystemTapType tapType) const;

    // The buy-success callback is not used by this check.
    bool CheckCurrencyEnough(int32_t currencyType, uint32_t need, bool showTip,
                             const std::function<void()>& onBuySuccessRes = {}) const;
    void ShowConfirmUICostCurrency(int32_t currencyType, uint32_t num, const std::function<void()>& confirmAction,
                                   const std::function<void()>& closeAction) const;

    // Chapter progress.
    PlayerLevelData& LevelData() { return *m_levelData; }
    // The emoji owned and in use.
    KyvGame::EmojiDataMgr& EmojiDataMgr() { return *m_emojiDataMgr; }
    const KyvGame::EmojiDataMgr& EmojiDataMgr() const { return *m_emojiDataMgr; }
    int32_t GetCurUnlockLevelID(int32_t difficult, int32_t type) const;
    uint32_t GetMaxClearanceLevelID(int32_t difficult, int32_t type) const;
    int32_t GetMaxPassStage(int32_t difficult, int32_t chapterId) const;
    // Mind the argument order.
    ChapterInfo* GetChapterInfoByIdType(int32_t levelId, int32_t difficult) const;
    int32_t GetMaxPassChapterID(int32_t difficult, int32_t chapterType) const;
    int32_t GetMaxNoPassChapterId(int32_t difficult, int32_t chapterType) const;
    // The difficulty is not used: its callers ask for normal difficulty.
    int32_t GetCacheMaxNoPassChapterId(int32_t difficult, int32_t chapterType);
    bool CanChallengeChapter(const ResDef::ChapterConfig* config) const;
    bool CanChallengeChapter(int32_t chapterID) const;
    int32_t GetNowChapterNum() const;
    int32_t GetChapterBattleStarCount(int32_t chapterId, int32_t difficultType) const;

    uint32_t Level() const { return m_level; }
    // A new value is told to the platform.
    void Level(uint32_t value);
    uint32_t GuanZhiID() const { return guanZhiID; }
    const PlayerHeadInfo& HeadInfo() const { return m_playerHeadInfo; }
    bool Inited() const { return m_inited; }
    uint32_t TalentPoint() const;
    int32_t SaveDivisionID() const;
    void SaveDivisionID(int32_t value);
    int32_t SaveDivisionScore() const;
    void SaveDivisionScore(int32_t value);
    // The bag items by GID.
    const std::unordered_map<uint32_t, GoodsInfoPtr>& GetRoleBagData() const { return m_dictGidItemMaps; }

    uint32_t roleNo = 0;
    uint64_t roleid = 0;
    uint32_t CreateTime = 0;
    std::string roleName;
    uint32_t Exp = 0;
    uint32_t Diamond = 0;
    uint32_t Gold = 0;
    uint32_t Stma = 0;
    uint32_t FreeReliveCnt = 0;
    uint32_t FriendVal = 0;
    uint32_t LotteryTicket = 0;
    uint32_t HeroExp = 0;
    uint32_t HeroSoul = 0;
    uint32_t YaoQi = 0;
    uint32_t XiuWei = 0;
    uint32_t TianXiBaoJuan = 0;
    uint32_t JingTie = 0;
    uint32_t HanTie = 0;
    uint32_t BreakStone = 0;
    uint32_t HeroScore = 0;
    uint32_t LastAddStmaTime = 0;
    int32_t DailyBuyStmaCount = 0;
    int32_t LeftStmaCount = 0;
    uint32_t ShengQiChip = 0;
    int32_t DailyRoleRenameCount = 0;
    int32_t ChangeInfoCount = 0;
    uint32_t FightVal = 0;
    uint32_t TeamFightVal = 0;
    std::string Sign;
    bool IsFinGuide = false;
    int32_t BodyType = 0;
    int32_t TodayCumuAddGold = 0;
    int32_t TodayCumuAddExp = 0;
    int32_t RoleRenameCount = 0;
    bool HaveStarUpHero = false;
    uint32_t WorldID = 0;
    uint32_t TotalRmb = 0;
    // Ranked battles, boards and battle statistics: no record of this role carries them; the features
    // that show them set and read them here.
    int32_t DivisionID = 0;
    int32_t BestDivisionID = 0;
    int32_t DivisionTotalScore = 0;
    int32_t DivisionStar = 0;
    int32_t BestDivisionStar = 0;
    uint32_t UseQiPanID = 0;
    int32_t DivisionBestScore = 0;
    int32_t PvpWinBattleNum = 0;
    int32_t PvpBattleNum = 0;
    int32_t CoPveBestRound = 0;
    uint32_t HeroBoxKey = 0;
    uint32_t ScoreProtect = 0;
    bool NeedShowDivisionUpUI = false;
    bool NeedShowDivisionScoreEff = false;
    // The boards owned.
    std::vector<uint32_t> m_qipanList;
    // Nothing fills or reads it.
    std::vector<int32_t> m_newItemList;

private:
    void UpdatePlayerHeadInfo(const net::CSRoleBaseData& data);
    void DealNewItemList(const GoodsInfo& info, bool isAdd);
    // Puts a new item on the saved new-item list when its kind is marked; true when it did. Not saved.
    bool MarkNewItem(const GoodsInfo& info);
    // The level-pass award dot of the chapter select (an existing node only).
    void UpdateLevelPassAwardRedNode();

    uint32_t m_level = 0;
    uint32_t guanZhiID = 0;
    PlayerHeadInfo m_playerHeadInfo;
    bool m_inited = false;
    std::unique_ptr<PlayerLevelData> m_levelData;
    std::unique_ptr<KyvGame::EmojiDataMgr> m_emojiDataMgr;
    std::optional<std::map<int32_t, int32_t>> m_chapterType2MaxNoPassChapterID;
    // The bag in arrival order, indexed twice (by the entry's own GID and item id, so items without a
    // config do not collide): an item is in the GID map exactly when it is in the stack list of its item
    // id, and an empty stack list is never kept. Items are shared: a tip window or a look-up that holds
    // one sees it cleared in place when it leaves the bag.
    std::vector<GoodsInfoPtr> m_bagItems;
    std::unordered_map<uint32_t, GoodsInfoPtr> m_dictGidItemMaps;
    std::unordered_map<uint32_t, std::vector<GoodsInfoPtr>> m_dictCfgIDItemMaps;
    bool m_loggedBagBound = false;
};

}  // namespace KyvGame
