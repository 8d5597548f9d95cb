#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/storage/IJSONSerialization.h"
#include "game/hair/BezierPath.h"
#include "game/hair/HairConstants.h"
#include "game/hair/HairTextureHandler.h"

namespace ringlets {

class HairObject;
class ParticleSystem;
class SpriteRenderer;

/// The 76 front strands are `UPPER`; the 50 behind the head, or an animal's lower fur, `LOWER`.
enum class HairListType { ALL, UPPER, LOWER, MUSTACHE, ALL_WITHOUT_MUSTACHE };

/// A character's hair. It makes the strands on its first frame, keeps them on the scalp, and hands
/// them each move of a tool: a position in the world and a reach.
class HairHead : public OrluxBehaviour, public IListener, public IJSONSerialization {
public:
    using HairListType = ringlets::HairListType;
    using Strands = std::span<const Ref<HairObject>>;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;
    // Each strand saves itself.
    void SetJSONData(Json&) override {}
    void GetJSONData(const Json&) override {}

    /// The lists are empty until the first frame.
    Strands HairListSelector(HairListType lType) const;
    Strands GetAllHairObjects() const { return HairListSelector(HairListType::ALL); }
    Strands GetHair() const { return HairListSelector(HairListType::ALL_WITHOUT_MUSTACHE); }
    Strands GetUpperHair() const { return HairListSelector(HairListType::UPPER); }
    Strands GetLowerHair() const { return HairListSelector(HairListType::LOWER); }
    Strands GetMustache() const { return HairListSelector(HairListType::MUSTACHE); }

    // Tools. Those with an answer tell whether any strand was hit.
    bool ApplyComb(HairListType lType, Vec2 currentPosition, float Distance, Vec2 delta,
                   float VelocityMagnitude, bool NoPhysics);
    bool ApplyScissors(HairListType lType, Vec2 currentPosition, float Distance,
                       const Ref<ParticleSystem>& smallHair);
    void UnlockCut();
    void StartGrowth(HairListType lType);
    void StopGrowth(HairListType lType);
    void ApplyGrowth(HairListType lType, Vec2 currentPosition, float Distance);
    bool ApplyColor(HairListType lType, const Gradient& gradient, const std::string& code,
                    Vec2 currentPosition, float Distance);
    void StopSpray();
    bool ApplyRazor(HairListType lType, Vec2 currentPosition, float Distance,
                    const Ref<ParticleSystem>& smallHair);
    void ApplyBlade(HairListType lType, Vec2 currentPosition, float Distance,
                    const Ref<ParticleSystem>& smallHair, const Ref<ParticleSystem>& shavedHair, bool behind);
    void ApplyCurl(HairListType lType, Vec2 currentPosition, float Distance);
    void ApplySmooth(HairListType lType, Vec2 currentPosition, float Distance);
    void ApplyDeformer(HairListType lType, Vec2 currentPosition, float Distance, float MinDeformation,
                       float MaxDeformation);
    void ApplyChangeTexture(HairListType lType, Vec2 currentPosition, float Distance, Texture_Type type);
    void ApplyWet(HairListType lType, Vec2 Position, float Distance);
    void ApplyDry(HairListType lType, Vec2 Position);
    bool ApplyTowel(HairListType lType, Vec2 currentPosition, float Distance, Vec2 delta,
                    float VelocityMagnitude);
    /// Changes nothing: the lice comb asks the strands itself.
    void ApplyLiceRemoval() {}
    void setWave(float value);
    /// Roots the strands on the scalp and gives each its stubble and its place in the drawing order.
    void SetHairPosition(bool instantateNewHairs);

    /// Shaved strands count as 0.
    float GetAverageHairLength() const;
    /// The commonest colour code of the visible front strands, or "NOT_SET".
    std::string GetDominantColor() const;
    bool IsThereAlmostOneMustache() const;
    /// The share of strands that must foam before dirt washes out.
    float CalculateThreshold() const;

    /// The variant of a preset, such as "HairStyle_Mohawk.json", that suits this head.
    virtual std::string PresetFor(const std::string& style) const { return style; }

    std::shared_ptr<Texture> GetTexture(int index, int curl, Texture_Type tipo, bool shortTex) const;
    std::shared_ptr<Texture> GetBase(int index) const;

protected:
    using Stubble = std::vector<Ref<SpriteRenderer>>;

    virtual bool HasMoustache() const { return true; }
    /// Sets up the strands of the lower row.
    virtual void PlaceLowerHair();
    static Stubble StubbleUnder(const Ref<SceneObject>& parent);

private:
    /// The curve that one row of strands is rooted on.
    struct Row {
        std::vector<Ref<SceneObject>> guides;
        BezierPath path{0};
    };

    void CreateStrands();
    void FollowScalp();
    /// Loosens each strand of the list and lets `work` at it; true when that ever answers true.
    bool Stroke(HairListType lType, const auto& work);
    void AnswerTextureRequest(const EventBase& event, std::string_view tag, const Ref<HairObject>& strand,
                              const TextureInfo& info) const;
    void CountBubbledHair(bool gained);
    Routine ForcedBlow(Vec2 from);
    Routine DripAndDust();

    std::array<Row, kStrandRows.size()> rows;
    Ref<SceneObject> HairObjectPrefab, BaffoPrefab;
    Ref<SceneObject> RazorHair, RazorMustache;
    float WavyFactor = 0, CurlyFactorVariance = 0, CurlyFactorFrequency = 0;
    float _wavyFactor = 0, _curlyFactorVariance = 0,
          _curlyFactorFrequency = 0;  // as last given to the strands

    Ref<HairTextureHandler> textureHandler;
    std::vector<Ref<HairObject>> _listAllHair;
    int CounterBubbledHair = 0;
};

/// An animal's hair: no moustache, and the lower row is fur in front of the cheeks and chin.
class HairHeadAnimal final : public HairHead {
public:
    void Describe(Fields& fields) override;
    std::string PresetFor(const std::string& style) const override;

private:
    bool HasMoustache() const override { return false; }
    void PlaceLowerHair() override;

    Ref<SceneObject> RazorHairBelow;
};

}  // namespace ringlets
