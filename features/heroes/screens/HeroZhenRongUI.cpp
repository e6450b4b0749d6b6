/*
 * Shows hero line-ups in a scrolling window, each with its progress, hero cells, a reward to claim
 * and a fold-out detail. The window takes the configs once, makes one item per config, then sorts
 * the configs and hands them to the items by index; an item feeds its hero cells the same way.
 * Claim-status and picture-book events run the window's refresh again, which re-sorts and redraws
 * every item. In each class the lookups in ScriptGenerator must come before BindMemberProperty,
 * which uses the references they fill. Unfolding an item passes its corners back to the window,
 * which shifts the scroll content.
 */
#include "features/heroes/screens/HeroZhenRongUI.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// The hook may be unset; every hero then counts as star 0, so any entry that asks for star 1 or
// more stays inactive.
uint32_t TuJianStar(uint32_t heroId) { return HeroHooks::TuJianMaxStar ? HeroHooks::TuJianMaxStar(heroId) : 0; }

// A HeroID of 0 marks an empty slot and is left out, so a list with ids 11, 12, 13, 0, 0 has size
// 3.
int SetSize(const ResDef::HeroZhenRongConfig& cfg) {
    return static_cast<int>(std::count_if(cfg.HeroList.begin(), cfg.HeroList.end(), [](const auto& e) { return e.HeroID != 0; }));
}

}  // namespace

// ---- hero cell ----

void HeroZhenRongHeroItem::ScriptGenerator() {
    m_tfHero = FindChild("m_tfHero");
    m_goMain = HeroUi::ObjectAt(*this, "m_goMain");
    m_btnCurItem = OwnComponent<Engine::Button>();
}

void HeroZhenRongHeroItem::BindMemberProperty() {
    // The icon widget is a child of m_tfHero, so without that node the cell has no icon and SetCfg
    // skips the icon part.
    if (m_tfHero) m_heroItem = CreateWidgetByType<HeroItem>(m_tfHero.get());
    if (m_btnCurItem) m_btnCurItem->onClick.AddListener([this] { OnClickToTuJian(); });
}

void HeroZhenRongHeroItem::SetCfg(const ResDef::ZhenRongHeroEntryCfg& cfg) {
    // Keeps the address of the entry for the later click, so the entry must outlive this cell or
    // be replaced by another SetCfg.
    m_cfg = &cfg;
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(cfg.HeroID);
    if (m_heroItem) {
        m_heroItem->RefreshData(cfg.HeroID, static_cast<int32_t>(cfg.Star), std::string(), true, 1.0f, base ? base->Grading : 0);
        // Reaching the asked star is enough: with Star 5, a picture-book star of 4 gives a grey
        // icon, while 5 or 6 gives a coloured one.
        m_heroItem->SetGray(TuJianStar(cfg.HeroID) < cfg.Star);
    }
    HeroUi::SetActive(m_goMain.get(), cfg.IsMain == 1);
}

void HeroZhenRongHeroItem::OnClickToTuJian() {
    UIManager* mgr = UISys::Mgr();
    HeroMainUI* main = mgr ? mgr->GetWindow<HeroMainUI>() : nullptr;
    // Without an open HeroMainUI there is nowhere to jump to, so the click is dropped and this
    // window stays open.
    if (m_cfg == nullptr || main == nullptr) return;
    // Copied to a local first, so that nothing of this cell is read once its window has been
    // closed.
    const uint32_t heroId = m_cfg->HeroID;
    if (UIWindow* window = OwnerWindow()) window->Close();
    main->OnJumpMainShop(static_cast<int32_t>(HeroSubType::Illustratedbook), heroId);
}

// ---- set ----

void HeroZhenRongItem::ScriptGenerator() {
    m_rectTrans = Engine::RectTransform::Of(transform());
    m_goCannotGainBg = HeroUi::ObjectAt(*this, "m_goHeroArea/title/m_goCannotGainBg");
    m_goCanGainBg = HeroUi::ObjectAt(*this, "m_goHeroArea/title/m_goCanGainBg");
    m_textName = FindChildComponent<Engine::Text>("m_goHeroArea/title/m_textName");
    m_textFinishProfess = FindChildComponent<Engine::Text>("m_goHeroArea/title/m_textFinishProfess");
    m_btnGainPrize = FindChildComponent<Engine::Button>("m_goHeroArea/title/m_btnGainPrize");
    m_goEffect = FindChild("m_goHeroArea/title/m_btnGainPrize/m_goEffect");
    m_imgItemIcon = FindChildComponent<Engine::Image>("m_goHeroArea/title/m_btnGainPrize/m_imgItemIcon");
    m_textNum = FindChildComponent<Engine::Text>("m_goHeroArea/title/m_btnGainPrize/m_textNum");
    m_tfHeroList = FindChild("m_goHeroArea/m_tfHeroList");
    m_itemHero = HeroUi::ObjectAt(*this, "m_goHeroArea/m_tfHeroList/m_itemHero");
    // The node in the layout serves as the pattern handed to AdjustIconNum in RefreshHeroList, so
    // it must not show as a cell itself.
    HeroUi::SetActive(m_itemHero.get(), false);
    m_btnDetail = FindChildComponent<Engine::Button>("m_goHeroArea/m_btnDetail");
    m_rectArrow = FindChild("m_goHeroArea/m_btnDetail/m_rectArrow");
    m_tfRed = HeroUi::ObjectAt(*this, "m_goHeroArea/m_tfRed");
    m_goDetailArea = HeroUi::ObjectAt(*this, "m_goDetailArea");
    m_textMain = FindChildComponent<Engine::Text>("m_goDetailArea/bg/m_textMain");
    m_textDesc = FindChildComponent<Engine::Text>("m_goDetailArea/bg/m_textDesc");
}

void HeroZhenRongItem::BindMemberProperty() {
    if (m_btnGainPrize) m_btnGainPrize->onClick.AddListener([this] { OnClickGainPrizeBtn(); });
    if (m_btnDetail) m_btnDetail->onClick.AddListener([this] { OnClickDetailBtn(); });
    if (m_tfRed) m_redNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRed->transform(), true);
}

void HeroZhenRongItem::OnCreate() {
    // The effect is created once under m_goEffect; RefreshPrize later shows or hides it by
    // switching that parent node.
    if (m_goEffect) CreateUIEffect(kEffectHeroZhenRongGain, m_goEffect.get(), nullptr);
}

void HeroZhenRongItem::SetCfg(const ResDef::HeroZhenRongConfig* cfg, AfterChangeDetailAction afterChangeDetail) {
    m_zhenRongConfig = cfg;
    // Refreshing before the action is stored is harmless, because only a click on the detail
    // button runs the action.
    RefreshUI();
    m_afterChangeDetail = std::move(afterChangeDetail);
}

void HeroZhenRongItem::RefreshUI() {
    // The private refresh steps below read the config without a check of their own, so this guard
    // has to come first.
    if (m_zhenRongConfig == nullptr) return;
    HeroUi::SetText(m_textName.get(), m_zhenRongConfig->ZhenRongName);
    // Both counts must be set before RefreshPrize and RefreshHeroList, which read them instead of
    // counting again.
    m_nowActiveNum = HeroZhenRongUI::GetNowActiveNum(*m_zhenRongConfig);
    m_maxNum = SetSize(*m_zhenRongConfig);
    HeroUi::SetText(m_textFinishProfess.get(), G::R(kProgressText, m_nowActiveNum, m_maxNum));
    RefreshPrize();
    RefreshHeroList();
    RefreshDetail();
    RefreshRed();
}

void HeroZhenRongItem::RefreshPrize() {
    HeroUi::SetSprite(m_imgItemIcon.get(), UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(m_zhenRongConfig->AddMoneyType), false));
    HeroUi::SetText(m_textNum.get(), std::to_string(m_zhenRongConfig->AddMoneyCnt));
    // Exactly one of the two backgrounds shows. At 3 of 5 unclaimed, the icon is grey, the
    // cannot-gain background is on and the effect is off; at 5 of 5 unclaimed, the icon is
    // coloured with the effect on; once claimed, the effect goes off and the can-gain background
    // stays.
    const bool incomplete = m_nowActiveNum < m_maxNum;
    const bool claimed = HeroRoleData::RosterOrEmpty().IsGainZhenRongPrize(m_zhenRongConfig->ZhenRongID);
    if (m_imgItemIcon) WukGame::UISpriteHelper::SetGray(m_imgItemIcon.get(), incomplete);
    HeroUi::SetActive(m_goEffect.get(), !incomplete && !claimed);
    HeroUi::SetActive(m_goCanGainBg.get(), !incomplete || claimed);
    HeroUi::SetActive(m_goCannotGainBg.get(), incomplete && !claimed);
}

void HeroZhenRongItem::RefreshHeroList() {
    // Cells are paired with HeroList by index while their number counts filled slots only, so the
    // filled entries have to stand ahead of the empty ones.
    AdjustIconNum(&m_heroList, m_maxNum, m_tfHeroList.get(), m_itemHero.get());
    for (size_t i = 0; i < m_heroList.size() && i < m_zhenRongConfig->HeroList.size(); ++i) m_heroList[i]->SetCfg(m_zhenRongConfig->HeroList[i]);
}

// Joins the names of the entries marked IsMain, putting the separator only between names. Heroes
// without a base config are skipped, and the result is empty if none remain. A config must be set
// before the call.
std::string HeroZhenRongItem::GetHeXinHeroName() const {
    std::string names;
    for (const ResDef::ZhenRongHeroEntryCfg& e : m_zhenRongConfig->HeroList) {
        if (e.IsMain != 1) continue;
        const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(e.HeroID);
        if (base == nullptr) continue;
        names = names.empty() ? base->Name : names + "、" + base->Name;
    }
    return names;
}

void HeroZhenRongItem::RefreshDetail() {
    HeroUi::SetActive(m_goDetailArea.get(), m_isShowDetail);
    if (m_rectArrow) {
        // Starts from the current scale so that only y changes; a y of -1 turns the arrow upside
        // down while the detail is open.
        Engine::Vector3 scale = m_rectArrow->localScale();
        scale.y = m_isShowDetail ? -1.0f : 1.0f;
        m_rectArrow->SetLocalScale(scale);
    }
    HeroUi::SetText(m_textMain.get(), G::R(kMainText, GetHeXinHeroName()));
    HeroUi::SetText(m_textDesc.get(), G::R(kDescText, m_zhenRongConfig->ZhenRongRecommondDesc));
    // The rebuild comes after the area is toggled and the texts are set, so the item's height
    // already fits when OnClickDetailBtn measures its corners.
    if (m_rectTrans) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_rectTrans);
}

void HeroZhenRongItem::RefreshRed() {
    std::shared_ptr<RedNoteBaseItem> node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroZhenRong);
    // Each set has its own red-note child keyed by ZhenRongID. It is bound again on each refresh
    // because sorting can give this widget a different set.
    if (node && m_redNoteIcon) m_redNoteIcon->Bind(node->GetDynamicChild(m_zhenRongConfig->ZhenRongID, "RedNoteDynamicItem"), RedNoteType::All);
}

void HeroZhenRongItem::OnClickGainPrizeBtn() {
    if (m_zhenRongConfig == nullptr) return;
    // Claimed is tested before complete; a finished set that was already claimed would otherwise
    // send a second request.
    if (HeroRoleData::RosterOrEmpty().IsGainZhenRongPrize(m_zhenRongConfig->ZhenRongID)) {
        CoreHooks::ShowTip(G::R(kClaimedTip));
    } else if (m_nowActiveNum >= m_maxNum) {
        HeroNetMgr::Instance().ReqHeroZhenRongBooty(m_zhenRongConfig->ZhenRongID);
    } else {
        CoreHooks::ShowTip(G::R(kIncompleteTip));
    }
}

void HeroZhenRongItem::OnClickDetailBtn() {
    if (m_zhenRongConfig == nullptr) return;
    m_isShowDetail = !m_isShowDetail;
    // Must run before the corners are read, since it lays the item out in its new state.
    RefreshDetail();
    // Folding needs no correction.
    if (!m_isShowDetail || m_rectTrans == nullptr || !m_afterChangeDetail) return;
    Corners corners{};
    m_rectTrans->GetWorldCorners(corners.data());
    m_afterChangeDetail(corners);
}

// ---- window ----

void HeroZhenRongUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("content/ImgBg/m_btnClose");
    m_scrollRect = FindChild("content/ImgBg/m_scrollRect");
    m_tfItemContent = FindChild("content/ImgBg/m_scrollRect/m_tfItemContent");
    m_itemNode = HeroUi::ObjectAt(*this, "content/ImgBg/m_scrollRect/m_tfItemContent/m_itemNode");
    // Hidden for the same reason as the hero pattern: OnCreate passes it to AdjustIconNum to build
    // the items.
    HeroUi::SetActive(m_itemNode.get(), false);
}

void HeroZhenRongUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void HeroZhenRongUI::RegisterEvent() {
    // A changed claim status moves a set in the order, and a picture-book change alters active
    // counts, so both need the full refresh and not just one item's.
    AddUIEvent(IActorLogicEvent_Event::OnGainZhenRongPrizeStatus(), [this] { RefreshUI(); });
    AddUIEvent(IHeroUI_Event::OnTuJianDataChange(), [this] { RefreshUI(); });
}

void HeroZhenRongUI::OnCreate() {
    // The window holds its own vector of config pointers, so sorting it leaves the source's order
    // alone.
    m_zhenRongCfgs = HeroConfigMgr::Instance().GetAllZhenRongCfgs();
    m_scrollRectTrans = Engine::RectTransform::Of(m_scrollRect.get());
    m_tfItemContenTrans = Engine::RectTransform::Of(m_tfItemContent.get());
    if (m_scrollRectTrans) m_scrollRectTrans->GetWorldCorners(m_scrollRectPos.data());
    // The items must exist before RefreshUI, which fills existing ones and creates none.
    AdjustIconNum(&m_zhenRongList, static_cast<int>(m_zhenRongCfgs.size()), m_tfItemContent.get(), m_itemNode.get());
    RefreshUI();
}

// Shared by the sort and the items. With entries asking stars 5, 5 and 6 and picture-book stars of
// 5, 7 and 4, the result is 2.
int HeroZhenRongUI::GetNowActiveNum(const ResDef::HeroZhenRongConfig& cfg) {
    return static_cast<int>(std::count_if(cfg.HeroList.begin(), cfg.HeroList.end(),
                                          [](const auto& e) { return e.HeroID != 0 && TuJianStar(e.HeroID) >= e.Star; }));
}

void HeroZhenRongUI::RefreshUI() {
    const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    // Unclaimed first; among those, the sets whose active count reaches all five entries; then higher ids.
    std::stable_sort(m_zhenRongCfgs.begin(), m_zhenRongCfgs.end(), [&roster](const ResDef::HeroZhenRongConfig* a, const ResDef::HeroZhenRongConfig* b) {
        const bool ca = roster.IsGainZhenRongPrize(a->ZhenRongID), cb = roster.IsGainZhenRongPrize(b->ZhenRongID);
        if (ca != cb) return !ca;
        // Claimed sets skip the completeness test and go by id alone. For example, 3 full and
        // unclaimed, 7 partial and unclaimed, 8 and 9 claimed gives the order 3, 7, 9, 8.
        if (!ca) {
            const bool fa = GetNowActiveNum(*a) >= static_cast<int>(a->HeroList.size());
            const bool fb = GetNowActiveNum(*b) >= static_cast<int>(b->HeroList.size());
            if (fa != fb) return fa;
        }
        return a->ZhenRongID > b->ZhenRongID;
    });
    for (size_t i = 0; i < m_zhenRongList.size() && i < m_zhenRongCfgs.size(); ++i)
        m_zhenRongList[i]->SetCfg(m_zhenRongCfgs[i], [this](const HeroZhenRongItem::Corners& corners) { AfterChangeDetail(corners); });
}

// Only the height is compared; corner 0 supplies the bottom edge and corner 1 the top, and x plays
// no part.
bool HeroZhenRongUI::IsPosInRectView(const Engine::Vector3& point) const {
    return point.y > m_scrollRectPos[0].y && point.y < m_scrollRectPos[1].y;
}

void HeroZhenRongUI::AfterChangeDetail(const HeroZhenRongItem::Corners& corners) {
    if (!m_tfItemContenTrans) return;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_tfItemContenTrans.get());
    const bool bottomIn = IsPosInRectView(corners[0]);
    const bool topIn = IsPosInRectView(corners[1]);
    if (bottomIn && topIn) return;
    // If both edges are outside, the bottom one is used.
    const float itemY = bottomIn ? corners[1].y : corners[0].y;
    const float viewY = bottomIn ? m_scrollRectPos[1].y : m_scrollRectPos[0].y;
    Engine::Vector2 pos = m_tfItemContenTrans->anchoredPosition();
    // An item bottom at 2.0 under a view bottom at 2.5 gives -0.5 times 50, so pos.y rises by 25;
    // a top at 6.2 over a view top at 6.0 lowers it by 10.
    pos.y -= (itemY - viewY) * kScrollFactor;
    m_tfItemContenTrans->SetAnchoredPosition(pos);
}

}  // namespace KyvGame
