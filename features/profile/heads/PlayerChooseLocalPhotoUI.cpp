/*
 * Shows the .png and .jpg files of the streaming assets folder as selectable thumbnails and
 * uploads the chosen one. ScriptGenerator has to run first, because it finds the buttons and sets
 * the folder that BindMemberProperty and LoadImgRes rely on. A click on an item travels through
 * its bound event to OnSelect, which updates the flag of every item, and the confirm button reads
 * the choice back from those flags. The upload's answer arrives later and closes the window only
 * if it was accepted.
 */
#include "features/profile/heads/PlayerChooseLocalPhotoUI.h"

#include <algorithm>
#include <memory>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/Texture.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/heads/HeadNetMgr.h"
#include "features/profile/heads/ImageLoaderMgr.h"
#include "startup/resource/DResources.h"

namespace KyvGame {

namespace {

constexpr int kThumbSize = 100;

// The size test comes first because the subtraction would wrap around for a string shorter than
// the tail. Case matters, so "A.PNG" does not match ".png".
bool EndsWith(const std::string& s, std::string_view tail) { return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0; }

}  // namespace

void PlayerChooseLocalPhotoItem::ScriptGenerator() { m_goSelectFlag = HeroUi::ObjectAt(*this, "m_goSelectFlag"); }

void PlayerChooseLocalPhotoItem::OnCreate() {
    if (gameObject() == nullptr) return;
    m_button = OwnComponent<Engine::Button>();
    m_img = OwnComponent<Engine::RawImage>();
    if (m_button) m_button->onClick.AddListener([this] { OnClick(); });
}

void PlayerChooseLocalPhotoItem::OnDestroy() {
    // The item created this texture itself and destroys it here.
    if (m_texture) Engine::Destroy(m_texture.get(), 0);
}

void PlayerChooseLocalPhotoItem::SetImage(const Engine::Bytes& bytes) {
    // The texture is created once and reused by later calls. It takes its name from m_photoName,
    // so the name has to be set before the first image.
    if (!m_texture) m_texture = Engine::Texture2D::Create(kThumbSize, kThumbSize, m_photoName);
    if (m_texture) m_texture->LoadImage(bytes);
    if (m_img) m_img->SetTexture(m_texture.get());
}

void PlayerChooseLocalPhotoItem::SetSelect(bool select) {
    m_isSlect = select;
    HeroUi::SetActive(m_goSelectFlag.get(), select);
}

void PlayerChooseLocalPhotoItem::OnClick() {
    // A click on the item already selected does nothing, so a choice can be moved but not taken
    // back by clicking.
    if (m_isSlect || m_action.empty()) return;
    for (const auto& action : m_action) action(m_index);
}

void PlayerChooseLocalPhotoUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("ContentBoard/BgRect/ImageTitle/m_btnClose");
    m_tfContent = FindChild("ContentBoard/PhotoRect/Viewport/m_tfContent");
    m_btnCancel = FindChildComponent<Engine::Button>("ContentBoard/Buttom/m_btnCancel");
    m_btnSure = FindChildComponent<Engine::Button>("ContentBoard/Buttom/m_btnSure");
    testPath = Engine::Application::streamingAssetsPath();
}

void PlayerChooseLocalPhotoUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnCancleBtn(); });
    if (m_btnCancel) m_btnCancel->onClick.AddListener([this] { OnCancleBtn(); });
    if (m_btnSure) m_btnSure->onClick.AddListener([this] { OnClickSureBtn(); });
}

void PlayerChooseLocalPhotoUI::OnCreate() { LoadImgRes(); }

void PlayerChooseLocalPhotoUI::LoadImgRes() {
    if (testPath.empty() || !Engine::Files::FolderExists(testPath)) return;
    for (const std::string& name : Engine::Files::ListFiles(testPath)) {
        const std::string path = testPath + "/" + name;
        if (EndsWith(path, ".png") || EndsWith(path, ".jpg")) m_fileNames.push_back(path);
    }
    for (const std::string& path : m_fileNames) {
        const std::string name = ImageLoaderMgr::GetFileNameByPath(path);
        // The thumbnails are shown at most at the upload's own limit.
        std::optional<std::vector<uint8_t>> bytes;
        const std::optional<int64_t> length = Engine::Files::Length(path);
        // The length is checked first so that an oversized file is never read into memory. A file
        // that is too large, unreadable or empty ends the listing at that point.
        if (length && *length <= HeadPhotoUpload::kMaxPhotoBytes) bytes = WukGame::DResources::LoadStreamAsset(name);
        if (!bytes || bytes->empty()) break;
        auto* item = CreateWidgetByType<PlayerChooseLocalPhotoItem>(m_tfContent.get());
        if (item == nullptr) break;
        item->SetPhotoName(name);
        item->SetPath(path);
        // The bytes are used for the thumbnail before the next line moves them into the item.
        item->SetImage(*bytes);
        item->SetImgData(std::move(*bytes));
        // Taken before the push_back below, so the index equals the item's position in the vector,
        // which is what OnSelect compares it with.
        item->SetIndex(static_cast<uint32_t>(playerChooseLocalPhotoItems.size()));
        item->BindEvent([this](uint32_t index) { OnSelect(index); });
        item->SetSelect(false);
        playerChooseLocalPhotoItems.push_back(item);
    }
}

int32_t PlayerChooseLocalPhotoUI::GetSelectIndex() const {
    for (size_t i = 0; i < playerChooseLocalPhotoItems.size(); ++i)
        if (playerChooseLocalPhotoItems[i]->IsSlect()) return static_cast<int32_t>(i);
    return -1;
}

void PlayerChooseLocalPhotoUI::OnSelect(uint32_t index) {
    // Every item is set, not just the clicked one, so at most one stays selected and
    // GetSelectIndex can stop at the first it finds.
    for (size_t i = 0; i < playerChooseLocalPhotoItems.size(); ++i) playerChooseLocalPhotoItems[i]->SetSelect(i == index);
}

void PlayerChooseLocalPhotoUI::OnClickSureBtn() {
    const int32_t selected = GetSelectIndex();
    if (selected < 0) return;
    UploadPhoto(playerChooseLocalPhotoItems[static_cast<size_t>(selected)]->Path());
}

void PlayerChooseLocalPhotoUI::UploadPhoto(const std::string& path) {
    // The answer can arrive after the window is gone. The callback tests this token before it
    // touches any member through this, and an answer that comes too late still goes to ReadAnswer.
    std::weak_ptr<const void> alive = LivenessToken();
    HeadPhotoUpload::Post(path, [this, alive](int32_t result, const std::optional<std::string>& body) {
        if (alive.expired()) {
            HeadPhotoUpload::ReadAnswer(result, body);
            return;
        }
        OnDirLoad(result, body);
    });
}

void PlayerChooseLocalPhotoUI::OnDirLoad(int32_t result, const std::optional<std::string>& response) {
    // The window stays open after a failure, so the player may try again.
    if (HeadPhotoUpload::Read(result, response).accepted) Close();
}

}  // namespace KyvGame
