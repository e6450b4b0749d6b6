/*
 * Lists the picture book's heroes in groups by grading, with tabs that filter by profession.
 * Showing the page, choosing a tab and a change of the collection data or the player's heroes all
 * lead to one refresh, which picks the gradings that have heroes, fits the number of group widgets
 * to them and has each group fill its own items. An item reads its collection entry to decide on
 * the reward button and the red point, and a click opens the detail window with the same quality
 * and profession filter.
 */
#include "features/heroes/book/HeroPictureBookPage.h"

#include <algorithm>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/book/HeroPictureBookDetailUI.h"
#include "features/heroes/book/HeroPictureBookNetMgr.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/HeroData.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

void Rebuild(Engine::Transform* t) {
    if (auto* rect = Engine::RectTransform::Of(t)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

void HeroPictureBookAttrTab::ScriptGenerator() {
    m_icon = FindChildComponent<Engine::Image>("m_icon");
    m_goOn = HeroUi::ObjectAt(*this, "m_goOn");
}

void HeroPictureBookAttrTab::SetOn(bool on) {
    m_on = on;
    HeroUi::SetActive(m_goOn.get(), on);
}

void HeroPictureBookItem::ScriptGenerator() {
    m_tfHero = FindChild("m_tfHero");
    m_goNotCollect = HeroUi::ObjectAt(*this, "m_goNotCollect");
    m_goRed = HeroUi::ObjectAt(*this, "m_goRed");
    m_btnReward = FindChildComponent<Engine::Button>("m_btnReward");
}

void HeroPictureBookItem::BindMemberProperty() {
    // The effect widget sits on the red point's object and is made before the red point effect,
    // which takes its sorting layer from it.
    if (m_goRed) m_activeEffWidget = CreateWidget<WukGame::UIEffectWidget>(m_goRed.get());
    // The hero id is read at the click and not when the listener is added, so an item reused for
    // another hero claims that hero's reward.
    if (m_btnReward) m_btnReward->onClick.AddListener([this] { HeroPictureBookNetMgr::Instance().ReqHeroPictureBookFirstActive(m_heroId); });
}

// Can run again on the same item at each refresh: the hero widget and the red point effect are
// made once and kept, while the entry and all visible states are set anew.
void HeroPictureBookItem::InitItem(uint32_t heroID, int32_t quality, int32_t attrID) {
    m_heroId = heroID;
    m_curQuality = quality;
    m_attrID = attrID;
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroID);
    const ResDef::HeroGradingConfig* grading = base ? HeroConfigMgr::Instance().GetHeroGradingConfig(base->Grading) : nullptr;
    m_heroDataEntry = std::make_shared<HeroDataEntry>();
    // The entry describes the hero at level 1 whether or not the player owns it. Without a base or
    // grading configuration the star falls back to 0.
    m_heroDataEntry->UpdateNoActiveHero(heroID, 1, grading ? grading->InitStar : 0, false);
    if (m_heroItem == nullptr && m_tfHero) m_heroItem = CreateWidgetByType<HeroPlanPageItem>(m_tfHero.get());
    if (m_heroItem) {
        // The hero at its grading's first star, named, without level or fight mark.
        m_heroItem->UpdateItemInfo(heroID, m_heroDataEntry->Star, 0, true, false);
        m_heroItem->SetCanClick(false);
    }
    const net::CSHeroTuJianEntry* entry = HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(heroID);
    HeroUi::SetActive(m_goNotCollect.get(), entry == nullptr);
    // An uncollected hero has no entry and so no reward; a collected one keeps the button until
    // its award is marked as claimed.
    const bool reward = entry != nullptr && entry->FirstActiveAward != HeroPictureBookDataMgr::kAwardClaimed;
    HeroUi::SetActive(m_btnReward.get(), reward);
    // Either reason is enough: a hero whose first reward is claimed still shows the point while a
    // further row can be activated.
    const bool red = reward || HeroPictureBookDataMgr::Instance().CheckTuJianHasCanActiveComposeLv(heroID);
    HeroUi::SetActive(m_goRed.get(), red);
    // The red point's effect is made once, the first time the point shows.
    if (red && !m_redPointEffect && m_goRed)
        m_redPointEffect = CreateUIEffect(kRedPointEffect, m_goRed->transform(), m_activeEffWidget ? m_activeEffWidget->SortingLayer() : nullptr);
    BindClickEvent([](HeroPictureBookItem* item) { item->OnClickItem(); });
}

void HeroPictureBookItem::SetScroll(Engine::ScrollRect* scrollRect) {
    if (m_activeEffWidget == nullptr || scrollRect == nullptr) return;
    m_activeEffWidget->SetScrollRect(scrollRect);
    // The sorting layer is reset after the scroll view is set, so the order of the two calls
    // matters.
    m_activeEffWidget->ResetSortingLayer();
}

void HeroPictureBookItem::OnClickItem() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window arrives later, so the callback holds copies of the quality and profession and
    // shares the entry. It doesn't use the item, which may show another hero or be gone by then.
    mgr->ShowWindowAsync<HeroPictureBookDetailUI>(
        [quality = m_curQuality, attr = m_attrID, entry = m_heroDataEntry](HeroPictureBookDetailUI* ui) {
            if (ui) ui->InitUI(quality, attr, entry, false);
        });
}

void HeroPictureBookQualityGroup::ScriptGenerator() {
    m_imgTitleBg = FindChildComponent<Engine::Image>("m_imgTitleBg");
    m_textTitle = FindChildComponent<Engine::Text>("m_imgTitleBg/m_textTitle");
    m_tfItemRoot = FindChild("m_tfItemRoot");
    m_itemHero = HeroUi::ObjectAt(*this, "m_tfItemRoot/m_itemHero");
}

void HeroPictureBookQualityGroup::UpdateGroup(int32_t quality, int32_t attrID) {
    m_quality = quality;
    HeroUi::SetActive(m_itemHero.get(), false);
    HeroUi::SetSprite(m_imgTitleBg.get(), UICommonCfg::GetHeroQualityTuJianTitleBg(quality));
    HeroUi::SetText(m_textTitle.get(), G::R(kTextTitle, UICommonCfg::GetHeroQualityTitle(quality)));
    // The title colour is itself a text entry, found at the base id plus the quality: quality 5
    // reads base + 5.
    if (m_textTitle) m_textTitle->SetColor(UICommonCfg::ParseColor(TextConfigMgr::Instance().GetText(kTextColourBase + quality)));
    std::vector<uint32_t> heroes = HeroConfigMgr::Instance().GetTuJianHeroIDListByQuality(quality, attrID);
    // Sorted by the detail window's own rule, so the items stand by profession and then by hero
    // id.
    HeroPictureBookDetailUI::SortList(heroes);
    AdjustIconNum(&m_items, static_cast<int>(heroes.size()), m_tfItemRoot.get(), m_itemHero.get());
    // The index is held below both sizes, so neither list is read past its end if the widget count
    // differs from the hero count.
    for (size_t i = 0; i < m_items.size() && i < heroes.size(); ++i)
        if (m_items[i]) m_items[i]->InitItem(heroes[i], quality, attrID);
    // The inner root is laid out before the group, whose size can then take in the new item rows.
    Rebuild(m_tfItemRoot.get());
    Rebuild(transform());
}

void HeroPictureBookQualityGroup::SetScroll(Engine::ScrollRect* scrollRect) {
    for (HeroPictureBookItem* item : m_items)
        if (item) item->SetScroll(scrollRect);
}

void HeroPictureBookPage::ScriptGenerator() {
    m_tfTab = FindChild("m_tfTab");
    m_goAll = HeroUi::ObjectAt(*this, "m_tfTab/m_goAll");
    m_itemTab = HeroUi::ObjectAt(*this, "m_tfTab/m_itemTab");
    m_scrollView = FindChildComponent<Engine::ScrollRect>("m_scrollView");
    m_tfContent = FindChild("m_scrollView/Viewport/m_tfContent");
    m_itemGroup = HeroUi::ObjectAt(*this, "m_scrollView/Viewport/m_tfContent/m_itemGroup");
}

void HeroPictureBookPage::RegisterEvent() {
    AddUIEvent(IHeroUI_Event::OnTuJianDataChange(), [this] { RefreshPage(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { RefreshPage(); });
}

void HeroPictureBookPage::OnCreate() {
    HeroUi::SetActive(m_itemTab.get(), false);
    HeroUi::SetActive(m_itemGroup.get(), false);
    if (m_goAll) {
        m_switchAll = CreateWidget<HeroPictureBookAttrTab>(m_goAll.get());
        if (m_switchAll) {
            m_switchAll->ClickSoundName = kTabClickSound;
            m_switchAll->BindClickEvent([this](HeroPictureBookAttrTab* t) { OnClickTab(t); });
        }
    }
}

// Each showing starts unfiltered. The filter is cleared before the tabs are built because they
// take their lit state from it.
void HeroPictureBookPage::OnPageShowed(int, int) {
    m_curAttrType = 0;
    if (m_switchAll) m_switchAll->SetOn(true);
    InitRaceTabNode();
    RefreshPage();
}

void HeroPictureBookPage::InitRaceTabNode() {
    const std::vector<const ResDef::AttrDataConfig*> rows = AttrDataConfigMgr::Instance().GetShowAttrCfg();
    AdjustIconNum(&m_attrTabItemList, static_cast<int>(rows.size()), m_tfTab.get(), m_itemTab.get());
    for (size_t i = 0; i < m_attrTabItemList.size() && i < rows.size(); ++i) {
        HeroPictureBookAttrTab* tab = m_attrTabItemList[i];
        if (tab == nullptr) continue;
        tab->Row = rows[i];
        tab->ClickSoundName = kTabClickSound;
        HeroUi::SetSprite(tab->m_icon.get(), rows[i]->smallIcon);
        // At filter 0 a profession tab with a non-zero id stays dark, and the all tab is lit
        // instead.
        tab->SetOn(static_cast<int32_t>(rows[i]->AttrID) == m_curAttrType);
        tab->BindClickEvent([this](HeroPictureBookAttrTab* t) { OnClickTab(t); });
    }
}

void HeroPictureBookPage::OnClickTab(HeroPictureBookAttrTab* tab) {
    if (tab == nullptr) return;
    // The all tab carries no row.
    const bool all = tab->Row == nullptr;
    m_curAttrType = all ? 0 : static_cast<int32_t>(tab->Row->AttrID);
    if (m_switchAll) m_switchAll->SetOn(all);
    // For the all tab no entry of this list matches, so every profession tab goes dark.
    for (HeroPictureBookAttrTab* t : m_attrTabItemList)
        if (t) t->SetOn(t == tab);
    RefreshPage();
}

// Returns the gradings with at least one picture-book hero of the profession, highest first; 0
// accepts any profession. Heroes of gradings 3 and 5 give {5, 3}, so the page doesn't create empty
// groups.
std::vector<int32_t> HeroPictureBookPage::ShownQualities(int32_t attrID) {
    std::vector<int32_t> out;
    const auto& rows = HeroConfigMgr::Instance().GetTuJianAllCfgDic();
    for (int32_t q = 8; q >= 1; --q) {
        const bool any = std::any_of(rows.begin(), rows.end(), [&](const auto& kv) {
            const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(kv.first);
            // A picture-book hero without a base configuration is skipped, and so are gradings
            // outside 1 to 8.
            return base && static_cast<int32_t>(base->Grading) == q && (attrID == 0 || static_cast<int32_t>(base->ProfessionID) == attrID);
        });
        if (any) out.push_back(q);
    }
    return out;
}

void HeroPictureBookPage::RefreshPage() {
    m_curShowQualityList = ShownQualities(m_curAttrType);
    AdjustIconNum(&m_groupItemList, static_cast<int>(m_curShowQualityList.size()), m_tfContent.get(), m_itemGroup.get());
    for (size_t i = 0; i < m_groupItemList.size() && i < m_curShowQualityList.size(); ++i)
        if (m_groupItemList[i]) {
            m_groupItemList[i]->UpdateGroup(m_curShowQualityList[i], m_curAttrType);
            // Set after the group is filled, because the group hands the scroll view on to the
            // items it has at that moment.
            m_groupItemList[i]->SetScroll(m_scrollView.get());
        }
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // The callback runs after a delay and uses this page, so it first checks through the weak
    // token that the page still exists.
    std::weak_ptr<const void> alive = LivenessToken();
    // The content is laid out again once the groups have settled. Storing the timer in the member
    // ties it to the page and replaces the one from an earlier refresh.
    m_layoutTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("HeroPictureBookPageTimer", kLayoutDelay, [this, alive] {
                                        if (!alive.expired()) Rebuild(m_tfContent.get());
                                    }));
}

}  // namespace KyvGame
