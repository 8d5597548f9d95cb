/*
 * Builds the matrix of a placement and blends one pose into another, bone by bone and slot by
 * slot.
 */
#include "engine/animation/Pose.h"

namespace ringlets {

// Scales first, then rotates, then moves; the last column holds the position.
Mat4 Placement::Matrix() const {
    const float sine = std::sin(glm::radians(rotation));
    const float cosine = std::cos(glm::radians(rotation));
    Mat4 matrix{1};
    matrix[0] = Vec4{cosine, sine, 0, 0} * scale.x;
    matrix[1] = Vec4{-sine, cosine, 0, 0} * scale.y;
    matrix[3] = Vec4{position, 0, 1};
    return matrix;
}

// `old` needs at least as many bones and slots. A weight of 0.25 leaves three quarters of `old`.
void Pose::FadeIn(const Pose& old, float weight) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Placement& bone = bones[i];
        const Placement& before = old.bones[i];
        bone.position = Lerp(before.position, bone.position, weight);
        bone.rotation = Lerp(before.rotation, bone.rotation, weight);
        bone.scale = Lerp(before.scale, bone.scale, weight);
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].color = Lerp(old.slots[i].color, slots[i].color, weight);
}

}  // namespace ringlets
