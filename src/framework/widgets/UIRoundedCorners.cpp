/*
 * Feeds the size and corner radii of a graphic to a material that it puts on that graphic, so that
 * a shader can cut the corners. A change of values runs Validate, which makes the material, finds
 * the graphic and listens for size changes, and then Refresh, which writes the shader's
 * properties. Later size changes lead straight to Refresh, which relies on the material that
 * Validate made.
 */
#include "framework/widgets/UIRoundedCorners.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"

namespace ringlets {

namespace {

constexpr std::string_view kShaderName = "UI/Rounded Corners";
constexpr Vec2 WNorm{0.7071068f, -0.7071068f};
constexpr Vec2 HNorm{0.7071068f, 0.7071068f};

/// The centre and half size of the rectangle, turned by 45 degrees, whose sides cut the corners off.
Vec4 InnerRectangle(Vec2 size, Vec4 r) {
    const float halfWidth = glm::dot({size.x, -size.y + r.x + r.z}, WNorm) / 2;
    const float halfHeight = glm::dot({size.x, size.y - r.w - r.y}, HNorm) / 2;
    const float edge = glm::dot({size.x - r.x - r.y, 0}, HNorm);
    // With a size of 200 by 100 and four radii of 10, both halves are about 99 and edge is about
    // 127.3. The origin is then (-90 + 20 + 70, 50 + 20 - 70), which is the centre (0, 0). Unequal
    // radii shift it.
    const Vec2 origin = Vec2{r.x - size.x / 2, size.y / 2} + HNorm * (edge - halfHeight) + WNorm * halfWidth;
    return {origin, halfWidth, halfHeight};
}

}  // namespace

void UIRoundedCorners::Describe(Fields& fields) {
    fields("cornersBehaviour", cornersBehaviour);
    fields("radiusType", radiusType);
    fields("radius", radius);
    fields("radiuses", radiuses);
    fields("image", image);
}

void UIRoundedCorners::OnDestroy() {
    // The graphic can outlive this component and must not keep its material.
    if (image) image->material = nullptr;
}

void UIRoundedCorners::OnValuesChanged() {
    Validate();
    Refresh();
}

void UIRoundedCorners::Validate() {
    if (!material) material = std::make_shared<Material>(Shader::Find(kShaderName));
    if (!image) image = Owner().GetComponent<Graphic>();
    if (!image) return;

    image->material = material;
    Signal<>& sizeChanged = image->Rectangle().SizeChanged;
    // This runs at each change of values, so the old connection goes first to keep Refresh from
    // being called twice.
    sizeChanged.Disconnect(this);
    sizeChanged.Connect(this, &UIRoundedCorners::Refresh);
    if (const auto picture = image.As<UiImage>(); picture && picture->sprite) {
        const Sprite& sprite = *picture->sprite;
        outerUV = {sprite.UvAt(sprite.rect.Min()), sprite.UvAt(sprite.rect.Max())};
    }
}

void UIRoundedCorners::Refresh() {
    if (!image || !Enabled()) return;
    const Vec2 size = Rect().Size();
    material->SetVector("_rect2props", InnerRectangle(size, Radii()));
    material->SetVector("_halfSize", size / 2.0f);
    material->SetVector("_r", Radii());
    material->SetVector("_OuterUV", outerUV);
}

Vec4 UIRoundedCorners::Radii() const {
    const Vec4 authored = cornersBehaviour == CornersBehaviour::Uniform ? Vec4{radius} : radiuses;
    // As a percentage, 0.5 on a rectangle of 200 by 100 gives 0.5 * 50 = 25 units.
    const float largest = std::min(Rect().width, Rect().height) / 2;
    return radiusType == RadiusType::Percentage ? authored * largest : authored;
}

}  // namespace ringlets
