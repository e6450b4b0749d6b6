/*
 * Shows the pass-time reward boxes of one level and lets the player collect those reached. The
 * window's SetData creates one row per configured box and passes each its box and the player's
 * chapter record. A row decides once, from that record, whether it is collectable; later chapter
 * events can only withdraw that by finding the box collected. The window listens to the same
 * events and reloads itself when another level has a reward to offer. Collecting goes through a
 * hook that other code installs.
 */
#include "features/stages/ChapterPassAwardUI.h"

#include "battle_client/session/LevelCfgMgr.h"
#include "battle_client/session/SelectChapterDataMgr.h"
#include "config/mgr/BootyConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Chapter.h"
#include "config/schema/DailyEliteChallenge.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/StagesHooks.h"
#include "features/stages/StagesUiUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

// Lists the hooks that still have no function installed, in a fixed order; an empty result means
// all six are set.
std::vector<std::string> StagesHooks::DefaultHookNames() {
    std::vector<std::string> names;
    if (!GetChapterBox) names.emplace_back("StagesHooks::GetChapterBox");
    if (!WorldBossHighestDamage) names.emplace_back("StagesHooks::WorldBossHighestDamage");
    if (!ClimbTowerFriends) names.emplace_back("StagesHooks::ClimbTowerFriends");
    if (!AddFriendHead) names.emplace_back("StagesHooks::AddFriendHead");
    if (!ShowOfficerTitle) names.emplace_back("StagesHooks::ShowOfficerTitle");
    if (!OpenBattlePassPage) names.emplace_back("StagesHooks::OpenBattlePassPage");
    return names;
}

// ---- one box

void ChapterPassRewardItem::BindMemberProperty() {
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_tfRewardNode/m_itemReward");
    // The reward node only serves as the template for AdjustIconNum, so it is hidden itself.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnGet) m_btnGet->onClick.AddListener([this] {
        // Tested at click time, because the state, the box and the hook can all change after the
        // listener is added. A box that isn't reached, or an uninstalled hook, makes the click do
        // nothing.
        if (!m_isCanGet || m_boxCfg == nullptr || !StagesHooks::GetChapterBox) return;
        StagesHooks::GetChapterBox(static_cast<int32_t>(m_boxCfg->LevelID), m_boxCfg->LevelTime, static_cast<int32_t>(m_boxCfg->BossCnt), false);
    });
}

void ChapterPassRewardItem::RegisterEvent() { AddUIEvent(ILevelUI_Event::OnChapterDataChange(), this, &ChapterPassRewardItem::RefreshStatu); }

void ChapterPassRewardItem::SetData(const ResDef::LevelBoxConfig& boxCfg, const ChapterInfo* info) {
    // Only the address is kept, so the configuration row must outlive this widget or its next
    // SetData. It is set before RefreshStatu, which does nothing without it.
    m_boxCfg = &boxCfg;
    ShopUi::SetText(m_textChapterName.get(),
                    TextConfigMgr::Instance().GetText(kTextTime, TimeUtil::GetFormatTimeAuto(static_cast<float>(boxCfg.LevelTime))));
    if (const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(boxCfg.RewardID)) {
        AdjustIconNum<RewardItemEx>(&m_rewardItems, static_cast<int>(rows->size()), m_tfRewardNode.get(), m_itemReward.get());
        // Bounded by both sizes, so the loop doesn't rely on the widget list having reached the
        // requested count.
        for (size_t i = 0; i < rows->size() && i < m_rewardItems.size(); ++i)
            if (m_rewardItems[i]) m_rewardItems[i]->InitItem((*rows)[i], true);
    }
    // Time and boss count must both be reached. A box for 60 seconds and 1 boss stays locked for a
    // record of 75 seconds and 0 bosses. Without a record nothing is collectable.
    m_isCanGet = info != nullptr && info->MaxPassTime >= boxCfg.LevelTime && info->BossCnt >= static_cast<int32_t>(boxCfg.BossCnt);
    RefreshStatu();
}

// A collect time other than 0 means the box has been taken. This method only ever clears
// m_isCanGet, so a box that becomes reachable later needs a new SetData to unlock.
void ChapterPassRewardItem::RefreshStatu() {
    if (m_boxCfg == nullptr) return;
    const bool collected = SelectChapterDataMgr::Instance().GetChapterBoxGetTime(static_cast<int32_t>(m_boxCfg->LevelID),
                                                                                  static_cast<float>(m_boxCfg->LevelTime),
                                                                                  static_cast<int32_t>(m_boxCfg->BossCnt)) != 0;
    if (collected) m_isCanGet = false;
    ShowState(m_isCanGet, collected);
}

// ---- window

void ChapterPassAwardUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_tfContent = FindChild("m_tfContent");
    m_itemAward = WidgetUtil::ObjectAt(*this, "m_tfContent/m_itemAward");
    // The row template is hidden here; SetData hands it to AdjustIconNum to make the visible rows.
    WidgetUtil::SetActive(m_itemAward.get(), false);
}

void ChapterPassAwardUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void ChapterPassAwardUI::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelDataChange(), this, &ChapterPassAwardUI::RefreshRewardIsCanGet);
    AddUIEvent(ILevelUI_Event::OnChapterDataChange(), this, &ChapterPassAwardUI::RefreshRewardIsCanGet);
}

void ChapterPassAwardUI::SetData(int32_t levelId, const ChapterInfo* info) {
    m_nowLevelId = levelId;
    // Without a record the difficulty of the previous call is kept, which starts at 1 and is used
    // again for the lookup in RefreshRewardIsCanGet.
    if (info) m_difficult = info->DifficultType;
    LevelCfgMgr& cfgs = LevelCfgMgr::Instance();
    const auto* boxes = cfgs.GetChapterBoxCfg(static_cast<uint32_t>(levelId));
    if (boxes == nullptr || boxes->empty()) return;
    AdjustIconNum<ChapterPassRewardItem>(&m_items, static_cast<int>(boxes->size()), m_tfContent.get(), m_itemAward.get());
    size_t i = 0;
    for (const auto& box : *boxes) {
        if (i < m_items.size() && m_items[i]) m_items[i]->SetData(*box, info);
        // Advances even when a row is missing, so box and row keep the same index.
        ++i;
    }
    const ResDef::LevelBaseConfig* level = cfgs.GetLevelBaseCfg(static_cast<uint32_t>(levelId));
    const ResDef::ChapterConfig* chapter = level ? cfgs.GetChapterCfg(level->ChapterID) : nullptr;
    // The title needs both the level and its chapter; otherwise the old text stays. Chapter 3 with
    // stage 5 reads "3-5 通关奖励".
    if (chapter) ShopUi::SetText(m_textTitle.get(), StringFormat::Format("{0}-{1} 通关奖励", chapter->ChapterNum, level->Stage));
}

void ChapterPassAwardUI::RefreshRewardIsCanGet() {
    const int32_t difficultNormal = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal);
    if (!SelectChapterDataMgr::Instance().IsCanGetReward(m_newLevelId, difficultNormal)) return;
    // For the level already on show no reload is needed: its rows listen to the chapter event and
    // refresh themselves.
    if (static_cast<int32_t>(m_newLevelId) == m_nowLevelId) return;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // With no player the record is null, and the boxes of the new level all appear as not
    // collectable.
    SetData(static_cast<int32_t>(m_newLevelId), player ? player->GetChapterInfoByIdType(static_cast<int32_t>(m_newLevelId), m_difficult) : nullptr);
}

}  // namespace KyvGame
