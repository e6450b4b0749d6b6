#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIWindowBase.h"

namespace ResDef {
class HeroBaseConfig;
class SPHeroConfig;
}  // namespace ResDef

namespace KyvGame {

// The stage badge of an Sp hero's special skill: the stage's icon, coloured once the hero reached it,
// with the stage's two effects behind and in front; a clickable badge opens the special-skill tips.
class HeroSpSkillIconItem : public UIWindowWidget {
public:
    static constexpr int32_t kSpGeniusSkillType = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void UpdateData(const HeroDataEntryPtr& dataEntry, int32_t stage, bool isCanClick);
    void UpdateDefualtData(const ResDef::HeroBaseConfig* heroCfg);
    void SetStage(int32_t stage);
    void SetScale(float scale);
    void SetPos(float x, float y);
    void ShowOrHideEffect(bool show);
    uint32_t GetEffectBack() const { return EffectBackOf(m_shownStage); }
    uint32_t GetEffectFront() const { return EffectFrontOf(m_shownStage); }
    static uint32_t EffectBackOf(uint32_t stage) { return stage >= 1 && stage <= 5 ? 290 + 2 * stage : 0; }
    static uint32_t EffectFrontOf(uint32_t stage) { return stage >= 1 && stage <= 5 ? 291 + 2 * stage : 0; }

    Engine::Ref<Engine::Transform> m_tfEffectBack;
    Engine::Ref<Engine::Transform> m_tfEffectFront;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Button> m_btnClick;
    Engine::Ref<Engine::RectTransform> m_rectTransform;

private:
    void OnClick();

    UIEffectPtr backEffectGo;
    UIEffectPtr frontEffectGo;
    HeroDataEntryPtr m_dataEntry;
    const ResDef::SPHeroConfig* m_spHeroConfig = nullptr;
    uint32_t m_shownStage = 0;
};

}  // namespace KyvGame
