/*
 * Registers the toolkit's component types in four groups: canvas, graphics, controls and layout.
 * LayoutGroup and LinearLayoutGroup are not listed, since they only serve as bases; their concrete
 * rows, columns and grids are.
 */
#include "engine/ui/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

namespace ringlets {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask, GraphicRaycaster>();
    types.Add<UiImage, RawImage, Text, Font>();
    types.Add<Button, Toggle, Slider, Dropdown, InputField, ScrollRect>();
    types
        .Add<LayoutElement, ContentSizeFitter, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
}

}  // namespace ringlets
