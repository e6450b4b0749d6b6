#pragma once

// Helpers every screen of the main feature shares: the function gate and the activity table, texts,
// sprites, sounds, opening another feature's window, and the red-dot badge of an anchor.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "config/schema/Param.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/RedNoteIcon.h"

namespace KyvGame {

// Activity types the main screen asks the activity table about.
namespace MainAct {
inline constexpr int32_t FIRST_CHARGE = 2;
inline constexpr int32_t CHARGE_GIFT = 6;
inline constexpr int32_t CONSUME_GIFT = 7;
inline constexpr int32_t LEVEL_LIMIT_GIFT = 8;
inline constexpr int32_t TURNTABLE = 9;
inline constexpr int32_t SIGN_ACT = 10;
inline constexpr int32_t BIND_PHONE = 15;
inline constexpr int32_t QUESTIONNAIRE = 18;
inline constexpr int32_t PRIVILEGE_CARD = 20;
inline constexpr int32_t CARNIVAL = 21;
inline constexpr int32_t NEW_GUIDE_TASK = 22;
inline constexpr int32_t DAILY_TEHUI_ACT = 25;
inline constexpr int32_t ACT_CENTER = 26;
inline constexpr int32_t SUPERWELFARE_GIFT = 28;
inline constexpr int32_t NEW_SERVER_REVELRY = 36;
inline constexpr int32_t HERO_RECRUIT_ACT = 37;
inline constexpr int32_t WEEKLY_GIFT = 41;
inline constexpr int32_t MONTHLY_GIFT = 42;
inline constexpr int32_t VIP = 44;
inline constexpr int32_t NOVICE_ONLINE_REWARD_ACT = 46;
inline constexpr int32_t CUSTOM_BAG = 49;
inline constexpr int32_t FESTIVAL_LIMIT_GIFT_ACT = 50;
inline constexpr int32_t FESTIVAL_JIZI = 53;
inline constexpr int32_t FESTIVAL_ZHANLING = 54;
inline constexpr int32_t FESTIVAL_MISSION = 59;
inline constexpr int32_t HERO_WELFARE = 62;
inline constexpr int32_t AD_BOOTY_ACT = 78;
inline constexpr int32_t DOUBLE_CARNIVAL = 80;
inline constexpr int32_t MONEY_TREE = 81;
inline constexpr int32_t OPTIONAL_GIFT = 82;
inline constexpr int32_t SEVEN_SIGN = 83;
inline constexpr int32_t CHAPTER_GIFT = 84;
inline constexpr int32_t NEW_PLAYER_SIGN = 85;
inline constexpr int32_t COLLECT = 86;
inline constexpr int32_t HUIZHANG_ACT = 87;
inline constexpr int32_t SVR_OPEN_RANK = 89;
}  // namespace MainAct

namespace MainUi {

using ResDef::FuncType;

// The function gate. Until the player's list of opened functions is kept, every function counts as
// open, as the screen jumps treat them; a closed one shows its tip when asked to.
bool FuncOpen(int32_t funcType, bool showTips);
inline bool FuncOpen(FuncType funcType, bool showTips) { return FuncOpen(static_cast<int32_t>(funcType), showTips); }
bool ActOpen(int32_t activityType);
bool ActOpenAndDelay(int32_t activityType);
bool Check(std::string_view name);
// The chapter selection: the level chosen last and the furthest unlocked one; without the selection
// data both are the player's current unlocked level of normal chapters, as the selection starts.
int32_t CurSelectLevelId();
int32_t LastMaxLevelID();
int64_t Count(std::string_view name);

// The text of a text id, filled from the arguments.
template <class... A>
std::string Text(int32_t id, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return TextConfigMgr::Instance().GetText(id);
    } else {
        return TextConfigMgr::Instance().GetText(id, args...);
    }
}

void SetActive(Engine::Component* c, bool active);
void SetActive(Engine::SceneObject* go, bool active);
void SetActive(Engine::Transform* t, bool active);
bool IsActive(const Engine::Component* c);
void SetText(Engine::Text* text, const std::string& value);
// Through the sprite table; an unknown name leaves the image as it is.
void SetSprite(Engine::Image* image, const std::string& spriteName, bool nativeSize = false);
// The name of the image's sprite, "" without one.
std::string SpriteName(const Engine::Image* image);
void PlayUISound(uint32_t soundId);
void SetScale(Engine::Transform* t, float scale);

// Opens a window of another feature by its name; one not built yet opens the jump stand-in.
void OpenFeature(std::string_view windowName, std::span<const uint32_t> params = {});
// Raises an event whose controller opens a window; with nobody listening to it the jump stand-in
// named after the window opens instead.
void RaiseOrOpen(int32_t eventId, std::string_view windowName, const std::function<void()>& raise);

}  // namespace MainUi

// The red dot of an anchor: the common red-dot badge made under it by the owning window or widget, bound
// to a node of the red-dot tree (the note of its whole subtree), or a dot set by hand. Binding before
// the badge exists is kept and applied when it is attached.
class MainRedDot {
public:
    MainRedDot() = default;
    MainRedDot(const MainRedDot&) = delete;
    MainRedDot& operator=(const MainRedDot&) = delete;

    // Makes the badge under `anchor` once; later calls keep the first badge.
    void Attach(UIWindowBase& owner, Engine::Transform* anchor);
    // `type` picks what the badge reads of the node: its own note, or its subtree's count.
    void Bind(RedNoteNotify node, RedNoteType type = RedNoteType::Note);
    void Bind(const std::shared_ptr<RedNoteBaseItem>& item, RedNoteType type = RedNoteType::Note);
    // Unbinds and shows the dot as told.
    void ShowRedNode(bool show);
    bool Shown() const;
    RedNoteIcon* Icon() const { return m_icon; }

private:
    void Apply();

    // Owned by the window or widget that also owns this dot.
    RedNoteIcon* m_icon = nullptr;
    std::shared_ptr<RedNoteBaseItem> m_item;
    RedNoteType m_type = RedNoteType::Note;
    bool m_byHand = false;
    bool m_shown = false;
};

}  // namespace KyvGame
