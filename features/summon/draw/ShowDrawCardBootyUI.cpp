/*
 * Shows the result of a hero draw and plays its timed reveal. Init copies the draw data, fills one
 * hidden card per hero, prepares the cost and currency lines and then arms a small state machine.
 * OnUpdate advances that machine: cards appear one by one, then their effects start together, and
 * last come the currency lines and buttons. A card's look comes from a table keyed by the hero's
 * grade, which SetQuality uses when the card is filled and CreateEffect uses again during the
 * reveal.
 */
#include "features/summon/draw/ShowDrawCardBootyUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/DrawCardConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/draw/DrawCardHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// These waits are in seconds. For ten cards the effects start about 0.6 s after the first card
// (ten steps of 0.05, then 0.1), and the buttons follow 0.3 s later, plus what frame rounding
// adds.
constexpr float kCardStep = 0.05f;
constexpr float kBeforeEffects = 0.1f;
constexpr float kBeforeButtons = 0.3f;
const Engine::Color kCardWhite{1, 1, 1, 1};

// The size follows the sprite once it has loaded.
void SetNativeSprite(Engine::Image* image, const std::string& sprite) {
    // An empty name leaves the image with the sprite it has.
    if (image && !sprite.empty()) WukGame::UISpriteHelper::Instance().SetSprite(image, sprite, true);
}

}  // namespace

// The columns follow the field order of DrawCardBootyLook: three sprite names, then the word,
// frame, particle, background and admission effects. An effect id of 0 means there is none. Grades
// 3 and 4 share their sprites and frame effect and differ in the word and particle effects; grade
// 5 alone has all five effects. A grade outside 1 to 5 gets the struct's defaults and so no
// effects.
DrawCardBootyLook DrawCardBootyLookOf(uint32_t grade) {
    switch (grade) {
        case 1: return {"", "zm_dk_pinzhikuang_1", "zm_dk_pinzhise_1", 0, 0, 0, 0, 0};
        case 2: return {"", "zm_dk_pinzhikuang_2", "zm_dk_pinzhise_2", 245, 0, 0, 0, 0};
        case 3: return {"zm_tx_pinzhikuang_zhuo", "zm_dk_pinzhikuang_3", "zm_dk_pinzhise_3", 244, 239, 236, 0, 0};
        case 4: return {"zm_tx_pinzhikuang_zhuo", "zm_dk_pinzhikuang_3", "zm_dk_pinzhise_3", 243, 239, 235, 0, 0};
        case 5: return {"zm_tx_pinzhikuang_shen", "zm_dk_pinzhikuang_5", "zm_dk_pinzhise_5", 242, 237, 234, 240, 241};
        default: return {};
    }
}

// ---- card

void DrawCardBootyItem::ScriptGenerator() {
    m_imgQualityFrame = FindChildComponent<Engine::Image>("m_imgQualityFrame");
    m_imgQualityBg = FindChildComponent<Engine::Image>("m_imgQualityBg");
    m_imgHero = FindChildComponent<Engine::Image>("m_imgHero");
    m_imgQualityLight = FindChildComponent<Engine::Image>("m_imgQualityLight");
    m_imgQualityText = FindChildComponent<Engine::Image>("m_imgQualityText");
    m_goNewIcon = WidgetUtil::ObjectAt(*this, "m_goNewIcon");
    m_goGrayMask = WidgetUtil::ObjectAt(*this, "m_goGrayMask");
    m_imgNameBg = FindChildComponent<Engine::Image>("Detail/m_imgNameBg");
    m_textName = FindChildComponent<Engine::Text>("Detail/m_imgNameBg/m_textName");
    m_imgPositioning = FindChildComponent<Engine::Image>("Detail/m_imgPositioning");
    m_goFenJie = WidgetUtil::ObjectAt(*this, "m_goFenJie");
    m_goFeiJieAward = WidgetUtil::ObjectAt(*this, "m_goFeiJieAward");
    m_dimgCurrency = FindChildComponent<WukGame::WukImage>("m_goFeiJieAward/m_dimgCurrency");
    m_textCurrencyNum = FindChildComponent<Engine::Text>("m_goFeiJieAward/m_textCurrencyNum");
}

void DrawCardBootyItem::Init(const net::CSChouKaHeroEntry& entry, bool isNew) {
    const ResDef::HeroBaseConfig* cfg = entry.HeroID > 0 ? HeroConfigMgr::Instance().GetHeroBaseConfig(static_cast<uint32_t>(entry.HeroID)) : nullptr;
    // A non-positive id or an unknown hero leaves the card as it was, including its stored grade
    // and decomposed flag.
    if (cfg == nullptr) return;
    ShopUi::SetText(m_textName.get(), cfg->Name);
    ShopUi::SetSprite(m_imgHero.get(), cfg->DrawCardImage);
    ShopUi::SetSprite(m_imgPositioning.get(), UICommonCfg::GetHeroProfessionIcon(cfg->ProfessionID));
    // The grade and the decomposed flag must both be stored before SetQuality, which reads them to
    // choose the look and decide on the frame.
    m_quality = cfg->Grading;
    m_decomposed = entry.IsDecompose != 0;
    SetQuality();
    WidgetUtil::SetActive(m_goNewIcon.get(), isNew);
    WidgetUtil::SetActive(m_goGrayMask.get(), m_decomposed);
    WidgetUtil::SetActive(m_goFenJie.get(), m_decomposed);
    if (m_decomposed) WidgetUtil::SetActive(m_imgQualityFrame.get(), false);
    // Both colours are set on either path, so a card that was grey for one hero turns white again
    // when it is refilled with another.
    if (m_textName) m_textName->SetColor(m_decomposed ? m_grayColor : kCardWhite);
    if (m_imgPositioning) m_imgPositioning->SetColor(m_decomposed ? m_grayColor : kCardWhite);
    // The count check guards the access to the first award item below. Only that first item is
    // shown, even if the list has more.
    const bool award = m_decomposed && entry.BootyList.AwardItemCnt > 0;
    WidgetUtil::SetActive(m_goFeiJieAward.get(), award);
    if (award) {
        if (auto show = BootyHelper::GetBaseShowData(entry.BootyList.AwardItem[0])) {
            ShopUi::SetSprite(m_dimgCurrency.get(), show->Icon);
            ShopUi::SetText(m_textCurrencyNum.get(), std::to_string(show->Num));
        }
    }
}

void DrawCardBootyItem::SetQuality() {
    const DrawCardBootyLook look = DrawCardBootyLookOf(m_quality);
    // The frame is left out for a decomposed hero whatever its grade.
    const bool frame = look.frame[0] != '\0' && !m_decomposed;
    WidgetUtil::SetActive(m_imgQualityFrame.get(), frame);
    if (frame) SetNativeSprite(m_imgQualityFrame.get(), look.frame);
    // The old word effect is removed first, so filling a card again does not leave two of them on
    // the grade text. This effect starts here, while the other four wait for CreateEffect.
    if (m_wordEffect) DestroyUIEffect(m_wordEffect);
    m_wordEffect.reset();
    if (look.wordEffect != 0 && m_imgQualityText) m_wordEffect = CreateUIEffect(look.wordEffect, m_imgQualityText->transform(), nullptr);
    ShopUi::SetSprite(m_imgQualityBg.get(), look.bg);
    ShopUi::SetSprite(m_imgQualityLight.get(), look.light);
    ShopUi::SetSprite(m_imgQualityText.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(m_quality), true));
}

// Called for each card in stage 2, after the whole row has been revealed. The look is fetched
// again from the stored grade: grade 4 starts effects 239 and 235 on the frame, and grade 5 adds
// one on the background and one on the light. The frame and particle effects hang under the frame
// image, which is inactive for a decomposed hero. A card whose Init found no hero still has grade
// 0 and starts nothing.
void DrawCardBootyItem::CreateEffect() {
    const DrawCardBootyLook look = DrawCardBootyLookOf(m_quality);
    Engine::Transform* frame = m_imgQualityFrame ? m_imgQualityFrame->transform() : nullptr;
    if (look.frameEffect != 0 && frame) m_frameEffect = CreateUIEffect(look.frameEffect, frame, nullptr);
    if (look.particleEffect != 0 && frame) m_particleEffect = CreateUIEffect(look.particleEffect, frame, nullptr);
    if (look.bgEffect != 0 && m_imgQualityBg) m_BGEffect = CreateUIEffect(look.bgEffect, m_imgQualityBg->transform(), nullptr);
    if (look.admissionEffect != 0 && m_imgQualityLight)
        m_admissionEffect = CreateUIEffect(look.admissionEffect, m_imgQualityLight->transform(), nullptr);
}

void DrawCardBootyItem::OnDestroy() {
    // The loop goes over the addresses of the members, so reset clears the members themselves and
    // not copies. An effect member added later has to join this list to be released with the card.
    for (UIEffectPtr* e : {&m_frameEffect, &m_particleEffect, &m_BGEffect, &m_admissionEffect, &m_wordEffect}) {
        if (*e) DestroyUIEffect(*e);
        e->reset();
    }
}

// ---- currency line

void ShowGetCurrencyItem::ScriptGenerator() {
    m_imgCurrency = FindChildComponent<Engine::Image>("m_imgCurrency");
    m_textCurrencyCnt = FindChildComponent<Engine::Text>("m_textCurrencyCnt");
}

void ShowGetCurrencyItem::Init(int32_t currencyType, int64_t count) {
    ShopUi::SetSprite(m_imgCurrency.get(), UICommonCfg::GetCurrencyIconName(currencyType, false));
    ShopUi::SetText(m_textCurrencyCnt.get(), std::to_string(count));
}

// ---- window

void ShowDrawCardBootyUI::ScriptGenerator() {
    m_tfBooty = FindChild("m_tfBooty");
    m_itemDrawCardBooty = FindChild("m_tfBooty/m_itemDrawCardBooty");
    m_rectGetCurrency = FindChild("m_rectGetCurrency");
    m_textGet = FindChildComponent<Engine::Text>("m_rectGetCurrency/m_textGet");
    m_itemShowGetCurrency = FindChild("m_rectGetCurrency/m_itemShowGetCurrency");
    m_btnConfirm = FindChildComponent<Engine::Button>("m_btnConfirm");
    m_tfAgain = FindChild("m_tfAgain");
    m_rectCost = FindChild("m_tfAgain/m_rectCost");
    m_imgCost = FindChildComponent<Engine::Image>("m_tfAgain/m_rectCost/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("m_tfAgain/m_rectCost/m_textCost");
    m_btnAgain = FindChildComponent<Engine::Button>("m_tfAgain/m_btnAgain");
    // Both objects are templates for AdjustIconNum in Init and must not show up as a card or
    // currency line of their own.
    WidgetUtil::SetActive(m_itemDrawCardBooty.get(), false);
    WidgetUtil::SetActive(m_itemShowGetCurrency.get(), false);
}

void ShowDrawCardBootyUI::BindMemberProperty() {
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirmBtn(); });
    if (m_btnAgain) m_btnAgain->onClick.AddListener([this] { OnClickAgainBtn(); });
}

void ShowDrawCardBootyUI::Init(const net::CSChouKaHeroData& heroData, const std::vector<uint32_t>& newList, uint32_t poolID,
                               int32_t drawCnt) {
    // The window keeps its own deep copy, so the caller's message need not outlive this call.
    m_heroData = std::make_unique<net::CSChouKaHeroData>();
    heroData.CopyTo(*m_heroData);
    m_poolID = poolID;
    m_drawCnt = drawCnt;
    m_cards.clear();
    // The count comes from the message and is bounded by the list actually held: a count of 12
    // with 10 entries gives 10, and a negative count gives 0.
    const int32_t count = std::clamp<int32_t>(heroData.ChouKaHeroCnt, 0, static_cast<int32_t>(heroData.ChouKaHeroList.size()));
    for (int32_t i = 0; i < count; ++i) {
        auto card = std::make_unique<net::CSChouKaHeroEntry>();
        heroData.ChouKaHeroList[static_cast<size_t>(i)].CopyTo(*card);
        m_cards.push_back(std::move(card));
    }
    // Exactly ten cards get the ten-draw sound and a left-aligned row, so the row fills from the
    // left as cards appear. Any other number plays the single sound and leaves the alignment
    // alone.
    if (m_cards.size() == 10) {
        SummonHooks::Sound(kSoundTen);
        if (auto* layout = ComponentOf<Engine::HorizontalLayoutGroup>(m_tfBooty))
            layout->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    } else {
        SummonHooks::Sound(kSoundOne);
    }
    AdjustIconNum<DrawCardBootyItem>(&m_itemList, static_cast<int>(m_cards.size()), m_tfBooty.get(),
                                     m_itemDrawCardBooty ? m_itemDrawCardBooty->sceneObject() : nullptr);
    for (size_t i = 0; i < m_itemList.size() && i < m_cards.size(); ++i) {
        if (m_itemList[i] == nullptr) continue;
        // A negative id is raised to 0 before the cast; otherwise -1 would become 4294967295.
        const auto hero = static_cast<uint32_t>(std::max(m_cards[i]->HeroID, 0));
        // The new mark depends on the hero id alone, so if a new hero was drawn twice, both cards
        // carry it.
        m_itemList[i]->Init(*m_cards[i], std::find(newList.begin(), newList.end(), hero) != newList.end());
        // Cards are filled while hidden, and CardAppear switches them on one at a time.
        m_itemList[i]->gameObject()->SetActive(false);
    }
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(poolID);
    // Holds pointers into the config row, used before this call returns. With no row it stays
    // empty, so AdjustIconNum is asked for zero currency lines.
    std::vector<const ResDef::BootyPoolCurrencyEntry*> gains;
    if (row != nullptr) {
        // A pool with a cost item is priced in that item, and the number shown is the draw count
        // itself, so ten draws show 10. Otherwise the price is in currency and comes from
        // DrawCardHelper, which is told whether this was more than one draw.
        if (row->CostItemID != 0) {
            const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(row->CostItemID);
            SetNativeSprite(m_imgCost.get(), goods ? goods->IconName_Man : std::string());
            ShopUi::SetText(m_textCost.get(), std::to_string(drawCnt));
        } else {
            SetNativeSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(row->CostCurrentyType, false));
            ShopUi::SetText(m_textCost.get(), std::to_string(DrawCardHelper::CurrencyCost(*row, drawCnt > 1, 0)));
        }
        // Entries with a type of 0 or less are treated as unused and get no line.
        for (const ResDef::BootyPoolCurrencyEntry& e : row->BootyPoolCurrencyList)
            if (e.BootyCurrencyType > 0) gains.push_back(&e);
    }
    AdjustIconNum<ShowGetCurrencyItem>(&m_showGetCurrencyItemList, static_cast<int>(gains.size()), m_rectGetCurrency.get(),
                                       m_itemShowGetCurrency ? m_itemShowGetCurrency->sceneObject() : nullptr);
    // Each line shows the total for the whole draw: 10 draws at 30 each give 300. The count is
    // widened to 64 bits before the multiplication, so the product cannot overflow 32 bits.
    for (size_t i = 0; i < gains.size() && i < m_showGetCurrencyItemList.size(); ++i)
        if (m_showGetCurrencyItemList[i])
            m_showGetCurrencyItemList[i]->Init(gains[i]->BootyCurrencyType, static_cast<int64_t>(drawCnt) * gains[i]->BootyCurrencyCnt);
    // These stay hidden until the last stage of CardAppear, so the player cannot confirm or draw
    // again from here during the reveal.
    WidgetUtil::SetActive(m_rectGetCurrency.get(), false);
    WidgetUtil::SetActive(m_btnConfirm.get(), false);
    WidgetUtil::SetActive(m_tfAgain.get(), false);
    // Stage 1 arms the routine; until the first Init the stage is 0 and OnUpdate does nothing.
    // With the wait at 0 the first card appears on the next update, and resetting m_revealed lets
    // a repeated Init play from the start.
    m_stage = 1;
    m_revealed = 0;
    m_wait = 0;
}

void ShowDrawCardBootyUI::OnUpdate() { CardAppear(); }

// Each call counts the wait down and, once it has run out, performs one step and sets the next
// wait. Waits are assigned, not accumulated, so overshoot is dropped: at 30 frames per second a
// 0.05 s step takes two frames, about 0.067 s.
void ShowDrawCardBootyUI::CardAppear() {
    if (m_stage == 0 || m_stage == 4) return;
    m_wait -= Engine::Time::deltaTime();
    if (m_wait > 0) return;
    if (m_stage == 1) {
        // An empty slot still uses up a step, so it leaves a pause and does not stop the sequence.
        // With no cards at all the routine moves straight on to stage 2.
        if (m_revealed < m_itemList.size()) {
            if (m_itemList[m_revealed]) m_itemList[m_revealed]->gameObject()->SetActive(true);
            ++m_revealed;
            // Showing a card does not mark its row for layout: lay the row out again so each card takes its own place.
            ShopUi::RebuildLayout(m_tfBooty.get());
            m_wait = kCardStep;
            return;
        }
        m_stage = 2;
        m_wait = kBeforeEffects;
        return;
    }
    if (m_stage == 2) {
        bool high = false;
        for (DrawCardBootyItem* card : m_itemList) {
            if (card == nullptr) continue;
            card->CreateEffect();
            // Grades 3 and up count as high, decomposed heroes included. The flag is collected
            // over all cards so that the sound plays once, however many qualify.
            high = high || card->Quality() > 2;
        }
        if (high) SummonHooks::Sound(kSoundHighGrade);
        m_stage = 3;
        m_wait = kBeforeButtons;
        return;
    }
    // Stage 3 is the one case left here. The groups are activated before their layouts are
    // rebuilt, because their texts and lines were set while they were hidden.
    WidgetUtil::SetActive(m_rectGetCurrency.get(), true);
    WidgetUtil::SetActive(m_btnConfirm.get(), true);
    WidgetUtil::SetActive(m_tfAgain.get(), true);
    ShopUi::RebuildLayout(m_rectCost.get());
    ShopUi::RebuildLayout(m_rectGetCurrency.get());
    m_stage = 4;
}

// Passes on whether the last draw was more than one, not the number itself: 10 gives true, 1 gives
// false.
void ShowDrawCardBootyUI::OnClickAgainBtn() { DrawCardHelper::DrawCardReq(m_poolID, m_drawCnt > 1); }

}  // namespace KyvGame
