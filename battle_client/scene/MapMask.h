#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace ResDef {
class MapMaskConfig;
}  // namespace ResDef

namespace KyvGame {

// One timed mask image or UI effect over the battle screen, with its sound, shown a set number of times.
class MapMaskInfoItem : public UIWindowWidget {
public:
    static constexpr int32_t kEndless = 2147483647;
    static constexpr float kFadeStep = 0.02f;

    void ScriptGenerator() override;
    void SetValue(const ::ResDef::MapMaskConfig* maskConfig);
    void OnUpdate() override;
    void PlaySound();
    void StopSound();
    void SetGoActive(bool state);
    // What the masks keep their times and fade on: the unscaled game time when empty. A run that takes
    // pictures sets the battle's own time, so a mask stands the same at a battle frame however many
    // frames the server's answers took around the battle; a fade steps only on updates that moved it.
    static std::function<float()>& Clock();

    Engine::SceneObject* CurGo() const { return m_curGo.get(); }
    int32_t CurLoopCount() const { return m_curLoopCount; }
    int32_t AllLoopCount() const { return m_allLoopCount; }
    bool IsFading() const { return m_isFadeHideGo; }
    float Alpha() const { return m_imgCanvasGroup ? m_imgCanvasGroup->alpha() : 1.0f; }
    uint32_t SoundGId() const { return m_curSoundGId; }

    WukGame::WukImage* m_dimgMask = nullptr;
    Engine::Transform* m_tfEffect = nullptr;

private:
    const ::ResDef::MapMaskConfig* m_mapMaskConfig = nullptr;
    Engine::Ref<Engine::SceneObject> m_curGo;
    bool m_isCreated = false;
    float m_startTime = 0, m_stopTime = 0, m_restartTime = 0, m_curTime = 0;
    float m_lastUpdateTime = 0;
    bool m_updated = false;
    bool m_isFadeHideGo = false;
    bool m_isImageType = false, m_isEffectType = false;
    Engine::CanvasGroup* m_imgCanvasGroup = nullptr;
    int32_t m_allLoopCount = 0, m_curLoopCount = 0;
    uint32_t m_curSoundGId = 0;
};

// The masks of the level map's mask group, over the battle HUD.
class MapLoopMaskWidget : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void SetValue(const std::vector<const ::ResDef::MapMaskConfig*>& maskConfigList);
    const std::vector<MapMaskInfoItem*>& Items() const { return m_maskInfoItemList; }

    Engine::Transform* m_tfInfoList = nullptr;
    Engine::SceneObject* m_itemMapMaskInfo = nullptr;

private:
    std::vector<MapMaskInfoItem*> m_maskInfoItemList;
};

// Hands a map sprite's and its mask sprite's texture rectangles and the mask texture to the map
// sprite shader.
class MapSpriteMask : public Engine::Behaviour {
    ENGINE_OBJECT(MapSpriteMask, Engine::Behaviour)
public:
    static constexpr const char* kShaderName = "Brakka/Map Sprite";
    MapSpriteMask() = default;
    MapSpriteMask(const MapSpriteMask& other) : Engine::Behaviour(other), MaskSprite(other.MaskSprite) {}

    void RefreshMask();
    static void RegisterType();

    Engine::Ref<Engine::Sprite> MaskSprite;

protected:
    void Start() override { RefreshMask(); }
    void Update() override;

private:
    Engine::SpriteRenderer* CacheSR();

    Engine::Vector4 m_defaultVal{0, 0, 1, 1};
    Engine::Ref<Engine::Sprite> m_lastMaskSprite;
    bool m_needRefresh = false;
    Engine::Ref<Engine::Sprite> m_lastSprite;
    Engine::Ref<Engine::SpriteRenderer> m_cacheSR;
};

struct FanSection {
    FanSection(float x0, float y0, float z0, float x1, float y1, float z1) : point0(x0, y0, z0), point1(x1, y1, z1) {}
    Engine::Vector3 point0, point1;
};

struct RectSection {
    explicit RectSection(const std::array<Engine::Vector3, 4>& p)
        : LeftUp(p[0]), RightUp(p[1]), LeftDown(p[2]), RightDown(p[3]) {}
    Engine::Vector3 LeftUp, RightUp, LeftDown, RightDown;
};

// Fills a mesh with a band of quads through pairs of world points, or with one quad.
class CFanMesh {
public:
    bool BuildFan(Engine::SceneObject* obj, const std::vector<FanSection>& sections);
    bool BuildRect(Engine::SceneObject* obj, const RectSection& section);

    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Color> colors;
    std::vector<Engine::Vector2> uv;
    std::vector<int> triangles;
};

}  // namespace KyvGame
