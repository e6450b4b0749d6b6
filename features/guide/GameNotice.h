#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "protocol/schema/Chat.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// One notice of the login notice document.
struct GameNotice {
    std::string title;
    std::string status;
    std::string url;
    std::string descTxt;
};

// One tab of the notice board.
class NotifyTabItem : public UIEventItem<NotifyTabItem> {
public:
    void ScriptGenerator() override;
    void SetValue(int index, const std::string& title, const std::string& status);
    void SelectTab(int index);

    Engine::Ref<Engine::SceneObject> m_goNoSelectNode;
    Engine::Ref<Engine::Text> m_textNoSelect;
    Engine::Ref<Engine::SceneObject> m_goSelectNode;
    Engine::Ref<Engine::Text> m_textSelect;
    Engine::Ref<Engine::SceneObject> m_goHotNote;
    Engine::Ref<Engine::Text> m_textHot;
    Engine::Ref<Engine::SceneObject> m_goNewNote;
    Engine::Ref<Engine::Text> m_textNew;
    int m_index = 0;
    std::string m_title;
    std::string m_status;
};

// The notice board of the login: one tab per notice, its page in the platform's web view or, in the
// mini-game build, its text.
class GameNotifyUI : public UIWindow {
public:
    static constexpr uint32_t kSoundTabLan = 307;
    static constexpr int32_t kReviewText = 20020059;

    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    void Init(const std::string& response);
    void SelectTabByIndex(int index);
    void OnClickTabItem(NotifyTabItem* item);
    void ShowNotifyInfo(const std::string& content);
    // The notices of a notice document; none when it is not one. A wrong kind reads as the empty text.
    static std::optional<std::vector<GameNotice>> ReadNotices(const std::string& response);

    const std::vector<GameNotice>& Notices() const { return m_dJsonData; }
    const std::vector<NotifyTabItem*>& Tabs() const { return m_tabItems; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_tfTabNode;
    Engine::Ref<Engine::SceneObject> m_itemTab;
    Engine::Ref<Engine::Text> m_textContent;
    Engine::Ref<Engine::Transform> m_tfContentScrollView;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    std::vector<GameNotice> m_dJsonData;
    std::vector<NotifyTabItem*> m_tabItems;
};

// The world message scrolling at the top of the screen: the server's broadcasts one after another,
// each a configured number of passes; it closes when none is left.
class GameWorldTip : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NoneType; }
    bool IsFixedUI() const override { return true; }
    bool IsCanClear() const override { return false; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;

    // Broadcasts wait their turn in a queue of at most this many; a flood keeps the newest.
    static constexpr size_t kMaxQueuedMessages = 50;
    void AddMessage(const std::shared_ptr<net::CSBroadcastNotifyRes>& msg);
    void StartScrolll();
    void AfterPlayEnd();
    // The text of a broadcast: its format filled with its parameters when it has any.
    static std::string MessageText(const net::CSBroadcastNotifyRes& msg);

    bool Scrolling() const { return m_isScrolling; }
    size_t Queued() const { return m_msgQueue.size(); }
    int LoopCount() const { return m_loopCount; }
    float Speed() const { return m_speed; }

    Engine::Ref<Engine::Text> m_textTip;

private:
    std::deque<std::shared_ptr<net::CSBroadcastNotifyRes>> m_msgQueue;
    bool m_loggedQueueBound = false;
    bool m_isScrolling = false;
    float m_speed = 150;
    float m_duration = 15;
    float m_beginX = 450;
    float m_leftX = -450;
    int m_loopCount = 1;
    Engine::TweenHandle m_tween;
    ScopedGameTimer m_timer;
    std::shared_ptr<net::CSBroadcastNotifyRes> m_nowPlayMsg;
};

}  // namespace KyvGame
