#include "app/EmojiWiring.h"

#include "battle_client/audio/AudioMgr.h"
#include "battle_client/audio/AudioSys.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/profile/emoji/EmojiDataMgr.h"
#include "features/profile/emoji/HeroEmojiPage.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/PlayerDetailUI.h"

namespace KyvGame {

void EmojiWiring::Install() {
    PlayerDataHooks::UpdateEmojiData = [](const net::CSNotifyEmojiData& data) { EmojiNetMgr::Instance().MainData().UpdateEmojiData(data); };
    PlayerDataHooks::UpdateUsingEmojiData = [](const net::CSNotifyUsingEmojiData& data) { EmojiNetMgr::Instance().MainData().UpdateUsingData(data); };
    CommonUiHooks::emojiConfig = [](uint32_t id) { return EmojiConfigMgr::Instance().GetEmojiCfg(id); };
    ProfileHooks::emojiConfigCount = [] { return EmojiConfigMgr::Instance().GetEmojiCfgList().size(); };
    HeroScreenHooks::BindEmojiPage = [](SwitchPageMgr& switcher, int tabId) { switcher.BindChildPage<HeroEmojiPage>(tabId, HeroEmojiPage::kTextTab); };
    EmojiPageHooks::playEmojiSound = [](int32_t soundId) { AudioSys::GameMgr().PlaySingleUISoundEffect(SingleAudioType::Emoji, soundId); };
}

}  // namespace KyvGame
