/*
 * Shows a hero's special skill at one stage, with an effect behind and in front of the icon.
 * UpdateData ties the icon to an owned hero and remembers the entry and the stage row, which
 * OnClick later passes to the tips hook. UpdateDefualtData and SetStage change only the look, so
 * an icon that never had UpdateData ignores clicks.
 */
#include "features/heroes/screens/HeroSpSkillIconItem.h"

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "core/app/DLogger.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

void HeroSpSkillIconItem::ScriptGenerator() {
    m_tfEffectBack = FindChild("m_tfEffectBack");
    m_tfEffectFront = FindChild("m_tfEffectFront");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
    m_rectTransform = rectTransform();
}

void HeroSpSkillIconItem::BindMemberProperty() {
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClick(); });
}

void HeroSpSkillIconItem::UpdateData(const HeroDataEntryPtr& dataEntry, int32_t stage, bool isCanClick) {
    m_dataEntry = dataEntry;
    HeroUi::SetActive(m_btnClick.get(), isCanClick);
    if (dataEntry == nullptr) return;
    // A negative stage is looked up as stage 0, since the cast would otherwise turn it into a huge
    // number.
    const ResDef::SPHeroConfig* row =
        HeroConfigMgr::Instance().GetHeroSpSkillCfgByStage(dataEntry->HeroId, static_cast<uint32_t>(std::max(stage, 0)));
    if (row == nullptr) return;
    m_spHeroConfig = row;
    // The old effects go before new ones are made, or each refresh of a reused icon would stack
    // another pair. The pointers are cleared because an effect id of 0 creates nothing in their
    // place.
    DestroyUIEffect(backEffectGo);
    DestroyUIEffect(frontEffectGo);
    backEffectGo = nullptr;
    frontEffectGo = nullptr;
    m_shownStage = row->HeroJieJi;
    if (const uint32_t back = EffectBackOf(row->HeroJieJi)) backEffectGo = CreateUIEffect(back, m_tfEffectBack.get(), nullptr);
    if (const uint32_t front = EffectFrontOf(row->HeroJieJi)) frontEffectGo = CreateUIEffect(front, m_tfEffectFront.get(), nullptr);
    // Grey means not reached yet: with skill level 2, the row of stage 3 is grey and hides its
    // effects, while the row of stage 2 is lit.
    const bool gray = dataEntry->HeroSpSkillLv < row->HeroJieJi;
    ShowOrHideEffect(!gray);
    // Stage 0 or below has no lit picture and borrows the grey one of stage 1.
    const std::string icon = stage > 0 ? UICommonCfg::GetSpSkillIconByStage(static_cast<int>(row->HeroJieJi), gray)
                                       : UICommonCfg::GetSpSkillIconByStage(1, true);
    HeroUi::SetSprite(m_imgIcon.get(), icon);
}

void HeroSpSkillIconItem::UpdateDefualtData(const ResDef::HeroBaseConfig* heroCfg) {
    // A hero without a stage 1 row has no special skill to show, so the icon is left as it was.
    if (heroCfg == nullptr || HeroConfigMgr::Instance().GetHeroSpSkillCfgByStage(heroCfg->HeroID, 1) == nullptr) return;
    ShowOrHideEffect(false);
    HeroUi::SetSprite(m_imgIcon.get(), UICommonCfg::GetSpSkillIconByStage(1, true));
}

void HeroSpSkillIconItem::SetStage(int32_t stage) {
    if (stage <= 0) return;
    // Always the lit picture, whatever level a hero has, and the effects are not touched.
    HeroUi::SetSprite(m_imgIcon.get(), UICommonCfg::GetSpSkillIconByStage(stage, false));
}

void HeroSpSkillIconItem::SetScale(float scale) { HeroUi::SetScale(transform(), scale); }

void HeroSpSkillIconItem::SetPos(float x, float y) {
    if (m_rectTransform) m_rectTransform->SetAnchoredPosition(Engine::Vector2{x, y});
}

void HeroSpSkillIconItem::ShowOrHideEffect(bool show) {
    HeroUi::SetActive(m_tfEffectBack.get(), show);
    HeroUi::SetActive(m_tfEffectFront.get(), show);
}

void HeroSpSkillIconItem::OnClick() {
    if (m_dataEntry == nullptr) return;
    const ResDef::SkillLvUpConfig* skill =
        HeroConfigMgr::Instance().GetUnlockSkillInfoBySkillType(m_dataEntry->HeroId, kSpGeniusSkillType);
    Engine::Vector3 pos = transform() ? transform()->position() : Engine::Vector3{};
    pos.y += 0.5f;
    // Without a stage row the hook gets 0, which it reads as every stage after the first.
    const uint32_t stage = m_spHeroConfig ? m_spHeroConfig->HeroJieJi : 0;
    if (HeroScreenHooks::ShowSpGeniusTips) {
        HeroScreenHooks::ShowSpGeniusTips(m_dataEntry.get(), pos, skill, stage);
    } else {
        DLogger::Info("special-skill tips of hero {0} stage {1}: no tips window yet", m_dataEntry->HeroId, stage);
    }
}

}  // namespace KyvGame
