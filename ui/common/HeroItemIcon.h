#pragma once

// Widgets of the features above that the common widgets show: the shared hero icon (the heroes
// feature's HeroItem), its line-up card (HeroPlanPageItem) and the profile feature's emoji slot
// (HeroEmojiPageUseItem). Each feature enters how to make its widget, the widgets here fill it. Usage:
//   m_heroItem = HeroItemIcon::Create(*this, m_tfHero);   // null until the feature has entered it
//   if (m_heroItem) m_heroItem->RefreshData(heroId, false, false, false, false, 0);

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "session/player/OtherPlayerData.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

class IHeroItemIcon {
public:
    virtual ~IHeroItemIcon() = default;
    // A hero by id, with the icon's options.
    virtual void RefreshData(uint32_t heroId, bool bBigItem, bool isShowGrading, bool isSeven, bool isFirstRefresh,
                             uint32_t skinId) = 0;
    // Another player's hero: its level, stars and skin.
    virtual void RefreshData(const OtherPlayerHero& hero) = 0;
    virtual void SetCallBack(std::function<void()> onClick) = 0;
    // The icon's widget, a child of the owner it was made for; null once destroyed.
    virtual UIWindowBase* Widget() const = 0;
};

struct HeroItemIcon {
    // Makes the icon under `parent` as a child widget of `owner`; null when it cannot.
    static inline std::function<std::unique_ptr<IHeroItemIcon>(UIWindowBase& owner, Engine::Transform* parent)> create;

    static std::unique_ptr<IHeroItemIcon> Create(UIWindowBase& owner, Engine::Transform* parent) {
        return create && parent != nullptr ? create(owner, parent) : nullptr;
    }
};

class IHeroPlanCard {
public:
    virtual ~IHeroPlanCard() = default;
    // A hero of another player's roster: that roster's own entry of the hero, not in the own fight plan.
    virtual void UpdateItemInfo(const OtherPlayerData& player, uint32_t heroId) = 0;
    virtual void SetClicks(bool isMyHeroDetail, bool isItemClick) = 0;
    virtual UIWindowBase* Widget() const = 0;
};

struct HeroPlanCard {
    // Makes the card on a copy of `tmpl` under `parent`, a child widget of `owner`; null when it cannot.
    static inline std::function<std::unique_ptr<IHeroPlanCard>(UIWindowBase& owner, Engine::Transform* parent,
                                                               Engine::SceneObject* tmpl)>
        create;

    static std::unique_ptr<IHeroPlanCard> Create(UIWindowBase& owner, Engine::Transform* parent, Engine::SceneObject* tmpl) {
        return create && tmpl != nullptr ? create(owner, parent, tmpl) : nullptr;
    }
};

class IEmojiUseItem {
public:
    virtual ~IEmojiUseItem() = default;
    virtual void UpdateItem(uint32_t emojiId) = 0;
    virtual UIWindowBase* Widget() const = 0;
};

struct EmojiUseItem {
    // Makes the slot on a copy of `tmpl` under `parent`, a child widget of `owner`; null when it cannot.
    static inline std::function<std::unique_ptr<IEmojiUseItem>(UIWindowBase& owner, Engine::Transform* parent,
                                                               Engine::SceneObject* tmpl)>
        create;

    static std::unique_ptr<IEmojiUseItem> Create(UIWindowBase& owner, Engine::Transform* parent, Engine::SceneObject* tmpl) {
        return create && tmpl != nullptr ? create(owner, parent, tmpl) : nullptr;
    }
};

// Makes or removes widgets of `list` until it holds `count`; stops early when one cannot be made.
template <class I, class Make>
void AdjustFeatureWidgets(std::vector<std::unique_ptr<I>>& list, size_t count, Make make) {
    while (list.size() < count) {
        std::unique_ptr<I> made = make();
        if (made == nullptr) break;
        list.push_back(std::move(made));
    }
    while (list.size() > count) {
        if (UIWindowBase* widget = list.back()->Widget()) widget->Destroy();
        list.pop_back();
    }
}

}  // namespace KyvGame
