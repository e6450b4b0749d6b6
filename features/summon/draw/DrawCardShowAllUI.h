#pragma once

// The card-list set of draw screens: a full-screen draw animation graded by quality, the hero card of
// a result, and a window that lays out one or ten of them with its draw-again cost. The draw result
// goes through the sword animation and the summary instead; nothing opens these windows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/ItemBooty.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class HeroPlanPageItem;

class DrawCardDisplayUI : public UIWindow {
public:
    static constexpr uint32_t kEffectFadeAnim1 = 83;
    static constexpr uint32_t kEffectFadeAnim2 = 112;
    static constexpr uint32_t kEffectSingleGreen = 122;
    static constexpr uint32_t kEffectTenGreen = 126;
    static constexpr uint32_t kSoundChouKa = 296;
    static constexpr float kBgmFadeOut = 1.5f;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnSortingOrderChg() override;
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    bool IsFixedUI() const override { return true; }

    // Qualities below 3 play as 2; above 5 nothing plays.
    void Init(bool isTenDraw, int quality);
    void OnClickSkipBtn();
    // (isTenDraw ? 126 : 122) - (q - 2) for q in 2..5, else 0.
    static uint32_t MainEffectOf(bool isTenDraw, int quality);
    uint32_t MainEffect() const { return m_mainEffectId; }

    Engine::Ref<Engine::SceneObject> m_goMainAnim, m_goFadeAnim1, m_goFadeAnim2;
    Engine::Ref<Engine::Button> m_btnSkip;

private:
    void RaiseAnimClose();

    float m_mainAnimDuration = 0;
    float m_fadeAnimDelayTime1 = 0.1f;
    float m_fadeAnimDelayTime2 = 0;
    float m_fadeAnimDuration2 = 0;
    uint32_t m_soundId = 0;
    uint32_t m_mainEffectId = 0;
    UIEffectPtr m_fadeEffect1, m_fadeEffect2;
    ScopedGameTimer m_fadeDelayTimer1, m_fadeDelayTimer2, m_mainAnimTimer, m_fadeAnimTimer;
};

// One result card: the hero at its grading's first star with its name, the new mark, and the
// decomposed mark after a delay; graded effects behind and in front.
class DrawCardItem : public UIWindowWidget {
public:
    static constexpr uint32_t kEffectDecomposed = 91;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    void InitItem(uint32_t heroID, bool isNew, bool isDecomposed);
    // Grading 4: 79 in front and 80 behind; 5: 81 and 82; other gradings none.
    static std::array<uint32_t, 2> EffectsOf(uint32_t grading);
    uint32_t TopEffect() const { return m_topEffectId; }
    uint32_t BottomEffect() const { return m_bottomEffectId; }
    HeroPlanPageItem* Card() const { return m_heroItem; }
    float DelayTime() const { return m_delayTime; }

    Engine::Ref<Engine::Transform> m_tfEffectBottom, m_tfHeroItem, m_tfEffectTop;
    Engine::Ref<Engine::SceneObject> m_goDecomposedEff, m_goDecomposedText, m_goNew;

private:
    float m_delayTime = 0;
    HeroPlanPageItem* m_heroItem = nullptr;
    UIEffectPtr m_topEffect, m_bottomEffect;
    uint32_t m_topEffectId = 0, m_bottomEffectId = 0;
    ScopedGameTimer m_decomposeTimer;
};

class DrawCardDisplayShowAllUI : public UIWindow {
public:
    static constexpr size_t kTenCards = 10;

    // The draw-again price line of a pool's draw.
    struct CostShow {
        bool shown = false;
        std::string icon;
        std::string text;
    };

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;

    // The card of each of the ten places (made once), or the one card; the cards stay unfilled.
    void ShowAllCard();
    void RefreshCost();
    void OnClickReturnBtn();
    void OnClickDrawAgainBtn();
    // a = whole Discount x Cnt, b = whole Discount x Cnt x CostCurrentyCnt of the draw's entry: shown
    // when a or b is above 0 and the draw is not a free single draw; the currency "x{b}" when b is
    // above 0 and fewer than a tickets are held, else the ticket "{held}/{a}". No pool row: not shown.
    static CostShow GetCostShow(uint32_t poolID, bool isMultDraw);
    const std::vector<DrawCardItem*>& Cards() const { return m_cardList; }

    Engine::Ref<Engine::SceneObject> m_goOneCardRoot, m_goTenCardRoot, m_goBtnRoot;
    Engine::Ref<Engine::Transform> m_tfCard0, m_rectCost;
    Engine::Ref<Engine::Button> m_btnReturn, m_btnDrawAgain;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textCost;

private:
    uint32_t m_cacheBoxID = 0;
    bool m_isMultDraw = false;
    net::CSBootyAwardList m_cacheAwardList;
    std::vector<uint32_t> m_cacheNewList;
    std::vector<DrawCardItem*> m_cardList;
    DrawCardItem* m_oneCard = nullptr;
};

}  // namespace KyvGame
