#pragma once

// The settings requests: personal signature, gift code and the invitation-vibration switch, the
// settings push, and the player's feedback posted to the feedback service. No state of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}  // namespace net

namespace KyvGame {

class SettingNetMgr : public DataCenterModule<SettingNetMgr> {
public:
    static constexpr int32_t kTextNetError = 20050001;
    static constexpr int32_t kTextFeedbackSent = 20200006;
    static constexpr int32_t kTextFeedbackFailed = 20200005;
    // Feedback travels in the query: longer texts are cut to this many 16-bit units.
    static constexpr size_t kMaxFeedbackUnits = 2000;

    void Init() override;

    void SetPersonalSignReq(const std::string& sign);
    void ExchangeGiftReq(const std::string& code);
    void CloseInviteShockReq(bool close);
    void SendReflectionReq(const std::string& content);
    void SendReflectionReq(int32_t result, const std::optional<std::string>& response);

    void SetPersonalSignRes(CSMsgResult result, const net::CSPkg* pkg);
    void OnExchangeGift(CSMsgResult result, const net::CSPkg* pkg);
    void CloseInviteShockRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifySettingData(CSMsgResult result, const net::CSPkg* pkg);

    // The feedback service address with its query, or nothing without a configured address.
    static std::optional<std::string> FeedbackUrl(std::string_view content);

private:
    bool m_registered = false;
};

// Texts counted as the input fields count them: 16-bit units.
namespace SettingText {
size_t Units(std::string_view utf8);
// At most `units` 16-bit units, never splitting a character.
std::string CutUnits(std::string_view utf8, size_t units);
}  // namespace SettingText

}  // namespace KyvGame
