#pragma once

// Small windows that pop out of a HUD button in battle (the daily rule's buff and debuff, each hero's
// live damage, the first-pass box panel) and the monster introduction that closes itself.

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/battle/DamageInfoUI.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace BattleCore {
class BattlePlayer;
}

namespace KyvGame {

// A popup whose content grows in next to the button that asked for it.
class BattleInfoPopup : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::TransparentType; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    // Places the content at the button (moved by `offset`) and grows it in over 0.3 real seconds.
    void PopIn(const Engine::Vector3& btnPos, const Engine::Vector3& offset);

    Engine::Transform* m_rectContent = nullptr;
    Engine::Button* m_btnClose = nullptr;
};

class BattleBuffItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetValue(const std::string& icon, const std::string& desc, bool line);

    WukGame::WukImage* m_dimgBuff = nullptr;
    Engine::Text* m_textBuffDesc = nullptr;
    WukGame::WukImage* m_dimgLine = nullptr;
};

class BattleBuffInfoUI : public BattleInfoPopup {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void Init(const Engine::Vector3& btnPos) { PopIn(btnPos, {0, -1, 0}); }
    const std::vector<BattleBuffItem*>& Rows() const { return m_items; }

    Engine::Transform* m_tfBuff = nullptr;
    Engine::SceneObject* m_itemBuff = nullptr;

private:
    std::vector<BattleBuffItem*> m_items;
};

class BattleAttrInfoDmgItem : public HeroDamageRow<UIWindowWidget> {
public:
    void RegisterEvent() override;
    void Init(uint32_t heroId, BattleCore::BattlePlayer* battlePlayer, uint32_t heroStar, uint32_t skinId);
    void RefreshDmgVal();
    // The bar: damage over the top damage, where a top below 2 counts as 1.
    static float BarValue(int64_t damage, int64_t top);

    UIWindowWidget* HeroHead() const { return m_itemHeroHead; }

private:
    UIWindowWidget* m_itemHeroHead = nullptr;
    uint32_t m_curHeroId = 0;
    int64_t m_curDmg = 0;
    BattleCore::BattlePlayer* m_battlePlayer = nullptr;
};

class BattleHeroAttrInfoUI : public BattleInfoPopup {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void Init(const Engine::Vector3& btnPos) { PopIn(btnPos, {0, -1, 0}); }
    const std::vector<BattleAttrInfoDmgItem*>& Rows() const { return m_dmgItemList; }

    Engine::Transform* m_tfHeroDmgPage = nullptr;
    Engine::SceneObject* m_itemHeroDmg = nullptr;

private:
    bool m_IsNeedRefresh = true;
    std::vector<BattleAttrInfoDmgItem*> m_dmgItemList;
};

// Closed by a tap on its background.
class BattleFirstPassBoxInfoUI : public BattleInfoPopup {
public:
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    void RefreshUI(const Engine::Vector3& btnPos) { PopIn(btnPos, {-0.6f, 0, 0}); }
};

class MonsterIntroduceUI : public UIWindow {
public:
    static constexpr float kShowTime = 5;

    ModalType GetModalType() const override { return ModalType::NoneType; }
    void ScriptGenerator() override;
    void OnDestroy() override;
    void InitUI(uint32_t monsterID);

    Engine::Text* m_textDes = nullptr;
    Engine::Image* m_imgMonsterIcon = nullptr;

private:
    ScopedGameTimer m_timer;
};

}  // namespace KyvGame
