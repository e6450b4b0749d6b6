/*
 * Declares a window that keeps a vector of thumbnail widgets, and the widget type itself. A widget
 * carries its file's path, name and raw bytes next to an index, and that index is what passes
 * between the two: the callbacks bound to a widget take one, and so does the window's OnSelect.
 * Cancelling closes the window directly, whatever is selected.
 */
#pragma once

// The photo chooser of PC builds and the editor, which have no gallery: the PNG and JPG files of the
// streaming-assets folder as thumbnails; the selected one is uploaded as the player's photo.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class PlayerChooseLocalPhotoItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    void SetSelect(bool select);
    // Adds to the list instead of replacing it, so binding twice keeps both callbacks.
    void BindEvent(std::function<void(uint32_t)> action) { m_action.push_back(std::move(action)); }
    void OnClick();
    void SetImage(const Engine::Bytes& bytes);

    uint32_t Index() const { return m_index; }
    void SetIndex(uint32_t index) { m_index = index; }
    bool IsSlect() const { return m_isSlect; }
    const std::string& Path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }
    const std::string& PhotoName() const { return m_photoName; }
    void SetPhotoName(std::string name) { m_photoName = std::move(name); }
    const Engine::Bytes& ImgData() const { return m_imgData; }
    // Stores the bytes only; m_img and m_texture are not touched here.
    void SetImgData(Engine::Bytes bytes) { m_imgData = std::move(bytes); }

    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::RawImage> m_img;
    Engine::Ref<Engine::SceneObject> m_goSelectFlag;

private:
    bool m_isSlect = false;
    uint32_t m_index = 0;
    std::vector<std::function<void(uint32_t)>> m_action;
    Engine::Ref<Engine::Texture2D> m_texture;
    Engine::Bytes m_imgData;
    std::string m_photoName, m_path;
};

class PlayerChooseLocalPhotoUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    int32_t GetSelectIndex() const;
    void OnSelect(uint32_t index);
    void OnCancleBtn() { Close(); }
    void OnClickSureBtn();
    void UploadPhoto(const std::string& path);
    void OnDirLoad(int32_t result, const std::optional<std::string>& response);
    // Gives out the window's own vector by reference, so a caller sees later changes and must not
    // keep it after the window is gone.
    const std::vector<PlayerChooseLocalPhotoItem*>& Items() const { return playerChooseLocalPhotoItems; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnCancel, m_btnSure;
    Engine::Ref<Engine::Transform> m_tfContent;

private:
    void LoadImgRes();

    std::string testPath;
    // Raw pointers: clearing this vector destroys no widget.
    std::vector<PlayerChooseLocalPhotoItem*> playerChooseLocalPhotoItems;
    std::vector<std::string> m_fileNames;
};

}  // namespace KyvGame
