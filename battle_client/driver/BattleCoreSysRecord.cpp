// The stage's verification pieces and the battle record files.
#include <ctime>
#include <memory>
#include <vector>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/input/InputCmdDataSet.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/driver/BattleHelper.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/app/CoreClock.h"
#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"
#include "protocol/record/BattleRecordFile.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/LevelVerify.h"

namespace KyvGame {

using namespace BattleCore;

namespace {

// The stack is captured at the moment of the report, and only if a hook is installed; without one
// the report is dropped.
void Report(std::string_view name, const std::string& message) {
    if (CoreHooks::ReportException) CoreHooks::ReportException(name, message, CurrentStackTrace());
}

// std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. Weekday, day
// of the year and the daylight flag stay 0.
std::tm LocalTm() {
    const LocalDateTime now = CoreClock::LocalNow();
    std::tm t{};
    t.tm_year = now.Year - 1900;
    t.tm_mon = now.Month - 1;
    t.tm_mday = now.Day;
    t.tm_hour = now.Hour;
    t.tm_min = now.Minute;
    t.tm_sec = now.Second;
    return t;
}

}  // namespace

// Lists over capacity are reported but do not fail the conversion: the result is true either way,
// so callers cannot learn of it from the return value.
bool BattleCoreSys::ConvertInputParamToCsParam(const StartLevelParam& startParam, net::CSBattleLevelStartParam& csParam) {
    BattleHelper::ContextValues values;
    // Seed, skip mode and frame rate come from the running context; without one the values keep
    // their defaults.
    if (m_context) values = {m_context->randomSeed, m_context->skipFrameMode, m_context->fps};
    if (!BattleHelper::ConvertInputParamToCsParam(startParam, values, csParam)) {
        Report("ConvertInputParamToCsParam list over capacity",
               StringFormat::Format("levelId: {0}", startParam.m_levelID));
    }
    return true;
}

// Converts the start parameters InitBattle kept, so it needs a running battle and gives false
// without touching csParam otherwise.
bool BattleCoreSys::FillCsInputData(net::CSBattleLevelStartParam& csParam) {
    if (!m_currBattle || !m_currStartParam) return false;
    return ConvertInputParamToCsParam(*m_currStartParam, csParam);
}

// Fills the three pieces in order: start record, packed input, check snapshot. If the input cannot
// be packed, csParam is already filled but DataSize and checkData are not, so the pieces are
// usable together only on true. reportFailures silences the two failure reports, not the warning
// about command counts.
bool BattleCoreSys::FillCSLevelStartParam(net::CSBattleLevelStartParam& csParam, net::CSBattlePackData& csInputData,
                                          net::CSBattleRunCheckData& checkData, bool reportFailures) {
    if (!m_currBattle || !m_currStartParam) {
        if (reportFailures) {
            Report("FillCSLevelStartParam m_currBattle or m_currStartParam  null",
                   StringFormat::Format("battleTime: {0}", GetBattleTime()));
        }
        return false;
    }
    ConvertInputParamToCsParam(*m_currStartParam, csParam);

    InputCmdDataSet& input = m_currBattle->InputSet();
    const std::vector<int32_t> counts = input.GetFrameDataCnt();
    const int32_t maxCnt = InputCmdDataSet::GetMaxFrameCmdCnt();
    // Collects the counts as a comma list, such as "120,98", for the failure report further down.
    std::string countText;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) countText += ",";
        countText += std::to_string(counts[i]);
        // 95 % of the most a player may record, in integers.
        if (static_cast<int64_t>(counts[i]) * 100 >= static_cast<int64_t>(maxCnt) * 95) {
            // With a maximum of 1000, a count of 950 gives 95000 >= 95000 and warns, while 949
            // gives 94900 and does not. The warning does not stop the record.
            Report("BattleInputDataCnt warning: ",
                   StringFormat::Format("idx:{0}, current OtherFrameCnt: {1}, maxCnt: {2}, battleTime: {3}", i, counts[i],
                                        maxCnt, GetBattleTime()));
        }
    }

    // Packs straight into the message's own array, whose size is the limit for the writer.
    ProtoBase::PbWriteBuf buf(csInputData.Data.data(), static_cast<int32_t>(csInputData.Data.size()));
    if (!input.ToSerilizeData(buf)) {
        if (reportFailures) {
            Report("inputSet.ToSerilizeData error",
                   StringFormat::Format("battleTime: {0} frameCnt:{1}  imputDataSize:{2}", GetBattleTime(), countText,
                                        buf.getUsedSize()));
        }
        DLogger::Error("save serilize data failed");
        return false;
    }
    // Set only after packing succeeded; it tells a reader how much of Data is in use.
    csInputData.DataSize = buf.getUsedSize();

    BattleHelper::ConvSnap2Cs(m_currBattle->GetCurrSnap(), checkData);
    // A win overrides the flag in every entry of the list; otherwise the entries keep what
    // ConvSnap2Cs left in them.
    if (m_context->IsWin) {
        for (net::CSBattlePlayerRunData& entry : checkData.PlayerRunData) entry.IsWin = 1;
    }
    return true;
}

std::optional<std::string> BattleCoreSys::SaveCurBattleRecord() {
    if (!WukGame::DPlatform::IsPcOrEditorPlatform() || GameRuntime::IsSkillEditor() || m_isVisitMode) return std::nullopt;
    auto clientData = std::make_unique<net::CSLevelFinStageClientData>();
    // A failed fill is only logged. The file is still written, with whatever pieces were filled
    // before the failure.
    if (!FillCSLevelStartParam(clientData->StartParam, clientData->InputData, clientData->PlayerRunCheckData, false))
        DLogger::Warning("FillCSLevelStartParam failed: {0}", false);
    clientData->BattleVersion = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::BattleVersion);
    const float time = GetBattleTime();
    // Drops the fraction, so 12.9 is stored as 12. The test for a positive time matters because
    // converting a negative float to unsigned is undefined.
    clientData->LastTime = time > 0 ? static_cast<uint32_t>(time) : 0;
    clientData->KillNum = static_cast<uint32_t>(BattleSys::Instance().GetKillMonsterNumber());
    return SaveRecordFile(*clientData);
}

// Rebuilds a verification request from the stage-end data and writes it as a file named with the
// local time at hand. The result is the file's path, or none when nothing was written.
std::optional<std::string> BattleCoreSys::SaveRecordFile(const net::CSLevelFinStageClientData& clientData) {
    auto record = std::make_unique<net::CSLevelVerifyBattleReq>();
    const net::CSBattleLevelStartParam& start = clientData.StartParam;
    // The record carries the first player's role; with no players it is 0, and PlayerData is not
    // relied on.
    record->RoleID = start.PlayerCount > 0 ? start.PlayerData[0].RoleID : 0;
    // A level without a config is recorded with chapter, difficulty and stage 0.
    if (const ResDef::LevelBaseConfig* level =
            LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(start.LevelInfo.LevelID))) {
        record->LevelInfo.LevelID = level->ChapterID;
        record->LevelInfo.Difficult = level->Difficult;
        record->Stage = level->Stage;
    }
    start.CopyTo(record->StartParam);
    clientData.InputData.CopyTo(record->InputData);
    clientData.PlayerRunCheckData.CopyTo(record->PlayerRunCheckData);
    record->BattleVersion = clientData.BattleVersion;
    const std::filesystem::path folder = net::BattleRecordFile::Folder(Engine::Application::dataPath());
    // The writer has logged why nothing was written (pack or write), with the code and the file.
    const std::filesystem::path file = net::BattleRecordFile::Write(folder, *record, LocalTm());
    if (file.empty()) return std::nullopt;
    return file.string();
}

// Tests whether a buffer unpacks as the same message type SaveRecordFile writes. The decoded
// record is thrown away and success is silent; a failure logs the error code and the field stack
// where unpacking stopped. The buffer must hold at least length bytes.
void BattleCoreSys::DebugDecode(const uint8_t* buff, int32_t length) {
    auto record = std::make_unique<net::CSLevelVerifyBattleReq>();
    ProtoBase::PbReadBuf reader(buff, length);
    ProtoBase::PbStack stack;
    const int32_t error = record->unpack(reader, 0, stack);
    if (error != 0) DLogger::Error("unpack log file faild: {0}, stack:{1}", error, stack.TrackStack());
}

}  // namespace KyvGame
