#pragma once

// The main-level gifts: per gift id its configuration (push 10431) and purchase state (push 10430),
// kept in the order the server first named the ids; which gifts show (level passed, not bought), the
// gift to select after a purchase, and a red dot per newly shown gift until the player has seen it (the
// seen list lives on the device, in the actor save record).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class MainLevelGiftData {
public:
    explicit MainLevelGiftData(uint32_t id) : m_id(id) {}
    // The dictionary key: it exists before the configuration does.
    uint32_t GiftId() const { return m_id; }
    const net::CSChapterGiftConfigEntry* GetMainLvGiftCfg() const { return m_cfg.get(); }
    const net::CSChapterGiftEntry* Data() const { return m_data.get(); }
    bool IsBuy() const { return m_data && m_data->IsBuy == 1; }
    bool IsPassNeedLv() const;
    bool IsCanBuy() const { return IsPassNeedLv(); }
    void UpdateCfg(const net::CSChapterGiftConfigEntry& cfg);
    void UpdateData(const net::CSChapterGiftEntry& data);

private:
    uint32_t m_id;
    std::unique_ptr<net::CSChapterGiftConfigEntry> m_cfg;
    std::unique_ptr<net::CSChapterGiftEntry> m_data;
};

class MainLevelGiftDataMgr : public DataCenterModule<MainLevelGiftDataMgr>, public EventOwner {
public:
    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override { return !m_mainLevelGiftDatas.empty(); }

    void UpdateCfg(const net::CSChapterGiftCfgNotify& cfg);
    void UpdataData(const net::CSChapterGiftDataNotify& data);
    // Never null: an id the server never named gets an empty gift, kept from then on.
    MainLevelGiftData& GetDataByGiftId(uint32_t giftId);
    // For readers: null for an id the server never named, so looking does not add a gift.
    const MainLevelGiftData* FindDataByGiftId(uint32_t giftId) const;
    // Gifts with a configuration, reached and not bought, in dictionary order.
    std::vector<uint32_t> GetAllShowGiftIds() const;
    uint32_t GetNextShowGiftIds(uint32_t giftId) const;
    std::vector<const MainLevelGiftData*> GetMainLevelGiftDataList() const;
    void UpdateRed();
    void HideRed(uint32_t giftId);

    // The seen list's text: decimal ids separated by ",", empty and non-decimal pieces skipped.
    static std::vector<uint32_t> ParseSeenList(const std::string& text);
    static std::string JoinSeenList(const std::vector<uint32_t>& ids);

private:
    std::vector<std::pair<uint32_t, std::unique_ptr<MainLevelGiftData>>> m_mainLevelGiftDatas;
};

class MainLevelGiftNetMgr : public DataCenterModule<MainLevelGiftNetMgr> {
public:
    void Init() override;
    void HandleNotifyMainLvGiftData(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifyMainLvGiftCfg(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
