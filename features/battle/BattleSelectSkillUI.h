#pragma once

// The skill pick: the battle's offer of heroes or techniques, one card each, with re-rolls; the
// battle stays paused while the window is open and the pick goes to the battle as a frame command.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/player/RandomSkillCtrl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIRoutine.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class BattleEquipWidget;
class BattleTeamWidget;

class BattleSelectSkillUIItem : public UIEventItem<BattleSelectSkillUIItem> {
public:
    void ScriptGenerator() override;
    // type: 1 a hero, 2 a technique; randomType: the offer's type (1 egg, 2 feather).
    void Init(uint8_t type, uint32_t bindId, uint8_t randomType);
    uint8_t Type() const { return m_type; }

    Engine::Transform* m_tfHero = nullptr;
    Engine::Transform* m_tfEquip = nullptr;
    Engine::Transform* m_tfHeroBorn = nullptr;
    Engine::Text* m_textHeroName = nullptr;
    Engine::Text* m_textOldLv = nullptr;
    Engine::Text* m_textNewLv = nullptr;
    Engine::Text* m_textEquipName = nullptr;
    Engine::Text* m_textEquipDesc = nullptr;
    Engine::Text* m_textHeroBornName = nullptr;
    Engine::Text* m_textLevel = nullptr;

private:
    uint8_t m_type = 0;
};

class BattleSelectSkillUI : public UIWindow {
public:
    static constexpr const char* kPauseHolder = "BattleSelectSkillUI";
    static constexpr int32_t kTextFeatherTips = 21042686;
    static constexpr int32_t kTextEggTips = 21042685;
    static constexpr int32_t kTextRefreshLeft = 20641003;
    static constexpr int32_t kTextAdRefreshLeft = 21042802;
    static constexpr int32_t kAdTypeRefreshSkill = 8;
    static constexpr int32_t kFuncSkillBooks = 390;
    static constexpr float kClickMaskTime = 0.5f;

    bool IsFixedUI() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void RefreshUI(const BattleCore::RandomSkillData& offer);
    void OnClickReRand();
    void OnClickAdReRand();
    void OnAdWatched(int32_t adType);
    void OnPick(BattleSelectSkillUIItem* item);
    bool ClicksBlocked() const;
    uint32_t OfferGid() const { return m_curRdSkillDataGID; }
    const std::vector<BattleSelectSkillUIItem*>& Cards() const { return m_skillItem; }

    Engine::Image* m_imgTitle = nullptr;
    Engine::Text* m_textTips = nullptr;
    Engine::Transform* m_rectContainer = nullptr;
    Engine::SceneObject* m_itemRandom = nullptr;
    Engine::Button* m_btnReRand = nullptr;
    Engine::Text* m_textReRand = nullptr;
    Engine::Button* m_btnGongFa = nullptr;
    Engine::SceneObject* m_goAdReRand = nullptr;
    Engine::Text* m_textAdReRand = nullptr;
    Engine::Button* m_btnAdRerand = nullptr;
    Engine::Transform* m_tfTeam = nullptr;
    Engine::Transform* m_tfEquip = nullptr;
    Engine::Button* m_btnMask = nullptr;

private:
    void RefreshReRand();
    UIStepRoutine HideMaskLater();

    std::vector<BattleSelectSkillUIItem*> m_skillItem;
    int32_t m_curReRandType = 0;
    uint32_t m_curRdSkillDataGID = 0;
    uint8_t m_randomType = 0;
    float m_maskUntil = 0;
    BattleTeamWidget* m_teamWidget = nullptr;
    BattleEquipWidget* m_equipWidget = nullptr;
};

}  // namespace KyvGame
