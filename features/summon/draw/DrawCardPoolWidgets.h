#pragma once

// Pool widgets nothing on the summon pages creates: the guarantee-count line and the odds rows of a
// card pool (one hero icon with its chance per place).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"

namespace ResDef {
class BuyBoxChanceConfig;
}

namespace KyvGame {

class RewardItem;

class DrawCardPoolEnsureStarWidget : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    // Reads the pool's server entry; the line keeps its template text.
    void InitWidget(uint32_t boxID);

    Engine::Ref<Engine::Text> m_textEnsureCnt;
};

// One odds place: the hero's reward icon, which opens its tips, and its chance.
class DrawCardChanceDetailItem : public UIWindowWidget {
public:
    static constexpr int32_t kBootyTypeHero = 5;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitItem(const ResDef::BuyBoxChanceConfig& cfg);
    // "{0}%" with the chance x 100, rounded to three decimals.
    static std::string ChanceText(float chance);
    RewardItem* Icon() const { return m_rewardItem; }

    Engine::Ref<Engine::Transform> m_tfItem;
    Engine::Ref<Engine::Text> m_textChance;

private:
    RewardItem* m_rewardItem = nullptr;
};

// A row of a recycling list: every child of its "root" node is an odds place, reached by index.
class DrawCardChanceGroupItem : public UILoopItemWidget {
public:
    void BindMemberProperty() override;
    DrawCardChanceDetailItem* GetItem(int index) const;
    void ShowItem(int index);
    void HideItem(int index);
    int ItemCount() const { return static_cast<int>(m_items.size()); }

private:
    std::vector<DrawCardChanceDetailItem*> m_items;
};

}  // namespace KyvGame
