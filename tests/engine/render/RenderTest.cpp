/*
 * Draws small scenes and compares single pixels of the captured picture with the colours they
 * should have. The RenderTest fixture supplies one camera on a screen of 200 by 200 pixels, which
 * makes 20 pixels to a world unit, and AddSprite fills the scene. ShownAt captures the screen anew
 * on each call, so a test can change one property and look again without stepping the game. Some
 * tests also draw into render textures, and the last one encodes and decodes images without any
 * scene.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameTest.h"
#include "support/Pixels.h"

namespace ringlets {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A screen of ten by ten world units around the origin, black where nothing is drawn.
class RenderTest : public GameTest {
protected:
    // The camera member is initialised before this body runs, so it can be set up here.
    RenderTest() {
        TheScreen().SetSize({200, 200});
        camera->backgroundColor = kBlack;
    }

    static Ref<SpriteRenderer> AddSprite(std::string_view name, Color color = kWhite,
                                         Vec3 position = Vec3{0}) {
        const auto renderer = CreateObject("Sprite")->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Load(Concat("render/", name));
        renderer->color = color;
        renderer->Owner().SetPosition(position);
        return renderer;
    }

    // Goes through the camera's own conversion, so it follows the camera and the screen size.
    Color32 ShownAt(Vec2 world) const {
        const IVec2 pixel = camera->WorldToScreenPoint({world, 0});
        return TheRenderWorld().CaptureScreen().At(pixel.x, pixel.y);
    }

    Ref<Camera> camera = CreateObject("Camera")->AddComponent<Camera>();
};

TEST_F(RenderTest, ATrimmedSpriteIsUprightOnItsPivotAndFollowsItsObject) {
    const auto sprite = AddSprite("corners", kWhite, {1, 2, 0});
    EXPECT_EQ(sprite->WorldBounds().Size(), Vec3(4, 4, 0));
    // The empty margin is trimmed from the quad that is drawn, while the bounds above still report
    // the full 4 by 4.
    EXPECT_LT(sprite->sprite->quad.width, 2.2f);
    EXPECT_THAT(ShownAt({0.1f, 2.9f}), IsColor(kRed));
    EXPECT_THAT(ShownAt({1.9f, 2.1f}), IsColor(kGreen));
    EXPECT_THAT(ShownAt({1, 1.1f}), IsColor(kBlue));
    EXPECT_THAT(ShownAt({1, 0.9f}), IsColor(kBlack));

    sprite->flipX = true;
    sprite->Owner().SetAngle(90);
    // The flip comes before the turn. The red corner's offset (-0.5, 0.5) from the pivot flips to
    // (0.5, 0.5), and 90 degrees counterclockwise bring it back to (-0.5, 0.5), which is (0.5,
    // 2.5) in the world.
    EXPECT_THAT(ShownAt({0.5f, 2.5f}), IsColor(kRed));
}

TEST_F(RenderTest, SheetGroupsAreSpritesWithTheirOwnPivotsAndTheDefinitionsTheyUse) {
    const Rect one = Sprite::Load("render/sheet/one")->rect, two = Sprite::Load("render/sheet/two")->rect;
    EXPECT_EQ(one.Center(), Vec2(0));
    EXPECT_NEAR(one.width, 1, 0.1f);
    // Positions are relative to the sprite's own pivot: this group lies entirely to the right of
    // its pivot, from 2.5 to 8, while the first is centred on its own.
    EXPECT_NEAR(two.x, 2.5f, 0.1f);
    EXPECT_NEAR(two.Max().x, 8, 0.1f);
    // A name that exists in the sheet only for others to use gives null, not an error.
    EXPECT_EQ(Sprite::Load("render/sheet/tile"), nullptr);
}

TEST_F(RenderTest, AHollowSpriteSkipsItsHoleAndLosesNoPixel) {
    const auto frame = AddSprite("frame");
    ASSERT_FALSE(frame->sprite->cover.empty());
    const Image pieced = TheRenderWorld().CaptureScreen();
    // With no cover pieces the sprite is drawn as one whole quad. Both pictures must match
    // exactly, so the pieces may leave no gap and cut off no edge.
    frame->sprite->cover.clear();
    EXPECT_EQ(pieced, TheRenderWorld().CaptureScreen());
    EXPECT_THAT(ShownAt({4.5f, 0}), IsColor(kRed));
}

TEST_F(RenderTest, SortsByLayerThenOrderThenQueueThenDepthThenAge) {
    // Each change below brings in a stronger sorting key that overturns the result before it. With
    // everything equal, the sprite made later, green, is on top.
    const auto red = AddSprite("white", kRed), green = AddSprite("white", kGreen);
    EXPECT_THAT(ShownAt({0, 0}), IsColor(kGreen));
    // A smaller z is nearer to the camera.
    red->Owner().SetPosition({0, 0, -1});
    EXPECT_THAT(ShownAt({0, 0}), IsColor(kRed));
    // OwnMaterial gives green a material of its own, so red keeps its queue.
    green->OwnMaterial()->renderQueue = 4000;
    EXPECT_THAT(ShownAt({0, 0}), IsColor(kGreen));
    red->sortingOrder = 1;
    EXPECT_THAT(ShownAt({0, 0}), IsColor(kRed));
    // The layer outranks the higher order that red still has.
    red->SetSortingLayerName("BehindCharacter");
    EXPECT_THAT(ShownAt({0, 0}), IsColor(kGreen));
    green->SetEnabled(false);
    EXPECT_THAT(ShownAt({0, 0}), IsColor(kRed));
    EXPECT_THROW(red->SetSortingLayerName("Nowhere"), Error);
}

TEST_F(RenderTest, Blends) {
    AddSprite("white", {0.5f, 0.5f, 0.5f});
    const auto top = AddSprite("white", {1, 0, 0, 0.5f});
    // Red at half alpha over grey 0.5. Alpha gives 0.5 · 1 + 0.5 · 0.5 = 0.75 in red and 0.25
    // elsewhere. Additive adds 0.5 to red alone. Multiply first fades the red halfway to white,
    // (1, 0.5, 0.5), and then scales the grey by it.
    for (const auto& [blending, expected] : {std::pair{Blending::Alpha, Color{0.75f, 0.25f, 0.25f}},
                                             {Blending::Additive, {1, 0.5f, 0.5f}},
                                             {Blending::Multiply, {0.5f, 0.25f, 0.25f}}}) {
        top->OwnMaterial()->blending = blending;
        EXPECT_THAT(ShownAt({0, 0}), IsColor(expected));
    }
}

TEST_F(RenderTest, MaterialCopiesAreNamedIndependentAndStillShareABatch) {
    const auto shared = Material::FromJson(Json::parse(R"({"ignoresVertexAlpha": true})"));
    for (const float x : {-2, 2}) {
        const auto renderer = CreateObject("Mesh")->AddComponent<MeshRenderer>();
        renderer->Owner().SetPosition({x, 0, 0});
        renderer->mesh = Mesh::Quad();
        // The vertices are fully transparent, so the meshes show at all only because the shared
        // material ignores vertex alpha.
        renderer->mesh->colors.assign(4, {1, 1, 1, 0});
        EXPECT_EQ(renderer->OwnMaterial()->name, "Default-Material (Instance)");
        renderer->SetMaterial(shared);
        // Changes a copy made for this renderer. The shared material must still be white after the
        // loop.
        renderer->OwnMaterial()->SetColor("_Color", x < 0 ? kRed : kGreen);
        renderer->OwnMaterial()->SetFloat("_Alpha", 0.5f);
    }
    EXPECT_EQ(shared->Tint(), kWhite);
    // The two copies differ in colour and alpha and must still be drawn together.
    EXPECT_EQ(TheRenderWorld().BuildFrame()[0].list.Batches().size(), 1u);
    EXPECT_THAT(ShownAt({-2, 0}), IsColor(Color{0.5f, 0, 0}));
    EXPECT_THAT(ShownAt({2, 0}), IsColor(Color{0, 0.5f, 0}));
}

TEST_F(RenderTest, LaterCamerasDrawTheirLayersOnTopAndOverlaysComeLastClipped) {
    struct Overlay final : Renderer {
        bool IsOverlay() const override { return true; }
        void Submit(DrawList& list) override {
            // Pixels 100 to 150 are world units 0 to 2.5 both ways, so of the quad that fills the
            // screen only this square stays blue.
            list.SetClip(Rect{100, 100, 50, 50});
            list.AddQuad(nullptr, {0, 0, 200, 200}, {}, kBlue);
        }
    };
    CreateObject("Overlay")->AddComponent<Overlay>();
    AddSprite("white", kGreen)->Owner().SetLayer(LayerNamed("Transition"));
    // Red is made later and would hide green within one camera. Green can win only because the
    // second camera draws its layer afterwards. Red is scaled up so that it also shows at (3, 3),
    // beyond green.
    AddSprite("white", kRed)->Owner().SetLocalScale(Vec3{4});
    const auto second = CreateObject("Second")->AddComponent<Camera>();
    second->depth = 1;
    // Clearing would wipe out what the first camera has drawn.
    second->clearFlags = Camera::ClearFlags::Nothing;
    second->cullingMask = LayerMask::Of(LayerNamed("Transition"));

    EXPECT_THAT(ShownAt({0.5f, 0.5f}), IsColor(kBlue));
    EXPECT_THAT(ShownAt({-0.5f, 0.5f}), IsColor(kGreen));
    EXPECT_THAT(ShownAt({3, 3}), IsColor(kRed));
}

TEST_F(RenderTest, ACameraConvertsPointsAndPhotographsOnDemand) {
    camera->Owner().SetPosition({1, 0, -10});
    // The top left corner of the screen is 5 units left of and above a camera at x = 1. A depth of
    // 0 stays in the camera's own plane, z = -10.
    EXPECT_EQ(camera->ScreenToWorldPoint({0, 200, 0}), Vec3(-4, 5, -10));

    AddSprite("corners", kWhite, {1, 0, 0});
    // A disabled camera takes no part in ordinary frames but must still draw when Render is
    // called.
    camera->SetEnabled(false);
    camera->targetTexture = RenderTexture::Temporary({80, 40});
    // The target is twice as wide as it is high. Half the height stays 5 units, so half the width
    // becomes 10, and the right edge lies at 1 + 10 = 11.
    EXPECT_EQ(camera->ViewportToWorldPoint({1, 1, 10}), Vec3(11, 5, 0));
    Image photo;
    Camera::PostRender().Connect(camera, [&](Camera& drawn) { photo = drawn.targetTexture->Pixels(); });
    camera->Render();
    ASSERT_EQ(photo.Size(), IVec2(80, 40));
    // The target has 4 pixels to a unit, so this pixel is 0.5 left of and 0.5 above the centre, in
    // the sprite's red corner.
    EXPECT_THAT(photo.At(38, 22), IsColor(kRed));
}

TEST_F(RenderTest, TexturesShowChangedPixelsAndComeBackAfterLongDisuse) {
    const auto texture = Texture::Create(Image{{2, 1}, kRed.ToBytes()});
    // Without blending between neighbours, each of the two pixels shows its pure colour.
    texture->filterMode = FilterMode::Point;
    const auto sprite = AddSprite("white", kBlue);
    EXPECT_THAT(ShownAt({0.5f, 0}), IsColor(kBlue));
    // One pixel is one unit wide and the pivot is in the middle, so (0.5, 0) is the centre of the
    // right pixel. The old sprite is kept for the end of the test.
    const auto baked = std::exchange(sprite->sprite, Sprite::Create(texture, {0.5f, 0.5f}, 1));
    sprite->color = kWhite;
    EXPECT_THAT(ShownAt({0.5f, 0}), IsColor(kRed));
    texture->SetPixels(Image{{1, 1}, kGreen.ToBytes()}, {1, 0});
    // Two pixels starting at x = 1 would reach past the texture's width of 2.
    EXPECT_THROW(texture->SetPixels(Image{{2, 1}}, {1, 0}), Error);
    // Nothing is captured in these 20 seconds, so both textures go unused. The edited one must
    // come back with its changed pixel, not the one it was created with, and the sprite's first
    // one must come back too.
    Wait(20);
    EXPECT_THAT(ShownAt({0.5f, 0}), IsColor(kGreen));
    sprite->sprite = baked;
    EXPECT_THAT(ShownAt({0.5f, 0}), IsColor(kWhite));
}

TEST_F(RenderTest, ACommandBufferKeepsEachDrawsOwnProperties) {
    const auto target = std::make_shared<RenderTexture>(IVec2{4, 4});
    const auto material = std::make_shared<Material>(std::make_shared<Shader>(
        Shader{"Flat", "uniform vec4 _Ink;\nvoid main() {\n#ifdef INK\nfragColor = _Ink;\n#endif\n}"}));
    material->EnableKeyword("INK");
    material->SetColor("_Ink", kBlue);
    // Fills the whole target with blue, to show later which part the commands leave alone. The
    // shader writes a colour only when the keyword is on.
    Blit(*Texture::Create(Image{{1, 1}}), *target, *material);

    CommandBuffer commands;
    PropertyBlock block;
    commands.SetRenderTarget(target);
    for (const float x : {-0.5f, 0.5f}) {
        // The same block is overwritten for the second draw before anything is executed, so each
        // recorded draw must hold its own values. Otherwise both quads would turn out green.
        block.SetColor("_Ink", x < 0 ? kRed : kGreen);
        commands.DrawMesh(Mesh::Quad(), glm::translate(Mat4{1}, {x, 0.5f, 0}), material, block);
    }
    commands.Execute();
    const auto copy = RenderTexture::Temporary({4, 4});
    // The first texture is still in use, so asking for the same size again must give another one.
    EXPECT_NE(copy, RenderTexture::Temporary({4, 4}));
    Blit(*target, *copy);
    // The two unit quads cover the upper half of the target, left and right. Its lower half keeps
    // the blue.
    EXPECT_THAT(copy->Pixels().At(0, 3), IsColor(kRed));
    EXPECT_THAT(copy->Pixels().At(3, 3), IsColor(kGreen));
    EXPECT_THAT(copy->Pixels().At(0, 0), IsColor(kBlue));
}

TEST_F(RenderTest, RoundedCornersCutEachCornerByItsOwnRadius) {
    const auto renderer = CreateObject("Card")->AddComponent<MeshRenderer>();
    renderer->Owner().SetLocalScale(Vec3{8});
    renderer->mesh = Mesh::Quad();
    renderer->SetMaterial(Material::FromJson(Json::parse(R"({"shader": "UI/Rounded Corners", "properties":
        {"_halfSize": [4, 4], "_r": [3, 0, 0, 0], "_OuterUV": [0, 0, 1, 1]}})")));
    // The first radius belongs to the upper left corner. Its circle of radius 3 is centred at (-1,
    // 1), and this point is about 3.54 away, so it is cut. The other corners have radius 0 and
    // stay square.
    EXPECT_THAT(ShownAt({-3.5f, 3.5f}), IsColor(kBlack));
    EXPECT_THAT(ShownAt({3.5f, 3.5f}), IsColor(kWhite));
    EXPECT_THAT(ShownAt({-3.5f, -3.5f}), IsColor(kWhite));
}

TEST(ImageTest, EncodesUprightAndRefusesDamagedFiles) {
    Image image{{16, 32}, {200, 100, 50, 128}};
    // The first 16 rows differ from the rest, so a picture decoded upside down would not be equal.
    std::fill_n(image.pixels.begin(), 16 * 16, kBlue.ToBytes());
    Bytes png = image.EncodePng();
    EXPECT_EQ(Image::Decode(png), image);
    Image opaque{{3, 2}, kBlue.ToBytes()};  // written without alpha
    opaque.At(2, 0) = {250, 7, 90, 255};
    EXPECT_EQ(Image::Decode(opaque.EncodePng()), opaque);
    // JPEG loses detail, so the pixel is taken well inside the blue half and may be off by 8.
    EXPECT_THAT(Image::Decode(image.EncodeJpeg(95)).value().At(8, 2), IsColor(kBlue, 8));

    Bytes huge = image.EncodeJpeg(95);
    // In a JPEG the height and width follow this marker, and bytes 5 and 7 are their high bytes.
    // The header then claims far more pixels than the file has data for.
    const auto frameHeader = std::ranges::search(huge, Bytes{0xFF, 0xC0}).begin();
    frameHeader[5] = frameHeader[7] = 0xF0;  // some 60,000 pixels each way
    EXPECT_FALSE(Image::Decode(huge));

    png.resize(png.size() / 2);
    EXPECT_FALSE(Image::Decode(png));
    EXPECT_FALSE(Image::Decode({}));
    EXPECT_FALSE(Texture::Decode(ToBytes("<html>")));
}

}  // namespace
}  // namespace ringlets
