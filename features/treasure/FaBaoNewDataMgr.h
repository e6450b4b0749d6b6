#pragma once

// The player's treasures as the server notifies them (9120, 9129, 9130), the other player's treasures
// last viewed, the questions the treasure screens and the hero attributes ask, and the treasure red
// dots. Entries are shared so a screen holding one sees a later in-place update.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "session/datacenter/DataCenterModule.h"
#include "session/player/ClientAttrImpact.h"

namespace net {
class CSFaBaoNewEntry;
class CSFaBaoNewBattleEntry;
class CSFaBaoNewSuitEntry;
class CSFaBaoNewRecordEntry;
class CSNotifyFaBaoNewData;
class CSNotifyFaBaoNewRecord;
class CSNotifyFaBaoNewEnsureCnt;
class CSPublicFabaoNewData;
}  // namespace net

namespace ResDef {
class FaBaoNewSuitConfig;
}  // namespace ResDef

namespace KyvGame {

class RedNoteBaseItem;

using FaBaoEntryPtr = std::shared_ptr<net::CSFaBaoNewEntry>;

// The treasure main window's tabs; the red-dot children of the treasure root carry these ids.
enum class FaBaoSubPageType : int32_t { None = 0, CangJingGe = 1, XunJingLou = 2, WuDaoShan = 3, YanWuChang = 4 };

class FaBaoNewDataMgr : public DataCenterModule<FaBaoNewDataMgr> {
public:
    static constexpr int32_t kFuncFaBao = 9;
    static constexpr int32_t kAdTypeFaBao = 18;
    static constexpr size_t kMaxRecords = 30;
    static constexpr uint32_t kMaxSlot = 5;
    // Children of a treasure's node under the collection tab.
    static constexpr uint64_t kRedActive = 1, kRedLvUp = 2, kRedStarUp = 3;
    // Children of the draw tab.
    static constexpr uint64_t kRedAd = 0, kRedMulti = 1;

    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void UpdateFaBaoData(const net::CSNotifyFaBaoNewData& data);
    void UpdateFaBaoRecord(const net::CSNotifyFaBaoNewRecord& data);
    void UpdateXunBaoEnsureCount(const net::CSNotifyFaBaoNewEnsureCnt& data);
    void UpdateOtherPlayerFaBaoData(const net::CSPublicFabaoNewData& data);

    // The player's own treasures.
    FaBaoEntryPtr GetFaBaoNewData(uint32_t id) const;
    std::vector<FaBaoEntryPtr> GetFaBaoNewDataList() const { return m_faBaoNewDataDic; }
    std::vector<FaBaoEntryPtr> GetFaBaoNewDataListByProfession(uint32_t profession) const;
    bool IsFaBaoActive(uint32_t id) const;
    int32_t GetFaBaoActiveCntByProfession(uint32_t profession) const;
    uint32_t GetFaBaoFightValue() const;
    const net::CSFaBaoNewBattleEntry* GetFaBaoNewBattleData(uint32_t id) const;
    bool IsBattle(uint32_t id) const { return GetFaBaoNewBattleData(id) != nullptr; }
    bool IsFaBaoBattle(uint32_t id) const { return IsBattle(id); }
    const net::CSFaBaoNewBattleEntry* GetFaBaoBattleDataBySlot(uint32_t profession, uint32_t slot) const;
    bool SlotIsOpen(uint32_t profession, uint32_t slot) const;
    int32_t GetEmptySlotIdx(uint32_t profession) const;
    bool IsFaBaoBattleFull(uint32_t id) const;
    bool CanActive(uint32_t id) const;
    bool CanLvUp(uint32_t id) const;
    bool CanStarUp(uint32_t id) const;
    bool IsLevelMax(uint32_t id) const;
    bool IsStarMax(uint32_t id) const;
    bool IsFaBaoMaxStar(uint32_t id) const;
    bool HasGongMing(uint32_t id) const;
    const net::CSFaBaoNewSuitEntry* GetFaBaoNewSuitData(int32_t suitId) const;
    uint32_t GetCurFaBaoSuitStar(int32_t suitId) const;
    const ResDef::FaBaoNewSuitConfig* GetCurFaBaoSuitConfig(uint32_t suitId) const;
    bool CheckHasSuit(uint32_t id) const;
    std::vector<FaBaoEntryPtr> GetFaBaoNewEntryListBySuitId(uint32_t suitId) const;
    int32_t GetActiveFaBaoCount() const;
    // Level or star 0: the entry's (star 1 for a treasure not owned).
    std::unique_ptr<ActorAttrImpactMgr> GetFaBaoImpactMgr(uint32_t id, uint32_t level, uint32_t star) const;
    std::unique_ptr<ActorAttrImpactMgr> GetActiveFaBaoAttrList() const;
    const std::vector<std::shared_ptr<net::CSFaBaoNewSuitEntry>>& FaBaoNewSuitList() const { return m_faBaoNewSuitList; }
    const std::vector<std::shared_ptr<net::CSFaBaoNewRecordEntry>>& FaBaoNewRecordList() const { return m_faBaoNewRecordList; }
    const std::vector<std::shared_ptr<net::CSFaBaoNewBattleEntry>>& BattleList() const { return m_faBaoNewBattleList; }
    const std::vector<uint32_t>& ActiveFaBaoIdList() const { return m_activeFaBaoIdList; }
    uint32_t FaBaoFightVal() const { return m_faBaoFightVal; }
    uint32_t SuitFightVal() const { return m_suitFightVal; }
    int32_t XunBaoEnsureCount() const { return m_xunBaoEnsureCount; }

    // The other player last viewed.
    FaBaoEntryPtr GetOtherPlayerFaBaoNewData(uint32_t id) const;
    std::vector<FaBaoEntryPtr> GetOtherPlayerFaBaoNewDataListByProfession(uint32_t profession) const;
    std::unique_ptr<ActorAttrImpactMgr> GetOtherFaBaoImpactMgr(uint32_t id, uint32_t level, uint32_t star) const;
    const std::vector<std::shared_ptr<net::CSFaBaoNewBattleEntry>>& GetFaBaoOtherPlayerNewBattleData() const {
        return m_faBaoOtherPlayerNewBattleList;
    }

    // Kept for the treasure growth screens; nothing fills the list or sets the id.
    std::vector<FaBaoEntryPtr> FaBaoNewDevelopUiList;
    uint32_t SelectBattleFaBaoId = 0;

    // No resonance description exists on the client.
    static const char* GetActiveGongMingDescribe(uint32_t) { return nullptr; }
    static const char* GetGongMingDescribe(uint32_t, uint32_t) { return nullptr; }

    static std::shared_ptr<RedNoteBaseItem> GetFaBaoMainRedNote();
    static std::shared_ptr<RedNoteBaseItem> GetFaBaoMiTabRed(FaBaoSubPageType tab);
    // The node of one treasure under the collection tab, and of one treasure of a profession under the
    // line-up tab.
    static std::shared_ptr<RedNoteBaseItem> GetFaBaoItemRed(uint32_t id);
    static std::shared_ptr<RedNoteBaseItem> GetFaBaoBattleRed(uint32_t profession, uint32_t id);
    void UpdateFaBaoRed();
    void UpdateXunJingLouRed();

private:
    static FaBaoEntryPtr Find(const std::vector<FaBaoEntryPtr>& list, uint32_t id);
    static std::vector<FaBaoEntryPtr> ByProfession(const std::vector<FaBaoEntryPtr>& list, uint32_t profession, bool other);
    std::unique_ptr<ActorAttrImpactMgr> ImpactOf(const net::CSFaBaoNewEntry* entry, uint32_t id, uint32_t level, uint32_t star,
                                                 bool other, const char* name) const;
    void AddImpacts(ActorAttrImpactMgr& mgr, uint32_t id, uint32_t level, uint32_t star, bool other) const;

    std::vector<FaBaoEntryPtr> m_faBaoNewDataDic;
    std::vector<std::shared_ptr<net::CSFaBaoNewBattleEntry>> m_faBaoNewBattleList;
    std::vector<std::shared_ptr<net::CSFaBaoNewSuitEntry>> m_faBaoNewSuitList;
    std::vector<std::shared_ptr<net::CSFaBaoNewRecordEntry>> m_faBaoNewRecordList;
    std::vector<FaBaoEntryPtr> m_faBaoOtherPlayerNewDataDic;
    std::vector<std::shared_ptr<net::CSFaBaoNewBattleEntry>> m_faBaoOtherPlayerNewBattleList;
    uint32_t m_faBaoFightVal = 0;
    uint32_t m_suitFightVal = 0;
    int32_t m_xunBaoEnsureCount = 0;
    std::vector<uint32_t> m_activeFaBaoIdList;
    bool m_listening = false;
};

}  // namespace KyvGame
