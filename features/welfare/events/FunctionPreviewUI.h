#pragma once

// The function preview window: the functions announced ahead of their unlock, with the condition that
// unlocks each, a one-time reward for each unlocked one and a mark for those still being made.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/CSMsgResult.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class FuncOpenConfig;
}
namespace net {
class CSPkg;
}

namespace KyvGame {

class RedNoteIcon;
class RewardItem;

class FunctionPreviewItem : public UIWindowWidget {
public:
    static constexpr const char* kDevelopingSprite = "zjm_dh_zhizuozhong";
    void ScriptGenerator() override;
    void OnCreate() override;
    void Init(const ResDef::FuncOpenConfig* cfg);
    void OnClickGetBtn();
    const ResDef::FuncOpenConfig* Cfg() const { return m_funcOpenCfg; }

    Engine::Ref<Engine::Image> m_imgFunction;
    Engine::Ref<Engine::Text> m_textFunction, m_textTitle, m_textOpenTip;
    Engine::Ref<Engine::SceneObject> m_goAward, m_goReceived, m_goDeveloping;
    Engine::Ref<Engine::Transform> m_tfAwardNode, m_tfRedPoint;
    Engine::Ref<Engine::Button> m_btnGet;

private:
    RedNoteIcon* m_redIcon = nullptr;
    const ResDef::FuncOpenConfig* m_funcOpenCfg = nullptr;
    std::vector<RewardItem*> m_rewardItems;
};

class FunctionPreviewUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshInfo();
    const std::vector<FunctionPreviewItem*>& Items() const { return m_functionPreviewItems; }

    // The reward claim of an opened function, with the waiting overlay.
    // Received: the opened-function entry names its award time.
    static bool IsReceived(const ResDef::FuncOpenConfig& cfg);

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_tfItemNode;
    Engine::Ref<Engine::SceneObject> m_itemFunctionPreview;

private:
    std::vector<FunctionPreviewItem*> m_functionPreviewItems;
    std::vector<const ResDef::FuncOpenConfig*> m_funcOpenCfgList;
};

}  // namespace KyvGame
