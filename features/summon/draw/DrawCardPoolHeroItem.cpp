/*
 * Shows one hero of a card pool and opens the picture-book detail window for it when the view
 * button is clicked. ScriptGenerator has to find the button before BindMemberProperty can attach
 * the click, and the click works on whatever row the last InitItem stored.
 */
#include "features/summon/draw/DrawCardPoolHeroItem.h"

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "features/heroes/book/HeroPictureBookDetailUI.h"
#include "features/heroes/screens/HeroUiUtil.h"

namespace KyvGame {

void DrawCardPoolHeroItem::ScriptGenerator() {
    m_goModel = HeroUi::ObjectAt(*this, "m_goModel");
    m_imgModel = FindChildComponent<Engine::Image>("m_imgModel");
    m_goHeroTip = HeroUi::ObjectAt(*this, "m_goHeroTip");
    m_imgHeroName = FindChildComponent<Engine::Image>("m_goHeroTip/m_imgHeroName");
    m_imgHeroDescBg = FindChildComponent<Engine::Image>("m_goHeroTip/m_imgHeroDescBg");
    m_textHeroDesc = FindChildComponent<Engine::Text>("m_goHeroTip/m_textHeroDesc");
    m_btnViewHero = FindChildComponent<Engine::Button>("m_btnViewHero");
}

void DrawCardPoolHeroItem::BindMemberProperty() {
    if (m_btnViewHero) m_btnViewHero->onClick.AddListener([this] { OnClickViewHero(); });
}

void DrawCardPoolHeroItem::InitItem(const ResDef::HeroBaseConfig* config, int index) {
    // Only the pointer is kept, so the row must stay alive as long as the card may be clicked. A
    // null row is accepted here, and OnClickViewHero then does nothing.
    m_config = config;
    m_isCenter = index == -1;
    HeroUi::SetActive(m_goHeroTip.get(), m_isUpPool);
}

uint32_t DrawCardPoolHeroItem::ViewStar(const ResDef::HeroBaseConfig& config) {
    const ResDef::HeroGradingConfig* grading = HeroConfigMgr::Instance().GetHeroGradingConfig(config.Grading);
    return grading ? grading->MaxStar : 0;
}

void DrawCardPoolHeroItem::OnClickViewHero() {
    if (m_config != nullptr) HeroPictureBookDetailUI::OpenShowOnly(m_config->HeroID, ViewStar(*m_config));
}

}  // namespace KyvGame
