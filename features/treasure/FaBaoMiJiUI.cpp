/*
 * Runs the window that presents one treasure at a time on a detail, a level-up and a star-up tab,
 * along with the attribute, cost and star widgets those tabs use. Init builds a sorted list and
 * picks an entry. ChangeShowFabao then puts the chosen id into the shared page parameter, and the
 * pages load config and player entry from that id before they draw. The buttons that activate,
 * level up or star up only send requests; the FaBaoDataChange event leads back to RefreshPage.
 * Another player's treasure is shown with the tabs, arrows and currency bar hidden.
 */
#include "features/treasure/FaBaoMiJiUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Item.h"
#include "config/schema/Skill.h"
#include "config/schema/Treasure.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukMath.h"
#include "engine/ui/Layout.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoMainUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoNewNetMgr.h"
#include "features/treasure/FaBaoSuitPages.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "features/treasure/FaBaoWidgets.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/CostItem.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/StarItemGroup.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr int32_t kShowMaskGoldDiamond = 24;
constexpr int32_t kBootyGoods = 1;
constexpr const char* kActivityClosed = "活动暂未开启，敬请期待";
// Tab icons, selected then unselected.
constexpr const char* kTabIconDetail[2] = {"cjg_yeqian9", "cjg_yeqian10"};
constexpr const char* kTabIconUpStar[2] = {"cjg_yeqian11", "cjg_yeqian12"};
constexpr const char* kTabIconUpLevel[2] = {"cjg_yeqian13", "cjg_yeqian14"};

// Works on its own copy of the string. std::remove moves the kept characters to the front and
// returns the new end, and erase cuts off what is left behind it. Only the plain ' ' character is
// dropped, so tabs or wide spaces stay.
std::string NoSpaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// An empty result means the manager holds no data of this type, which differs from a stored value
// of 0. The callers rely on that to leave a text alone rather than print a zero.
std::optional<float> ValueOf(const ActorAttrImpactMgr& mgr, int32_t dataType) {
    const ActorAttrImpactData* d = mgr.GetOneTypeData(static_cast<ActorAttrDataType>(dataType));
    if (d == nullptr) return std::nullopt;
    return d->m_value;
}

// Builds rich text in which only the owned number is coloured. With 3 owned of 10 needed it gives
// a red 3 followed by "/10"; with exactly 10 it is already green. The need is widened to int64_t
// so that the comparison stays signed.
std::string ChipText(int64_t owned, uint32_t need) {
    const char* color = owned < static_cast<int64_t>(need) ? "red" : "green";
    return "<color=" + std::string(color) + ">" + std::to_string(owned) + "</color>/" + std::to_string(need);
}

// Forces the layout at once, after texts have changed, instead of waiting for the next layout
// pass. A transform for which Of yields no RectTransform is skipped.
void MiJiRebuild(Engine::Transform* t) {
    if (Engine::RectTransform* r = Engine::RectTransform::Of(t)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

void ShowStarRow(StarItemGroup* row, uint32_t star) {
    if (row == nullptr) return;
    StarItemShowParam p;
    p.ShowStar = star;
    p.StarSpacingX = -8;
    p.ChildAlignment = Engine::TextAnchor::MiddleLeft;
    row->UpdateInfo(p, 0, 0);
}

// Looks up the treasure's red-dot node first, then its child for one kind of hint (activate, level
// up or star up). Without a node for the treasure the result is null, and the callers pass that on
// to the tab or icon as it is.
std::shared_ptr<RedNoteBaseItem> ItemDot(uint32_t id, uint64_t child) {
    std::shared_ptr<RedNoteBaseItem> node = FaBaoNewDataMgr::GetFaBaoItemRed(id);
    return node ? std::shared_ptr<RedNoteBaseItem>(node->GetDynamicChild(child, "RedNoteDynamicItem")) : nullptr;
}

std::string ProfessionTitle(uint32_t id) {
    return G::R(FaBaoMiJiDetailPage::kTextTitle, FaBaoNewConfigMgr::Instance().GetFaBaoProfessionNameByFaBaoID(id));
}

}  // namespace

std::string FaBaoUi::WholeValue(float value) { return std::to_string(WukMath::RoundToInt(value)); }

// Two attributes share one group, so the count is rounded up: 4 filled attributes give 2 groups, 5
// give 3 and none gives 0. An entry counts as filled when its DataType is above 0.
int FaBaoUi::AttrPairCount(const ResDef::FaBaoNewUpQualityConfig& row) {
    const auto n = std::count_if(row.FaBaoAttr.begin(), row.FaBaoAttr.end(), [](const ResDef::ResAttrImpactData& a) { return a.DataType > 0; });
    return static_cast<int>((n + 1) / 2);
}

// ---- attribute widgets

namespace {

// Name (spaces removed) and icon of an attribute type.
void ShowAttrName(int32_t dataType, Engine::Text* name, Engine::Image* icon) {
    // The value passed in is 0 because only the name and icon of the result are used. If the type
    // has no display info, both widgets keep what they showed.
    if (auto info = AttrHelper::GetAttrDisplayInfo(dataType, 0, static_cast<int32_t>(ActorAttrAddType::ABSOLUTE_VAL), false)) {
        HeroUi::SetText(name, NoSpaces(info->attrName));
        HeroUi::SetSprite(icon, info->iconName);
    }
}

}  // namespace

void FaBaoMiJiDetailAttrItem::ScriptGenerator() {
    m_imgAttrIcon = FindChildComponent<Engine::Image>("m_imgAttrIcon");
    m_textArrName = FindChildComponent<Engine::Text>("m_textArrName");
    m_textArrNowValue = FindChildComponent<Engine::Text>("m_textArrNowValue");
}

// Fills one row of the detail tab. The source depends on whose treasure is on view, while the 0, 0
// arguments leave the choice of level and star to the data manager.
void FaBaoMiJiDetailAttrItem::RefreshData(uint32_t faBaoId, int32_t dataType, bool isOtherPlayer) {
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    // Level and star 0: the entry's own (star 1 without an entry).
    auto attrs = isOtherPlayer ? data.GetOtherFaBaoImpactMgr(faBaoId, 0, 0) : data.GetFaBaoImpactMgr(faBaoId, 0, 0);
    // Rows are reused when the selection changes, so the active state is set on each call in both
    // directions. A row hidden for an empty slot has to come back when the next treasure fills
    // that slot.
    HeroUi::SetActive(gameObject(), dataType > 0);
    if (dataType <= 0) return;
    const std::optional<float> value = ValueOf(*attrs, dataType);
    if (!value) return;
    ShowAttrName(dataType, m_textArrName.get(), m_imgAttrIcon.get());
    HeroUi::SetText(m_textArrNowValue.get(), FaBaoUi::WholeValue(*value));
    MiJiRebuild(transform());
}

void FaBaoMiJiGrowthAttrItem::ScriptGenerator() {
    m_imgAttrIcon = FindChildComponent<Engine::Image>("m_imgAttrIcon");
    m_textArrName = FindChildComponent<Engine::Text>("m_textArrName");
    m_textArrNowValue = FindChildComponent<Engine::Text>("m_textArrNowValue");
    m_goArrow = HeroUi::ObjectAt(*this, "m_goArrow");
    m_textArrNewValue = FindChildComponent<Engine::Text>("m_textArrNewValue");
}

// Shared first step of both growth rows. False means the slot is empty and the row has been
// hidden, so the caller must stop before it asks for values of a type that does not exist.
bool FaBaoMiJiGrowthAttrItem::ShowName(int32_t dataType) {
    HeroUi::SetActive(gameObject(), dataType > 0);
    if (dataType <= 0) return false;
    ShowAttrName(dataType, m_textArrName.get(), m_imgAttrIcon.get());
    return true;
}

// Moves just one of the two axes, so the difference comes from that upgrade alone. For an entry at
// level 5, star 2, nextStar compares (5, 2) with (5, 3), and otherwise (5, 2) with (6, 2). Without
// an entry the base is level 1, star 1. The player's own data is used, never another player's.
std::pair<std::optional<float>, std::optional<float>> FaBaoMiJiGrowthAttrItem::NowAndNext(uint32_t faBaoId, int32_t dataType,
                                                                                          bool nextStar) {
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    FaBaoEntryPtr entry = data.GetFaBaoNewData(faBaoId);
    const uint32_t level = entry ? entry->Level : 1;
    const uint32_t star = entry ? entry->Star : 1;
    auto now = data.GetFaBaoImpactMgr(faBaoId, level, star);
    auto next = nextStar ? data.GetFaBaoImpactMgr(faBaoId, level, star + 1) : data.GetFaBaoImpactMgr(faBaoId, level + 1, star);
    return {ValueOf(*now, dataType), ValueOf(*next, dataType)};
}

void FaBaoMiJiStarUpAttrItem::UpdateData(uint32_t faBaoId, int32_t dataType) {
    if (!ShowName(dataType)) return;
    const auto [nowV, nextV] = NowAndNext(faBaoId, dataType, true);
    if (nextV) HeroUi::SetText(m_textArrNewValue.get(), FaBaoUi::WholeValue(*nextV));
    if (nowV) HeroUi::SetText(m_textArrNowValue.get(), FaBaoUi::WholeValue(*nowV));
    // The step shows only where the value grows.
    const bool grows = nowV && nextV && *nextV > *nowV;
    // nowV and nextV are compared as floats, before rounding for display. At equal or missing
    // values the arrow and the new number are hidden together, and the row shows just the current
    // value.
    HeroUi::SetActive(m_goArrow.get(), grows);
    HeroUi::SetActive(m_textArrNewValue.get(), grows);
    MiJiRebuild(transform());
}

// Differs from the star row in when the arrow appears: here a next value is enough, even if it
// equals the current one, while the star row asks for real growth.
void FaBaoMiJiLevelUpAttrItem::UpdateData(uint32_t faBaoId, int32_t dataType) {
    if (!ShowName(dataType)) return;
    const auto [nowV, nextV] = NowAndNext(faBaoId, dataType, false);
    if (nextV) HeroUi::SetText(m_textArrNewValue.get(), FaBaoUi::WholeValue(*nextV));
    HeroUi::SetActive(m_goArrow.get(), nextV.has_value());
    HeroUi::SetActive(m_textArrNewValue.get(), nextV.has_value());
    if (nowV) HeroUi::SetText(m_textArrNowValue.get(), FaBaoUi::WholeValue(*nowV));
    MiJiRebuild(transform());
}

template <class Item>
void FaBaoMiJiAttrPair<Item>::ScriptGenerator() {
    m_tfAttr = FindChild("m_tfAttr");
    m_itemAttr = HeroUi::ObjectAt(*this, "m_tfAttr/m_itemAttr");
}

// Prepares exactly two rows per group from the template object. The template itself is hidden
// first because it sits in the same container as the rows made from it. The groups' UpdateData
// methods index 0 and 1 and do nothing while fewer than two rows exist.
template <class Item>
void FaBaoMiJiAttrPair<Item>::BindMemberProperty() {
    HeroUi::SetActive(m_itemAttr.get(), false);
    AdjustIconNum(&m_attrList, 2, m_tfAttr.get(), m_itemAttr.get());
}

// The template's member functions are defined in this source file, so other source files can link
// only against the instantiations listed here. A new row type for FaBaoMiJiAttrPair needs its own
// line.
template class FaBaoMiJiAttrPair<FaBaoMiJiDetailAttrItem>;
template class FaBaoMiJiAttrPair<FaBaoMiJiStarUpAttrItem>;
template class FaBaoMiJiAttrPair<FaBaoMiJiLevelUpAttrItem>;

// Passes one type to each of the two rows. With an odd number of attributes the last group gets 0
// as its second type, and the row hides itself, so no extra handling is needed here.
void FaBaoMiJiDetailAttrGroupItem::UpdateData(uint32_t faBaoId, int32_t dataType1, int32_t dataType2, bool isOtherPlayer) {
    if (m_attrList.size() < 2) return;
    if (m_attrList[0]) m_attrList[0]->RefreshData(faBaoId, dataType1, isOtherPlayer);
    if (m_attrList[1]) m_attrList[1]->RefreshData(faBaoId, dataType2, isOtherPlayer);
}

void FaBaoMiJiStarUpItemAttrGroup::UpdateData(uint32_t faBaoId, int32_t dataType1, int32_t dataType2) {
    if (m_attrList.size() < 2) return;
    if (m_attrList[0]) m_attrList[0]->UpdateData(faBaoId, dataType1);
    if (m_attrList[1]) m_attrList[1]->UpdateData(faBaoId, dataType2);
}

void FaBaoMiJiLevelUpItemAttrGroup::UpdateData(uint32_t faBaoId, int32_t dataType1, int32_t dataType2) {
    if (m_attrList.size() < 2) return;
    if (m_attrList[0]) m_attrList[0]->UpdateData(faBaoId, dataType1);
    if (m_attrList[1]) m_attrList[1]->UpdateData(faBaoId, dataType2);
}

// ---- window

void FaBaoMiJiUI::ScriptGenerator() {
    // The paths are bound to the node tree of the window's layout, including the nesting. Renaming
    // or moving a node there requires the same change here, since the later code treats a missing
    // widget as absent and goes on without it.
    m_rectRoot = FindChild("m_rectRoot");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectRoot/bg/m_textTitle");
    m_tfEffect = FindChild("m_rectRoot/leftArea/bg/m_tfEffect");
    m_tfSkillBigIcon = FindChild("m_rectRoot/leftArea/m_tfSkillBigIcon");
    m_btnPreOne = FindChildComponent<Engine::Button>("m_rectRoot/leftArea/m_btnPreOne");
    m_btnNextOne = FindChildComponent<Engine::Button>("m_rectRoot/leftArea/m_btnNextOne");
    m_btnRongHui = FindChildComponent<Engine::Button>("m_rectRoot/leftArea/m_btnRongHui");
    m_goFightValue = HeroUi::ObjectAt(*this, "m_rectRoot/leftArea/m_goFightValue");
    m_textFightValue = FindChildComponent<Engine::Text>("m_rectRoot/leftArea/m_goFightValue/m_textFightValue");
    m_tfPageNode = FindChild("m_rectRoot/rightArea/m_tfPageNode");
    m_rectTabBG = FindChild("m_rectRoot/m_rectTabBG");
    m_rectTab = FindChild("m_rectRoot/m_rectTabBG/m_rectTab");
    m_itemSwitchTab = HeroUi::ObjectAt(*this, "m_rectRoot/m_rectTabBG/m_rectTab/m_itemSwitchTab");
    m_btnClose = FindChildComponent<Engine::Button>("Image/m_btnClose");
    m_rectCurrency = FindChild("m_rectCurrency");
    if (m_btnPreOne) m_btnPreOne->onClick.AddListener([this] { PreOrNextFaBao(-1); });
    if (m_btnNextOne) m_btnNextOne->onClick.AddListener([this] { PreOrNextFaBao(1); });
    if (m_btnRongHui) m_btnRongHui->onClick.AddListener([this] {
            // The id is read at click time, so the button follows the arrows. It is then captured
            // by value, because the window opens asynchronously and the selection may have moved
            // on before the callback runs.
            const uint32_t id = m_selectFaBaoCfg ? m_selectFaBaoCfg->FaBaoID : 0;
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoRongHuiUI>([id](FaBaoRongHuiUI* w) {
                    if (w) w->Init(id);
                });
        });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Any change of treasure data redraws the whole window. This is how a finished activation also
// unlocks the two growth tabs, since RefreshPage sets the tab checks anew each time.
void FaBaoMiJiUI::RegisterEvent() { AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange(), this, &FaBaoMiJiUI::RefreshPage); }

void FaBaoMiJiUI::OnCreate() {
    if (m_tfEffect) {
        CreateUIEffect(kEffect1, m_tfEffect.get(), nullptr);
        CreateUIEffect(kEffect2, m_tfEffect.get(), nullptr);
    }
    // The effects are created up front but their parent stays hidden until PlayEffect switches it
    // on, so opening the window does not play them.
    HeroUi::SetActive(m_tfEffect.get(), false);
    if (m_rectCurrency) m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get());
    if (m_currencyDisplayBlock) m_currencyDisplayBlock->SetShowType(kShowMaskGoldDiamond);
    if (m_tfSkillBigIcon) m_selectItem = CreateWidgetByType<FaBaoItem>(m_tfSkillBigIcon.get());
    // The order matters from here on: the manager needs the nodes found in ScriptGenerator, the
    // pages are bound before tabs are created, and icons are set on tabs that already exist.
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTab.get(), m_tfPageNode.get(), this);
    m_switchPageMgr->BindChildPage<FaBaoMiJiDetailPage>(static_cast<int>(FaBaoMiJiUISubPageType::Detail), 21042932);
    m_switchPageMgr->BindChildPage<FaBaoMiJiUpLvPage>(static_cast<int>(FaBaoMiJiUISubPageType::UpLevel), 21042934);
    m_switchPageMgr->BindChildPage<FaBaoMiJiStarUpPage>(static_cast<int>(FaBaoMiJiUISubPageType::UpStar), 21042933);
    m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(FaBaoMiJiUISubPageType::Detail), m_itemSwitchTab.get(), true, false);
    m_switchPageMgr->SetTabIcon(static_cast<int>(FaBaoMiJiUISubPageType::Detail), kTabIconDetail[0], kTabIconDetail[1]);
    m_switchPageMgr->SetTabIcon(static_cast<int>(FaBaoMiJiUISubPageType::UpStar), kTabIconUpStar[0], kTabIconUpStar[1]);
    m_switchPageMgr->SetTabIcon(static_cast<int>(FaBaoMiJiUISubPageType::UpLevel), kTabIconUpLevel[0], kTabIconUpLevel[1]);
    // Every page exists after creation; the window then rests on the detail tab.
    for (int id : {3, 2, 1}) m_switchPageMgr->SwichPage(id);
}

// Picks the list the arrows will walk and the treasure to start with. Profession 0 stands for all
// professions. The listed professions and the entries come from separate config calls for the
// player and for another player, so isOtherPlayer has to be settled before listOf is used.
void FaBaoMiJiUI::Init(uint32_t fabaoId, bool isAll, bool isOtherPlayer) {
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    // Each opening sets the other-player mode; a stuck mode would hide the growth tabs of one's own.
    m_isOtherPlayer = isOtherPlayer;
    auto listOf = [&](uint32_t profession) {
        return isOtherPlayer ? cfgs.GetOtherFaBaoBaseConfigListByProfession(static_cast<uint8_t>(profession))
                             : cfgs.GetFaBaoBaseConfigListByProfession(static_cast<uint8_t>(profession));
    };
    auto holds = [fabaoId](const std::vector<const ResDef::FaBaoNewBaseConfig*>& l) {
        return std::any_of(l.begin(), l.end(), [&](const auto* c) { return c->FaBaoID == fabaoId; });
    };
    uint32_t profession = 0;
    if (!isAll) {
        UIManager* mgr = UISys::Mgr();
        FaBaoMainUI* main = mgr ? mgr->GetWindow<FaBaoMainUI>() : nullptr;
        // When the main window is open, its current profession is taken, so the arrows step
        // through the same set the player was looking at. Without that window the treasure's own
        // profession decides.
        profession = main && main->IsCreated() ? main->GetCurShowProfession()
                                               : static_cast<uint32_t>(cfgs.GetFaBaoProfessionByFaBaoID(fabaoId));
    }
    std::vector<const ResDef::FaBaoNewBaseConfig*> list = listOf(profession);
    // A treasure outside the listed profession falls back to its own, then to every profession.
    if (!holds(list)) list = listOf(static_cast<uint32_t>(cfgs.GetFaBaoProfessionByFaBaoID(fabaoId)));
    if (!holds(list)) list = listOf(0);
    if (list.empty()) return;
    m_curProfession = profession;
    // The index is searched after sorting, because m_nowSelectIndex refers to positions in the
    // sorted list. Searching the unsorted list would make the arrows start from the wrong
    // neighbour.
    m_fabaoList = cfgs.SortFaBao(list);
    // The tabs, arrows and currency bar serve the player's own treasures only. They are set in
    // both directions, so a window reused after viewing another player gets them back.
    for (Engine::Component* c : {static_cast<Engine::Component*>(m_btnPreOne.get()), static_cast<Engine::Component*>(m_btnNextOne.get())})
        HeroUi::SetActive(c, !isOtherPlayer);
    HeroUi::SetActive(m_rectTabBG.get(), !isOtherPlayer);
    HeroUi::SetActive(m_rectCurrency.get(), !isOtherPlayer);
    auto it = std::find_if(m_fabaoList.begin(), m_fabaoList.end(), [&](const auto* c) { return c->FaBaoID == fabaoId; });
    if (it == m_fabaoList.end()) return;
    m_nowSelectIndex = static_cast<int>(it - m_fabaoList.begin());
    m_selectFaBaoCfg = *it;
    ChangeShowFabao();
}

// Steps through the list as a ring. With 5 treasures, -1 from index 0 gives -1 and lands on 4, and
// +1 from index 4 gives 5 and lands on 0. The index and m_selectFaBaoCfg are always changed
// together, as the next step starts from the index while the display uses the config.
void FaBaoMiJiUI::PreOrNextFaBao(int addIndex) {
    if (m_fabaoList.empty()) return;
    int index = m_nowSelectIndex + addIndex;
    if (index < 0) index = static_cast<int>(m_fabaoList.size()) - 1;
    if (index >= static_cast<int>(m_fabaoList.size())) index = 0;
    m_nowSelectIndex = index;
    m_selectFaBaoCfg = m_fabaoList[static_cast<size_t>(index)];
    ChangeShowFabao();
}

void FaBaoMiJiUI::ChangeShowFabao() {
    if (m_selectFaBaoCfg == nullptr || !m_switchPageMgr) return;
    const uint32_t id = m_selectFaBaoCfg->FaBaoID;
    // The parameter must be in place before RefreshPage, because the pages learn which treasure to
    // show only from this shared object. Each switch makes a new object instead of changing the
    // old one.
    m_switchPageMgr->SetShareParam(0, std::make_shared<FaBaoMiJiUIParam>(FaBaoMiJiUIParam{id}));
    // The literals 1, 2 and 3 here and in RefreshPage are the page ids of detail, level-up and
    // star-up. They have to agree with FaBaoMiJiUISubPageType, under which the pages were bound in
    // OnCreate.
    m_switchPageMgr->SetTabNofityType(1, ItemDot(id, FaBaoNewDataMgr::kRedActive));
    m_switchPageMgr->SetTabNofityType(2, ItemDot(id, FaBaoNewDataMgr::kRedLvUp));
    m_switchPageMgr->SetTabNofityType(3, ItemDot(id, FaBaoNewDataMgr::kRedStarUp));
    RefreshPage();
}

// Serves as the check of the two growth tabs while the treasure is not activated: it tells the
// player why and answers false. It does not test anything itself, so it must be installed only for
// inactive treasures.
bool FaBaoMiJiUI::FaBaoNoActive() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(kTextNotActive);
    return false;
}

void FaBaoMiJiUI::RefreshPage() {
    if (m_selectFaBaoCfg == nullptr || !m_switchPageMgr) return;
    m_switchPageMgr->RefreshCurrentChildPage();
    RefreshSelectIcon();
    FaBaoEntryPtr own = FaBaoNewDataMgr::Instance().GetFaBaoNewData(m_selectFaBaoCfg->FaBaoID);
    // A missing entry and an entry that is not yet active are treated alike: both keep the growth
    // tabs closed.
    if (own && own->IsActive != 0) {
        m_switchPageMgr->SetTabCheckFuncInit(2);
        m_switchPageMgr->SetTabCheckFuncInit(3);
    } else {
        m_switchPageMgr->SetTabCheckFunc(2, [this] { return FaBaoNoActive(); });
        m_switchPageMgr->SetTabCheckFunc(3, [this] { return FaBaoNoActive(); });
        // Needed when the arrows lead from an activated treasure to an inactive one while a growth
        // tab is open. The check functions guard only a new switch, so the tab already showing has
        // to be left explicitly.
        if (m_switchPageMgr->GetCurShowType() != 1) m_switchPageMgr->SwichPage(1);
    }
}

// Relies on RefreshPage having checked m_selectFaBaoCfg, since it reads the config without a test.
// For the player's own treasure the fight value appears only after activation; for another
// player's it is always on and comes from that player's entry. A SuitID of 0 means no suit, which
// hides the suit button.
void FaBaoMiJiUI::RefreshSelectIcon() {
    const uint32_t id = m_selectFaBaoCfg->FaBaoID;
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    if (!m_isOtherPlayer) {
        if (m_selectItem) m_selectItem->Init(m_selectFaBaoCfg, true, false, false, true);
        const bool active = data.IsFaBaoActive(id);
        HeroUi::SetActive(m_goFightValue.get(), active);
        if (FaBaoEntryPtr e = data.GetFaBaoNewData(id)) HeroUi::SetText(m_textFightValue.get(), std::to_string(e->FightVal));
        HeroUi::SetActive(m_btnRongHui.get(), m_selectFaBaoCfg->SuitID != 0);
        return;
    }
    if (m_selectItem) m_selectItem->InitOther(m_selectFaBaoCfg, true, false, false, true);
    HeroUi::SetActive(m_goFightValue.get(), true);
    if (FaBaoEntryPtr e = data.GetOtherPlayerFaBaoNewData(id)) HeroUi::SetText(m_textFightValue.get(), std::to_string(e->FightVal));
    HeroUi::SetActive(m_btnRongHui.get(), false);
}

// Switching off first restarts the effect. Setting an object active that is already active would
// change nothing, so a second upgrade in a row would show no effect.
void FaBaoMiJiUI::PlayEffect() {
    HeroUi::SetActive(m_tfEffect.get(), false);
    HeroUi::SetActive(m_tfEffect.get(), true);
}

// ---- pages

void FaBaoMiJiPageBase::BindAttrList() {
    m_textDesc = FindChildComponent<Engine::Text>("m_rectContainer/base/baseAttr/title/m_textDesc");
    m_tfAttr = FindChild("m_rectContainer/base/baseAttr/m_tfAttr");
    m_itemAttrGroup = HeroUi::ObjectAt(*this, "m_rectContainer/base/baseAttr/m_tfAttr/m_itemAttrGroup");
    HeroUi::SetActive(m_itemAttrGroup.get(), false);
}

void FaBaoMiJiPageBase::RefreshPageByUIParams() {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. That case is real: OnCreate switches through all pages before ChangeShowFabao has
    // ever set the parameter, and the page then simply draws nothing.
    const auto* param = std::any_cast<std::shared_ptr<FaBaoMiJiUIParam>>(&ShareData1());
    if (param == nullptr || !*param) return;
    m_selectFabaoId = (*param)->ShowFaBaoId;
    m_selectFaBaoCfg = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(m_selectFabaoId);
    // The id has to be stored before this call, as SelectEntry looks the entry up by
    // m_selectFabaoId. The entry is then kept, and refreshes triggered by bag events work with
    // this stored pointer.
    m_selectFaBaoData = SelectEntry();
    RefreshPage();
}

FaBaoEntryPtr FaBaoMiJiPageBase::SelectEntry() const { return FaBaoNewDataMgr::Instance().GetFaBaoNewData(m_selectFabaoId); }

// Adjusts the number of groups and hands each one its two attribute types. Group k takes positions
// 2k and 2k + 1, so with 5 attributes the third group gets positions 4 and 5. A position beyond
// the array is passed as type 0, which hides that row. The fill callback keeps this code
// independent of the three kinds of group.
template <class Group, class Fill>
void FaBaoMiJiPageBase::ShowAttrPairs(std::vector<Group*>& groups, const ResDef::FaBaoNewUpQualityConfig& row, const Fill& fill) {
    const int pairs = FaBaoUi::AttrPairCount(row);
    AdjustIconNum(&groups, pairs, m_tfAttr.get(), m_itemAttrGroup.get());
    for (size_t k = 0; k < groups.size(); ++k) {
        // Pairs take the array by position, filled or not.
        const size_t a = 2 * k, b = 2 * k + 1;
        const int32_t t1 = a < row.FaBaoAttr.size() ? row.FaBaoAttr[a].DataType : 0;
        const int32_t t2 = b < row.FaBaoAttr.size() ? row.FaBaoAttr[b].DataType : 0;
        if (groups[k]) fill(*groups[k], t1, t2);
    }
}

void FaBaoMiJiDetailPage::ScriptGenerator() {
    BindAttrList();
    m_btnPreview = FindChildComponent<Engine::Button>("m_rectContainer/base/unlock/title/m_btnPreview");
    m_textPreview = FindChildComponent<Engine::Text>("m_rectContainer/base/unlock/title/m_btnPreview/m_textPreview");
    m_goHasPreStage = HeroUi::ObjectAt(*this, "m_rectContainer/base/unlock/m_goHasPreStage");
    m_tfPreStageIcon = FindChild("m_rectContainer/base/unlock/m_goHasPreStage/m_tfPreStageIcon");
    m_tfNowStageIcon = FindChild("m_rectContainer/base/unlock/m_goHasPreStage/m_tfNowStageIcon");
    m_goOneStage = HeroUi::ObjectAt(*this, "m_rectContainer/base/unlock/m_goOneStage");
    m_tfSelfStageIcon = FindChild("m_rectContainer/base/unlock/m_goOneStage/m_tfSelfStageIcon");
    m_textSkillDesc = FindChildComponent<Engine::Text>("m_rectContainer/base/effect/m_textSkillDesc");
    m_goBtn = HeroUi::ObjectAt(*this, "m_rectContainer/m_goBtn");
    m_btnGo = FindChildComponent<Engine::Button>("m_rectContainer/m_goBtn/m_btnGo");
    m_textGoWay = FindChildComponent<Engine::Text>("m_rectContainer/m_goBtn/m_btnGo/m_textGoWay");
    m_btnActive = FindChildComponent<Engine::Button>("m_rectContainer/m_goBtn/m_btnActive");
    m_tfActiveRed = FindChild("m_rectContainer/m_goBtn/m_btnActive/m_tfActiveRed");
}

void FaBaoMiJiDetailPage::BindMemberProperty() {
    if (m_tfActiveRed) m_activeRed = CreateWidgetByType<RedNoteIcon>(m_tfActiveRed.get());
    if (m_btnPreview) m_btnPreview->onClick.AddListener([this] {
            const ResDef::FaBaoNewBaseConfig* cfg = m_selectFaBaoCfg;
            if (cfg == nullptr) return;
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoSkillTipsUI>([cfg](FaBaoSkillTipsUI* w) {
                    if (w) w->Init(cfg, FaBaoSkillTipeShowType::Detail);
                });
        });
    if (m_btnGo) m_btnGo->onClick.AddListener([this] { OnClickGo(); });
    if (m_btnActive) m_btnActive->onClick.AddListener([this] { OnClickActive(); });
}

// Acts on how the treasure is obtained: an activity only shows a notice, the booty pool opens the
// main window on its XunJingLou page. In either case this window closes afterwards, and the page
// type is applied in the callback because the main window may not exist yet.
void FaBaoMiJiDetailPage::OnClickGo() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || m_selectFaBaoCfg == nullptr) return;
    const auto way = static_cast<FaBaoGetWay>(m_selectFaBaoCfg->GetWay);
    if (way == FaBaoGetWay::Activity) mgr->ShowTipMsg(std::string(kActivityClosed));
    if (way == FaBaoGetWay::BootyPool)
        mgr->ShowWindowAsync<FaBaoMainUI>([](FaBaoMainUI* w) {
            if (w) w->ChangeType(static_cast<int>(FaBaoSubPageType::XunJingLou));
        });
    mgr->CloseWindow<FaBaoMiJiUI>();
}

// Sends the request without counting chips again, since RefreshPage shows the button only when
// there are enough. Nothing is redrawn here; that follows with the data change event.
void FaBaoMiJiDetailPage::OnClickActive() {
    if (m_selectFaBaoCfg) FaBaoNewNetMgr::Instance().FaBaoNewActiveReq(m_selectFabaoId);
}

// The detail page is the one that can also show another player's treasure, so it chooses between
// the two data sources. The base version reads only the player's own entry.
FaBaoEntryPtr FaBaoMiJiDetailPage::SelectEntry() const {
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    return FaBaoUi::OtherPlayerView() ? data.GetOtherPlayerFaBaoNewData(m_selectFabaoId) : data.GetFaBaoNewData(m_selectFabaoId);
}

void FaBaoMiJiDetailPage::RefreshPage() {
    if (m_selectFaBaoCfg == nullptr) return;
    const bool other = FaBaoUi::OtherPlayerView();
    const FaBaoEntryPtr& entry = m_selectFaBaoData;
    HeroUi::SetActive(m_btnGo.get(), !other);
    const bool active = entry && entry->IsActive != 0;
    const int32_t chips = ActorHelper::GetItemCountByItemId(m_selectFaBaoCfg->ChipID);
    // At most one of the two buttons remains visible. If activation costs 50 chips, a player with
    // 49 sees the way to get more, one with 50 sees the activate button, and after activation
    // neither is shown. Both sides are widened to int64_t, because one is signed and the other may
    // not be.
    const bool canActive = !active && static_cast<int64_t>(chips) >= static_cast<int64_t>(m_selectFaBaoCfg->ActiveDebrisCnt);
    HeroUi::SetActive(m_btnActive.get(), canActive);
    HeroUi::SetActive(m_btnGo.get(), !other && !active && !canActive);
    const auto way = static_cast<FaBaoGetWay>(m_selectFaBaoCfg->GetWay);
    if (way == FaBaoGetWay::Activity) HeroUi::SetText(m_textGoWay.get(), G::R(kTextWayActivity));
    if (way == FaBaoGetWay::BootyPool) HeroUi::SetText(m_textGoWay.get(), G::R(kTextWayPool));
    RefreshSkillStages();
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    const ResDef::GamePlayGongFaCfg* skill = other ? cfgs.GetOtherGongFaIdByFaBaoId(m_selectFabaoId) : cfgs.GetGongFaIdByFaBaoId(m_selectFabaoId);
    if (skill) {
        HeroUi::SetText(m_textSkillDesc.get(), skill->GongFaDesc);
        // The size goes back to 22 before measuring, because an earlier long text may have left it
        // at 18. Only if the text at 22 needs more height than its box does it drop to 18.
        if (m_textSkillDesc) m_textSkillDesc->SetFontSize(22);
        if (m_textSkillDesc && m_textSkillDesc->preferredHeight() > m_textSkillDesc->rectTransform()->rect().height) m_textSkillDesc->SetFontSize(18);
    }
    HeroUi::SetText(m_textDesc.get(), ProfessionTitle(m_selectFabaoId));
    // Without an entry the config row of level 0 supplies the attribute types. The row determines
    // which attributes are listed; the values come from the impact managers inside the row
    // widgets.
    const uint32_t level = entry ? entry->Level : 0;
    const ResDef::FaBaoNewUpQualityConfig* row = other ? cfgs.GetOtherFaBaoUpgradeConfig(m_selectFaBaoCfg->FaBaoLevel, m_selectFabaoId, level)
                                                       : cfgs.GetFaBaoUpgradeConfig(m_selectFaBaoCfg->FaBaoLevel, m_selectFabaoId, level);
    const uint32_t id = m_selectFabaoId;
    if (row)
        ShowAttrPairs(m_baseAttrList, *row, [id, other](FaBaoMiJiDetailAttrGroupItem& g, int32_t t1, int32_t t2) { g.UpdateData(id, t1, t2, other); });
    if (m_activeRed) m_activeRed->Bind(ItemDot(m_selectFabaoId, FaBaoNewDataMgr::kRedActive), RedNoteType::All);
}

// Shows either a single skill icon or a previous and a current one, depending on whether the skill
// of the current star has a PreSkill. A PreSkill of 0, or no random config at all, means a single
// stage.
void FaBaoMiJiDetailPage::RefreshSkillStages() {
    const ResDef::FaBaoNewUpStarConfig* star = FaBaoNewConfigMgr::Instance().GetCurrentFaBaoNewUpStarConfig(m_selectFabaoId);
    if (star == nullptr) return;
    GamePlaySkillCfgMgr& skills = GamePlaySkillCfgMgr::Instance();
    const ResDef::SkillRandomConfig* random = skills.GetSkillRandomConfig(1, star->GongFaID);
    const uint32_t pre = random ? random->PreSkill : 0;
    HeroUi::SetActive(m_goOneStage.get(), pre == 0);
    HeroUi::SetActive(m_goHasPreStage.get(), pre != 0);
    // Without the current skill's row the icons keep what they showed; the display still follows the stages.
    const ResDef::GamePlayGongFaCfg* now = skills.GetGongFaCfg(star->GongFaID);
    if (now == nullptr) return;
    auto openSkill = [](const ResDef::GamePlayGongFaCfg* cfg) {
        // Only the id is carried into the asynchronous callback, not the config pointer.
        const uint32_t id = cfg ? cfg->GongFaID : 0;
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoSkillTipsUI>([id](FaBaoSkillTipsUI* w) {
                if (w) w->Init(id);
            });
    };
    // Creates the icon widget on first use and reuses it later. The slot is taken by reference so
    // that the new widget ends up in the member; by value, every refresh would create another one
    // under the same parent.
    auto icon = [&](GongFaItem*& slot, Engine::Transform* parent, const ResDef::GamePlayGongFaCfg* cfg) {
        if (slot == nullptr && parent) slot = CreateWidgetByType<GongFaItem>(parent);
        if (slot && cfg) slot->UpdateItem(cfg, openSkill);
    };
    if (pre == 0) {
        icon(m_selfStageSkillIcon, m_tfSelfStageIcon.get(), now);
        return;
    }
    icon(m_preStageSkillIcon, m_tfPreStageIcon.get(), skills.GetGongFaCfg(pre));
    icon(m_nowStageSkillIcon, m_tfNowStageIcon.get(), now);
}

void FaBaoMiJiStarUpPage::ScriptGenerator() {
    BindAttrList();
    const std::string s = "m_rectContainer/base/starUpEffect/";
    const std::string b = "m_rectContainer/base/starUpBtn/";
    m_goUpStarDesc = HeroUi::ObjectAt(*this, s + "m_goUpStarDesc");
    m_tfSkillStarIcon = FindChild(s + "m_goUpStarDesc/m_tfSkillStarIcon");
    m_textSkillDesc = FindChildComponent<Engine::Text>(s + "m_goUpStarDesc/m_textSkillDesc");
    m_goNoMaxStarList = HeroUi::ObjectAt(*this, s + "m_goUpStarDesc/m_goNoMaxStarList");
    m_tfStarOld = FindChild(s + "m_goUpStarDesc/m_goNoMaxStarList/m_tfStarOld");
    m_rectArrow = FindChild(s + "m_goUpStarDesc/m_goNoMaxStarList/m_rectArrow");
    m_tfStarNew = FindChild(s + "m_goUpStarDesc/m_goNoMaxStarList/m_tfStarNew");
    m_goMaxStarList = HeroUi::ObjectAt(*this, s + "m_goUpStarDesc/m_goMaxStarList");
    m_tfMaxStarList = FindChild(s + "m_goUpStarDesc/m_goMaxStarList/m_tfMaxStarList");
    m_textUpStarTips = FindChildComponent<Engine::Text>(s + "m_textUpStarTips");
    m_goNoMaxStar = HeroUi::ObjectAt(*this, b + "m_goNoMaxStar");
    m_tfCostItem = FindChild(b + "m_goNoMaxStar/m_tfCostItem");
    m_textSuiPianNum = FindChildComponent<Engine::Text>(b + "m_goNoMaxStar/m_textSuiPianNum");
    m_btnStarUp = FindChildComponent<Engine::Button>(b + "m_goNoMaxStar/m_btnStarUp");
    m_tfStarUpRed = FindChild(b + "m_goNoMaxStar/m_btnStarUp/m_tfStarUpRed");
    m_goNoAcitve = HeroUi::ObjectAt(*this, b + "m_goNoMaxStar/m_goNoAcitve");
    m_goMaxStar = HeroUi::ObjectAt(*this, b + "m_goMaxStar");
}

void FaBaoMiJiStarUpPage::BindMemberProperty() {
    if (m_tfSkillStarIcon) m_selfSkillIcon = CreateWidgetByType<FaBaoHeadItem>(m_tfSkillStarIcon.get());
    if (m_tfStarOld) m_starBeforeUpItemList = CreateWidgetByType<StarItemGroup>(m_tfStarOld.get());
    if (m_tfStarNew) m_starAfterUpItemList = CreateWidgetByType<StarItemGroup>(m_tfStarNew.get());
    if (m_tfMaxStarList) m_starMaxItemList = CreateWidgetByType<StarItemGroup>(m_tfMaxStarList.get());
    if (m_tfStarUpRed) m_starUpRed = CreateWidgetByType<RedNoteIcon>(m_tfStarUpRed.get());
    if (m_btnStarUp) m_btnStarUp->onClick.AddListener([this] { OnClickStarUpBtn(); });
}

// The bag event matters here because the chip counts and their colour depend on what the player
// holds, and these can change while the page is open.
void FaBaoMiJiStarUpPage::RegisterEvent() { AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &FaBaoMiJiStarUpPage::RefreshPage); }

// Both kinds of chips pay for a star together: the treasure's own ChipID and, if set, the
// CostChipID of the current star row. With 30 of the first and 15 of the second the result is 45.
// The display and the click check both use this sum, so they cannot disagree.
int64_t FaBaoMiJiStarUpPage::OwnedChips() const {
    int64_t owned = m_selectFaBaoCfg ? ActorHelper::GetItemCountByItemId(m_selectFaBaoCfg->ChipID) : 0;
    if (m_curStarCfg && m_curStarCfg->CostChipID != 0) owned += ActorHelper::GetItemCountByItemId(m_curStarCfg->CostChipID);
    return owned;
}

void FaBaoMiJiStarUpPage::RefreshPage() {
    if (m_selectFaBaoCfg == nullptr) return;
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    const FaBaoEntryPtr& entry = m_selectFaBaoData;
    const uint32_t star = entry ? entry->Star : 1;
    m_curStarCfg = cfgs.GetFaBaoStarUpConfig(m_selectFabaoId, star);
    // No config row for star + 1 means the top star has been reached. The rest of the method uses
    // this null as its only sign for the maximum.
    m_nextStarCfg = cfgs.GetFaBaoStarUpConfig(m_selectFabaoId, star + 1);
    HeroUi::SetText(m_textDesc.get(), ProfessionTitle(m_selectFabaoId));
    const ResDef::FaBaoNewUpQualityConfig* level = cfgs.GetFaBaoUpgradeConfig(m_selectFaBaoCfg->FaBaoLevel, m_selectFabaoId, entry ? entry->Level : 0);
    const uint32_t id = m_selectFabaoId;
    if (level && m_curStarCfg)
        ShowAttrPairs(m_attrList, *level, [id](FaBaoMiJiStarUpItemAttrGroup& g, int32_t t1, int32_t t2) { g.UpdateData(id, t1, t2); });
    if (m_selfSkillIcon) {
        m_selfSkillIcon->Init(m_selectFabaoId, false, false);
        m_selfSkillIcon->BindDefauleEvent();
    }
    if (m_curStarCfg) {
        const bool top = m_nextStarCfg == nullptr;
        HeroUi::SetActive(m_goMaxStarList.get(), top);
        HeroUi::SetActive(m_goNoMaxStarList.get(), !top);
        if (top) {
            ShowStarRow(m_starMaxItemList, star);
        } else {
            ShowStarRow(m_starBeforeUpItemList, star);
            ShowStarRow(m_starAfterUpItemList, star + 1);
        }
        // The inner parts are rebuilt before the container around them, since its layout depends
        // on their new sizes.
        for (Engine::Transform* t : {m_tfStarOld.get(), m_rectArrow.get(), m_tfStarNew.get()}) MiJiRebuild(t);
        MiJiRebuild(m_goUpStarDesc ? m_goUpStarDesc->transform() : nullptr);
    }
    // Describes what the next star brings, and at the top star what the current one gives. If the
    // chosen row has no text of its own, the description of the treasure's skill is used.
    const ResDef::FaBaoNewUpStarConfig* descRow = cfgs.GetNextFaBaoNewUpStarConfig(m_selectFabaoId);
    if (descRow == nullptr) descRow = cfgs.GetCurrentFaBaoNewUpStarConfig(m_selectFabaoId);
    if (descRow) {
        if (!descRow->UpStarDesc.empty())
            HeroUi::SetText(m_textSkillDesc.get(), descRow->UpStarDesc);
        else if (const ResDef::GamePlayGongFaCfg* skill = cfgs.GetGongFaIdByFaBaoId(m_selectFabaoId))
            HeroUi::SetText(m_textSkillDesc.get(), skill->GongFaDesc);
    }
    if (m_curStarCfg) {
        const bool top = m_nextStarCfg == nullptr;
        HeroUi::SetActive(m_goMaxStar.get(), top);
        HeroUi::SetActive(m_goNoMaxStar.get(), !top);
        if (!top) {
            // One icon for each kind of chip that counts toward the cost, so one or two. The text
            // above them shows the joint total against the need, while each icon shows its own
            // count.
            std::vector<uint32_t> ids{m_selectFaBaoCfg->ChipID};
            if (m_curStarCfg->CostChipID != 0) ids.push_back(m_curStarCfg->CostChipID);
            HeroUi::SetText(m_textSuiPianNum.get(), ChipText(OwnedChips(), m_curStarCfg->CostChipCnt));
            AdjustIconNum(&m_costItemList, static_cast<int>(ids.size()), m_tfCostItem.get());
            for (size_t i = 0; i < m_costItemList.size() && i < ids.size(); ++i) {
                if (m_costItemList[i] == nullptr) continue;
                m_costItemList[i]->InitItem(ids[i], ActorHelper::GetItemCountByItemId(ids[i]), kBootyGoods, true, true, false, 0);
                m_costItemList[i]->ActiveNum(true);
            }
        }
    }
    HeroUi::SetActive(m_goUpStarDesc.get(), true);
    HeroUi::SetActive(m_textUpStarTips.get(), false);
    const bool active = entry && entry->IsActive != 0;
    HeroUi::SetActive(m_btnStarUp.get(), active);
    HeroUi::SetActive(m_goNoAcitve.get(), !active);
    if (m_starUpRed) m_starUpRed->Bind(ItemDot(m_selectFabaoId, FaBaoNewDataMgr::kRedStarUp), RedNoteType::All);
}

// The chips are checked before the currency, and the first shortage ends the attempt, so the
// request goes out only if both are covered. A CostCurrencyType of 0 means the star costs no
// currency. The cost is taken from the row of the current star, not of the next.
void FaBaoMiJiStarUpPage::OnClickStarUpBtn() {
    const FaBaoEntryPtr& entry = m_selectFaBaoData;
    if (!entry || entry->IsActive != 1 || m_curStarCfg == nullptr) return;
    if (OwnedChips() < static_cast<int64_t>(m_curStarCfg->CostChipCnt)) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(std::string(kTextShort));
        return;
    }
    if (m_curStarCfg->CostCurrencyType != 0 &&
        !ActorHelper::CheckCurrencyEnough(static_cast<int32_t>(m_curStarCfg->CostCurrencyType), m_curStarCfg->CostCurrencyCnt, true))
        return;
    FaBaoNewNetMgr::Instance().FaBaoNewStarUpReq(m_selectFabaoId);
}

void FaBaoMiJiLevelUpCostItem::ScriptGenerator() {
    m_tfItem = FindChild("m_tfItem");
    m_textCostNum = FindChildComponent<Engine::Text>("m_textCostNum");
}

void FaBaoMiJiLevelUpCostItem::BindMemberProperty() {
    if (m_tfItem) m_costItem = CreateWidgetByType<RewardItem>(m_tfItem.get());
}

void FaBaoMiJiLevelUpCostItem::Init(const ResDef::ItemCostEntry& costEntry) {
    if (m_costItem) {
        // The icon is set up with count 0 and its number switched off, because the owned and
        // needed amounts appear in the separate text below it.
        m_costItem->InitItem(costEntry.ItemID, 0, kBootyGoods, true, true, false, 0);
        m_costItem->ActiveNum(false);
    }
    HeroUi::SetText(m_textCostNum.get(), ChipText(ActorHelper::GetItemCountByItemId(costEntry.ItemID), costEntry.ItemCnt));
}

void FaBaoMiJiUpLvPage::ScriptGenerator() {
    BindAttrList();
    const std::string b = "m_rectContainer/base/starUpBtn/";
    m_tfSkillStarIcon = FindChild("m_rectContainer/base/starUpEffect/m_tfSkillStarIcon");
    m_textSkillDesc = FindChildComponent<Engine::Text>("m_rectContainer/base/starUpEffect/m_textSkillDesc");
    m_goNoMaxLevel = HeroUi::ObjectAt(*this, b + "m_goNoMaxLevel");
    m_tfCostItem = FindChild(b + "m_goNoMaxLevel/m_tfCostItem");
    m_itemCost = HeroUi::ObjectAt(*this, b + "m_goNoMaxLevel/m_tfCostItem/m_itemCost");
    m_tfCostCoin = FindChild(b + "m_goNoMaxLevel/m_tfCostCoin");
    m_btnUpLevel = FindChildComponent<Engine::Button>(b + "m_goNoMaxLevel/m_btnUpLevel");
    m_tfUpRed = FindChild(b + "m_goNoMaxLevel/m_btnUpLevel/m_tfUpRed");
    m_goNoAcitve = HeroUi::ObjectAt(*this, b + "m_goNoMaxLevel/m_goNoAcitve");
    m_goMaxLevel = HeroUi::ObjectAt(*this, b + "m_goMaxLevel");
    m_textMaxLevel = FindChildComponent<Engine::Text>(b + "m_goMaxLevel/m_textMaxLevel");
}

void FaBaoMiJiUpLvPage::BindMemberProperty() {
    HeroUi::SetActive(m_itemCost.get(), false);
    if (m_tfSkillStarIcon) m_selfSkillIcon = CreateWidgetByType<FaBaoHeadItem>(m_tfSkillStarIcon.get());
    if (m_tfUpRed) m_levelUpRed = CreateWidgetByType<RedNoteIcon>(m_tfUpRed.get());
    if (m_btnUpLevel) m_btnUpLevel->onClick.AddListener([this] { OnClickUpLevelBtn(); });
}

void FaBaoMiJiUpLvPage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &FaBaoMiJiUpLvPage::RefreshPage);
    // A listener is called only with the event's own parameters.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange(), [this](ResDef::CurrencyType, uint32_t, uint32_t) { RefreshCostCoin(); });
}

void FaBaoMiJiUpLvPage::RefreshPage() {
    if (m_selectFaBaoCfg == nullptr) return;
    if (m_selfSkillIcon) m_selfSkillIcon->Init(m_selectFabaoId, false, false);
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    const FaBaoEntryPtr& entry = m_selectFaBaoData;
    m_faBaoLvCfg = cfgs.GetFaBaoUpgradeConfig(m_selectFaBaoCfg->FaBaoLevel, m_selectFabaoId, entry ? entry->Level : 0);
    if (m_faBaoLvCfg == nullptr) return;
    const bool active = entry && entry->IsActive != 0;
    HeroUi::SetActive(m_btnUpLevel.get(), active);
    HeroUi::SetActive(m_goNoAcitve.get(), !active);
    if (const ResDef::GamePlayGongFaCfg* skill = cfgs.GetGongFaIdByFaBaoId(m_selectFabaoId)) HeroUi::SetText(m_textSkillDesc.get(), skill->GongFaDesc);
    HeroUi::SetText(m_textDesc.get(), ProfessionTitle(m_selectFabaoId));
    const uint32_t id = m_selectFabaoId;
    ShowAttrPairs(m_attrList, *m_faBaoLvCfg, [id](FaBaoMiJiLevelUpItemAttrGroup& g, int32_t t1, int32_t t2) { g.UpdateData(id, t1, t2); });
    const uint32_t star = entry ? entry->Star : 1;
    // The next row is looked up from the QualityLevel of the row just found, not from the entry,
    // so it also works when the player has no entry.
    const ResDef::FaBaoNewUpQualityConfig* next = cfgs.GetFaBaoUpgradeConfig(m_selectFaBaoCfg->FaBaoLevel, m_selectFabaoId, m_faBaoLvCfg->QualityLevel + 1);
    // Levelling can stop for two reasons that share one panel. Without a next row the last level
    // is reached; with one that needs star 3 while the treasure has star 2, the star is too low.
    // The text tells the two apart, and the costs are refreshed only when neither applies.
    const bool starShort = next != nullptr && star < next->NeedStar;
    const bool end = next == nullptr || starShort;
    HeroUi::SetActive(m_goMaxLevel.get(), end);
    HeroUi::SetActive(m_goNoMaxLevel.get(), !end);
    if (end) {
        HeroUi::SetText(m_textMaxLevel.get(), G::R(next == nullptr ? kTextLastLevel : kTextStarShort));
    } else {
        RefreshCostMaterial();
        RefreshCostCoin();
    }
    if (m_levelUpRed) m_levelUpRed->Bind(ItemDot(m_selectFabaoId, FaBaoNewDataMgr::kRedLvUp), RedNoteType::All);
}

void FaBaoMiJiUpLvPage::RefreshCostMaterial() {
    if (m_faBaoLvCfg == nullptr) return;
    // Widget i shows the i-th material that is set, so an empty entry before a set one hides nothing.
    std::vector<const ResDef::ItemCostEntry*> materials;
    for (const ResDef::ItemCostEntry& m : m_faBaoLvCfg->UpCostMaterial)
        if (m.ItemID != 0) materials.push_back(&m);
    AdjustIconNum(&m_costMaterialItems, static_cast<int>(materials.size()), m_tfCostItem.get(), m_itemCost.get());
    for (size_t i = 0; i < m_costMaterialItems.size() && i < materials.size(); ++i)
        if (m_costMaterialItems[i]) m_costMaterialItems[i]->Init(*materials[i]);
}

void FaBaoMiJiUpLvPage::RefreshCostCoin() {
    if (m_faBaoLvCfg == nullptr) return;
    // A currency type of 0 means this level costs no coins. The list is then reduced to zero
    // widgets, so the coin row of a previously shown treasure does not remain.
    const bool coin = m_faBaoLvCfg->CostCurrencyType != 0;
    AdjustIconNum(&m_curCostList, coin ? 1 : 0, m_tfCostCoin.get());
    if (coin && !m_curCostList.empty() && m_curCostList[0]) {
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        const auto type = static_cast<ResDef::CurrencyType>(m_faBaoLvCfg->CostCurrencyType);
        // Without player data the owned amount counts as 0, so the cost is still shown.
        const uint32_t owned = player ? player->GetMoney(static_cast<int32_t>(m_faBaoLvCfg->CostCurrencyType)) : 0;
        m_curCostList[0]->RefreshData(type, owned, m_faBaoLvCfg->CostCurrencyCnt);
        m_curCostList[0]->AddOutline();
    }
}

// Checks every set material and then the currency, and stops at the first shortage, so nothing is
// sent unless the whole price is covered. Material slots with an ItemID of 0 are empty and
// skipped. The price stands in the row of the current level, the same row that RefreshPage
// displayed.
void FaBaoMiJiUpLvPage::OnClickUpLevelBtn() {
    const FaBaoEntryPtr& entry = m_selectFaBaoData;
    if (!entry || entry->IsActive != 1 || m_faBaoLvCfg == nullptr) return;
    for (const ResDef::ItemCostEntry& m : m_faBaoLvCfg->UpCostMaterial)
        if (m.ItemID != 0 && !ActorHelper::CheckItemEnough(m.ItemID, m.ItemCnt, true)) return;
    if (m_faBaoLvCfg->CostCurrencyType != 0 &&
        !ActorHelper::CheckCurrencyEnough(static_cast<int32_t>(m_faBaoLvCfg->CostCurrencyType), m_faBaoLvCfg->CostCurrencyCnt, true))
        return;
    FaBaoNewNetMgr::Instance().FaBaoNewLvUpReq(m_selectFabaoId);
    UIManager* mgr = UISys::Mgr();
    // The effect belongs to the window, not to this page, so the window is fetched from the
    // manager and used only if it has been created. It plays as soon as the request is sent,
    // without waiting for the reply.
    if (FaBaoMiJiUI* w = mgr ? mgr->GetWindow<FaBaoMiJiUI>() : nullptr; w && w->IsCreated()) w->PlayEffect();
}

}  // namespace KyvGame
