#include "features/heroes/screens/HeroPlanPageItem.h"

#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroUiUtil.h"

namespace KyvGame {

void HeroPlanPageItem::ScriptGenerator() {
    m_tfHero = FindChild("m_tfHero");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    Engine::Transform* fight = FindChild("m_goFight");
    m_goFight = fight ? fight->sceneObject() : nullptr;
    m_tfRedNode = FindChild("m_tfRedNode");
}

void HeroPlanPageItem::BindMemberProperty() {
    if (m_tfHero) m_heroItem = CreateWidgetByType<HeroItem>(m_tfHero.get());
    BindClickEvent([this](UILoopItemWidget*) {
        if (m_canClick && m_onClick) m_onClick(this);
    });
}

void HeroPlanPageItem::UpdateItemInfo(const HeroDataEntryPtr& entry, bool showFight, bool) {
    m_dataEntry = entry;
    if (!entry) return;
    if (m_heroItem) m_heroItem->RefreshData(entry);
    HeroUi::SetText(m_textName.get(), entry->Name);
    HeroUi::SetActive(m_goFight.get(), showFight && entry->IsFight);
}

void HeroPlanPageItem::SetRedNodeActive(bool on) { HeroUi::SetActive(m_tfRedNode.get(), on); }

}  // namespace KyvGame
