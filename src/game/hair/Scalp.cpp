/*
 * Ties the hair's root curves to the animated skull and lays stubble along them once. The first
 * frame looks up the bones, pairs each row's child objects with guides from the chosen layout, and
 * fits them before strewing. From then on OnLateUpdate moves the object with the face bone, and
 * places each guide by its own bone, its offset and the frame of the left, top and right bones.
 */
#include "game/hair/Scalp.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/DataFolders.h"
#include "game/hair/BezierPath.h"
#include "game/hair/HairConstants.h"

namespace ringlets {

void Scalp::Describe(Fields& fields) {
    fields("layout", layout);
    fields("stubble", stubble);
    fields("upperStubble", upperStubble);
    fields("lowerStubble", lowerStubble);
}

void Scalp::OnFirstFrame() {
    constexpr float kMoustacheStubbleScale = 0.6f;
    skeleton = Owner().Parent()->Parent()->GetComponentInChildren<SkeletonAnimation>();
    skeleton->Refresh();
    faceBone = BoneNamed(kFaceBone);
    leftBone = BoneNamed(kLeftBone);
    topBone = BoneNamed(kTopBone);
    rightBone = BoneNamed(kRightBone);

    const Json rows = TheData().ReadJson("hair/scalps.json").value().at(layout);
    for (const auto& [name, row] : rows.items()) {
        int index = 0;
        for (const ScalpGuide& guide : ReadScalpGuides(row)) {
            // Children are matched to guides by order alone, so a row's guides must be listed in
            // the order of its children.
            guides.push_back({Owner().FindChild(name)->Child(index++), BoneNamed(guide.bone), guide.offset});
        }
    }
    // The stubble's curves read the guides' positions, so these must be fitted first.
    OnLateUpdate();

    StrewStubble(kCrownRow, *upperStubble, 1);
    StrewStubble(kFringeRow, *upperStubble, 1);
    if (rows.contains(kStrandRows[kMoustacheRow].name)) {
        StrewStubble(kMoustacheRow, *lowerStubble, kMoustacheStubbleScale);
    } else {
        StrewStubble(kBackRow, *lowerStubble, 1);
    }
}

void Scalp::OnLateUpdate() {
    const Mat4 face = skeleton->BoneToWorld(faceBone);
    // Goes before the guides, which sit below this object and would be carried off by a later
    // move.
    Owner().SetPosition2D(face[3]);
    Owner().SetAngle(SignedAngle({0, 1}, face[1]));
    const ScalpFrame frame{BonePosition(leftBone), BonePosition(topBone), BonePosition(rightBone)};
    for (const Guide& guide : guides)
        guide.object->SetPosition2D(frame.Place(BonePosition(guide.bone), guide.offset));
}

int Scalp::BoneNamed(std::string_view name) const {
    return skeleton->Figure().Data().BoneIndex(name);
}

Vec2 Scalp::BonePosition(int bone) const {
    return skeleton->BoneToWorld(bone)[3];
}

void Scalp::StrewStubble(int row, SceneObject& parent, float scale) const {
    constexpr float kInset = 0.38f;  // keeps it inside the skull's outline
    std::vector<Vec3> points;
    for (const auto& point : Owner().FindChild(kStrandRows[row].name)->Children())
        points.push_back(point->LocalPosition());
    BezierPath path{kStrandRows[row].count};
    path.SetSegmentPerCurve(kStrandRows[row].segments);
    path.SetControlPoints(points);
    for (const Vec3& root : path.GetDrawingPoints0()) {
        const Ref<SceneObject> patch = Instantiate(stubble, parent);
        patch->SetLayer(Owner().Layer());
        // A root at (3, 4) lies 5 from the origin and moves to (2.772, 3.696), which is 4.62 from
        // it; the moustache's roots stay on their curve.
        patch->SetLocalPosition(row == kMoustacheRow ? root : root - Normalized(root) * kInset);
        patch->SetLocalAngle(SignedAngle({1, 0}, root));
        patch->SetLocalScale(Vec3{scale});
    }
}

}  // namespace ringlets
