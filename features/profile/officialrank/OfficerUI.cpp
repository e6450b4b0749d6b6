/*
 * Draws the official rank window, its strip items, task rows and attribute rows, the battle pass
 * reward block, and the popup shown for a promotion. In the rank window a data change event runs
 * SetValue, which reads the current rank, rebuilds the strip and ends in ClickTitleInfo. A click
 * on a strip item enters at ClickTitleInfo too, which sets the shown rank before it refreshes the
 * panels that read it. The popup fills itself once on creation from the previous and the current
 * rank. Both windows share OfficerPassBlock, whose Fill leaves the marks off for the window to
 * turn on. Claims and promotions go out through OfficerNetMgr, and the pass is reached through
 * OfficerHooks.
 */
#include "features/profile/officialrank/OfficerUI.h"

#include <algorithm>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Item.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIJumpMgr.h"

namespace KyvGame {

using ResDef::GuanZhiConfig;
using ResDef::GuanZhiTaskConfig;

namespace {

// Gives null for a null transform as well as for one that is not a RectTransform, so callers test
// the result instead of checking the input.
Engine::RectTransform* OfficerRect(Engine::Transform* t) {
    return dynamic_cast<Engine::RectTransform*>(t);
}

// Null stands for id 0, for a booty without rows and for an empty row list alike. Callers draw
// just the first row of a booty, even when it has more.
const ResDef::BootyConfig* OfficerFirstBooty(uint32_t bootyId) {
    if (bootyId == 0) return nullptr;
    auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(bootyId));
    return rows && !rows->empty() ? rows->front() : nullptr;
}

}  // namespace

// A rank's red-dot node is a dynamic child of the officer root, keyed by the rank id. It is null
// while the root does not exist, so callers must be ready for that.
std::shared_ptr<RedNoteDynamicItem> OfficerRankNode(uint32_t guanZhiId) {
    std::shared_ptr<RedNoteItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedNoteOfficer);
    return root ? root->GetDynamicChild(guanZhiId, "RedNoteDynamicItem") : nullptr;
}

// Sits under the rank's node and is keyed by the sub id alone, without the task id. Sub ids
// therefore have to differ only within one rank: tasks 100:1 and 200:1 of ranks 1 and 2 land on
// separate nodes.
std::shared_ptr<RedNoteDynamicItem> OfficerTaskNode(uint32_t guanZhiId, uint32_t taskSubId) {
    std::shared_ptr<RedNoteDynamicItem> rank = OfficerRankNode(guanZhiId);
    return rank ? rank->GetDynamicChild(taskSubId, "RedNoteDynamicItem") : nullptr;
}

// ---- battle-pass rewards ----

void OfficerPassBlock::Bind(UIWindowBase& owner, const std::string& root, const std::string& paid, bool withMarks) {
    // The name of the paid node comes in as a parameter because the two windows spell it
    // differently: "upgradeAward" in the rank window, "UpgradeAward" in the promotion popup.
    m_goAwardInfo = HeroUi::ObjectAt(owner, root);
    m_tfNormalAward = owner.FindChild(root + "/normalAward/m_tfNormalAward");
    m_goNormalLock = HeroUi::ObjectAt(owner, root + "/normalAward/m_goNormalLock");
    m_tfUpgradeAward = owner.FindChild(root + "/" + paid + "/m_tfUpgradeAward");
    m_goUpgradeLock = HeroUi::ObjectAt(owner, root + "/" + paid + "/m_goUpgradeLock");
    m_goUpgradeAward2 = HeroUi::ObjectAt(owner, root + "/m_goUpgradeAward2");
    m_tfUpgradeAward2 = owner.FindChild(root + "/m_goUpgradeAward2/m_tfUpgradeAward2");
    m_goUpgrade2Lock = HeroUi::ObjectAt(owner, root + "/m_goUpgradeAward2/m_goUpgrade2Lock");
    // Without marks the red-dot and claimed references stay null. Fill counts on this: its badge
    // step skips null anchors, so no red icons are created for such a block.
    if (!withMarks) return;
    m_goNormalRed = HeroUi::ObjectAt(owner, root + "/normalAward/m_tfNormalRed");
    m_goNormalHadGet = HeroUi::ObjectAt(owner, root + "/normalAward/m_goNormalHadGet");
    m_goUpgradeRed = HeroUi::ObjectAt(owner, root + "/" + paid + "/m_tfUpgradeRed");
    m_goUpgradeHadGet = HeroUi::ObjectAt(owner, root + "/" + paid + "/m_goUpgradeHadGet");
    m_goUpgrade2Red = HeroUi::ObjectAt(owner, root + "/m_goUpgradeAward2/m_tfUpgrade2Red");
    m_goUpgrade2HadGet = HeroUi::ObjectAt(owner, root + "/m_goUpgradeAward2/m_goUpgrade2HadGet");
}

// Asks the hook for the pass state of the rank, shows or hides the whole block by the answer,
// creates the reward widgets on first use and fills them. An unset hook counts as no pass. The
// caller gets the same info back to decide which locks and marks to light.
std::optional<OfficerPassInfo> OfficerPassBlock::Fill(UIWindowBase& owner, uint32_t guanZhiId,
                                                      const std::function<void()>& onClick) {
    std::optional<OfficerPassInfo> info = OfficerHooks::PassInfo ? OfficerHooks::PassInfo(guanZhiId) : std::nullopt;
    HeroUi::SetActive(m_goAwardInfo.get(), info.has_value());
    if (!info) return info;
    auto make = [&](RewardItem*& item, Engine::Transform* anchor) {
        // Once the item exists, later calls stop here, so refreshing the block for another rank
        // does not add a second click listener. The listener stays the one given when the item was
        // created.
        if (item != nullptr || anchor == nullptr) return;
        item = owner.CreateWidgetByType<RewardItem>(anchor, true);
        if (item) item->SetTextSize(35);
        if (Engine::Button* b = UIWindowBase::ComponentOf<Engine::Button>(anchor)) b->onClick.AddListener(onClick);
    };
    make(m_normalAwardItem, m_tfNormalAward.get());
    make(m_upgradeAwardItem, m_tfUpgradeAward.get());
    make(m_upgradeAwardItem2, m_tfUpgradeAward2.get());
    auto badge = [&](RedNoteIcon*& icon, Engine::SceneObject* anchor) {
        // The icon itself is left switched on; whether it is seen depends on its anchor, which is
        // turned off below and may be turned on by the caller afterwards.
        if (icon != nullptr || anchor == nullptr) return;
        icon = owner.CreateWidgetByType<RedNoteIcon>(anchor->transform());
        if (icon) icon->ShowRedNode(true);
    };
    badge(m_normalRedIcon, m_goNormalRed.get());
    badge(m_upgradeRedIcon, m_goUpgradeRed.get());
    badge(m_upgrade2RedIcon, m_goUpgrade2Red.get());
    const net::CSZhanLingCfgEntry* row = info->levelRow;
    // The server's count is capped by the array's size, so an index can never read past the array.
    // A missing reward gives null: with a count of 1, entry 0 is returned and entry 1 is null.
    auto entry = [](const net::CSBootyAwardList& list, int32_t i) -> const net::CSBootyAwardItem* {
        return i < std::min<int32_t>(list.AwardItemCnt, static_cast<int32_t>(list.AwardItem.size()))
                   ? &list.AwardItem[static_cast<size_t>(i)]
                   : nullptr;
    };
    if (row != nullptr) {
        if (m_normalAwardItem) m_normalAwardItem->InitItem(entry(row->FreeBootyList, 0), false, true);
        if (m_upgradeAwardItem) m_upgradeAwardItem->InitItem(entry(row->ExtraBootyList, 0), false, true);
        // The second paid slot is shown only when the paid list holds two rewards or more; the
        // free list is read for its first reward alone.
        const bool second = row->ExtraBootyList.AwardItemCnt > 1;
        HeroUi::SetActive(m_goUpgradeAward2.get(), second);
        if (second && m_upgradeAwardItem2) m_upgradeAwardItem2->InitItem(entry(row->ExtraBootyList, 1), false, true);
    } else {
        // No pass level targets this rank, so there is no second paid reward to show.
        HeroUi::SetActive(m_goUpgradeAward2.get(), false);
    }
    // The block is reused as the player clicks through the ranks, so the marks of the rank shown
    // before must go first. Callers then light what applies, which is why they have to do so after
    // Fill and not before it.
    for (Engine::SceneObject* go : {m_goNormalRed.get(), m_goUpgradeRed.get(), m_goUpgrade2Red.get(),
                                    m_goNormalHadGet.get(), m_goUpgradeHadGet.get(), m_goUpgrade2HadGet.get(),
                                    m_goNormalLock.get(), m_goUpgradeLock.get(), m_goUpgrade2Lock.get()})
        HeroUi::SetActive(go, false);
    return info;
}

// ---- strip item ----

void OfficerTitleInfoItem::ScriptGenerator() {
    m_rectXian = FindChild("m_goContent/m_rectXian");
    m_btnCurOfficer = FindChildComponent<Engine::Button>("m_goContent/m_btnCurOfficer");
    m_textCurOfficerName = FindChildComponent<Engine::Text>("m_goContent/m_btnCurOfficer/m_textCurOfficerName");
    m_btnOtherOfficer = FindChildComponent<Engine::Button>("m_goContent/m_btnOtherOfficer");
    m_textOtherOfficerName = FindChildComponent<Engine::Text>("m_goContent/m_btnOtherOfficer/m_textOtherOfficerName");
    m_goBigSelected = HeroUi::ObjectAt(*this, "m_goContent/m_goBigSelected");
    m_goNormalSelected = HeroUi::ObjectAt(*this, "m_goContent/m_goNormalSelected");
    m_tfRedNode = FindChild("m_goContent/m_tfRedNode");
    // The line's width is remembered before SetValue can overwrite it: the first item of the strip
    // gets kFirstLineWidth and the others get this value back.
    if (auto* line = OfficerRect(m_rectXian.get())) m_xianX = line->sizeDelta().x;
    // SetValue changes just the width of the item, and needs the height kept here to set the size
    // as a pair.
    if (auto* self = OfficerRect(transform())) cursizeDeltaY = self->sizeDelta().y;
}

void OfficerTitleInfoItem::BindMemberProperty() {
    // Both buttons lead to the same handler, since SetValue shows one of them at a time: one for
    // the current rank, the other for the rest.
    if (m_btnCurOfficer) m_btnCurOfficer->onClick.AddListener([this] { OnClick(); });
    if (m_btnOtherOfficer) m_btnOtherOfficer->onClick.AddListener([this] { OnClick(); });
}

void OfficerTitleInfoItem::OnClick() {
    // The frames are cleared first because that step covers the whole strip, this item included.
    // Run last, it would take away the frame that ShowSelected has just put on.
    if (m_clearFrames) m_clearFrames();
    if (m_clickCB) m_clickCB(m_index);
    ShowSelected(true);
}

// The current rank's item is wider and has its own frame, so at most one of the two frames is on.
// Passing false turns both off, whichever kind the item is.
void OfficerTitleInfoItem::ShowSelected(bool show) {
    HeroUi::SetActive(m_goBigSelected.get(), show && m_isTasking);
    HeroUi::SetActive(m_goNormalSelected.get(), show && !m_isTasking);
}

void OfficerTitleInfoItem::SetValue(const GuanZhiConfig* config, int32_t index, int32_t curIndex) {
    if (config == nullptr) return;
    m_guanZhiConfig = config;
    m_index = index;
    // While no rank is reached curIndex is -1, which matches no index, so no item is drawn as the
    // current one.
    m_isTasking = index == curIndex;
    if (auto* line = OfficerRect(m_rectXian.get()))
        line->SetSizeDelta({index == 0 ? kFirstLineWidth : m_xianX, line->sizeDelta().y});
    // The line is shown up to and including the current rank. With curIndex 1, items 0 and 1 have
    // it and items 2 and 3 do not; with -1 none has it.
    HeroUi::SetActive(m_rectXian.get(), curIndex >= index);
    HeroUi::SetText(m_textCurOfficerName.get(), config->GuanZhiName);
    HeroUi::SetText(m_textOtherOfficerName.get(), config->GuanZhiName);
    HeroUi::SetActive(m_btnCurOfficer.get(), m_isTasking);
    HeroUi::SetActive(m_btnOtherOfficer.get(), !m_isTasking);
    if (auto* self = OfficerRect(transform()))
        self->SetSizeDelta({m_isTasking ? kCurrentWidth : kOtherWidth, cursizeDeltaY});
    ShowSelected(m_isTasking);
    // Ranks beyond the current one get a different button picture from those already passed. With
    // curIndex -1 every item counts as beyond it.
    if (m_btnOtherOfficer && m_btnOtherOfficer->sceneObject())
        if (auto* image = ComponentOf<Engine::Image>(m_btnOtherOfficer))
            HeroUi::SetSprite(image, index > curIndex ? "gz_tk_chdi02" : "gz_tk_chdi01");
    // Both name texts are coloured, though one button is visible at a time. A reached rank uses
    // the colours of its config row, a rank still ahead one fixed gradient.
    for (Engine::Text* t : {m_textCurOfficerName.get(), m_textOtherOfficerName.get()}) {
        if (curIndex >= index)
            OfficerSys::Instance().SetTextColor(*config, t);
        else
            OfficerSys::SetGradient(t, "ABD0CC", "D7F1EF", "2F2F2F");
    }
    // A claimable task of the rank lights it through the red-dot tree.
    if (m_tfRedNode) m_redNoteIcon.Attach(m_tfRedNode->sceneObject());
    m_redNoteIcon.Bind(OfficerRankNode(config->GuanZhiID), HeroRedDot::Kind::All);
}

// ---- task row ----

void OfficerTaskItem::ScriptGenerator() {
    m_tfIcon = FindChild("m_tfIcon");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_tfRedNode = FindChild("m_btnGet/m_tfRedNode");
    m_btnGoto = FindChildComponent<Engine::Button>("m_btnGoto");
    m_dimgAlreadyGet = FindChildComponent<WukGame::WukImage>("m_dimgAlreadyGet");
    m_textNoOpen = FindChildComponent<Engine::Text>("m_textNoOpen");
    m_sliderTask = FindChildComponent<Engine::Slider>("m_sliderTask");
    m_textProgress = FindChildComponent<Engine::Text>("m_sliderTask/m_textProgress");
}

void OfficerTaskItem::BindMemberProperty() {
    // The config is read at the moment of the click and not captured here, so a row refilled by
    // SetValue claims the task it shows now. The listeners are added once, apart from the filling.
    if (m_btnGet)
        m_btnGet->onClick.AddListener([this] {
            if (m_taskConfig) OfficerNetMgr::Instance().GetTaskBootyReq(m_taskConfig->TaskID, m_taskConfig->TaskSubID);
        });
    if (m_btnGoto)
        m_btnGoto->onClick.AddListener([this] {
            if (m_taskConfig == nullptr) return;
            // The jump target is read and used before the owner closes, because this row belongs
            // to the window being closed.
            UIJumpMgr::Instance().JumpUI(m_taskConfig->JumpWin);
            if (UIWindow* owner = OwnerWindow()) owner->Close();
        });
}

// Draws a task from two sources: the table row gives the text, the reward and the jump target, the
// server's entry the state. The entry may be null when the server has pushed none for the task,
// and the checks of OfficerDataMgr are called with it as it is.
void OfficerTaskItem::SetValue(const GuanZhiTaskConfig* config, uint32_t guanZhiId) {
    if (config == nullptr) return;
    m_taskConfig = config;
    if (const ResDef::BootyConfig* booty = OfficerFirstBooty(config->BootyID)) {
        if (m_awardItem == nullptr && m_tfIcon) m_awardItem = CreateWidgetByType<RewardItem>(m_tfIcon.get(), true);
        if (m_awardItem) {
            m_awardItem->InitItem(booty, true);
            m_awardItem->SetTextSize(35);
        }
    }
    HeroUi::SetText(m_textDesc.get(), config->TaskDesc);
    const net::CSGuanZhiTaskEntry* e = OfficerDataMgr::Instance().GetTaskData(config->TaskID, config->TaskSubID);
    const bool canGet = OfficerDataMgr::Instance().CanGet(e);
    HeroUi::SetActive(m_btnGet.get(), canGet);
    // A task with no window to jump to has JumpWin 0 and gets no go button, even while it is
    // unfinished.
    HeroUi::SetActive(m_btnGoto.get(), OfficerDataMgr::Instance().IsNeedGoto(e, guanZhiId) && config->JumpWin != 0);
    HeroUi::SetActive(m_dimgAlreadyGet.get(), OfficerDataMgr::Instance().IsAlreadyGet(e));
    HeroUi::SetActive(m_textNoOpen.get(), !OfficerDataMgr::Instance().IsTaskOpen(guanZhiId));
    // Without an entry the progress reads 0 and the maximum comes from the table, so a task with a
    // table maximum of 3 shows "0/3". With an entry both numbers are the server's.
    const int32_t progress = e ? e->Progress : 0;
    const int32_t max = e ? e->MaxProgress : static_cast<int32_t>(config->MaxProgress);
    // The test on max keeps a zero maximum from dividing. An entry at 1 of 3 sets the slider to
    // about 0.33; without an entry it stays at 0. The value is set without raising the slider's
    // change event.
    if (m_sliderTask)
        m_sliderTask->SetValueWithoutNotify(e && max > 0 ? static_cast<float>(progress) / static_cast<float>(max)
                                                         : 0.0f);
    HeroUi::SetText(m_textProgress.get(), G::R("{0}/{1}", progress, max));
    std::shared_ptr<RedNoteDynamicItem> node = OfficerTaskNode(guanZhiId, config->TaskSubID);
    // Drawing the row also brings the task's red-dot node up to date. It has to run again after a
    // claim, when canGet turns false, to put the dot out; the data change event does that through
    // OfficerUI::SetValue.
    if (node) node->SelfNote(canGet);
    if (m_tfRedNode) m_redNoteIcon.Attach(m_tfRedNode->sceneObject());
    m_redNoteIcon.Bind(node, HeroRedDot::Kind::All);
}

// ---- attribute row ----

void OfficerAttrItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_goNormalInfo = HeroUi::ObjectAt(*this, "m_goNormalInfo");
    m_textValue = FindChildComponent<Engine::Text>("m_goNormalInfo/m_textValue");
    m_goItemInfo = HeroUi::ObjectAt(*this, "m_goItemInfo");
    m_dimgItemIcon = FindChildComponent<WukGame::WukImage>("m_goItemInfo/m_dimgItemIcon");
    m_textItemValue = FindChildComponent<Engine::Text>("m_goItemInfo/m_textItemValue");
}

void OfficerAttrItem::SetValue(const OfficerAttrData& data) {
    HeroUi::SetText(m_textName.get(), data.Name);
    // An icon name decides the layout: with one, the value goes beside the item's picture, without
    // one into the plain text. The two layouts have separate value texts, so just the visible one
    // is written.
    const bool item = !data.ItemIconName.empty();
    HeroUi::SetActive(m_goNormalInfo.get(), !item);
    HeroUi::SetActive(m_goItemInfo.get(), item);
    if (item) {
        HeroUi::SetSprite(m_dimgItemIcon.get(), data.ItemIconName);
        HeroUi::SetText(m_textItemValue.get(), data.Value);
    } else {
        HeroUi::SetText(m_textValue.get(), data.Value);
    }
}

// ---- rank window ----

void OfficerUI::ScriptGenerator() {
    m_tfCommonBg = FindChild("Content/m_tfCommonBg");
    m_tfAttrList = FindChild("Content/top/attrInfos/m_tfAttrList");
    m_itemOfficerAttr = HeroUi::ObjectAt(*this, "Content/top/attrInfos/m_tfAttrList/m_itemOfficerAttr");
    m_goAwardInfo = HeroUi::ObjectAt(*this, "Content/top/m_goAwardInfo");
    m_rectTitleInfoContent = FindChild("Content/top/progressInfo/Scroll View/Viewport/m_rectTitleInfoContent");
    m_itemOfficerTitleInfo = HeroUi::ObjectAt(
        *this, "Content/top/progressInfo/Scroll View/Viewport/m_rectTitleInfoContent/m_itemOfficerTitleInfo");
    m_tfTaskList = FindChild("Content/middle/m_tfTaskList");
    m_itemOfficerTask = HeroUi::ObjectAt(*this, "Content/middle/m_tfTaskList/m_itemOfficerTask");
    m_goTaskingDownInfo = HeroUi::ObjectAt(*this, "Content/down/m_goTaskingDownInfo");
    m_btnUpOfficer = FindChildComponent<Engine::Button>("Content/down/m_goTaskingDownInfo/m_btnUpOfficer");
    m_tfUpOfficerBtnRedNote = FindChild("Content/down/m_goTaskingDownInfo/m_btnUpOfficer/m_tfUpOfficerBtnRedNote");
    m_btnNoUpOfficer = FindChildComponent<Engine::Button>("Content/down/m_goTaskingDownInfo/m_btnNoUpOfficer");
    m_goMaterial = HeroUi::ObjectAt(*this, "Content/down/m_goTaskingDownInfo/m_goMaterial");
    m_tfMaterial = FindChild("Content/down/m_goTaskingDownInfo/m_goMaterial/m_tfMaterial");
    m_goAllUnlock = HeroUi::ObjectAt(*this, "Content/down/m_goAllUnlock");
    // Marks are bound here because RefreshZhanLing shows what is claimed and what can be claimed;
    // the promotion popup binds its block without them.
    m_pass.Bind(*this, "Content/top/m_goAwardInfo", "upgradeAward", true);
}

void OfficerUI::BindMemberProperty() {
    if (m_btnUpOfficer) m_btnUpOfficer->onClick.AddListener([this] { OnClickUpOfficerBtn(); });
    if (m_btnNoUpOfficer) m_btnNoUpOfficer->onClick.AddListener([] { CoreHooks::ShowTip(G::R(kTextNoPromotion)); });
}

void OfficerUI::RegisterEvent() {
    // Any rank data change redraws the window from the start. This also brings the selection back
    // to the current rank if the player was looking at another one.
    AddUIEvent(ICommUI_Event::OnOfficerDataChange(), [this] { SetValue(); });
}

void OfficerUI::OnCreate() {
    // Lets the first ScrollTitleToMiddle place the strip at once, so the window opens on the
    // current rank without a slide.
    m_isFirstScroll = true;
    if (m_tfCommonBg)
        if (auto* bg = CreateWidget<CommonPopUpWindowBG>(m_tfCommonBg->sceneObject()))
            bg->Init(
                kTextTitle, [this] { Close(); }, CommonPopWindowType::Big, true);
    // These three are the patterns that AdjustIconNum is given for the lists, so they are hidden
    // themselves.
    for (Engine::SceneObject* t : {m_itemOfficerAttr.get(), m_itemOfficerTitleInfo.get(), m_itemOfficerTask.get()})
        HeroUi::SetActive(t, false);
    // The badge is created once and left on. RefreshBottom shows or hides its anchor together with
    // the promotion button.
    if (m_tfUpOfficerBtnRedNote && m_upOfficerRedIcon == nullptr) {
        m_upOfficerRedIcon = CreateWidgetByType<RedNoteIcon>(m_tfUpOfficerBtnRedNote.get());
        if (m_upOfficerRedIcon) m_upOfficerRedIcon->ShowRedNode(true);
    }
    SetValue();
}

// Reads the rank again from OfficerDataMgr and rebuilds the strip before it selects the current
// rank. The cached configs, task list and index set here are what the Refresh methods work from,
// so they must be set before ClickTitleInfo runs.
void OfficerUI::SetValue() {
    m_curGuanZhiID = OfficerDataMgr::Instance().CurGuanZhiID;
    m_curGuanZhiConfig = OfficerConfigMgr::Instance().GetGuanZhiConfig(m_curGuanZhiID);
    m_curGuanZhiTaskConfigList = m_curGuanZhiConfig
                                     ? OfficerConfigMgr::Instance().GetGuanZhiTaskConfigList(m_curGuanZhiConfig->TaskID)
                                     : std::nullopt;
    m_guanZhiConfigList = OfficerConfigMgr::Instance().GetGuanZhiConfigList();
    // Index 0 is also the fallback when the rank is not found in the ladder, so the window then
    // shows the first rank's details.
    m_curIndex = 0;
    for (size_t i = 0; i < m_guanZhiConfigList.size(); ++i)
        if (m_guanZhiConfigList[i]->GuanZhiID == m_curGuanZhiID) {
            m_curIndex = static_cast<int32_t>(i);
            break;
        }
    // The strip runs from the first rank to three past the current one, cut off at the end of the
    // ladder. At index 1 of ten ranks that is 5 items, 0 to 4; at index 8 it is 10 and not 12.
    const int32_t n = std::min<int32_t>(m_curIndex + 4, static_cast<int32_t>(m_guanZhiConfigList.size()));
    // Before the first rank push, or with a rank the table lacks, no rank of the ladder is reached.
    const int32_t reached = m_curGuanZhiConfig != nullptr ? m_curIndex : -1;
    AdjustIconNum(&m_titleInfoItemList, n, m_rectTitleInfoContent.get(), m_itemOfficerTitleInfo.get());
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(m_titleInfoItemList.size()); ++i) {
        OfficerTitleInfoItem* item = m_titleInfoItemList[static_cast<size_t>(i)];
        item->SetValue(m_guanZhiConfigList[static_cast<size_t>(i)], i, reached);
        // The callbacks are assigned, not added, so filling the strip again replaces them and a
        // click still runs each once.
        item->m_clickCB = [this](int32_t index) { ClickTitleInfo(index); };
        item->m_clearFrames = [this] { SetAllTitleFrame(false); };
    }
    ClickTitleInfo(m_curIndex);
}

void OfficerUI::SetAllTitleFrame(bool show) {
    for (OfficerTitleInfoItem* item : m_titleInfoItemList) item->ShowSelected(show);
}

// Selects the rank that the lower panels show. The config has to be set before the refreshes,
// since each of them reads it and not the index. An index outside the list, as with an empty
// ladder, gives a null config, which the refreshes test for.
void OfficerUI::ClickTitleInfo(int32_t index) {
    m_curShowGuanZhiConfig = index >= 0 && index < static_cast<int32_t>(m_guanZhiConfigList.size())
                                 ? m_guanZhiConfigList[static_cast<size_t>(index)]
                                 : nullptr;
    RefreshBottom();
    RefreshZhanLing();
    RefreshMaterial();
    RefreshAttrInfo();
    RefreshTaskListInfo();
    ScrollTitleToMiddle(index);
    m_shownIndex = index;
}

void OfficerUI::ScrollTitleToMiddle(int32_t index) {
    // A slide still running is stopped first; otherwise two tweens would pull the same strip to
    // different places when the player clicks quickly.
    if (m_tweenId.IsActive()) Engine::Tweens::Kill(m_tweenId.id());
    auto* strip = OfficerRect(m_rectTitleInfoContent.get());
    if (strip == nullptr) return;
    const float target = StripTarget(index);
    if (m_isFirstScroll) {
        strip->SetAnchoredPosition({target, 0});
        m_isFirstScroll = false;
        return;
    }
    m_tweenId = Engine::Tweens::AnchorPos(strip, {target, 0}, kStripSeconds);
    // Sets the exact position when the slide ends, so the strip rests on the target itself.
    m_tweenId.OnComplete([strip, target] { strip->SetAnchoredPosition({target, 0}); });
}

void OfficerUI::OnDestroy() {
    // The completion callback holds a plain pointer to the strip, so a running slide must not
    // outlive the window.
    if (m_tweenId.IsActive()) Engine::Tweens::Kill(m_tweenId.id());
}

float OfficerUI::StripTarget(int32_t index) const {
    // The offset grows across the current rank: none before it, 18.1 on it and twice that after
    // it. With m_curIndex 1, index 0 gives 0, index 1 gives one kStripStep less 18.1, and index 2
    // gives two steps less 36.2.
    const float d = index > m_curIndex ? 36.2f : index == m_curIndex ? 18.1f : 0.0f;
    return static_cast<float>(index) * kStripStep - d;
}

void OfficerUI::RefreshBottom() {
    // Without a known current rank there is nothing to promote: no buttons until the push brings one.
    if (m_curGuanZhiConfig == nullptr) {
        HeroUi::SetActive(m_goTaskingDownInfo.get(), false);
        HeroUi::SetActive(m_goAllUnlock.get(), false);
        return;
    }
    const GuanZhiConfig* s = m_curShowGuanZhiConfig;
    // The cached task list belongs to the current rank, so promotion is asked about only while
    // that rank is the one shown. For other ranks the check is skipped and canUp is false.
    const bool current = s != nullptr && m_curGuanZhiConfig != nullptr && s->GuanZhiID == m_curGuanZhiConfig->GuanZhiID;
    const bool canUp = current && OfficerDataMgr::Instance().CanGuanZhiUp(
                                      s, m_curGuanZhiTaskConfigList ? &*m_curGuanZhiTaskConfigList : nullptr);
    HeroUi::SetActive(m_btnUpOfficer.get(), canUp);
    HeroUi::SetActive(m_btnNoUpOfficer.get(), !canUp);
    HeroUi::SetActive(m_tfUpOfficerBtnRedNote.get(), canUp);
    // A next rank id of 0 marks the top of the ladder. Its panel takes the place of the buttons
    // and the material. Just the missing next rank counts here, not whether the last tasks are
    // claimed.
    const bool end = current && s->NextGuanZhiID == 0;
    HeroUi::SetActive(m_goAllUnlock.get(), end);
    HeroUi::SetActive(m_goTaskingDownInfo.get(), !end);
}

// Turns the pass state into marks: locked, claimable or claimed, for the free reward and for the
// paid ones. Fill has switched the marks off before, so each path only switches on what it needs.
void OfficerUI::RefreshZhanLing() {
    if (m_curShowGuanZhiConfig == nullptr) {
        HeroUi::SetActive(m_pass.m_goAwardInfo.get(), false);
        return;
    }
    const auto info = m_pass.Fill(*this, m_curShowGuanZhiConfig->GuanZhiID, [this] { ShowZhanling(); });
    // Fill has already hidden the block when there is no info.
    if (!info) return;
    const net::CSZhanLingCfgEntry* row = info->levelRow;
    // The two paid slots are bought and claimed together, so their marks go in pairs. The second
    // mark lies under m_goUpgradeAward2 and stays unseen when Fill has hidden that node.
    auto show = [](const Engine::Ref<Engine::SceneObject>& a, const Engine::Ref<Engine::SceneObject>& b, bool on) {
        HeroUi::SetActive(a.get(), on);
        HeroUi::SetActive(b.get(), on);
    };
    // Until the pass reaches the level, the free and the paid rewards are all locked, bought or
    // not. With a row at level 5, a player at level 4 sees locks and one at level 5 goes on to the
    // checks below.
    if (row == nullptr || info->passLevel < static_cast<int32_t>(row->ZhanLingLevel)) {
        HeroUi::SetActive(m_pass.m_goNormalLock.get(), true);
        show(m_pass.m_goUpgradeLock, m_pass.m_goUpgrade2Lock, true);
        return;
    }
    const net::CSZhanLingEntry* e = info->entry;
    // A null entry at a reached level counts as not yet claimed, so the free reward shows its red
    // dot.
    HeroUi::SetActive(e && e->FreeAwarded == 1 ? m_pass.m_goNormalHadGet.get() : m_pass.m_goNormalRed.get(), true);
    if (info->stageBought) {
        if (e && e->PayAwarded == 1)
            show(m_pass.m_goUpgradeHadGet, m_pass.m_goUpgrade2HadGet, true);
        else
            show(m_pass.m_goUpgradeRed, m_pass.m_goUpgrade2Red, true);
    } else if (e && e->PayAwarded == 1) {
        // A paid reward already claimed keeps its claimed mark even while the stage is not
        // reported as bought, instead of turning back to a lock.
        show(m_pass.m_goUpgradeHadGet, m_pass.m_goUpgrade2HadGet, true);
    } else {
        show(m_pass.m_goUpgradeLock, m_pass.m_goUpgrade2Lock, true);
    }
}

void OfficerUI::ShowZhanling() {
    // The window closes from the callback, after the pass has opened, so it stays up when the pass
    // does not open. The first argument also demands an open pass activity, which the promotion
    // popup does not ask for.
    if (OfficerHooks::OpenPass) OfficerHooks::OpenPass(true, [this] { Close(); });
}

void OfficerUI::RefreshMaterial() {
    const GuanZhiConfig* s = m_curShowGuanZhiConfig;
    // A rank with no cost, or no shown rank at all, hides the whole material block.
    if (s == nullptr || s->CostItemCnt < 1) {
        HeroUi::SetActive(m_goMaterial.get(), false);
        return;
    }
    HeroUi::SetActive(m_goMaterial.get(), true);
    if (m_materialAwardItem == nullptr && m_tfMaterial)
        m_materialAwardItem = CreateWidgetByType<RewardItem>(m_tfMaterial.get(), true);
    if (m_materialAwardItem == nullptr) return;
    m_materialAwardItem->InitItem(static_cast<uint32_t>(s->CostItemID), s->CostItemCnt, 1, true);
    m_materialAwardItem->SetTextSize(35);
    // Writes the owned and needed amounts over the item. For a cost of two, owning one gives a red
    // 1 in "1/2" and owning two a green 2 in "2/2". Without player data the item keeps what
    // InitItem gave it.
    if (const PlayerData* player = DataCenterSys::Instance().CurPlayerData()) {
        const int32_t owned = player->GetItemCountByItemId(static_cast<uint32_t>(s->CostItemID));
        m_materialAwardItem->SetNumStr(
            G::R(owned < s->CostItemCnt ? "<color=#FF0000>{0}</color>/{1}" : "<color=#00FF00>{0}</color>/{1}", owned,
                 s->CostItemCnt));
    }
}

void OfficerUI::RefreshAttrInfo() {
    m_resAttrDataList.clear();
    const GuanZhiConfig* s = m_curShowGuanZhiConfig;
    if (s != nullptr) {
        for (const auto& a : s->AttrList) {
            // Entries with no attribute type are passed over, and so is AutoFight unless the
            // rank's row says to show it.
            if (a.DataType <= 0 || (a.DataType == OfficerConfigMgr::kAttrAutoFight && s->IsShowAutoFighting == 0))
                continue;
            auto info = AttrHelper::GetAttrDisplayInfo(a.DataType, a.Value, a.AddType, false);
            if (!info) continue;
            // AutoFight is a switch, not an amount, so its row has a name and an empty value.
            m_resAttrDataList.push_back(
                {info->attrName, a.DataType == OfficerConfigMgr::kAttrAutoFight ? std::string() : info->strVal, {}});
        }
        if (s->UpAwardID != 0) {
            if (const ResDef::BootyConfig* booty = OfficerFirstBooty(s->UpAwardID)) {
                // Starts out with the description as its name; the goods row, if found, replaces
                // the name and adds the icon. Without it the row is drawn as plain text, since
                // OfficerAttrItem goes by the icon name.
                OfficerAttrData row{s->TalentPointsDesc, G::R("X{0}", booty->ItemCnt), {}};
                if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(booty->ItemID)) {
                    row.ItemIconName = goods->IconName_Man;
                    row.Name = goods->Name;
                }
                m_resAttrDataList.push_back(std::move(row));
            }
        } else if (!s->TalentPointsDesc.empty()) {
            m_resAttrDataList.push_back({s->TalentPointsDesc, {}, {}});
        }
    }
    AdjustIconNum(&m_attrItemList, static_cast<int>(m_resAttrDataList.size()), m_tfAttrList.get(),
                  m_itemOfficerAttr.get());
    for (size_t i = 0; i < m_attrItemList.size() && i < m_resAttrDataList.size(); ++i)
        m_attrItemList[i]->SetValue(m_resAttrDataList[i]);
}

void OfficerUI::RefreshTaskListInfo() {
    // Task states are relative to the current rank: none is drawn while it is unknown.
    if (m_curGuanZhiConfig == nullptr) {
        AdjustIconNum(&m_taskItemList, 0, m_tfTaskList.get(), m_itemOfficerTask.get());
        return;
    }
    const GuanZhiConfig* s = m_curShowGuanZhiConfig;
    if (s == nullptr) return;
    const auto rows = OfficerConfigMgr::Instance().GetGuanZhiTaskConfigList(s->TaskID);
    if (!rows) return;
    AdjustIconNum(&m_taskItemList, static_cast<int>(rows->size()), m_tfTaskList.get(), m_itemOfficerTask.get());
    for (size_t i = 0; i < m_taskItemList.size() && i < rows->size(); ++i) {
        if (m_taskItemList[i]->gameObject()) m_taskItemList[i]->gameObject()->SetName("item" + std::to_string(i));
        // The shown rank's id goes along, because a row's open state compares it with the current
        // rank. With current rank 1, the tasks of rank 2 are drawn as not open yet.
        m_taskItemList[i]->SetValue((*rows)[i], s->GuanZhiID);
    }
}

void OfficerUI::OnClickUpOfficerBtn() {
    // An empty list has to stop here: the loop below would find nothing unclaimed in it and the
    // request would go out.
    if (!m_curGuanZhiTaskConfigList || m_curGuanZhiTaskConfigList->empty()) return;
    for (const GuanZhiTaskConfig* row : *m_curGuanZhiTaskConfigList) {
        const net::CSGuanZhiTaskEntry* e = OfficerDataMgr::Instance().GetTaskData(row->TaskID, row->TaskSubID);
        // A single task without an entry or with its reward undrawn stops the request. The tasks
        // are checked again at the click, while the cost in items was part of the CanGuanZhiUp
        // check that showed the button.
        if (e == nullptr || e->HaveDrawn == 0) return;
    }
    OfficerNetMgr::Instance().GuanZhiUpReq();
}

// ---- promotion popup ----

void OfficerAttrUpInfoItem::ScriptGenerator() {
    m_goBg = HeroUi::ObjectAt(*this, "m_goBg");
    m_textAttrName = FindChildComponent<Engine::Text>("m_textAttrName");
    m_goNormal = HeroUi::ObjectAt(*this, "m_goNormal");
    m_textCurValue = FindChildComponent<Engine::Text>("m_goNormal/m_textCurValue");
    m_textNextValue = FindChildComponent<Engine::Text>("m_goNormal/m_textNextValue");
    m_goOtherValue = HeroUi::ObjectAt(*this, "m_goOtherValue");
    m_textOtherValue = FindChildComponent<Engine::Text>("m_goOtherValue/m_textOtherValue");
    m_goItemInfo = HeroUi::ObjectAt(*this, "m_goItemInfo");
    m_dimgItem = FindChildComponent<WukGame::WukImage>("m_goItemInfo/m_dimgItem");
    m_textItemCount = FindChildComponent<Engine::Text>("m_goItemInfo/m_textItemCount");
}

void OfficerAttrUpInfoItem::SetValue(const CommonAttrInfo& attrInfo, int32_t index) {
    // The background is on for every second row, starting with the first: rows 0, 2 and 4.
    HeroUi::SetActive(m_goBg.get(), index % 2 == 0);
    // Exactly one of the three value layouts is shown. A text row wins over an item row if both
    // flags are set, in the same order as the filling below.
    HeroUi::SetActive(m_goOtherValue.get(), attrInfo.IsStringType);
    HeroUi::SetActive(m_goItemInfo.get(), !attrInfo.IsStringType && attrInfo.IsItemType);
    HeroUi::SetActive(m_goNormal.get(), !attrInfo.IsStringType && !attrInfo.IsItemType);
    if (attrInfo.IsStringType) {
        HeroUi::SetText(m_textAttrName.get(), attrInfo.StrName);
        HeroUi::SetText(m_textOtherValue.get(), attrInfo.StrValue);
    } else if (attrInfo.IsItemType) {
        HeroUi::SetText(m_textAttrName.get(), attrInfo.StrName);
        HeroUi::SetText(m_textItemCount.get(), attrInfo.StrValue);
        HeroUi::SetSprite(m_dimgItem.get(), attrInfo.ItemSpriteName);
    } else {
        // Both values are formatted with the same type and add type, so the pair differs in the
        // amount alone. From attack 100 to 150 the row shows both, and an attribute new at this
        // rank starts from 0. A type without display info leaves the texts empty.
        auto cur = AttrHelper::GetAttrDisplayInfo(attrInfo.DataType, attrInfo.Value, attrInfo.AddType, false);
        auto next = AttrHelper::GetAttrDisplayInfo(attrInfo.DataType, attrInfo.NextValue, attrInfo.AddType, false);
        HeroUi::SetText(m_textAttrName.get(), cur ? cur->attrName : std::string());
        HeroUi::SetText(m_textCurValue.get(), cur ? cur->strVal : std::string());
        HeroUi::SetText(m_textNextValue.get(), next ? next->strVal : std::string());
    }
}

void OfficerUpUI::ScriptGenerator() {
    m_textCurOfficerName = FindChildComponent<Engine::Text>("Content/top/CurOfficer/m_textCurOfficerName");
    m_textNextOfficerName = FindChildComponent<Engine::Text>("Content/top/NextOfficer/m_textNextOfficerName");
    m_tfAttrInfoList = FindChild("Content/middle/m_tfAttrInfoList");
    m_itemOfficerAttrUpInfo = HeroUi::ObjectAt(*this, "Content/middle/m_tfAttrInfoList/m_itemOfficerAttrUpInfo");
    m_goAwardInfo = HeroUi::ObjectAt(*this, "Content/down/m_goAwardInfo");
    // The popup shows no claim state, only locks on the paid rewards, so the block is bound
    // without marks.
    m_pass.Bind(*this, "Content/down/m_goAwardInfo", "UpgradeAward", false);
}

void OfficerUpUI::OnCreate() {
    HeroUi::SetActive(m_itemOfficerAttrUpInfo.get(), false);
    // Stays hidden until Fill turns it on, so an early return below leaves no empty reward block
    // on screen.
    HeroUi::SetActive(m_goAwardInfo.get(), false);
    // The popup looks back on a promotion that has already reached the data: the "last" rank is
    // the one just left, the "current" rank the one gained.
    m_lastGuanZhiId = OfficerDataMgr::Instance().LastGuanZhiID;
    m_curGuanZhiId = OfficerDataMgr::Instance().CurGuanZhiID;
    m_lastGuanZhiConfig = OfficerConfigMgr::Instance().GetGuanZhiConfig(m_lastGuanZhiId);
    m_curGuanZhiConfig = OfficerConfigMgr::Instance().GetGuanZhiConfig(m_curGuanZhiId);
    // Either id may have no config row; the last id, for one, is 0 until a rank change has been
    // seen. The popup then logs the ids and stays without names and rows.
    if (m_lastGuanZhiConfig == nullptr || m_curGuanZhiConfig == nullptr) {
        DLogger::Error("官职表格数据不存在,id:{0}  或  {1}", m_lastGuanZhiId, m_curGuanZhiId);
        return;
    }
    // The text nodes are named from the view before the promotion: the "Cur" text takes the rank
    // just left and the "Next" text the rank now held.
    HeroUi::SetText(m_textCurOfficerName.get(), m_lastGuanZhiConfig->GuanZhiName);
    OfficerSys::Instance().SetTextColor(*m_lastGuanZhiConfig, m_textCurOfficerName.get());
    HeroUi::SetText(m_textNextOfficerName.get(), m_curGuanZhiConfig->GuanZhiName);
    OfficerSys::Instance().SetTextColor(*m_curGuanZhiConfig, m_textNextOfficerName.get());
    // A false result ends the filling here, before the pass block is touched.
    if (!FillRows()) return;
    const auto info = m_pass.Fill(*this, m_curGuanZhiId, [this] { ShowZhanling(); });
    // The paid rewards are locked while their stage is not bought.
    if (info && info->levelRow != nullptr && !info->stageBought) {
        HeroUi::SetActive(m_pass.m_goUpgradeLock.get(), true);
        HeroUi::SetActive(m_pass.m_goUpgrade2Lock.get(), true);
    }
}

void OfficerUpUI::ShowZhanling() {
    // Passes false, so the pass may open here without its activity being open, unlike from the
    // rank window.
    if (OfficerHooks::OpenPass) OfficerHooks::OpenPass(false, [this] { Close(); });
}

// Builds the comparison rows, adds at most one row for the promotion reward and draws the list.
// Attributes follow the rank gained, while the reward and its description come from the rank left,
// whose row holds what its promotion gives. False means nothing was drawn.
bool OfficerUpUI::FillRows() {
    const GuanZhiConfig& last = *m_lastGuanZhiConfig;
    m_attrDataList = OfficerConfigMgr::GetMergeAttrList(last.AttrList, m_curGuanZhiConfig->AttrList,
                                                        m_curGuanZhiConfig->IsShowAutoFighting == 1);
    // An award id whose booty has no rows adds no row and does not fall back to the description,
    // which is used only when the id is 0.
    if (last.UpAwardID != 0) {
        if (const ResDef::BootyConfig* booty = OfficerFirstBooty(last.UpAwardID)) {
            const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(booty->ItemID);
            if (goods == nullptr) {
                // A hole in the config files: an error line, and the remaining rows and the pass block stay
                // unfilled, as where a fatal line would end the creation.
                DLogger::Error("道具配置表找不到该配置，id：{0}", booty->ItemID);
                return false;
            }
            CommonAttrInfo row;
            row.StrName = last.TalentPointsDesc;
            row.StrValue = G::R("{0}", booty->ItemCnt);
            // With the icon and the item flag set, the row is drawn by the item layout of
            // OfficerAttrUpInfoItem, which takes its amount from StrValue.
            row.ItemSpriteName = goods->IconName_Man;
            row.IsItemType = true;
            m_attrDataList.push_back(std::move(row));
        }
    } else if (!last.TalentPointsDesc.empty()) {
        CommonAttrInfo row;
        row.StrName = G::R(kTextTalentPoints);
        row.StrValue = last.TalentPointsDesc;
        // Marks the row as text, so its description is shown as it is and no attribute type is
        // looked up for it.
        row.IsStringType = true;
        m_attrDataList.push_back(std::move(row));
    }
    AdjustIconNum(&m_attrUpInfoItemList, static_cast<int>(m_attrDataList.size()), m_tfAttrInfoList.get(),
                  m_itemOfficerAttrUpInfo.get());
    // Bounded by both lists, so no row is read without data for it. The index goes along for the
    // alternating background.
    for (size_t i = 0; i < m_attrUpInfoItemList.size() && i < m_attrDataList.size(); ++i)
        m_attrUpInfoItemList[i]->SetValue(m_attrDataList[i], static_cast<int32_t>(i));
    return true;
}

}  // namespace KyvGame
