#pragma once

// The last screen of a hero draw: every hero drawn as a card with its grade look, the new mark and the
// decomposition reward, the currencies the draw gave, and a button to draw again at the same price.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/CardDraw.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace KyvGame {

// Card sprites and effects by grade (other grades: the last column of none).
struct DrawCardBootyLook {
    const char* frame = "";
    const char* bg = "";
    const char* light = "";
    uint32_t wordEffect = 0;
    uint32_t frameEffect = 0;
    uint32_t particleEffect = 0;
    uint32_t bgEffect = 0;
    uint32_t admissionEffect = 0;
};
DrawCardBootyLook DrawCardBootyLookOf(uint32_t grade);

class DrawCardBootyItem : public UIEventItem<DrawCardBootyItem> {
public:
    void ScriptGenerator() override;
    void OnDestroy() override;
    void Init(const net::CSChouKaHeroEntry& entry, bool isNew);
    void CreateEffect();
    void SetQuality();
    uint32_t Quality() const { return m_quality; }
    const Engine::Color& GrayColor() const { return m_grayColor; }

    Engine::Ref<WukGame::WukImage> m_dimgCurrency;
    Engine::Ref<Engine::Image> m_imgQualityFrame, m_imgQualityBg, m_imgHero, m_imgQualityLight, m_imgQualityText, m_imgNameBg,
        m_imgPositioning;
    Engine::Ref<Engine::SceneObject> m_goNewIcon, m_goGrayMask, m_goFenJie, m_goFeiJieAward;
    Engine::Ref<Engine::Text> m_textName, m_textCurrencyNum;

private:
    UIEffectPtr m_frameEffect, m_particleEffect, m_BGEffect, m_admissionEffect, m_wordEffect;
    uint32_t m_quality = 0;
    bool m_decomposed = false;
    Engine::Color m_grayColor{0.4f, 0.4f, 0.4f, 1};
};

class ShowGetCurrencyItem : public UIEventItem<ShowGetCurrencyItem> {
public:
    void ScriptGenerator() override;
    void Init(int32_t currencyType, int64_t count);

    Engine::Ref<Engine::Image> m_imgCurrency;
    Engine::Ref<Engine::Text> m_textCurrencyCnt;
};

class ShowDrawCardBootyUI : public UIWindow {
public:
    static constexpr uint32_t kSoundTen = 420;
    static constexpr uint32_t kSoundOne = 421;
    static constexpr uint32_t kSoundHighGrade = 422;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnUpdate() override;
    void Init(const net::CSChouKaHeroData& heroData, const std::vector<uint32_t>& newList, uint32_t poolID, int32_t drawCnt);
    void OnClickConfirmBtn() { Close(); }
    void OnClickAgainBtn();
    const std::vector<DrawCardBootyItem*>& Cards() const { return m_itemList; }
    const std::vector<ShowGetCurrencyItem*>& CurrencyLines() const { return m_showGetCurrencyItemList; }
    bool CardsShown() const { return m_stage == 4; }

    Engine::Ref<Engine::Transform> m_tfBooty, m_itemDrawCardBooty, m_rectGetCurrency, m_itemShowGetCurrency, m_tfAgain, m_rectCost;
    Engine::Ref<Engine::Text> m_textGet, m_textCost;
    Engine::Ref<Engine::Button> m_btnConfirm, m_btnAgain;
    Engine::Ref<Engine::Image> m_imgCost;

private:
    // The card routine, one step a frame on the scaled clock; it ends with the window.
    void CardAppear();

    std::unique_ptr<net::CSChouKaHeroData> m_heroData;
    std::vector<std::unique_ptr<net::CSChouKaHeroEntry>> m_cards;
    std::vector<DrawCardBootyItem*> m_itemList;
    uint32_t m_poolID = 0;
    int32_t m_drawCnt = 0;
    std::vector<ShowGetCurrencyItem*> m_showGetCurrencyItemList;
    // The card routine's stage: 1 revealing cards, 2 before the effects, 3 before the buttons, 4 done.
    int m_stage = 0;
    size_t m_revealed = 0;
    float m_wait = 0;
};

}  // namespace KyvGame
