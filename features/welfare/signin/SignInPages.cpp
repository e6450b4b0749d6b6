/*
 * Shows the daily sign-in with its stage chests, the five-slot festival sign-in and the seven-day
 * sign-in, whose one page class serves a regular and a novice mode. A page reads the data stores,
 * sizes its list of widgets to match and passes each widget one entry to draw. A tap on a
 * claimable entry sends a request through the net modules; no widget marks a day as claimed
 * itself, and the new state is drawn when an update event makes the page or the item read the
 * store again. Node lookup in ScriptGenerator has to come before BindMemberProperty and OnCreate,
 * which use the nodes it found.
 */
#include "features/welfare/signin/SignInPages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/mgr/HeroConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/media/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/signin/SevenDaySignInDataMgr.h"
#include "features/welfare/signin/SevenDaySignInNetMgr.h"
#include "platform/minigame/MiniGameLib.h"
#include "protocol/schema/catalogue.h"
#include "session/wechat/WXSubscribe.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

WelfareDataMgr& Sign() { return WelfareDataMgr::Instance(); }
SevenDaySignInDataMgr& Seven() { return SevenDaySignInDataMgr::Instance(); }

std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

// "#rrggbb" as the page writes its colours; a text that does not parse keeps the old colour.
bool HtmlColor(std::string_view text, Engine::Color& out) {
    // The leading '#' is optional, so both "#996315" and "FFF961" are accepted. Six digits or
    // eight must remain, and they are checked as hex before parsing, so out is written only on
    // success.
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) return false;
    out = UICommonCfg::ParseColor(text);
    return true;
}

// The count sent with the list is kept within the entries that really exist: a count of 5 over 3
// entries gives 3, and a negative one gives 0. Callers can index AwardItem below this result
// without a further check.
int AwardCount(const net::CSBootyAwardList& list) { return std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size())); }

void SetColor(Engine::Text* text, std::string_view color) {
    Engine::Color c;
    // The order of the test matters: c has a meaningful value only once HtmlColor has returned
    // true.
    if (text && HtmlColor(color, c)) text->SetColor(c);
}

}  // namespace

// ---- daily day

void SignInAwardItem::ScriptGenerator() {
    m_goSelect = ShopUi::ObjectOf(FindChild("m_goSelect"));
    m_textDay = FindChildComponent<Engine::Text>("m_textDay");
    m_tfReward = FindChild("m_tfReward");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_tfReward/m_itemReward"));
    m_goAwarded = ShopUi::ObjectOf(FindChild("m_goAwarded"));
    m_imgMultiple = FindChildComponent<Engine::Image>("m_imgMultiple");
    m_textMultiple = FindChildComponent<Engine::Text>("m_imgMultiple/m_textMultiple");
}

void SignInAwardItem::BindMemberProperty() {
    // The outline is a component on the same scene object as the day text, so it is looked up
    // through the text that ScriptGenerator has already found.
    if (m_textDay && m_textDay->sceneObject()) m_textDayOutline = ComponentOf<Engine::Outline>(m_textDay);
    if (m_itemReward) {
        m_reward = CreateWidget<RewardItemEx>(m_itemReward.get());
        // Taps on the reward icon come back to this item, which decides between claiming and
        // showing the tip.
        if (m_reward) m_reward->SetCallBack([this](RewardItemEx*) { OnClickItemBtn(); });
    }
}

void SignInAwardItem::SetValue(const net::CSSignActAwardDataEntry* entry, Engine::ScrollRect*) {
    if (entry == nullptr) return;
    // The entry is borrowed from the store, not copied, and the click handlers read it later. It
    // has to stay alive until another SetValue replaces it.
    m_entry = entry;
    const bool can = entry->State == SignInStateType::SIGNIN_STATE_CAN;
    // Both texts take the day number; a claimable day just uses another wording, and a darker
    // outline to go with it below.
    ShopUi::SetText(m_textDay.get(), TextConfigMgr::Instance().GetText(can ? kTextDayCan : kTextDay, entry->Day));
    Engine::Color outline;
    if (m_textDayOutline && HtmlColor(can ? "#996315" : "#feeeb0", outline)) m_textDayOutline->SetEffectColor(outline);
    WidgetUtil::SetActive(m_goSelect.get(), can);
    WidgetUtil::SetActive(m_goAwarded.get(), entry->State == SignInStateType::SIGNIN_STATE_DONE);
    const net::CSBootyAwardList& list = entry->BootyAwardList;
    // A day shows just its first award, and only if that award has a positive amount. Otherwise
    // the reward widget is left as it was.
    if (m_reward && AwardCount(list) > 0 && list.AwardItem[0].AwardItemCnt > 0) m_reward->InitItem(&list.AwardItem[0], false, true, false);
    // A multiplier of 1 changes nothing about the reward, so the badge appears from 2 upwards.
    if (entry->YueKaMul > 1) {
        // HaveBuyYueKa is a hook that may be unset, so it is tested before the call. Unset counts
        // as not holding the card.
        const bool holder = ShopHooks::HaveBuyYueKa && ShopHooks::HaveBuyYueKa();
        ShopUi::SetText(m_textMultiple.get(), StringFormat::Format(holder ? "<color=#EFD263>x{0}</color>" : "<color=#FFFFFF>x{0}</color>", entry->YueKaMul));
        // Grey for a player without the month card, who does not see the multiplier at all.
        if (m_imgMultiple) WukGame::UISpriteHelper::SetGray(m_imgMultiple.get(), !holder);
        WidgetUtil::SetActive(m_imgMultiple.get(), holder);
    } else {
        WidgetUtil::SetActive(m_imgMultiple.get(), false);
    }
}

void SignInAwardItem::OnClickItemBtn() {
    // Once the sign-in has ended a tap does nothing at all, not even the tip. Before that, the tip
    // is the fallback for a day that cannot be claimed, because SendSignInReq returns false for
    // it.
    if (m_entry == nullptr || Sign().IsSignInEnd()) return;
    if (!SendSignInReq()) ShowItemTip();
}

bool SignInAwardItem::SendSignInReq() {
    if (m_entry == nullptr || m_entry->State != SignInStateType::SIGNIN_STATE_CAN) return false;
    // The entry stays in the CAN state after sending. True means that a request went out, not that
    // the server granted the reward.
    WelfareNetMgr::SignInDailyReq(m_entry->Day);
    return true;
}

void SignInAwardItem::ShowItemTip() {
    if (m_entry == nullptr || AwardCount(m_entry->BootyAwardList) < 1) return;
    BootyHelper::ClickItemFunc(nullptr, &m_entry->BootyAwardList.AwardItem[0], 0);
}

// ---- daily row

void SignInAwardItemGroup::ScriptGenerator() { m_itemRoot = FindChild("m_itemRoot"); }

void SignInAwardItemGroup::BindMemberProperty() {
    m_signInAwardItemList.clear();
    if (m_itemRoot == nullptr) return;
    // The slots are the children already placed under m_itemRoot, in their order there, so slot 0
    // is the first child. CreateWidget's result is stored unchecked, which is why callers of
    // GetItem test for null.
    for (int i = 0; i < m_itemRoot->childCount(); ++i)
        if (Engine::Transform* child = m_itemRoot->GetChild(i)) m_signInAwardItemList.push_back(CreateWidget<SignInAwardItem>(child->sceneObject()));
    Count = static_cast<int>(m_signInAwardItemList.size());
}

SignInAwardItem* SignInAwardItemGroup::GetItem(int index) const {
    // An index outside the row gives null instead of a bad access. ShowItem and InitItem then do
    // nothing, so the page may ask for more slots than the row has.
    return index >= 0 && index < Count ? m_signInAwardItemList[static_cast<size_t>(index)] : nullptr;
}

void SignInAwardItemGroup::ShowItem(int index, bool state) {
    if (SignInAwardItem* item = GetItem(index)) item->Show(state);
}

void SignInAwardItemGroup::InitItem(int index, const net::CSSignActAwardDataEntry* data, Engine::ScrollRect* scrollRect) {
    if (SignInAwardItem* item = GetItem(index)) item->SetValue(data, scrollRect);
}

void SignInAwardItemGroup::InitInfo(const net::CSSignActAwardDataEntry* entry, int index, Engine::ScrollRect* scrollRect) {
    // A null entry stands for a slot past the last day. Hiding it matters because rows are reused
    // and the slot may still show an earlier day.
    if (entry == nullptr) return HideItem(index);
    ShowItem(index, true);
    InitItem(index, entry, scrollRect);
}

// ---- stage chest

void TotalSignInStateItem::ScriptGenerator() {
    m_imgDay = FindChildComponent<Engine::Image>("m_imgDay");
    m_textDay = FindChildComponent<Engine::Text>("m_textDay");
    m_btnBox = FindChildComponent<Engine::Button>("m_btnBox");
    m_imgBox = FindChildComponent<Engine::Image>("m_btnBox/m_imgBox");
    m_imgSelect = FindChildComponent<Engine::Image>("m_imgSelect");
    m_tfRedPoint = FindChild("m_tfRedPoint");
    m_goAwarded = ShopUi::ObjectOf(FindChild("m_goAwarded"));
}

void TotalSignInStateItem::BindMemberProperty() {
    if (m_btnBox) m_btnBox->onClick.AddListener([this] { OnClickBoxBtn(); });
    // The effect is created once under the red-point node, and SetValue then shows or hides it by
    // switching that node.
    if (m_tfRedPoint) CreateUIEffect(kRedEffect, m_tfRedPoint.get(), nullptr);
}

void TotalSignInStateItem::OnCreate() { WidgetUtil::SetActive(m_imgSelect.get(), false); }

void TotalSignInStateItem::SetValue(const net::CSSignActAwardDataEntry* entry, Engine::ScrollRect*) {
    if (entry == nullptr) return;
    m_entry = entry;
    const int32_t signed_ = Sign().CurSignDayNum();
    ShopUi::SetText(m_textDay.get(), std::to_string(entry->Day));
    // The day badge compares the stage with the number of signed days, not with the chest's state.
    // With 7 days signed, stage 5 gets the passed icon, stage 7 the current one and stage 10 the
    // one still ahead.
    ShopUi::SetSprite(m_imgDay.get(), entry->Day < signed_ ? "qd_icon_ydts" : entry->Day == signed_ ? "qd_icon_dqts" : "qd_icon_wdts");
    WidgetUtil::SetActive(m_goAwarded.get(), false);
    // A claimed chest is told by its own sprite, so the m_goAwarded mark stays hidden in every
    // state. The red point is reserved for a chest that can be claimed now.
    ShopUi::SetSprite(m_imgBox.get(), entry->State == SignInStateType::SIGNIN_STATE_DONE ? "icon_bx_002" : "icon_bx_001");
    WidgetUtil::SetActive(m_tfRedPoint.get(), entry->State == SignInStateType::SIGNIN_STATE_CAN);
}

void TotalSignInStateItem::OnClickBoxBtn() {
    if (m_entry == nullptr || Sign().IsSignInEnd()) return;
    // As with a daily item, a tap claims if it can and otherwise shows what the chest holds.
    if (!SendSignInReq()) ShowItemTip();
}

bool TotalSignInStateItem::SendSignInReq() {
    if (m_entry == nullptr || m_entry->State != SignInStateType::SIGNIN_STATE_CAN) return false;
    WelfareNetMgr::SignInTotalReq(m_entry->Day);
    return true;
}

// The chest's contents in a bubble 50 screen units above the chest.
void TotalSignInStateItem::ShowItemTip() {
    if (m_entry == nullptr || m_btnBox == nullptr || m_btnBox->transform() == nullptr) return;
    const Engine::Vector3 world = m_btnBox->transform()->position();
    // Without a UI manager or a camera the bubble falls back to the chest's own position.
    Engine::Vector3 pos = world;
    UIManager* mgr = UISys::Mgr();
    if (const Engine::Camera* camera = mgr ? mgr->Camera() : nullptr) {
        Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        // The shift is made in screen space, so it stays 50 units whatever the scale of the world.
        // A chest at screen height 400 puts the bubble at 450.
        screen.y += 50;
        screen.z = 0;
        pos = camera->ScreenToWorldPoint(screen);
        // The way back from the screen yields a depth that belongs to the camera, so the chest's
        // own z is restored to keep the bubble on the same plane.
        pos.z = world.z;
    }
    // The event carries a shared copy, so its listeners do not depend on the store's entry staying
    // in place.
    auto list = std::make_shared<net::CSBootyAwardList>();
    m_entry->BootyAwardList.CopyTo(*list);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowBoxInnerReward(list, pos);
}

// ---- chest bubble

void SignInUIBoxTips::ScriptGenerator() {
    m_btnClosePanel = FindChildComponent<Engine::Button>("m_btnClosePanel");
    m_imgArrow = FindChild("m_imgArrow");
    m_tfContent = FindChild("m_imgArrow/m_tfContent");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_imgArrow/m_tfContent/m_itemReward"));
    if (m_btnClosePanel) m_btnClosePanel->onClick.AddListener([this] { OnClickClosePanelBtn(); });
}

void SignInUIBoxTips::RegisterEvent() {
    // Chest and bubble do not know each other; the event is their only link. The bubble therefore
    // has to be registered before a chest is tapped.
    AddUIEvent(IWelfareUI_Event::ShowBoxInnerReward(), [this](const std::shared_ptr<net::CSBootyAwardList>& list, const Engine::Vector3& pos) {
        RefreshRewardList(list.get(), pos);
    });
}

void SignInUIBoxTips::OnCreate() { WidgetUtil::SetActive(m_itemReward.get(), false); }

void SignInUIBoxTips::RefreshRewardList(const net::CSBootyAwardList* bootyList, const Engine::Vector3& position) {
    if (bootyList == nullptr) return;
    const int n = AwardCount(*bootyList);
    // The reward widgets are reused from one chest to the next and adjusted to the new count. The
    // loop below is also bounded by the list's size, in case it is shorter than n.
    AdjustIconNum<RewardItem>(&m_rewardItemList, n, m_tfContent.get(), m_itemReward.get());
    for (int i = 0; i < n && i < static_cast<int>(m_rewardItemList.size()); ++i)
        if (RewardItem* item = m_rewardItemList[static_cast<size_t>(i)]) item->InitItem(&bootyList->AwardItem[static_cast<size_t>(i)], true, true);
    // Contents and position are set before Show, so the bubble does not appear with the previous
    // chest's rewards.
    if (m_imgArrow) m_imgArrow->SetPosition(position);
    Show(true);
}

void SignInUIBoxTips::OnClickClosePanelBtn() { Show(false); }

// ---- daily sign-in page

void SignInPage::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_sliderProgress = FindChildComponent<Engine::Slider>("m_rectContainer/m_sliderProgress");
    m_tfInfoNode = FindChild("m_rectContainer/m_tfInfoNode");
    m_itemProgress = ShopUi::ObjectOf(FindChild("m_rectContainer/m_tfInfoNode/m_itemProgress"));
    m_scrollDayReward = FindChildComponent<Engine::ScrollRect>("m_rectContainer/m_scrollDayReward");
    m_tfContent = FindChild("m_rectContainer/m_scrollDayReward/m_tfContent");
    m_itemGoodsGroup = ShopUi::ObjectOf(FindChild("m_rectContainer/m_scrollDayReward/m_tfContent/m_itemGoodsGroup"));
    m_textDays = FindChildComponent<Engine::Text>("m_rectContainer/m_textDays");
    m_itemBoxInfo = FindChild("m_itemBoxInfo");
}

void SignInPage::BindMemberProperty() {
    // The callback captures nothing of the page and works through the singleton. The returned
    // handle is kept because OnDestroy needs it to cancel the subscription.
    m_touchSubscribe = WebGLMiniGame::MiniGameLib::OnTouchSubscribe(
        [](int64_t time, int32_t type) { WXSubscribeDataMgr::Instance().OnWXTouch(time, type); }, kSignSubscribeType);
    if (m_itemBoxInfo) m_boxTips = CreateWidget<SignInUIBoxTips>(m_itemBoxInfo->sceneObject(), false);
}

void SignInPage::RegisterEvent() { AddUIEvent(IWelfareUI_Event::SignInSucc(), this, &SignInPage::Refresh); }

void SignInPage::OnCreate() {
    // The row and the chest found by ScriptGenerator are patterns for AdjustIconNum, so they are
    // hidden themselves before the first Refresh builds the lists.
    WidgetUtil::SetActive(m_itemGoodsGroup.get(), false);
    WidgetUtil::SetActive(m_itemProgress.get(), false);
    Refresh();
    CommonWidgetHooks::PlayUISound(kSoundHuoDong);
}

void SignInPage::OnDestroy() {
    WebGLMiniGame::MiniGameLib::OffTouchSubscribe(m_touchSubscribe);
    m_touchSubscribe = 0;
    ChildPageBase::OnDestroy();
}

void SignInPage::Refresh() {
    ShopUi::SetText(m_textDays.get(), TextConfigMgr::Instance().GetText(kTextDays, Sign().CurSignDayNum()));
    SetDailySignContent();
    SetTotalSignContent();
}

void SignInPage::SetDailySignContent() {
    const auto& days = Sign().DaySignInData();
    // Stored before SetProgress is called at the end, which divides by it.
    m_totalNum = static_cast<int>(days.size());
    // Rounding up gives a partly filled last row its place. If COUNT_IN_GROUP were 7, 30 days
    // would make 5 rows; the division is done in double, since an integer one would lose the last
    // row.
    const int rows = static_cast<int>(std::ceil(static_cast<double>(days.size()) / COUNT_IN_GROUP));
    AdjustIconNum<SignInAwardItemGroup>(&m_signInAwardItemGroups, rows, m_tfContent.get(), m_itemGoodsGroup.get());
    for (int r = 0; r < rows && r < static_cast<int>(m_signInAwardItemGroups.size()); ++r) {
        SignInAwardItemGroup* row = m_signInAwardItemGroups[static_cast<size_t>(r)];
        if (row == nullptr) continue;
        for (int s = 0; s < COUNT_IN_GROUP; ++s) {
            // Slots count on from row to row. With rows of 7, the fifth starts at index 28, so of
            // 30 days its first two slots get entries and the other five get null and are hidden.
            const size_t index = static_cast<size_t>(r * COUNT_IN_GROUP + s);
            row->InitInfo(index < days.size() ? days[index].get() : nullptr, s, m_scrollDayReward.get());
        }
    }
    SetProgress();
}

// No daily entries leave the bar empty instead of dividing by zero.
void SignInPage::SetProgress() {
    if (m_sliderProgress == nullptr) return;
    // Set without notifying, so drawing the bar does not fire the slider's change listeners. With
    // 6 of 30 days signed the value is 0.2.
    m_sliderProgress->SetValueWithoutNotify(m_totalNum > 0 ? static_cast<float>(Sign().CurSignDayNum()) / static_cast<float>(m_totalNum) : 0.0f);
}

void SignInPage::SetTotalSignContent() {
    const auto& stages = Sign().TotalSignInData();
    AdjustIconNum<TotalSignInStateItem>(&m_totalSignInItems, static_cast<int>(stages.size()), m_tfInfoNode.get(), m_itemProgress.get());
    for (size_t k = 0; k < stages.size() && k < m_totalSignInItems.size(); ++k)
        if (m_totalSignInItems[k]) m_totalSignInItems[k]->SetValue(stages[k].get(), m_scrollDayReward.get());
}

// ---- festival sign-in

void ContinuouLoginUIAwardItem::OnCreate() {
    m_rewardItem = CreateWidgetByType<RewardItem>(transform(), true);
    if (m_rewardItem && m_rewardItem->transform()) {
        m_rewardItem->transform()->SetLocalPosition({0, 0, 0});
        m_rewardItem->transform()->SetLocalScale({1.4f, 1.4f, 0});
    }
}

void ContinuouLoginUIAwardItem::SetValue(const net::CSBootyAwardItem& awardData, bool canTake) {
    if (m_rewardItem) m_rewardItem->InitItem(&awardData, !canTake, true, false);
}

void ContinuouLoginUIItem::ScriptGenerator() {
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_textDay = FindChildComponent<Engine::Text>("m_textDay");
    m_tfReward = FindChild("m_tfReward");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_tfReward/m_itemReward"));
    m_goTake = ShopUi::ObjectOf(FindChild("m_goTake"));
    m_goCanTake = ShopUi::ObjectOf(FindChild("m_goCanTake"));
    m_btnTake = FindChildComponent<Engine::Button>("m_btnTake");
    // The reward node is the pattern for this day's award list, so it is hidden before SetValue
    // fills the list.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnTake) m_btnTake->onClick.AddListener([this] { OnClickTakeBtn(); });
}

std::string ContinuouLoginUIItem::GetBGName(bool canTake) { return canTake ? "hd_bk_jiangli_2" : "hd_bk_jiangli_1"; }

void ContinuouLoginUIItem::SetValue(const net::CSFestivalSignActCfgEntry& entry) {
    // The configuration entry brings title, day and awards but no state; that comes from the
    // festival data, looked up by the day number.
    const uint32_t state = Sign().GetFestivalSignStateByDay(entry.Days);
    const bool can = state == SignInStateType::SIGNIN_STATE_CAN;
    ShopUi::SetText(m_textDay.get(), entry.Title);
    // Day and state are copied into the item because the entry is not kept; OnClickTakeBtn works
    // from these two values.
    m_curDays = entry.Days;
    m_stateType = state;
    WidgetUtil::SetActive(m_goTake.get(), state == SignInStateType::SIGNIN_STATE_DONE);
    WidgetUtil::SetActive(m_btnTake.get(), can);
    WidgetUtil::SetActive(m_goCanTake.get(), can);
    ShopUi::SetSprite(m_imgBG.get(), GetBGName(can));
    const int n = AwardCount(entry.BootyAwardList);
    AdjustIconNum<ContinuouLoginUIAwardItem>(&m_itemList, n, m_tfReward.get(), m_itemReward.get());
    for (int i = 0; i < n && i < static_cast<int>(m_itemList.size()); ++i)
        if (m_itemList[static_cast<size_t>(i)]) m_itemList[static_cast<size_t>(i)]->SetValue(entry.BootyAwardList.AwardItem[static_cast<size_t>(i)], can);
    // The colour itself is stored in the text table, so it goes through the same parsing as a
    // literal. A text that is not a colour leaves the label as it was.
    SetColor(m_textDay.get(), Text(can ? kTextColorCan : kTextColor));
}

void ContinuouLoginUIItem::OnClickTakeBtn() {
    // The button is hidden unless the day can be claimed, and the state is tested again here, so a
    // request goes out only for a claimable day.
    if (m_stateType == SignInStateType::SIGNIN_STATE_CAN) WelfareNetMgr::SendFestivalSignActSignReq(m_curDays);
}

void ContinuouLoginUI::ScriptGenerator() {
    m_textTime = FindChildComponent<Engine::Text>("m_textTime");
    m_itemLogin1 = ShopUi::ObjectOf(FindChild("m_itemLogin1"));
    m_itemLogin2 = ShopUi::ObjectOf(FindChild("m_itemLogin2"));
    m_itemLogin3 = ShopUi::ObjectOf(FindChild("m_itemLogin3"));
    m_itemLogin4 = ShopUi::ObjectOf(FindChild("m_itemLogin4"));
    m_itemLogin5 = ShopUi::ObjectOf(FindChild("m_itemLogin5"));
}

void ContinuouLoginUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdataFestivalSignData(), this, &ContinuouLoginUI::Refresh); }

void ContinuouLoginUI::OnCreate() {
    m_itemList.clear();
    // A missing node still puts a null into the list, so slot k keeps matching the k-th configured
    // day. Skipping it would shift the later days by one.
    for (Engine::SceneObject* node : {m_itemLogin1.get(), m_itemLogin2.get(), m_itemLogin3.get(), m_itemLogin4.get(), m_itemLogin5.get()})
        m_itemList.push_back(node ? CreateWidget<ContinuouLoginUIItem>(node) : nullptr);
    // The callback holds this page's pointer, so OnDestroy has to destroy the timer before the
    // page goes away.
    m_lastTimeTick = GameTimerMgr::Instance().CreateLoopTimer("ContinuouLoginUI UpdateTime", 1.0f, [this] { UpdateTime(); });
    Refresh();
}

void ContinuouLoginUI::OnDestroy() {
    if (!GameTimer::IsNull(m_lastTimeTick)) GameTimerMgr::Instance().DestroyTimer(m_lastTimeTick);
    ChildPageBase::OnDestroy();
}

void ContinuouLoginUI::SortList(std::vector<std::unique_ptr<net::CSFestivalSignActCfgEntry>>& list) {
    // The slots follow the day number, not the order in which the server sent the entries. Entries
    // with the same day keep their order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Days < b->Days; });
}

// Fewer than five configured days leave the empty slots hidden.
void ContinuouLoginUI::Refresh() {
    SetTimeText();
    auto& list = Sign().FestivalSignActCfgList();
    // The list is a reference to the store's own, so the sorting also reorders it there.
    SortList(list);
    for (size_t k = 0; k < m_itemList.size(); ++k) {
        ContinuouLoginUIItem* item = m_itemList[k];
        if (item == nullptr) continue;
        item->Show(k < list.size());
        if (k < list.size()) item->SetValue(*list[k]);
    }
}

void ContinuouLoginUI::SetTimeText() {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(WelfareDataMgr::kFestivalSignActivity);
    if (entry == nullptr) return;
    // The remaining seconds are computed anew from server time at each refresh, which corrects any
    // drift of the one-second ticks. An end time of 1000 at server second 1005 gives -5, which
    // UpdateTime shows as ended.
    m_recoverTime = static_cast<float>(static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds());
    UpdateTime();
}

void ContinuouLoginUI::UpdateTime() {
    if (m_recoverTime <= 0) {
        ShopUi::SetText(m_textTime.get(), Text(kTextEnded));
    } else {
        ShopUi::SetText(m_textTime.get(), TextConfigMgr::Instance().GetText(
                                              kTextLeft, TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::ChineseDayHourMinSecType, " : ")));
    }
    // This countdown shows first and subtracts afterwards. With 10 seconds left the refresh shows
    // 10 and stores 9, and the next tick shows 9.
    m_recoverTime -= 1;
}

// ---- seven-day day

void DaySignInItem::ScriptGenerator() {
    m_textDayNum = FindChildComponent<Engine::Text>("m_textDayNum");
    m_goCanReceive = ShopUi::ObjectOf(FindChild("m_goCanReceive"));
    m_tfRewardNode = FindChild("m_tfRewardNode");
    m_textStatu = FindChildComponent<Engine::Text>("m_textStatu");
    m_goReceived = ShopUi::ObjectOf(FindChild("m_goReceived"));
    m_btnReceive = FindChildComponent<Engine::Button>("m_btnReceive");
    m_tfRedNode = FindChild("m_tfRedNode");
    if (m_btnReceive) m_btnReceive->onClick.AddListener([this] { OnClickReceiveBtn(); });
}

void DaySignInItem::BindMemberProperty() {
    if (m_tfRewardNode) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfRewardNode.get(), true);
    if (m_tfRedNode) m_redIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNode.get(), true);
}

void DaySignInItem::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdateSevenDaySignInData(), [this] {
        // The same items serve both modes, so each listener checks the mode to keep one sign-in's
        // update from redrawing the other's days. A null m_bootyList means that Init has not run
        // yet and there is no day to draw.
        if (!m_isNovicePage && m_bootyList) RefreshSevenDaySignInDta();
    });
    AddUIEvent(IWelfareUI_Event::UpdateNoviceSevenDaySignInData(), [this] {
        if (m_isNovicePage && m_bootyList) RefreshNoviceSevenDaySignInDta();
    });
}

void DaySignInItem::InitSevenDaySignInDta(int day, const net::CSBootyAwardList& bootyList) {
    m_isNovicePage = false;
    // The award list is copied, so later refreshes by event need nothing from the page or the
    // configuration. List and day must be set before the refresh at the end, which reads both.
    m_bootyList = std::make_unique<net::CSBootyAwardList>();
    bootyList.CopyTo(*m_bootyList);
    m_day = day;
    RefreshSevenDaySignInDta();
}

void DaySignInItem::InitNoviceSevenDaySignInDta(int day, const net::CSBootyAwardList& bootyList) {
    // The mode is set first because the event listeners use it to choose which refresh applies to
    // this item.
    m_isNovicePage = true;
    m_bootyList = std::make_unique<net::CSBootyAwardList>();
    bootyList.CopyTo(*m_bootyList);
    m_day = day;
    RefreshNoviceSevenDaySignInDta();
}

void DaySignInItem::RefreshSevenDaySignInDta() {
    const SevenDaySignInDayState s = Seven().SevenDayState(m_day);
    m_isReceived = s == SevenDaySignInDayState::Received;
    m_isCanReceive = s == SevenDaySignInDayState::Claimable;
    // The red point is bound to the child note keyed by the day. Binding again at each refresh
    // moves it to the right parent note when a reused item changes between regular and novice.
    if (m_redIcon)
        m_redIcon->Bind(RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedSevenDaySignIn)->GetDynamicChild(static_cast<uint64_t>(m_day), "RedNoteDynamicItem"),
                        RedNoteType::All);
    RefreshInfo();
}

void DaySignInItem::RefreshNoviceSevenDaySignInDta() {
    const SevenDaySignInDayState s = Seven().NoviceDayState(m_day);
    m_isReceived = s == SevenDaySignInDayState::Received;
    m_isCanReceive = s == SevenDaySignInDayState::Claimable;
    if (m_redIcon)
        m_redIcon->Bind(
            RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedNoviceSevenDaySignIn)->GetDynamicChild(static_cast<uint64_t>(m_day), "RedNoteDynamicItem"),
            RedNoteType::All);
    RefreshInfo();
}

void DaySignInItem::RefreshInfo() {
    if (m_rewardItem && m_bootyList && AwardCount(*m_bootyList) > 0) m_rewardItem->InitItem(&m_bootyList->AwardItem[0], true, true, false);
    ShopUi::SetText(m_textDayNum.get(), std::to_string(m_day));
    // Received wins over claimable, so the button and the received mark are never shown together.
    // A day that is neither falls to the last branch below, the text for a day still ahead.
    const bool claimable = m_isCanReceive && !m_isReceived;
    WidgetUtil::SetActive(m_goCanReceive.get(), claimable);
    WidgetUtil::SetActive(m_btnReceive.get(), claimable);
    WidgetUtil::SetActive(m_goReceived.get(), m_isReceived);
    if (m_isReceived) {
        ShopUi::SetText(m_textStatu.get(), Text(kTextReceived));
        SetColor(m_textStatu.get(), "ffffff");
    } else if (claimable) {
        ShopUi::SetText(m_textStatu.get(), Text(kTextClaimable));
        SetColor(m_textStatu.get(), "FFF961");
    } else {
        ShopUi::SetText(m_textStatu.get(), Text(kTextAhead));
        SetColor(m_textStatu.get(), "ffffff");
    }
}

void DaySignInItem::OnClickReceiveBtn() {
    if (m_isNovicePage) return SevenDaySignInNetMgr::NoviceSevenDaySignInGetBootyReq(m_day);
    // The round is read from the store at the moment of the tap, so the request carries the
    // current one and not the one from when the item was drawn.
    SevenDaySignInNetMgr::SevenDaySignInGetBootyReq(Seven().SevenDayCurrSignRound(), m_day);
}

// ---- seven-day page

void SevenDaySignInPage::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_imgTitle = FindChildComponent<Engine::Image>("m_imgTitle");
    m_textTip = FindChildComponent<Engine::Text>("m_textTip");
    m_tfContent = FindChild("m_tfContent");
    m_itemDaySignIn = ShopUi::ObjectOf(FindChild("m_tfContent/m_itemDaySignIn"));
    m_itemSeventDaySignIn = ShopUi::ObjectOf(FindChild("m_itemSeventDaySignIn"));
    m_goHeroInfo = ShopUi::ObjectOf(FindChild("m_goHeroInfo"));
    m_textHeroName = FindChildComponent<Engine::Text>("m_goHeroInfo/m_textHeroName");
    m_imgHeroQuality = FindChildComponent<Engine::Image>("m_goHeroInfo/m_imgHeroQuality");
    m_imgHeroGrading = FindChildComponent<Engine::Image>("m_goHeroInfo/m_imgHeroGrading");
    m_btnShowHero = FindChildComponent<Engine::Button>("m_goHeroInfo/m_btnShowHero");
    m_textTime = FindChildComponent<Engine::Text>("m_goHeroInfo/m_textTime");
    WidgetUtil::SetActive(m_itemDaySignIn.get(), false);
    if (m_btnShowHero) m_btnShowHero->onClick.AddListener([this] { OnClickShowHeroBtn(); });
}

void SevenDaySignInPage::OnDestroy() {
    StopTimer();
    ChildPageBase::OnDestroy();
}

void SevenDaySignInPage::OnPageShowed(int, int newShowType) {
    // The mode comes from the show type and must be set before the refresh, since pictures,
    // configuration and items all depend on it.
    m_isNovicePage = newShowType == kNovicePageType;
    RefreshSevenDaySignIn();
}

void SevenDaySignInPage::RefreshSevenDaySignIn() {
    ShopUi::SetSprite(m_imgBg.get(), m_isNovicePage ? "qrqd_bg1" : "qrqd_bg2");
    ShopUi::SetSprite(m_imgTitle.get(), m_isNovicePage ? "qrqd_biaoti" : "qrqd_biaoti1");
    WidgetUtil::SetActive(m_goHeroInfo.get(), m_isNovicePage);
    // Plain pointers into the store, used only within this call. They even out the two
    // configurations: a novice entry contains an award list, a regular entry is one.
    std::vector<const net::CSBootyAwardList*> lists;
    if (m_isNovicePage) {
        for (const auto& e : Seven().GetNoviceSevenDaySignInCfg()) lists.push_back(&e->BootyAwardList);
    } else {
        for (const auto& e : Seven().GetSevenDaySignInCfg()) lists.push_back(e.get());
    }
    const int n = static_cast<int>(lists.size());
    // Without configuration there is no last day to take, so lists.back() below relies on this
    // return. The timer is not started either.
    if (n < 1) return;
    // The last day has its own larger place on the page, so the repeated items cover the rest.
    // Seven lists give six items, for days 1 to 6.
    AdjustIconNum<DaySignInItem>(&m_daySignInItems, n - 1, m_tfContent.get(), m_itemDaySignIn.get());
    for (int k = 0; k + 1 < n && k < static_cast<int>(m_daySignInItems.size()); ++k) {
        DaySignInItem* item = m_daySignInItems[static_cast<size_t>(k)];
        if (item == nullptr) continue;
        if (m_isNovicePage) {
            item->InitNoviceSevenDaySignInDta(k + 1, *lists[static_cast<size_t>(k)]);
        } else {
            item->InitSevenDaySignInDta(k + 1, *lists[static_cast<size_t>(k)]);
        }
    }
    // Created on the first refresh that has data and reused afterwards, also when the mode
    // changes.
    if (m_sevenDaySignInItem == nullptr && m_itemSeventDaySignIn) m_sevenDaySignInItem = CreateWidget<DaySignInItem>(m_itemSeventDaySignIn.get());
    if (m_sevenDaySignInItem) {
        if (m_isNovicePage) {
            // The last list is shown under the fixed day number SEVENT_SIGN_DAY_CNT, not under its
            // position in the list.
            m_sevenDaySignInItem->InitNoviceSevenDaySignInDta(SevenDaySignInDataMgr::SEVENT_SIGN_DAY_CNT, *lists.back());
        } else {
            m_sevenDaySignInItem->InitSevenDaySignInDta(SevenDaySignInDataMgr::SEVENT_SIGN_DAY_CNT, *lists.back());
        }
    }
    if (m_isNovicePage) {
        for (const auto& e : Seven().GetNoviceSevenDaySignInCfg()) {
            const net::CSBootyAwardList& list = e->BootyAwardList;
            // Looks for the first day whose first award is a hero; later ones are ignored because
            // of the break. Days without awards are skipped before AwardItem[0] is read.
            if (AwardCount(list) < 1 || list.AwardItem[0].AwardItemType != kHeroBooty) continue;
            // Kept for OnClickShowHeroBtn, and set even if the hero's configuration is not found.
            m_heroId = static_cast<uint32_t>(list.AwardItem[0].AwardItemID);
            if (const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(m_heroId)) {
                ShopUi::SetSprite(m_imgHeroGrading.get(), UICommonCfg::GetHeroProfessionIcon(hero->ProfessionID));
                ShopUi::SetSprite(m_imgHeroQuality.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(hero->Grading), false));
                ShopUi::SetText(m_textHeroName.get(), hero->Name);
            }
            break;
        }
    }
    StartTimer();
}

void SevenDaySignInPage::StartTimer() {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(SevenDaySignInDataMgr::kNoviceActivity);
    if (entry == nullptr) return;
    const int64_t left = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
    // A page shown again gets a fresh remaining time, while a timer that is still running is kept;
    // a second one would count down twice as fast.
    m_recoverTime = static_cast<float>(left);
    if (left <= 0) return SetTimeText(Text(kTextEnded));
    SetTimeText(TextConfigMgr::Instance().GetText(kTextLeft, TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::DayHourMinSecType, " : ")));
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("SevenDaySignIn", 1.0f, [this] { UpdateTime(); });
}

void SevenDaySignInPage::StopTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // The cleared handle lets StartTimer create a new timer later and makes another StopTimer,
    // such as the one in OnDestroy, harmless.
    m_gameTimer = {};
}

void SevenDaySignInPage::UpdateTime() {
    // Here the subtraction comes first, because StartTimer has already shown the starting value.
    // From 2 seconds, the first tick shows 1 and the second shows the ended text and stops the
    // timer.
    m_recoverTime -= 1;
    if (m_recoverTime <= 0) {
        SetTimeText(Text(kTextEnded));
        return StopTimer();
    }
    SetTimeText(TextConfigMgr::Instance().GetText(kTextLeft, TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::DayHourMinSecType, " : ")));
}

void SevenDaySignInPage::SetTimeText(const std::string& text) { ShopUi::SetText(m_textTime.get(), text); }

void SevenDaySignInPage::OnClickShowHeroBtn() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window opens asynchronously, so the id is copied into the callback instead of reading
    // the page, which may be gone by then.
    const uint32_t heroId = m_heroId;
    mgr->ShowWindowAsync<HeroMainUI>([heroId](HeroMainUI* ui) {
        if (ui) ui->OnJumpMainShop(2, heroId);
    }, false, true);
}

}  // namespace KyvGame
