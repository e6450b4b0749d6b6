#pragma once

// The client's own GM words: a registry of command words, the console's two recall histories and
// the debug switches the words flip and other modules read.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <cstddef>
#include <cstdint>

#include "config/schema/GamePlaySkill.h"
#include "core/app/Singleton.h"

namespace KyvGame {

class GmCmdHandle;

using HandleGM = std::function<void(const std::vector<std::string>& params)>;

// One configured command the console ran, for its recall button.
struct SaveGm {
    // Shared by copies of the entry (config records do not copy).
    std::shared_ptr<ResDef::GMCommandConfig> saveCfg = std::make_shared<ResDef::GMCommandConfig>();
    int32_t BatchNum = 1;
};

// A caller's place in a newest-first history.
struct GmRecall {
    int index = 0;
    // Moves after a recall: on by one when `inRange`, else back to 1 (or 0 with nothing given).
    void Advance(bool inRange, bool given) { index = inRange ? index + 1 : (given ? 1 : 0); }
};

class ClientGm : public Singleton<ClientGm> {
public:
    ClientGm();
    ~ClientGm();

    // Once per process, from the data centre's init steps.
    void Init();
    // The first handler of a word stays.
    void RegGmCmd(const std::string& word, HandleGM handler);
    void HandleClientGM(const std::string& line);
    bool HasCmd(const std::string& word) const { return m_dictCmd.count(word) != 0; }
    size_t CmdCount() const { return m_dictCmd.size(); }

    void AddCommend(const std::string& line);
    bool GetCommendByIndex(int index, std::string& line) const;
    void AddCommendCfg(const SaveGm& entry);
    bool GetCommendCfgByIndex(int index, const SaveGm*& entry) const;
    GmCmdHandle* CmdHandle() const { return m_cmdHandle.get(); }

    // Toggles HideBattleGm, keeps it in the local record and asks the battle screen to follow.
    void SetHideBattleGm(bool hide);

    bool debugNotchScreen = false;
    bool SaveBattleRecord = true;
    bool debugWXScreen = false;
    bool ShowMonsterHp = false;
    bool HideBattleDebugUI = false;
    bool HideBattleGm = true;

private:
    std::map<std::string, HandleGM> m_dictCmd;
    std::vector<std::string> m_commendList;
    std::vector<SaveGm> m_commendCfgList;
    std::unique_ptr<GmCmdHandle> m_cmdHandle;
};

}  // namespace KyvGame
