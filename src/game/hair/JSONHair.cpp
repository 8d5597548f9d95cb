/*
 * Writes a strand's shape, colours and look into a JSON node and puts them back from one. Points
 * are stored relative to the strand's object, so the shape follows wherever that object now
 * stands. Restoring first resets the glitter material and the hair object, then sets shape,
 * colours and the rest; broken numbers fall back to 0 or to the present value on the way.
 */
#include "game/hair/JSONHair.h"

#include "engine/render/SpriteRenderer.h"
#include "game/hair/HairGlitterEffect.h"
#include "game/hair/HairObject.h"

namespace ringlets {

namespace {

float Number(const Json& node, std::string_view key) {
    return AsFloat(Member(node, key));
}

/// Not-a-number and the infinities read as 0.
float Finite(const Json& node, std::string_view key) {
    return std::isfinite(Number(node, key)) ? Number(node, key) : 0;
}

}  // namespace

void JSONHair::OnCreate() {
    OrluxBehaviour::OnCreate();
    ho = GetComponent<HairObject>();
}

void JSONHair::SetJSONData(Json& node) {
    const CustomLineRenderer& line = *ho->LineRenderer();
    Json points = Json::array(), colors = Json::array();
    // These points leave out the root, which RestoreShape takes from the object's own position
    // instead.
    for (const Vec3 world : ho->GetControlPoints()) {
        const Vec3 local = Owner().InverseTransformPoint(world);
        points.push_back({{"name", Concat("ControlPoint_", points.size())},
                          {"x", FloatJson(local.x)},
                          {"y", FloatJson(local.y)},
                          {"z", FloatJson(local.z)}});
    }
    for (const Color c : line.GetSkeletonColors()) {
        colors.push_back({{"name", Concat("SkelColor_", colors.size())},
                          {"r", FloatJson(c.r)},
                          {"g", FloatJson(c.g)},
                          {"b", FloatJson(c.b)},
                          {"a", FloatJson(c.a)}});
    }
    node["ControlPoints"] = std::move(points);
    node["JointDistance"] = FloatJson(ho->JointDistance());
    node["CapelloRasato"] = ho->GetRazorTexture()->Enabled();
    node["MeshVisibile"] = line.IsMeshVisible();
    node["ColorCardCodes"] = line.GetSkeletonColorCodes();
    node["SkeletonColors"] = std::move(colors);
    node["WetIndex"] = FloatJson(ho->GetWetIndex());
    node["GreyValue"] = FloatJson(line.GrayScaleValue());
    node["IsGlitter"] = GetComponent<HairGlitterEffect>()->IsGlitter();
    node["CurlIndex"] = ho->GetCurlIndex();
    // Stored as a number, so the order of Texture_Type is part of the saved format: TRECCIA is 1
    // and RASTA is 2.
    node["HairTex"] = static_cast<int>(ho->GetTextureType());
    node["WavyFactor"] = FloatJson(line.GetWavyFactor());
}

void JSONHair::GetJSONData(const Json& node) {
    CustomLineRenderer& line = *ho->LineRenderer();
    HairGlitterEffect& glitter = *GetComponent<HairGlitterEffect>();
    glitter.ResetMaterial();
    ho->ResetWhenCut();

    RestoreShape(node);
    ho->GetRazorTexture()->SetEnabled(AsBool(Member(node, "CapelloRasato")) && !ho->HairBehind());
    AsBool(Member(node, "MeshVisibile")) ? line.ShowMesh() : line.HideMesh();
    RestoreColors(node);
    ho->DirectWet(Finite(node, "WetIndex"));
    line.SetGrayScaleValue(Clamp01(Finite(node, "GreyValue")));
    ho->SetHairTextureProperties(AsInt(Member(node, "CurlIndex")),
                                 static_cast<Texture_Type>(AsInt(Member(node, "HairTex"))));
    // The material was reset at the top, so only a strand that glitters needs a change here.
    if (AsBool(Member(node, "IsGlitter"))) glitter.SwapMaterial();
    line.SetWavyFactor(Finite(node, "WavyFactor"));
}

void JSONHair::RestoreShape(const Json& node) {
    constexpr float kFarthestPoint = 2 * kMaxHairLength;
    std::array<Vec3, kControlPointCount> points{Owner().Position()};
    // Starting from the present points means that a stored point that is refused below leaves the
    // old one in its place.
    std::ranges::copy(ho->GetControlPoints(), points.begin() + 1);
    for (int i = 1; i < kControlPointCount; ++i) {
        const Json& stored = Element(Member(node, "ControlPoints"), i - 1);
        // A strand is flat; a stored depth would only lengthen the handles of its curve.
        const Vec3 local{Number(stored, "x"), Number(stored, "y"), 0};
        // The coordinates come from Number, not Finite, because a NaN makes this comparison false
        // and keeps the present point, whereas a 0 would pull it towards the root. Infinite and
        // far-off points are refused the same way.
        if (glm::length(local) <= kFarthestPoint) points[i] = Owner().TransformPoint(local);
    }
    ho->SetControlPoints(points, 1);
    const float distance = Finite(node, "JointDistance");
    // A distance of 0 or less, which is also how a non-finite one reads, leaves the present
    // spacing alone; a huge one is capped.
    if (distance > 0) ho->ModifyJointDistance(3 * std::min(distance, kMaxStoredJointDistance));
    ho->AdoptShape();
}

void JSONHair::RestoreColors(const Json& node) {
    CustomLineRenderer& line = *ho->LineRenderer();
    std::vector<std::string> codes;
    std::vector<Color> colors;
    // Goes by the line's own point count, not the file's, so both lists fit the line whatever was
    // stored.
    for (int i = 0; i < line.GetSkeletonCount(); ++i) {
        const Json& color = Element(Member(node, "SkeletonColors"), i);
        codes.push_back(AsString(Element(Member(node, "ColorCardCodes"), i)));
        colors.push_back({Finite(color, "r"), Finite(color, "g"), Finite(color, "b"), Finite(color, "a")});
    }
    line.SetSkeletonColorCodes(codes);
    line.SetSkeletonColors(colors);
    line.SetNorm(ho->GetNorm());
    // Must follow SetSkeletonColors, or the razor texture would take the old first colour.
    ho->GetRazorTexture()->color = line.GetSkeletonColor(0);
}

}  // namespace ringlets
