/*
 * Two roads lead from an avatar address to a stored photo. On the first, the address itself goes
 * to the image service when a head info arrives after SetWXUrlInfo. On the second, SetWXImageInfo
 * records a wish, and the answer to a photo deletion starts a download that is polled by a timer,
 * turned into PNG and posted as a form. Both service answers pass through ReadAnswer, and the file
 * name it yields is handed to HeadNetMgr. The mark or wish is cleared before the work starts, so a
 * repeated server answer starts nothing.
 */
#include "features/profile/heads/WXHeadImageMgr.h"

#include <nlohmann/json.hpp>

#include "core/app/DLogger.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/JsonText.h"
#include "engine/SceneObject.h"
#include "engine/ui/Texture.h"
#include "features/profile/heads/HeadNetMgr.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpRequestUrl.h"
#include "platform/UrlSafety.h"
#include "protocol/schema/Constants.h"
#include "session/platforminfo/PlatformConfigMgr.h"

namespace KyvGame {

namespace {

// Handed to ParseJsonText as its depth argument; a usable answer nests just two objects, the root
// and "data".
constexpr int kWxAnswerDepth = 8;
constexpr const char* kWxUploadField = "upload_img";

void LogWxAnswer(const std::string& text) { DLogger::Error("upload_img response: {0}", text); }

}  // namespace

void WXHeadImageMgr::SetWXUrlInfo(const std::string& path) {
    m_headUrl = path;
    if (!path.empty()) m_needUploadUrl = true;
}

// The message is only a signal that head info has arrived; its contents are not read.
void WXHeadImageMgr::UpdataPlayerHeadInfo(const net::CSGetHeadInfoRes&) {
    if (!m_needUploadUrl) return;
    m_needUploadUrl = false;
    WXImageUrlUpload(m_headUrl);
}

void WXHeadImageMgr::WXImageUrlUpload(const std::string& url) { WXImageUrlUpload(PlatformConfigMgr::Instance().WXUploadImageUrlPath(), url); }

void WXHeadImageMgr::WXImageUrlUpload(const std::string& path, const std::string& url) {
    if (path.empty()) {
        DLogger::Warning("avatar upload: no image service address");
        return;
    }
    WukGame::HttpRequestUrl request(path);
    // The parameter is encoded, so a "?" or "&" inside the avatar's address does not split the
    // service's own query.
    request.AddParam("img_url", url);
    // The callback captures nothing and looks the manager up when the answer comes, so no pointer
    // to this object waits with the request.
    WukGame::DHttpRequest::Request(
        request.UrlFullPath(), [](int32_t result, const std::optional<std::string>& body) {
            WXHeadImageMgr::Instance().ParseUploadUrlRespone(result, body);
        },
        0, false);
}

std::optional<std::string> WXHeadImageMgr::ReadAnswer(int32_t result, const std::optional<std::string>& body) {
    // The result is looked at before the body: result 1 with a perfectly good body still gives no
    // file.
    if (result != 0) return std::nullopt;
    if (!body || body->empty()) {
        LogWxAnswer(TextConfigMgr::Instance().GetText(kTextJsonError));
        return std::nullopt;
    }
    std::string error;
    const std::optional<nlohmann::json> json = ParseJsonText(*body, error, kWxAnswerDepth);
    // A field of the wrong kind is an answer like any other that cannot be used.
    const nlohmann::json* ret = json && json->is_object() && json->contains("ret") ? &(*json)["ret"] : nullptr;
    // These pointers lead into json and are null as soon as a step is missing or of the wrong
    // kind. Each step tests contains() first because operator[] on a const object needs the key to
    // exist.
    const nlohmann::json* data = json && json->is_object() && json->contains("data") ? &(*json)["data"] : nullptr;
    const nlohmann::json* file = data && data->is_object() && data->contains("file") ? &(*data)["file"] : nullptr;
    // A missing "ret" reads as 0, as the photo upload reads it.
    const bool accepted = json && json->is_object() && (ret == nullptr || (ret->is_number_integer() && ret->get<int64_t>() < 1));
    // Only a plain file name that fits the photo request's field is acted on.
    if (!accepted || file == nullptr || !file->is_string() || !WukGame::IsPlainFileName(file->get<std::string>()) ||
        file->get<std::string>().size() >= static_cast<size_t>(net::netMacros::CS_MAX_PHOTO_URL_SIZE)) {
        // Reached, for example, by a ret of 2, a file that is a number, or "../a.jpg", which is no
        // plain file name. A name exactly as long as the size limit is refused as well.
        LogWxAnswer(*body);
        return std::nullopt;
    }
    return file->get<std::string>();
}

void WXHeadImageMgr::ParseUploadUrlRespone(int32_t result, const std::optional<std::string>& body) {
    if (std::optional<std::string> file = ReadAnswer(result, body)) SetWXHeadReq(*file);
}

void WXHeadImageMgr::SetWXHeadReq(const std::string& path) { HeadNetMgr::Instance().SetWXHeadReq(path); }

// Records the wish only; the work begins in HandDeletePhotoRes. Passing false also withdraws an
// earlier wish that was not yet used.
void WXHeadImageMgr::SetWXImageInfo(const std::string& url, bool needUpload) {
    imagePath = url;
    m_needDeleteImage = true;
    m_needUploadImage = needUpload;
}

void WXHeadImageMgr::SendDeletePhotoReq(uint64_t id) { HeadNetMgr::Instance().SendDeletePhotoReq(id); }

void WXHeadImageMgr::HandDeletePhotoRes() {
    if (m_needUploadImage) DisposeWXHeadImage(imagePath);
}

void WXHeadImageMgr::DisposeWXHeadImage(const std::string& path) {
    // Cleared before the path is looked at, so an empty path uses up the wish too.
    m_needUploadImage = false;
    if (!path.empty()) DownImageFormWX(path);
}

void WXHeadImageMgr::DownImageFormWX(const std::string& path) {
    // Refused before StopDownload, so a bad address leaves a running download alone.
    if (!WukGame::IsWebAddress(path)) {
        DLogger::Warning("avatar download refused: {0}", path);
        return;
    }
    // One download at a time: the old request and its timer end before both members are
    // overwritten, or the old timer would go on polling the new request.
    StopDownload();
    m_request = Engine::WebRequest::GetTexture(path);
    m_request->SetMaxBytes(kMaxAvatarBytes);
    m_request->SetTimeout(kDownloadTimeoutSeconds);
    m_request->SendWebRequest();
    m_poll = GameTimerMgr::Instance().CreateLoopFrameTimer(path, [this] { PollDownload(); });
}

void WXHeadImageMgr::PollDownload() {
    if (!m_request || !m_request->isDone()) return;
    // Moved out first, so that StopDownload finds no request to abort and only ends the timer. The
    // local keeps data, error and url readable below.
    std::unique_ptr<Engine::WebRequest> request = std::move(m_request);
    StopDownload();
    if (request->isNetworkError() || request->isHttpError()) {
        DLogger::Warning("avatar download failed: {0}", request->error());
        return;
    }
    Engine::Texture2D* texture = Engine::Texture2D::Create(100, 100);
    if (texture == nullptr) return;
    Engine::Bytes png;
    // Stays empty when decoding or encoding fails, so one check below covers both.
    if (texture->LoadImage(request->data())) png = texture->EncodeToPNG();
    // The texture serves only for the conversion; destroying it before the empty check releases it
    // on both ways out.
    Engine::Destroy(texture, 0);
    if (png.empty()) {
        DLogger::Warning("avatar download gave no picture: {0}", request->url());
        return;
    }
    WXImageUpload(request->url(), std::move(png));
}

void WXHeadImageMgr::StopDownload() {
    // OnDestroy comes through here too, possibly after the timer manager is gone, so its existence
    // is checked before it is used.
    if (GameTimerMgr::HasInstance()) GameTimerMgr::Instance().DestroyTimer(m_poll);
    m_poll = GameTimerHandle();
    if (m_request) m_request->Abort();
    m_request.reset();
}

void WXHeadImageMgr::WXImageUpload(const std::string& path, Engine::Bytes fileBytes) {
    // The path is used only in the error line; the picture goes to the service address.
    const std::string service = PlatformConfigMgr::Instance().WXUploadImageUrlPath();
    if (service.empty() || fileBytes.empty()) {
        DLogger::Error("pick image[{0}] failed, error[{1}]", path, service.empty() ? "no upload path" : "no image");
        return;
    }
    Engine::WebForm form;
    form.AddBinaryData(kWxUploadField, std::move(fileBytes));
    // The form is a local, so the pointer to it is good only until this method returns.
    WukGame::DHttpRequest::Request(
        service, &form, [](int32_t result, const std::optional<std::string>& body) { WXHeadImageMgr::Instance().ParseUploadRespone(result, body); },
        0, true);
}

void WXHeadImageMgr::ParseUploadRespone(int32_t result, const std::optional<std::string>& body) {
    if (std::optional<std::string> file = ReadAnswer(result, body)) SendUploadPhotoReq(*file);
}

void WXHeadImageMgr::SendUploadPhotoReq(const std::string& url) { HeadNetMgr::Instance().SendUploadPhotoReq(url, true); }

}  // namespace KyvGame
