/*
 * Serves two separate needs: keyed access to skill configuration rows, and a per-frame poll of
 * engine input. The look-ups go through tables bound in the constructor and hand back row pointers
 * that may be null. The poll handles developer keys first, then watches for the release of the
 * mouse or first touch, which it passes on as events to the hero UI and the common logic
 * listeners.
 */
#include "battle_client/actors/BattleInput.h"

#include "config/mgr/ConfigMgrUtil.h"
#include "core/app/GameRuntime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukPlatform.h"
#include "engine/media/Input.h"
#include "net/game/GameClient.h"

namespace KyvGame {

using Engine::Input;
using Engine::KeyCode;

SkillConfigMgr::SkillConfigMgr() {
    m_dictSkillBaseConfig.Init([](const ResDef::SkillBaseConfg& r) { return r.SkillID; });
    m_dictRandomSkillCfg.Init([](const ResDef::RandomSkillLibraryConfig& r) { return r.ID; });
}

const ResDef::SkillBaseConfg* SkillConfigMgr::GetSkillBaseConfig(uint32_t skillId) {
    const ResDef::SkillBaseConfg* row = ConfigMgrUtil::Get(m_dictSkillBaseConfig, skillId);
    if (!row) ConfigMgrUtil::LogFailId<ResDef::SkillBaseConfg>(skillId);
    return row;
}

// Display id 0 stands for a missing row; the miss is already logged by GetSkillBaseConfig.
uint32_t SkillConfigMgr::GetSkillDispIdBySkillId(uint32_t skillId) {
    const ResDef::SkillBaseConfg* row = GetSkillBaseConfig(skillId);
    return row ? row->SkillDispID : 0;
}

uint32_t SkillConfigMgr::GetSkillIdByDispIdForEditor(int32_t skillDispId) {
    // Both ids are widened to 64 bits, so a display id of -1 cannot match an unsigned 4294967295.
    // This is a linear scan, unlike the keyed look-ups.
    for (const auto& [id, row] : m_dictSkillBaseConfig.Data())
        if (row && static_cast<int64_t>(row->SkillDispID) == skillDispId) return row->SkillID;
    return static_cast<uint32_t>(skillDispId);
}

const ResDef::RandomSkillLibraryConfig* SkillConfigMgr::GetRandomSkillLibCfgById(uint32_t libraryId) {
    return ConfigMgrUtil::Get(m_dictRandomSkillCfg, libraryId);
}

bool InPutSys::FunctionKeysEnabled() { return WukPlatform::IsPcOrEditorPlatform() && !WukPlatform::IsSDKVersion(); }

void InPutSys::OnUpdate() {
    const bool pc = WukPlatform::IsPcOrEditorPlatform();
    if (FunctionKeysEnabled()) {
        if (Input::GetKeyDown(KeyCode::F1)) {
            if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGmPannel();
        }
        if (Input::GetKeyDown(KeyCode::F2) && hooks.toggleDamageTips) hooks.toggleDamageTips();
        if (Input::GetKeyDown(KeyCode::F3) && hooks.enableGuide) hooks.enableGuide(false);
        if (Input::GetKeyDown(KeyCode::F4) && hooks.enableGuide) hooks.enableGuide(true);
        if (Input::GetKeyDown(KeyCode::F5)) {
            GameClient::Instance().Shutdown();
            GameClient::Instance().SetStatus(GameClientStatus::StatusClose);
        }
    }
    // Comes after the function keys, so those still answer in the skill editor while drag ends are
    // not raised there.
    if (GameRuntime::IsSkillEditor()) return;
    if (pc) {
        // On PC the left button's release stands in for a lifted finger, and the return keeps
        // touches from being read as well.
        if (Input::GetMouseButtonUp(0)) OnTouchDragEnd();
        return;
    }
    if (Input::touchCount() <= 0) return;
    // Only the first touch counts.
    if (Input::GetTouch(0).phase == Engine::TouchPhase::Ended) OnTouchDragEnd();
}

void InPutSys::OnTouchDragEnd() {
    if (auto* hero = GameEvent::Get<IHeroUI>()) hero->OnHeroPlanPageEndDrag();
    if (auto* logic = GameEvent::Get<ICommLogicEvent>()) logic->OnTouchDragEnd();
}

}  // namespace KyvGame
