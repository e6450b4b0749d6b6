/*
 * Shows rewards as icons that appear one after another, and fills the rule window and the shared
 * popup frame. A reward list is expanded into records, sorted by quality and kept in m_list; a
 * short timer then leads to AfterCD, which builds hidden icons from it, and a second timer reveals
 * them through RefreshItem. Both timers call into the window without a liveness check, so
 * OnDestroy has to stop them. The rule window and the frame only bind their nodes and then take
 * texts, sizes and click actions from their callers.
 */
#include "ui/common/GetRewardUI.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/schema/TextDefine.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

// Empty until someone assigns it. OnCreate tests it first, because calling an empty std::function
// throws.
std::function<void(uint32_t)> GetRewardUI::playUISound;

namespace {
constexpr int32_t kHeroType = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO);
constexpr int32_t kHeroEquipType = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO_EQUIP);
constexpr int32_t kGoldType = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOLD);
constexpr int32_t kDiamondType = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND);

WukGame::UIEffectSortingLayer* SortingOf(Engine::Transform* t) {
    return UIWindowBase::ComponentOf<WukGame::UIEffectSortingLayer>(t);
}
}  // namespace

// This m_animator hides the base class's member of the same name, so the root's animation is
// switched apart from the icon's own.
void GetRewardItem::BindMemberProperty() {
    RewardItemEx::BindMemberProperty();
    if (gameObject()) m_animator = OwnComponent<Engine::Animator>();
}

void GetRewardItem::EnableDefaultAni(bool enable) {
    if (m_animator) m_animator->SetEnabled(enable);
}

void GetRewardUI::ScriptGenerator() {
    m_tfEffectBg = FindChild("m_tfEffectBg");
    m_rectBg = FindChild("m_rectBg");
    m_tfEffectNode = FindChild("m_rectBg/m_tfEffectNode");
    m_tfEffectKuang = FindChild("m_rectBg/m_tfEffectKuang");
    m_tfEffectTitle = FindChild("m_rectBg/m_tfEffectTitle");
    m_tfScrollView = FindChild("m_rectBg/m_tfScrollView");
    m_tfRewardNode = FindChild("m_rectBg/m_tfScrollView/Viewport/m_tfRewardNode");
    // The node is the template from which AfterCD has the icons made, not a reward itself;
    // OnCreate hides it for that reason.
    if (Engine::Transform* t = FindChild("m_rectBg/m_tfScrollView/Viewport/m_tfRewardNode/m_itemReward")) {
        m_itemReward = t->sceneObject();
    }
    m_goEffectBgSortingLayer = SortingOf(m_tfEffectBg);
    m_goEffectFrontSortingLayer = SortingOf(m_tfEffectNode);
    m_goEffectTitleSortingLayer = SortingOf(m_tfEffectTitle);
    m_goEffectKuangSortingLayer = SortingOf(m_tfEffectKuang);
}

void GetRewardUI::OnCreate() {
    // NeedAudio is virtual, so a derived popup can open silently.
    if (NeedAudio() && playUISound) playUISound(kAudioGongXiHuoDe);
    if (m_itemReward) m_itemReward->SetActive(false);
    CreateUIEffect(206, m_tfEffectBg, m_goEffectBgSortingLayer);
    CreateUIEffect(207, m_tfEffectNode, m_goEffectFrontSortingLayer);
    if (m_goEffectFrontSortingLayer) m_goEffectFrontSortingLayer->ResetLayer();
    CreateUIEffect(208, m_tfEffectTitle, m_goEffectTitleSortingLayer);
    if (m_goEffectTitleSortingLayer) m_goEffectTitleSortingLayer->ResetLayer();
    CreateUIEffect(209, m_tfEffectKuang, m_goEffectKuangSortingLayer);
    if (m_goEffectKuangSortingLayer) m_goEffectKuangSortingLayer->ResetLayer();
}

void GetRewardUI::OnSortingOrderChg() {
    if (m_goEffectBgSortingLayer) {
        m_goEffectBgSortingLayer->ClearCacheCanvas();
        m_goEffectBgSortingLayer->ResetLayer();
    }
}

void GetRewardUI::OnDestroy() { StopTimers(); }

// Clearing the handles matters as much as destroying the timers: Init starts a new timer only when
// m_gameTimer is null.
void GetRewardUI::StopTimers() {
    GameTimerMgr& timers = GameTimerMgr::Instance();
    timers.DestroyTimer(m_gameTimer);
    timers.DestroyTimer(m_gameItemAppearTimer);
    m_gameTimer = {};
    m_gameItemAppearTimer = {};
}

// A null award list is treated as an empty one, and the popup then runs its timers without any
// icons.
void GetRewardUI::Init(const net::CSBootyAwardList* awardList, bool) {
    std::vector<std::unique_ptr<BootyBaseShowData>> list;
    if (awardList) {
        // The stated count is held to the array's size: with 10 slots, 12 becomes 10 and -1
        // becomes 0.
        int32_t count = std::clamp<int32_t>(awardList->AwardItemCnt, 0, static_cast<int32_t>(awardList->AwardItem.size()));
        for (int32_t i = 0; i < count; ++i) {
            const net::CSBootyAwardItem& item = awardList->AwardItem[static_cast<size_t>(i)];
            // Items of other types give one record whatever their count. A hero or hero equipment
            // item gives one per unit: a count of 3 makes three records, 0 makes none and 250 is
            // cut to 100.
            int32_t units = 1;
            // The server's count: never negative, and bounded so one item cannot flood the popup.
            if (item.AwardItemType == kHeroType || item.AwardItemType == kHeroEquipType) {
                units = std::clamp<int32_t>(item.AwardItemCnt, 0, kMaxUnitsPerItem);
            }
            for (int32_t u = 0; u < units; ++u) list.push_back(BootyHelper::GetBaseShowData(item));
        }
    }
    Init(std::move(list));
}

// The flag takes effect in AfterCD, which passes it to each icon.
void GetRewardUI::InitStarUpHero(const net::CSBootyAwardList* awardList) {
    m_isUpHeroStar = true;
    Init(awardList, false);
}

// Takes ownership of the records and puts the highest quality first. It can be called again: the
// new list replaces the old one, and AfterCD reads whichever list is there when the timer fires.
void GetRewardUI::Init(std::vector<std::unique_ptr<BootyBaseShowData>> dataList) {
    m_list = std::move(dataList);
    std::vector<int32_t> quality;
    quality.reserve(m_list.size());
    // Each quality is looked up once, under the record's original index, so the sort compares
    // plain numbers.
    for (const auto& d : m_list) quality.push_back(BootyHelper::GetShowDataByBootyItemType(d->type, d->ItemId)->Quality);
    std::vector<size_t> order(m_list.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Indices are sorted instead of records, so that quality[] keeps matching. Qualities 2, 5, 2,
    // 4 give the order 1, 3, 0, 2, that is 5, 4, 2, 2; the stable sort leaves equal qualities in
    // the order they came.
    std::stable_sort(order.begin(), order.end(), [&quality](size_t a, size_t b) { return quality[a] > quality[b]; });
    std::vector<std::unique_ptr<BootyBaseShowData>> sorted;
    sorted.reserve(m_list.size());
    // Moving a record out leaves a null pointer in m_list, which is replaced as a whole right
    // after the loop.
    for (size_t i : order) sorted.push_back(std::move(m_list[i]));
    m_list = std::move(sorted);

    // A pending timer is kept, so two quick calls still lead to one build of the icons.
    if (!GameTimer::IsNull(m_gameTimer)) return;
    m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("GetRewardUI", m_scaleTime, [this] { AfterCD(); });
}

void GetRewardUI::AfterCD() {
    // Makes the loop timer act once and ends a reveal still running from an earlier list, before
    // its icons are reused.
    StopTimers();
    AdjustIconNum<GetRewardItem>(&m_rewardItem, static_cast<int>(m_list.size()), m_tfRewardNode, m_itemReward);
    bool gold = false;
    bool diamond = false;
    RewardItemArgs args;
    args.bindClickEvent = true;
    args.showQualityBoxEffect = true;
    args.showEquipBoxEffect = true;
    args.isUpHeroStar = m_isUpHeroStar;
    args.isShowEquipData = true;
    // Both sizes bound the loop, and null icons are skipped, so records and icons are paired by
    // index even if their numbers differ.
    for (size_t i = 0; i < m_list.size() && i < m_rewardItem.size(); ++i) {
        GetRewardItem* item = m_rewardItem[i];
        if (!item) continue;
        const BootyBaseShowData& record = *m_list[i];
        item->InitItem(&record, args);
        // Filled but hidden; RefreshItem shows it when its turn comes.
        item->Show(false);
        // The popup names the reward in the hero-box colour of its quality, outlined in the quality's colour.
        item->SetName(UICommonCfg::GetColorDesc(UICommonCfg::GetHeroBoxHeroNameColorByQuality(record.Quality), record.ItemName));
        item->SetNameOutLine(UICommonCfg::ParseColor(UICommonCfg::GetQualityOutlineColorText(record.Quality), 0));
        // The flags gather over the whole list, so gold, hero, gold leads to a single call below
        // with gold true and diamond false.
        gold = gold || m_list[i]->type == kGoldType;
        diamond = diamond || m_list[i]->type == kDiamondType;
    }
    m_nowAppearIndex = 0;
    // One icon appears per tick of 0.05 s, so ten icons take about half a second.
    m_gameItemAppearTimer =
        GameTimerMgr::Instance().CreateLoopTimer("GetRewardUIItemAppear", m_itemAppearTime, [this] { RefreshItem(); });
    if (ICommUI* ui = GameEvent::Get<ICommUI>()) ui->ShowCurrencyGetEffectUI(gold, diamond);
}

void GetRewardUI::RefreshItem() {
    // The tick after the last icon ends the timer: with three icons, ticks one to three show them
    // and the fourth stops.
    if (m_nowAppearIndex >= static_cast<int>(m_rewardItem.size())) {
        GameTimerMgr::Instance().DestroyTimer(m_gameItemAppearTimer);
        m_gameItemAppearTimer = {};
        return;
    }
    // A null entry still uses up its tick, since the index advances either way.
    if (GetRewardItem* item = m_rewardItem[static_cast<size_t>(m_nowAppearIndex)]) {
        item->Show(true);
        // Enabled together with the icon, so that the appear animation belongs to the moment of
        // reveal.
        item->EnableDefaultAni(true);
    }
    ++m_nowAppearIndex;
}

void CommonRuleUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("ImageBg/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_tfContentScrollView = FindChild("m_tfContentScrollView");
    m_textContent = FindChildComponent<Engine::Text>("m_tfContentScrollView/Viewport/m_textContent");
    if (m_btnClose) {
        // The listener holds a bare this, so the token is checked before Close is called.
        std::weak_ptr<const void> alive = LivenessToken();
        m_btnClose->onClick.AddListener([this, alive] {
            if (!alive.expired()) Close();
        });
    }
}

void CommonRuleUI::InitContent(const std::string& title, const std::string& content) {
    std::string shown = title;
    // An empty title falls back to the general rule title. If the text hook is unset as well, the
    // title stays empty; the content has no fallback.
    if (shown.empty() && CommonUiHooks::text) {
        shown = CommonUiHooks::text(static_cast<int32_t>(TextDefine::ID_LABEL_RULE_TITLE));
    }
    if (m_textTitle) m_textTitle->SetText(shown);
    if (m_textContent) m_textContent->SetText(content);
}

void CommonPopUpWindowBG::ScriptGenerator() {
    m_dimgBg = FindChildComponent<WukGame::WukImage>("m_dimgBg");
    m_rectTitle = FindChildComponent<Engine::RectTransform>("m_dimgBg/m_rectTitle");
    m_textTitle = FindChildComponent<Engine::Text>("m_dimgBg/m_rectTitle/m_textTitle");
    m_btnRule = FindChildComponent<Engine::Button>("m_dimgBg/m_rectTitle/m_btnRule");
    m_btnClose = FindChildComponent<Engine::Button>("m_dimgBg/m_btnClose");
    // The cast gives null if the button has no RectTransform, and UpdatePopWindowType then leaves
    // the button where it is.
    if (m_btnClose) m_btnCloseRT = dynamic_cast<Engine::RectTransform*>(m_btnClose->transform());
}

void CommonPopUpWindowBG::Init(int32_t titleTextId, std::function<void()> closeAction, CommonPopWindowType windowType,
                               bool playAudio) {
    // With the text hook unset the title becomes empty, and the rest of the setup still runs.
    Init(CommonUiHooks::text ? CommonUiHooks::text(titleTextId) : std::string(), std::move(closeAction), windowType,
         playAudio);
}

void CommonPopUpWindowBG::Init(const std::string& title, std::function<void()> closeAction,
                               CommonPopWindowType windowType, bool playAudio) {
    SetTitle(title);
    // The close button is shown only when there is an action for it. This test has to come before
    // the last line, which moves the action away.
    if (m_btnClose && m_btnClose->sceneObject()) m_btnClose->sceneObject()->SetActive(static_cast<bool>(closeAction));
    m_playAudio = playAudio;
    UpdatePopWindowType(windowType);
    BindCloseAction(std::move(closeAction));
}

// Small supplies the starting values, so any type other than Middle or Big gets the small frame.
// Big puts the title at (0, -48) and the close button at (-54, -45).
void CommonPopUpWindowBG::UpdatePopWindowType(CommonPopWindowType windowType) {
    const char* sprite = "com_img_tanchuang_small";
    float titleY = -38;
    Engine::Vector2 close{-47, -36};
    if (windowType == CommonPopWindowType::Middle) {
        sprite = "com_img_tanchuang_median";
        titleY = -43;
        close = {-54, -38};
    } else if (windowType == CommonPopWindowType::Big) {
        sprite = "com_img_tanchuang_big";
        titleY = -48;
        close = {-54, -45};
    }
    // Both positions are stored even if a node is absent, so they always describe the chosen size.
    m_titlePos = {0, titleY, 0};
    m_closeBtnPos = {close.x, close.y, 0};
    if (m_rectTitle) m_rectTitle->SetAnchoredPosition3D(m_titlePos);
    if (m_btnCloseRT) m_btnCloseRT->SetAnchoredPosition3D(m_closeBtnPos);
    if (m_dimgBg) WukGame::UISpriteHelper::Instance().SetSprite(m_dimgBg, sprite, true);
}

void CommonPopUpWindowBG::SetTitle(int32_t textId) {
    SetTitle(CommonUiHooks::text ? CommonUiHooks::text(textId) : std::string());
}

void CommonPopUpWindowBG::SetTitle(const std::string& title) {
    if (m_textTitle) m_textTitle->SetText(title);
}

void CommonPopUpWindowBG::BindRuleClickAction(std::function<void()> ruleClickEvent) {
    // An empty action returns before the button is activated, so the rule button keeps the state
    // it had.
    if (!ruleClickEvent || !m_btnRule) return;
    if (m_btnRule->sceneObject()) m_btnRule->sceneObject()->SetActive(true);
    m_btnRule->onClick.AddListener(std::move(ruleClickEvent));
}

// Each call adds a listener and nothing here removes one, so bind an action once per button.
void CommonPopUpWindowBG::BindCloseAction(std::function<void()> closeAction) {
    if (!closeAction || !m_btnClose) return;
    m_btnClose->onClick.AddListener(std::move(closeAction));
}

}  // namespace KyvGame
