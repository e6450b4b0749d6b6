/*
 * Fills the login reward popup from the configuration and state that LoginRewardDataMgr holds, and
 * sends the claim. The last configured day goes into the fixed big slot, and the days before it,
 * six at most, become small widgets cloned from a hidden template. Both kinds of day share the
 * same helpers: BindDay finds the controls, FillDay writes the rewards once, and ApplyState can
 * run again to repaint the look. The controller opens the window on the show event, and a change
 * of the data closes it.
 */
#include "features/welfare/signin/LoginRewardUI.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/UIUtil.h"
#include "core/util/TimeUtil.h"
#include "features/shop/LoginRewardDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "platform/DWukLib.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

// Doubles as the offset of the bottom row: day index 4 is the first bottom item.
constexpr int kTopDays = 4;
constexpr int kBottomDays = 2;
constexpr int32_t kMessageTwDayTwo = 28;
constexpr const char* kColorNotRecv = "a45500";
constexpr const char* kColorRecv = "8027ae";
constexpr const char* kTitleTop = "f5bfff";
constexpr const char* kTitleBottom = "ffffff";

LoginRewardDataMgr& LoginData() { return LoginRewardDataMgr::Instance(); }

// Builds each node name from path, prefix and suffix: "m_goLastItem/" with "Last" gives
// "m_goLastItem/m_imgLastBG", and two empty strings give plain "m_imgBG". The small and the big
// layout must therefore keep the same naming pattern.
LoginRewardDayControls BindDay(UIWindowBase& w, const std::string& at, const std::string& sfx) {
    LoginRewardDayControls c;
    c.m_imgBG = w.FindChildComponent<Engine::Image>(at + "m_img" + sfx + "BG");
    c.m_textDay = w.FindChildComponent<Engine::Text>(at + "m_text" + sfx + "Day");
    c.m_textDayNum = w.FindChildComponent<Engine::Text>(at + "m_text" + sfx + "DayNum");
    c.m_itemNode = w.FindChild(at + "m_item" + sfx + "Node");
    c.m_textItemDesc = w.FindChildComponent<Engine::Text>(at + "m_text" + sfx + "ItemDesc");
    c.m_imgRecv = w.FindChildComponent<Engine::Image>(at + "m_img" + sfx + "Recv");
    c.m_textRecv = w.FindChildComponent<Engine::Text>(at + "m_text" + sfx + "Recv");
    c.m_textItemName = w.FindChildComponent<Engine::Text>(at + "m_text" + sfx + "ItemName");
    c.m_imgBGGray = w.FindChildComponent<Engine::Image>(at + "m_img" + sfx + "BGGray");
    return c;
}

// The day's look by its state: -1 ahead, 0 claimable, 1 claimed.
void ApplyState(LoginRewardDayControls& c, int index, const std::array<const char*, 3>& bgs) {
    // The claimed marks and the text colour follow this flag, while the background follows
    // CheckBGState; the two are asked separately.
    const bool received = LoginData().IsRecvAward(index);
    // The state plus one picks the sprite, so -1, 0 and 1 give entries 0, 1 and 2. The clamp keeps
    // other values inside the array: a state of 2 still gives entry 2.
    const int32_t s = std::clamp(LoginData().CheckBGState(index), -1, 1);
    ShopUi::SetSprite(c.m_imgBG.get(), bgs[static_cast<size_t>(s + 1)]);
    WidgetUtil::SetActive(c.m_imgRecv.get(), received);
    WidgetUtil::SetActive(c.m_textRecv.get(), received);
    WidgetUtil::SetActive(c.m_imgBGGray.get(), received);
    const Engine::Color color = UICommonCfg::ParseColor(received ? kColorRecv : kColorNotRecv);
    for (Engine::Text* t : {c.m_textDay.get(), c.m_textDayNum.get()})
        if (t) t->SetColor(color);
}

// Adds reward widgets without removing earlier ones, so it is meant to run once for each day; a
// second run would add a second set of icons. Later changes of state go through ApplyState alone.
void FillDay(UIWindowBase& owner, LoginRewardDayControls& c, std::vector<RewardItem*>& rewards, const net::CSLoginAwardCfgEntry& entry,
             int index) {
    ShopUi::SetText(c.m_textDayNum.get(), LoginData().GetDayDisplay(index));
    const net::CSBootyAwardList& list = entry.BootyAwardList;
    // Bounds the count from the message by the array behind it: a negative count gives no pass,
    // and one that is too large stops at the array's end.
    const int count = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(list.AwardItem[static_cast<size_t>(i)]);
        // An award without show data leaves no icon and does not touch the name.
        if (!show) continue;
        if (auto* item = owner.CreateWidgetByType<RewardItem>(c.m_itemNode.get(), true)) {
            RewardItemArgs args;
            args.bindClickEvent = true;
            args.showQualityBoxEffect = true;
            args.showEquipBoxEffect = true;
            item->InitItem(show.get(), args);
            rewards.push_back(item);
        }
        // With several items the name shows the last one.
        ShopUi::SetText(c.m_textItemName.get(),
                        UICommonCfg::GetColorDesc(UICommonCfg::GetHeroBoxHeroNameColorByQuality(show->Quality), show->ItemName));
        if (c.m_textItemName) {
            WukGame::DUIUitl::SetOutlineColor(c.m_textItemName->transform(),
                                              UICommonCfg::ParseColor(UICommonCfg::GetQualityOutlineColorText(show->Quality)));
            // Quality 7 names take the rainbow gradient.
            UICommonCfg::SetCaiSeQualityColor(c.m_textItemName->transform(), show->Quality);
        }
    }
}

// Takes a zero-based index and is bounded by CfgNum, not by the size of the list. The -1 that
// LastIndex gives without a configuration comes back as null, so callers only test the pointer.
const net::CSLoginAwardCfgEntry* CfgEntry(int index) {
    const net::CSLoginAwardCfg* cfg = LoginData().LoginAwardCfg();
    if (cfg == nullptr || index < 0 || static_cast<uint32_t>(index) >= cfg->CfgNum) return nullptr;
    return &cfg->CfgList[static_cast<size_t>(index)];
}

}  // namespace

// ---- a small day

void LoginRewardItem::ScriptGenerator() { c = BindDay(*this, "", ""); }

void LoginRewardItem::InitItem(const net::CSLoginAwardCfgEntry& entry, int index) {
    Refresh(index);
    FillDay(*this, c, m_rewards, entry, index);
}

// The widget does not keep its index, so the caller passes the same zero-based day each time.
// kBGImgs here is the small day's own set; the window has another under the same name.
void LoginRewardItem::Refresh(int index) { ApplyState(c, index, kBGImgs); }

// ---- the window

void LoginRewardUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_goTopLayOutGroup = FindChild("m_goTopLayOutGroup");
    m_goBottomLayOutGroup = FindChild("m_goBottomLayOutGroup");
    m_goItem = ShopUi::ObjectOf(FindChild("m_goItem"));
    m_goLastItem = ShopUi::ObjectOf(FindChild("m_goLastItem"));
    // The big day is part of the window's own layout, not a clone, so its controls are bound here
    // together with the window's.
    last = BindDay(*this, "m_goLastItem/", "Last");
    m_btnRecv = FindChildComponent<Engine::Button>("m_btnRecv");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    // The template stays hidden; only its clones made in InitWindow are to be seen.
    WidgetUtil::SetActive(m_goItem.get(), false);
    if (m_btnRecv) m_btnRecv->onClick.AddListener([this] { OnClickRecvBtn(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void LoginRewardUI::RegisterEvent() {
    // A change of the data closes the window and does not repaint it, so the next opening builds
    // the days afresh.
    AddUIEvent(ILoginRewardUI_Event::OnLoginRewardDataChanged(), [this] { Close(); });
}

void LoginRewardUI::OnCreate() {
    if (m_textTitle)
        WukGame::DUIUitl::SetGradientColor(m_textTitle->transform(), UICommonCfg::ParseColor(kTitleTop), UICommonCfg::ParseColor(kTitleBottom),
                                           Engine::Color::white(), Engine::Color::white(), false, 0, 0);
    InitWindow();
    // The opening time is noted only if ActorSaveData has a data key; otherwise the window opens
    // without writing a save.
    if (ClientSaveData::Instance().GetDataKey<ActorSaveData>().has_value()) {
        ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
        save.LoginRewardSaveTime = TimeUtil::GetServerSeconds();
        save.Save();
    }
}

void LoginRewardUI::OnDestroy() {
    if (auto* e = GameEvent::Get<ILoginRewardUI>()) e->OnLoginRewardUIClose();
}

// Seven configured days give 6. Both a missing configuration and one with CfgNum 0 give -1.
int LoginRewardUI::LastIndex() const {
    const net::CSLoginAwardCfg* cfg = LoginData().LoginAwardCfg();
    return cfg ? static_cast<int>(cfg->CfgNum) - 1 : -1;
}

// Only the configured days are shown: fewer than seven leave slots out, none hides the big day.
void LoginRewardUI::InitWindow() {
    const int lastIndex = LastIndex();
    for (int k = 0; k < kTopDays + kBottomDays; ++k) {
        // Stopping short of lastIndex keeps the big day out of the small rows. With seven days,
        // indexes 0 to 3 go to the top, 4 and 5 to the bottom and 6 is big; with three, 0 and 1 go
        // to the top and 2 is big.
        const net::CSLoginAwardCfgEntry* entry = k < lastIndex ? CfgEntry(k) : nullptr;
        if (entry == nullptr) continue;
        Engine::Transform* parent = k < kTopDays ? m_goTopLayOutGroup.get() : m_goBottomLayOutGroup.get();
        auto* item = CreateWidgetByTemplate<LoginRewardItem>(m_goItem.get(), parent, true);
        if (item == nullptr) continue;
        item->InitItem(*entry, k);
        (k < kTopDays ? m_topItemList : m_bottomItemList).push_back(item);
    }
    const net::CSLoginAwardCfgEntry* lastEntry = CfgEntry(lastIndex);
    WidgetUtil::SetActive(m_goLastItem.get(), lastEntry != nullptr);
    if (lastEntry) {
        ApplyState(last, lastIndex, kBGImgs);
        FillDay(*this, last, m_lastRewards, *lastEntry, lastIndex);
    }
    ShopUi::SetButtonGrey(m_btnRecv.get(), !LoginData().CheckRecvData());
}

// Reads the day from the position in the lists: top position 1 is index 1, bottom position 1 is
// index 5. InitWindow fills them in day order, and that order must stay.
void LoginRewardUI::RefreshItemState() {
    for (size_t i = 0; i < m_topItemList.size(); ++i) m_topItemList[i]->Refresh(static_cast<int>(i));
    for (size_t i = 0; i < m_bottomItemList.size(); ++i) m_bottomItemList[i]->Refresh(kTopDays + static_cast<int>(i));
    if (LastIndex() >= 0) ApplyState(last, LastIndex(), kBGImgs);
}

void LoginRewardUI::OnClickRecvBtn() {
    // Asks the data again and does not rely on the grey look of the button; with nothing to claim,
    // no request is sent.
    if (!LoginData().CheckRecvData()) return ShopUi::ShowTipText(kTextNothing);
    // The 2 is a day number counted from one, unlike the zero-based indexes used for drawing. The
    // message has to go out before the request below.
    if (WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::TW && LoginData().CheckRecvDayIsCanGet(2))
        WukGame::DWukLib::DealMessage(kMessageTwDayTwo, "");
    LoginRewardNetMgr::Instance().ReqLoginAward();
}

// ---- controller

void LoginRewardUIController::RegUIMessage() {
    GameEvent::AddListener(ILoginRewardUI_Event::ShowLoginRewardUI(), &LoginRewardUIController::ShowLoginRewardUI);
}

void LoginRewardUIController::ShowLoginRewardUI() {
    // Without a UI manager the event is dropped. The window is loaded asynchronously, so it need
    // not exist when this returns.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<LoginRewardUI>(nullptr, false, true);
}

}  // namespace KyvGame
