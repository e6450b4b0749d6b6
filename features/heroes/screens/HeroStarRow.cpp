/*
 * Draws a star count as a row of icons cloned from one template image and reused between updates.
 */
#include "features/heroes/screens/HeroStarRow.h"

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "engine/Template.h"
#include "features/heroes/screens/HeroUiUtil.h"

namespace KyvGame {

void HeroStarRow::ScriptGenerator() {
    m_tfStarNode = FindChild("m_tfStarNode");
    m_imgStar = FindChildComponent<Engine::Image>("m_tfStarNode/m_imgStar");
    // The template itself stays hidden; UpdateInfo clones it and switches the clones on.
    HeroUi::SetActive(m_imgStar.get(), false);
}

void HeroStarRow::UpdateInfo(uint32_t showStar) {
    m_shownStar = showStar;
    m_starCfg = HeroConfigMgr::Instance().GetStarQualityCfg(showStar);
    HeroUi::SetActive(m_tfStarNode.get(), m_starCfg != nullptr);
    if (m_starCfg == nullptr || !m_imgStar) return;
    const size_t count = m_starCfg->ShowNum;
    // Clones are added but not removed: going from 5 icons to 3 hides the last two, and 5 again
    // reuses them. A failed clone still takes a place, so the loop ends.
    while (m_stars.size() < count) {
        Engine::SceneObject* copy = Engine::Instantiate(m_imgStar->sceneObject(), m_tfStarNode.get());
        m_stars.emplace_back(copy ? copy->GetComponent<Engine::Image>() : nullptr);
    }
    for (size_t i = 0; i < m_stars.size(); ++i) {
        HeroUi::SetActive(m_stars[i].get(), i < count);
        if (i < count) HeroUi::SetSprite(m_stars[i].get(), m_starCfg->StarIcon);
    }
}

size_t HeroStarRow::StarCount() const {
    size_t n = 0;
    for (const auto& s : m_stars) n += HeroUi::IsActive(s.get()) ? 1 : 0;
    return n;
}

}  // namespace KyvGame
