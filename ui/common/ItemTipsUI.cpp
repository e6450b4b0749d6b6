/*
 * Fills the windows that describe an item: the full tips with box contents and quick use, a
 * plainer nested version, and a list of the ways to get the item. Their Open methods request the
 * window asynchronously and fill it in the callback. Both kinds of tips share a base whose steps
 * depend on order: the head finds the goods row, the goods step shows or hides the line of ways,
 * and the last step hides the surrounding block if nothing in it is visible. Box contents come
 * from the local table or, when it lacks the booty, from a server answer matched by the booty ID
 * asked for.
 */
#include "ui/common/ItemTipsUI.h"

#include <algorithm>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/util/WukPlatform.h"
#include "session/player/GmCommand.h"
#include "session/player/GoodsInfo.h"
#include "session/player/ItemShopNet.h"
#include "ui/common/CommonShortcutUI.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using ItemWidgetUtil::SetText;
using Func = ResDef::GoodsFuncType;

namespace {

constexpr int32_t F(Func f) { return static_cast<int32_t>(f); }

const ResDef::GoodsConfig* GoodsOf(int32_t itemId) {
    // A missing hook or an ID of zero or less gives null. The sign is tested before the cast,
    // because -1 would otherwise become the unsigned ID 4294967295.
    return CommonUiHooks::goodsConfig && itemId > 0 ? CommonUiHooks::goodsConfig(static_cast<uint32_t>(itemId)) : nullptr;
}

// The names of the goods' ways joined by "、"; none when every slot is empty.
std::optional<std::string> GetWayNames(const ResDef::GoodsConfig& goods) {
    // Three outcomes matter to the caller: no value when every slot is 0, an empty string when
    // slots are set but no name is found, and the joined names otherwise. For [0, 5, 0, 7] the
    // result is "Shop、Chapter" if those are the names of ways 5 and 7.
    std::optional<std::string> buffer;
    for (uint32_t id : goods.GetWayID) {
        // The buffer is made as soon as a used slot is seen, before its row is looked up, so a way
        // without a row still counts as having ways.
        if (id != 0 && !buffer) buffer.emplace();
        const ResDef::GetGoodsWayConfig* way = ItemWidgetHooks::getWayConfig && id != 0 ? ItemWidgetHooks::getWayConfig(id) : nullptr;
        if (way == nullptr || way->WayName.empty() || !buffer) continue;
        // The separator goes in front of a name and only when one is already there, so skipped
        // slots leave no stray marks.
        if (!buffer->empty()) *buffer += "、";
        *buffer += way->WayName;
    }
    return buffer;
}

bool IsBoxWithContents(const ResDef::GoodsConfig& goods) {
    // A multi-choice box lists its contents in any case, a normal box only if its second function
    // parameter is set: {900, 1} does and {900, 0} does not. The first parameter is the booty ID
    // that FillContents reads.
    const int32_t f = goods.Func.FuncValue;
    return f == F(Func::GOODS_FUNCTYPE_ITEM_MULTI_CHOICE) ||
           (f == F(Func::GOODS_FUNCTYPE_NORMAL_BOX) && goods.Func.ArrFuncParam[1] != 0);
}

template <class W>
void Place(W* w, float yOffset) {
    // Zero stands for "no height given" and centres the window, so an exact height of 0 cannot be
    // requested through this path.
    if (yOffset != 0) {
        w->SetPosY(yOffset);
    } else {
        w->SetPosOnCenter();
    }
}

}  // namespace

// ---- ItemTipsBase

void ItemTipsBase::ScriptGenerator() {
    // The widgets are found by their full path in the window's layout. Moving or renaming a node
    // there means changing the paths here as well.
    m_imgQualityBg = FindChildComponent<Engine::Image>("m_imgQualityBg");
    m_tfItemNode = FindChild("m_imgQualityBg/TopContainer/m_tfItemNode");
    m_textName = FindChildComponent<Engine::Text>("m_imgQualityBg/TopContainer/m_textName");
    m_textTypeDesc = FindChildComponent<Engine::Text>("m_imgQualityBg/TopContainer/m_textTypeDesc");
    m_textNum = FindChildComponent<Engine::Text>("m_imgQualityBg/TopContainer/m_textNum");
    m_rectCenterContainer = FindChildComponent<Engine::RectTransform>("m_imgQualityBg/m_rectCenterContainer");
    m_goImage = WidgetUtil::ObjectAt(*this, "m_imgQualityBg/m_rectCenterContainer/m_goImage");
    m_textDesc = FindChildComponent<Engine::Text>("m_imgQualityBg/m_rectCenterContainer/m_goImage/m_textDesc");
    m_goTips = WidgetUtil::ObjectAt(*this, "m_imgQualityBg/m_rectCenterContainer/m_goTips");
    m_tfGetWayTips = FindChild("m_imgQualityBg/m_rectCenterContainer/m_goTips/m_tfGetWayTips");
    m_textTips = FindChildComponent<Engine::Text>("m_imgQualityBg/m_rectCenterContainer/m_goTips/m_tfGetWayTips/m_textTips");
    m_textTipsDesc =
        FindChildComponent<Engine::Text>("m_imgQualityBg/m_rectCenterContainer/m_goTips/m_tfGetWayTips/m_textTipsDesc");
}

void ItemTipsBase::SetPosY(float y) {
    Engine::RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    // Moves the window vertically and keeps its current horizontal position.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

void ItemTipsBase::FillHead(const BootyBaseShowData& data) {
    // The data is copied first, because the reward icon below is given the address of this member.
    // The caller's data may be gone once the call returns.
    m_showData = data;
    SetText(m_textName, data.ItemName);
    SetText(m_textDesc, data.Des);
    // The icon is made on the first fill and reused by later ones, so filling the window again
    // does not stack up icons.
    if (m_RewardItem == nullptr && m_tfItemNode) m_RewardItem = CreateWidgetByType<RewardItem>(m_tfItemNode, true);
    if (m_RewardItem) {
        RewardItemArgs args;
        args.showQualityBoxEffect = true;
        m_RewardItem->InitItem(&m_showData, args);
        // The number has its own text in these windows, set by FillCount, so the icon does not
        // show it as well.
        m_RewardItem->ActiveNum(false);
        m_RewardItem->EnableDefaultAni(false);
    }
    // Null for an item without a goods row. Both kinds of tips test it before the goods step, and
    // such an item still shows its name, description and count.
    m_goodsCfg = GoodsOf(data.ItemId);
}

void ItemTipsBase::FillGoods(const ResDef::GoodsConfig& goods) {
    SetText(m_textTypeDesc, goods.ItemTypeName);
    CommonWidgetHooks::SetSprite(m_imgQualityBg, UICommonCfg::GetItemTipsBgQualityImgName(goods.Quality), false);
    std::optional<std::string> ways = GetWayNames(goods);
    // Whether this line is visible decides later whether the whole block is, so this has to run
    // before RefreshTipsBlock.
    WidgetUtil::SetActive(m_tfGetWayTips, ways.has_value());
    if (ways) SetText(m_textTipsDesc, *ways);
}

void ItemTipsBase::FillCount(int32_t num) {
    // A negative number is raised to 0 before the unsigned cast, which would turn it into a huge
    // count. The text is hidden for 0 and below in any case.
    SetText(m_textNum, CommonWidgetHooks::Num(static_cast<uint64_t>(std::max(num, 0))));
    WidgetUtil::SetActive(m_textNum, num > 0);
}

void ItemTipsBase::RefreshTipsBlock() {
    WidgetUtil::SetActive(m_goImage, true);
    bool any = false;
    // Looks at each child's own active flag. The block itself may still be hidden from an earlier
    // fill, and a test that included the parents would then never let it come back.
    if (m_goTips) {
        for (int i = 0; i < m_goTips->transform()->childCount(); ++i)
            any = any || m_goTips->transform()->GetChild(i)->sceneObject()->activeSelf();
    }
    WidgetUtil::SetActive(m_goTips, any);
}

// ---- ItemTipsUI

void ItemTipsUI::Open(const BootyBaseShowData& data, const GoodsInfo* goods, float yOffset) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The stack is named by its GID: the bag may change before the window is made.
    const uint32_t gid = goods ? goods->ItemGID() : 0;
    mgr->ShowWindowAsync<ItemTipsUI>(
        [data, gid, yOffset](ItemTipsUI* ui) {
            if (ui == nullptr) return;
            const PlayerData* player = ItemWidgetUtil::CurPlayer();
            // Looks the stack up again at the time the window exists. If the stack has left the
            // bag meanwhile, the window is filled as for a reward, without quick use.
            const GoodsInfo* stack = gid != 0 && player ? std::to_address(player->GetItemDataByGID(gid)) : nullptr;
            if (stack) {
                ui->Init(stack, data);
            } else {
                ui->Init(data);
            }
            Place(ui, yOffset);
        },
        false, true);
}

void ItemTipsUI::ScriptGenerator() {
    ItemTipsBase::ScriptGenerator();
    m_textTitle = FindChildComponent<Engine::Text>("m_imgQualityBg/TitleTop/m_textTitle");
    m_textQuaDesc = FindChildComponent<Engine::Text>("m_imgQualityBg/TopContainer/m_textQuaDesc");
    m_btnGmAddOne = FindChildComponent<Engine::Button>("m_imgQualityBg/TopContainer/m_btnGmAddOne");
    m_btnGmAdd = FindChildComponent<Engine::Button>("m_imgQualityBg/TopContainer/m_btnGmAdd");
    m_goBoxList = WidgetUtil::ObjectAt(*this, "m_imgQualityBg/m_rectCenterContainer/m_goBoxList");
    m_tfContent = FindChild("m_imgQualityBg/m_rectCenterContainer/m_goBoxList/BoxInsideScroll/Viewport/m_tfContent");
    m_goBtnGroup = WidgetUtil::ObjectAt(*this, "m_imgQualityBg/m_rectCenterContainer/m_goBtnGroup");
    m_tfQuickUsePageNode = FindChild("m_imgQualityBg/m_rectCenterContainer/m_goBtnGroup/m_tfQuickUsePageNode");
    m_goBtnJump = WidgetUtil::ObjectAt(*this, "m_imgQualityBg/m_rectCenterContainer/m_goBtnJump");
    m_btnDecomposePage = FindChildComponent<Engine::Button>("m_imgQualityBg/m_rectCenterContainer/m_goBtnJump/m_btnDecomposePage");
    m_btnClose = FindChildComponent<Engine::Button>("m_imgQualityBg/m_btnClose");
}

void ItemTipsUI::BindMemberProperty() {
    // The platform is read once, when the window is bound. A window that is already open does not
    // follow a later change.
    const bool sdk = WukPlatform::IsSDKVersion();
    WidgetUtil::SetActive(m_btnGmAddOne, !sdk);
    WidgetUtil::SetActive(m_btnGmAdd, !sdk);
    WidgetUtil::SetActive(m_goBoxList, false);
    // The listeners hold a weak token next to the plain pointer to this window. Checking it first
    // keeps a click that arrives after the window's end from touching freed memory.
    std::weak_ptr<const void> alive = LivenessToken();
    auto bind = [alive](Engine::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener([alive, fn] {
            if (!alive.expired()) fn();
        });
    };
    bind(m_btnGmAddOne, [this] { OnClickGmAdd(1); });
    bind(m_btnGmAdd, [this] { OnClickGmAdd(100); });
    bind(m_btnDecomposePage, [this] { OnClickDecomposePage(); });
    bind(m_btnClose, [this] {
        // The window may already be on its way out while its token still lives, so a second close
        // is avoided.
        if (!IsDestroyed()) Close();
    });
}

void ItemTipsUI::RegisterEvent() {
    // Answers asked for by other windows arrive through the same event, so the handler has to sort
    // out its own by booty ID.
    AddUIEvent(ICommUI_Event::GetBootyCfgInfo(), [this](std::shared_ptr<net::CSGetBootyCfgRes> res) { GetBootyCfgInfo(std::move(res)); });
}

void ItemTipsUI::Init(const GoodsInfo* goodsInfo, const BootyBaseShowData& data) { Fill(goodsInfo, data); }

void ItemTipsUI::Init(const BootyBaseShowData& data) { Fill(nullptr, data); }

void ItemTipsUI::Fill(const GoodsInfo* goodsInfo, const BootyBaseShowData& data) {
    // A fill for a reward forgets the stack of an earlier fill, so its use never takes that stack.
    m_goodsGID = goodsInfo ? goodsInfo->ItemGID() : 0;
    // Cleared before the contents step. A late answer for the box shown earlier then matches
    // nothing, and the ID is set again only if this item has to ask.
    m_askedBootyId = 0;
    // Must come first, because it looks up the goods row the steps below depend on.
    FillHead(data);
    // Without a stack the quick-use step is skipped, so the buttons a previous fill may have shown
    // are hidden here.
    if (goodsInfo == nullptr) WidgetUtil::SetActive(m_goBtnGroup, false);
    if (const ResDef::GoodsConfig* goods = m_goodsCfg) {
        WidgetUtil::SetActive(m_goBtnJump, goods->CanCompose != 0);
        FillContents(*goods);
        FillGoods(*goods);
        if (goodsInfo) FillQuickUse(*goodsInfo, *goods);
    }
    FillCount(data.Num);
    SetText(m_textTitle, UICommonCfg::GetItemTitleByTypeName(data.type));
    // Runs last, after the line of ways has been shown or hidden.
    RefreshTipsBlock();
}

void ItemTipsUI::FillContents(const ResDef::GoodsConfig& goods) {
    const bool box = IsBoxWithContents(goods);
    WidgetUtil::SetActive(m_goBoxList, box);
    if (!box) return;
    const int32_t bootyId = goods.Func.ArrFuncParam[0];
    // No value means that the booty is unknown locally and must be asked for. An empty list means
    // that it is known and has no rows, so no request is sent.
    std::optional<std::vector<const ResDef::BootyConfig*>> rows =
        ItemWidgetHooks::bootyConfigs ? ItemWidgetHooks::bootyConfigs(bootyId) : std::nullopt;
    if (!rows) {
        // The ID is stored before the request goes out, so the answer is recognised however soon
        // it comes.
        m_askedBootyId = static_cast<uint32_t>(bootyId);
        ItemShopNet::Instance().GetBootyCfgReq(m_askedBootyId);
        return;
    }
    if (rows->empty()) return;
    // Brings the icon list to the number of rows, reusing the icons of earlier fills. The loop
    // still checks both lengths and skips icons or rows that are null.
    AdjustIconNum(&m_showList, static_cast<int>(rows->size()), m_tfContent);
    for (size_t i = 0; i < rows->size() && i < m_showList.size(); ++i) {
        if (m_showList[i] == nullptr || (*rows)[i] == nullptr) continue;
        std::unique_ptr<BootyBaseShowData> d = BootyHelper::GetBaseShowData(*(*rows)[i]);
        m_showList[i]->InitNestedItem(d.get(), m_posY);
        m_showList[i]->SetItemScale(kLocalContentScale);
    }
}

void ItemTipsUI::FillQuickUse(const GoodsInfo& goodsInfo, const ResDef::GoodsConfig& goods) {
    const int32_t f = goods.Func.FuncValue;
    // Multi-choice boxes are left out although their contents are listed, so these tips offer no
    // use for them.
    const bool usable = f == F(Func::GOODS_FUNCTYPE_NORMAL_BOX) || f == F(Func::GOODS_FUNCTYPE_CURRENCY) ||
                        f == F(Func::GOODS_FUNCTYPE_ITEM_GUAJI);
    WidgetUtil::SetActive(m_goBtnGroup, usable);
    if (!usable) return;
    // Filled once per window, so a refill keeps the player's count; another stack is filled anew, or a
    // use would take the stack shown before.
    if (m_isClick && m_quickUseGID == goodsInfo.ItemGID()) return;
    // The page is made once, when a usable stack is first shown, and then serves other stacks too.
    if (m_itemQuickUsePage == nullptr && m_tfQuickUsePageNode)
        m_itemQuickUsePage = CreateWidgetByType<ItemQuickUsePage>(m_tfQuickUsePageNode, true);
    if (m_itemQuickUsePage == nullptr) return;
    // The last argument picks the first count: idle-time items start at one use, boxes and
    // currency items at the maximum. Six idle items start at 1 and six boxes at 6.
    m_itemQuickUsePage->Init(&goodsInfo, false, f != F(Func::GOODS_FUNCTYPE_ITEM_GUAJI));
    // Marked after the page has been filled. If the page could not be made, the method has
    // returned above and the next fill tries again.
    m_isClick = true;
    m_quickUseGID = goodsInfo.ItemGID();
}

void ItemTipsUI::SetPosY(float y) {
    ItemTipsBase::SetPosY(y);
    // The height is also kept here, because it is handed to the content icons, including those
    // filled later from a server answer.
    m_posY = y;
}

void ItemTipsUI::GetBootyCfgInfo(std::shared_ptr<net::CSGetBootyCfgRes> resData) {
    // Only the answer for the box shown: a late answer for another one is dropped.
    if (!resData || m_askedBootyId == 0 || resData->BootyCfgCnt == 0 ||
        resData->BootyConfigList[0].BootyID != m_askedBootyId)
        return;
    // The count comes with the message, so it is capped by the length of the list it describes. A
    // count of 50 against a list of 30 would fill 30 icons.
    const int count = static_cast<int>(std::min<size_t>(resData->BootyCfgCnt, resData->BootyConfigList.size()));
    AdjustIconNum(&m_showList, count, m_tfContent);
    for (int i = 0; i < count && i < static_cast<int>(m_showList.size()); ++i) {
        if (m_showList[static_cast<size_t>(i)] == nullptr) continue;
        std::unique_ptr<BootyBaseShowData> d = BootyHelper::GetBaseShowData(resData->BootyConfigList[static_cast<size_t>(i)]);
        m_showList[static_cast<size_t>(i)]->InitNestedItem(d.get(), m_posY);
        // Contents from the server use their own scale, set after the icon is filled just as for
        // local contents.
        m_showList[static_cast<size_t>(i)]->SetItemScale(kServerContentScale);
    }
}

void ItemTipsUI::OnClickGmAdd(int32_t amount) {
    // The buttons are hidden in SDK builds, and the action checks again, so a click that reaches
    // it anyway does nothing.
    if (WukPlatform::IsSDKVersion()) return;
    // The shown type decides the command. A type that maps to a currency sends "addmoney" with the
    // currency's type, and anything else sends "additem" with the item ID, such as "additem 501
    // 100".
    const ResDef::CurrencyTypeConfig* currency =
        CommonUiHooks::currencyByBootyType ? CommonUiHooks::currencyByBootyType(m_showData.type) : nullptr;
    const std::string line = currency ? "addmoney " + std::to_string(currency->CurrencyType) + " " + std::to_string(amount)
                                      : "additem " + std::to_string(m_showData.ItemId) + " " + std::to_string(amount);
    ExcuteGM(line);
    CoreHooks::ShowTip(amount == 1 ? kAddOneTip : kAddHundredTip);
}

void ItemTipsUI::ExcuteGM(const std::string& strGM) { GmCommand::Execute(strGM); }

void ItemTipsUI::OnClickDecomposePage() {
    // Without the hook the function counts as open. If the check refuses, these tips stay where
    // they are.
    if (UIJumpHooks::CheckFuncOpen && !UIJumpHooks::CheckFuncOpen(kFuncBadgeCompose, true)) return;
    UIJumpTargets::Open("BadgeComposeUI", {});
    // Opening the other window may already have ended this one, so its state is checked again
    // before closing.
    if (!IsDestroyed()) Close();
}

// ---- NestedItemTipsUI

void NestedItemTipsUI::Open(const BootyBaseShowData& data, float yOffset) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowWindowAsync<NestedItemTipsUI>(
        [data, yOffset](NestedItemTipsUI* ui) {
            if (ui == nullptr) return;
            ui->Init(data);
            Place(ui, yOffset);
        },
        false, true);
}

void NestedItemTipsUI::Init(const BootyBaseShowData& data) {
    FillHead(data);
    if (m_goodsCfg) FillGoods(*m_goodsCfg);
    FillCount(data.Num);
    RefreshTipsBlock();
}

// ---- GetitemTipsItem

void GetitemTipsItem::ScriptGenerator() {
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_btngo = FindChildComponent<Engine::Button>("BtnNode/m_btngo");
    m_textGet = FindChildComponent<Engine::Text>("BtnNode/m_btngo/m_textGet");
}

void GetitemTipsItem::BindMemberProperty() {
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_btngo) m_btngo->onClick.AddListener([this, alive] {
        if (!alive.expired()) OnClickGo();
    });
}

bool GetitemTipsItem::InitItem(uint32_t jumpID, std::function<void()> closecallback) {
    const ResDef::GetGoodsWayConfig* way = ItemWidgetHooks::getWayConfig ? ItemWidgetHooks::getWayConfig(jumpID) : nullptr;
    // A way without a row hides its row in the list and reports false, leaving the jump and
    // callback of an earlier fill unchanged.
    if (way == nullptr) {
        WidgetUtil::SetActive(gameObject(), false);
        return false;
    }
    // Rows are reused between fills, so one hidden earlier for an empty slot has to be shown
    // again.
    WidgetUtil::SetActive(gameObject(), true);
    m_closecallback = std::move(closecallback);
    TaskJump = jumpID;
    SetText(m_textDesc, way->WayName);
    return true;
}

void GetitemTipsItem::OnClickGo() {
    // The callback and the jump ID are copied to locals first. The callback may close the window
    // and destroy this row, and after it runs no member is read any more.
    std::function<void()> cb = m_closecallback;
    const uint32_t jump = TaskJump;
    if (cb) cb();
    UIJumpMgr::Instance().JumpUI(jump);
    // Closes through the manager by window type instead of through this row, which may be gone by
    // now.
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<GetItemTipsUI>();
}

// ---- GetItemTipsUI

void GetItemTipsUI::Open(uint32_t itemId, int32_t num, std::function<void()> closecallback) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowWindowAsync<GetItemTipsUI>(
        [itemId, num, closecallback](GetItemTipsUI* ui) {
            if (ui) ui->Initdata(itemId, num, closecallback);
        },
        false, true);
}

void GetItemTipsUI::ScriptGenerator() {
    m_tfPanel = FindChild("m_tfPanel");
    m_btnClose = FindChildComponent<Engine::Button>("m_tfPanel/title/m_btnClose");
    m_textitemDesc = FindChildComponent<Engine::Text>("m_tfPanel/showMsg/m_textitemDesc");
    m_textitemName = FindChildComponent<Engine::Text>("m_tfPanel/showMsg/m_textitemName");
    m_textitemHasNum = FindChildComponent<Engine::Text>("m_tfPanel/showMsg/m_textitemHasNum");
    m_tfRewardNode = FindChild("m_tfPanel/showMsg/m_tfRewardNode");
    m_tfHeroNode = FindChild("m_tfPanel/showMsg/m_tfHeroNode");
    m_tfContent = FindChild("m_tfPanel/m_tfContent");
    m_itemTips = WidgetUtil::ObjectAt(*this, "m_tfPanel/m_tfContent/m_itemTips");
}

void GetItemTipsUI::BindMemberProperty() {
    if (m_tfRewardNode) m_rewarditem = CreateWidgetByType<RewardItem>(m_tfRewardNode, true);
    // Hidden once here and handed to AdjustIconNum in Initdata, so the layout's own object is
    // never seen as an extra row.
    WidgetUtil::SetActive(m_itemTips, false);
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_btnClose) m_btnClose->onClick.AddListener([this, alive] {
        if (!alive.expired() && !IsDestroyed()) Close();
    });
}

void GetItemTipsUI::Initdata(uint32_t ItemID, int32_t num, std::function<void()> closecallback) {
    ItemConfigData* cfg = CommonUiHooks::itemConfig ? CommonUiHooks::itemConfig(ItemID) : nullptr;
    // An item without a configuration falls back to kind 1. Its name and description stay empty
    // and it gets no rows, but the window still opens.
    const int32_t kind = cfg ? static_cast<int32_t>(cfg->ItemType) : 1;
    std::unique_ptr<BootyBaseShowData> data = BootyHelper::GetBaseShowData(static_cast<int32_t>(ItemID), num, kind);
    SetText(m_textitemName, cfg ? cfg->ItemName() : std::string());
    SetText(m_textitemHasNum, CommonWidgetHooks::Text(kOwnedText, std::to_string(num)));
    SetText(m_textitemDesc, cfg ? cfg->Desc() : std::string());
    // The overload for heroes hides this text and the reward node, so they are switched on again
    // when the same window shows an item.
    WidgetUtil::SetActive(m_textitemHasNum, true);
    WidgetUtil::SetActive(m_tfRewardNode, true);
    if (m_rewarditem && data) {
        RewardItemArgs args;
        args.bindClickEvent = true;
        args.showQualityBoxEffect = true;
        m_rewarditem->InitItem(data.get(), args);
    }
    const auto* ways = cfg ? cfg->GetWayList() : nullptr;
    const int rows = ways ? static_cast<int>(ways->size()) : 0;
    AdjustIconNum(&m_getitemTipsItems, rows, m_tfContent, m_itemTips);
    for (int i = 0; i < rows && i < static_cast<int>(m_getitemTipsItems.size()); ++i) {
        GetitemTipsItem* row = m_getitemTipsItems[static_cast<size_t>(i)];
        if (row == nullptr) continue;
        const uint32_t id = (*ways)[static_cast<size_t>(i)];
        // An empty slot keeps its row and hides it, so the row index stays equal to the slot
        // index: [0, 5, 0, 7] makes four rows with 1 and 3 visible.
        if (id == 0) {
            WidgetUtil::SetActive(row->gameObject(), false);
        } else {
            // Each used row gets its own copy of the callback. The result can be ignored, because
            // a row whose way is unknown hides itself.
            row->InitItem(id, closecallback);
        }
    }
}

void GetItemTipsUI::Initdata(const ResDef::HeroStarGrowUpConfig*, int32_t, std::function<void()>) {
    WidgetUtil::SetActive(m_textitemHasNum, false);
    WidgetUtil::SetActive(m_tfRewardNode, false);
}

}  // namespace KyvGame
