#include "features/missions/MissionAwardItems.h"

#include "config/schema/Booty.h"
#include "protocol/schema/Result.h"
#include "ui/common/BootyHelper.h"

namespace KyvGame {

MissionAwardItem::MissionAwardItem() = default;
MissionAwardItem::~MissionAwardItem() = default;

void MissionAwardItem::BindMemberProperty() {
    RewardItemEx::BindMemberProperty();
    SetCallBack([](RewardItemEx* self) { static_cast<MissionAwardItem*>(self)->ClickAward(); });
}

// The icon's own click action opens the tip, so the fill binds none of its own: one press, one tip.
// A refill forgets what the icon showed before, so a reused icon never tips an earlier award.
void MissionAwardItem::SetValue(const ResDef::BootyConfig* row) {
    m_bootyConfig = row;
    m_csBootyAwardItem.reset();
    InitItem(row, false, true);
}

void MissionAwardItem::SetValue(const net::CSBootyAwardItem& item) {
    m_bootyConfig = nullptr;
    if (!m_csBootyAwardItem) m_csBootyAwardItem = std::make_unique<net::CSBootyAwardItem>();
    item.CopyTo(*m_csBootyAwardItem);
    InitItem(m_csBootyAwardItem.get(), false, true, false);
}

void MissionAwardItem::ClickAward() {
    BootyHelper::ClickItemFunc(m_bootyConfig, m_csBootyAwardItem.get(), 0);
}

}  // namespace KyvGame
