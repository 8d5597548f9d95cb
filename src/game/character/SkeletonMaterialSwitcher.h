#pragma once

#include <memory>
#include <string>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class Material;

/// Draws the face, and optionally the cheeks, of its object's skeleton with materials of their own.
class SkeletonMaterialSwitcher final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    std::shared_ptr<Material> NewMaterialFace, NewMaterialCheeks;
    std::string slotNameFace, slotNameCheeks;
};

}  // namespace ringlets
