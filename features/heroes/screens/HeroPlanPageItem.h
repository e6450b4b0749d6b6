#pragma once

#include <functional>

#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIListWidgets.h"

namespace KyvGame {

class HeroItem;

// The hero card: the hero's icon and name, the in-plan mark and a red dot. The plan page's own
// decorations (model picture, Sp link marks, drag) come with its build.
class HeroPlanPageItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    // `showFight`: the in-plan mark may show.
    void UpdateItemInfo(const HeroDataEntryPtr& entry, bool showFight, bool isGongMing);
    void SetRedNodeActive(bool on);
    void SetCanClick(bool canClick) { m_canClick = canClick; }
    void SetClick(std::function<void(HeroPlanPageItem*)> onClick) { m_onClick = std::move(onClick); }
    const HeroDataEntryPtr& Hero() const { return m_dataEntry; }
    HeroItem* Icon() const { return m_heroItem; }

    Engine::Ref<Engine::Transform> m_tfHero;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::SceneObject> m_goFight;
    Engine::Ref<Engine::Transform> m_tfRedNode;

private:
    HeroItem* m_heroItem = nullptr;
    HeroDataEntryPtr m_dataEntry;
    bool m_canClick = true;
    std::function<void(HeroPlanPageItem*)> m_onClick;
};

}  // namespace KyvGame
