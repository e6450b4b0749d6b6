#include "features/activities/worldboss/WorldBossUI.h"

#include <algorithm>
#include <string>

#include "battle_client/session/BattleNetMgr.h"
#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ChallengeConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/mgr/WorldBossConfigMgr.h"
#include "config/schema/Rank.h"
#include "config/schema/Shop.h"
#include "config/schema/WorldBoss.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/activities/battle_pass/TongXingZhengMainUI.h"
#include "features/activities/worldboss/WorldBossDataMgr.h"
#include "features/activities/worldboss/WorldBossPopups.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopUtil.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/ResLevelDataMgr.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/Rank.h"
#include "protocol/schema/Role.h"
#include "protocol/schema/WorldBoss.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/player/PrivilegeDataMgr.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

WorldBossDataMgr& Boss() { return WorldBossDataMgr::Instance(); }

Engine::SceneObject* BossObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

std::string BossShort(int64_t value) { return TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(std::max<int64_t>(0, value)), "{0:0.00}"); }

constexpr auto kRank = static_cast<net::CSRankIDCommonList>(WorldBossUI::kRankType);

bool BossFreeBuy(const net::CSChallengeActivityEntry* entry) {
    return entry != nullptr && PrivilegeDataMgr::Instance().HasPrivilege(WorldBossUI::kPrivilegeFreeBuy, false) &&
           PrivilegeDataMgr::Instance().GetPrivilegeUIntVal(WorldBossUI::kPrivilegeFreeBuy) > 0;
}

bool BossFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

void BossRequestRank() {
    const ResDef::RankConfig* row = RankConfigMgr::Instance().GetRankCfgById(WorldBossUI::kRankType);
    if (row != nullptr) PlayerRankNetMgr::Instance().PlayerRankReq(kRank, row->MaxShow, nullptr, false);
}

void BossStartLevel() {
    int32_t levelID = 0;
    if (Boss().TryGetLevelID(levelID)) BattleNetMgr::Instance().StartChapterReq(levelID, 1);
}

void BossBuyChallenge(bool isBuy) {
    int32_t challengeID = 0;
    if (ChallengeConfigMgr::Instance().TryGetChallengeID(WorldBossUI::kChapterWorldBoss, WorldBossDataMgr::kFuncWorldBoss, challengeID))
        ChallengeNetMgr::Instance().ChallengeActBuyCountReq(challengeID, isBuy);
}

}  // namespace

// ---- ranking head, boss skill, progress award

void RankHeadItem::ScriptGenerator() {
    m_tfHead = FindChild("m_tfHead");
    m_imgRank = FindChildComponent<Engine::Image>("m_imgRank");
    m_textName = FindChildComponent<Engine::Text>("m_tfHead/m_textName");
    m_btnHead = FindChildComponent<Engine::Button>("m_tfHead");
    if (m_btnHead) m_btnHead->onClick.AddListener([this] { OnClickHead(); });
}

const char* RankHeadItem::RankSprite(int32_t rank) {
    switch (rank) {
        case 1: return "boss_img_08";
        case 2: return "boss_img_07";
        case 3: return "boss_img_06";
        default: return "";
    }
}

void RankHeadItem::Init(const net::CSPlayerRankData* data, int32_t rank) {
    m_hasData = data != nullptr && data->BaseDataCnt > 0;
    if (!m_hasData) {
        m_roleId = 0;
        m_roleName.clear();
        if (ProfileHooks::showNullHead) ProfileHooks::showNullHead(*this, m_tfHead.get());
        WidgetUtil::SetActive(m_imgRank.get(), false);
        ShopUi::SetText(m_textName.get(), "");
        return;
    }
    WidgetUtil::SetActive(m_imgRank.get(), true);
    ShopUi::SetSprite(m_imgRank.get(), RankSprite(rank));
    const net::CSRoleBaseShowData& base = data->BaseDataList[0];
    m_roleId = base.RoleID;
    m_roleName = base.RoleName;
    if (ProfileHooks::showRoleHead) ProfileHooks::showRoleHead(*this, m_tfHead.get(), base);
    if (m_textName) m_textName->SetPlainText(m_roleName);
}

void RankHeadItem::OnClickHead() {
    if (!m_hasData) return;
    const PlayerData* me = DataCenterSys::Instance().CurPlayerData();
    if (me != nullptr && me->roleid == m_roleId) return ShopUi::ShowTipText(WorldBossUI::kTextOwnHead);
    if (auto* ev = GameEvent::Get<IChatUI>()) ev->ShowPlayerDetail(m_roleId, m_roleName);
}

void BossSkillItem::ScriptGenerator() {
    m_imgSkill = FindChildComponent<Engine::Image>("m_imgSkill");
    m_imgSelectFrame = FindChildComponent<Engine::Image>("m_imgSelectFrame");
    m_btnskill = FindChildComponent<Engine::Button>("m_btnskill");
}

void BossSkillItem::Init(const ResDef::WorldBossSkill* skill) {
    m_skill = skill;
    if (skill) ShopUi::SetSprite(m_imgSkill.get(), skill->Icon);
    SetSelect(false);
}

void BossSkillItem::SetSelect(bool select) { WidgetUtil::SetActive(m_imgSelectFrame.get(), select); }

void WorldBossBootyItem::ScriptGenerator() {
    m_imgReceived = BossObject(*this, "m_imgReceived");
    m_imgUnaccalimed = BossObject(*this, "m_imgUnaccalimed");
    m_imgDamageValue = BossObject(*this, "m_imgDamageValue");
    m_textDamageValue = FindChildComponent<Engine::Text>("m_imgDamageValue/m_textDamageValue");
    m_btnBooty = FindChildComponent<Engine::Button>("m_btnBooty");
    if (m_btnBooty) m_btnBooty->onClick.AddListener([this] {
        if (m_cfg == nullptr) return;
        if (WorldBossUI* w = UISys::Mgr() ? UISys::Mgr()->GetWindow<WorldBossUI>() : nullptr) w->ShowBootyPreview(m_cfg->AwardID, transform()->position());
    });
}

void WorldBossBootyItem::Init(const ResDef::WorldBossProgressAwardCfg* cfg) {
    m_cfg = cfg;
    if (cfg == nullptr) return;
    ShopUi::SetText(m_textDamageValue.get(), BossShort(cfg->Damage));
    m_received = false;
    if (const net::CSNotifyPlayerWorldBossData* data = Boss().WorldBossData()) {
        const int32_t count = std::clamp<int32_t>(data->AwardCount, 0, static_cast<int32_t>(data->AwardList.size()));
        for (int32_t i = 0; i < count && !m_received; ++i) {
            const net::CSWorldBossAwardEntry& e = data->AwardList[static_cast<size_t>(i)];
            m_received = e.Damage == cfg->Damage && e.AwardTime != 0;
        }
    }
    WidgetUtil::SetActive(m_imgReceived.get(), m_received);
    WidgetUtil::SetActive(m_imgUnaccalimed.get(), !m_received);
}

// ---- the window

void WorldBossUI::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_imgStaticBG = FindChildComponent<Engine::Image>("m_rectContainer/BG/m_imgStaticBG");
    m_imgBoss = FindChildComponent<Engine::Image>("m_rectContainer/BG/m_imgBoss");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/BG/TopLeft/m_btnClose");
    const std::string left = "m_rectContainer/info/m_goLeftParent";
    m_goLeftParent = BossObject(*this, left);
    m_tfRankInfo = FindChild(left + "/RankFrame/m_tfRankInfo");
    m_itemRankInfo = BossObject(*this, left + "/RankFrame/m_tfRankInfo/m_itemRankInfo");
    m_btnRankDetail = FindChildComponent<Engine::Button>(left + "/RankFrame/m_btnRankDetail");
    m_rectRank = BossObject(*this, left + "/Damage/m_rectRank");
    m_textMyRank = FindChildComponent<Engine::Text>(left + "/Damage/m_rectRank/m_textMyRank");
    m_rectTotalDamage = BossObject(*this, left + "/Damage/m_rectTotalDamage");
    m_textCumuDamage = FindChildComponent<Engine::Text>(left + "/Damage/m_rectTotalDamage/m_textCumuDamage");
    const std::string layout = "m_rectContainer/info/m_RightParent/layout/";
    m_btnExchange = FindChildComponent<Engine::Button>(layout + "m_btnExchange");
    m_btnPreview = FindChildComponent<Engine::Button>(layout + "m_btnPreview");
    m_btnRankBootyPreview = FindChildComponent<Engine::Button>(layout + "m_btnRankBootyPreview");
    m_btnZhanLing = FindChildComponent<Engine::Button>(layout + "m_btnZhanLing");
    m_tfRedZhanLing = BossObject(*this, layout + "m_btnZhanLing/m_tfRedZhanLing");
    const std::string damage = "m_rectContainer/info/m_tfDamage";
    m_tfDamage = FindChild(damage);
    m_tfBooty = FindChild(damage + "/m_scrollViewItem/Viewport/m_tfBooty");
    m_itemBooty = BossObject(*this, damage + "/m_scrollViewItem/Viewport/m_tfBooty/m_itemBooty");
    m_sliderProcess = FindChildComponent<Engine::Slider>(damage + "/m_scrollViewItem/Viewport/m_tfBooty/m_sliderProcess");
    m_textPersonalATK = FindChildComponent<Engine::Text>(damage + "/HurtVal/tfDamage/m_textPersonalATK");
    m_textPersonalHightDamage = FindChildComponent<Engine::Text>(damage + "/HurtVal/tfDamage/m_textPersonalHightDamage");
    const std::string btn = "m_rectContainer/info/m_tfBtn";
    m_tfBtn = FindChild(btn);
    m_btnChallenge = FindChildComponent<Engine::Button>(btn + "/m_btnChallenge");
    m_btnSweep = FindChildComponent<Engine::Button>(btn + "/m_btnSweep");
    m_textChallenge = FindChildComponent<Engine::Text>(btn + "/m_btnChallenge/m_textChallenge");
    m_textChallengeNum = FindChildComponent<Engine::Text>(btn + "/m_btnChallenge/m_textChallengeNum");
    m_tfRedNote = BossObject(*this, btn + "/m_btnChallenge/m_tfRedNote");
    m_imgTilte = FindChildComponent<Engine::Image>("m_tfBossDetail/m_imgTilte");
    m_textTime = FindChildComponent<Engine::Text>("m_tfBossDetail/ImgTimeBg/m_textTime");
    m_textBossDesc = FindChildComponent<Engine::Text>("m_tfBossDetail/m_textBossDesc");
    m_tfBossSkill = FindChild("m_tfBossDetail/m_tfBossSkill");
    m_itemBossSkill = BossObject(*this, "m_tfBossDetail/m_tfBossSkill/m_itemBossSkill");
    m_btnCloseBootyPreview = FindChildComponent<Engine::Button>("m_btnCloseBootyPreview");
    m_goBootyPreview = BossObject(*this, "m_goBootyPreview");
    m_tfBootyPreview = FindChild("m_goBootyPreview/ScrollView/Viewport/m_tfBootyPreview");
    m_btnInfo = FindChildComponent<Engine::Button>("m_btnInfo");

    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnRankDetail) m_btnRankDetail->onClick.AddListener([this] { OnClickRankDetail(); });
    if (m_btnExchange) m_btnExchange->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ShopPage>([](ShopPage* p) { if (p) p->OpenTab(kShopBossScoreTab); });
    });
    if (m_btnPreview) m_btnPreview->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<WorldBossPreviewUI>([](WorldBossPreviewUI* w) { if (w) w->Init(); });
    });
    if (m_btnRankBootyPreview) m_btnRankBootyPreview->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<WorldBossRankBootyPreViewUI>([](WorldBossRankBootyPreViewUI* w) { if (w) w->Init(); });
    });
    if (m_btnZhanLing) m_btnZhanLing->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowFullWindowAsync<TongXingZhengMainUI>([](TongXingZhengMainUI* w) { if (w) w->SwitchPage(kPassWorldBossPage); });
    });
    if (m_btnInfo) m_btnInfo->onClick.AddListener([] {
        const ResDef::WorldBossConfig* row = WorldBossConfigMgr::Instance().GetWorldBossConfig(Boss().CurrChallengeID());
        if (row == nullptr) return;
        const int32_t id = row->ChallengeID;
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<WorldBossTipsUI>([id](WorldBossTipsUI* w) { if (w) w->Init(id); });
    });
    if (m_btnCloseBootyPreview) m_btnCloseBootyPreview->onClick.AddListener([this] {
        WidgetUtil::SetActive(m_goBootyPreview.get(), false);
        if (m_btnCloseBootyPreview) WidgetUtil::SetActive(m_btnCloseBootyPreview->sceneObject(), false);
    });
    if (m_btnChallenge) m_btnChallenge->onClick.AddListener([this] { OnClickChallengeBtn(); });
    if (m_btnSweep) m_btnSweep->onClick.AddListener([this] { OnClickSweepBtn(); });
}

void WorldBossUI::BindMemberProperty() {
    if (m_tfRedZhanLing) m_redZhanLing = CreateWidgetByType<RedNoteIcon>(m_tfRedZhanLing->transform(), true);
    if (m_tfRedNote) m_redChallenge = CreateWidgetByType<RedNoteIcon>(m_tfRedNote->transform(), true);
}

void WorldBossUI::RegisterEvent() {
    AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged(), [this] {
        SetRankInfo();
        SetRankData();
    });
    AddUIEvent(ICommUI_Event::OnActivityOpenChg(), [this] { SetActivityData(); });
    AddUIEvent(IWorldBossUI_Event::OnPlayerWorldBossDataUpdate(), [this] { SetActivityData(); });
    AddUIEvent(IWorldBossUI_Event::OnBuyChallengeTimes(), [this] { RefreshChallengeRed(); });
}

void WorldBossUI::OnCreate() {
    m_heroDataMgr = HeroRoleData::MainRoster();
    WidgetUtil::SetActive(m_itemRankInfo.get(), false);
    WidgetUtil::SetActive(m_itemBooty.get(), false);
    WidgetUtil::SetActive(m_itemBossSkill.get(), false);
    WidgetUtil::SetActive(m_goBootyPreview.get(), false);
    if (m_btnCloseBootyPreview) WidgetUtil::SetActive(m_btnCloseBootyPreview->sceneObject(), false);
    AdjustIconNum<RankHeadItem>(&m_rankHeadItemList, 3, m_tfRankInfo.get(), m_itemRankInfo.get());
    for (size_t i = 0; i < m_rankHeadItemList.size(); ++i)
        if (m_rankHeadItemList[i]) m_rankHeadItemList[i]->Init(nullptr, static_cast<int32_t>(i) + 1);
    SetActivityData();
    WidgetUtil::SetActive(m_goLeftParent.get(), BossFuncOpen(kFuncRank));
    HandRankData();
    m_isInited = true;
}

void WorldBossUI::OnDestroy() {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    GameTimerMgr::Instance().DestroyTimer(m_gameRankTimer);
    m_inited = false;
    if (auto* ev = GameEvent::Get<IWorldBossUI>()) ev->OnCloseWorldBossUI();
}

void WorldBossUI::SetActivityData() {
    PlayerRankDataMgr::Instance().ClearALLRank();
    HandRankData();
    StartRankTimer();
    m_isOpenActivity = Boss().IsActivtyOpen();
    const ResDef::WorldBossConfig* cfg = WorldBossConfigMgr::Instance().GetWorldBossConfig(Boss().CurrChallengeID());
    if (cfg == nullptr) return;
    SetSliderData();
    SetBossSkill(*cfg);
    m_redChallengeItem = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedGameWorldBoss);
    if (m_redChallenge && m_redChallengeItem) m_redChallenge->Bind(m_redChallengeItem, RedNoteType::All);
    RefreshChallengeRed();
    ShopUi::SetSprite(m_imgStaticBG.get(), cfg->BgImage);
    ShopUi::SetSprite(m_imgBoss.get(), cfg->BossImage);
    ShopUi::SetSprite(m_imgTilte.get(), cfg->BossNameImage);
    ShopUi::SetText(m_textBossDesc.get(), cfg->BossDesc);
    int64_t highest = 0;
    int64_t total = 0;
    if (m_isOpenActivity) {
        ShopUi::SetText(m_textChallenge.get(), TextConfigMgr::Instance().GetText(kTextChallenge));
        WidgetUtil::SetActive(m_textChallengeNum.get(), true);
        highest = Boss().GetHighestDamage();
        total = Boss().GetTotalDamage();
        ShopUi::SetText(m_textPersonalATK.get(), BossShort(highest));
        ShowCumuDamage(total);
    } else {
        ShopUi::SetText(m_textChallenge.get(), TextConfigMgr::Instance().GetText(kTextNotOpen));
        WidgetUtil::SetActive(m_textChallengeNum.get(), false);
        ShopUi::SetText(m_textPersonalATK.get(), "0");
        ShopUi::SetText(m_textCumuDamage.get(), "0");
    }
    StartTimer();
    SetChallengeNum();
    BossRequestRank();
    if (m_btnSweep) WidgetUtil::SetActive(m_btnSweep->sceneObject(), highest > 0);
    SetRankData();
    m_oldCumuDamage = total;
    RefreshZhanLing();
}

void WorldBossUI::ShowCumuDamage(int64_t total) {
    if (!m_isInited) return ShopUi::SetText(m_textCumuDamage.get(), BossShort(total));
    const int64_t from = m_oldCumuDamage;
    StartRoutine("CumuDamageChange", [](WorldBossUI* self, std::weak_ptr<const void> alive, int64_t from, int64_t to) -> Engine::Routine {
        constexpr float kDuration = 0.5f;
        float elapsed = 0;
        while (elapsed < kDuration) {
            if (alive.expired()) co_return;
            const float t = std::clamp(elapsed / kDuration, 0.0f, 1.0f);
            ShopUi::SetText(self->m_textCumuDamage.get(), BossShort(static_cast<int64_t>(static_cast<double>(from) + static_cast<double>(to - from) * t)));
            elapsed += Engine::Time::deltaTime();
            co_await Engine::NextFrame{};
        }
        if (!alive.expired()) ShopUi::SetText(self->m_textCumuDamage.get(), BossShort(to));
    }(this, LivenessToken(), from, total));
}

void WorldBossUI::SetChallengeNum() {
    const net::CSChallengeActivityEntry* entry = Boss().WorldBossActEntry();
    if (entry == nullptr) return;
    const int32_t left = Boss().GetBattleLeftCount();
    const int32_t bought = Boss().GetBuyBattleNum();
    std::string text;
    if (left >= 1) {
        text = TextConfigMgr::Instance().GetText(kTextLeft, left);
    } else if (BossFreeBuy(entry)) {
        text = TextConfigMgr::Instance().GetText(kTextPrivilegeFree, entry->BuyMaxNum - bought);
    } else {
        text = TextConfigMgr::Instance().GetText(kTextCanBuy, std::max(0, entry->BuyMaxNum - bought));
    }
    ShopUi::SetText(m_textChallengeNum.get(), text);
}

float WorldBossUI::SliderValue(const std::vector<int64_t>& thresholds, int64_t maxDamage) {
    const size_t n = thresholds.size();
    if (n == 0) return 0;
    constexpr float kFirst = 0.038f;
    const float later = n > 1 ? 0.962f / static_cast<float>(n - 1) : 0.0f;
    float sum = 0;
    for (size_t i = 0; i < n; ++i) {
        if (maxDamage >= thresholds[i]) {
            sum += i == 0 ? kFirst : later;
            continue;
        }
        if (i == 0) {
            sum += thresholds[0] > 0 ? static_cast<float>(maxDamage) / static_cast<float>(thresholds[0]) * kFirst : 0.0f;
        } else {
            const int64_t span = thresholds[i] - thresholds[i - 1];
            // A table whose thresholds do not rise adds nothing for the segment instead of dividing by zero.
            if (span > 0) sum += later * static_cast<float>(maxDamage - thresholds[i - 1]) / static_cast<float>(span);
        }
        break;
    }
    return std::clamp(sum, 0.0f, 1.0f);
}

void WorldBossUI::SetSliderData() {
    if (!m_isOpenActivity && m_sliderProcess) m_sliderProcess->SetValue(0);
    const ResDef::WorldBossConfig* cfg = WorldBossConfigMgr::Instance().GetWorldBossConfig(Boss().CurrChallengeID());
    if (cfg == nullptr) return;
    std::vector<const ResDef::WorldBossProgressAwardCfg*> rows;
    if (const auto* list = WorldBossConfigMgr::Instance().GetWorldBossProgressAwardCfgList(cfg->ProgressID))
        for (const auto& row : *list) rows.push_back(row.get());
    AdjustIconNum<WorldBossBootyItem>(&m_bootyList, static_cast<int>(rows.size()), m_tfBooty.get(), m_itemBooty.get());
    std::vector<int64_t> thresholds;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i < m_bootyList.size() && m_bootyList[i]) m_bootyList[i]->Init(rows[i]);
        thresholds.push_back(rows[i]->Damage);
    }
    if (m_sliderProcess) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_sliderProcess->transform()))
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, static_cast<float>(rows.size()) * 140 + 20);
        const float value = SliderValue(thresholds, Boss().GetHighestDamage());
        m_sliderProcess->SetValue(value);
        if (auto* scroll = FindChildComponent<Engine::ScrollRect>("m_rectContainer/info/m_tfDamage/m_scrollViewItem"))
            scroll->SetHorizontalNormalizedPosition(value);
    }
}

void WorldBossUI::SetBossSkill(const ResDef::WorldBossConfig& cfg) {
    std::vector<const ResDef::WorldBossSkill*> skills;
    for (const ResDef::WorldBossSkill& s : cfg.BossSkill)
        if (!s.Icon.empty()) skills.push_back(&s);
    AdjustIconNum<BossSkillItem>(&m_bossSkillItemList, static_cast<int>(skills.size()), m_tfBossSkill.get(), m_itemBossSkill.get());
    for (size_t i = 0; i < skills.size() && i < m_bossSkillItemList.size(); ++i) {
        BossSkillItem* item = m_bossSkillItemList[i];
        if (item == nullptr) continue;
        item->Init(skills[i]);
        if (item->m_btnskill) {
            item->m_btnskill->onClick.RemoveAllListeners();
            item->m_btnskill->onClick.AddListener([this, item] { OnClickSkill(item); });
        }
    }
}

void WorldBossUI::SetAllSkillNotSelect() {
    for (BossSkillItem* item : m_bossSkillItemList)
        if (item) item->SetSelect(false);
}

void WorldBossUI::OnClickSkill(BossSkillItem* item) {
    SetAllSkillNotSelect();
    item->SetSelect(true);
    const ResDef::WorldBossSkill* skill = item->Skill();
    if (skill == nullptr) return;
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<DescriptionTipsUI>([skill](DescriptionTipsUI* w) { if (w) w->RefreshWorldBossDesc(*skill); }, false, false);
}

void WorldBossUI::HandRankData() {
    if (PlayerRankDataMgr::Instance().CheckIsHandResByType(kRank)) return;
    BossRequestRank();
}

void WorldBossUI::SetRankInfo() {
    const net::CSSelfInfo* self = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(kRank);
    if (self != nullptr && self->Ranking != 0) {
        ShopUi::SetText(m_textMyRank.get(), std::to_string(self->Ranking));
    } else {
        ShopUi::SetText(m_textMyRank.get(), TextConfigMgr::Instance().GetText(kTextNotRank));
    }
}

void WorldBossUI::SetRankData() {
    const RankList& list = PlayerRankDataMgr::Instance().GetCurTypeRankList(kRank);
    const size_t shown = std::min<size_t>({3, list.size(), m_rankHeadItemList.size()});
    for (size_t i = 0; i < shown; ++i)
        if (m_rankHeadItemList[i]) m_rankHeadItemList[i]->Init(list[i].get(), static_cast<int32_t>(i) + 1);
    SetRankInfo();
}

void WorldBossUI::StartRankTimer() {
    m_timeLeft = 3;
    GameTimerMgr::Instance().DestroyTimer(m_gameRankTimer);
    auto tick = [this] {
        if (m_timeLeft > 0) {
            --m_timeLeft;
            return;
        }
        HandRankData();
        if (auto* ev = GameEvent::Get<IPlayerRankUI>()) {
            ev->OnPlayerRankChanged();
            ev->OnPlayerRankTabClick();
        }
        GameTimerMgr::Instance().DestroyTimer(m_gameRankTimer);
    };
    tick();
    m_gameRankTimer = GameTimerMgr::Instance().CreateLoopTimer("WorldBossMainUI", 1.0f, tick);
}

void WorldBossUI::StartTimer() {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    const bool ok = m_isOpenActivity ? Boss().TryGetEndTime(m_endTime) : Boss().TryGetActivityTime(m_startTime, m_endTime);
    if (!ok) return;
    m_inited = true;
    UpdateTime();
    WidgetUtil::SetActive(m_textTime.get(), true);
    // A target already passed stopped the countdown in that first tick.
    if (m_inited) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("WorldBossMainUI", 1.0f, [this] { UpdateTime(); });
}

void WorldBossUI::UpdateTime() {
    if (!m_inited) {
        GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
        return;
    }
    Boss().TryGetActivityTime(m_startTime, m_endTime);
    const int32_t label = m_isOpenActivity ? kTextCountTime : kTextOpenTime;
    const int32_t target = m_isOpenActivity ? m_endTime : m_startTime;
    const int64_t left = int64_t{target} - TimeUtil::GetServerSeconds();
    const std::string time = TimeUtil::GetFormatTime(static_cast<double>(std::max<int64_t>(0, left)), FormatTimeType::DayToHourMinSecType, " : ");
    ShopUi::SetText(m_textTime.get(), TextConfigMgr::Instance().GetText(label) + " " + time);
    if (left < 0) {
        m_inited = false;
        GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    }
}

void WorldBossUI::RefreshZhanLing() {
    const bool show = BossFuncOpen(kFuncZhanLing) && ActivityDataMgr::Instance().IsActivtyOpen(kActZhanLing);
    if (m_btnZhanLing) WidgetUtil::SetActive(m_btnZhanLing->sceneObject(), show);
    std::shared_ptr<RedNoteItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedZhanLing);
    if (m_redZhanLing && root) m_redZhanLing->Bind(root->GetDynamicChild(kActZhanLing, "RedNoteDynamicItem"), RedNoteType::All);
}

void WorldBossUI::RefreshChallengeRed() {
    if (auto item = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedGameWorldBoss)) item->SelfNote(Boss().CheckWorldBossRedPoint());
}

void WorldBossUI::ShowBootyPreview(uint32_t bootyID, const Engine::Vector3& basePos) {
    WidgetUtil::SetActive(m_goBootyPreview.get(), true);
    if (m_btnCloseBootyPreview) WidgetUtil::SetActive(m_btnCloseBootyPreview->sceneObject(), true);
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(bootyID));
    if (!rows) return;
    AdjustIconNum<RewardItem>(&m_bootyPreviewList, static_cast<int>(rows->size()), m_tfBootyPreview.get());
    for (size_t i = 0; i < rows->size() && i < m_bootyPreviewList.size(); ++i) {
        RewardItem* icon = m_bootyPreviewList[i];
        if (icon == nullptr) continue;
        icon->InitItem((*rows)[i], true, true);
        if (icon->transform()) icon->transform()->SetLocalScale({kBootyPreviewIconScale, kBootyPreviewIconScale, kBootyPreviewIconScale});
    }
    if (Engine::SceneObject* preview = m_goBootyPreview.get())
        preview->transform()->SetPosition({basePos.x, basePos.y + kBootyPreviewRise, basePos.z});
}

bool WorldBossUI::UpdatePlanListByPlan() {
    if (m_heroDataMgr == nullptr) m_heroDataMgr = HeroRoleData::MainRoster();
    return m_heroDataMgr != nullptr && !m_heroDataMgr->GetFightPlanID().empty();
}

void WorldBossUI::OnClickChallengeBtn() {
    int32_t levelID = 0;
    if (!Boss().TryGetLevelID(levelID)) return;
    m_isOpenActivity = Boss().IsActivtyOpen();
    if (!m_isOpenActivity) return ShopUi::ShowTipText(kTextOver);
    if (Boss().GetBattleLeftCount() >= 1) return BattleNetMgr::Instance().StartChapterReq(levelID, 1);
    BuyCount(true);
}

void WorldBossUI::OnClickSweepBtn() {
    if (!PrivilegeDataMgr::Instance().HasPrivilege(kPrivilegeSweep, true)) return;
    int32_t levelID = 0;
    if (!Boss().TryGetLevelID(levelID)) return;
    if (!Boss().IsActivtyOpen()) return ShopUi::ShowTipText(kTextOver);
    if (Boss().GetBattleLeftCount() >= 1) return ResLevelNetMgr::Instance().ChapterSaoDangReq(levelID);
    BuyCount(false);
}

void WorldBossUI::BuyCount(bool isOnlyBuy) {
    const net::CSChallengeActivityEntry* entry = Boss().WorldBossActEntry();
    if (entry == nullptr) return;
    const int32_t bought = Boss().GetBuyBattleNum();
    if (bought >= entry->BuyMaxNum) return ShopUi::ShowTipText(kTextBuyUsedUp);
    if (BossFreeBuy(entry)) {
        if (isOnlyBuy) return BossStartLevel();
        return BossBuyChallenge(false);
    }
    const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(entry->CostID, bought + 1);
    if (price == nullptr) return;
    const int32_t currency = static_cast<int32_t>(price->CurrencyType);
    const auto num = static_cast<uint32_t>(std::max<int64_t>(0, price->CurrencyNum));
    const std::string content = TextConfigMgr::Instance().GetText(kTextBuyContent, static_cast<int64_t>(price->CurrencyNum),
                                                                  UICommonCfg::GetCurrencyName(currency), entry->BuyMaxNum - bought);
    TextConfigMgr& texts = TextConfigMgr::Instance();
    ShopUi::ShowTwoButtonTip(texts.GetText(kTextTitle), content, texts.GetText(kTextCancel), 0, nullptr, texts.GetText(kTextConfirm), 4,
                             [currency, num, isOnlyBuy] {
                                 if (ActorHelper::CheckCurrencyEnough(currency, num, true)) BossBuyChallenge(isOnlyBuy);
                             });
}

void WorldBossUI::OnClickRankDetail() {
    if (auto* ev = GameEvent::Get<IPlayerRankUI>()) {
        ev->ShowPlayerRankUI(kRank, kRank, false, true);
        ev->OnPlayerRankChanged();
        ev->OnPlayerRankTabClick();
    }
}

}  // namespace KyvGame
