/*
 * Shows hero cards of which at most one is chosen, and keeps the chosen hero's id in the window.
 * AddHeroItem clones a card from the hidden template, fills it by hero id and routes its click
 * back to OnClickHeroItem, which moves the selection mark and the stored id together. An id of 0
 * means nothing is chosen, and both the confirm button and the lookup of the current card rely on
 * that.
 */
#include "features/summon/uppool/UpPoolSelectHeroUI.h"

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/shop/ShopUtil.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

void UpPoolSelectHeroItem::ScriptGenerator() {
    m_itemHero = ShopUi::ObjectOf(FindChild("Hero/m_itemHero"));
    m_textHeroName = FindChildComponent<Engine::Text>("Image/m_textHeroName");
    m_goSelectMask = ShopUi::ObjectOf(FindChild("m_goSelectMask"));
    m_textNoActive = FindChildComponent<Engine::Text>("m_textNoActive");
    m_goLock = ShopUi::ObjectOf(FindChild("m_goLock"));
}

void UpPoolSelectHeroItem::BindMemberProperty() {
    if (m_itemHero) m_heroItem = CreateWidgetByType<HeroItem>(m_itemHero->transform(), true);
    // The card shows the hero's kind: its level stays hidden through every refresh.
    if (m_heroItem) {
        m_heroItem->IsShowLevelText = false;
        m_heroItem->SetLevelVisible(false);
    }
}

void UpPoolSelectHeroItem::InitItem(uint32_t heroId) {
    HeroID = heroId;
    HeroCfg = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
    const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    // The roster's highest-star copy of the hero comes first; the not-active entry is asked for
    // only when there is none. The notice text therefore appears only when both lookups come back
    // empty, and the hero card is then left unfilled while the name still comes from config.
    HeroDataEntryPtr entry = roster.GetMaxStarDataEntryByID(heroId);
    if (!entry) entry = roster.GetNoActiveHeroDataEntry(heroId);
    WidgetUtil::SetActive(m_textNoActive.get(), !entry);
    if (m_heroItem && entry) m_heroItem->RefreshData(entry);
    if (HeroCfg) ShopUi::SetText(m_textHeroName.get(), HeroCfg->Name);
    RefreshImg();
}

void UpPoolSelectHeroItem::SetSelectState(bool select) {
    IsSelect = select;
    RefreshImg();
}

void UpPoolSelectHeroItem::RefreshImg() {
    WidgetUtil::SetActive(m_goLock.get(), IsLock);
    // A lock hides the selection mark even when IsSelect is true, so the two overlays are never on
    // together.
    WidgetUtil::SetActive(m_goSelectMask.get(), !IsLock && IsSelect);
}

void UpPoolSelectHeroUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("root/m_btnClose");
    m_btnConfirm = FindChildComponent<Engine::Button>("root/m_btnConfirm");
    m_tfWishPool = FindChild("root/m_tfWishPool");
    m_tfRaceTabNode = FindChild("root/m_tfWishPool/m_tfRaceTabNode");
    if (Engine::Transform* all = FindChild("root/m_tfWishPool/m_tfRaceTabNode/m_switchAll"))
        m_switchAll = CreateWidget<SwitchTabItem>(all->sceneObject());
    m_itemRaceHeroTab = ShopUi::ObjectOf(FindChild("root/m_tfWishPool/m_tfRaceTabNode/m_itemRaceHeroTab"));
    m_tfHeroContent = FindChild("root/m_tfWishPool/Scroll View/Viewport/m_tfHeroContent");
    m_itemHero = ShopUi::ObjectOf(FindChild("root/m_tfWishPool/Scroll View/Viewport/m_tfHeroContent/m_itemHero"));
    WidgetUtil::SetActive(m_itemHero.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirmBtn(); });
}

void UpPoolSelectHeroUI::InitUI(const ResDef::BootyPoolConfig*) {}

void UpPoolSelectHeroUI::OnClickCloseBtn() { Close(); }

void UpPoolSelectHeroUI::OnClickConfirmBtn() {
    if (m_cacheBoxCfg != nullptr && m_selectHeroID != 0) Close();
}

// Clicking the chosen card again clears the choice. With hero 7 chosen, a click on hero 9 unmarks
// 7, marks 9 and stores 9; a second click on 9 stores 0.
void UpPoolSelectHeroUI::OnClickHeroItem(UpPoolSelectHeroItem* item) {
    if (item == nullptr) return;
    if (item->IsSelect) {
        item->SetSelectState(false);
        m_selectHeroID = 0;
        return;
    }
    // The old card is found through the stored id, so this has to run before m_selectHeroID is
    // overwritten, or two cards would stay marked.
    if (UpPoolSelectHeroItem* cur = GetCurSelectHeroItem(m_selectHeroID)) cur->SetSelectState(false);
    item->SetSelectState(true);
    m_selectHeroID = item->HeroID;
}

UpPoolSelectHeroItem* UpPoolSelectHeroUI::GetCurSelectHeroItem(uint32_t heroId) const {
    if (m_selectHeroID == 0) return nullptr;
    for (UpPoolSelectHeroItem* item : m_heroItemList)
        if (item && item->HeroID == heroId) return item;
    return nullptr;
}

UpPoolSelectHeroItem* UpPoolSelectHeroUI::AddHeroItem(uint32_t heroId) {
    if (!m_itemHero || !m_tfHeroContent) return nullptr;
    UpPoolSelectHeroItem* item = CreateWidgetByTemplate<UpPoolSelectHeroItem>(m_itemHero.get(), m_tfHeroContent.get(), true);
    if (item == nullptr) return nullptr;
    item->InitItem(heroId);
    // The callback captures the window itself, so a card must not be clicked after its window is
    // gone.
    item->BindClickEvent([this](UpPoolSelectHeroItem* self) { OnClickHeroItem(self); });
    m_heroItemList.push_back(item);
    return item;
}

}  // namespace KyvGame
