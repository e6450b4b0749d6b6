#pragma once

// A pool's hero card: the hero's picture, a rate-up tip and the view button, which shows the hero in
// the picture-book detail window (show-only, at its grading's highest star).

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindowBase.h"

namespace ResDef {
class HeroBaseConfig;
}

namespace KyvGame {

class DrawCardPoolHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    // index -1 is the pool's centre hero. The tip needs a rate-up row, which no pool gives yet.
    void InitItem(const ResDef::HeroBaseConfig* config, int index);
    void OnClickViewHero();
    // The star the view shows: the highest of the hero's grading, 0 without a grading row.
    static uint32_t ViewStar(const ResDef::HeroBaseConfig& config);

    bool IsCenter() const { return m_isCenter; }
    const ResDef::HeroBaseConfig* Config() const { return m_config; }

    Engine::Ref<Engine::SceneObject> m_goModel, m_goHeroTip;
    Engine::Ref<Engine::Image> m_imgModel, m_imgHeroName, m_imgHeroDescBg;
    Engine::Ref<Engine::Text> m_textHeroDesc;
    Engine::Ref<Engine::Button> m_btnViewHero;

private:
    const ResDef::HeroBaseConfig* m_config = nullptr;
    bool m_isCenter = false;
    bool m_isUpPool = false;
};

}  // namespace KyvGame
