#pragma once

// The star row of heroes, treasures and hero materials: a star level of the star-quality table drawn as
// a row of stars, or in its compact form (one star with a number).
//
//   auto* stars = owner->CreateWidgetByType<StarItemGroup>(parent);
//   StarItemShowParam p;  p.ShowStar = 5;  p.ChildAlignment = Engine::TextAnchor::MiddleLeft;
//   stars->UpdateInfo(p, 0, 0);        // no appear effect
//   float w = stars->GetParentCurrentWidth();

#include <cstdint>
#include <optional>
#include <vector>

#include "core/app/GameTimer.h"
#include "config/schema/Hero.h"
#include "core/app/RoutineMgr.h"
#include "engine/media/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"

namespace KyvGame {

// The display options of one refresh.
struct StarItemShowParam {
    // 0 shows nothing.
    uint32_t ShowStar = 0;
    float StarSpacingX = -8;
    // Stars appear one after another with their animation.
    bool IsShowStarAnim = false;
    Engine::TextAnchor ChildAlignment = Engine::TextAnchor::MiddleRight;
};

// One star of a row; hero screens that manage their own stars use it directly.
class StarItem : public UIEventItem<StarItem> {
public:
    static constexpr float kAppearStep = 0.1f;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    // Nothing for a null config; with anim the star shows index × 0.1 s later.
    void UpdateItem(const ResDef::StarQualityConfig* cfg, int32_t index, bool shoAnim);
    void SetEffectActive(bool active);

    Engine::Image* m_imgIcon = nullptr;
    Engine::Transform* m_tfEffect = nullptr;
    Engine::Animator* m_animator = nullptr;
    Engine::Animator* m_anim = nullptr;

private:
    ScopedGameTimer m_gameTimer;
    const ResDef::StarQualityConfig* m_curStarCfg = nullptr;
    UIEffectPtr m_goStarStatic;
};

class StarItemGroup : public UIEventItem<StarItemGroup> {
public:
    static constexpr uint32_t kSpecialEffect1 = 305;
    static constexpr uint32_t kSpecialEffect2 = 306;
    static constexpr uint32_t kFaBaoUpStarEffect = 320;
    static constexpr uint32_t kFaBaoUpStarSound = 523;
    static constexpr float kFaBaoUpStarStep = 0.2f;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    void OnHidden() override;

    // effectID (a common effect, 0 for none) plays on each star in turn, `time` seconds apart.
    void UpdateInfo(const StarItemShowParam& showParam, uint32_t effectID, float time);
    // The width the row takes, for owners that lay it out.
    float GetParentCurrentWidth() const;
    // The treasure star-up: every star hidden, then shown one by one with its sound.
    void LoadFaBaoUpStarEffect();

    const std::vector<StarItem*>& Stars() const { return m_starItemList; }
    const ResDef::StarQualityConfig* StarCfg() const { return m_starCfg; }

    Engine::Transform* m_tfStarNode = nullptr;
    Engine::SceneObject* m_goSpecial = nullptr;
    Engine::Image* m_imgStar = nullptr;
    Engine::Text* m_textStar = nullptr;
    Engine::Transform* m_tfStarEffect1 = nullptr;
    Engine::Transform* m_tfStarEffect2 = nullptr;
    Engine::HorizontalLayoutGroup* m_starLayout = nullptr;
    Engine::HorizontalLayoutGroup* m_specialLayout = nullptr;

    float m_starWidth = 27;
    float m_specialWidth = 85;

private:
    void NormalRefresh();
    void SpecialRefresh();
    void StopRoutines();

    std::vector<StarItem*> m_starItemList;
    StarItemShowParam m_showParam;
    const ResDef::StarQualityConfig* m_starCfg = nullptr;
    uint32_t m_effectID = 0;
    float m_time = 0;
    UIEffectPtr m_goStarStatic1;
    UIEffectPtr m_goStarStatic2;
    std::optional<GameRoutine> m_effectRoutine;
    std::optional<GameRoutine> m_faBaoRoutine;
};

}  // namespace KyvGame
