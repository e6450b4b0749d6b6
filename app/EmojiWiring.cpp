/*
 * Connects the emoji table, page, slot widget and sound to the hooks that the common widgets, the
 * profile and the hero window call. Install assigns the hooks, and the table and sound managers
 * are looked up when a hook is called. A slot is handed out behind a small adapter that does not
 * own the widget, so the adapter may outlive it.
 */
#include "app/EmojiWiring.h"

#include <memory>

#include "battle_client/audio/AudioMgr.h"
#include "battle_client/audio/AudioSys.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/profile/emoji/EmojiDataMgr.h"
#include "features/profile/emoji/HeroEmojiPage.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/HeroItemIcon.h"
#include "ui/common/PlayerDetailUI.h"

namespace KyvGame {

namespace {

// The common widgets' view of the emoji slot.
class EmojiUseItemOf final : public IEmojiUseItem {
public:
    explicit EmojiUseItemOf(HeroEmojiPageUseItem* item) : m_item(item), m_alive(item->LivenessToken()) {}
    void UpdateItem(uint32_t emojiId) override {
        if (HeroEmojiPageUseItem* item = Live()) item->UpdateItem(emojiId);
    }
    UIWindowBase* Widget() const override { return Live(); }

private:
    // The token is tested first, so a widget already freed is not touched; IsDestroyed then covers
    // one destroyed but still in memory. Null turns UpdateItem into a no-op.
    HeroEmojiPageUseItem* Live() const { return m_alive.expired() || m_item->IsDestroyed() ? nullptr : m_item; }

    HeroEmojiPageUseItem* m_item;
    std::weak_ptr<const void> m_alive;
};

}  // namespace

void EmojiWiring::Install() {
    EmojiUseItem::create = [](UIWindowBase& owner, Engine::Transform* parent,
                              Engine::SceneObject* tmpl) -> std::unique_ptr<IEmojiUseItem> {
        HeroEmojiPageUseItem* item = owner.CreateWidgetByTemplate<HeroEmojiPageUseItem>(tmpl, parent, true);
        // The adapter's constructor reads the widget's token, so a failed creation must give null
        // here.
        return item ? std::make_unique<EmojiUseItemOf>(item) : nullptr;
    };
    CommonUiHooks::emojiConfig = [](uint32_t id) { return EmojiConfigMgr::Instance().GetEmojiCfg(id); };
    ProfileHooks::emojiConfigCount = [] { return EmojiConfigMgr::Instance().GetEmojiCfgList().size(); };
    HeroScreenHooks::BindEmojiPage = [](SwitchPageMgr& switcher, int tabId) { switcher.BindChildPage<HeroEmojiPage>(tabId, HeroEmojiPage::kTextTab); };
    EmojiPageHooks::playEmojiSound = [](int32_t soundId) { AudioSys::GameMgr().PlaySingleUISoundEffect(SingleAudioType::Emoji, soundId); };
}

}  // namespace KyvGame
