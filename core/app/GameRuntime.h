#pragma once

#include <string>

namespace KyvGame {

// The run mode of the game logic.
class GameRuntime {
public:
    static bool IsSkillEditor() { return m_isSkillEditor; }
    // Skill-editor mode exists only inside the editor: the value is kept together with the cached
    // editor flag of WukPlatform.
    static void SetIsSkillEditor(bool value);

private:
    static inline bool m_isSkillEditor = false;
};

// Device capability queries.
class GameSystemInfo {
public:
    // Asked once, then cached: multiple render targets need shader level 30 and two targets, and then
    // follow the device's instancing support.
    static bool IsSupportMRT();
    static bool IsSupportsInstancing();
    static bool IsSupportBlur();

private:
    static inline bool mIsSupportMRT = false;
    static inline bool mIsSupportMRTValid = false;
};

// A render layer's engine index, looked up once by name.
class LayerCache {
public:
    explicit LayerCache(std::string name);
    const std::string& Name() const { return m_name; }
    int LayerId;

private:
    std::string m_name;
};

// The render layers the game uses, resolved when first used.
class GameLayer {
public:
    static int DefaultLayer();
    static int EffectLayer();
    static int ActorAtkLayer();
    static int UIActorLayer();

private:
    struct Caches;
    static const Caches& Get();
};

}  // namespace KyvGame
