/*
 * Builds small canvases on a 64 x 48 screen, captures the picture and checks pixels whose places
 * and colours follow from the layout by arithmetic. The scene is changed first, then the canvases
 * are updated, then the picture is taken, because the painter reads the meshes as last built.
 * DrawCanvases paints the enabled root canvases together, so tests that loop over cases destroy a
 * case's canvases before the next one starts. Text and label checks need a drawing font that
 * opens, since DrawGraphic skips texts without one. The last two tests use the PNG coder and the
 * glyph raster directly, with no scene.
 */
#include "engine/render/CanvasPainter.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/media/Camera.h"
#include "engine/render/GlyphRaster.h"
#include "engine/render/Png.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using Testing::CreateCanvas;
using Testing::CreateUi;
using Testing::CreateUiObject;

// CaptureScreen fills the picture with this colour before drawing, so a pixel that still has it
// was not touched, or was painted black.
constexpr Color32 kBlack{0, 0, 0, 255};

// A 64 x 48 screen: the canvas's centre (0, 0) is pixel column 32, and canvas y 0 is picture row 24.
class CanvasPainterTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come after the base SetUp and before any capture: CaptureScreen takes the picture's
        // size from Screen, and the pixel numbers in the tests hold only for this size.
        Screen::SetResolution(64, 48);
    }
    // Takes the faithful picture, with both PaintStyle flags off. Without the update, a colour,
    // text or position set just before would still show through the old mesh.
    static RgbaImage Draw() {
        Canvas::ForceUpdateCanvases();
        return CaptureScreen();
    }
    // Every pixel inside [x0, x1) x [y0, y1) has the colour, and every other pixel the outside colour.
    static void ExpectBox(const RgbaImage& p, int x0, int y0, int x1, int y1, Color32 inside, Color32 outside = kBlack) {
        // Counts all mismatches but reports only the first three: the && runs ++wrong for each bad
        // pixel, while the <= 3 limits the messages. A shifted box then gives a short log, and the
        // final check still shows the full count.
        int wrong = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
                if (p.At(x, y) != (in ? inside : outside) && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << int(p.At(x, y).r) << "," << int(p.At(x, y).g)
                                  << "," << int(p.At(x, y).b) << "," << int(p.At(x, y).a);
            }
        EXPECT_EQ(wrong, 0);
    }
};

TEST_F(CanvasPainterTest, AnImageFillsItsRectWithItsColour) {
    SceneObject* canvas = CreateCanvas();
    Image* img = CreateUi<Image>("Img", canvas, {20, 10}, {-2, 3});
    // These components land on whole bytes: 0.2 x 255 = 51, 0.4 x 255 = 102 and 0.6 x 255 = 153,
    // so the comparison can be exact.
    img->SetColor(Color(0.2f, 0.4f, 0.6f));
    RgbaImage p = Draw();
    ASSERT_EQ(p.width, 64);
    ASSERT_EQ(p.height, 48);
    // x from 20 to 40, canvas y from 22 to 32, that is rows 16 to 26.
    ExpectBox(p, 20, 16, 40, 26, {51, 102, 153, 255});
}

// One position reached two ways differs in its last float bits; an edge on half a pixel must not
// fall on one row in one picture and on the next in the other.
TEST_F(CanvasPainterTest, PositionsAFloatNoiseApartDrawTheSamePixels) {
    SceneObject* canvas = CreateCanvas();
    // Without a sprite: in a legible picture, an outlined box with its name.
    Image* img = CreateUi<Image>("Bubble", canvas, {21, 11});
    Text* text = CreateUi<Text>("Label", canvas, {40, 12});
    // The 40 x 12 text rect is centred near column 32.5, so its left edge lies at 12.5, on half a
    // pixel, where a tiny error would decide the rounding.
    text->SetText("Hi");
    // The legible pass also goes through RectBoxOf, which rounds the projected corners for the
    // outline and the name, and through the halo code, which rounds glyph places. Both need the
    // same steadiness as the fill.
    for (bool legible : {false, true}) {
        SCOPED_TRACE(legible ? "legible" : "plain");
        std::vector<RgbaImage> pictures;
        // Projection::OnGrid multiplies by 64, rounds and divides again. An edge at 12.5 + 0.00004
        // becomes 800.00256, rounds to 800 and returns to exactly 12.5, so all three positions
        // project to the same number. The noise must stay well below half a grid step, 1/128 of a
        // pixel.
        for (float noise : {-4e-5f, 0.0f, 4e-5f}) {
            img->rectTransform()->SetAnchoredPosition({0.5f + noise, 0.5f - noise});
            text->rectTransform()->SetAnchoredPosition({0.5f - noise, -10.5f + noise});
            Canvas::ForceUpdateCanvases();
            pictures.push_back(CaptureScreen({.legible = legible}));
        }
        EXPECT_EQ(pictures[0].pixels, pictures[1].pixels);
        EXPECT_EQ(pictures[2].pixels, pictures[1].pixels);
    }
}

TEST_F(CanvasPainterTest, TexturesAreSampledAndPlaceholdersDrawFlat) {
    SceneObject* canvas = CreateCanvas();
    // Two by two texels, rows from the bottom: red, green, then blue, white.
    Texture2D* tex = Texture2D::Create(2, 2, "quad");
    ASSERT_TRUE(tex->SetPixels32({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}}));
    // Loaded from PNG bytes, the same texels.
    Texture2D* loaded = Texture2D::Create(1, 1, "loaded");
    // The target texture starts at 1 x 1, so the four different corner colours below appear only
    // if LoadImage takes the size of the decoded picture along with its texels.
    ASSERT_TRUE(loaded->LoadImage(tex->EncodeToPNG()));
    // Without pixels DrawGraphic would fall back to the flat white sampler, and the colour checks
    // would fail for a less obvious reason.
    ASSERT_NE(loaded->pixels(), nullptr);
    Image* a = CreateUi<Image>("A", canvas, {16, 16}, {-16, 0});
    a->SetSprite(Sprite::Create(loaded, {0, 0, 2, 2}, {0.5f, 0.5f}));
    Image* flat = CreateUi<Image>("Flat", canvas, {8, 8}, {16, 0});
    // This texture is never given texels, so the box is painted with WhiteSampler and only the
    // image's own green remains. The neutral tone for blank images belongs to legible pictures and
    // must not appear here.
    flat->SetSprite(Sprite::Create(Texture2D::Create(8, 8, "placeholder"), {0, 0, 8, 8}, {0.5f, 0.5f}));
    flat->SetColor(Color(0, 1, 0));
    RgbaImage p = Draw();
    // A covers columns 8 to 24 and rows 16 to 32; each texel a quarter, blended only near the middle.
    EXPECT_EQ(p.At(9, 30), Color32(255, 0, 0, 255));
    // Column 22 has its centre at 22.5, so u = 14.5 / 16 = 0.906 and the texel position is 0.906 x
    // 2 - 0.5 = 1.31. Both neighbours clamp to texel 1, which leaves a pure colour that can be
    // compared exactly.
    EXPECT_EQ(p.At(22, 30), Color32(0, 255, 0, 255));
    EXPECT_EQ(p.At(9, 17), Color32(0, 0, 255, 255));
    EXPECT_EQ(p.At(22, 17), Color32(255, 255, 255, 255));
    // Here the texel position is 0.5625 on both axes, so all four texels mix: about 125 red, 143
    // green and 112 blue. The loose bound of 60 tells blending from picking the nearest texel,
    // which would leave at least one channel at 0 unless it picked white.
    Color32 middle = p.At(16, 24);
    EXPECT_GT(middle.r, 60);
    EXPECT_GT(middle.g, 60);
    EXPECT_GT(middle.b, 60);
    EXPECT_EQ(p.At(7, 20), kBlack);
    EXPECT_EQ(p.At(44, 24), Color32(0, 255, 0, 255));
    EXPECT_EQ(p.At(52, 24), kBlack);
}

// The three cases expect the same picture, because the child covers the whole mask. It spans
// columns 7 to 47 and rows -1 to 39, while the viewport spans columns 22 to 42 and rows 19 to 29.
TEST_F(CanvasPainterTest, MaskedChildrenAreCutAtTheMask) {
    struct Case {
        const char* name;
        bool rectMask;
        bool showMaskGraphic;
    } cases[] = {{"RectMask2D", true, true}, {"Mask hiding its graphic", false, false}, {"Mask showing its graphic", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* canvas = CreateCanvas();
        SceneObject* viewport = CreateUiObject("Viewport", canvas, {20, 10}, {0, 0});
        if (c.rectMask) {
            viewport->AddComponent<RectMask2D>();
        } else {
            // Blue makes a mistake visible: any part of the mask's area that the red child fails
            // to cover would show blue or black. When the graphic is hidden, DrawCanvases skips
            // it, yet the child must still be clipped.
            viewport->AddComponent<Image>()->SetColor(Color(0, 0, 1));
            viewport->AddComponent<Mask>()->SetShowMaskGraphic(c.showMaskGraphic);
        }
        // The child spills over every side of the mask.
        CreateUi<Image>("Child", viewport, {40, 40}, {-5, 5})->SetColor(Color(1, 0, 0));
        RgbaImage p = Draw();
        ExpectBox(p, 22, 19, 42, 29, {255, 0, 0, 255});
        // A canvas left alive would be drawn again in the next case and could hide a wrong result
        // there.
        DestroyImmediate(canvas);
    }
}

// The sort compares the sorting order before the root canvas's index. With orders 5 and 2 the
// first canvas is painted last, and with equal orders the index decides, so the second one is.
TEST_F(CanvasPainterTest, LaterCanvasesCoverEarlierOnes) {
    struct Case {
        const char* name;
        int firstOrder, secondOrder;
        Color32 expected;
    } cases[] = {{"same order: the later canvas on top", 0, 0, {0, 255, 0, 255}},
                 {"a higher order on top", 5, 2, {255, 0, 0, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* first = CreateCanvas("First");
        first->GetComponent<Canvas>()->SetSortingOrder(c.firstOrder);
        CreateUi<Image>("Red", first, {20, 20})->SetColor(Color(1, 0, 0));
        SceneObject* second = CreateCanvas("Second");
        second->GetComponent<Canvas>()->SetSortingOrder(c.secondOrder);
        CreateUi<Image>("Green", second, {20, 20})->SetColor(Color(0, 1, 0));
        EXPECT_EQ(Draw().At(32, 24), c.expected);
        DestroyImmediate(first);
        DestroyImmediate(second);
    }
    // A nested canvas that overrides its sorting leaves its tree's order.
    SceneObject* root = CreateCanvas("Root");
    SceneObject* popup = CreateUiObject("Popup", root, {20, 20});
    Canvas* nested = popup->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    // The sort keys come from the canvas that owns a graphic, not from the root. PopupImage stands
    // before Later in the tree, so red can end up on top only through the nested canvas's order.
    nested->SetSortingOrder(3);
    CreateUi<Image>("PopupImage", popup, {20, 20})->SetColor(Color(1, 0, 0));
    CreateUi<Image>("Later", root, {20, 20})->SetColor(Color(0, 1, 0));
    EXPECT_EQ(Draw().At(32, 24), Color32(255, 0, 0, 255));
    // An order below the root's moves the popup under its own tree, so the green image covers it.
    nested->SetSortingOrder(-1);
    EXPECT_EQ(Draw().At(32, 24), Color32(0, 255, 0, 255));
}

// The fade comes once from the image's own colour and once from a group above an opaque image, and
// both must blend alike. Half red over blue is 0.5 x 255 = 127.5 in each channel, hence the
// tolerance of 1, and the opaque background keeps the result's alpha at 255.
TEST_F(CanvasPainterTest, AlphaBlendsOverWhatLiesBelow) {
    SceneObject* canvas = CreateCanvas();
    CreateUi<Image>("Under", canvas, {40, 40})->SetColor(Color(0, 0, 1));
    Image* over = CreateUi<Image>("Over", canvas, {20, 20}, {-10, 0});
    over->SetColor(Color(1, 0, 0, 0.5f));
    SceneObject* group = CreateUiObject("Group", canvas, {20, 20}, {10, 0});
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    CreateUi<Image>("Faded", group, {20, 20})->SetColor(Color(1, 0, 0));
    RgbaImage p = Draw();
    for (int x : {26, 38}) {
        Color32 c = p.At(x, 24);
        EXPECT_NEAR(c.r, 128, 1);
        EXPECT_EQ(c.g, 0);
        EXPECT_NEAR(c.b, 127, 1);
        EXPECT_EQ(c.a, 255);
    }
    EXPECT_EQ(p.At(32, 40), Color32(0, 0, 255, 255));
}

TEST_F(CanvasPainterTest, GrayMaterialsDrawInTheGreyOfTheSameBrightness) {
    SceneObject* canvas = CreateCanvas();
    // A copy keeps the keyword off the default material, so only images given this material turn
    // grey.
    Material* gray = Material::CreateCopy(Graphic::defaultGraphicMaterial());
    gray->EnableKeyword("GRAY_ON");
    Image* flat = CreateUi<Image>("Flat", canvas, {16, 16}, {-16, 0});
    flat->SetColor(Color(1, 0, 0));
    flat->SetMaterial(gray);
    Texture2D* tex = Texture2D::Create(1, 1, "green");
    ASSERT_TRUE(tex->SetPixels32({{0, 255, 0, 255}}));
    Image* textured = CreateUi<Image>("Textured", canvas, {16, 16}, {16, 0});
    textured->SetSprite(Sprite::Create(tex, {0, 0, 1, 1}, {0.5f, 0.5f}));
    textured->SetMaterial(gray);
    RgbaImage p = Draw();
    // Grey is the weighted brightness: pure red gives 0.299 x 255 = 76 and pure green 0.587 x 255
    // = 150. The two boxes take different samplers, the flat one and the textured one, and the
    // grey flag has to reach both.
    EXPECT_EQ(p.At(16, 24), Color32(76, 76, 76, 255));
    EXPECT_EQ(p.At(48, 24), Color32(150, 150, 150, 255));
    // Without the keyword the colours stay.
    gray->DisableKeyword("GRAY_ON");
    EXPECT_EQ(Draw().At(16, 24), Color32(255, 0, 0, 255));
}

TEST_F(CanvasPainterTest, ShadowsAndOutlinesDrawCopiesUnderTheGraphic) {
    SceneObject* canvas = CreateCanvas();
    Image* img = CreateUi<Image>("Shadowed", canvas, {10, 10}, {-16, 0});
    img->SetColor(Color(1, 1, 1, 0.5f));
    auto* shadow = img->sceneObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(0, 0, 1, 1));
    shadow->SetEffectDistance({3, -3});
    Image* outlined = CreateUi<Image>("Outlined", canvas, {10, 10}, {16, 0});
    outlined->SetColor(Color(1, 1, 1));
    auto* outline = outlined->sceneObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color(1, 0, 0, 1));
    // An outline makes four diagonal copies, at plus and minus 2 on both axes. They overlap
    // because the shift is smaller than the 10-pixel box, so together they fill columns 41 to 55
    // and rows 17 to 31 without a gap.
    outline->SetEffectDistance({2, 2});
    RgbaImage p = Draw();
    // The shadow covers columns 14 to 24 and rows 22 to 32, the half-transparent image 11 to 21 and 19 to 29:
    // the shadow takes the image's alpha, and the image lies over it.
    EXPECT_EQ(p.At(23, 31), Color32(0, 0, 128, 255));
    // Only the image covers this pixel: white at half alpha over black.
    EXPECT_EQ(p.At(12, 20), Color32(128, 128, 128, 255));
    // Both layers cover this pixel. The shadow goes first and leaves blue 128, then white at half
    // alpha gives 127.5 + 64 = 192 blue and 128 in the other channels. The opposite order would
    // give other numbers.
    EXPECT_EQ(p.At(18, 26), Color32(128, 128, 192, 255));
    // The outline's four copies stand 2 pixels out on every side; the image covers 43 to 53 and 19 to 29.
    for (auto [x, y] : {std::pair{41, 24}, {54, 24}, {48, 17}, {48, 30}, {41, 17}}) EXPECT_EQ(p.At(x, y), Color32(255, 0, 0, 255)) << x << "," << y;
    EXPECT_EQ(p.At(48, 24), Color32(255, 255, 255, 255));
    EXPECT_EQ(p.At(40, 24), kBlack);
    // A disabled effect draws nothing.
    shadow->SetEnabled(false);
    EXPECT_EQ(Draw().At(23, 31), kBlack);
}

TEST_F(CanvasPainterTest, GlyphPixelsLieInsideTheTextRect) {
    SceneObject* canvas = CreateCanvas();
    Text* text = CreateUi<Text>("Label", canvas, {40, 40}, {0, 0});
    text->SetFontSize(16);
    text->SetText("汉字\nAg");
    text->SetColor(Color(1, 1, 0));
    RgbaImage p = Draw();
    // The rect covers columns 12 to 52 and rows 4 to 44.
    int lit = 0, outside = 0, rows[2] = {0, 0};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            Color32 c = p.At(x, y);
            if (c == kBlack) continue;
            ++lit;
            // The text is yellow, so blue on any lit pixel would mean a wrong colour, even on the
            // soft edges of a glyph.
            EXPECT_EQ(c.b, 0);
            if (x < 12 || x >= 52 || y < 4 || y >= 44) ++outside;
            // The first line is 19 pixels high (16 x 1.2), from row 4.
            rows[y < 23 ? 0 : 1]++;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(rows[0], 60);
    EXPECT_GT(rows[1], 10);
    // Two lines of 19 pixels across 40 columns make the 40 x 38 area. Lighting half of it or more
    // would suggest that glyph quads are filled as solid blocks instead of by coverage.
    EXPECT_LT(lit, 40 * 38 / 2);
}

TEST_F(CanvasPainterTest, AGlyphIsDrawnPixelForPixelWhereverItsQuadFalls) {
    GlyphRaster raster;
    std::string error;
    ASSERT_TRUE(raster.Open(kDefaultDrawingFont, error)) << error;
    // The box has the size that a 14-pixel character's quad should round to in PlaceGlyph. If the
    // two sizes differed, the painter would ask the raster for another box and no match would be
    // found.
    const GlyphBox* glyph = raster.Get(U'日', 14, 14);
    ASSERT_NE(glyph, nullptr);
    SceneObject* canvas = CreateCanvas();
    Text* text = CreateUi<Text>("Label", canvas, {30, 22});
    text->SetFontSize(14);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("日");
    text->SetColor(Color(1, 1, 1));
    // Quad edges on pixel centres, on pixel edges, and in between: every row and column of the box once.
    for (Vector2 at : {Vector2(0, 0), Vector2(0.5f, 0.5f), Vector2(0.3f, 0.8f)}) {
        // GlyphSampler shifts the box onto whole pixels. For a left edge at 25.5 the shift is 25.5
        // - 26 = -0.5: the pixel centred at 25.5 falls outside, the one at 26.5 reads column 0,
        // and the one at 39.5 reads column 13.
        text->rectTransform()->SetAnchoredPosition(at);
        RgbaImage p = Draw();
        bool found = false;
        // Tries every place where the whole box fits, so the test does not depend on the font's
        // layout offsets. White text on black makes the red channel equal to the coverage byte,
        // which allows an exact comparison.
        for (int oy = 0; oy + glyph->h <= p.height && !found; ++oy)
            for (int ox = 0; ox + glyph->w <= p.width && !found; ++ox) {
                bool same = true;
                for (int y = 0; y < glyph->h && same; ++y)
                    for (int x = 0; x < glyph->w && same; ++x) same = p.At(ox + x, oy + y).r == glyph->At(x, y);
                found = same;
            }
        EXPECT_TRUE(found) << at.x << "," << at.y;
    }
}

// Brightness from 0 to 1, ignoring alpha, so that tones of different hue can be compared with one
// threshold.
float PaintBrightness(Color32 c) { return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f; }

// The neutral tone is 0.70, 0.72, 0.76, which gives 179, 184, 194 in bytes, and it replaces only a
// white that the image was left with. The box fills 1680 of 3072 pixels, about 55 percent, so even
// over a world it stays below the 90 percent at which a blank layer turns see-through.
TEST_F(CanvasPainterTest, LegiblePicturesDrawBlankImagesAsOutlinedNamedBoxes) {
    struct Case {
        const char* name;
        Color colour;
        bool placeholderSprite;
        Color32 fill;  // at the box's middle, away from the name
        bool overWorld = false;
    } cases[] = {{"no sprite, white: the neutral tone", Color(1, 1, 1), false, {179, 184, 194, 255}},
                 {"no sprite, its own colour kept", Color(0, 0, 1), false, {0, 0, 255, 255}},
                 {"a sprite without pixels", Color(1, 1, 1), true, {179, 184, 194, 255}},
                 {"half transparent over black", Color(1, 0, 0, 0.5f), false, {128, 0, 0, 255}},
                 {"a panel over a world: the neutral tone", Color(1, 1, 1), false, {179, 184, 194, 255}, true},
                 {"its own colour over a world: kept", Color(0, 0, 1), false, {0, 0, 255, 255}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* canvas = CreateCanvas();
        // Columns 4 to 60, rows 9 to 39.
        Image* img = CreateUi<Image>("Portrait", canvas, {56, 30});
        img->SetColor(c.colour);
        if (c.placeholderSprite) img->SetSprite(Sprite::Create(Texture2D::Create(8, 8, "hero_face"), {0, 0, 8, 8}, {0.5f, 0.5f}));
        // Draw() takes only the default style, so the legible tests must update the canvases
        // themselves before they capture.
        Canvas::ForceUpdateCanvases();
        RgbaImage p = CaptureScreen({.legible = true, .overWorld = c.overWorld});
        EXPECT_EQ(p.At(32, 34), c.fill);
        // The outline stands off from the fill on all four sides; nothing spills out.
        for (auto [x, y] : {std::pair{4, 24}, {59, 24}, {32, 9}, {32, 38}})
            EXPECT_GT(std::fabs(PaintBrightness(p.At(x, y)) - PaintBrightness(c.fill)), 0.3f) << x << "," << y;
        for (auto [x, y] : {std::pair{3, 24}, {60, 24}, {32, 8}, {32, 39}}) EXPECT_EQ(p.At(x, y), kBlack) << x << "," << y;
        // The name in small type at the top left: pixels of another tone than the fill.
        int ink = 0;
        // The name starts 2 pixels inside the box, at column 6 and row 11, in 10-pixel type. The
        // window leaves out the outline at columns 4 and 59 and row 9, so only lettering is
        // counted.
        for (int y = 11; y < 22; ++y)
            for (int x = 6; x < 58; ++x) ink += std::fabs(PaintBrightness(p.At(x, y)) - PaintBrightness(c.fill)) > 0.2f;
        EXPECT_GT(ink, 15);
        // Drawn as the screen shows it, the box is one flat colour.
        RgbaImage faithful = CaptureScreen();
        // Column 4 would hold the outline in a legible picture; here it must match the fill.
        EXPECT_EQ(faithful.At(4, 24), faithful.At(32, 34));
        DestroyImmediate(canvas);
    }
    // A blank layer across the whole screen (a touch panel) lets the world under it show.
    SceneObject* canvas = CreateCanvas();
    CreateUi<Image>("TouchPanel", canvas, {64, 48});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(CaptureScreen({.legible = true}).At(32, 34), Color32(179, 184, 194, 255));
    // The panel covers the whole picture, so its alpha drops to 0.18. Over black that leaves 178.5
    // x 0.18 = 32, 183.6 x 0.18 = 33 and 193.8 x 0.18 = 35.
    EXPECT_EQ(CaptureScreen({.legible = true, .overWorld = true}).At(32, 34), Color32(32, 33, 35, 255));
}

// An empty caption falls back to the small name at the top, while a caption replaces the name and
// is centred. For this 30-pixel box the size starts at 30 x 3 / 5 = 18, and at that size the
// caption spans rows 15 to 33, well into the window counted here.
TEST_F(CanvasPainterTest, LegiblePicturesWriteTheCaptionOfStandInArtInItsBox) {
    // Rows 9 to 39 of the box; the name's small type would stay above row 22.
    auto inkBelowTheName = [](const RgbaImage& p) {
        // Pixel (8, 36) serves as the fill to compare with: it lies inside the outline and below
        // the caption's rows.
        int ink = 0;
        for (int y = 24; y < 34; ++y)
            for (int x = 6; x < 58; ++x) ink += std::fabs(PaintBrightness(p.At(x, y)) - PaintBrightness(p.At(8, 36))) > 0.2f;
        return ink;
    };
    for (const char* caption : {"", "OK"}) {
        SCOPED_TRACE(caption);
        SceneObject* canvas = CreateCanvas();
        Image* img = CreateUi<Image>("Button", canvas, {56, 30});
        Sprite* art = Sprite::Create(Texture2D::Create(8, 8, "btn_ok"), {0, 0, 8, 8}, {0.5f, 0.5f});
        art->SetCaption(caption);
        img->SetSprite(art);
        Canvas::ForceUpdateCanvases();
        RgbaImage p = CaptureScreen({.legible = true});
        if (*caption) {
            EXPECT_GT(inkBelowTheName(p), 15);
        } else {
            EXPECT_EQ(inkBelowTheName(p), 0);
        }
        DestroyImmediate(canvas);
    }
}

// A halo is due when text and background differ by less than 0.35 in brightness. Light grey on
// white differs by 0.15 and gets a black one, black on 0.1 gets a white one, and black on white
// differs by 1 and gets none.
TEST_F(CanvasPainterTest, LegiblePicturesGiveTextsAHaloWhereTheyWouldVanish) {
    struct Case {
        const char* name;
        Color text, under;
        bool halo;
    } cases[] = {{"white on white", Color(1, 1, 1), Color(1, 1, 1), true},
                 {"light grey on white", Color(0.85f, 0.85f, 0.85f), Color(1, 1, 1), true},
                 {"black on black", Color(0, 0, 0), Color(0.1f, 0.1f, 0.1f), true},
                 {"black on white", Color(0, 0, 0), Color(1, 1, 1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* canvas = CreateCanvas();
        // The sheet needs a texture with real texels. A plain coloured image would count as blank
        // in the legible picture, and its outline, name and neutral tone would upset the
        // comparisons.
        Texture2D* tex = Texture2D::Create(1, 1, "sheet");
        ASSERT_TRUE(tex->SetPixels32({Color32(c.under)}));
        CreateUi<Image>("Sheet", canvas, {64, 48})->SetSprite(Sprite::Create(tex, {0, 0, 1, 1}, {0.5f, 0.5f}));
        Text* text = CreateUi<Text>("Label", canvas, {40, 24});
        text->SetFontSize(16);
        text->SetText("汉字");
        text->SetColor(c.text);
        Canvas::ForceUpdateCanvases();
        RgbaImage legible = CaptureScreen({.legible = true}), faithful = CaptureScreen();
        if (!c.halo) {
            EXPECT_EQ(legible.pixels, faithful.pixels);
        } else {
            // Around the glyphs, pixels far from the sheet's brightness; the glyphs' solid pixels keep their colour.
            float sheet = PaintBrightness(Color32(c.under));
            int far = 0, changed = 0;
            for (int y = 12; y < 36; ++y)
                for (int x = 12; x < 52; ++x) {
                    far += std::fabs(PaintBrightness(legible.At(x, y)) - sheet) > 0.6f;
                    // Looks only at pixels where the plain picture shows the full text colour,
                    // distinct from the sheet. Halos are painted under all the glyphs, so these
                    // solid pixels must not change, even beside a neighbour's halo. For white on
                    // white no pixel qualifies, and only the halo count above says anything.
                    changed += faithful.At(x, y) == Color32(c.text) && faithful.At(x, y) != Color32(c.under) &&
                               std::fabs(PaintBrightness(legible.At(x, y)) - PaintBrightness(faithful.At(x, y))) > 0.03f;
                }
            EXPECT_GT(far, 40);
            EXPECT_EQ(changed, 0);
        }
        DestroyImmediate(canvas);
    }
}

TEST_F(CanvasPainterTest, KnownMarkupIsDrawnAsFormattingAndUnknownTagsAsWritten) {
    SceneObject* canvas = CreateCanvas();
    Text* text = CreateUi<Text>("Label", canvas, {64, 24});
    text->SetFontSize(14);
    // Keeps the longer string on one line. If it wrapped, the glyph could start again at the left,
    // and the rightmost lit column would no longer show how much room the tag takes.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto litColumns = [&](const std::string& value, int& red) {
        text->SetText(value);
        RgbaImage p = Draw();
        int right = 0;
        red = 0;
        // Scans the whole picture for the rightmost lit column and counts clearly red pixels on
        // the way. The count is reset on each call, so one string's red cannot leak into the next
        // result.
        for (int x = 0; x < p.width; ++x)
            for (int y = 0; y < p.height; ++y) {
                Color32 c = p.At(x, y);
                if (c == kBlack) continue;
                right = std::max(right, x);
                red += c.r > 100 && c.g < 40;
            }
        return right;
    };
    int red = 0;
    int tagged = litColumns("<color=#ff0000>日</color>", red);
    EXPECT_GT(red, 10);
    EXPECT_LT(tagged, 20);  // one glyph: the tags take no room
    int unknown = litColumns("<id:2>日", red);
    EXPECT_EQ(red, 0);
    EXPECT_GT(unknown, tagged + 20);  // the unknown tag's characters stand before the glyph
}

// The expected box is the one an overlay canvas gives for the same size and position. The canvas's
// fit to the camera and the projection back to pixels must therefore cancel out, including the
// flip from upward y to downward rows.
TEST_F(CanvasPainterTest, CameraCanvasesLandWhereTheirCameraSeesThem) {
    SceneObject* camObject = SceneObject::Create("UICamera");
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(3);
    SceneObject* canvas = CreateCanvas();
    Canvas* c = canvas->GetComponent<Canvas>();
    c->SetRenderMode(RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(cam);
    CreateUi<Image>("Img", canvas, {20, 10}, {-2, 3})->SetColor(Color(1, 1, 1));
    RgbaImage p = Draw();
    ExpectBox(p, 20, 16, 40, 26, {255, 255, 255, 255});
    // An overlay lies over it whatever the orders.
    c->SetSortingOrder(10);
    SceneObject* overlay = CreateCanvas("Overlay");
    // Orders 10 and -5 would put the camera canvas on top if they were compared first. The overlay
    // flag comes before them in the sort. The cover spans columns 28 to 32 and rows 19 to 23, so
    // (30, 21) tests the overlap and (21, 17) the uncovered part.
    overlay->GetComponent<Canvas>()->SetSortingOrder(-5);
    CreateUi<Image>("Cover", overlay, {4, 4}, {-2, 3})->SetColor(Color(0, 1, 0));
    p = Draw();
    EXPECT_EQ(p.At(30, 21), Color32(0, 255, 0, 255));
    EXPECT_EQ(p.At(21, 17), Color32(255, 255, 255, 255));
}

// Unequal sides reveal swapped dimensions, and the pixel {1, 2, 3, 4} reveals colours altered by
// their low alpha.
TEST(PngTest, PicturesRoundTripAndBadBytesFail) {
    RgbaImage in(3, 2);
    in.Set(0, 0, {255, 0, 0, 255});
    in.Set(2, 1, {1, 2, 3, 4});
    Bytes png = EncodePng(in);
    RgbaImage out;
    ASSERT_TRUE(DecodePng(png, out));
    EXPECT_EQ(out.width, 3);
    EXPECT_EQ(out.height, 2);
    EXPECT_EQ(out.pixels, in.pixels);
    std::string error;
    // No data, data too short for a signature, and a valid start cut off after 40 bytes, past the
    // PNG signature and header chunk, so the failure must also be noticed later in the stream.
    for (Bytes bad : {Bytes{}, Bytes{1, 2, 3}, Bytes(png.begin(), png.begin() + 40)}) {
        EXPECT_FALSE(DecodePng(bad, out, &error));
        EXPECT_FALSE(error.empty());
        // A failed decode leaves the width from the earlier successful one in place.
        EXPECT_EQ(out.width, 3);
    }
}

TEST(GlyphRasterTest, TheInstalledFontDrawsChineseInsideItsBox) {
    GlyphRaster raster;
    std::string error;
    ASSERT_TRUE(raster.Open(kDefaultDrawingFont, error)) << error << " (scripts/setup installs it)";
    const GlyphBox* han = raster.Get(U'汉', 20, 20);
    ASSERT_NE(han, nullptr);
    int lit = 0;
    for (uint8_t c : han->coverage) lit += c > 128;
    EXPECT_GT(lit, 40);
    // A wide glyph in a narrow box is narrowed, not cut.
    const GlyphBox* w = raster.Get(U'W', 4, 20);
    ASSERT_NE(w, nullptr);
    int left = 0, right = 0;
    // Sums the ink in the first and last of the 4 columns; a W that was scaled to fit reaches both
    // sides.
    for (int y = 0; y < 20; ++y) left += w->At(0, y), right += w->At(3, y);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // The same request must return the same box, still at the same address after another glyph was
    // fetched. HaloText depends on this: it collects box pointers for all characters before it
    // draws any of them.
    EXPECT_EQ(raster.Get(U'汉', 20, 20), han);
    GlyphRaster missing;
    EXPECT_FALSE(missing.Open("/nonexistent/font.ttf", error));
    // A raster that failed to open answers with null, and the painter then leaves the glyph out.
    EXPECT_EQ(missing.Get(U'A', 10, 10), nullptr);
}

}  // namespace
}  // namespace Engine
