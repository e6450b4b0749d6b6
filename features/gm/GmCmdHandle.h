#pragma once

// The bodies of the client GM words: battle cheats forwarded as battle GM frame commands, debug
// switches, reports and test starters.

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <cstddef>

#include "core/util/StringFormat.h"
#include "features/gm/ClientGm.h"
#include "protocol/package/CSPkg.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/Result.h"

namespace KyvGame {

// One battle word and its parameters as the battle's GM text.
class BattleCoreGmWrap {
public:
    explicit BattleCoreGmWrap(std::string gmName, std::vector<int> convertInt100 = {})
        : m_gmName(std::move(gmName)), m_listConvertInt100(std::move(convertInt100)) {}

    // The word, then each parameter after one blank; a converted position is sent as its value times
    // 100, truncated. Empty when a converted parameter is not a number.
    std::string BuildText(const std::vector<std::string>& params) const;
    // Queues the text as the current battle's GM frame command; outside a battle it is dropped.
    void Dispatch(const std::vector<std::string>& params) const;

    std::string m_gmName;
    std::vector<int> m_listConvertInt100;
};

class GmCmdHandle {
public:
    struct BattleWord {
        const char* word;
        const char* battleWord;
        size_t minParams;
    };
    // The 26 battle cheats.
    static const std::vector<BattleWord>& BattleWords();
    // The parameters a battle word sends: the current role id first.
    static std::vector<std::string> BattleParams(const std::vector<std::string>& params);

    // Registers the words in `gm`, none in an SDK build.
    void Init(ClientGm& gm);
    void RegGmCmd(const std::string& word, HandleGM handler);

    // Into the open console's result box; dropped while it is closed. Without arguments the format is
    // shown unchanged.
    template <class... A>
    static void ShowText(std::string_view format, const A&... args) {
        if (format.empty()) return;
        if constexpr (sizeof...(A) == 0) {
            ShowRawText(std::string(format));
        } else {
            ShowRawText(StringFormat::Format(format, args...));
        }
    }
    static void ShowRawText(const std::string& text);

    static const char* MsgResultName(CSMsgResult result);
    // The answer to the GM test-battle request.
    static void HandleTestBattleRes(CSMsgResult result, const net::CSPkg* pkg);

    // The reports, also for tests. None when a hero actor has no config row.
    static std::optional<std::string> HeroAttrReport();
    static void SeeGpSkill();
    static void SeeBuff(const std::vector<std::string>& params);

private:
    ClientGm* m_gm = nullptr;
};

}  // namespace KyvGame
