#include "features/heroes/screens/HeroStarUpMaterial.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Item.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

HeroStarUpGridInfo::HeroStarUpGridInfo(int32_t index, const ResDef::HeroStarUpCostEntryCfg& entry)
    : Index(index), Type(static_cast<HeroCostMtType>(entry.Type)), Star(entry.Star), Grading(entry.Grading), CostCnt(entry.CostCnt) {
    std::copy(entry.ReplaceItemIDList.begin(), entry.ReplaceItemIDList.begin() + std::min<size_t>(2, entry.ReplaceItemIDList.size()),
              ReplaceItemIDList.begin());
}

uint32_t HeroStarUpGridInfo::LeftCount() const {
    const size_t picked = HeroNoList.size() + ItemIdList.size();
    return picked >= CostCnt ? 0 : CostCnt - static_cast<uint32_t>(picked);
}

void HeroStarLvUpMtItem::ScriptGenerator() {
    m_tfHero = FindChild("m_tfHero");
    m_imgItem = FindChildComponent<Engine::Image>("m_imgItem");
    m_textNum = FindChildComponent<Engine::Text>("m_textNum");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

void HeroStarLvUpMtItem::BindMemberProperty() {
    if (m_tfHero) m_heroItem = CreateWidgetByType<HeroItem>(m_tfHero.get());
    if (m_btnClick) m_btnClick->onClick.AddListener([this] {
        if (m_onClick) m_onClick(m_gridIndex);
    });
}

void HeroStarLvUpMtItem::RefreshItem(const HeroDataEntryPtr& hero, const HeroStarUpGridInfo& grid,
                                     const ResDef::HeroStarGrowUpConfig*) {
    m_gridIndex = grid.Index;
    const bool item = grid.Type == HeroCostMtType::COST_ITEM;
    HeroUi::SetActive(m_tfHero.get(), !item);
    HeroUi::SetActive(m_imgItem.get(), item);
    if (item) {
        if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(grid.ReplaceItemIDList[0]))
            HeroUi::SetSprite(m_imgItem.get(), goods->IconName_Man);
    } else if (m_heroItem != nullptr && hero) {
        if (grid.Type == HeroCostMtType::COST_SELF) {
            m_heroItem->RefreshData(hero->HeroId, static_cast<int32_t>(grid.Star), std::string(), true, 1.0f,
                                    hero->BaseCfg() ? hero->BaseCfg()->Grading : 0);
        } else {
            m_heroItem->RefreshStar(static_cast<int32_t>(grid.Star));
            m_heroItem->ShowHeroNoProfessionIcon();
        }
    }
    const size_t picked = grid.HeroNoList.size() + grid.ItemIdList.size();
    HeroUi::SetText(m_textNum.get(), std::to_string(picked) + "/" + std::to_string(grid.CostCnt));
}

void DetailSkillItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_tfSpSkillIcon = FindChild("m_tfSpSkillIcon");
}

void DetailSkillItem::BindMemberProperty() {
    if (m_tfSpSkillIcon) m_spBadge = CreateWidgetByType<HeroSpSkillIconItem>(m_tfSpSkillIcon.get());
}

void DetailSkillItem::RefreshData(const HeroDataEntryPtr& hero, int32_t skillIndex, bool isGray, bool isShowName,
                                  bool isShowSpBadge) {
    if (!hero) return;
    m_skill = HeroConfigMgr::Instance().GetUnlockSkillInfoBySkillType(hero->HeroId, static_cast<uint32_t>(skillIndex + 1));
    if (m_skill != nullptr) {
        HeroUi::SetSprite(m_imgIcon.get(), m_skill->SkillIconName);
        HeroUi::SetText(m_textName.get(), m_skill->SkillName);
    }
    HeroUi::SetActive(m_textName.get(), isShowName);
    if (m_imgIcon) WukGame::UISpriteHelper::SetGray(m_imgIcon.get(), isGray);
    HeroUi::SetActive(m_tfSpSkillIcon.get(), isShowSpBadge);
    if (isShowSpBadge && m_spBadge) m_spBadge->UpdateData(hero, static_cast<int32_t>(hero->HeroSpSkillLv), false);
}

}  // namespace KyvGame
