#pragma once

// The head, frame, photo and title requests, and the pushes that feed HeadDataMgr. It keeps no state:
// every change arrives with the server's next head info answer or title notification.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}  // namespace net

namespace KyvGame {

class HeadNetMgr : public DataCenterModule<HeadNetMgr>, public EventOwner {
public:
    static constexpr int32_t kTextChangeSuc = 20080016;
    static constexpr int32_t kTextUploadSucc = 20080005;
    static constexpr int32_t kTextDeleteSuc = 20080017;

    void Init() override;

    void SendHeadInfoReq();
    void SendSetHeadReq(uint32_t id, uint32_t sex, uint64_t gid);
    void SendSetHeadFrameReq(uint32_t id);
    void SendUnlockHeadReq(uint32_t id, uint32_t sex);
    void SendUnlockHeadFrameReq(uint64_t id);
    void SendUploadPhotoReq(const std::string& url, bool wxHead = false);
    void SendDeletePhotoReq(uint64_t gid);
    void SetChatFrameReq(uint32_t id);
    void UnlockChatFrameReq(uint64_t id);
    void TitleUnlockReq(uint32_t id);
    void TitleWearReq(uint32_t id);
    void TitleUnwearReq(uint32_t id);
    // The platform avatar's registration: nothing is sent.
    void SetWXHeadReq(const std::string&) {}

    void HandHeadInfoRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandSetHeadRes(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyPlayerLingChiData(CSMsgResult result, const net::CSPkg* pkg);
    // The platform avatar registration's answer: only checked, and registered for no command.
    void SetWXHeadRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

// The photo upload: the image file is posted to the platform's image service, whose answer names the
// stored file; 18119 then registers that name as the player's photo.
namespace HeadPhotoUpload {

// Photos above this are refused before they are read.
inline constexpr int64_t kMaxPhotoBytes = 4 * 1024 * 1024;
inline constexpr int32_t kTextUploadFailed = 20080002;
inline constexpr int32_t kTextJsonError = 20080003;
inline constexpr int32_t kTextLoadImageFailed = 20080004;

using Answer = std::function<void(int32_t result, const std::optional<std::string>& body)>;

// Reads the file and posts it as the field "upload_img"; false (with its tip or log) when nothing went out.
bool Post(const std::string& path, Answer onAnswer);
// The image service's answer: accepted when its "ret" is below 1; the file registered with 18119.
struct UploadAnswer {
    bool accepted = false;
    std::optional<std::string> file;
};
// Reads the answer: tips for failures, 18119 for a stored plain file name.
UploadAnswer Read(int32_t result, const std::optional<std::string>& body);
inline std::optional<std::string> ReadAnswer(int32_t result, const std::optional<std::string>& body) { return Read(result, body).file; }

}  // namespace HeadPhotoUpload

}  // namespace KyvGame
