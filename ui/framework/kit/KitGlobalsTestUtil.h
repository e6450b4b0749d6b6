#pragma once

// Test support: returns every static of the widget kit (tables, helpers, pools, registries) to its
// start state, so that each test starts from a fresh kit.

#include "ui/framework/kit/MouseEffectInputMgr.h"
#include "ui/framework/kit/RichTextItem.h"
#include "ui/framework/kit/ScriptTextConfigMgr.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/kit/UIClipEffectMgr.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "ui/framework/kit/UiEffectPool.h"
#include "ui/framework/kit/WukText.h"

namespace WukGame {

inline void ResetKitGlobals() {
    RichTextCfgHelper::Reset();
    WukText::ResetTables();
    UIButton::ClearPlaySoundActions();
    UIButtonSound::ClearPlaySoundActions();
    UISpriteHelper::Reset();
    UIImageEffect::ResetMats();
    UIClipEffectMgr::Reset();
    UIEffectHelper::Reset();
    UIEffectHooks::Reset();
    KyvGame::MouseEffectInputMgr::Reset();
    KyvGame::ScriptTextConfigMgr::Reset();
    UiEffectListPool<Engine::UIVertex>::Pool().Clear();
}

}  // namespace WukGame
