/*
 * Checks image meshes vertex by vertex, along with the sprite and texture loading that feeds them.
 * A test typically places an image on the fixture's canvas, sets its sprite and fill options, runs
 * Tick and then reads the canvas renderer's vertices. Simple, sliced and straight fills are
 * compared with exact corners, while radial fills are judged by covered area and sample points, so
 * their triangulation is free to differ. The last tests leave meshes aside and cover image
 * headers, sprite sheets in bundles and error messages for malformed asset documents.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/BundleWriter.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"

namespace Engine {
namespace {

using Testing::CreateCanvas;
using Testing::CreateUi;

// Gives each test a fresh canvas and a 256x128 texture. The two sides differ so that a mix-up of
// width and height shows in the uv values.
class ImageTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the canvas and texture are created inside the engine
        // it prepares.
        EngineFixture::SetUp();
        canvas = CreateCanvas();
        texture = Texture2D::Create(256, 128, "atlas");
    }
    SceneObject* canvas = nullptr;
    Texture2D* texture = nullptr;
};

TEST_F(ImageTest, SimpleMeshAndMainTexture) {
    Image* img = CreateUi<Image>("Img", canvas, {40, 20});
    EXPECT_EQ(img->mainTexture(), Texture2D::whiteTexture());
    // The rectangle is in pixels: x runs from 64 to 128 of 256, so u is 0.25 to 0.5, and y from 32
    // to 64 of 128, so v is also 0.25 to 0.5.
    Sprite* s = Sprite::Create(texture, {64, 32, 64, 32}, {0.5f, 0.5f});
    img->SetSprite(s);
    EXPECT_EQ(img->mainTexture(), texture);
    // Vertices are read only after a Tick, while mainTexture and fillAmount answer at once.
    Tick();
    const auto& v = img->canvasRenderer()->vertices();
    ASSERT_EQ(v.size(), 4u);
    // The 40x20 rectangle is centred on its pivot, so its corners lie at plus and minus 20 and 10.
    // Vertex 0 is the bottom left and vertex 2 the top right.
    EXPECT_EQ(v[0].position, Vector3(-20, -10, 0));
    EXPECT_EQ(v[2].position, Vector3(20, 10, 0));
    EXPECT_EQ(v[0].uv0, Vector4(0.25f, 0.25f, 0, 0));
    EXPECT_EQ(v[2].uv0, Vector4(0.5f, 0.5f, 0, 0));
    img->SetFillAmount(3);
    EXPECT_EQ(img->fillAmount(), 1);
    img->SetFillAmount(-1);
    EXPECT_EQ(img->fillAmount(), 0);
}

TEST_F(ImageTest, SlicedMeshIsNineQuadsInColumnOrder) {
    // At 100 pixels per unit, a border of 10 pixels is 10 canvas units wide on each side.
    Sprite* s = Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    Image* img = CreateUi<Image>("Img", canvas, {100, 60});
    img->SetSprite(s);
    img->SetType(Image::Type::Sliced);
    Tick();
    const auto& v = img->canvasRenderer()->vertices();
    // Three columns by three rows give nine quads, with four unshared vertices each.
    ASSERT_EQ(v.size(), 36u);
    // Column 0 (x -50..-40), bottom quad first; each quad BL, TL, TR, BR.
    EXPECT_EQ(v[0].position, Vector3(-50, -30, 0));
    EXPECT_EQ(v[1].position, Vector3(-50, -20, 0));
    EXPECT_EQ(v[2].position, Vector3(-40, -20, 0));
    EXPECT_EQ(v[3].position, Vector3(-40, -30, 0));
    EXPECT_EQ(v[4].position, Vector3(-50, -20, 0));   // column 0, middle row
    EXPECT_EQ(v[12].position, Vector3(-40, -30, 0));  // column 1, bottom row
    EXPECT_EQ(v[35].position, Vector3(50, 20, 0));    // column 2, top row, bottom-right
    // The uv border comes from texture pixels, 10 of 256, and not from the size of the image.
    EXPECT_NEAR(v[2].uv0.x, 10.0f / 256, 1e-6f);
    img->SetFillCenter(false);
    Tick();
    // Without the centre, eight quads of four vertices remain.
    EXPECT_EQ(img->canvasRenderer()->vertexCount(), 32);
    // Narrower than its borders: they shrink and the centre column collapses.
    img->SetFillCenter(true);
    // The borders need 10 + 10 units but only 15 are there, so each becomes 7.5. The left one then
    // ends at -7.5 + 7.5 = 0.
    img->rectTransform()->SetSizeDelta({15, 60});
    Tick();
    const auto& n = img->canvasRenderer()->vertices();
    // Vertices 12 and 15 are the bottom-left and bottom-right corners of the middle column's first
    // quad, so equal positions mean zero width.
    EXPECT_EQ(n[12].position, n[15].position);
    EXPECT_EQ(n[2].position.x, 0);
}

// Covers both origins of both straight fills. The uv must be cut by the same share as the
// position, otherwise the picture would be squeezed instead of cropped. For a quarter from the
// left, x ends at -20 + 40 * 0.25 = -10 and u at 0.25 + 0.25 * 0.25 = 0.3125.
TEST_F(ImageTest, FilledMeshKeepsTheFilledShareFromItsOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        Vector3 bottomLeft, topRight;
        Vector4 uvBottomLeft, uvTopRight;
    };
    // A 40x20 image of the sprite at uv 0.25..0.5, a quarter filled.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, {-20, -10, 0}, {-10, 10, 0}, {0.25f, 0.25f, 0, 0}, {0.3125f, 0.5f, 0, 0}},
        {Image::FillMethod::Horizontal, 1, {10, -10, 0}, {20, 10, 0}, {0.4375f, 0.25f, 0, 0}, {0.5f, 0.5f, 0, 0}},
        {Image::FillMethod::Vertical, 0, {-20, -10, 0}, {20, -5, 0}, {0.25f, 0.25f, 0, 0}, {0.5f, 0.3125f, 0, 0}},
        {Image::FillMethod::Vertical, 1, {-20, 5, 0}, {20, 10, 0}, {0.25f, 0.4375f, 0, 0}, {0.5f, 0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        // Labels a failure with method and origin as digits: Vertical from origin 1 reads 11.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        Image* img = CreateUi<Image>("Img", canvas, {40, 20});
        img->SetSprite(Sprite::Create(texture, {64, 32, 64, 32}, {0.5f, 0.5f}));
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(0.25f);
        Tick();
        const auto& v = img->canvasRenderer()->vertices();
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[0].position, c.bottomLeft);
        EXPECT_EQ(v[2].position, c.topRight);
        EXPECT_EQ(v[0].uv0, c.uvBottomLeft);
        EXPECT_EQ(v[2].uv0, c.uvTopRight);
        // An empty fill must leave no vertices at all, not a quad of zero width.
        img->SetFillAmount(0);
        Tick();
        EXPECT_EQ(img->canvasRenderer()->vertexCount(), 0);
    }
}

// The triangles of a mesh: their total area and whether one holds a point.
struct MeshCover {
    float area = 0;
    // Takes the cross product of each edge with the point. The point is inside or on the edge when
    // all three share a sign, and accepting both signs makes the winding irrelevant.
    bool Holds(Vector2 p) const {
        for (const auto& t : tris) {
            auto side = [](Vector2 a, Vector2 b, Vector2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
            const float d1 = side(t[0], t[1], p), d2 = side(t[1], t[2], p), d3 = side(t[2], t[0], p);
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
                // The three values add up to twice the triangle's signed area, so all of them
                // being zero marks a collapsed triangle, which covers nothing.
                if (d1 != 0 || d2 != 0 || d3 != 0) return true;
            }
        }
        return false;
    }
    std::vector<std::array<Vector2, 3>> tris;
};

// Rebuilds triangles from the index buffer and drops z. Areas are added as absolute values, so
// overlapping triangles count twice and push the total past the expected share.
MeshCover CoverOf(const CanvasRenderer* cr) {
    MeshCover m;
    const auto& v = cr->vertices();
    const auto& idx = cr->indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        std::array<Vector2, 3> t{};
        for (int k = 0; k < 3; ++k) t[k] = {v[idx[i + k]].position.x, v[idx[i + k]].position.y};
        m.area += std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2;
        m.tris.push_back(t);
    }
    return m;
}

// Each case pairs a swept area with one point that must be covered and one that must not, which
// pins down both the amount and the direction. The area alone could not tell clockwise from
// counterclockwise, as the first two cases show: both cover 200 units, but on opposite sides of
// the top.
TEST_F(ImageTest, RadialFillsSweepTheirShareAroundTheirPivot) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount, area;
        Vector2 inside, outside;
    };
    // A 40x20 image centred on its pivot: 800 square units.
    const Case cases[] = {
        {Image::FillMethod::Radial360, 2, true, 0.25f, 200, {10, 5}, {-10, 5}},
        {Image::FillMethod::Radial360, 2, false, 0.25f, 200, {-10, 5}, {10, 5}},
        {Image::FillMethod::Radial360, 0, true, 0.5f, 400, {-10, -5}, {10, 0}},
        {Image::FillMethod::Radial360, 1, true, 1, 800, {-19, 9}, {30, 0}},
        {Image::FillMethod::Radial90, 0, true, 0.5f, 200, {-15, 5}, {10, -5}},
        {Image::FillMethod::Radial180, 0, true, 0.5f, 400, {-10, 0}, {10, 0}},
    };
    for (const Case& c : cases) {
        // Digits again, with the direction last: Radial360 from origin 2 clockwise reads 421.
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + (c.clockwise ? 1 : 0));
        Image* img = CreateUi<Image>("Img", canvas, {40, 20});
        img->SetSprite(Sprite::Create(texture, {64, 32, 64, 32}, {0.5f, 0.5f}));
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillClockwise(c.clockwise);
        img->SetFillAmount(c.amount);
        Tick();
        const MeshCover cover = CoverOf(img->canvasRenderer());
        // The sweep follows true angles, not equal areas. Half of Radial90 turns 45 degrees from
        // the left edge about the bottom-left corner, leaving a triangle with two sides of 20,
        // hence 200 units and not 400.
        EXPECT_NEAR(cover.area, c.area, 0.01f);
        EXPECT_TRUE(cover.Holds(c.inside));
        EXPECT_FALSE(cover.Holds(c.outside));
        // The uv follows the position: the image's centre samples the sprite's centre.
        for (const UIVertex& v : img->canvasRenderer()->vertices()) {
            // Maps x from -20..20 onto u from 0.25..0.5, so x = 0 gives 0.375. It holds for
            // vertices on the cut edge too, which lie between the corners.
            EXPECT_NEAR(v.uv0.x, 0.25f + (v.position.x + 20) / 40 * 0.25f, 1e-5f);
            EXPECT_NEAR(v.uv0.y, 0.25f + (v.position.y + 10) / 20 * 0.25f, 1e-5f);
        }
        img->SetFillAmount(0);
        Tick();
        EXPECT_EQ(img->canvasRenderer()->vertexCount(), 0);
    }
}

TEST_F(ImageTest, NativeSizeUsesPixelsPerUnit) {
    // At 50 pixels per unit the size doubles: 64 * 100 / 50 = 128 and 32 * 100 / 50 = 64.
    Sprite* s = Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f}, 50);
    Image* img = CreateUi<Image>("Img", canvas, {10, 10});
    img->SetSprite(s);
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta(), Vector2(128, 64));
    // The preferred width follows the sprite in the same way, without a Tick.
    EXPECT_EQ(img->preferredWidth(), 128);
}

// Only the dimensions are checked, first through a round trip with 3x5, whose unequal sides would
// expose swapped axes.
TEST_F(ImageTest, TexturesReadSizesFromImageHeaders) {
    Texture2D t(3, 5);
    Bytes png = t.EncodeToPNG();
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 5);
    // A baseline JPEG: SOI, an APP0 segment, then SOF0 with height 7 and width 9.
    Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x0B,
                  0x08, 0x00, 0x07, 0x00, 0x09, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9};
    ASSERT_TRUE(back.LoadImage(jpeg));
    EXPECT_EQ(back.width(), 9);
    EXPECT_EQ(back.height(), 7);
    // Empty input, bytes of no known format and headers cut short. The first 20 bytes of a PNG end
    // after the width and before the height.
    for (Bytes bad : {Bytes{}, Bytes{1, 2, 3}, Bytes(png.begin(), png.begin() + 20), Bytes{0xFF, 0xD8, 0xFF, 0xC0, 0x00}}) {
        EXPECT_FALSE(back.LoadImage(bad));
        // A failed load must leave the earlier size in place.
        EXPECT_EQ(back.width(), 9);
    }
}

// Two assets carry the same sheet text, and each load must pick the entry matching its own name.
TEST_F(ImageTest, SpriteSheetsLoadFromBundlesByName) {
    BundleWriter w("atlas_common");
    w.AddAsset("atlas", "Texture2D", R"({"width":256,"height":256})", "a/atlas.texture.json");
    std::string sheet = R"({"texture":"atlas","pixelsPerUnit":100,"sprites":[
        {"name":"icon_gold","rect":[0,0,32,32],"border":[4,4,4,4]},{"name":"icon_gem","rect":[32,0,32,16],"pivot":[0,0],"caption":"宝石"}]})";
    w.AddAsset("icon_gold", "Sprite", sheet, "a/common/icon_gold.sprites.json");
    w.AddAsset("icon_gem", "Sprite", sheet, "a/common/icon_gem.sprites.json");
    auto bytes = w.Build();
    ASSERT_TRUE(bytes);
    AssetBundle* b = AssetBundle::LoadFromMemory(*bytes);
    ASSERT_NE(b, nullptr) << log().Text();
    auto* gem = b->LoadAsset<Sprite>("icon_gem");
    ASSERT_NE(gem, nullptr) << log().Text();
    EXPECT_EQ(gem->name(), "icon_gem");
    EXPECT_EQ(gem->rect(), Rect(32, 0, 32, 16));
    EXPECT_EQ(gem->pivot(), Vector2(0, 0));
    // The sheet names its texture, and the sprite must share the very object the bundle returns
    // for that name, not a second copy.
    EXPECT_EQ(gem->texture(), b->LoadAsset<Texture2D>("atlas"));
    EXPECT_EQ(gem->caption(), "宝石");
    auto* gold = b->LoadAsset<Sprite>("icon_gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->border(), Vector4(4, 4, 4, 4));
    EXPECT_EQ(gold->caption(), "");
    // No pivot is given for this entry, so it falls back to the centre, expressed in pixels: half
    // of 32 is 16.
    EXPECT_EQ(gold->pivot(), Vector2(16, 16));
}

// Each document has one field of the wrong type or one missing. The load must return null and the
// log must hold the path of that field, down to the array index.
TEST_F(ImageTest, MalformedAssetDocumentsNameTheField) {
    struct Case {
        const char* file;
        const char* text;
        const char* field;
    } cases[] = {
        {"Bad/a.sprites.json", R"({"sprites":[{"name":"a","rect":[0,0,"x",1]}]})", "sprites[0].rect"},
        {"Bad/b.sprites.json", R"({"sprites":[{"rect":[0,0,1,1]}]})", "sprites[0].name"},
        {"Bad/c.sprites.json", R"({"pixelsPerUnit":"big","sprites":[{"name":"c"}]})", "pixelsPerUnit"},
        {"Bad/h.sprites.json", R"({"sprites":[{"name":"h","caption":7}]})", "sprites[0].caption"},
        {"Bad/d.mat.json", R"({"floats":{"_Cutoff":"half"}})", "floats._Cutoff"},
        {"Bad/e.mat.json", R"({"keywords":"GRAY_ON"})", "keywords"},
        {"Bad/f.font.json", R"({"advances":{"W":"wide"}})", "advances.W"},
        {"Bad/g.texture.json", R"({"width":[1]})", "width"},
    };
    for (const Case& c : cases) {
        Resources::AddFile(c.file, std::string_view(c.text));
        std::string path(c.file);
        // Resources are looked up without their extensions, so everything from the first dot goes:
        // Bad/a.sprites.json is loaded as Bad/a.
        path = path.substr(0, path.find('.'));
        EXPECT_EQ(Resources::Load(path), nullptr) << c.file;
        EXPECT_NE(log().Text().find(c.field), std::string::npos) << c.file << "\n" << log().Text();
    }
}

}  // namespace
}  // namespace Engine
