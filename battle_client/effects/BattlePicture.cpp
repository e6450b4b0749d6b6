/*
 * Draws a running battle as a flat sketch into an image: scroll strips, effects, bullets, drops,
 * and actors with health bars and names. Every world point goes through WorldView, which pairs the
 * battle camera with the image's size. PlaceActors works out where each actor's shape, bar and
 * edge tick go; Draw paints from that, and ActorMarks returns the same marks without painting.
 * Draw fills the whole image first, so DrawFloatingTexts has to come after it. Without actors or a
 * camera nothing is drawn.
 */
#include "battle_client/effects/BattlePicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/ActorStatusBars.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/effects/BulletVisuals.h"
#include "battle_client/effects/DropItems.h"
#include "battle_client/effects/EffectSys.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/scene/ScrollScene.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Monster.h"
#include "engine/SceneObject.h"
#include "engine/media/Camera.h"
#include "engine/render/Sketch.h"

namespace KyvGame::BattlePicture {

namespace {

using Engine::Color;
namespace Sketch = Engine::Sketch;

constexpr int kHpBarWidth = 36, kHpBarHeight = 5, kNameSize = 10;
constexpr float kOffViewRadius = 6;

// Maps world points to image pixels. The camera pointer may be null after ViewOf, so callers test
// it before they use the view.
struct WorldView {
    const Engine::Camera* camera = nullptr;
    float width = 0, height = 0;
    // The world point on the picture; false behind the camera or far off.
    bool Place(Engine::Vector3 world, float& x, float& y) const {
        Engine::Vector3 s = camera->WorldToScreenPoint(world);
        // A perspective camera also gives coordinates for points behind it, which would land on
        // the picture mirrored. An orthographic view has no such case.
        if (!camera->orthographic() && s.z <= 0) return false;
        // Screen y grows upwards and image rows downwards: in an image 600 high, a screen y of 100
        // becomes row 500.
        x = s.x, y = height - s.y;
        // The bound keeps later rounding to int in range, and a NaN fails the comparison too. On
        // false, x and y may already be overwritten, so they count only when true is returned.
        return std::fabs(x) < 1e6f && std::fabs(y) < 1e6f;
    }
    // Pixels across one world unit at the point, within sensible bounds.
    float Scale(Engine::Vector3 world) const {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Measures the distance between the point and its neighbour one unit along x. If either
        // cannot be placed, 20 pixels stand in for it.
        if (!Place(world, x0, y0) || !Place(world + Engine::Vector3(1, 0, 0), x1, y1)) return 20;
        return std::clamp(std::hypot(x1 - x0, y1 - y0), 4.0f, 200.0f);
    }
};

bool BattleOn() { return ActorManager::HasInstance() && !ActorManager::Instance().GetAllActor().empty(); }

const Engine::Camera* BattleCamera() {
    CameraMgr* mgr = CameraMgr::Battle();
    const Engine::Camera* cam = mgr ? mgr->Cam() : nullptr;
    // Falls back to the engine's main camera when the battle camera manager or its camera is
    // missing; the result can still be null.
    return cam ? cam : Engine::Camera::main();
}

void CentredLabel(Engine::RgbaImage& target, const std::string& text, float x, int y, Color colour) {
    int w = Sketch::LabelWidth(text, kNameSize);
    // x is the middle of the text, and half the measured width is taken off to get the left edge
    // where drawing starts.
    Sketch::DrawLabel(target, text, static_cast<int>(std::lround(x)) - w / 2, y, kNameSize, colour, true);
}

void DrawStrips(Engine::RgbaImage& target, const WorldView& view) {
    static const Color kStripTones[4] = {{0.35f, 0.45f, 0.30f, 0.75f}, {0.40f, 0.33f, 0.25f, 0.75f},
                                         {0.30f, 0.35f, 0.45f, 0.75f}, {0.30f, 0.35f, 0.45f, 0.75f}};
    // The kind is both the strip's index in the level builder and the index of its tone. Kinds 2
    // and 3 are the sides and share one colour.
    for (int32_t kind = 0; kind < 4; ++kind) {
        const ScrollSceneSysBase* strip = BattleSys::Instance().LevelBuilderObj().ScrollScene(kind);
        if (!strip) continue;
        for (const auto& copy : strip->Copies()) {
            const Engine::SceneObject* go = copy ? copy->Go() : nullptr;
            if (!go || !go->activeInHierarchy()) continue;
            Engine::Vector3 at = go->transform()->position();
            float x = 0, y = 0;
            if (!view.Place(at, x, y)) continue;
            // A band across the copy's span of the strip: wide for the top and bottom strips, tall for the sides.
            const bool side = kind >= 2;
            float unit = view.Scale(at);
            // At 20 pixels a unit, half is 50 and thick is 16, so a top strip's band is 100 by 32.
            // At the smallest scale of 4, thick would round to 3 and is raised to 12.
            int half = static_cast<int>(std::lround(unit * 2.5f)), thick = std::max(12, static_cast<int>(std::lround(unit * 0.8f)));
            int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
            int x0 = side ? cx - thick : cx - half, x1 = side ? cx + thick : cx + half;
            int y0 = side ? cy - half : cy - thick, y1 = side ? cy + half : cy + thick;
            Sketch::FillRect(target, x0, y0, x1, y1, kStripTones[kind]);
            Sketch::StrokeRect(target, x0, y0, x1, y1, {0.1f, 0.1f, 0.1f, 0.6f});
            Sketch::DrawLabel(target, go->name(), x0 + 3, y0 + 3, kNameSize, {0.95f, 0.95f, 0.9f, 1}, true, x1 - 2);
        }
    }
}

void DrawMarks(Engine::RgbaImage& target, const WorldView& view) {
    float x = 0, y = 0;
    if (EffectSys::HasInstance())
        for (const EffectObject* effect : EffectSys::Instance().AllEffects()) {
            // Effects being destroyed, hidden or without a transform have no place to be marked.
            if (!effect || effect->IsDestroy() || !effect->IsVisible() || !effect->Trans()) continue;
            if (view.Place(effect->Trans()->position(), x, y)) {
                Sketch::FillEllipse(target, x, y, 4, 4, {0.3f, 0.9f, 1.0f, 0.55f});
                Sketch::FillEllipse(target, x, y, 1.5f, 1.5f, {1, 1, 1, 0.9f});
            }
        }
    for (const auto& bullet : BulletVisualFactory::Instance().Live()) {
        if (!bullet) continue;
        // One bullet visual can own several objects, and each active one gets its own dot.
        for (const auto& go : bullet->BulletGos())
            if (go && go->activeInHierarchy() && view.Place(go->transform()->position(), x, y))
                Sketch::FillEllipse(target, x, y, 3, 3, {1.0f, 0.65f, 0.1f, 1});
    }
    if (DropItemMgr::HasInstance())
        if (const auto* drops = DropItemMgr::Instance().GetAllDropItem())
            for (const DropItemVisual* drop : *drops)
                if (drop && view.Place(drop->GetPostion(), x, y)) {
                    int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
                    Sketch::FillRect(target, cx - 4, cy - 4, cx + 4, cy + 4, {1.0f, 0.85f, 0.2f, 1});
                    Sketch::StrokeRect(target, cx - 4, cy - 4, cx + 4, cy + 4, {0.4f, 0.3f, 0, 1});
                }
}

// An actor together with its computed place on the picture. The actor pointer is borrowed from the
// actor manager, so this is meant for use within one drawing pass and not for keeping.
struct Placed {
    const GameActor* actor;
    ActorMark mark;
    int tick[4] = {};  // off the view: the edge's tick, x0 y0 x1 y1
};

std::vector<Placed> PlaceActors(const WorldView& view) {
    std::vector<Placed> out;
    for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
        if (GameActor::IsNull(actor)) continue;
        Engine::Vector3 at = actor->Position();
        Placed p{actor, {}};
        // An actor that cannot be projected is left out altogether; only one with a usable point
        // outside the image is moved to the edge.
        if (!view.Place(at, p.mark.x, p.mark.y)) continue;
        p.mark.actorId = id;
        // At 20 pixels a unit the radius is 9. The limits of 5 and 40 keep distant actors visible
        // and close ones from filling the picture.
        p.mark.radius = std::clamp(view.Scale(at) * 0.45f, 5.0f, 40.0f);
        // Room for the shape, its bar and its name between the foot and the edge.
        const float top = 2 * kOffViewRadius + kHpBarHeight + kNameSize + 10, side = kHpBarWidth / 2 + 2;
        if (p.mark.x < 0 || p.mark.y < 0 || p.mark.x >= view.width || p.mark.y >= view.height) {
            // The true position is kept aside, because the mark is about to be clamped and the
            // choice of edge below needs to know where the actor really is.
            const float x = p.mark.x, y = p.mark.y;
            p.mark.offView = true;
            p.mark.radius = kOffViewRadius;
            // The side margin is 20 and the top margin 37. The name starts 34 pixels above the
            // foot, so at the top edge it still fits with 3 to spare.
            p.mark.x = std::clamp(x, side, view.width - side);
            p.mark.y = std::clamp(y, top, view.height - 2);
            const int cx = static_cast<int>(std::lround(p.mark.x)), cy = static_cast<int>(std::lround(p.mark.y - kOffViewRadius));
            const int w = static_cast<int>(view.width), h = static_cast<int>(view.height);
            // Above and below are tested first, so an actor beyond a corner gets its tick on the
            // top or bottom edge. With x at -50 and y at -20, the tick spans 12 to 28 across and
            // rows 0 to 3.
            if (y < 0)
                p.tick[0] = cx - 8, p.tick[1] = 0, p.tick[2] = cx + 8, p.tick[3] = 3;
            else if (y >= view.height)
                p.tick[0] = cx - 8, p.tick[1] = h - 3, p.tick[2] = cx + 8, p.tick[3] = h;
            else if (x < 0)
                p.tick[0] = 0, p.tick[1] = cy - 8, p.tick[2] = 3, p.tick[3] = cy + 8;
            else
                p.tick[0] = w - 3, p.tick[1] = cy - 8, p.tick[2] = w, p.tick[3] = cy + 8;
        }
        const BattleCore::ActorEntity* entity = actor->BindEntity;
        // Without an entity or its data the mark keeps its default ratio.
        if (entity && entity->ActorDataCmpt()) p.mark.hpRatio = HpRatio(entity->ActorData_().HP(), entity->ActorData_().MaxHp());
        int cx = static_cast<int>(std::lround(p.mark.x));
        p.mark.barX0 = cx - kHpBarWidth / 2, p.mark.barX1 = p.mark.barX0 + kHpBarWidth;
        // The bar sits 4 pixels above the shape, which is two radii tall. With the foot at row 200
        // and a radius of 9, it covers rows 173 to 178.
        p.mark.barY0 = static_cast<int>(std::lround(p.mark.y - 2 * p.mark.radius)) - 4 - kHpBarHeight, p.mark.barY1 = p.mark.barY0 + kHpBarHeight;
        out.push_back(p);
    }
    return out;
}

}  // namespace

// The name comes from the hero or monster configuration by the actor's type. If that gives nothing
// the actor's own name is used, and after that the id, such as #1011, so the label is not empty.
std::string ActorLabel(const GameActor& a) {
    const uint32_t id = a.GetActorConfigId();
    std::string name;
    if (a.ActorType == BattleCore::ActorEntityType::eHero) {
        if (const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(id)) name = hero->Name;
    } else if (a.ActorType == BattleCore::ActorEntityType::eMonster) {
        if (const ResDef::MonsterCfg* monster = MonsterConfigMgr::Instance().GetMonsterCfg(id)) name = monster->Name;
    }
    if (name.empty()) name = a.GetActorName();
    return name.empty() ? "#" + std::to_string(id) : name;
}

namespace {

void DrawActor(Engine::RgbaImage& target, const Placed& p) {
    const GameActor& a = *p.actor;
    const bool hero = a.ActorType == BattleCore::ActorEntityType::eHero;
    // An actor that has lost its entity is drawn like a dead one.
    const bool dead = a.BindEntity == nullptr || a.BindEntity->IsDied();
    const float r = p.mark.radius, x = p.mark.x, y = p.mark.y - r;  // the shape stands on the foot
    Color body = hero ? Color(0.25f, 0.55f, 1.0f, 1) : Color(0.9f, 0.3f, 0.25f, 1);
    if (dead) body = {0.5f, 0.5f, 0.5f, 0.5f};
    // Halves whatever opacity is left, so a dead and hidden actor ends at 0.25.
    if (!a.Visible()) body.a *= 0.5f;
    // A shadow on the ground, then the shape with a dark rim.
    Sketch::FillEllipse(target, x, p.mark.y, r, r * 0.35f, {0, 0, 0, 0.35f});
    if (hero) {
        // The rim is a circle one pixel larger, painted first so that the body covers all but its
        // edge. It takes the body's opacity and fades along with it.
        Sketch::FillEllipse(target, x, y, r + 1, r + 1, {0.05f, 0.05f, 0.1f, body.a});
        Sketch::FillEllipse(target, x, y, r, r, body);
    } else {
        int x0 = static_cast<int>(std::lround(x - r)), x1 = static_cast<int>(std::lround(x + r));
        int y0 = static_cast<int>(std::lround(y - r)), y1 = static_cast<int>(std::lround(y + r));
        Sketch::FillRect(target, x0, y0, x1, y1, body);
        Sketch::StrokeRect(target, x0, y0, x1, y1, {0.1f, 0.02f, 0.02f, body.a});
    }
    const ActorMark& m = p.mark;
    // A tick on the edge it waits at.
    if (m.offView) Sketch::FillRect(target, p.tick[0], p.tick[1], p.tick[2], p.tick[3], body);
    Sketch::FillRect(target, m.barX0 - 1, m.barY0 - 1, m.barX1 + 1, m.barY1 + 1, {0, 0, 0, 0.8f});
    // A ratio of 0.5 fills 18 of the 36 pixels. Clamping keeps a ratio outside 0 to 1 from drawing
    // past the bar.
    int fill = static_cast<int>(std::lround(static_cast<float>(kHpBarWidth) * std::clamp(m.hpRatio, 0.0f, 1.0f)));
    Color hp = HpRatioColor(m.hpRatio);
    hp.a = 1;
    Sketch::FillRect(target, m.barX0, m.barY0, m.barX0 + fill, m.barY1, hp);
    // The text is 10 pixels high, so this leaves a gap of 3 between the name and the bar.
    CentredLabel(target, ActorLabel(a), x, m.barY0 - kNameSize - 3, {1, 1, 1, 1});
}

WorldView ViewOf(const Engine::RgbaImage& target) { return {BattleCamera(), static_cast<float>(target.width), static_cast<float>(target.height)}; }

}  // namespace

// The marks come in the actor manager's order, not in the order Draw paints them. Both use the
// same placement, so for an image of the same size they match what is drawn.
std::vector<ActorMark> ActorMarks(const Engine::RgbaImage& target) {
    std::vector<ActorMark> marks;
    if (!BattleOn()) return marks;
    WorldView view = ViewOf(target);
    if (!view.camera) return marks;
    for (const Placed& p : PlaceActors(view)) marks.push_back(p.mark);
    return marks;
}

void DrawFloatingTexts(Engine::RgbaImage& target, const std::vector<FloatingText>& texts) {
    if (!BattleOn() || target.empty()) return;
    WorldView view = ViewOf(target);
    if (!view.camera) return;
    constexpr int kSize = 14;
    for (const FloatingText& t : texts) {
        float x = 0, y = 0;
        // Empty texts and points the camera cannot place are passed over. A text just outside the
        // image is not moved to the edge as an actor would be.
        if (t.text.empty() || !view.Place(t.at, x, y)) continue;
        Color colour = t.colour;
        // The text's own opacity is ignored and it is drawn solid.
        colour.a = 1;
        int w = Sketch::LabelWidth(t.text, kSize);
        // Centred on the point both ways, by half the measured width and half the text size.
        Sketch::DrawLabel(target, t.text, static_cast<int>(std::lround(x)) - w / 2, static_cast<int>(std::lround(y)) - kSize / 2, kSize, colour, true);
    }
}

bool Draw(Engine::RgbaImage& target) {
    // On false the image is left as it was, because the background is filled only after both
    // checks.
    if (!BattleOn() || target.empty()) return false;
    WorldView view = ViewOf(target);
    if (!view.camera) return false;
    Sketch::FillRect(target, 0, 0, target.width, target.height, {0.20f, 0.24f, 0.20f, 1});
    // Later layers cover earlier ones: strips at the back, then effects, bullets and drops, and
    // the actors on top.
    DrawStrips(target, view);
    DrawMarks(target, view);
    std::vector<Placed> placed = PlaceActors(view);
    // Farther actors first, so nearer ones stand in front.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.mark.y < b.mark.y; });
    // The sort uses the foot's row, after any move to the edge, and is stable, so actors on the
    // same row keep their order and do not swap places within an unchanged scene.
    for (const Placed& p : placed) DrawActor(target, p);
    return true;
}

}  // namespace KyvGame::BattlePicture
