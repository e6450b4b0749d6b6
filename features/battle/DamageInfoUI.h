#pragma once

// The damage statistics after a chapter: the player's heroes with each one's share of the player's
// total damage, opened from the result headline's damage button.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/ChapterFlow.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// One hero's damage as the notification reports it.
struct HeroDamage {
    int32_t HeroID = 0;
    int64_t Damage = 0;
};

// A hero's damage row: the damage as text and bar, the hero's name, and the holder of its head (the
// head template starts hidden).
template <class Base>
class HeroDamageRow : public Base {
public:
    void ScriptGenerator() override;

    Engine::Text* m_textDmg = nullptr;
    Engine::Slider* m_sliderHeroDmg = nullptr;
    Engine::Text* m_textName = nullptr;
    Engine::Transform* m_tfHeroNode = nullptr;
    Engine::SceneObject* m_itemHero = nullptr;
};

class DamageHeroItem : public HeroDamageRow<UIEventItem<DamageHeroItem>> {
public:
    void Init(const HeroDamage& hero, int64_t total);
    // Damage / total as a float, 0 for a total below 1, clamped to 0..1 as the slider holds it.
    static float Share(int64_t damage, int64_t total);
    static std::string ShareText(float share);

    uint32_t m_heroId = 0;
    UIWindowWidget* HeroHead() const { return m_heroHead; }

private:
    UIWindowWidget* m_heroHead = nullptr;
};

class DamageInfoUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    bool IsFixedUI() const override { return true; }
    void ScriptGenerator() override;

    void Init(const net::CSNotifyFinChapter& finData, bool isWin, const Engine::Vector3& position);
    // The heroes by damage from high to low, equal damages by hero id from high to low.
    static std::vector<HeroDamage> SortedHeroes(const net::CSFinChapterData& player);
    const std::vector<DamageHeroItem*>& Rows() const { return m_heroItemList; }

    Engine::Transform* m_tfDmgNode = nullptr;
    Engine::SceneObject* m_itemHeroDmg = nullptr;

private:
    std::unique_ptr<net::CSNotifyFinChapter> m_finData;
    bool m_isWin = false;
    std::vector<DamageHeroItem*> m_heroItemList;
};

}  // namespace KyvGame
