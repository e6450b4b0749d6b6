/*
 * Fills the slots that show the player's heroes and learnt techniques, and the hero rows with
 * their icon and damage figures. ScriptGenerator looks the children up by name, so it has to run
 * before BindMemberProperty, OnCreate and the setters, which use those pointers. The two list
 * widgets hide the template child, size their list with AdjustIconNum and give each slot either a
 * value or the empty one (null or 0). A click on a filled slot hands the slot's position, height
 * and data to a hook in BattleScreensHooks, which may be unset.
 */
#include "features/battle/BattleTeamWidgets.h"

#include <algorithm>
#include <string>

#include "battle/buff/BuffManger.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "engine/ui/RectTransform.h"
#include "features/battle/BattleScreensHooks.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "features/battle/BattleUiUtil.h"
#include "ui/common/UICommonCfg.h"
#include "features/battle/BattleViewHooks.h"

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
    // Without a transform no tip opens at all; with one that is no RectTransform it still opens,
    // with height 0.
    Engine::Transform* t = item.transform();
    if (t == nullptr) return;
    const Engine::Vector3 pos = t->position();
    const Engine::RectTransform* rect = Engine::RectTransform::Of(t);
    open(pos, rect ? rect->rect().height : 0.0f);
}

}  // namespace

void TeamHeroItem::BindMemberProperty() {
    if (m_tfHeroItem) m_heroItemWidget = CreateWidget<BattleHeroItem>(m_tfHeroItem->sceneObject());
    // The listener reads m_heroData at the time of the click, so SetValue can change the hero
    // without binding the button again.
    if (m_btnClick) m_btnClick->onClick.AddListener([this] {
        // The hero is tested again here because it can be destroyed after SetValue stored the
        // pointer.
        if (BattleCore::ActorEntity::IsNullLike(m_heroData) || !BattleScreensHooks::ShowBattleHeroTips) return;
        OpenTipAt(*this, [this](const Engine::Vector3& pos, float height) {
            BattleScreensHooks::ShowBattleHeroTips(pos.x, pos.y, pos.z, height, m_heroData);
        });
    });
}

void TeamHeroItem::SetValue(BattleCore::HeroEntity* data) {
    // A destroyed hero reads as none: an empty frame, and nothing for a tip to open on.
    const bool shown = !BattleCore::ActorEntity::IsNullLike(data);
    m_heroData = shown ? data : nullptr;
    WidgetUtil::SetActive(m_tfHeroItem, shown);
    WidgetUtil::SetActive(m_btnClick, shown);
    WidgetUtil::SetActive(m_imgQuality, !shown);
    // For an empty slot the inner widget keeps its last hero; that stays out of sight because
    // m_tfHeroItem, which it was created on, is hidden above.
    if (shown && m_heroItemWidget) m_heroItemWidget->SetValue(data, true);
}

void BattleTeamWidget::ScriptGenerator() {
    m_tfTeamList = FindChild("m_tfTeamList");
    m_itemTeamHero = BattleUi::ObjectOf(FindChild("m_tfTeamList/m_itemTeamHero"));
}

void BattleTeamWidget::OnCreate() {
    WidgetUtil::SetActive(m_itemTeamHero, false);
    // The heroes are read once, at creation; a hero that joins later does not appear in this
    // widget by itself.
    const std::vector<BattleCore::HeroEntity*> heroes = BattleHeroEntities();
    AdjustIconNum(&m_listHero, kSlots, m_tfTeamList, m_itemTeamHero);
    // With 3 heroes and 5 slots, slots 0 to 2 get a hero and slots 3 and 4 get null, which draws
    // the empty frame. A sixth hero would get no slot.
    for (size_t i = 0; i < m_listHero.size(); ++i)
        if (m_listHero[i]) m_listHero[i]->SetValue(i < heroes.size() ? heroes[i] : nullptr);
}

void TeamEquipItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("mask/m_imgIcon");
    m_imgQuality = FindChildComponent<Engine::Image>("m_imgQuality");
    m_imgTag = FindChildComponent<Engine::Image>("m_imgTag");
    m_textTag = FindChildComponent<Engine::Text>("m_imgTag/m_textTag");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
    m_textBuffStackCount = FindChildComponent<Engine::Text>("m_textBuffStackCount");
}

void TeamEquipItem::BindMemberProperty() {
    if (m_btnClick) m_btnClick->onClick.AddListener([this] {
        // Id 0 is the empty slot. Like the hero slot, this reads the id at click time, so the tip
        // is for the technique set last.
        if (m_bindId == 0 || !BattleScreensHooks::ShowBattleEquipTips) return;
        OpenTipAt(*this, [this](const Engine::Vector3& pos, float height) {
            BattleScreensHooks::ShowBattleEquipTips(pos.x, pos.y, pos.z, height, m_bindId);
        });
    });
}

int32_t TeamEquipItem::HighestStackCount(int32_t buffId) {
    int32_t highest = 0;
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    if (player == nullptr) return 0;
    // Takes the maximum, not the sum: heroes with 2, 5 and 3 stacks give 5. Null heroes and heroes
    // without a buff manager are passed over.
    for (BattleCore::HeroEntity* hero : player->GetHeroList())
        if (hero && hero->BuffMgr) highest = std::max(highest, hero->BuffMgr->GetBuffStackCount(buffId));
    return highest;
}

void TeamEquipItem::SetValue(uint32_t bindId) {
    // Hidden first, so a slot refilled with a technique that has no counter does not go on showing
    // the number of the one before.
    WidgetUtil::SetActive(m_textBuffStackCount, false);
    // Stored before the lookup: an id without a config is still what BindId returns, though its
    // button is hidden.
    m_bindId = bindId;
    const ResDef::GamePlayGongFaCfg* cfg = GamePlaySkillCfgMgr::Instance().GetGongFaCfg(bindId);
    // An empty slot shows neither icon nor button.
    WidgetUtil::SetActive(m_imgIcon, cfg != nullptr);
    WidgetUtil::SetActive(m_btnClick, cfg != nullptr);
    if (cfg == nullptr) return;
    if (m_imgIcon) UICommonCfg::SetSprite(m_imgIcon, std::string(cfg->GongFaIcon));
    if (m_imgQuality) UICommonCfg::SetSprite(m_imgQuality, UICommonCfg::GetItemQualityImgName(cfg->GongFaQuality));
    const std::string tag(cfg->GongFaSmallTag);
    WidgetUtil::SetActive(m_imgTag, !tag.empty());
    if (!tag.empty()) {
        BattleUi::SetText(m_textTag, tag);
        if (m_imgTag) UICommonCfg::SetSprite(m_imgTag, std::string(cfg->GongFaTagIcon));
    }
    // A buff id below 1 means the technique has no stack counter. The number is taken when the
    // slot is set and does not follow later changes of the stacks.
    if (cfg->BuffStackCountBuffID >= 1) {
        WidgetUtil::SetActive(m_textBuffStackCount, true);
        BattleUi::SetText(m_textBuffStackCount, std::to_string(HighestStackCount(cfg->BuffStackCountBuffID)));
    }
}

void BattleEquipWidget::ScriptGenerator() {
    m_tfEquipList = FindChild("m_tfEquipList");
    m_itemTeamEquip = BattleUi::ObjectOf(FindChild("m_tfEquipList/m_itemTeamEquip"));
}

void BattleEquipWidget::OnCreate() {
    WidgetUtil::SetActive(m_itemTeamEquip, false);
    std::vector<uint32_t> learnt;
    // Without a battle player the list stays empty, and the loop below then sets each slot to 0.
    if (BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer()) learnt = player->GetAllSelectSkill();
    AdjustIconNum(&m_listEquip, kSlots, m_tfEquipList, m_itemTeamEquip);
    for (size_t i = 0; i < m_listEquip.size(); ++i)
        if (m_listEquip[i]) m_listEquip[i]->SetValue(i < learnt.size() ? learnt[i] : 0);
}

// ---- hero rows

void HeroDmgItem::ScriptGenerator() {
    m_textTotalDmg = FindChildComponent<Engine::Text>("TotalDmg/m_textTotalDmg");
    m_textSingleDmg = FindChildComponent<Engine::Text>("SingleDmg/m_textSingleDmg");
}

// Hero 0 or a missing player leaves both texts as they were, rather than writing zeros.
void HeroDmgItem::Init(uint32_t heroId) {
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    if (heroId == 0 || player == nullptr) return;
    int64_t total = 0, single = 0;
    player->GetHeroLastDayDmg(heroId, total, single);
    BattleUi::SetText(m_textTotalDmg, std::to_string(total));
    BattleUi::SetText(m_textSingleDmg, std::to_string(single));
}

void BattlePauseHeroItem::ScriptGenerator() {
    m_tfHeroItem = FindChild("m_tfHeroItem");
    m_tfskillContent = FindChild("m_tfskillContent");
    m_itemSkill = BattleUi::ObjectOf(FindChild("m_tfskillContent/m_itemSkill"));
    m_tfDmgNode = FindChild("m_tfDmgNode");
}

void BattlePauseHeroItem::MakeHead(uint32_t heroId) {
    if (heroId == 0) return;
    // The id is kept before the checks below, so CurHeroId tells the hero even when no icon could
    // be made.
    m_curHeroId = heroId;
    if (!BattleViewHooks::CreateHeroHead || m_tfHeroItem == nullptr) return;
    BattleHeroHeadParam param;
    param.heroId = heroId;
    // Counts just the icons the hook reports as made. Nothing here removes an earlier one, so two
    // successful calls for a hero give a HeadCount of 2.
    if (BattleViewHooks::CreateHeroHead(*this, m_tfHeroItem, param)) ++m_heads;
}

void BattlePauseHeroItem::Init(uint32_t heroId, const std::vector<const ResDef::GamePlaySkillCfg*>&, const std::map<uint32_t, int32_t>&) {
    MakeHead(heroId);
}

void BattlePauseHeroItem::Init(uint32_t heroId, BattleCore::BattlePlayer*, const std::vector<const ResDef::GamePlaySkillCfg*>&) {
    MakeHead(heroId);
}

void BattlePauseHeroItem::OnDestroy() {
    // The list holds plain pointers, so clearing it forgets the widgets without deleting them.
    m_skillItems.clear();
    m_curHeroId = 0;
}

}  // namespace KyvGame
