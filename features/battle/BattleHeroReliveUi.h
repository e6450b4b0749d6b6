#pragma once

// The revive window of a dead hero: one revive item or a revive advert, each only after the server's
// consent; the battle stays paused while it is open.

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSLevelReliveRes;
}

namespace KyvGame {

class UIActorWidget;

class BattleHeroReliveUi : public UIWindow {
public:
    static constexpr const char* kPauseHolder = "BattleHeroReliveUi";
    static constexpr int32_t kTextNoReviveItem = 21042620;
    static constexpr int32_t kAdTypeRelive = 9;
    static constexpr int kModelSortingOrder = 3;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void Init(uint32_t heroId);
    void OnClickRevive();
    void OnClickAdRevive();
    void OnAdWatched(int32_t adType);
    // The server's answer to the revive request.
    void OnReliveRes(const net::CSLevelReliveRes& res, bool isAd);
    bool AdPathOpen() const;

    Engine::Button* m_btnNoAdCancel = nullptr;
    Engine::Button* m_btnAdRevive = nullptr;
    Engine::Button* m_btnRevive = nullptr;
    Engine::Text* m_textCost = nullptr;
    Engine::Image* m_imgItemIcon = nullptr;
    Engine::Button* m_btnAdClose = nullptr;
    Engine::Transform* m_tfModel = nullptr;
    UIActorWidget* ActorModel() const { return m_actorModel; }

private:
    void SendRelive(bool isAd);
    UIActorWidget* m_actorModel = nullptr;
    int32_t m_goodsNum = 0;
    uint32_t m_heroId = 0;
};

}  // namespace KyvGame
