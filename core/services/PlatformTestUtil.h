#pragma once

// A platform service for tests: the kind of build it answers as is set by the test.

#include "core/services/DPlatform.h"

namespace WukGame::Testing {

// What each question of the platform answers; PC-or-editor is either of the two, and a web build
// also runs in web mode.
struct PlatformKind {
    bool editor = false;
    bool pc = false;
    bool android = false;
    bool ios = false;
    bool web = false;
};

class FixedPlatform : public IPlatform {
public:
    explicit FixedPlatform(PlatformKind kind) : m_kind(kind) {}
    void Quit() override {}
    bool IsEditorPlatform() override { return m_kind.editor; }
    bool IsPcPlatform() override { return m_kind.pc; }
    bool IsPcOrEditorPlatform() override { return m_kind.pc || m_kind.editor; }
    bool IsAndroidPlatform() override { return m_kind.android; }
    bool IsIosPlatform() override { return m_kind.ios; }
    bool IsWebGLPlatform() override { return m_kind.web; }
    void Vibrate() override {}
    void OnGameAppLoaded() override {}
    bool IsWebGLMode() override { return m_kind.web; }
    bool IsInstantGame() override { return false; }
    bool IsSmallPkg() override { return false; }

private:
    PlatformKind m_kind;
};

}  // namespace WukGame::Testing
