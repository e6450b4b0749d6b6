#include "features/battle/BattleTeamWidgets.h"

#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "engine/ui/RectTransform.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleUiUtil.h"

namespace KyvGame {

void TeamHeroItem::ScriptGenerator() {
    m_tfHeroItem = FindChild("m_tfHeroItem");
    m_imgQuality = FindChildComponent<Engine::Image>("m_imgQuality");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

namespace {

// Where the tip goes: the item's world position and its height.
template <class F>
void OpenTipAt(UIWindowWidget& item, F&& open) {
    Engine::Transform* t = item.transform();
    if (t == nullptr) return;
    const Engine::Vector3 pos = t->position();
    const Engine::RectTransform* rect = Engine::RectTransform::Of(t);
    open(pos, rect ? rect->rect().height : 0.0f);
}

}  // namespace

void TeamHeroItem::BindMemberProperty() {
    if (m_tfHeroItem) m_heroItemWidget = CreateWidget<BattleHeroItem>(m_tfHeroItem->sceneObject());
    if (m_btnClick) m_btnClick->onClick.AddListener([this] {
        if (m_heroData == nullptr || !BattleScreensHooks::ShowBattleHeroTips) return;
        OpenTipAt(*this, [this](const Engine::Vector3& pos, float height) {
            BattleScreensHooks::ShowBattleHeroTips(pos.x, pos.y, pos.z, height, m_heroData);
        });
    });
}

void TeamHeroItem::SetValue(BattleCore::HeroEntity* data) {
    m_heroData = data;
    const bool shown = data != nullptr;
    WidgetUtil::SetActive(m_tfHeroItem, shown);
    WidgetUtil::SetActive(m_btnClick, shown);
    WidgetUtil::SetActive(m_imgQuality, !shown);
    if (shown && m_heroItemWidget) m_heroItemWidget->SetValue(data, true);
}

void BattleTeamWidget::ScriptGenerator() {
    m_tfTeamList = FindChild("m_tfTeamList");
    m_itemTeamHero = BattleUi::ObjectOf(FindChild("m_tfTeamList/m_itemTeamHero"));
}

void BattleTeamWidget::OnCreate() {
    WidgetUtil::SetActive(m_itemTeamHero, false);
    const std::vector<BattleCore::HeroEntity*> heroes = BattleHeroEntities();
    AdjustIconNum(&m_listHero, kSlots, m_tfTeamList, m_itemTeamHero);
    for (size_t i = 0; i < m_listHero.size(); ++i)
        if (m_listHero[i]) m_listHero[i]->SetValue(i < heroes.size() ? heroes[i] : nullptr);
}

void TeamEquipItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("mask/m_imgIcon");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
    m_textBuffStackCount = FindChildComponent<Engine::Text>("m_textBuffStackCount");
}

void TeamEquipItem::BindMemberProperty() {
    if (m_btnClick) m_btnClick->onClick.AddListener([this] {
        if (m_bindId == 0 || !BattleScreensHooks::ShowBattleEquipTips) return;
        OpenTipAt(*this, [this](const Engine::Vector3& pos, float height) {
            BattleScreensHooks::ShowBattleEquipTips(pos.x, pos.y, pos.z, height, m_bindId);
        });
    });
}

void TeamEquipItem::SetValue(uint32_t bindId) {
    WidgetUtil::SetActive(m_textBuffStackCount, false);
    m_bindId = bindId;
    // An empty slot shows neither icon nor button.
    WidgetUtil::SetActive(m_imgIcon, bindId != 0);
    WidgetUtil::SetActive(m_btnClick, bindId != 0);
}

void BattleEquipWidget::ScriptGenerator() {
    m_tfEquipList = FindChild("m_tfEquipList");
    m_itemTeamEquip = BattleUi::ObjectOf(FindChild("m_tfEquipList/m_itemTeamEquip"));
}

void BattleEquipWidget::OnCreate() {
    WidgetUtil::SetActive(m_itemTeamEquip, false);
    std::vector<uint32_t> learnt;
    if (BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer()) learnt = player->GetAllSelectSkill();
    AdjustIconNum(&m_listEquip, kSlots, m_tfEquipList, m_itemTeamEquip);
    for (size_t i = 0; i < m_listEquip.size(); ++i)
        if (m_listEquip[i]) m_listEquip[i]->SetValue(i < learnt.size() ? learnt[i] : 0);
}

}  // namespace KyvGame
