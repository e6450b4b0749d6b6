/*
 * Fills the paid summon window and the popup that previews what a pool can give. The paid window
 * reads its pool id from the parameter table when it is created, and its buttons send that id to
 * the draw request or to the preview. The preview window opens asynchronously, so its content is
 * set in a callback through Init, apart from the title and close button built in OnCreate. Init
 * sorts the pool's preview rows and gives each one to a group widget, which flattens its booty ids
 * into a reward list and draws one icon per entry.
 */
#include "features/summon/draw/DrawCardSmallUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/DrawCardConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroRewardFace.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardHelper.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/TextEffects.h"

namespace KyvGame {

// ---- paid summon

void DrawCardPayUI::ScriptGenerator() {
    m_rectTopTips = FindChild("m_rectTopTips");
    m_btnInfo = FindChildComponent<Engine::Button>("m_rectTopTips/m_btnInfo");
    m_goBottomTipsText = WidgetUtil::ObjectAt(*this, "m_goBottomTipsText");
    m_btnZhaoMu = FindChildComponent<Engine::Button>("m_btnZhaoMu");
    m_goCanNotZhaomu = WidgetUtil::ObjectAt(*this, "m_goCanNotZhaomu");
    m_textScoreTips = FindChildComponent<Engine::Text>("m_textScoreTips");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void DrawCardPayUI::BindMemberProperty() {
    // The pool id is read at click time through this, so binding does not depend on OnCreate
    // having set it yet. The second argument is false for a single draw; the result screen passes
    // true there when it repeats a draw of more than one.
    if (m_btnZhaoMu) m_btnZhaoMu->onClick.AddListener([this] { DrawCardHelper::DrawCardReq(m_poolID, false); });
    if (m_btnInfo) m_btnInfo->onClick.AddListener([this] {
        // The id is copied out because the callback runs once the preview is ready; it then needs
        // nothing from this window, which may have been closed meanwhile.
        const uint32_t pool = m_poolID;
        if (UISys::Mgr()) UISys::Mgr()->ShowWindowAsync<DrawCardTipsUI>([pool](DrawCardTipsUI* w) {
            if (w) w->Init(pool);
        }, false, true);
    });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void DrawCardPayUI::RegisterEvent() {
    // The handler ignores which currency changed and its amount, and recomputes the score line
    // from the current player data.
    AddUIEvent(IActorLogicEvent_Event::OnPlayerOtherCurrencyChange(), [this](ResDef::CurrencyType, uint32_t) { UpdateScore(); });
}

void DrawCardPayUI::OnCreate() {
    m_poolID = static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::PayDrawCardPoolID)));
    UpdateScore();
    ShopUi::RebuildLayout(m_rectTopTips.get());
    // The pool counts as open when the data manager holds an entry for this id, so m_poolID must
    // be set before this. The draw button and m_goCanNotZhaomu are exclusive: exactly one is
    // switched on. The bottom tip is switched off for an open pool and otherwise keeps the state
    // it had.
    const bool open = DrawCardDataMgr::Instance().GetBootyPoolData(m_poolID) != nullptr;
    if (open) WidgetUtil::SetActive(m_goBottomTipsText.get(), false);
    WidgetUtil::SetActive(m_btnZhaoMu.get(), open);
    WidgetUtil::SetActive(m_goCanNotZhaomu.get(), !open);
}

void DrawCardPayUI::UpdateScore() {
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetPayDrawCardConfig();
    // With no config row there is no cost to compare against, so the score text keeps its former
    // content.
    if (row == nullptr) return;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const uint32_t score = player ? player->TianXiBaoJuan : 0;
    // Both sides are widened to 64 bits so that signedness cannot distort the comparison. A score
    // equal to the cost is enough: with a cost of 100, 99 is red and 100 is green. Without player
    // data the score is 0.
    const char* format = static_cast<int64_t>(score) < static_cast<int64_t>(row->CostCurrentyCnt) ? "<color=red>{0}</color>" : "<color=green>{0}</color>";
    // Formatting takes two steps: the number is first wrapped in its colour tag, then the tagged
    // string goes into the configured text as its argument.
    ShopUi::SetText(m_textScoreTips.get(), TextConfigMgr::Instance().GetText(kTextScore, StringFormat::Format(format, score)));
}

// ---- preview group

void DrawCardPreviewReward::ScriptGenerator() {
    m_rectshenPingTitle = FindChild("m_rectshenPingTitle");
    m_textQuality = FindChildComponent<Engine::Text>("m_rectshenPingTitle/m_textQuality");
    m_textDesc = FindChildComponent<Engine::Text>("m_rectshenPingTitle/m_textDesc");
    m_tfReward = FindChild("m_tfReward");
    m_itemReward = FindChild("m_tfReward/m_itemReward");
    // This object is the template AdjustIconNum receives in UpdateItem, so it is hidden and does
    // not show as a reward itself.
    WidgetUtil::SetActive(m_itemReward.get(), false);
}

void DrawCardPreviewReward::SetRewardData(std::vector<BoxRewardData>& rewardLst, const ResDef::ChouKaPreviewRewardConfig& cfg) {
    // The caller's vector is reused between updates, so entries of the previous group have to go
    // first.
    rewardLst.clear();
    for (int32_t bootyId : cfg.ShowAwardIDS) {
        // An id of 0 is treated as an unused slot, and an id without booty rows adds nothing;
        // neither stops the ids after it.
        if (bootyId == 0) continue;
        const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(bootyId);
        if (!rows) continue;
        for (const ResDef::BootyConfig* row : *rows)
            if (row) rewardLst.push_back({row->ItemID, row->ItemCnt, row->ItemType});
    }
    // Entries with the same reward id are not merged, and the stable sort keeps them in config
    // order: ids 3, 7, 3 become 7, 3, 3 with the first 3 still ahead of the second.
    std::stable_sort(rewardLst.begin(), rewardLst.end(), [](const BoxRewardData& a, const BoxRewardData& b) { return a.RewardID > b.RewardID; });
}

void DrawCardPreviewReward::UpdateItem(const ResDef::ChouKaPreviewRewardConfig& cfg) {
    ShopUi::SetText(m_textQuality.get(), cfg.CardGroupName);
    if (m_textQuality) {
        // An existing gradient component is reused, so updating the same widget again does not
        // stack a second one on the text. The side colours, offsets and split flag are written
        // each time, so an existing component ends up with the same values as a new one.
        auto* gradient = m_textQuality->sceneObject()->GetComponent<WukGame::GradientColor>();
        if (gradient == nullptr) gradient = m_textQuality->sceneObject()->AddComponent<WukGame::GradientColor>();
        gradient->SetColorTop(UICommonCfg::ParseColor(cfg.ColorTop));
        gradient->SetColorBottom(UICommonCfg::ParseColor(cfg.ColorBottom));
        gradient->SetColorLeft(Engine::Color{1, 1, 1, 1});
        gradient->SetColorRight(Engine::Color{1, 1, 1, 1});
        gradient->SetGradientOffsetVertical(0);
        gradient->SetGradientOffsetHorizontal(0);
        gradient->SetSplitTextGradient(false);
    }
    ShopUi::SetText(m_textDesc.get(), cfg.Desc);
    SetRewardData(m_boxRewardDataLst, cfg);
    AdjustIconNum<RewardItemEx>(&m_itemLst, static_cast<int>(m_boxRewardDataLst.size()), m_tfReward.get(),
                                m_itemReward ? m_itemReward->sceneObject() : nullptr);
    // Both sizes bound the loop, so neither a shorter nor a longer icon list leads to an index
    // past the end of the other.
    for (size_t i = 0; i < m_itemLst.size() && i < m_boxRewardDataLst.size(); ++i) {
        const BoxRewardData& r = m_boxRewardDataLst[i];
        RewardItemEx* icon = m_itemLst[i];
        if (icon == nullptr) continue;
        icon->InitItem(static_cast<uint32_t>(r.RewardID), r.Num, r.ItemType, true, true);
        // A hero shows its kind, not a level.
        if (r.ItemType != static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO)) continue;
        // The cast yields null when the face is of another kind, and the hero adjustments are then
        // skipped while the icon stays as InitItem left it.
        auto* face = dynamic_cast<HeroRewardFace*>(icon->Face(r.ItemType));
        if (HeroItem* hero = face ? face->Hero() : nullptr) {
            // The flag is cleared before the refresh and the level hidden after it, so the level
            // ends up hidden whatever the refresh does to it.
            hero->IsShowLevelText = false;
            hero->RefreshDataByHeroId(static_cast<uint32_t>(r.RewardID));
            hero->SetLevelVisible(false);
        }
    }
    // The quality and description texts sit under this title, so the layout is rebuilt after both
    // have their new content.
    ShopUi::RebuildLayout(m_rectshenPingTitle.get());
}

// ---- preview window

void DrawCardTipsUI::ScriptGenerator() {
    m_tfCommonBg = FindChild("m_tfCommonBg");
    m_tfContent = FindChild("content/m_scrollView/Viewport/m_tfContent");
    m_itemPreview = FindChild("content/m_scrollView/Viewport/m_tfContent/m_itemPreview");
    WidgetUtil::SetActive(m_itemPreview.get(), false);
}

void DrawCardTipsUI::OnCreate() {
    if (!m_tfCommonBg) return;
    if (auto* bg = CreateWidgetByType<CommonPopUpWindowBG>(m_tfCommonBg.get(), true))
        bg->Init(kTextTitle, [this] { Close(); }, CommonPopWindowType::Middle, false);
}

void DrawCardTipsUI::Init(uint32_t poolID) {
    const auto* rows = DrawCardConfigMgr::Instance().GetChouKaPreviewRewardLst(poolID);
    // Without rows the groups are left untouched.
    if (rows == nullptr || rows->empty()) return;
    // A copy: the table's own list stays in its order.
    std::vector<const ResDef::ChouKaPreviewRewardConfig*> sorted;
    // The pointers refer to rows owned by the config table and are used within this call alone.
    for (const auto& row : *rows) sorted.push_back(&*row);
    // Groups with a higher id come first, so ids 1, 3, 2 are shown as 3, 2, 1. Rows sharing an id
    // stay in table order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->CardGroupID > b->CardGroupID; });
    AdjustIconNum<DrawCardPreviewReward>(&m_itemLst, static_cast<int>(sorted.size()), m_tfContent.get(),
                                         m_itemPreview ? m_itemPreview->sceneObject() : nullptr);
    for (size_t i = 0; i < m_itemLst.size() && i < sorted.size(); ++i)
        if (m_itemLst[i]) m_itemLst[i]->UpdateItem(*sorted[i]);
}

}  // namespace KyvGame
