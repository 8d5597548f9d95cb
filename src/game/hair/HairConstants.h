#pragma once

#include <array>

namespace ringlets {

// Lengths are world units. The bake shares this header with the game.

inline constexpr int kControlPointCount = 4;
inline constexpr int kSegmentsPerCurve = 10;
inline constexpr int kSkeletonPointCount = 1 + (kControlPointCount - 1) * kSegmentsPerCurve;
inline constexpr float kMaxHairLength = 12;
/// What a shaved or closely cut strand keeps.
inline constexpr float kMinHairCutLength = 0.45f;
inline constexpr float kMaxStoredJointDistance = kMaxHairLength / 3;
inline constexpr int kMaxCurlIndex = 33;
inline constexpr int kTextureFamilyCount = 3;
/// Ends the name of the variant of a preset that is made for animals.
inline constexpr const char* kAnimalPresetSuffix = "_Animal";

/// Strands rooted along one curve of the scalp, strand k at k / `segments` of the way.
struct StrandRow {
    const char* name;
    int count;
    int segments;
};

enum RowIndex { kCrownRow, kFringeRow, kBackRow, kMoustacheRow };

/// In the order of the head's children, which is the order of saved files.
inline constexpr std::array<StrandRow, 4> kStrandRows{
    {{"crown", 38, 38}, {"fringe", 38, 38}, {"back", 50, 50}, {"moustache", 15, 30}}};

inline constexpr int kFrontStrandCount = kStrandRows[kCrownRow].count + kStrandRows[kFringeRow].count;
inline constexpr int kHairStrandCount = kFrontStrandCount + kStrandRows[kBackRow].count;

}  // namespace ringlets
