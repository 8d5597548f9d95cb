/*
 * Lists a graphic's colour, touch and material fields, leaving out `tint`.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/RenderFields.h"

namespace ringlets {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
    fields("material", material);
}

}  // namespace ringlets
