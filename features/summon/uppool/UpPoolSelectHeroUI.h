#pragma once

// The wished-for hero choice of a rate-up pool: hero cards under race tabs, one chosen at a time.
// Nothing opens it yet and the choice is sent nowhere; its filling entry point does nothing.

#include <cstdint>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class BootyPoolConfig;
class HeroBaseConfig;
}  // namespace ResDef

namespace KyvGame {

class HeroItem;
class SwitchTabItem;

class UpPoolSelectHeroItem : public UIEventItem<UpPoolSelectHeroItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitItem(uint32_t heroId);
    void SetSelectState(bool select);
    void RefreshImg();
    HeroItem* Hero() const { return m_heroItem; }

    uint32_t HeroID = 0;
    const ResDef::HeroBaseConfig* HeroCfg = nullptr;
    bool IsSelect = false;
    bool IsLock = false;

    Engine::Ref<Engine::SceneObject> m_itemHero, m_goSelectMask, m_goLock;
    Engine::Ref<Engine::Text> m_textHeroName, m_textNoActive;

private:
    HeroItem* m_heroItem = nullptr;
};

class UpPoolSelectHeroUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void InitUI(const ResDef::BootyPoolConfig* cfg);
    void OnClickCloseBtn();
    void OnClickConfirmBtn();
    void OnClickHeroItem(UpPoolSelectHeroItem* item);
    UpPoolSelectHeroItem* GetCurSelectHeroItem(uint32_t heroId) const;
    // A card from the card template (the filling that would list the pool's heroes is not built).
    UpPoolSelectHeroItem* AddHeroItem(uint32_t heroId);
    void SetPoolConfig(const ResDef::BootyPoolConfig* cfg) { m_cacheBoxCfg = cfg; }
    uint32_t SelectHeroID() const { return m_selectHeroID; }

    SwitchTabItem* SwitchAll() const { return m_switchAll; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnConfirm;
    Engine::Ref<Engine::Transform> m_tfWishPool, m_tfRaceTabNode, m_tfHeroContent;
    Engine::Ref<Engine::SceneObject> m_itemRaceHeroTab, m_itemHero;

private:
    SwitchTabItem* m_switchAll = nullptr;  // a child widget of the window
    const ResDef::BootyPoolConfig* m_cacheBoxCfg = nullptr;
    std::vector<UpPoolSelectHeroItem*> m_heroItemList;
    uint32_t m_selectHeroID = 0;
};

}  // namespace KyvGame
