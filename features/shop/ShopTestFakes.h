/*
 * These test doubles sit behind the client's service locators and write down what the client asks
 * of them. RecordingWukLib and RecordingHttp pass ownership to their locator and return a raw
 * pointer, through which a test reads the recorded calls while they stay registered. SentPackets
 * works through a shared byte store: its factory hands the store to a new connection, the
 * connection appends each sent buffer, and the recorder decodes the buffers on demand. The sprite
 * functions put a made-up collection behind the sprite helper, so a test can check an image by its
 * sprite's name. Install each double before running the client code it should observe.
 */
#pragma once

// Stand-ins for the services the real-money road and the adverts talk to, for tests without servers:
// a platform library that records its pay calls and reports, an HTTP service that keeps each request
// with its answer handler, and a game connection that keeps every package the client sends.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "engine/Asset.h"
#include "engine/Template.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "net/http/DHttpRequest.h"
#include "platform/DWukLib.h"
#include "protocol/package/CSPkg.h"
#include "startup/resource/DResources.h"
#include "ui/framework/kit/KitTypes.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame::ShopTest {

// Sprites a test can read back by name: every one of these names in one collection that loads at once.
// The sprite helper is made afresh (and the resource facade installed when there is none);
// RemoveNamedSprites undoes both.
inline bool& NamedSpritesOwnResources() {
    // A static inside an inline function is one object for the whole program, so test files that
    // include this header share the flag. It is returned by reference because the install and
    // remove functions also write it.
    static bool owns = false;
    return owns;
}

// The name table and the collection are both in place before the helper is reset and given its
// loader, so the fresh helper can resolve the names from its first use.
inline void InstallNamedSprites(const std::vector<std::string>& names) {
    WukGame::RegisterKitTypes();
    // A facade that is already registered is used as it is. The flag is set just for one created
    // here, so that removal does not unregister a facade belonging to someone else.
    if (WukGame::DResources::GetImp() == nullptr) {
        WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
        NamedSpritesOwnResources() = true;
    }
    // The table maps each sprite name to its collection: names "a" and "b" give
    // {"a":"shoptest","b":"shoptest"}. The value has to match the template's name and the end of
    // its resource path below.
    nlohmann::json table = nlohmann::json::object();
    for (const std::string& name : names) table[name] = "shoptest";
    Engine::Resources::AddFile(std::string(WukGame::UISpriteHelper::ConfigPath) + ".txt", std::string_view(table.dump()));
    Engine::SceneObjectTemplate* collection = Engine::Testing::TemplateBuilder("shoptest")
                                                  .Component("", "WukGame.SpriteSaveInfo")
                                                  .AddToResources(std::string(WukGame::UISpriteHelper::SpriteInfoPath) + "shoptest");
    auto* info = collection->root()->GetComponent<WukGame::SpriteSaveInfo>();
    // The sprites share one atlas and the same 8 by 8 rectangle, so the name is what tells them
    // apart.
    Engine::Texture2D* atlas = Engine::Texture2D::Create(64, 64, "shoptest-atlas");
    for (const std::string& name : names) {
        Engine::Sprite* sprite = Engine::Sprite::Create(atlas, {0, 0, 8, 8}, {0.5f, 0.5f});
        sprite->SetName(name);
        info->Sprites.emplace_back(sprite);
    }
    WukGame::UISpriteHelper::Reset();
    // The loader ignores the requested path and calls back before it returns, so a test need not
    // wait for a load. It captures a plain pointer, so the template has to outlive the loader.
    WukGame::UISpriteHelper::SetCollectionLoader(
        [collection](const std::string&, std::function<void(const Engine::SceneObjectTemplate*)> done) { done(collection); });
}

// Clearing the flag at the end makes a second call leave the resource facade alone, including one
// that another fixture has registered since.
inline void RemoveNamedSprites() {
    WukGame::UISpriteHelper::Reset();
    if (NamedSpritesOwnResources()) WukGame::DResources::Unregist();
    NamedSpritesOwnResources() = false;
}

// The name of the image's sprite; empty without one.
inline std::string SpriteNameOf(const Engine::Image* image) {
    return image != nullptr && image->sprite() != nullptr ? image->sprite()->name() : std::string();
}

// The platform library of a phone build: its SDK flag and package id as the test sets them.
class RecordingWukLib final : public WukGame::IWukLib {
public:
    // The members stand in the order of Pay's parameters, and Pay fills them by position. A
    // reordering here has to be matched there, or neighbouring strings would swap without a
    // compile error.
    struct PayCall {
        std::string itemID, platformID, itemName, callbackUrl;
        int32_t num = 0;
        float money = 0;
        std::string ext;
    };
    // What the client is told about its build. Set these before the code under test asks, since
    // the getters read them at the time of the call.
    bool sdk = true;
    int32_t packageId = 0;
    // Type and message of each DealMessage call, in call order.
    std::vector<std::pair<int32_t, std::string>> deals;
    std::vector<PayCall> pays;
    // The SDK settings by key; a key not listed reads as the empty text.
    std::map<std::string, std::string> sdkCfg;

    // Registers a new one; the locator owns it until Unregist.
    static RecordingWukLib* Install() {
        auto owned = std::make_unique<RecordingWukLib>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. It dangles
        // once the locator lets go of the library.
        RecordingWukLib* raw = owned.get();
        WukGame::DWukLib::RegistImp(std::move(owned));
        return raw;
    }

    // Most overrides are fixed answers or do nothing. The ones a test can steer are IsSDKVersion,
    // GetPackageID and GetSdkCfg, which read the fields above; DealMessage and Pay record their
    // arguments.
    int32_t GetBattaryLevel() override { return 100; }
    void RestartApp() override {}
    std::string GetDeviceID() override { return "device-1"; }
    std::string GetSystemVersion() override { return {}; }
    std::string GetSystemModel() override { return {}; }
    std::string GetGAID() override { return {}; }
    std::string GetMemoryInfo() override { return {}; }
    bool IsNotchinScreen() override { return false; }
    void GetIphoneXSafeArea(float& x, float& y, float& w, float& h) override { x = y = w = h = 0; }
    std::string GetPackageName() override { return {}; }
    std::string GetArchName() override { return {}; }
    std::string GetLocaleLanguage() override { return {}; }
    bool IsSDKVersion() override { return sdk; }
    std::string GetChannelName() override { return "real"; }
    std::string GetStatisticsName() override { return "stats"; }
    int32_t GetPackageID() override { return packageId; }
    bool Login() override { return false; }
    void GameToPlatformLogout() override {}
    void DealMessage(int32_t type, const std::string& mess) override { deals.emplace_back(type, mess); }
    bool ExitGame() override { return false; }
    void Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName, const std::string& callbackUrl,
             int32_t num, float money, const std::string& ext) override {
        pays.push_back({itemID, platformID, itemName, callbackUrl, num, money, ext});
    }
    void BindPhone(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                   const std::string&) override {}
    void SendCode(const std::string&) override {}
    bool SupportSwitchAccount() override { return true; }
    std::string GetSdkCountryInfo() override { return {}; }
    void ReqSpringGameFBAct(int32_t, bool) override {}
    bool HaveGalleryPicker() override { return false; }
    void RequestStoreReivew() override {}
    void RequestStoreComment(const std::string&, const std::string&) override {}
    bool CallPlatformFuncBool(const std::string&, const WukGame::TextArgs&) override { return false; }
    void CallPlatformFunc(const std::string&, const WukGame::TextArgs&) override {}
    bool IsYsdkChannel() override { return false; }
    void OpenYsdkGift() override {}
    bool IsOppoChannelWithForum() override { return false; }
    void OpenOppoForum() override {}
    bool SaveStringToClipboard(const std::string&) override { return false; }
    void WechatShare(const std::string&, int32_t) override {}
    std::string GetSdkCfg(const std::string& key) override {
        // Looking up with find keeps the map as the test set it, where operator[] would add an
        // entry for a missing key.
        auto it = sdkCfg.find(key);
        return it == sdkCfg.end() ? std::string() : it->second;
    }
    void AddMedia(const std::string&, const std::string&) override {}
    void CheckVnGooglePromoRegister() override {}
    void GetVnPromoRegisterReward() override {}
    int32_t GetChannelId() override { return 0; }
    std::string getIPAddress() override { return {}; }
    bool HaveHotProgram() override { return false; }
    // This is the literal word "empty", not an empty string.
    std::string getWukUUID() override { return "empty"; }
    void NativeVibrate(float) override {}
};

// Keeps each request; the test answers it through its handler.
class RecordingHttp final : public WukGame::IHttpRequest {
public:
    // One request of either kind. rawBody is true for RequestBody, which also fills body and
    // contentType; for Request these two stay empty and hasForm tells whether a form was passed.
    struct Call {
        std::string url;
        WukGame::HttpCallBack callback;
        bool hasForm = false;
        bool rawBody = false;
        std::string body, contentType;
    };
    // In call order. A handler that sends another request grows this vector and may move its
    // elements, so copy a callback out before invoking it.
    std::vector<Call> calls;

    static RecordingHttp* Install() {
        auto owned = std::make_unique<RecordingHttp>();
        RecordingHttp* raw = owned.get();
        WukGame::DHttpRequest::RegistImp(std::move(owned));
        return raw;
    }
    // Nothing is sent and no handler runs here, so the test decides when an answer arrives, or
    // that none does. Of the form just its presence is kept, so the record does not depend on the
    // form's lifetime.
    void Request(const std::string& url, const Engine::WebForm* form, WukGame::HttpCallBack callback, int32_t, bool) override {
        Call call;
        call.url = url;
        call.callback = std::move(callback);
        call.hasForm = form != nullptr;
        calls.push_back(std::move(call));
    }
    void RequestBody(const std::string& url, const std::string& body, const std::string& contentType, WukGame::HttpCallBack callback,
                     int32_t, bool) override {
        Call call;
        call.url = url;
        call.callback = std::move(callback);
        call.rawBody = true;
        call.body = body;
        call.contentType = contentType;
        calls.push_back(std::move(call));
    }
};

// The game connection as a list of the packages sent: the process's one game client gets a
// connection of its own for the test.
class SentPackets {
public:
    // Whether the game client sends through this recorder.
    bool Install() {
        // The connection is made through whichever factory is registered, so this one is
        // registered just around the rebuild. The client it creates holds its own share of the
        // store and does not need the factory afterwards.
        WukGame::DGameClientFactory::RegistImp(std::make_unique<Factory>(m_bytes));
        GameClient::Instance().RemakeConnectionForTests();
        WukGame::DGameClientFactory::Unregist();
        WukGame::DClientConnection* connection = GameClient::Instance().Connection();
        // The cast confirms that the new connection really wraps the recording client. On failure
        // the status is left untouched, and a test should stop there, because its packages would
        // not be recorded.
        if (connection == nullptr || dynamic_cast<Client*>(connection->innerClient()) == nullptr) return false;
        // No handshake or login takes place with this client, so the entered state is set by hand.
        GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
        return true;
    }
    // The next test finds no recorder of this one's.
    void Uninstall() { GameClient::Instance().RemakeConnectionForTests(); }

    // The packages of a command, decoded, in the order sent.
    std::vector<std::unique_ptr<net::CSPkg>> Of(int32_t cmd) const {
        // Each call decodes the whole store again and returns packages the caller owns, so
        // changing one does not affect a later call.
        std::vector<std::unique_ptr<net::CSPkg>> out;
        for (const std::vector<uint8_t>& bytes : *m_bytes) {
            auto pkg = std::make_unique<net::CSPkg>();
            ProtoBase::PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
            ProtoBase::PbStack stack;
            // An unpack result of 0 is success. A buffer that does not unpack is left out without
            // notice, so Count can be lower than the number of buffers stored.
            if (pkg->unpack(reader, 0, stack) == 0 && pkg->Head.Cmd == cmd) out.push_back(std::move(pkg));
        }
        return out;
    }
    size_t Count(int32_t cmd) const { return Of(cmd).size(); }
    // Empties the shared vector in place. Replacing it would leave the live connection appending
    // to the old one.
    void Clear() { m_bytes->clear(); }

private:
    using Store = std::shared_ptr<std::vector<std::vector<uint8_t>>>;
    // Connecting and sending report success at once. The event handlers are dropped, so this
    // client raises no connected, closed or data event of its own.
    class Client final : public WukGame::IGameClient {
    public:
        explicit Client(Store bytes) : m_bytes(std::move(bytes)) {}
        bool Connect(const std::string&, int32_t) override { return true; }
        void Close() override {}
        void SetSimpleEncKey(uint32_t) override {}
        void SetEncryptKey(std::string_view) override {}
        bool SendCsMsg(const ProtoBase::PbWriteBuf& buffer, bool) override {
            const uint8_t* begin = buffer.getBeginPtr();
            // The bytes are copied up to the used size, so the caller may reuse or free its buffer
            // after the call.
            m_bytes->emplace_back(begin, begin + buffer.getUsedSize());
            return true;
        }
        void RegEventConnected(WukGame::GameClientEventHandle::OnConnected) override {}
        void RegEventConnectFail(WukGame::GameClientEventHandle::OnConnectFail) override {}
        void RegEventClosed(WukGame::GameClientEventHandle::OnClosed) override {}
        void RegEventRecvData(WukGame::GameClientEventHandle::OnRecvData) override {}

    private:
        Store m_bytes;
    };
    // Passes the recorder's store on to the client it creates. A TCP request gets a recording
    // client, a KCP request gets null.
    class Factory final : public WukGame::IGameClientFactory {
    public:
        explicit Factory(Store bytes) : m_bytes(std::move(bytes)) {}
        std::unique_ptr<WukGame::IGameClient> CreateTcpClient(const WukGame::NetClientConfig&) override {
            return std::make_unique<Client>(m_bytes);
        }
        std::unique_ptr<WukGame::IGameClient> CreateKcpClient(const WukGame::NetClientConfig&) override { return nullptr; }
        // Nothing to free: the client was handed out in a unique_ptr, so its holder destroys it.
        void FreeClient(WukGame::IGameClient*) override {}

    private:
        Store m_bytes;
    };

    // Shared by recorder, factory and client, so the bytes stay valid whichever of them is
    // destroyed first.
    Store m_bytes = std::make_shared<std::vector<std::vector<uint8_t>>>();
};

}  // namespace KyvGame::ShopTest
