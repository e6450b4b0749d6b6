/*
 * Shows the rewards inside a choice box and sends the player's choice as an item use.
 * BoxItemTipsUI lets one reward be chosen for the whole use count, while BoxCustomUseUI spreads
 * the picks over several rewards. Both take the rows from the local tables, or else from the
 * server answer, which is either kept already or arrives later as an event and is matched against
 * m_askedBootyId. In the second window the rows propose counts and the window keeps the tally per
 * item id; an event then makes the rows redraw their buttons.
 */
#include "ui/common/BoxItemTipsUI.h"

#include <algorithm>
#include <vector>

#include "config/schema/Booty.h"
#include "config/schema/Item.h"
#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "engine/ui/Layout.h"
#include "session/player/GoodsInfo.h"
#include "session/player/ItemShopNet.h"
#include "ui/common/CommonShortcutUI.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

using ItemWidgetUtil::SetText;

namespace {

// Rewards of this type and of the hero type show no count on their icon in the choice list.
constexpr int32_t kBootyTreasure = 27;
constexpr int32_t kBootyHero = 5;
constexpr int32_t kMultiChoiceBox = static_cast<int32_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_ITEM_MULTI_CHOICE);
constexpr int32_t kBadInputTip = 21041300;

// Gives null for id 0 as well as without a look-up hook. Callers raise negative ids to 0 first,
// since -1 cast to unsigned would be looked up as 4294967295.
const ResDef::GoodsConfig* GoodsOf(uint32_t itemId) {
    return CommonUiHooks::goodsConfig && itemId != 0 ? CommonUiHooks::goodsConfig(itemId) : nullptr;
}

// The rows of a box's booty id the tables have within the player's level; none when they lack the id.
std::optional<std::vector<const ResDef::BootyConfig*>> LocalRewards(int32_t bootyId) {
    // No value and an empty list mean different things to the callers: no value sends them to the
    // server's rows, an empty list is an answer and shows nothing. A missing hook counts as no
    // value.
    return ItemWidgetHooks::bootyConfigs ? ItemWidgetHooks::bootyConfigs(bootyId) : std::nullopt;
}

// The count is a field of the message, so it is capped at the size of the array before it is used
// as a bound. A count of 40 over an array of 10 gives 10.
size_t EntryCount(const net::CSGetBootyCfgRes& res) {
    return std::min<size_t>(res.BootyCfgCnt, res.BootyConfigList.size());
}

// Booty answers reach every open window; each takes only the one for the booty it asked for. Another
// window's answer (the item tips of an inner box opened from these rewards) would put that box's rewards
// here, and a use would then name a reward this box cannot give.
bool AnswersAsked(const net::CSGetBootyCfgRes& res, uint32_t asked) {
    // An asked id of 0 means that no server rows are wanted, so a window filled from the tables
    // ignores the answers. The count is tested before the first row is read, and that row's id
    // stands for the whole answer.
    return asked != 0 && EntryCount(res) > 0 && static_cast<uint32_t>(res.BootyConfigList[0].BootyID) == asked;
}

// Goes out as an event because a pick in one row changes what the other rows may still add, so
// they all have to redraw.
void RaiseRefreshButtons() {
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->RefreshCustomBoxAddMinusBtn();
}

// The server's rows of a booty the tables do not hold: the shop net's kept answer, or null after
// asking for it (the answer then comes as an event for `asked`).
auto CachedOrAskBooty(uint32_t& asked, int32_t bootyId) {
    // Noted before the look-up and the request: a kept answer goes through the same id check as a
    // late one and would be dropped if the id were still the old one.
    asked = static_cast<uint32_t>(bootyId);
    auto cached = ItemShopNet::Instance().GetSvrBootyCfgEntryList(asked);
    if (!cached) ItemShopNet::Instance().GetBootyCfgReq(asked);
    return cached;
}

}  // namespace

// ---- SelectRewardItem

void SelectRewardItem::ScriptGenerator() {
    m_uibtnSelectSelf = FindChildComponent<WukGame::UIButton>("m_uibtnSelectSelf");
    m_tfRewardNode = FindChild("m_uibtnSelectSelf/m_tfRewardNode");
    m_goSelectImg = WidgetUtil::ObjectAt(*this, "m_goSelectImg");
}

void SelectRewardItem::BindMemberProperty() {
    // Without the hook the hold time is 0, and the first update with m_isClick set already opens
    // the tips.
    m_longClickTime = CommonUiHooks::floatParam ? CommonUiHooks::floatParam(kHoldTimeParam) : 0.0f;
    if (m_uibtnSelectSelf == nullptr) return;
    // The listeners hold a bare this, so each first checks this token; once it has expired the
    // entry is gone and the call is dropped.
    std::weak_ptr<const void> alive = LivenessToken();
    m_uibtnSelectSelf->onClick.AddListener([this, alive] {
        if (!alive.expired() && m_callBack) m_callBack(m_index);
    });
    m_uibtnSelectSelf->InitListener(
        [this, alive](Engine::PointerEventData&) {
            if (!alive.expired()) PointerDown();
        },
        [this, alive](Engine::PointerEventData&) {
            if (!alive.expired()) PointerUp();
        });
}

void SelectRewardItem::OnUpdate() {
    if (!m_isClick) return;
    // Scaled time, gathered across presses: a lifted finger keeps what it held.
    m_curlongClickTime += GameTime::deltaTime;
    if (m_longClickTime <= m_curlongClickTime) {
        // Time and flag are cleared together, so one hold opens the tips once and not again on
        // each following frame.
        m_curlongClickTime = 0;
        m_isClick = false;
        BootyHelper::CommonClickFunc(&m_bootyShowData, 0);
    }
}

// May run again on the same entry with another reward: the icon widget is created once and then
// only refilled.
void SelectRewardItem::Init(const BootyBaseShowData& bootyData, int32_t index) {
    if (m_rewardItem == nullptr && m_tfRewardNode) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfRewardNode, true);
    // Copied because the icon and the hold click are given a pointer to the record, while the
    // caller's record lives only until ShowEntries has returned to its caller.
    m_bootyShowData = bootyData;
    m_hasData = true;
    if (m_rewardItem) {
        RewardItemArgs args;
        args.showQualityBoxEffect = true;
        m_rewardItem->InitItem(&m_bootyShowData, args);
        // The entry has its own button for choosing and holding, so the one on the icon is
        // switched off.
        m_rewardItem->ActiveBtn(false);
        m_rewardItem->ActiveNum(bootyData.type != kBootyTreasure && bootyData.type != kBootyHero);
    }
    // The mark starts off; SetCallBack sets it once all entries have their index.
    WidgetUtil::SetActive(m_goSelectImg, false);
    m_index = index;
}

// Every entry is told the same chosen index and compares it with its own, so marking one entry
// also clears the mark of the one before.
void SelectRewardItem::ShowSelectImg(int32_t curSelectIdx) { WidgetUtil::SetActive(m_goSelectImg, curSelectIdx == m_index); }

// ---- BoxItemTipsUI

void BoxItemTipsUI::Open(const GoodsInfo* info, const BootyBaseShowData& showData) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // Only the instance id is carried into the callback. The window opens asynchronously, and by
    // then the stack behind info may have left the bag, so it is looked up again by id.
    const uint32_t gid = info ? info->ItemGID() : 0;
    mgr->ShowWindowAsync<BoxItemTipsUI>(
        [gid, showData](BoxItemTipsUI* ui) {
            if (ui == nullptr) return;
            const PlayerData* player = ItemWidgetUtil::CurPlayer();
            // Without an id, a player or a stack this is null. Init then still shows the record,
            // but no use can be sent.
            const GoodsInfo* stack = gid != 0 && player ? std::to_address(player->GetItemDataByGID(gid)) : nullptr;
            ui->Init(stack, showData);
        },
        false, true);
}

void BoxItemTipsUI::ScriptGenerator() {
    m_imgQualityBg = FindChildComponent<Engine::Image>("m_imgQualityBg");
    m_tfBoxItem = FindChild("m_imgQualityBg/BosItemInfo/m_tfBoxItem");
    m_textItemName = FindChildComponent<Engine::Text>("m_imgQualityBg/BosItemInfo/m_textItemName");
    m_textItemType = FindChildComponent<Engine::Text>("m_imgQualityBg/BosItemInfo/m_textItemType");
    m_textItemNum = FindChildComponent<Engine::Text>("m_imgQualityBg/BosItemInfo/m_textItemNum");
    m_goDesc = WidgetUtil::ObjectAt(*this, "m_imgQualityBg/m_goDesc");
    m_textDesc = FindChildComponent<Engine::Text>("m_imgQualityBg/m_goDesc/m_textDesc");
    m_tfCustomBox = FindChild("m_imgQualityBg/m_tfCustomBox");
    m_tfContent = FindChild("m_imgQualityBg/m_tfCustomBox/BoxInsideScroll/Viewport/m_tfContent");
    m_itemSelectReward =
        WidgetUtil::ObjectAt(*this, "m_imgQualityBg/m_tfCustomBox/BoxInsideScroll/Viewport/m_tfContent/m_itemSelectReward");
    m_tfQuickUsePageNode = FindChild("m_imgQualityBg/QuickUseNode/m_tfQuickUsePageNode");
    // This entry is the pattern ShowEntries hands to AdjustIconNum for the list, so it is not
    // shown as a reward itself.
    WidgetUtil::SetActive(m_itemSelectReward, false);
}

void BoxItemTipsUI::RegisterEvent() {
    // A late answer enters here, and Init hands a kept one to the same method, so both pass the
    // same id check.
    AddUIEvent(ICommUI_Event::GetBootyCfgInfo(), [this](std::shared_ptr<net::CSGetBootyCfgRes> res) { GetBootyCfgInfo(res); });
}

void BoxItemTipsUI::Init(const GoodsInfo* info, const BootyBaseShowData& showData) {
    // The ids are kept instead of the stack pointer, so a later use does not depend on the stack
    // object still existing. Id 0 marks a box that cannot be used.
    m_curGoodsGID = info ? info->ItemGID() : 0;
    m_curGoodsItemId = info ? info->ItemID() : 0;
    m_curShowData = showData;
    // Forgets the booty of the box shown before, so its late answer cannot fill this one. The id
    // is set again below only if the server's rows are needed.
    m_askedBootyId = 0;
    SetText(m_textItemName, showData.ItemName);
    if (m_textItemName) UICommonCfg::SetCaiSeQualityColor(m_textItemName->transform(), showData.Quality);
    SetText(m_textItemNum, std::to_string(showData.Num));
    const ItemConfigData* cfg = info ? info->ConfigData() : nullptr;
    SetText(m_textDesc, cfg ? cfg->Desc() : std::string());

    if (m_rewardItem == nullptr && m_tfBoxItem) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfBoxItem, true);
    if (m_rewardItem) {
        RewardItemArgs args;
        args.showQualityBoxEffect = true;
        m_rewardItem->InitItem(&m_curShowData, args);
        // The count is already written in its own text, so the icon does not repeat it.
        m_rewardItem->ActiveNum(false);
        m_rewardItem->EnableDefaultAni(false);
    }

    const ResDef::GoodsConfig* goods = GoodsOf(static_cast<uint32_t>(std::max(showData.ItemId, 0)));
    if (goods) {
        SetText(m_textItemType, goods->ItemTypeName);
        CommonWidgetHooks::SetSprite(m_imgQualityBg, UICommonCfg::GetItemTipsBgQualityImgName(goods->Quality), false);
        // The first function parameter of a box names the booty that holds its rewards.
        const int32_t bootyId = goods->Func.ArrFuncParam[0];
        if (std::optional<std::vector<const ResDef::BootyConfig*>> rows = LocalRewards(bootyId)) {
            std::vector<std::unique_ptr<BootyBaseShowData>> entries;
            for (const ResDef::BootyConfig* row : *rows) {
                if (row) entries.push_back(BootyHelper::GetBaseShowData(*row));
            }
            if (!entries.empty()) ShowEntries(entries);
        } else if (auto cached = CachedOrAskBooty(m_askedBootyId, bootyId)) {
            GetBootyCfgInfo(cached);
        }
    }

    // The quick-use page is filled once per window; its use goes through the choice, for the box shown.
    if (m_isClick || info == nullptr) return;
    // Reached only with a stack. When the window was first shown without one, m_isClick is still
    // false and a later Init can build the page.
    if (m_itemQuickUsePage == nullptr && m_tfQuickUsePageNode)
        m_itemQuickUsePage = CreateWidgetByType<ItemQuickUsePage>(m_tfQuickUsePageNode, true);
    if (m_itemQuickUsePage == nullptr) return;
    const bool startAtOne = goods && goods->Func.FuncValue == kMultiChoiceBox;
    m_itemQuickUsePage->Init(info, false, !startAtOne);
    std::weak_ptr<const void> alive = LivenessToken();
    m_itemQuickUsePage->SetUseCallBack([this, alive](uint32_t n) {
        if (!alive.expired()) UseReward(n);
    });
    m_isClick = true;
}

// Brings the number of entry widgets to the number of rewards and fills them in order. The index
// given to each entry is its position in m_showList, which SetCallBack relies on to find the
// chosen one.
void BoxItemTipsUI::ShowEntries(const std::vector<std::unique_ptr<BootyBaseShowData>>& entries) {
    AdjustIconNum(&m_showList, static_cast<int>(entries.size()), m_tfContent, m_itemSelectReward);
    std::weak_ptr<const void> alive = LivenessToken();
    for (size_t i = 0; i < entries.size() && i < m_showList.size(); ++i) {
        SelectRewardItem* entry = m_showList[i];
        if (entry == nullptr || entries[i] == nullptr) continue;
        entry->Init(*entries[i], static_cast<int32_t>(i));
        entry->SetCallBcak([this, alive](int32_t idx) {
            if (!alive.expired()) SetCallBack(idx);
        });
    }
    SetShowBoxScrollHight(static_cast<int32_t>(entries.size()));
    // The first reward is chosen from the start. This has to follow the loop, because filling an
    // entry clears its mark and sets the item id that is read here.
    SetCallBack(0);
}

void BoxItemTipsUI::GetBootyCfgInfo(const std::shared_ptr<net::CSGetBootyCfgRes>& resData) {
    if (!resData || !AnswersAsked(*resData, m_askedBootyId)) return;
    std::vector<std::unique_ptr<BootyBaseShowData>> entries;
    // The rows are turned into records at once, so the window keeps nothing that points into the
    // message.
    for (size_t i = 0; i < EntryCount(*resData); ++i) entries.push_back(BootyHelper::GetBaseShowData(resData->BootyConfigList[i]));
    ShowEntries(entries);
}

// Marks the chosen entry and takes over its item id for the use. Choosing index 1 of three marks
// the middle entry and clears the other two.
void BoxItemTipsUI::SetCallBack(int32_t selectIdx) {
    m_curSelectRewardIndex = selectIdx;
    // Cleared first, so an index without an entry leaves 0 and not the id of the earlier choice.
    m_useRewardItemID = 0;
    for (size_t i = 0; i < m_showList.size(); ++i) {
        if (m_showList[i] == nullptr) continue;
        m_showList[i]->ShowSelectImg(selectIdx);
        if (static_cast<int32_t>(i) == selectIdx) m_useRewardItemID = m_showList[i]->GetSelectItemId();
    }
}

void BoxItemTipsUI::SetShowBoxScrollHight(int32_t num) {
    Engine::LayoutElement* element = ComponentOf<Engine::LayoutElement>(m_tfCustomBox);
    // Up to 4 rewards get the low area, 5 or more the high one.
    if (element) element->SetPreferredHeight(num < 5 ? kLowArea : kHighArea);
}

// Runs when the quick-use page reports a count. Without an instance id nothing is sent and the
// window stays open.
void BoxItemTipsUI::UseReward(uint32_t useNum) {
    if (m_curGoodsGID == 0) return;
    // One pair of reward id and count: using 3 boxes for reward 501 sends 501, 3. The 2 passed
    // below is the length of this array.
    const int32_t param[] = {m_useRewardItemID, static_cast<int32_t>(useNum)};
    ItemShopNet::Instance().ItemUseReq(m_curGoodsGID, useNum, m_curGoodsItemId, 2, param);
    if (!IsDestroyed()) Close();
}

// ---- BoxCustomUseItem

void BoxCustomUseItem::ScriptGenerator() {
    m_tfItemNode = FindChild("m_tfItemNode");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textCnt = FindChildComponent<Engine::Text>("m_textCnt");
    m_goBtnMinusCnt = WidgetUtil::ObjectAt(*this, "AddMinusGroup/m_goBtnMinusCnt");
    m_goBtnAddCnt = WidgetUtil::ObjectAt(*this, "AddMinusGroup/m_goBtnAddCnt");
    m_inputBuyCnt = FindChildComponent<Engine::InputField>("AddMinusGroup/m_inputBuyCnt");
    m_goImgLine = WidgetUtil::ObjectAt(*this, "m_goImgLine");
}

void BoxCustomUseItem::BindMemberProperty() {
    // Created before any row data arrives; both InitItem methods return without filling the row
    // when this widget is missing.
    if (m_tfItemNode) m_curReward = CreateWidgetByType<RewardItem>(m_tfItemNode, true);
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_inputBuyCnt) m_inputBuyCnt->onEndEdit.AddListener([this, alive](const std::string& text) {
        if (!alive.expired()) OnEndEdit(text);
    });
    for (auto [go, step] : {std::pair{m_goBtnMinusCnt, -1}, std::pair{m_goBtnAddCnt, +1}}) {
        if (go == nullptr) continue;
        auto* button = go->GetComponent<WukGame::WukButton>();
        // An object without a button component gets one, so the listener below has something to
        // attach to.
        if (button == nullptr) button = go->AddComponent<WukGame::WukButton>();
        const int32_t s = step;
        button->onClick().AddListener([this, alive, s] {
            if (alive.expired()) return;
            // The count changes first and the redraw follows, so the buttons and the input field
            // show the new number.
            Step(s);
            RaiseRefreshButtons();
        });
    }
}

void BoxCustomUseItem::RegisterEvent() {
    AddUIEvent(ICommUI_Event::RefreshCustomBoxAddMinusBtn(), [this] { RefreshBtnStatus(); });
}

// The id under which the parent keeps this row's picks, and which is later sent with the use. A
// table row gives it from its config, a server row from the copied record.
uint32_t BoxCustomUseItem::Key() const {
    return m_curCfg ? static_cast<uint32_t>(m_curCfg->ItemID) : static_cast<uint32_t>(m_curShowData.ItemId);
}

// Shared end of both InitItem methods. itemCnt is the amount of the reward itself and is only
// displayed; the picks of the row start at 0.
void BoxCustomUseItem::Fill(std::unique_ptr<BootyBaseShowData> data, int32_t itemCnt, BoxCustomUseUI* parent) {
    m_parentUI = parent;
    if (data) m_curShowData = *data;
    RewardItemArgs args;
    args.bindClickEvent = true;
    args.showQualityBoxEffect = true;
    m_curReward->InitItem(&m_curShowData, args);
    SetText(m_textName, m_curShowData.ItemName);
    SetText(m_textCnt, CommonWidgetHooks::Text(kAmountText, std::to_string(itemCnt)));
    m_curPickCnt = 0;
    // Reporting the 0 removes picks the parent may still hold under this item id. It needs the
    // parent and the key, so both are set before.
    CheckCurIsPickMax();
}

void BoxCustomUseItem::InitItem(const ResDef::BootyConfig* cfg, BoxCustomUseUI* parent) {
    if (cfg == nullptr || parent == nullptr || m_curReward == nullptr) return;
    // Set before Fill, which already uses Key. The row keeps this pointer, so the config has to
    // outlive it.
    m_curCfg = cfg;
    Fill(BootyHelper::GetBaseShowData(*cfg), cfg->ItemCnt, parent);
}

void BoxCustomUseItem::InitItem(const net::CSBootyConfigEntry* entry, BoxCustomUseUI* parent) {
    if (entry == nullptr || parent == nullptr || m_curReward == nullptr) return;
    // Cleared because a row can be reused: with an old config left in place, Key would report the
    // picks under that config's item.
    m_curCfg = nullptr;
    Fill(BootyHelper::GetBaseShowData(*entry), entry->ItemCnt, parent);
}

// Reports this row's count to the parent. True means that the parent took it, not that a maximum
// was reached; a row without a parent gives false.
bool BoxCustomUseItem::CheckCurIsPickMax() {
    if (m_parentUI == nullptr) return false;
    if (m_parentUI->RefreshItemData(Key(), m_curPickCnt)) return true;
    // Refused: the count steps back by one.
    if (m_curPickCnt > 0) --m_curPickCnt;
    return false;
}

// The highest count a button step may ask for: the whole total while picks are left, and 0 once
// the total is used up. With a total of 5 and rows at 2 and 1 it is 5, so the first row may go to
// 3; with rows at 3 and 2 it is 0.
uint32_t BoxCustomUseItem::StepLimit() const {
    if (m_parentUI == nullptr) return 0;
    return m_parentUI->GetCurPickItemCnt() == m_parentUI->CanPickTotal() ? 0u : m_parentUI->CanPickTotal();
}

void BoxCustomUseItem::Step(int32_t step) {
    // In unsigned arithmetic, as the count is: a minus at 0 asks for the largest count and is refused.
    RefreshInputCnt(m_curPickCnt + static_cast<uint32_t>(step), true);
}

void BoxCustomUseItem::RefreshInputCnt(uint32_t inputCnt, bool isBtnClick) {
    if (m_parentUI == nullptr) return;
    // The last condition keeps the minus working when the total is used up: the limit is then 0,
    // but going from 3 to 2 is still taken. A count that is not taken leaves the old one, which is
    // reported again unchanged.
    const bool take = inputCnt == 0 || !isBtnClick || inputCnt <= StepLimit() || inputCnt <= m_curPickCnt;
    if (take) m_curPickCnt = inputCnt;
    CheckCurIsPickMax();
}

void BoxCustomUseItem::OnEndEdit(const std::string& val) {
    if (m_parentUI == nullptr) return;
    const uint32_t picked = m_parentUI->GetCurPickItemCnt();
    const uint32_t total = m_parentUI->CanPickTotal();
    std::optional<uint32_t> typed = ItemWidgetUtil::ParseInt<uint32_t>(val);
    if (!typed) {
        // Text that cannot be read as a number drops the row's picks to 0, and the parent is told
        // so before the tip is shown.
        m_curPickCnt = 0;
        CheckCurIsPickMax();
        CoreHooks::ShowTip(CommonWidgetHooks::Text(kBadInputTip));
    } else {
        m_curPickCnt = std::min(*typed, total > picked ? total - picked : 0u);
        CheckCurIsPickMax();
    }
    // Also puts the field right: until this redraw it holds what was typed, not the count that was
    // kept.
    RaiseRefreshButtons();
}

void BoxCustomUseItem::RefreshBtnStatus() {
    // Written without notifying, so that setting the text from code does not raise the field's
    // change listeners.
    if (m_inputBuyCnt) m_inputBuyCnt->SetTextWithoutNotify(std::to_string(m_curPickCnt));
    if (m_goBtnMinusCnt) WukGame::UISpriteHelper::SetGray(m_goBtnMinusCnt, m_curPickCnt == 0);
    // With the total used up the limit is 0, so the add button turns grey in every row, even in
    // one with no picks.
    if (m_goBtnAddCnt) WukGame::UISpriteHelper::SetGray(m_goBtnAddCnt, m_curPickCnt >= StepLimit());
}

// ---- BoxCustomUseUI

void BoxCustomUseUI::ScriptGenerator() {
    m_rectContent = FindChildComponent<Engine::RectTransform>("m_rectContent");
    m_tfContent = FindChild("m_rectContent/CustomBox/BoxInsideScroll/Viewport/m_tfContent");
    m_itemBoxBooty = WidgetUtil::ObjectAt(*this, "m_rectContent/CustomBox/BoxInsideScroll/Viewport/m_tfContent/m_itemBoxBooty");
    m_btnConfirm = FindChildComponent<Engine::Button>("m_rectContent/CustomBox/m_btnConfirm");
    m_textPickCnt = FindChildComponent<Engine::Text>("m_rectContent/CustomBox/m_textPickCnt");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/m_btnClose");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectContent/m_textTitle");
}

void BoxCustomUseUI::BindMemberProperty() {
    // The row under the content node is only the pattern for the list and is hidden itself.
    WidgetUtil::SetActive(m_itemBoxBooty, false);
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this, alive] {
        if (!alive.expired()) OnClickConfirm();
    });
    if (m_btnClose) m_btnClose->onClick.AddListener([this, alive] {
        if (!alive.expired() && !IsDestroyed()) Close();
    });
    // Writes the line once before any box is set; Init writes it again when the total is known.
    RefreshPickNumTxt();
}

void BoxCustomUseUI::RegisterEvent() {
    // Other windows' answers come in here too; the method drops those for a booty this window did
    // not ask for.
    AddUIEvent(ICommUI_Event::GetBootyCfgInfo(), [this](std::shared_ptr<net::CSGetBootyCfgRes> res) { GetBootyCfgInfo(res); });
}

void BoxCustomUseUI::OnDestroy() {
    m_customItems.clear();
    m_itemDataDic.Clear();
}

// Fills the window for one box stack; without a stack nothing is changed, and confirming then only
// shows a tip. The rows come from the tables or from the server's answer, which may arrive after
// this has returned.
void BoxCustomUseUI::Init(const GoodsInfo* goodsInfo, const BootyBaseShowData& showData) {
    if (goodsInfo == nullptr) return;
    m_goodsGID = goodsInfo->ItemGID();
    m_goodsItemId = goodsInfo->ItemID();
    m_hasShowData = true;
    m_askedBootyId = 0;
    const PlayerData* player = ItemWidgetUtil::CurPlayer();
    // The total is what the player holds of this item id, with a negative count taken as 0. It is
    // set before the rows are filled, because each row reports to RefreshItemData, which compares
    // with it and prints it.
    m_canPickTotal = player ? static_cast<uint32_t>(std::max(player->GetItemCountByItemId(m_goodsItemId), 0)) : 0u;
    if (const ResDef::GoodsConfig* goods = GoodsOf(static_cast<uint32_t>(std::max(showData.ItemId, 0)))) {
        const int32_t bootyId = goods->Func.ArrFuncParam[0];
        if (std::optional<std::vector<const ResDef::BootyConfig*>> rows = LocalRewards(bootyId)) {
            if (!rows->empty()) {
                AdjustIconNum(&m_customItems, static_cast<int>(rows->size()), m_tfContent, m_itemBoxBooty);
                for (size_t i = 0; i < rows->size() && i < m_customItems.size(); ++i) {
                    if (m_customItems[i]) m_customItems[i]->InitItem((*rows)[i], this);
                }
            }
        } else if (auto cached = CachedOrAskBooty(m_askedBootyId, bootyId)) {
            GetBootyCfgInfo(cached);
        }
    }
    RefreshPickNumTxt();
    // Raised after the rows are filled, so that each writes its count into the input field and
    // sets the colour of its buttons.
    RaiseRefreshButtons();
}

void BoxCustomUseUI::GetBootyCfgInfo(const std::shared_ptr<net::CSGetBootyCfgRes>& resData) {
    if (!resData || !AnswersAsked(*resData, m_askedBootyId)) return;
    const size_t count = EntryCount(*resData);
    AdjustIconNum(&m_customItems, static_cast<int>(count), m_tfContent, m_itemBoxBooty);
    for (size_t i = 0; i < count && i < m_customItems.size(); ++i) {
        // The pointer into the message is used only during this call: the row copies the entry
        // into its own record and keeps no pointer to it.
        if (m_customItems[i]) m_customItems[i]->InitItem(&resData->BootyConfigList[i], this);
    }
    RefreshPickNumTxt();
    RaiseRefreshButtons();
}

// Adds up in 64 bits and caps the result, so a large sum cannot wrap round to a small one: two
// picks of 3000000000 give 4294967295 and not 1705032704.
uint32_t BoxCustomUseUI::GetCurPickItemCnt() const {
    uint64_t sum = 0;
    m_itemDataDic.ForEach([&sum](uint32_t, uint32_t picks) { sum += picks; });
    return static_cast<uint32_t>(std::min<uint64_t>(sum, UINT32_MAX));
}

// For a button the whole total, otherwise what is left of it. With a total of 10 and 4 picked it
// gives 10 or 6, and with 10 picked it gives 0 for both.
uint32_t BoxCustomUseUI::GetCurTotalCanPickCnt(bool isBtnClick) const {
    const uint32_t picked = GetCurPickItemCnt();
    if (picked == m_canPickTotal) return 0;
    return isBtnClick ? m_canPickTotal : m_canPickTotal - std::min(picked, m_canPickTotal);
}

// Sets the picks of one item; the count replaces the old one, so 3 followed by 2 leaves 2 and not
// 5. A count above the total shows a tip and leaves the tally as it was.
bool BoxCustomUseUI::RefreshItemData(uint32_t itemId, uint32_t tryAddCnt) {
    if (m_canPickTotal < tryAddCnt) {
        CoreHooks::ShowTip(CommonWidgetHooks::Text(kTooManyTip));
        return false;
    }
    m_itemDataDic.Remove(itemId);
    // A count of 0 leaves no entry behind. OnClickConfirm relies on this: an empty tally means
    // nothing was picked, and no pair with 0 is sent.
    if (tryAddCnt != 0) m_itemDataDic.Set(itemId, tryAddCnt);
    RefreshPickNumTxt();
    return true;
}

void BoxCustomUseUI::RefreshPickNumTxt() {
    const uint32_t picked = GetCurPickItemCnt();
    // The picked part is built first and then set into the full line next to the total; with no
    // picks it uses a text of its own around the 0.
    const std::string first = picked != 0 ? CommonWidgetHooks::Text(kPickedText, std::to_string(picked))
                                          : CommonWidgetHooks::Text(kNonePickedText, std::string("0"));
    SetText(m_textPickCnt, CommonWidgetHooks::Text(kPicksLine, first, std::to_string(m_canPickTotal)));
}

void BoxCustomUseUI::OnClickConfirm() {
    // Without a box, shown data or at least one pick only the tip appears, and the window stays
    // open for another try.
    if (m_goodsGID == 0 || !m_hasShowData || m_itemDataDic.Count() == 0) {
        CoreHooks::ShowTip(CommonWidgetHooks::Text(kNoPickTip));
        return;
    }
    std::vector<int32_t> param;
    // Flattens the tally into pairs of id and count: 2 of 501 and 1 of 502 give four values, 501,
    // 2, 502, 1 in the tally's order. The request then carries 3 as the number of boxes used and 4
    // as the length of the list.
    m_itemDataDic.ForEach([&param](uint32_t itemId, uint32_t picks) {
        param.push_back(static_cast<int32_t>(itemId));
        param.push_back(static_cast<int32_t>(picks));
    });
    ItemShopNet::Instance().ItemUseReq(m_goodsGID, GetCurPickItemCnt(), m_goodsItemId, static_cast<uint32_t>(param.size()), param);
    if (!IsDestroyed()) Close();
}

}  // namespace KyvGame
