// Game speed, pause, auto attack and the GM batch input of a running battle.
#include <string>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorData.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "config/schema/PlayerLevel.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/Utf16.h"
#include "engine/Time.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

// A GM command's text is cut into commands of at most this many characters, at most this many.
constexpr size_t kMaxGmLength = 59;
constexpr int32_t kMaxGmCommands = 10;

// Every speed privilege is looked up through here, with the enum passed on as its number.
bool HasPrivilege(ResDef::PrivilegeType type) {
    return PrivilegeDataMgr::Instance().HasPrivilege(static_cast<int32_t>(type), false);
}

}  // namespace

// The higher privilege is tested first, so a player who holds both gets 3.
int32_t BattleSys::MaxSpeed() const {
    if (HasPrivilege(ResDef::PrivilegeType::PRIVILEGE_GAME_THREE_SPEED)) return 3;
    if (HasPrivilege(ResDef::PrivilegeType::PRIVILEGE_GAME_DOUBLE_SPEED)) return 2;
    return 1;
}

// Zero or less means that no speed has been chosen yet; the first read then stores the default.
// Pausing does not touch m_gameSpeed, so this is also the speed that a battle resumes with.
int32_t BattleSys::GameSpeed() {
    if (m_gameSpeed <= 0) m_gameSpeed = m_defaultSpeed;
    return m_gameSpeed;
}

void BattleSys::SetGameSpeed(int32_t value) {
    // A speed above the limit falls back to the default, not to the limit: asking for 3 with a
    // limit of 2 gives 1. The time scale stays as it is until ReCalcuTimeScale runs.
    if (value > MaxSpeed()) value = m_defaultSpeed;
    m_gameSpeed = value;
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.LastGameSpeed = value;
    save.Save();
}

// Speeds 2 and 3 are steps whose real factors come from the two parameters; other values are used
// as they are, so 0 stops scaled time. Listeners are told after the new scale is set.
void BattleSys::ReCalcuTimeScale(int32_t speed) {
    float scale = static_cast<float>(speed);
    if (speed == 2) scale = m_paramBattleDoubleSpeed;
    if (speed == 3) scale = m_paramBattleTripleSpeed;
    Engine::Time::SetTimeScale(scale);
    if (auto* logic = GameEvent::Get<IBattleLogicEvent>()) logic->OnBattleTimeScaleChg();
}

void BattleSys::PauseGame(bool pause) {
    m_isPause = pause;
    if (pause) {
        ReCalcuTimeScale(0);
    } else {
        ReCalcuTimeScale(GameSpeed());
    }
}

bool BattleSys::IsInBattle() const { return !BattleCoreSys::Instance().IsCurrBattleFinish(); }

// Asks for the pause window only; m_isPause is not set here.
void BattleSys::TryShowPauseUI() {
    if (!IsInBattle() || m_isPause) return;
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattlePauseUI();
}

void BattleSys::OnApplicationPause(bool pause) {
    DLogger::Warning(std::string("ON Application pause ") + (pause ? "True" : "False"));
    if (pause && IsInBattle() && !m_isPause) TryShowPauseUI();
}

// The first usable hero decides for the whole team. The cast yields null for entities of another
// class, and those are passed over.
bool BattleSys::IsOpenAutoFight() const {
    if (!BattleClientHooks::HeroActorEntities) return false;
    for (BattleCore::ActorEntity* entity : BattleClientHooks::HeroActorEntities()) {
        auto* hero = dynamic_cast<BattleCore::HeroEntity*>(entity);
        if (BattleCore::ActorEntity::IsNullLike(hero)) continue;
        return hero->ActorData_().AttrData().AutoFight > 0;
    }
    return false;
}

void BattleSys::InputGmStr(const std::string& gmStr) {
    if (m_battleState != ClientBattleState::InBattle || gmStr.empty()) return;
    std::string text;
    // Joins the lines by dropping each CR LF pair, so "ab\r\ncd" becomes "abcd"; a lone line feed
    // stays in the text.
    for (size_t at = 0; at < gmStr.size();) {
        const size_t crlf = gmStr.find("\r\n", at);
        text.append(gmStr, at, crlf == std::string::npos ? std::string::npos : crlf - at);
        if (crlf == std::string::npos) break;
        at = crlf + 2;
    }
    std::string collected;
    int32_t sent = 0;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Lengths are counted in UTF-16 units, and the 1 is for the semicolon added below. With 40
        // units collected, a piece of 18 makes 59 and still fits; one of 19 makes 60, so the 40 go
        // out first.
        if (Utf8ToUtf16(collected).size() + Utf8ToUtf16(piece).size() + 1 > kMaxGmLength) {
            SendGm(collected);
            collected.clear();
            // At the tenth command sent from inside the loop, the current piece and all text after
            // it are dropped.
            if (++sent >= kMaxGmCommands) {
                DLogger::Warning("gm 太长了......");
                return;
            }
        }
        collected += piece;
        collected += ';';
        if (end == std::string::npos) break;
        start = end + 1;
    }
    SendGm(collected);
}

void BattleSys::SendGm(const std::string& collected) {
    // The prefix is added after the cutting, so it does not count towards the 59 units, though the
    // logged length includes it.
    const std::string command = "crtnewheroToGrid " + collected;
    DLogger::Warning("[sendGM]gm len:{0}.[{1}]", Utf8ToUtf16(command).size(), command);
    if (HandleClientGM) HandleClientGM(command);
}

}  // namespace KyvGame
