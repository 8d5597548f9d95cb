#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFields.h"
#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/hair/NormalizedStructure.h"

namespace ringlets {

class NegativeMeshHandler;

/// One point of a ribbon's middle line.
struct CustomLineVertex {
    Vec3 position{0};  // local
    Color color = kWhite;
    float width = 1;
};

/// A strand's colours over every length that it can have, so that they survive cutting and growing.
using ColorStore = NormalizedStructure<Color>;

/// Draws a soft ribbon along a line of points: a strand of hair, a hose or a rope. Vertex 2i lies to
/// the right of point i and vertex 2i + 1 to its left. A small cap may round off the root.
class CustomLineRenderer final : public OrluxBehaviour {
public:
    /// After its owner has moved the points.
    static constexpr int kOrder = 1;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { ForceMeshDestruction(); }

    // Set-up.
    void SetSkeletonPointsCount(int aCount);
    void SetTriangleIndexes(int SkeletonPointCount);
    void ForceMeshDestruction();
    void Clear() { Primary().Clear(); }

    // Points. The setters ignore an index out of range.
    void SetPosition(int aIndex, Vec3 aPosition);
    void SetWidth(int aIndex, float aWidth);
    void SetWidth(float aStartWidth, float aEndWidth);
    void SetWitdhMesh(float value);
    int GetSkeletonCount() const { return static_cast<int>(m_SkeletonPoints.size()); }
    Vec3 GetSkeletonWorldPosition(int index) const;
    std::vector<Vec2> GetSkeletonWorldPositions() const;
    /// -1 when there are no points.
    int GetNearestSkeletonIndex(Vec2 position) const;
    int GetSkeletonIndexByTriangle(int triangleIndex) const;
    Vec3 GetFirstVertex() const { return Primary().vertices.at(0); }
    Vec3 GetLastVertex() const { return Primary().vertices.at(Primary().vertices.size() - 1); }
    void UpdateVertices();
    /// Zero for a vector too short to have a direction.
    static Vec2 CustomNormalize(Vec2 v) { return Normalized(v); }

    // Lengths. The actual length is what the owner says; the effective one is measured.
    float GetCurrentEffectiveMeshLength() const;
    void SetActualLength(float value) { ActualMeshLength = value; }
    float GetActualMeshLength() const { return ActualMeshLength; }
    void SetMaxLength(float length) { MaxMeshLength = length; }
    float GetMeshLengthBySkeletonIndex(int index) const;
    int GetSkeletonIndexByActualMeshLength(float length, bool fromAbove) const;

    // Texture coordinates. Waves in them crimp a straight texture.
    void RefreshUVMap(float lastCoord = 0.99f, float firstCoord = 0);
    const std::vector<Vec2>& GetUVCoords() const { return Primary().uvs; }
    void SetUVMap(std::span<const Vec2> uv);
    void SetWavyFactor(float val);
    void SetWavyVarianceFactor(float val);
    void SetWavyFrequency(float val);
    void SetAngularAmount(float value) { _incrementoAngolare = value; }
    float GetWavyFactor() const { return _wavyFactor; }
    float GetWaveFrequency() const { return _waveFrequency; }

    // Colours.
    void SetColor(Color aStart, Color aEnd, const std::string& ColorCode, ColorStore& Norm);
    void SetNorm(ColorStore& Norm) const;
    /// Blends the points near the touch towards the gradient; the nearer half takes the code.
    void SetAreaColor(ColorStore& Norm, const Gradient& gradient, Vec2 touchPosition, float DistanceToCover,
                      const std::string& code);
    /// Reads the colours back from the store after the length has changed.
    void SetColorsAfterTool(const ColorStore& Norm);
    /// A point's distance from the root, as a share of the maximum length.
    float GetPercentageDistance(int i) const;
    /// The same, as a share of the actual length.
    float GetRelativePercentage(int i) const;
    std::vector<Color> GetSkeletonColors() const;
    void SetSkeletonColors(std::span<const Color> colors);
    const std::vector<std::string>& GetSkeletonColorCodes() const { return ColorCodeArray; }
    void SetSkeletonColorCodes(std::span<const std::string> codes);
    Color GetSkeletonColor(int index) const;
    Color GetMeshBaseColor(int index) const { return Primary().colors.at(index); }
    Color GetColorSfumato(Color color, int skeletonPointIndex, float sfumatura) const;
    float GetColorMultiplier() const { return ColorMultiplier; }
    void SetColorMultiplier(float multiplier);
    float GrayScaleValue() const { return greyScaleVal; }
    void SetGrayScaleValue(float value);
    void ApplyNewMeshColors();

    // Showing.
    bool IsMeshVisible() const { return isMeshVisible; }
    void ShowMesh() { SetVisible(true); }
    void HideMesh() { SetVisible(false); }
    void SkipUpdateEnabled(bool value) { SkipUpdate = value; }
    void SetPrimaryTexture(std::shared_ptr<Texture> tex);
    void SetSecondaryTexture(std::shared_ptr<Texture> tex);
    int GetMaterialIndex() const { return materialIndex; }
    void ForceMaterialBelow(std::shared_ptr<Material> material);
    void ForceBaffo();
    /// Gives ribbon and cap a place in the drawing order.
    void SetSorting(std::string_view layer, int order);
    /// Draws the ribbon as if it were that much farther away.
    void SetDepthOffset(float offset) { m_PrimaryRender->depthOffset = offset; }
    /// Fades the cap out as the strand turns away from `ReferenceAngle`.
    void CheckMeshAngle();

    /// Lets a copy of the ribbon from that point to the tip fall off.
    void CutMesh(int skeletonIndex, float scale);
    /// The triangles of a ribbon of that many vertices.
    static std::vector<int> SetTriangleBySx(int meshVertex);

    // Diagnostics.
    /// Draws the middle line over everything, for this frame.
    void ShowSkeletonPoints() const;
    void PrintMesh() const { PrintMesh(Primary()); }
    void PrintMesh(const Mesh& mesh) const;
    void PrintSingleVertexData(int index, const Mesh& mesh) const;
    void PrintSkeletonData() const;
    void PrintSingleSkeletonData(int index) const;

    float ReferenceAngle = 0;  // degrees
    /// Flips the texture across the ribbon, so that the two sides of a head curl opposite ways.
    bool isMirrored = false;

private:
    static constexpr int kPoolSize = 3;

    Mesh& Primary() const { return *m_PrimaryMesh; }
    void InitPrimaryMesh();
    void InitSecondaryMesh();
    void SetVisible(bool visible);
    float DepthAt(int index) const;
    void UpdateCap();
    NegativeMeshHandler& NextPiece();

    int ZOrderForAll = -1;  // -1 slopes the depth from root to tip
    float Length_Divider = 1.4f;
    std::string SecondMeshObjectName;
    std::string ColorShaderName = "_Color";
    std::shared_ptr<Material> MeshMaterialAsset, SecondaryMaterialAsset;

    std::vector<CustomLineVertex> m_SkeletonPoints;
    std::vector<std::string> ColorCodeArray;
    std::shared_ptr<Mesh> m_PrimaryMesh = std::make_shared<Mesh>(), m_SecondaryMesh;
    Ref<MeshRenderer> m_PrimaryRender, m_SecondaryRender;
    std::array<Ref<NegativeMeshHandler>, kPoolSize> ObjectPool;
    int currentPoolObjectIndex = -1;
    int materialIndex = 0;
    float MaxMeshLength = 0, ActualMeshLength = 0;
    float ColorMultiplier = 1;  // wet hair is darker
    float greyScaleVal = 0;     // 1 is dirty
    float _wavyFactor = 0, _wavyFactorVariance = 0, _waveFrequency = 0;
    float _incrementoAngolare = 1.6f;  // radians of wave for each point
    bool isMeshVisible = true;
    bool SkipUpdate = false;
    bool arePointsChanged = false;
};

}  // namespace ringlets
