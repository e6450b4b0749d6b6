#pragma once

// The developer list of flagged battle record files: one row per file address, one selected at a
// time, and the download of the selected one.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class BattleBinItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(int32_t index, const std::string& url);
    void SetSelected(bool selected);
    bool Selected() const;
    // The file name: what follows the address's last "/".
    static std::string FileName(const std::string& url);

    Engine::SceneObject* m_itemSelect = nullptr;
    Engine::SceneObject* m_itemNoSelect = nullptr;
    Engine::Text* m_textBinName = nullptr;
    Engine::Button* m_btn = nullptr;
    int32_t m_index = 0;
};

class BattleBinUI : public UIWindow {
public:
    static constexpr const char* kTextSelectFirst = "请选择一个校验文件";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnClickItem(int32_t index);
    void OnClickDownLoad();
    const std::vector<BattleBinItem*>& Items() const { return m_items; }
    int32_t SelectedIndex() const { return m_index; }

    Engine::Button* m_btnClose = nullptr;
    Engine::Button* m_btnDownLoad = nullptr;
    Engine::Transform* m_tfRoot = nullptr;
    Engine::SceneObject* m_itemBattleBin = nullptr;

private:
    std::vector<BattleBinItem*> m_items;
    int32_t m_index = -1;
};

}  // namespace KyvGame
