#pragma once

// The emoji page: the collection of emoji (owned first), the in-use slots, and the unlock and wear
// buttons of a tapped emoji; an emoji is put in use by tapping a slot or dragging it onto one. The
// page keeps no data: the role's emoji data and the two requests are the emoji module's.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace ResDef {
class EmojiConfig;
}  // namespace ResDef

namespace KyvGame {

class EmojiDataMgr;

struct EmojiPageHooks {
    // The sound of an emoji on the audio manager's single emoji channel.
    static inline std::function<void(int32_t soundId)> playEmojiSound;
};

// The animated emoji icon: its still sprite, then its frames on a loop timer while it plays.
class HeroEmojiItem : public UIWindowWidget {
public:
    HeroEmojiItem();
    void ScriptGenerator() override;
    void OnCreate() override;
    void UpdateItem(uint32_t emojiID);
    void PlayEmoji(bool isLoop, bool playAudio);
    void SetGray(bool gray);

    uint32_t EmojiID() const { return m_emojiID; }
    bool IsPlaying() const { return m_bPlay; }
    uint8_t CurFrame() const { return m_curFrame; }
    float FrameInterval() const { return m_emojiUpdateTime; }

    Engine::Ref<Engine::Image> m_imgIcon;

private:
    void Tick();
    void ShowFrame();

    uint32_t m_emojiID = 0;
    ScopedGameTimer m_waitTimeTick;
    float m_emojiUpdateTime = 0;
    std::map<uint8_t, std::string> m_iconNameDic;
    uint8_t m_curFrame = 1;
    bool m_bPlay = false;
    bool m_bLoop = false;
    const ResDef::EmojiConfig* emojiCfg = nullptr;
};

class HeroEmojiPage;

// One cell of the collection.
class HeroEmojiPageItem : public UIEventItem<HeroEmojiPageItem> {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void UpdateItem(uint32_t emojiID);
    void ShowBtn();
    void HideBtn();
    void UpdateAnimation();
    void OnClickUnlock();
    void OnClickWear();

    uint32_t EmojiId() const { return m_emojiID; }
    bool IsShowBtn() const { return m_bShowBtn; }
    bool HasEmoji() const { return m_bHasEmoji; }
    HeroEmojiItem* Icon() const { return m_emojiItem; }

    Engine::Ref<Engine::SceneObject> m_goOpen;
    Engine::Ref<Engine::Button> m_btnUnlock, m_btnWear;
    Engine::Ref<Engine::Image> m_imgCost;
    Engine::Ref<Engine::Text> m_textCost;
    Engine::Ref<Engine::Transform> m_tfIconNode;

private:
    uint32_t m_emojiID = 0;
    bool m_bHasEmoji = false;
    bool m_bShowBtn = false;
    bool m_bDontBuyEmoji = false;
    HeroEmojiItem* m_emojiItem = nullptr;
};

// One row of five cells.
class HeroEmojiPageGroupItem : public UIEventItem<HeroEmojiPageGroupItem> {
public:
    static constexpr int kGroupMaxItemCnt = 5;
    void ScriptGenerator() override;
    void OnCreate() override;
    void UpdateItem(int index, uint32_t emojiID);
    const std::vector<HeroEmojiPageItem*>& Cells() const { return m_emojiList; }

    Engine::Ref<Engine::SceneObject> m_itemPageItem;

private:
    std::vector<HeroEmojiPageItem*> m_emojiList;
};

// One in-use slot.
class HeroEmojiPageUseItem : public UIEventItem<HeroEmojiPageUseItem> {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void UpdateItem(uint32_t emojiID);
    void PlayEmoji();
    HeroEmojiItem* Icon() const { return m_emojiItem; }

    Engine::Ref<Engine::Transform> m_goItemParent;

private:
    HeroEmojiItem* m_emojiItem = nullptr;
};

// The emoji following the finger while it is placed.
class HeroEmojiPageDragItem : public UIEventItem<HeroEmojiPageDragItem> {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void UpdateItem(uint32_t emojiID);
    void ShowRaycastBox(bool show);
    HeroEmojiItem* Icon() const { return m_emojiItem; }

    Engine::Ref<Engine::SceneObject> m_goRaycastBox;

private:
    HeroEmojiItem* m_emojiItem = nullptr;
};

class HeroEmojiPage : public ChildPageBase {
public:
    static constexpr int32_t kTextTab = 20180002;
    static constexpr int32_t kTextBuyTitle = 20250003;
    static constexpr int32_t kTextBuyContent = 20250004;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshCurrentChildPage() override;

    void UpdatePage();
    void UpdateEquip();
    void ResetClickPage();
    void ShowEquipEmoji(uint32_t emojiID);
    void HideEquipEmoji();
    void OnClickUseItem(HeroEmojiPageUseItem* slot);
    void ReplaceSlot(size_t index);
    void OnBeginDrag(Engine::PointerEventData& data);
    void OnDrag(Engine::PointerEventData& data);
    void OnEndDrag(Engine::PointerEventData& data);

    // The collection's emoji in shown order (owned first, then by id).
    static std::vector<uint32_t> ListedEmoji(const EmojiDataMgr& data);

    const std::vector<HeroEmojiPageGroupItem*>& Rows() const { return m_allEmojiList; }
    const std::vector<HeroEmojiPageUseItem*>& Slots() const { return m_equipEmojiList; }
    HeroEmojiPageDragItem* DragItem() const { return m_dragItem; }
    bool IsPlacing() const { return m_bShowEquipEmoji; }
    uint32_t PlacingEmoji() const { return m_equipEmojiID; }

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> m_tfUseEmoji, m_tfAllEmoji, m_allPart, m_rectDrag;
    Engine::Ref<Engine::SceneObject> m_itemEmojiGroup, m_itemEmoji, m_itemDrag;
    Engine::Ref<Engine::Button> m_btnCloseDrag;

private:
    Engine::Vector3 PointerToLocal(const Engine::PointerEventData& data) const;

    std::vector<HeroEmojiPageGroupItem*> m_allEmojiList;
    std::vector<HeroEmojiPageUseItem*> m_equipEmojiList;
    HeroEmojiPageDragItem* m_dragItem = nullptr;
    bool m_bShowEquipEmoji = false;
    uint32_t m_equipEmojiID = 0;
    EmojiDataMgr* m_myDataMgr = nullptr;
};

}  // namespace KyvGame
