#pragma once

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class ActorAttrImpactMgr;
class HeroDetailUIAttrItem;

// The short popup after a hero's level rises: the gains row by row, then it closes by itself.
class HeroUpLvUI : public UIWindow {
public:
    static constexpr float kRowStep = 0.1f;
    static constexpr float kCloseAfter = 2.0f;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NoneType; }
    void ScriptGenerator() override;
    void OnDestroy() override;

    void UpdateUI(uint32_t heroNO);
    void UpdateUI(const ActorAttrImpactMgr& lastAttr, const ActorAttrImpactMgr& curAttr);
    // The hero of the last one-hero update.
    uint32_t HeroNO() const { return m_heroNO; }
    const std::vector<HeroDetailUIAttrItem*>& Rows() const { return m_rows; }

    Engine::Ref<Engine::Transform> m_rectAttr;
    Engine::Ref<Engine::SceneObject> m_itemHeroAttr;

private:
    void StartCloseTimer();
    void Track(GameTimerHandle timer);

    std::vector<HeroDetailUIAttrItem*> m_rows;
    std::vector<ScopedGameTimer> m_timers;
    ScopedGameTimer m_closeTimer;
    uint32_t m_heroNO = 0;
};

// The large hero icon: quality background and frame, profession, portrait and level.
class HeroDetailUIIconItem : public UIWindowWidget {
public:
    static constexpr int32_t kLevelText = 20180008;
    static constexpr int32_t kNotOwnedText = 21041016;

    void ScriptGenerator() override;
    void UpdateItem(const HeroDataEntryPtr& entry, bool bBigItem, bool isActive);

    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Image> m_imgFrame;
    Engine::Ref<Engine::Image> m_imgProfession;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textLevel;
};

// One hero of the roster presented large, with its name.
class HeroCallUI : public UIWindow {
public:
    static constexpr uint32_t kSysSoundCardSummon = 278;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateUI(uint32_t heroNO);

    HeroDetailUIIconItem* Icon() const { return m_icon; }

    Engine::Ref<Engine::Transform> m_itemHero;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textskillIDesc;

private:
    HeroDetailUIIconItem* m_icon = nullptr;
};

}  // namespace KyvGame
