/*
 * Declares a compose window, its material picker and the tile widget that both are built from. The
 * two windows work on one heap-allocated vector of item GIDs: the compose window creates it, and
 * the picker receives it through Init and edits it in place. The list announces no changes, so the
 * picker calls the public RefreshSelectBadge when it closes.
 */
#pragma once

// The badge compose window: three slots of one material and the recipe's result; the material picker
// fills the slots (or the one-key button does), and the compose request sends the material's id.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// The selection, shared by the compose window and its picker (either may close first).
using BadgeComposeSelection = std::shared_ptr<std::vector<uint32_t>>;

// Serves as slot, result and picker tile. The compose window sets just the pictures of its result
// tile, never calling Init on it, so that tile's ItemGID and ItemID stay 0.
class BadgeComposeMaterialItem : public UIEventItem<BadgeComposeMaterialItem> {
public:
    static constexpr const char* kEmptyFrame = "com_board_daojukuang10";
    static constexpr const char* kEmptyIcon = "hz_jia";

    void ScriptGenerator() override;
    void Init(uint32_t itemGID);
    void SetSelect(bool select);
    bool IsSelect() const;
    void SetIcon(const std::string& sprite);
    void SetQuality(const std::string& sprite);
    void BindClick(std::function<void(BadgeComposeMaterialItem*)> action);

    uint32_t ItemGID = 0;
    uint32_t ItemID = 0;
    Engine::Ref<Engine::Image> m_imgQuality, m_imgIcon;
    Engine::Ref<Engine::SceneObject> m_goSelect;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    // Empty until the first BindClick, which uses that to recognise a first binding.
    std::function<void(BadgeComposeMaterialItem*)> m_clickAction;
};

class BadgeComposeUI : public UIWindow {
public:
    static constexpr int32_t kTextNothingToAdd = 21042866;
    // The size of a full selection for the one-key fill, the picker's limit and the compose check.
    // OnCreate lists its three parents by hand, so raising this alone would allow picks that no
    // slot shows.
    static constexpr size_t kSlots = 3;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    void RefreshSelectBadge();
    bool OneKeyAddMaterial();
    void OnClickComposeBtn();
    const BadgeComposeSelection& Selection() const { return m_selectItemGIDList; }
    const std::vector<BadgeComposeMaterialItem*>& Slots() const { return m_badgeMaterialItemList; }
    BadgeComposeMaterialItem* Result() const { return m_composeItem; }

    Engine::Ref<Engine::Transform> m_tfMaterial1, m_tfMaterial2, m_tfMaterial3, m_tfBadge;
    Engine::Ref<Engine::SceneObject> m_itemMaterial;
    Engine::Ref<Engine::Text> m_textTips;
    Engine::Ref<Engine::Button> m_btnAdd, m_btnCompose, m_btnClose;

private:
    void OpenPicker();

    // Created with the window and not replaced afterwards, so the window's methods use it without
    // a null test.
    BadgeComposeSelection m_selectItemGIDList = std::make_shared<std::vector<uint32_t>>();
    // An entry is null where a slot could not be created; check before use.
    std::vector<BadgeComposeMaterialItem*> m_badgeMaterialItemList;
    BadgeComposeMaterialItem* m_composeItem = nullptr;
};

class BadgeComposeSelectMaterialUI : public UIWindow {
public:
    static constexpr int32_t kTextCount = 21041339;
    static constexpr int32_t kTextMixed = 21042865;
    static constexpr int32_t kTextFull = 21042864;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void Init(BadgeComposeSelection selection);
    void OnClickMaterial(BadgeComposeMaterialItem* item);
    void OnConfirm();
    const std::vector<BadgeComposeMaterialItem*>& Materials() const { return m_badgeItems; }

    Engine::Ref<Engine::Transform> m_tfMaterial;
    Engine::Ref<Engine::Text> m_textSelectTips;
    Engine::Ref<Engine::Button> m_btnConfirm, m_btnClose;

private:
    void LoadMaterial();
    void WriteCount();

    // Null until Init, unlike the compose window's own pointer, so the methods that use it test it
    // first.
    BadgeComposeSelection m_selectItemGIDList;
    std::vector<BadgeComposeMaterialItem*> m_badgeItems;
};

}  // namespace KyvGame
