#pragma once

// What the stage windows ask of features not built yet: the team battles' chapter-box request (4130),
// whose answer and box notification belong to that module, and the world boss's highest damage that a
// world-boss sweep's tip names. app/ fills them when their owners exist; an empty hook sends nothing
// and counts 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Text;
class Transform;
}  // namespace Engine

namespace KyvGame {

class UIWindowBase;
class UIWindowWidget;

// A friend as the climb tower's friend list shows it.
struct ClimbTowerFriend {
    uint64_t roleId = 0;
    std::string roleName;
    uint32_t guanZhiId = 0;
    int32_t bestLevelId = 0;
    uint32_t head = 0;
    uint32_t headSex = 0;
    int32_t headFrame = 0;
    std::string headUrl;
    int32_t bodyType = 0;
};

struct StagesHooks {
    static inline std::function<void(int32_t levelId, int32_t levelTime, int32_t bossCnt, bool isAll)> GetChapterBox;
    static inline std::function<uint64_t()> WorldBossHighestDamage;
    // The friends in the friend list's order, with their best unlocked tower floor.
    static inline std::function<std::vector<ClimbTowerFriend>()> ClimbTowerFriends;
    // One more player head under `parent`, showing the friend's look; a tap on it runs `onClick`.
    static inline std::function<UIWindowWidget*(UIWindowBase& owner, Engine::Transform* parent, const ClimbTowerFriend& f,
                                                std::function<void()> onClick)>
        AddFriendHead;
    // An official rank's title "【name】" in the rank's colours; false (text left empty) without a rank row.
    static inline std::function<bool(Engine::Text* text, uint32_t guanZhiId)> ShowOfficerTitle;
    // The battle-pass main window as a full window, switched to one of its pages.
    static inline std::function<void(int32_t pageType)> OpenBattlePassPage;

    static std::vector<std::string> DefaultHookNames();
    static void ResetAll() {
        GetChapterBox = nullptr;
        WorldBossHighestDamage = nullptr;
        ClimbTowerFriends = nullptr;
        AddFriendHead = nullptr;
        ShowOfficerTitle = nullptr;
        OpenBattlePassPage = nullptr;
    }
};

}  // namespace KyvGame
