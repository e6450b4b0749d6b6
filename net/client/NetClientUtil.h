#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace WukGame {

// Gives the host text to connect to; the platform layer answers with the IPv6 form of a host name.
class INetClientNativeCallback {
public:
    virtual ~INetClientNativeCallback() = default;
    virtual std::string GetIpV6Host(const std::string& host, int32_t port) = 0;
};

// The network layer's native callback, installed by the platform layer at start-up.
class NetClientUtil {
public:
    static void SetNativeCallBack(std::unique_ptr<INetClientNativeCallback> callback) {
        m_nativeCallback = std::move(callback);
    }
    static INetClientNativeCallback* GetNativeCallBack() { return m_nativeCallback.get(); }

private:
    static inline std::unique_ptr<INetClientNativeCallback> m_nativeCallback;
};

}  // namespace WukGame
