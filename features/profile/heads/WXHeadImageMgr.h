#pragma once

// The mini-game build's road for the platform account's own avatar: its address is handed to the image
// service, or the picture is downloaded, re-encoded as PNG and uploaded; the stored file then becomes
// the player's photo. Nothing in the client calls it outside that build.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/app/GameTimer.h"
#include "core/app/ILogicSys.h"
#include "engine/WebRequest.h"

namespace net {
class CSGetHeadInfoRes;
}

namespace KyvGame {

class WXHeadImageMgr : public BaseLogicSys<WXHeadImageMgr> {
public:
    static constexpr int32_t kTextJsonError = 20080003;
    // The platform's avatars are small; a larger answer is refused.
    static constexpr uint64_t kMaxAvatarBytes = 2u << 20;
    static constexpr int kDownloadTimeoutSeconds = 20;

    void OnDestroy() override { StopDownload(); }

    // The avatar's address, marked for upload when not empty.
    void SetWXUrlInfo(const std::string& path);
    // With an address marked, the head info answer sends it to the image service.
    void UpdataPlayerHeadInfo(const net::CSGetHeadInfoRes& res);
    void SetWXImageInfo(const std::string& url, bool needUpload);
    void SendDeletePhotoReq(uint64_t id);
    // After the old photo is deleted, the avatar is uploaded when one is wanted.
    void HandDeletePhotoRes();
    void DisposeWXHeadImage(const std::string& path);

    void WXImageUrlUpload(const std::string& url);
    void WXImageUrlUpload(const std::string& path, const std::string& url);
    void ParseUploadUrlRespone(int32_t result, const std::optional<std::string>& body);
    void SetWXHeadReq(const std::string& path);
    void DownImageFormWX(const std::string& path);
    void WXImageUpload(const std::string& path, Engine::Bytes fileBytes);
    void ParseUploadRespone(int32_t result, const std::optional<std::string>& body);
    void SendUploadPhotoReq(const std::string& url);

    bool AuthorizeUserInfoState = false;
    bool NeedUploadUrl() const { return m_needUploadUrl; }
    bool NeedUploadImage() const { return m_needUploadImage; }
    bool Downloading() const { return m_request != nullptr; }

    // The stored file an answer names, when the answer is one to act on; every other answer is logged.
    static std::optional<std::string> ReadAnswer(int32_t result, const std::optional<std::string>& body);

private:
    void PollDownload();
    void StopDownload();

    bool m_needDeleteImage = false;
    std::string imagePath;
    bool m_needUploadImage = false;
    bool m_needUploadUrl = false;
    std::string m_headUrl;
    std::unique_ptr<Engine::WebRequest> m_request;
    GameTimerHandle m_poll;
};

}  // namespace KyvGame
