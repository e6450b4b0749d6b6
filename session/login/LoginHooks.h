#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/util/CSMsgResult.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// What the login road needs of higher layers; an empty hook does nothing. `app/` fills them.
struct LoginHooks {
    // The common one-button confirm dialog: title, content and button texts, and the confirm action.
    static inline std::function<void(const std::string& title, const std::string& content, const std::string& button,
                                     std::function<void()> onConfirm)>
        ShowConfirm;
    // The login completion steps of higher layers, run in this order whatever order they were filled in.
    enum class LoginDataStep { HeadConfigs, FuncOpen, Friends, Shop, PictureBook, Count };
    static inline std::array<std::function<void()>, static_cast<size_t>(LoginDataStep::Count)> LoginData;
    static void SetLoginData(LoginDataStep step, std::function<void()> fn) {
        LoginData[static_cast<size_t>(step)] = std::move(fn);
    }
    // Requests the chapter start of a new role's first guide chapter.
    static inline std::function<void(int32_t chapterId, int32_t difficulty)> StartChapterReq;
    // Adds a world broadcast to the chat as a system message.
    static inline std::function<void(const std::string& text)> AddSystemChat;
    // Applies fashion data and rechecks the hero red dots.
    static inline std::function<void()> RecheckHeroRedNotes;
    static inline std::function<void()> RefreshDanYaoRedNode;
    static inline std::function<void()> CheckEliteTotalStarCount;
    static inline std::function<void(const std::string& userId)> SetCrashUserId;
    // The battle core's version, which the account login carries; empty: 0 (no battle core).
    static inline std::function<int32_t()> BattleVersion;

    // The activity list's open configuration 4702.
    static inline std::function<void(CSMsgResult, const net::CSPkg*)> OnActivityOpenConfig;

    // Sends a request of the login road; empty: the game client. Tests record the requests here.
    static inline std::function<bool(net::CSPkg& pkg, int32_t resCmd)> SendMsg;

    // The back key's close of the top window (the UI layer); true when something was closed or
    // switched. Empty: nothing is closed.
    static inline std::function<bool()> CloseCurTopUIWindow;

    static void ResetAll() {
        CloseCurTopUIWindow = nullptr;
        SendMsg = nullptr;
        OnActivityOpenConfig = nullptr;
        ShowConfirm = nullptr;
        LoginData = {};
        StartChapterReq = nullptr;
        AddSystemChat = nullptr;
        RecheckHeroRedNotes = nullptr;
        RefreshDanYaoRedNode = nullptr;
        CheckEliteTotalStarCount = nullptr;
        SetCrashUserId = nullptr;
        BattleVersion = nullptr;
    }
};

}  // namespace KyvGame
