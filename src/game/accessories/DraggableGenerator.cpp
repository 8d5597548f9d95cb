/*
 * Puts a copy of the template at index on offer and moves index on. The first copy comes on the
 * first frame, and later ones when a released item calls AddNewItem through the Generator
 * reference it was given. At least one template must be set, since at() throws on an empty list.
 */
#include "game/accessories/DraggableGenerator.h"

#include "engine/render/SpriteRenderer.h"
#include "game/accessories/BroochObject.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {

constexpr float kDressScale = 0.45f;
constexpr Vec3 kRise{0, 1, 0};

}  // namespace

void DraggableGenerator::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("items", items);
    fields("sortingOrderForObjects", sortingOrderForObjects);
}

void DraggableGenerator::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    index = Constants::IS_CHRISTMAS() ? 0 : RandomRange(0, static_cast<int>(items.size()) - 1);
    AddNewItem();
}

void DraggableGenerator::AddNewItem() {
    const Ref<SceneObject> original = items.at(index);
    NextIndex();
    const auto item = Instantiate(original, Owner().Position(), kNoRotation, Owner());
    item->SetName(original->Name());
    item->GetComponentInChildren<SpriteRenderer>()->sortingOrder = sortingOrderForObjects;

    const auto dObj = item->GetComponentInChildren<DraggableObject>();
    const auto brooch = dObj.As<BroochObject>();
    dObj->Generator = this;
    // It starts at nothing, so that it is not seen at full size before the routine's first step.
    dObj->Owner().SetLocalScale(Vec3{0});
    dObj->AppearWithScale(brooch ? brooch->StartScale : kDressScale);
    dObj->MoveUp(item->LocalPosition(), item->LocalPosition() + kRise, item);
}

}  // namespace ringlets
