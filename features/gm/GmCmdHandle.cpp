/*
 * Fills the client's GM command registry with handlers and holds the bodies of the larger ones.
 * Battle words come from a table: the typed parameters get the current role id in front, are
 * joined into one text and go to the running battle. The other words act on the client directly,
 * by flipping switches on the registry, setting debug counters, or collecting reports from battle
 * actors. Output for the user goes through ShowText into the open console and is dropped when
 * there is none. Init has to run before RegGmCmd has an effect, and the registry must outlive the
 * handlers that hold a reference to it.
 */
#include "features/gm/GmCmdHandle.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <algorithm>

#include "battle/actor/ActorAttrData.h"
#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/player/BattlePlayer.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "core/app/DLogger.h"
#include "core/app/RoutineMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/CSMsgResultName.h"
#include "core/util/WukPlatform.h"
#include "core/util/WukUtil.h"
#include "engine/Asset.h"
#include "engine/Routine.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/BattleRun.h"
#include "protocol/schema/LevelVerify.h"
#include "protocol/schema/catalogue.h"
#include "features/gm/ClientGm.h"
#include "features/gm/DebugTools.h"
#include "features/gm/GMPanel.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Accepts a text only if the whole of it is one number: "12" passes, while "", "12x", " 12", "+12"
// and a number beyond 64 bits fail. After a failure the value is not reliable, because "12x" has
// already stored 12 when the leftover character is noticed. Callers must check the result before
// using it.
bool ParseWhole(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Gives 0 while no player data is loaded, so battle texts built then carry 0 as the role.
uint64_t CurrentRoleId() {
    const PlayerData* me = DataCenterSys::Instance().CurPlayerData();
    return me ? me->roleid : 0;
}

// Runs as a coroutine: the first line is logged one frame after the start and the second half a
// second later, which shows that both kinds of wait resume.
Engine::Routine GmTestRoutine() {
    co_await Engine::NextFrame{};
    DLogger::Error("test null");
    co_await Engine::WaitForSeconds{0.5f};
    DLogger::Error("gm test routine end");
}

void Toggle(bool& flag) { flag = !flag; }

}  // namespace

// ---- battle words

std::string BattleCoreGmWrap::BuildText(const std::vector<std::string>& params) const {
    std::string text = m_gmName;
    for (size_t i = 0; i < params.size(); ++i) {
        text += ' ';
        // Positions count from 0 in the list given here. With a list from BattleParams, 0 is the
        // role id and the first typed parameter is 1.
        if (std::find(m_listConvertInt100.begin(), m_listConvertInt100.end(), static_cast<int>(i)) ==
            m_listConvertInt100.end()) {
            text += params[i];
            continue;
        }
        double value = 0;
        const char* end = params[i].data() + params[i].size();
        auto [ptr, ec] = std::from_chars(params[i].data(), end, value);
        // The number must fill the whole parameter. from_chars also reads "inf" and "nan", so
        // these need the separate finite check. One bad parameter empties the entire text, and
        // Dispatch then sends nothing.
        if (ec != std::errc() || ptr != end || !std::isfinite(value)) return {};
        // Kept within the whole numbers a battle parameter holds.
        const double scaled = std::trunc(value * 100.0);
        const double bound = static_cast<double>(std::numeric_limits<int32_t>::max());
        // The clamp has to come before the cast, because converting a double outside the integer's
        // range is undefined. Even a product that overflows to infinity ends at the limit, so 1e12
        // is sent as 2147483647.
        text += std::to_string(static_cast<int64_t>(std::clamp(scaled, -bound - 1, bound)));
    }
    return text;
}

void BattleCoreGmWrap::Dispatch(const std::vector<std::string>& params) const {
    // An empty text is BuildText's sign for a parameter it could not convert.
    const std::string text = BuildText(params);
    if (!text.empty()) BattleCoreSys::Instance().SendBattleGm(text);
}

const std::vector<GmCmdHandle::BattleWord>& GmCmdHandle::BattleWords() {
    // Each row gives the typed word, the word the battle receives and the least number of typed
    // parameters, not counting the role id. Words are case-sensitive here: learnGPSkill and
    // learngpskill are two rows, each sent in its own spelling.
    static const std::vector<BattleWord> words = {
        {"jumpfight", "jumpfight", 0},       {"addBattleExp", "addBattleExp", 0},
        {"addAutoReliveCnt", "addAutoReliveCnt", 0}, {"addheroAtk", "addheroAtk", 0},
        {"win", "win", 0},                   {"nodeath", "nodeath", 0},
        {"addsp", "addsp", 0},               {"puthero", "puthero", 0},
        {"jumpmonster", "jumpmonster", 0},   {"debugskill", "debugskill", 0},
        {"debugbuff", "debugbuff", 0},       {"learnGPSkill", "learnGPSkill", 0},
        {"randomSkill", "randomSkill", 0},   {"crtnewheroToGrid", "crtnewheroToGrid", 0},
        {"setstep", "setstep", 0},           {"upgradeHero", "upgradeHero", 0},
        {"setBattleHp", "setBattleHp", 0},   {"addHero", "addHero", 0},
        {"learngpskill", "learngpskill", 0}, {"addbuff", "addbuff", 2},
        // The removal travels under the adding word, as the battle expects.
        {"rmvbuff", "addbuff", 2},           {"addFeather", "addFeather", 1},
        {"wave", "wave", 1},                 {"nodropgourd", "nodropgourd", 0},
        {"nodropscroll", "nodropscroll", 0}, {"noCD", "noCD", 0},
    };
    return words;
}

std::vector<std::string> GmCmdHandle::BattleParams(const std::vector<std::string>& params) {
    std::vector<std::string> list;
    list.reserve(params.size() + 1);
    // The role id goes first: for role 77, {"1001", "5"} becomes {"77", "1001", "5"}.
    list.push_back(std::to_string(CurrentRoleId()));
    list.insert(list.end(), params.begin(), params.end());
    return list;
}

const char* GmCmdHandle::MsgResultName(CSMsgResult result) {
    const char* name = CSMsgResultName(result);
    // Callers pass the name on to the formatter, so a result without a name still yields a text.
    return name != nullptr ? name : "Unknown";
}

// ---- registration

void GmCmdHandle::RegGmCmd(const std::string& word, HandleGM handler) {
    // Without a registry, that is before Init, the handler is dropped.
    if (m_gm) m_gm->RegGmCmd(word, std::move(handler));
}

void GmCmdHandle::Init(ClientGm& gm) {
    // Stored before the SDK check, so RegGmCmd works after Init even in a build that gets none of
    // the words below.
    m_gm = &gm;
    if (WukPlatform::IsSDKVersion()) return;
    for (const BattleWord& w : BattleWords()) {
        const std::string battleWord = w.battleWord;
        const size_t minParams = w.minParams;
        RegGmCmd(w.word, [battleWord, minParams](const std::vector<std::string>& params) {
            // Too few parameters end the command silently: "addbuff 1001" has one where two are
            // needed and sends nothing.
            if (params.size() < minParams) return;
            // The role id is read when the command runs, not at registration, so a later login is
            // picked up.
            BattleCoreGmWrap(battleWord).Dispatch(BattleParams(params));
        });
    }
    const auto nothing = [](const std::vector<std::string>&) {};
    RegGmCmd("gc", [](const std::vector<std::string>&) {
        WukUtil::CollectGC();
        Engine::Resources::UnloadUnusedAssets();
    });
    RegGmCmd("snap", [](const std::vector<std::string>& params) {
        if (!WukPlatform::IsEditorPlatform()) {
            DLogger::Warning("not support snap");
            return;
        }
        if (params.empty()) {
            ShowText("$DumpMemory fileName");
            return;
        }
        MemorySnapshotUtil::DumpMemory(params[0]);
    });
    RegGmCmd("snapcmp", [](const std::vector<std::string>& params) {
        if (!WukPlatform::IsEditorPlatform()) {
            DLogger::Warning("not support snapcmp");
            return;
        }
        if (params.size() < 2) ShowText("$snapcmp prev next");
    });
    // These words are registered with an empty handler, so the registry knows them and running
    // them changes nothing.
    for (const char* word : {"testlua", "bloom", "bias", "soft", "ut_timer", "testbattle", "start", "SaveBattleRecord"})
        RegGmCmd(word, nothing);
    RegGmCmd("testcort", [](const std::vector<std::string>&) {
        DLogger::Error("gm test routine start");
        RoutineMgr::Instance().StartGlobalRoutine("test", GmTestRoutine());
    });
    RegGmCmd("tp", [](const std::vector<std::string>& params) {
        // Without a parameter the level is -1; "tp 3" sets 3, and an unreadable parameter leaves
        // the current level alone.
        int64_t level = -1;
        if (!params.empty() && !ParseWhole(params[0], level)) return;
        // The range is checked on the 64-bit value, since the narrowing cast below would otherwise
        // change a large number.
        if (level < std::numeric_limits<int>::min() || level > std::numeric_limits<int>::max()) return;
        WukProfiler::SetProfileLevel(static_cast<int>(level));
    });
    RegGmCmd("bt", [](const std::vector<std::string>& params) {
        int64_t count = 0;
        if (params.empty() || !ParseWhole(params[0], count)) return;
        if (count < std::numeric_limits<int>::min() || count > std::numeric_limits<int>::max()) return;
        // The count is stored before the text is shown, so the word works with the console closed
        // too.
        PerformBenchSys::Instance().m_testCount = static_cast<int>(count);
        ShowText("curr: {0}", PerformBenchSys::Instance().m_testCount);
    });
    RegGmCmd("visitbattle", [](const std::vector<std::string>& params) {
        if (params.empty()) ShowText("usage:visitbattle log_file");
    });
    RegGmCmd("DebugNScreen", [&gm](const std::vector<std::string>&) { Toggle(gm.debugNotchScreen); });
    RegGmCmd("DebugWXScreen", [&gm](const std::vector<std::string>&) { Toggle(gm.debugWXScreen); });
    RegGmCmd("HideBattleDebugUI", [&gm](const std::vector<std::string>&) {
        // The flag flips before the notification, so a listener that reads it sees the new state.
        Toggle(gm.HideBattleDebugUI);
        if (ICommUI* ui = GameEvent::Get<ICommUI>()) ui->OnGMBattleDebugUIStateChange();
    });
    RegGmCmd("seeattr", [](const std::vector<std::string>&) {
        // The console is closed first. The report goes to the log, so it does not need the result
        // box.
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<GMPanel>();
        // Passing the report as an argument keeps braces in a name from being read as
        // placeholders.
        if (const auto report = HeroAttrReport()) DLogger::Error("{0}", *report);
    });
    RegGmCmd("testnotify", [](const std::vector<std::string>&) { GmDevNotice::Request(); });
    RegGmCmd("level", [](const std::vector<std::string>& params) {
        int64_t level = 0;
        // Negative and oversized ids are refused before the cast, which would turn -1 into
        // 4294967295.
        if (params.empty() || !ParseWhole(params[0], level) || level < 0 || level > std::numeric_limits<uint32_t>::max())
            return;
        BattleSys::Instance().StartLevelFromClient(static_cast<uint32_t>(level));
    });
    RegGmCmd("seegpskill", [](const std::vector<std::string>&) { SeeGpSkill(); });
    RegGmCmd("seebuff", [](const std::vector<std::string>& params) { SeeBuff(params); });
    RegGmCmd("ShowHideBattleGm", [&gm](const std::vector<std::string>&) {
        // Uses the setter instead of Toggle, because this switch is also saved and announced to
        // the battle UI, which flipping the field would skip.
        gm.SetHideBattleGm(!gm.HideBattleGm);
    });
}

void GmCmdHandle::ShowRawText(const std::string& text) {
    if (text.empty()) return;
    UIManager* mgr = UISys::Mgr();
    GMPanel* panel = mgr ? mgr->GetWindow<GMPanel>() : nullptr;
    // A window can be found before its creation has finished, and in that state the text is
    // dropped as well.
    if (panel && panel->IsCreated()) panel->ShowText(text);
}

void GmCmdHandle::HandleTestBattleRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (result != CSMsgResult::NoError || pkg == nullptr) {
        DLogger::Error("handle battle response: {0}", MsgResultName(result));
        return;
    }
    const net::CSGmTestBattleRes* res = pkg->Body->GmTestBattleRes();
    if (res == nullptr) return;
    const char* name = net::EnumName(static_cast<net::CSBattleCheckResult>(res->CheckResult));
    // A check result without a known name gives null, which a std::string cannot be built from, so
    // it is shown as an empty text.
    ShowText("simulat check result: {0}", std::string(name ? name : ""));
}

// ---- reports

std::optional<std::string> GmCmdHandle::HeroAttrReport() {
    std::ostringstream sb;
    sb << "英雄属性信息：\n";
    // With no hook installed there are no actors to ask, and the report is just its heading.
    if (!BattleClientHooks::HeroActorEntities) return sb.str();
    for (BattleCore::ActorEntity* actor : BattleClientHooks::HeroActorEntities()) {
        if (actor == nullptr) continue;
        sb << "\n";
        const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(actor->ActorConfigId());
        // A hero without a config row ends the command: nothing is logged.
        if (hero == nullptr) return std::nullopt;
        sb << hero->Name << "\n";
        const BattleCore::ActorData* data = actor->ActorDataCmpt();
        // A hero without attribute data keeps its name line and gets no values.
        if (data == nullptr) continue;
        // The declared values: 0 to 19, then 50 to 59.
        for (int32_t id = 0; id <= static_cast<int32_t>(BattleCore::ActorAttrDataType::AutoFight); id = id == 19 ? 50 : id + 1) {
            const ResDef::AttrDataConfig* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(id);
            if (cfg == nullptr) continue;
            const BattleCore::FP value = data->AttrData().GetAttr(static_cast<BattleCore::ActorAttrDataType>(id));
            // Values below FP::EN2 are left out to keep the report to attributes that matter.
            if (value < BattleCore::FP::EN2) continue;
            sb << cfg->AttrName << ":" << value.ToString() << "\n";
        }
    }
    return sb.str();
}

void GmCmdHandle::SeeGpSkill() {
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    // Outside a battle the word ends quietly, as it does when the role has no player in the
    // battle.
    if (battle == nullptr || battle->Context().PlayerMgr() == nullptr) return;
    const BattleCore::BattlePlayer* player = battle->Context().PlayerMgr()->GetPlayerByRoleID(CurrentRoleId());
    if (player == nullptr) return;
    std::ostringstream sb;
    sb << "拥有的玩法技能:\n";
    // With no further arguments ShowText does not format, so braces in skill texts appear as they
    // are.
    ShowText(player->GMSeeGPSkill(sb));
}

void GmCmdHandle::SeeBuff(const std::vector<std::string>& params) {
    if (params.empty() || !BattleClientHooks::HeroActorEntities) return;
    int64_t bornIdx = 0;
    // The reset matters: a text such as "2x" fails but leaves 2 behind. Unreadable input therefore
    // always means the hero with index 0.
    if (!ParseWhole(params[0], bornIdx)) bornIdx = 0;
    for (BattleCore::ActorEntity* actor : BattleClientHooks::HeroActorEntities()) {
        if (actor == nullptr || !actor->IsHeroEntityClass() || actor->BornIdx != bornIdx) continue;
        std::ostringstream sb;
        sb << "拥有的buff:\n";
        // A hero without a buff manager still gets the heading, which shows that the hero itself
        // was found.
        ShowText(actor->BuffMgr ? actor->BuffMgr->GetAllBuff(sb) : sb.str());
        // Only the first hero with this index is shown.
        return;
    }
}

}  // namespace KyvGame
