/*
 * Runs the timed masks over the battle screen, hands mask textures to the map sprite shader and
 * fills meshes from world points. MapLoopMaskWidget makes one MapMaskInfoItem per config, and
 * SetValue turns each config into absolute times that OnUpdate compares with a clock shared by all
 * items. MapSpriteMask polls its two sprites and rewrites the material only when one has changed.
 * CFanMesh moves points into the object's local space and writes into the filter's shared mesh,
 * keeping its arrays between builds.
 */
#include "battle_client/scene/MapMask.h"

#include "battle_client/audio/AudioSys.h"
#include "config/schema/Map.h"
#include "core/app/GameTime.h"
#include "engine/Fields.h"
#include "engine/Material.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {
// Accepts null, so an effect that hasn't loaded yet can be switched on or off without a check at
// the caller.
void SetObjectActive(Engine::SceneObject* go, bool active) {
    if (go) go->SetActive(active);
}

float MaskNow() {
    const std::function<float()>& clock = MapMaskInfoItem::Clock();
    return clock ? clock() : GameTime::unscaledTime;
}
}  // namespace

// Returns a reference to one static function, so assigning to it changes the time source for every
// item, and an empty function restores the default.
std::function<float()>& MapMaskInfoItem::Clock() {
    static std::function<float()> clock;
    return clock;
}

void MapMaskInfoItem::ScriptGenerator() {
    m_dimgMask = FindChildComponent<WukGame::WukImage>("m_dimgMask");
    m_tfEffect = FindChild("m_tfEffect");
    m_imgCanvasGroup = m_dimgMask ? m_dimgMask->GetComponent<Engine::CanvasGroup>() : nullptr;
    // Fading works through a CanvasGroup, so one is added when the template's image has none.
    if (m_dimgMask && !m_imgCanvasGroup) m_imgCanvasGroup = m_dimgMask->sceneObject()->AddComponent<Engine::CanvasGroup>();
}

// Keeps the pointer, so the config must outlive its use here. A null config ends the showings,
// though a fade already running still finishes. With now 10, StartTime 0.5, KeepTime 1 and
// IntervalTime 2, the item starts at 10.5, stops at 11.5 and restarts at 13.5.
void MapMaskInfoItem::SetValue(const ResDef::MapMaskConfig* maskConfig) {
    m_mapMaskConfig = maskConfig;
    if (!maskConfig) return;
    const float now = MaskNow();
    m_startTime = now + maskConfig->StartTime;
    m_stopTime = m_startTime + maskConfig->KeepTime;
    m_restartTime = m_stopTime + maskConfig->IntervalTime;
    m_isImageType = maskConfig->MaskType == static_cast<uint8_t>(ResDef::MapMaskType::Image);
    m_isEffectType = maskConfig->MaskType == static_cast<uint8_t>(ResDef::MapMaskType::Effect);
    // Zero loops means endless. Larger counts are capped before the cast, so they can't turn
    // negative as int32_t.
    m_allLoopCount = maskConfig->MaskLoopCount == 0 ? kEndless : static_cast<int32_t>(std::min<uint32_t>(maskConfig->MaskLoopCount, kEndless));
    m_curLoopCount = 0;
    m_isCreated = false;
}

void MapMaskInfoItem::SetGoActive(bool state) { SetObjectActive(m_curGo.get(), state); }

// An AudioID of 0 means a silent mask; otherwise the returned id is kept so that StopSound can end
// this very sound.
void MapMaskInfoItem::PlaySound() {
    if (m_mapMaskConfig && m_mapMaskConfig->AudioID != 0) {
        m_curSoundGId = AudioSys::GameMgr().Play2DSoundEffect(static_cast<int32_t>(m_mapMaskConfig->AudioID));
    }
}

void MapMaskInfoItem::StopSound() { AudioSys::GameMgr().StopAudioClip(m_curSoundGId); }

// Advances the fade, then takes at most one step of the cycle: first showing, stop or restart.
// Each new time is counted from now, so a late frame shifts the rest of the cycle instead of
// shortening it.
void MapMaskInfoItem::OnUpdate() {
    const float now = MaskNow();
    // The first update counts as moved, because there is no earlier time to compare with.
    const bool moved = !m_updated || now != m_lastUpdateTime;
    m_updated = true;
    m_lastUpdateTime = now;
    // Runs ahead of the loop check below, so the last showing can still fade out after the count
    // is used up.
    if (m_isFadeHideGo && m_imgCanvasGroup && moved) {
        const float alpha = m_imgCanvasGroup->alpha() - kFadeStep;
        if (alpha <= 0) {
            m_imgCanvasGroup->SetAlpha(0);
            m_isFadeHideGo = false;
        } else {
            m_imgCanvasGroup->SetAlpha(alpha);
        }
    }
    if (!m_mapMaskConfig || m_curLoopCount >= m_allLoopCount) return;
    m_curTime = now;
    if (!m_isCreated && now >= m_startTime) {
        // Set before the load is requested, so the updates that pass while it is pending don't
        // request it again.
        m_isCreated = true;
        if (m_isEffectType) {
            if (m_dimgMask) m_dimgMask->sceneObject()->SetActive(false);
            if (!m_curGo) {
                CreateUIEffectAsync(m_mapMaskConfig->MaskRes, m_tfEffect, [this](WukGame::UIEffectGo* effect) {
                    Engine::SceneObject* go = effect ? effect->m_GoObj() : nullptr;
                    // A failed load leaves m_curGo null; the timing goes on and SetGoActive does
                    // nothing.
                    if (!go) return;
                    m_curGo = go;
                    go->SetActive(true);
                });
            } else {
                SetGoActive(true);
            }
        } else if (m_isImageType && m_dimgMask) {
            WukGame::UISpriteHelper::Instance().SetSprite(m_dimgMask, m_mapMaskConfig->MaskRes, false);
            m_curGo = m_dimgMask->sceneObject();
            SetGoActive(true);
        }
        PlaySound();
    } else if (now >= m_stopTime) {
        // An image fades out over later updates and its object stays active, while an effect is
        // switched off at once.
        if (m_isImageType) {
            m_isFadeHideGo = true;
        } else {
            SetGoActive(false);
        }
        // Moves the stop time past the restart time, or this branch would run again and block the
        // restart. Stopping at 11.5 with KeepTime 1 and IntervalTime 2 gives 14.5, while the
        // restart is due at 13.5.
        m_stopTime = now + m_mapMaskConfig->IntervalTime + m_mapMaskConfig->KeepTime;
        // A showing counts when it ends; reaching the limit makes the check above return, so no
        // restart follows.
        ++m_curLoopCount;
        StopSound();
    } else if (now >= m_restartTime) {
        // An unfinished fade is cancelled first, or it would go on lowering the alpha that is
        // restored here.
        m_isFadeHideGo = false;
        if (m_imgCanvasGroup) m_imgCanvasGroup->SetAlpha(1);
        SetGoActive(true);
        m_stopTime = now + m_mapMaskConfig->KeepTime;
        m_restartTime = m_stopTime + m_mapMaskConfig->IntervalTime;
        PlaySound();
    }
}

void MapLoopMaskWidget::ScriptGenerator() {
    m_tfInfoList = FindChild("m_tfInfoList");
    Engine::Transform* item = FindChild("m_tfInfoList/m_itemMapMaskInfo");
    m_itemMapMaskInfo = item ? item->sceneObject() : nullptr;
}

// The template is only copied from, so it stays hidden itself.
void MapLoopMaskWidget::OnCreate() { SetObjectActive(m_itemMapMaskInfo, false); }

// Fits the number of items to the list, then starts each one's times anew. The loop checks both
// sizes in case fewer items were made than asked for.
void MapLoopMaskWidget::SetValue(const std::vector<const ResDef::MapMaskConfig*>& maskConfigList) {
    AdjustIconNum(&m_maskInfoItemList, static_cast<int>(maskConfigList.size()), m_tfInfoList, m_itemMapMaskInfo);
    for (size_t i = 0; i < m_maskInfoItemList.size() && i < maskConfigList.size(); ++i) {
        if (m_maskInfoItemList[i]) m_maskInfoItemList[i]->SetValue(maskConfigList[i]);
    }
}

void MapSpriteMask::RegisterType() { Engine::RegisterType<MapSpriteMask>("KyvGame.MapSpriteMask"); }

// Keeps looking on each call until a renderer is found, then returns the cached one.
Engine::SpriteRenderer* MapSpriteMask::CacheSR() {
    if (!m_cacheSR) m_cacheSR = GetComponent<Engine::SpriteRenderer>();
    return m_cacheSR.get();
}

void MapSpriteMask::RefreshMask() {
    Engine::SpriteRenderer* renderer = CacheSR();
    Engine::Material* shared = renderer ? renderer->sharedMaterial() : nullptr;
    // Checked on the shared material before material() is asked for, so renderers with other
    // shaders are left alone.
    if (!shared || !shared->shader() || shared->shader()->name() != kShaderName) return;
    Engine::Material* material = renderer->material();
    if (!material) return;
    // Turns two corners into corner and size: (0.25, 0.5, 0.75, 1) becomes (0.25, 0.5, 0.5, 0.5).
    // Without a sprite the default covers the whole texture.
    auto uvAndSize = [this](const Engine::Sprite* sprite) {
        const Engine::Vector4 uv = sprite ? sprite->outerUV() : m_defaultVal;
        return Engine::Vector4(uv.x, uv.y, uv.z - uv.x, uv.w - uv.y);
    };
    material->SetVector("_SpriteUVAndWH", uvAndSize(dynamic_cast<Engine::Sprite*>(renderer->sprite())));
    Engine::Sprite* mask = MaskSprite.get();
    material->SetVector("_MaskUVAndWH", uvAndSize(mask));
    // Without a mask a white texture is set, which also replaces the one from an earlier mask.
    material->SetTexture("_MaskTex", mask && mask->texture() ? static_cast<Engine::Object*>(mask->texture())
                                                             : Engine::Texture2D::whiteTexture());
}

void MapSpriteMask::Update() {
    m_needRefresh = false;
    if (MaskSprite.get() != m_lastMaskSprite.get()) {
        m_lastMaskSprite = MaskSprite.get();
        m_needRefresh = true;
    }
    Engine::SpriteRenderer* renderer = CacheSR();
    auto* sprite = renderer ? dynamic_cast<Engine::Sprite*>(renderer->sprite()) : nullptr;
    // A changed sprite refreshes the mask values as well, so when both change in one frame
    // RefreshMask still runs once.
    if (renderer && sprite != m_lastSprite.get()) {
        m_lastSprite = sprite;
        RefreshMask();
    } else if (m_needRefresh) {
        RefreshMask();
    }
}

// Builds n - 1 quads between n sections and returns false, leaving the mesh untouched, for fewer
// than two sections or when there is no object, filter or mesh. Neighbouring quads share vertices:
// five sections give 10 vertices and 24 indices.
bool CFanMesh::BuildFan(Engine::SceneObject* obj, const std::vector<FanSection>& sections) {
    if (sections.size() < 2 || !obj) return false;
    auto* filter = obj->GetComponent<Engine::MeshFilter>();
    Engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return false;
    mesh->Clear();
    const size_t n = sections.size();
    if (vertices.size() != 2 * n) vertices.assign(2 * n, Engine::Vector3());
    if (colors.size() != 2 * n) colors.assign(2 * n, Engine::Color());
    if (uv.size() != 2 * n) uv.assign(2 * n, Engine::Vector2());
    if (triangles.size() != 6 * n - 6) triangles.assign(6 * n - 6, 0);
    const Engine::Matrix4x4 m = obj->transform()->worldToLocalMatrix();
    for (size_t i = 0; i < n; ++i) {
        // Runs from 0 to 1 along the band, in steps of 0.25 for five sections; the check for two
        // sections keeps the divisor above zero.
        const float u = static_cast<float>(i) / static_cast<float>(n - 1);
        // Even vertices hold point1 and odd ones point0; the triangles below rely on this order.
        vertices[2 * i] = m.MultiplyPoint3x4(sections[i].point1);
        vertices[2 * i + 1] = m.MultiplyPoint3x4(sections[i].point0);
        uv[2 * i] = Engine::Vector2(u, 0);
        uv[2 * i + 1] = Engine::Vector2(u, 1);
        colors[2 * i] = colors[2 * i + 1] = Engine::Color(1, 1, 1, 1);
    }
    for (size_t q = 0; q + 1 < n; ++q) {
        // Quad q uses vertices 2q to 2q + 3, so quad 1 gives 2, 3, 4 and 4, 3, 5, with both
        // triangles wound the same way.
        const int v = static_cast<int>(2 * q);
        const size_t t = 6 * q;
        triangles[t] = v;
        triangles[t + 1] = v + 1;
        triangles[t + 2] = v + 2;
        triangles[t + 3] = v + 2;
        triangles[t + 4] = v + 1;
        triangles[t + 5] = v + 3;
    }
    mesh->SetVertices(vertices);
    mesh->SetColors(colors);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return true;
}

bool CFanMesh::BuildRect(Engine::SceneObject* obj, const RectSection& section) {
    auto* filter = obj ? obj->GetComponent<Engine::MeshFilter>() : nullptr;
    Engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return false;
    const Engine::Matrix4x4 m = obj->transform()->worldToLocalMatrix();
    mesh->Clear();
    // The order is left down, right down, left up, right up, unlike RectSection's own; the uv and
    // triangle lists follow it.
    vertices = {m.MultiplyPoint3x4(section.LeftDown), m.MultiplyPoint3x4(section.RightDown),
                m.MultiplyPoint3x4(section.LeftUp), m.MultiplyPoint3x4(section.RightUp)};
    uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    triangles = {0, 1, 2, 1, 3, 2};
    mesh->SetVertices(vertices);
    // The quad's own four colours: the last band's colours fit only a band of two sections.
    mesh->SetColors(std::vector<Engine::Color>(4, Engine::Color(1, 1, 1, 1)));
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return true;
}

}  // namespace KyvGame
