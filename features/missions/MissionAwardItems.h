#pragma once

// The reward icons of the mission rows: each opens the item's detail tip on press.

#include <memory>

#include "ui/common/RewardItem.h"

namespace net {
class CSBootyAwardItem;
}  // namespace net

namespace ResDef {
class BootyConfig;
}  // namespace ResDef

namespace KyvGame {

class MissionAwardItem : public RewardItemEx {
public:
    MissionAwardItem();
    ~MissionAwardItem() override;

    void BindMemberProperty() override;
    void SetValue(const ResDef::BootyConfig* row);
    void SetValue(const net::CSBootyAwardItem& item);
    // The detail tip of what the icon shows.
    void ClickAward();

    const ResDef::BootyConfig* BootyConfig() const { return m_bootyConfig; }
    const net::CSBootyAwardItem* AwardItem() const { return m_csBootyAwardItem.get(); }

private:
    const ResDef::BootyConfig* m_bootyConfig = nullptr;
    std::unique_ptr<net::CSBootyAwardItem> m_csBootyAwardItem;
};

// Daily mission rows.
class TaskRewardItem : public MissionAwardItem {};
// Achievement rows.
class AchieveAwardItem : public MissionAwardItem {};
// Challenge mission rows.
class ChallengeAwardItem : public MissionAwardItem {};

}  // namespace KyvGame
