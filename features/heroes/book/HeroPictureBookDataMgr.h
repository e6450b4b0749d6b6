#pragma once

// The client copy of the picture book: per collected hero the highest star reached, the activated
// collection row and whether the first-collection reward was claimed. Only the server's hero records
// change it (UpdateData); the per-hero red dots of node 31 follow it.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "protocol/schema/HeroData.h"
#include "session/datacenter/DataCenterModule.h"
#include "session/player/ClientAttrImpact.h"

namespace KyvGame {

class FuncOpenTypeList;
class RedNoteItem;

class HeroPictureBookDataMgr : public DataCenterModule<HeroPictureBookDataMgr> {
public:
    static constexpr uint8_t kAwardClaimed = 1;

    void Init() override;
    void OnRoleLogout() override {
        m_tujianEntryList.clear();
        m_loggedUnknownHero = false;
    }
    bool HoldsRoleData() const override { return !m_tujianEntryList.empty(); }

    // After the login data: takes node 31 and lights it.
    void OnLoginData();
    // Merges the first `count` entries: each replaces the hero's old entry and moves to the end. An entry
    // of a hero the hero table lacks is left out (logged once), so the book holds at most one entry per
    // hero of the table.
    void UpdateData(std::span<const net::CSHeroTuJianEntry> entries, size_t count);

    const net::CSHeroTuJianEntry* GetTuJianDataEntry(uint32_t heroID) const;
    bool CheckTuJianUnlocked(uint32_t heroID) const { return GetTuJianDataEntry(heroID) != nullptr; }
    int32_t GetTuJianDataCnt() const { return static_cast<int32_t>(m_tujianEntryList.size()); }
    // The entries with an activated row, in list order; none (not an empty list) when there is none.
    std::optional<std::vector<const net::CSHeroTuJianEntry*>> GetTujianActiviedHeroCnt() const;
    // The rows' effects up to `level`, merged; a fresh list per call.
    std::vector<ActorAttrImpactData> GetAttrData(uint32_t heroID, uint32_t level) const;
    bool CheckTuJianHasCanActiveComposeLv(uint32_t heroID) const;
    // heroID 0: any hero.
    bool CheckHasTuJianComposeLvCanActive(uint32_t heroID) const;
    bool CheckHasCanActiveTuJian() const;
    void RefreshIllustratrBookRedNote();
    void OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list);
    const std::shared_ptr<RedNoteItem>& IllustrateBookpRedItem() const { return m_IllustrateBookNoteItem; }

    const std::vector<std::unique_ptr<net::CSHeroTuJianEntry>>& Entries() const { return m_tujianEntryList; }

private:
    std::vector<std::unique_ptr<net::CSHeroTuJianEntry>> m_tujianEntryList;
    std::shared_ptr<RedNoteItem> m_IllustrateBookNoteItem;
    bool m_listening = false;
    bool m_loggedUnknownHero = false;
};

}  // namespace KyvGame
