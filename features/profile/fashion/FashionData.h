#pragma once

// Fashions (the player character's clothes): one state object per configured or owned fashion, built
// from the owned list the role data carries; the style screens' red points; the activate, wear and
// take-off requests.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"
#include "session/player/IFashionData.h"

namespace ResDef {
class FashionConfig;
class FashionActiveData;
class ResAttrImpactData;
}  // namespace ResDef

namespace net {
class CSFashionData;
class CSPkg;
}  // namespace net

namespace KyvGame {

enum class FashionType : int32_t { FashionTypeNone = 0, ClothFashionType = 1, TypeNum = 2 };
enum class FashionActiveType : int32_t { ActiveNone = 0, MoneyActiveType = 1, GoodActiveType = 2, OtherActiveType = 3 };
enum class FashionShowType : int32_t { Show = 0, ActiveConditionShow = 1, Hide = 2 };

// One fashion row, with what a missing row reads as.
class FashionConfigData {
public:
    void UpdateData(uint32_t fashionId, uint32_t fashionStar);
    const ResDef::FashionConfig* FashionConfig() const { return m_config; }

    uint32_t FashionID() const;
    // By the current player's body type: male (or no player) and female; empty for any other.
    std::string FashionIcon() const;
    std::string FashionName() const;
    uint32_t FashionQuality() const;
    int32_t FashionType() const;
    std::string Description() const;
    int32_t ShowType() const;
    const ResDef::FashionActiveData* ActiveData() const;
    int32_t FashionActiveType() const;
    uint32_t FashionDuration() const;
    // The row's attribute entries, or none without a row.
    std::vector<const ResDef::ResAttrImpactData*> ImpactData() const;

private:
    const ResDef::FashionConfig* m_config = nullptr;
};

struct FashionInfoParam {
    uint32_t m_fashionID = 0;
    bool m_isWearing = false;
    bool m_isActive = false;
    uint32_t m_fashionStar = 0;
    uint32_t m_fashionEndTime = 0;
};

class FashionInfo {
public:
    void UpdateInfo(const FashionInfoParam* param);
    void ClearInfo();

    const FashionConfigData* FashionCfgData() const { return m_fashionCfgData.get(); }
    uint32_t FashionID() const { return m_fashionId; }
    bool IsWearing() const { return m_isWearing; }
    bool IsActive() const { return m_isActive; }
    uint32_t FashionStar() const { return m_fashionStar; }
    uint32_t FashionEndTime() const { return m_fashionEndTime; }
    int32_t FashionType() const;
    int32_t FashionActiveType() const;
    bool CanActive() const { return false; }

private:
    std::unique_ptr<FashionConfigData> m_fashionCfgData;
    uint32_t m_fashionId = 0;
    bool m_isWearing = false;
    bool m_isActive = false;
    uint32_t m_fashionStar = 0;
    uint32_t m_fashionEndTime = 0;
};

using FashionInfoPtr = std::shared_ptr<FashionInfo>;

// One player's fashions. The three containers share the info objects; an info is only ever updated.
class PlayerFashionData : public IFashionData {
public:
    static constexpr int32_t kDefaultClothFashionParam = 215;

    void UpdateFashionData(const net::CSFashionData* fashionData) override;
    void Clear();

    std::vector<FashionInfoPtr> GetFashionInfosByFashionType(int32_t fashionType, bool isActive) const;
    static std::vector<FashionInfoPtr> GetActiveFashionInfo(const std::vector<FashionInfoPtr>* list);
    const std::vector<FashionInfoPtr>& GetAllLockFashionInfo() const { return m_lockFashionInfo; }
    // Wearing first, then active; otherwise the order stays.
    static void SortFashionList(std::vector<FashionInfoPtr>& list);
    uint32_t GetWearingClothFashion() const;
    std::vector<FashionInfoPtr> GetWeaingFashionInfosByFashionType(int32_t fashionType) const;
    FashionInfoPtr GetFashionInfoByID(uint32_t fashionId) const;
    static bool CheckCanActiveFashion(const FashionInfo* info);
    bool HasData() const { return !m_order.empty(); }
    size_t InfoCount() const { return m_order.size(); }
    // The entries, rows and infos the last update went through: it grows with what is kept, never
    // with the number of updates.
    size_t LastUpdateWork() const { return m_lastUpdateWork; }

private:
    void AddToTypeList(uint32_t id, const FashionInfoPtr& info);
    // Drops the infos of fashions without a table row that the record no longer lists.
    void DropUnreportedWithoutRow(const std::unordered_set<uint32_t>& reported);

    std::map<int32_t, std::vector<FashionInfoPtr>> m_dictFashionTypeMaps;
    // The (type, id) pairs the type lists hold, so that a list is not searched for each id.
    std::set<std::pair<int32_t, uint32_t>> m_listed;
    // By id, and the ids in insertion order.
    std::map<uint32_t, FashionInfoPtr> m_dictFashionInfoMaps;
    std::vector<uint32_t> m_order;
    std::vector<FashionInfoPtr> m_lockFashionInfo;
    size_t m_lastUpdateWork = 0;
};

class StyleDataMgr : public DataCenterModule<StyleDataMgr>, public EventOwner {
public:
    // Every role data completes the configured fashions, with or without a fashion part.
    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    // The logged-in player's fashions (the role data's fashion part).
    PlayerFashionData& FashionData() { return m_fashionData; }
    void UpdateFashionData(const net::CSFashionData* data) { m_fashionData.UpdateFashionData(data); }

    bool CheckFashionRedPoint() const;
    static bool CheckHeadIconRedPoint();
    static bool CheckHeadFrameRedPoint();
    static bool CheckChatFrameRedPoint();
    static bool CheckDecorationRedPoint();
    static bool CheckTitleRedPoint();
    // The model of the worn cloth fashion for the player's body type; 0 without one.
    uint32_t PlayerModelID() const;

    bool IsInStyleFashionPage = false;
    uint32_t LastActiveFashionID = 0;

private:
    void CompleteFashionData() { m_fashionData.UpdateFashionData(nullptr); }
    PlayerFashionData m_fashionData;
};

class StyleNetMgr : public DataCenterModule<StyleNetMgr> {
public:
    void ActiveFashionReq(uint32_t fashionId);
    void WearFashionReq(uint32_t fashionId);
    void UnWearFashionReq(uint32_t fashionId);

    static void ActiveFashionRes(CSMsgResult result, const net::CSPkg* pkg);
    static void WearFashionRes(CSMsgResult result, const net::CSPkg* pkg);
    static void UnWearFashionRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
