#pragma once

#include <string>
#include <string_view>

#include "core/services/BaseClsTemplate.h"

namespace WukGame {

// The platform service.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual void Quit() = 0;
    virtual bool IsEditorPlatform() = 0;
    virtual bool IsPcPlatform() = 0;
    virtual bool IsPcOrEditorPlatform() = 0;
    virtual bool IsAndroidPlatform() = 0;
    virtual bool IsIosPlatform() = 0;
    virtual bool IsWebGLPlatform() = 0;
    virtual void Vibrate() = 0;
    virtual void OnGameAppLoaded() = 0;
    virtual bool IsWebGLMode() = 0;
    virtual bool IsInstantGame() = 0;
    virtual bool IsSmallPkg() = 0;
};

// Facade of the platform service (false or nothing without one) and the version-check address.
class DPlatform : public BaseClsTemplate<IPlatform> {
public:
    static void QuitGame();
    static bool IsPcOrEditorPlatform();
    static bool IsPcPlatform();
    static bool IsEditorPlatform();
    static bool IsAndroidPlatform();
    static bool IsWebGLPlatform();
    static bool IsIosPlatform();
    static bool IsWebGLMode();
    static bool IsInstantGame();
    static bool IsSmallPkg();
    static void Vibrate();
    static void OnGameAppLoaded();
    static bool IsUseAssetBundle();

    // The update server's version check with the base config's version.
    static std::string GetCheckVersionUrl(bool repairClient);
    // "{verurl}?channel=..&real_channel=..&ver=..&lua=..&stage=..&repairClient=..&pid=..&haveHotProgram=..";
    // every parameter value is URL-escaped.
    static std::string GetCheckVersionUrl(std::string_view version, bool repairClient);
};

// This build's platform answers: Android, or a PC build when the engine runs the pc profile; never the
// editor, iOS or the web.
class PlatformImp : public IPlatform {
public:
    void Quit() override;
    bool IsEditorPlatform() override { return false; }
    bool IsPcPlatform() override;
    bool IsPcOrEditorPlatform() override;
    bool IsAndroidPlatform() override;
    bool IsIosPlatform() override { return false; }
    bool IsWebGLPlatform() override { return false; }
    void Vibrate() override;
    void OnGameAppLoaded() override;
    bool IsWebGLMode() override { return false; }
    bool IsInstantGame() override { return false; }
    bool IsSmallPkg() override { return false; }

    bool IsRunNewHotProgram() { return false; }
    void RestartGame();
};

// The mini-game build's answers: the web player in web mode, on the phone system the host reports
// (iOS or Android), never a PC, the editor or an instant game.
class WebGLPlatformImp : public PlatformImp {
public:
    explicit WebGLPlatformImp(bool ios) : m_ios(ios) {}
    bool IsPcPlatform() override { return false; }
    bool IsPcOrEditorPlatform() override { return false; }
    bool IsAndroidPlatform() override { return !m_ios; }
    bool IsIosPlatform() override { return m_ios; }
    // The engine runs the web player.
    bool IsWebGLPlatform() override;
    bool IsWebGLMode() override { return true; }

private:
    bool m_ios;
};

}  // namespace WukGame
