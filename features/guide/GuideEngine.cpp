/*
 * Runs the player's guides: sequences of steps that start on game events and report their progress
 * to the server. GuideNetMgr passes the server's list of unfinished guides to GuideDataMgr, which
 * arms them by registering listeners for their triggers. When a trigger fires, GuideInfo::Perform
 * checks the conditions, makes the guide Current and starts its first node; a node's finish
 * callback then starts the next one or ends the guide. Only one guide is Current at a time, and
 * the unfinished ones are disarmed until it ends.
 */
#include "features/guide/GuideEngine.h"

#include <algorithm>

#include "battle/frame/EntityVisualParams.h"
#include "config/mgr/FuncOpenCfgMgr.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "features/guide/FuncOpenMgr.h"
#include "features/guide/GuideDelayAction.h"
#include "features/guide/GuideHooks.h"
#include "features/guide/GuideTools.h"
#include "features/guide/GuideUI.h"
#include "features/guide/GuideUtil.h"
#include "features/guide/UnlockUIController.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/ActorHelper.h"
#include "session/player/SessionNetUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using net::netMacros;

using GuideUtil::ParseWhole;
using GuideUtil::SplitComma;

// ---- tables

GuideTables GuideTables::FromConfig() {
    GuideTables t;
    GuideConfigMgr& cfg = GuideConfigMgr::Instance();
    for (const auto& [id, rows] : cfg.m_guideCfgs.Data()) t.guides.emplace_back(id, rows);
    for (const auto& [id, row] : cfg.m_guideNodeCfgs.Data()) t.nodes.push_back(row);
    for (const auto& [id, row] : cfg.m_guideTargetCfgs.Data()) t.targets.emplace(id, row);
    return t;
}

// ---- node

GuideNodeInfo::GuideNodeInfo(GuideInfo& guide, std::shared_ptr<const ResDef::GuideNodeConfig> config)
    : m_guide(guide), m_config(std::move(config)) {
    const GuideTables& tables = GuideDataMgr::Instance().Tables();
    // An id without a row gives null, so an action has to expect a target that isn't there.
    m_action = GuideAction::CreateAction(m_config, [&tables](uint32_t id) -> const ResDef::GuideUITargetConfig* {
        auto it = tables.targets.find(id);
        return it != tables.targets.end() ? it->second.get() : nullptr;
    });
    m_action->SetFinishCallback([this] { OnFinish(); });
}

GuideNodeInfo::~GuideNodeInfo() {
    if (m_startAction) m_startAction->Abort();
}

void GuideNodeInfo::Perform() {
    // The start is queued, so the node is Active for a frame or two before its action runs; in
    // that gap ActiveNode already finds it and Abort can cancel the start. A second Perform drops
    // the earlier start first, or the action would start twice.
    if (m_startAction) m_startAction->Abort();
    m_startAction = GuideDelayAction::Instance().DelayCallback([this] { m_action->Start(); }, 1, true);
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowSync<GuideMaskUI>();
    Active = true;
}

// With nodes 4201, 4202 and 4203 and finish node 4202, the first step just starts the second, the
// second calls Finish and starts the third, and the third finds m_Complete set and only ends the
// guide. Without a finish node the last step does both. Finish has to come before EndGuide, which
// arms whatever is still in m_unfinished and would arm this guide again.
void GuideNodeInfo::OnFinish() {
    Active = false;
    GuideNodeInfo* next = nullptr;
    auto& nodes = m_guide.m_nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].get() == this && i + 1 < nodes.size()) next = nodes[i + 1].get();
    }
    if (next != nullptr && NodeID() != m_guide.m_finishNode) {
        next->Perform();
        return;
    }
    if (!m_guide.m_Complete) m_guide.Finish();
    if (next != nullptr) {
        // The server knows the guide is done; the remaining steps still run.
        next->Perform();
        return;
    }
    m_guide.EndGuide(true);
}

void GuideNodeInfo::Abort() {
    Active = false;
    m_action->Abort();
    m_guide.ClearEvents();
    if (m_startAction) {
        m_startAction->Abort();
        m_startAction.reset();
    }
}

// ---- guide

GuideInfo::GuideInfo(uint32_t guideID, const GuideTables::GuideRows& rows) : m_guideID(guideID), m_configs(rows) {
    if (rows.empty() || !rows.front()) return;
    const ResDef::GuideConfig& first = *rows.front();
    m_forcible = first.GuideType == 1;
    m_isPopupManagement = first.IsPopupManagement != 0;
    m_skipGuide = first.IsSkipGuide == 1;
    m_skipText = first.SkipText;
    m_skipLinkGuideID = first.SkipLinkGuideID;
    m_againTriggerGuideID = first.AgainTriggerGuideID;
    m_maxTriggerCnt = first.MaxTriggerCnt;
    for (std::string_view part : SplitComma(first.CompleteLinkGuieID)) {
        uint32_t id = 0;
        if (ParseWhole(part, id)) m_completeLinkGuideList.insert(id);
    }
    // The first row supplies the guide's general settings, but these values are gathered from all
    // rows. Previous ids add up, while for the other three the last non-zero value wins: levels 0,
    // 5, 0 give 5.
    for (const auto& row : rows) {
        if (!row) continue;
        if (row->Previous != 0) m_previous.push_back(row->Previous);
        if (row->FinishNode != 0) m_finishNode = row->FinishNode;
        if (row->Level != 0) m_level = row->Level;
        if (row->ShieldLevel != 0) m_shieldLevel = row->ShieldLevel;
    }
}

const ResDef::GuideConfig* GuideInfo::FirstRowOf(GuideTriggerType kind) const {
    for (const auto& row : m_configs)
        if (row && row->Condition == static_cast<uint8_t>(kind)) return row.get();
    return nullptr;
}

void GuideInfo::SetActive(bool active) {
    if (m_isActive == active) return;
    m_isActive = active;
    if (!active) {
        ClearEvents();
        m_condition.clear();
        return;
    }
    // There is one listener per trigger kind: when two rows share a Condition only the first
    // counts, here and in FirstRowOf. Values outside 1 to 8 are ignored.
    for (const auto& row : m_configs) {
        if (!row) continue;
        const int32_t kind = row->Condition;
        if (kind < 1 || kind > 8 || m_condition.contains(kind)) continue;
        m_condition.insert(kind);
        RegEvent(static_cast<GuideTriggerType>(kind));
    }
}

void GuideInfo::RegEvent(GuideTriggerType condition) {
    const ResDef::GuideConfig* row = FirstRowOf(condition);
    if (row == nullptr) return;
    const uint32_t param = row->Param;
    const std::string param2 = row->Param2;
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    switch (condition) {
    case GuideTriggerType::FistCreateMonster:
        AddListener(IGuideLogic_Event::FirstCreatMonster(), EventListener::Callable(this, [this] { Perform(); }));
        break;
    case GuideTriggerType::BattleCreateDropItem:
        AddListener(IGuideLogic_Event::BattleCreateDropItem(), EventListener::Callable(this, [this, param, &mgr](uint32_t itemID) {
                        // Records whether this drop really started the guide; a refused Perform
                        // stores false.
                        if (itemID == param) mgr.m_isBattleDropItem = Perform();
                    }));
        break;
    case GuideTriggerType::BattleWaveStart:
        AddListener(IBattleUI_Event::ShowMonsterWaveInfo(),
                    EventListener::Callable(this, [this, param, param2](const BattleCore::LevelMonsterWaveParam* wave) {
                        uint32_t number = 0;
                        // Param2 holds the wave number as text. If it doesn't parse, this trigger
                        // never fires.
                        if (wave == nullptr || !ParseWhole(param2, number)) return;
                        if (wave->curLevel == param && wave->curWave == static_cast<int64_t>(number)) Perform();
                    }));
        break;
    case GuideTriggerType::FuncOpen:
        AddListener(IFuncOpenLogic_Event::OnFuncOpen(), EventListener::Callable(this, [this, param](ResDef::FuncType type) {
                        if (static_cast<uint32_t>(type) == param) Perform();
                    }));
        break;
    case GuideTriggerType::OpenWindow:
        AddListener(ICommUI_Event::RemoveAsyncWaitRecord(), EventListener::Callable(this, [this, param2](std::string name) {
                        if (name == param2) Perform();
                    }));
        break;
    case GuideTriggerType::EntryMainScene:
        AddListener(ICommUI_Event::MainUIShowed(), EventListener::Callable(this, [this, row] {
                        OnMainScene(*row);
                        // This depends on the saved login time alone, so the preload runs whether
                        // or not the guide started.
                        if (ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_lastLoginTime < 1 &&
                            GuideHooks::PreLoadAfterGuide)
                            GuideHooks::PreLoadAfterGuide();
                    }));
        break;
    case GuideTriggerType::GuideEnd:
        AddListener(IGuideLogic_Event::TriggerOnGuideEnd(), EventListener::Callable(this, [this, param](uint32_t guideID) {
                        if (guideID == param) Perform();
                    }));
        break;
    case GuideTriggerType::ComeBackMainScene:
        AddListener(IGuideLogic_Event::OnCloseWindow(), EventListener::Callable(this, [this, row](std::string name) {
                        // Closing a guide window such as GuideMaskUI must not count as coming back
                        // to the main screen, so names that begin with "Guide" are passed over.
                        if (name.rfind("Guide", 0) == 0 || name == "UIActorWidget") return;
                        UIManager* ui = UISys::Mgr();
                        if (ui == nullptr || !ui->IsOnlyHaveGameMainUI()) return;
                        OnMainScene(*row);
                    }));
        break;
    case GuideTriggerType::None:
        break;
    }
}

void GuideInfo::OnMainScene(const ResDef::GuideConfig& row) {
    FuncOpenMgr& gate = FuncOpenMgr::Instance();
    if (row.Param != 0 && !gate.CheckFuncOpenUint(row.Param, false)) return;
    if (CheckHaveEnoughItem(row.Param2) && gate.CheckFuncOpenUint(row.Param, false)) Perform();
}

bool GuideInfo::CheckHaveEnoughItem(const std::string& text) {
    // The text has the form "itemId,count": "1001,5" asks for at least five of item 1001. Empty
    // text asks for nothing, while text that can't be read counts as not enough and holds the
    // guide back.
    if (text.empty()) return true;
    const std::vector<std::string_view> parts = SplitComma(text);
    uint32_t itemId = 0;
    int32_t count = 0;
    if (parts.size() != 2 || !ParseWhole(parts[0], itemId) || !ParseWhole(parts[1], count)) return false;
    return ActorHelper::GetItemCountByItemId(itemId) >= count;
}

// True means the level rules the guide out. With m_level 10 and m_shieldLevel 20, levels 10 to 19
// pass; a shield level of 0 sets no upper limit.
bool GuideInfo::CheckLevel() const {
    const uint32_t level = ActorHelper::GetPlayerLevel();
    if (m_shieldLevel != 0 && level >= m_shieldLevel) return true;
    return level < m_level;
}

bool GuideInfo::CheckPrevious() const {
    if (m_previous.empty()) return true;
    // One completed predecessor is enough, and an id without a guide never satisfies the check.
    for (uint32_t id : m_previous) {
        const GuideInfo* previous = GuideDataMgr::Instance().Find(id);
        if (previous != nullptr && previous->m_Complete) return true;
    }
    return false;
}

// Returns true only when the guide has started. While one guide holds m_popupGuideID every other
// guide is refused, even if the holder isn't Current yet.
bool GuideInfo::Perform() {
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    if (mgr.Current != nullptr) return false;
    if (mgr.m_popupGuideID != 0 && mgr.m_popupGuideID != m_guideID) return false;
    if (CheckLevel() || !CheckPrevious()) return false;
    if (GuideUtil::Ask(GuideHooks::IsVisitMode)) return false;
    // The first call only reserves the slot and returns false; the next one finds m_popupGuideID
    // set to this guide and goes on.
    if (m_isPopupManagement && mgr.m_popupGuideID == 0) {
        // Waits for its turn in the unlock queue, which performs it again.
        mgr.m_popupGuideID = m_guideID;
        UnlockUIController::Instance().MakeDrity();
        return false;
    }
    if (m_nodes.empty()) {
        Break();
        return false;
    }
    // This comes before the first node so that Current is set and the armed triggers are silent by
    // the time the node opens its window.
    mgr.StartGuide(m_guideID);
    ClientSaveData::Instance().GetSaveData<GuideSysSaveData>().AddAndSaveGuideTriggerCnt(m_guideID);
    m_nodes.front()->Perform();
    return true;
}

GuideNodeInfo* GuideInfo::ActiveNode() const {
    for (const auto& node : m_nodes)
        if (node->Active) return node.get();
    return nullptr;
}

void GuideInfo::Finish() {
    m_Complete = true;
    GuideNetMgr::Instance().RequestGuideComplete(m_guideID);
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    // Takes the id out of m_unfinished before the linked guides are finished. Only unfinished
    // links are followed, so guides that link to each other can't recurse without end.
    mgr.FinishGuide(m_guideID);
    mgr.m_isBattleDropItem = false;
    for (uint32_t id : m_completeLinkGuideList) {
        if (!mgr.m_unfinished.contains(id)) continue;
        if (GuideInfo* linked = mgr.Find(id)) linked->Finish();
    }
}

void GuideInfo::FinishBySkip() {
    // A chain that comes back to a guide it passed (bad design data) stops there.
    std::set<uint32_t> visited;
    for (GuideInfo* g = this; g != nullptr && visited.insert(g->m_guideID).second;) {
        g->m_Complete = true;
        GuideNetMgr::Instance().RequestGuideComplete(g->m_guideID);
        GuideDataMgr::Instance().FinishGuide(g->m_guideID);
        g = g->m_skipLinkGuideID != 0 ? GuideDataMgr::Instance().Find(g->m_skipLinkGuideID) : nullptr;
    }
}

void GuideInfo::Break() {
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    if (mgr.Current == this) {
        if (GuideNodeInfo* node = ActiveNode()) node->Abort();
        // A guide that is broken off normally stays unfinished and is armed again by EndGuide.
        // With m_maxTriggerCnt 3 it is finished instead once the saved count reaches 3; 0 sets no
        // limit. Finish has to run first, while EndGuide can still find the guide gone from
        // m_unfinished.
        if (m_maxTriggerCnt != 0 &&
            ClientSaveData::Instance().GetSaveData<GuideSysSaveData>().GetSomeGuideTriggerCnt(m_guideID) >= m_maxTriggerCnt)
            Finish();
        EndGuide(false);
    }
    mgr.ReleaseBattlePause();
    mgr.m_isBattleDropItem = false;
}

void GuideInfo::EndGuide(bool triggerEndEvent) {
    // The manager's EndGuide below arms the unfinished guides again. SetActive returns at once for
    // a guide already marked active, so this one is reset first to be able to get its listeners
    // back.
    ClearEvents();
    m_condition.clear();
    m_isActive = false;
    if (auto* logic = GameEvent::Get<IGuideLogic>()) logic->OnEndGuide(m_guideID);
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    mgr.EndGuide(triggerEndEvent);
    GuideTools::CloseGuideUI();
    // A guide that ends between its pause step and its resume step lets the battle go, unless the
    // guide its end started at once has taken the pause over.
    if (mgr.Current == nullptr) mgr.ReleaseBattlePause();
}

// ---- manager

GuideDataMgr& GuideDataMgr::Instance() {
    static GuideDataMgr instance;
    // The guides are built at first use, from the config's tables.
    if (!instance.m_built) {
        // Set before the build because the GuideNodeInfo objects made by Rebuild call Instance
        // again; otherwise the build would start over without end.
        instance.m_built = true;
        instance.Rebuild(GuideTables::FromConfig());
    }
    return instance;
}

GuideDataMgr::GuideDataMgr() = default;

void GuideDataMgr::Rebuild(const GuideTables& tables) {
    Current = nullptr;
    m_infos.clear();
    m_unfinished.clear();
    m_popupGuideID = 0;
    m_isInit = false;
    m_isBattlePause = false;
    m_isBattleDropItem = false;
    m_latestGuideID = 0;
    m_audioID = 0;
    // The tables must be in place before the nodes are made, since the node constructor asks the
    // manager for them.
    m_tables = tables;
    std::vector<std::shared_ptr<const ResDef::GuideNodeConfig>> pool = m_tables.nodes;
    for (const auto& [id, rows] : m_tables.guides) {
        auto info = std::make_unique<GuideInfo>(id, rows);
        std::vector<std::shared_ptr<const ResDef::GuideNodeConfig>> mine;
        std::erase_if(pool, [&](const std::shared_ptr<const ResDef::GuideNodeConfig>& node) {
            // A node belongs to the guide whose id is its NodeID without the last two digits: 4201
            // / 100 is 42. Nodes already taken leave the pool, so later guides have fewer to
            // search.
            if (!node || node->NodeID / 100 != id) return false;
            mine.push_back(node);
            return true;
        });
        // Steps run in NodeID order whatever their order in the table, because OnFinish simply
        // takes the next element.
        std::stable_sort(mine.begin(), mine.end(), [](const auto& a, const auto& b) { return a->NodeID < b->NodeID; });
        for (auto& node : mine) info->m_nodes.push_back(std::make_unique<GuideNodeInfo>(*info, node));
        info->m_Complete = false;
        m_infos[id] = std::move(info);
    }
}

GuideInfo* GuideDataMgr::Find(uint32_t id) const {
    auto it = m_infos.find(id);
    return it != m_infos.end() ? it->second.get() : nullptr;
}

const ResDef::GuideUITargetConfig* GuideDataMgr::Target(uint32_t targetId) const {
    auto it = m_tables.targets.find(targetId);
    return it != m_tables.targets.end() ? it->second.get() : nullptr;
}

void GuideDataMgr::UpdataData(const uint16_t* guideRecord, uint32_t unCompletedNum) {
    // A guide missing from the list counts as complete: the guides are first disarmed and marked
    // complete, then the listed ones are opened again.
    m_unfinished.clear();
    for (auto& [id, info] : m_infos) {
        info->SetActive(false);
        // A list arriving while a guide runs (a reconnect) leaves the running guide as it is.
        if (info.get() != Current) info->m_Complete = true;
    }
    // Only a role's first list brings a guide back this way: if guide 12 has m_againTriggerGuideID
    // 15 and 15 is in the list, 12 is opened again even though the list leaves it out.
    if (!m_isInit) {
        for (auto& [id, info] : m_infos) {
            if (info->m_againTriggerGuideID == 0) continue;
            for (uint32_t i = 0; i < unCompletedNum; ++i) {
                if (guideRecord[i] == info->m_againTriggerGuideID) {
                    AddUnFinishedGuide(id);
                    break;
                }
            }
        }
    }
    for (uint32_t i = 0; i < unCompletedNum; ++i) AddUnFinishedGuide(guideRecord[i]);
    m_isInit = true;
}

void GuideDataMgr::AddUnFinishedGuide(uint32_t id) {
    GuideInfo* info = Find(id);
    if (info == nullptr || m_unfinished.contains(id)) return;
    m_unfinished.insert(id);
    // The running guide is entered in the set, but its listeners and m_Complete stay untouched.
    if (info == Current) return;
    info->m_Complete = false;
    // While a guide runs every trigger stays silent until it ends.
    if (Current == nullptr) info->SetActive(true);
}

// Looks at the set alone, so an id that has no guide also counts as finished.
bool GuideDataMgr::IsGuideFinished(uint32_t id) const { return !m_unfinished.contains(id); }

bool GuideDataMgr::TryPerformGuide(uint32_t id) {
    GuideInfo* info = Find(id);
    return info != nullptr && info->Perform();
}

void GuideDataMgr::SetGuideActive(bool active) {
    for (uint32_t id : m_unfinished)
        if (GuideInfo* info = Find(id)) info->SetActive(active);
}

void GuideDataMgr::StartGuide(uint32_t id) {
    Current = Find(id);
    SetGuideActive(false);
    m_latestGuideID = id;
    GuideNetMgr::Instance().RequestTriggerGuide(static_cast<int32_t>(id), 0);
}

void GuideDataMgr::FinishGuide(uint32_t id) {
    m_unfinished.erase(id);
    GuideNetMgr::Instance().RequestTriggerGuide(static_cast<int32_t>(id), 1);
}

void GuideDataMgr::EndGuide(bool triggerEndEvent) {
    const uint32_t id = Current ? Current->m_guideID : 0;
    // Current is cleared, the guides are armed and the popup slot is freed before the end event
    // goes out, so a guide waiting for this one's end has its listener and isn't refused.
    Current = nullptr;
    SetGuideActive(true);
    if (m_popupGuideID == id) m_popupGuideID = 0;
    if (triggerEndEvent && id != 0) {
        if (auto* logic = GameEvent::Get<IGuideLogic>()) logic->TriggerOnGuideEnd(id);
    }
}

void GuideDataMgr::BreakGuide() {
    if (Current != nullptr) Current->Break();
    // Break ends the running guide through EndGuide, which arms the unfinished guides again, so
    // disarming them has to come after it.
    SetGuideActive(false);
}

void GuideDataMgr::SkipLatestLinkedGuide() {
    if (Current != nullptr || m_latestGuideID == 0) return;
    GuideInfo* latest = Find(m_latestGuideID);
    if (latest == nullptr || !latest->IsSkip() || latest->m_skipLinkGuideID == 0) return;
    // The skip goes ahead only while both the guide that would bring the latest one back and the
    // linked guide are still unfinished.
    if (IsGuideFinished(latest->m_againTriggerGuideID) || IsGuideFinished(latest->m_skipLinkGuideID)) return;
    if (GuideInfo* linked = Find(latest->m_skipLinkGuideID)) linked->FinishBySkip();
}

void GuideDataMgr::GM_Enable(bool enable) {
    if (enable) {
        SetGuideActive(true);
        return;
    }
    BreakGuide();
}

void GuideDataMgr::PlayNarrateSound(uint32_t soundID) {
    m_audioID = GuideHooks::PlayChapterSoundEffect ? GuideHooks::PlayChapterSoundEffect(soundID) : 0;
}

void GuideDataMgr::StopNarrateSound() {
    if (m_audioID != 0 && GuideHooks::StopAudioClip) GuideHooks::StopAudioClip(m_audioID);
    m_audioID = 0;
}

void GuideDataMgr::OnRoleLogout() {
    // The next role starts from its own first list: nothing of this one's guides stays armed.
    if (Current != nullptr) Current->Break();
    // SetGuideActive walks m_unfinished, so the set may be cleared only afterwards; guides taken
    // out earlier would keep their listeners.
    SetGuideActive(false);
    m_unfinished.clear();
    m_popupGuideID = 0;
    m_latestGuideID = 0;
    m_isInit = false;
    ReleaseBattlePause();
    m_isBattleDropItem = false;
    StopNarrateSound();
}

void GuideDataMgr::ReleaseBattlePause() {
    // The flag makes a repeated call do nothing, so Break, EndGuide and logout can all come
    // through here, and a pause that isn't recorded in it is left alone.
    if (!m_isBattlePause) return;
    m_isBattlePause = false;
    if (GuideHooks::PauseGame) GuideHooks::PauseGame(false);
}

// ---- messages

void GuideNetMgr::Init() {
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_GUIDE_DATA,
                                        CSMsgDelegate::Method(this, &GuideNetMgr::HandleGuideDataNotify));
}

bool GuideNetMgr::HoldsRoleData() const {
    // True even after an empty first list, because UpdataData sets m_isInit in that case too.
    const GuideDataMgr& guides = GuideDataMgr::Instance();
    return guides.m_isInit || !guides.m_unfinished.empty() || guides.Current != nullptr;
}

void GuideNetMgr::HandleGuideDataNotify(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyGuideData")) return;
    const net::CSNotifyGuideData* body = pkg->Body ? pkg->Body->NotifyGuideData() : nullptr;
    if (body == nullptr) return;
    // The count in the message may exceed the array that came with it: a count of 10 with 8
    // records reads 8.
    const uint32_t count = std::min<uint32_t>(body->UnCompletedNum, static_cast<uint32_t>(body->GuideRecord.size()));
    GuideDataMgr::Instance().UpdataData(body->GuideRecord.data(), count);
}

void GuideNetMgr::RequestGuideComplete(uint32_t id) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GUIDE_COMPLETE_REQ);
    if (!pkg) return;
    pkg->Body->GuideCompleteReq()->GuideID = id;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_GUIDE_COMPLETE_RES,
                                     CSMsgDelegate::Method(this, &GuideNetMgr::HandleGuideCompleteRes), true);
}

void GuideNetMgr::HandleGuideCompleteRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSGuideCompleteRes")) return;
    if (const net::CSGuideCompleteRes* res = pkg->Body ? pkg->Body->GuideCompleteRes() : nullptr) ShowResultTip(res->Result);
}

void GuideNetMgr::RequestTriggerGuide(int32_t id, uint8_t state) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GUIDE_TRIGGER_REQ);
    if (!pkg) return;
    pkg->Body->GuideTriggerReq()->GuideID = id;
    pkg->Body->GuideTriggerReq()->State = state;
    // The empty delegate means nothing here handles the answer. State is 0 when StartGuide sends
    // it and 1 when FinishGuide does.
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_GUIDE_TRIGGER_RES, CSMsgDelegate(), false);
}

}  // namespace KyvGame
