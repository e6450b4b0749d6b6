/*
 * Declares windows that are filled from outside after they open: an offer, a skill list or a list
 * of heroes is handed over by a separate call, so each window also has a state with no data yet.
 * Widget pointers start null, and the data kept for display stays private behind read accessors,
 * which the tests use to look at the state.
 */
#pragma once

// The three smaller pick windows of a battle: the chapter's offer of random skills with paid re-rolls
// and a countdown, the pre-battle skill window and the hero choice. Each holds the battle paused while
// it is open.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/frame/EntityVisualParams.h"
#include "battle/player/RandomSkillCtrl.h"
#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace BattleCore {
struct HeroBaseData;
}

namespace KyvGame {

class BattleChapterRandomSkillUI : public UIWindow {
public:
    // Differs from the names the other windows use, so a hold taken under one name can be told
    // from a hold under another.
    static constexpr const char* kPauseHolder = "BattleChapterRandomSkillUI";
    static constexpr int32_t kTextTitle = 20090017;
    static constexpr int32_t kTextAutoPlay = 20090018;
    static constexpr int32_t kReRandWorldBoss = 4;
    // The chapter test starts its level with a re-roll row whose first number is 5 and expects
    // this type back from ReRandType().
    static constexpr int32_t kReRandGoldCopy = 5;

    bool IsFixedUI() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    // May be called again while the window is up or loading. After offers with GID 12 and then 13,
    // Offer() reports 13.
    void UpdateRandomSkillData(const BattleCore::RandomSkillData& offer);
    void OnClickRandom();
    void OnClickStart();
    // One real second of the countdown.
    void OnCountdownTick();
    bool HasOffer() const { return m_randomSkillData != nullptr; }
    // Null until an offer has arrived, so ask HasOffer() first. The object belongs to the window,
    // so do not keep the pointer longer than the window.
    const BattleCore::RandomSkillData* Offer() const { return m_randomSkillData.get(); }
    int32_t ReRandType() const { return m_curUseReRandType; }
    int32_t LastTime() const { return m_lastTime; }
    bool IsRandMax() const { return m_isRandMax; }

    Engine::Text* m_textLastTime = nullptr;
    Engine::Text* m_textTitle = nullptr;
    Engine::Button* m_btnRandom = nullptr;
    Engine::Button* m_btnStart = nullptr;
    Engine::SceneObject* m_goCost = nullptr;
    Engine::Text* m_textCostCnt = nullptr;
    Engine::Image* m_imgCost = nullptr;

private:
    void RefreshCost();

    // Null is the state without an offer, and HasOffer() tests just this pointer.
    std::unique_ptr<BattleCore::RandomSkillData> m_randomSkillData;
    int32_t m_curUseReRandType = kReRandGoldCopy;
    ScopedGameTimer m_lastTimer;
    // Whole seconds left: 0 before an offer, 10 when one has arrived, 7 after three seconds.
    int32_t m_lastTime = 0;
    int32_t m_priceLadderID = 0;
    // True when no re-roll is left. With a limit of 0 it is set and the cost is hidden; with a
    // limit of 3 it is clear and the price shows.
    bool m_isRandMax = false;
};

class StartRandomSkillUI : public UIWindow {
public:
    static constexpr const char* kPauseHolder = "StartRandomSkillUI";

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    void SetData(const BattleCore::BattleRollSkillEventParam& param);
    // Refers to the window's own vector, so copy it if it is needed after the window has gone.
    const std::vector<BattleCore::LevelBoxSkillData>& SkillList() const { return m_skillList; }

    Engine::Button* m_btnRandom = nullptr;
    Engine::Button* m_btnStart = nullptr;

private:
    std::vector<BattleCore::LevelBoxSkillData> m_skillList;
};

class SelectHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetData(uint32_t heroId);
    void OnClick();
    // Is 0 until SetData has run. A hero without a config still reports its id here.
    uint32_t HeroId() const { return m_heroID; }

    Engine::Image* m_imgIcon = nullptr;
    Engine::Text* m_textName = nullptr;
    Engine::Button* m_btnClick = nullptr;

private:
    uint32_t m_heroID = 0;
};

class SelectHeroUi : public UIWindow {
public:
    static constexpr const char* kPauseHolder = "SelectHeroUi";

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;

    void SetData(const std::vector<BattleCore::HeroBaseData>& heroes);
    const std::vector<SelectHeroItem*>& Items() const { return m_listHero; }

    Engine::Transform* m_tfContent = nullptr;
    Engine::SceneObject* m_itemHero = nullptr;

private:
    // Plain pointers: clearing this vector frees no widget.
    std::vector<SelectHeroItem*> m_listHero;
};

}  // namespace KyvGame
