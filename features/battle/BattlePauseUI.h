#pragma once

// The pause window: the battle stands still while it is open; continue, end the battle (after a
// confirmation), the damage ranking and automatic pick-up of drops.

#include <cstdint>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace KyvGame {

class BattleEquipWidget;
class BattleTeamWidget;

class BattlePauseUI : public UIWindow {
public:
    static constexpr const char* kPauseHolder = "BattlePauseUI";
    static constexpr int32_t kTextEndContent = 20630001;
    static constexpr int32_t kTextEndConfirm = 20630002;
    static constexpr int32_t kTextEndCancel = 20630003;
    static constexpr int32_t kFuncSkillBooks = 390;

    // The press pauses the battle at once, not when the template has loaded: the load can take frames,
    // and a window that never loads lets the battle go again.
    BattlePauseUI();
    ~BattlePauseUI() override;

    ModalType GetModalType() const override { return ModalType::UndertintHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    void OnClickContinueBtn();
    void OnClickEndBtn();
    void OnClickHurtRankBtn();
    void OnClickAutoPickUpBtn();
    // What ending the battle does once the player confirmed.
    void EndBattle();
    BattleTeamWidget* TeamWidget() const { return m_teamWidget; }

    Engine::SceneObject* m_goTitle = nullptr;
    Engine::SceneObject* m_goGameType = nullptr;
    WukGame::WukImage* m_dimgLeftIcon = nullptr;
    WukGame::WukImage* m_dimgRightIcon = nullptr;
    Engine::Transform* m_tfTeam = nullptr;
    Engine::Transform* m_tfEquip = nullptr;
    Engine::Button* m_btnEnd = nullptr;
    Engine::Button* m_btnContinue = nullptr;
    Engine::Button* m_btnGongFa = nullptr;
    Engine::Button* m_btnHurtRank = nullptr;
    Engine::SceneObject* m_goShpwDamageList = nullptr;
    Engine::Button* m_btnAutoPickUp = nullptr;
    Engine::SceneObject* m_goGou = nullptr;

private:
    BattleTeamWidget* m_teamWidget = nullptr;
    BattleEquipWidget* m_equipWidget = nullptr;
};

}  // namespace KyvGame
