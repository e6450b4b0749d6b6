/*
 * Shows the roster's star-up plans, lets the player drop some and sends the rest in one request.
 * The window fetches the plans when created, marks them selected and gives the list view a
 * callback that fills a row per index. Window and rows share the plan objects, so a toggle in a
 * row changes the flag the window later reads, and a callback makes the window update its button.
 * Sending collects the flagged plans and closes the window. A second window lays out the heroes
 * named in the server's answer.
 */
#include "features/heroes/screens/HeroOneClickStarUpUI.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/util/StringFormat.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/HeroGrowth.h"
#include "ui/common/CostItem.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

// ---- material icon ----

void HeroOneKeyStarUpHeroItem::ScriptGenerator() {
    m_tfHero = FindChild("m_tfHero");
    m_textUseNum = FindChildComponent<Engine::Text>("m_textUseNum");
}

// The icon is created under the node that ScriptGenerator found, so it has to run after it.
// Without the node, m_hero stays null and Init only sets the text.
void HeroOneKeyStarUpHeroItem::BindMemberProperty() {
    if (m_tfHero) m_hero = CreateWidgetByType<HeroItem>(m_tfHero.get());
}

void HeroOneKeyStarUpHeroItem::Init(uint32_t heroId, uint32_t count) {
    if (m_hero) m_hero->RefreshDataByHeroId(heroId);
    HeroUi::SetText(m_textUseNum.get(), StringFormat::Format("x{0}", count));
}

// ---- plan row ----

void OneClickStarUpItem::ScriptGenerator() {
    m_tfNowStarHero = FindChild("m_tfNowStarHero");
    m_tfNextStarHero = FindChild("m_tfNextStarHero");
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_scrollView");
    m_tfMaterialHeroItem = FindChild("m_scrollView/m_tfMaterialHeroItem");
    m_itemHero = HeroUi::ObjectAt(*this, "m_scrollView/m_tfMaterialHeroItem/m_itemHero");
    // This object is only the pattern that AdjustIconNum receives for the material icons, so it is
    // hidden itself.
    HeroUi::SetActive(m_itemHero.get(), false);
    m_btnSelect = FindChildComponent<Engine::Button>("m_btnSelect");
    m_goSelected = HeroUi::ObjectAt(*this, "m_btnSelect/m_goSelected");
}

void OneClickStarUpItem::BindMemberProperty() {
    if (m_tfNowStarHero) m_nowStarHero = CreateWidgetByType<HeroItem>(m_tfNowStarHero.get());
    if (m_tfNextStarHero) m_nextStarHero = CreateWidgetByType<HeroItem>(m_tfNextStarHero.get());
    if (m_btnSelect) m_btnSelect->onClick.AddListener([this] { OnClickSelectBtn(); });
}

void OneClickStarUpItem::Init(const std::shared_ptr<HeroOneKeyStarUpData>& data, std::function<void()> refreshMain) {
    // The plan and the callback are both replaced before the redraw, so a row filled a second time
    // shows nothing of its earlier plan.
    m_data = data;
    m_refreshMain = std::move(refreshMain);
    RefreshUI();
}

void OneClickStarUpItem::RefreshUI() {
    // Without a plan or its hero the row is left as it was.
    if (!m_data || !m_data->selfHero()) return;
    const HeroDataEntryPtr& hero = m_data->selfHero();
    HeroUi::SetActive(m_goSelected.get(), m_data->IsSelected);
    if (m_nextStarHero) {
        const ResDef::HeroBaseConfig* base = hero->BaseCfg();
        // The preview is built from the id and the star plus one, so a star 1 hero is shown at
        // star 2. The grading falls back to 0 when there is no base config. The level stays the
        // present one and is set separately below.
        m_nextStarHero->RefreshData(hero->HeroId, static_cast<int32_t>(hero->Star + 1), std::string(), true, 1.0f,
                                    base ? base->Grading : 0);
        m_nextStarHero->SetLevelText(hero->HeroLv);
    }
    if (m_nowStarHero) m_nowStarHero->RefreshData(hero);
    const std::vector<std::pair<uint32_t, uint32_t>> show = m_data->GetShowHeroList();
    AdjustIconNum(&m_heroUseList, static_cast<int>(show.size()), m_tfMaterialHeroItem.get(), m_itemHero.get());
    size_t i = 0;
    for (const auto& [heroId, count] : show) {
        // The check covers the case where fewer icons were made than there are material kinds.
        if (i < m_heroUseList.size()) m_heroUseList[i]->Init(heroId, count);
        ++i;
    }
    // Three kinds stay fixed; from four on the row can be scrolled sideways.
    if (m_scrollRect) m_scrollRect->horizontal = static_cast<int>(show.size()) >= m_needScorllNum;
}

void OneClickStarUpItem::OnClickSelectBtn() {
    if (!m_data) return;
    // The flag is flipped on the shared plan before the callback runs, because the window's
    // refresh counts these flags.
    m_data->IsSelected = !m_data->IsSelected;
    RefreshUI();
    if (m_refreshMain) m_refreshMain();
}

// ---- window ----

void HeroOneClickStarUpUI::ScriptGenerator() {
    m_scrollStarUpNode = FindChild("bg/m_scrollStarUpNode");
    m_itemStarUp = HeroUi::ObjectAt(*this, "bg/m_scrollStarUpNode/Content/m_itemStarUp");
    HeroUi::SetActive(m_itemStarUp.get(), false);
    m_btnStarUp = FindChildComponent<Engine::Button>("bg/m_btnStarUp");
    m_hlayCostInfo = FindChild("bg/m_btnStarUp/m_hlayCostInfo");
    m_goEmptyTips = HeroUi::ObjectAt(*this, "bg/m_goEmptyTips");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
}

void HeroOneClickStarUpUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnStarUp) m_btnStarUp->onClick.AddListener([this] { OnClickStarUpBtn(); });
    // The button's cost row gets a widget and no cost.
    if (m_hlayCostInfo) CreateWidgetByType<CostItem>(m_hlayCostInfo.get(), false);
}

void HeroOneClickStarUpUI::OnCreate() {
    m_heroList = HeroRoleData::RosterOrEmpty().GetHeroOneKeyStarUpList();
    // This comes before the list is set up, since the rows draw their tick from the flag.
    for (const auto& plan : m_heroList) plan->IsSelected = true;
    if (m_scrollStarUpNode) {
        m_list = CreateWidget<UIRecycleListViewWidget<OneClickStarUpItem>>(m_scrollStarUpNode->sceneObject());
        if (m_list && m_list->LoopRectView())
            m_list->LoopRectView()->InitListView(static_cast<int>(m_heroList.size()),
                                                 [this](Engine::LoopListView*, int index) { return BuildRow(index); });
    }
    RefreshUI();
}

// With the list empty, BuildRow answers null for any index.
void HeroOneClickStarUpUI::OnDestroy() { m_heroList.clear(); }

Engine::LoopListViewItem* HeroOneClickStarUpUI::BuildRow(int index) {
    // Null tells the list view that there is no row for this index.
    if (index < 0 || index >= static_cast<int>(m_heroList.size()) || m_list == nullptr) return nullptr;
    OneClickStarUpItem* row = m_list->CreateItem(m_itemStarUp.get());
    if (row == nullptr) return nullptr;
    row->UpdateItem(index);
    // The row gets the window's own plan object, not a copy, and a callback that refreshes the
    // button after a toggle.
    row->Init(m_heroList[static_cast<size_t>(index)], [this] { RefreshUI(); });
    return row->LoopItem();
}

// Looks only through the rows the list view holds at present, so null can also mean that the plan
// has no row built.
OneClickStarUpItem* HeroOneClickStarUpUI::RowAt(int index) const {
    if (m_list == nullptr) return nullptr;
    for (OneClickStarUpItem* row : m_list->GetItemList())
        if (row != nullptr && row->Index() == index) return row;
    return nullptr;
}

void HeroOneClickStarUpUI::RefreshUI() {
    const bool any = !m_heroList.empty();
    HeroUi::SetActive(m_goEmptyTips.get(), !any);
    HeroUi::SetActive(m_btnStarUp.get(), any);
    // none_of is true for an empty list, so the flag is also set when there are no plans; the
    // button is hidden then.
    m_buttonGrey = std::none_of(m_heroList.begin(), m_heroList.end(), [](const auto& p) { return p->IsSelected; });
    if (m_btnStarUp) WukGame::UISpriteHelper::SetGray(m_btnStarUp.get(), m_buttonGrey);
}

void HeroOneClickStarUpUI::OnClickStarUpBtn() {
    std::vector<std::shared_ptr<HeroOneKeyStarUpData>> selected;
    for (const auto& plan : m_heroList)
        if (plan->IsSelected) selected.push_back(plan);
    // The grey look does not stop the press from arriving, so an empty selection ends here and the
    // window stays open.
    if (selected.empty()) return;
    HeroNetMgr::Instance().HeroOneKeyStarUpReq(selected);
    Close();
}

// ---- congratulation ----

void OneClickStarUpCongratUI::ScriptGenerator() {
    m_tfScrollView = FindChild("m_tfScrollView");
    m_tfRewardNode = FindChild("m_tfScrollView/m_tfRewardNode");
}

void OneClickStarUpCongratUI::OnCreate() {
    SetModalAlphaManually(kModalAlpha);
    HeroUi::PlaySound(kSysSoundJueSeShengXing);
}

void OneClickStarUpCongratUI::Init(const std::shared_ptr<net::CSHeroOneKeyStarUpRes>& res) {
    if (!res) return;
    // The count comes from the server's answer and is capped at the array's size, so the loop
    // cannot read past the end.
    const size_t n = std::min<size_t>(res->HeroIDCnt, res->HeroIDList.size());
    AdjustIconNum(&m_heroItems, static_cast<int>(n), m_tfRewardNode.get());
    for (size_t i = 0; i < m_heroItems.size() && i < n; ++i) m_heroItems[i]->RefreshDataByHeroId(res->HeroIDList[i]);
    // Up to five heroes move the scroll area to the fixed height, keeping its x. With six or more
    // the template's position stays.
    if (n <= kFewHeroes) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_tfScrollView.get())) {
            Engine::Vector2 pos = rect->anchoredPosition();
            pos.y = kFewHeroesY;
            rect->SetAnchoredPosition(pos);
        }
    }
}

}  // namespace KyvGame
