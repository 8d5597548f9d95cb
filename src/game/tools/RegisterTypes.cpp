/*
 * Adds the classes of the tools to the type registry, along with those of their buttons, their
 * helpers and the gate that decides whether a touch may begin. The calls group related classes for
 * the reader, and each call can take several. A new tool class needs both its include and its name
 * in one of these lists. `StrandTool`, which serves as a base for other tools, has no entry of its
 * own.
 */
#include "game/tools/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/tools/GateSteps.h"
#include "game/tools/HeldTool.h"
#include "game/tools/ToolHandler.h"
#include "game/tools/buttons/ChangeBrush.h"
#include "game/tools/buttons/TextureTool.h"
#include "game/tools/color/CardTargetHandler.h"
#include "game/tools/color/ColorDeck.h"
#include "game/tools/color/ColorHandler.h"
#include "game/tools/color/ColorTools.h"
#include "game/tools/color/LightningSphere.h"
#include "game/tools/color/Palette.h"
#include "game/tools/cut/Combs.h"
#include "game/tools/cut/Growth.h"
#include "game/tools/cut/Scissors.h"
#include "game/tools/cut/Shavers.h"
#include "game/tools/face/FaceTools.h"
#include "game/tools/face/LipButtons.h"
#include "game/tools/face/LipStickTool.h"
#include "game/tools/shape/HairTextureChanger.h"
#include "game/tools/shape/ShapeTools.h"
#include "game/tools/special/Glitter.h"
#include "game/tools/special/LightningBolt.h"
#include "game/tools/special/MagicHat.h"
#include "game/tools/special/ToolCannon.h"
#include "game/tools/wash/HairLiceRemovalTool.h"
#include "game/tools/wash/HairShampooTool.h"
#include "game/tools/wash/HairShowerTool.h"
#include "game/tools/wash/HairToolPhon.h"
#include "game/tools/wash/PipeMesh.h"
#include "game/tools/wash/TowelTool.h"

namespace ringlets {

void RegisterToolTypes(TypeRegistry& types) {
    // The two checks count different things: `CheckForTouches` the fingers that the dispatcher
    // tracks, and `CheckInputTouches` those that the screen reports. The numbers can differ, so
    // one cannot stand in for the other.
    types.Add<UserStateController, CheckForTouches, CheckInputTouches>();
    // The start and end actions cast their controller to `UserStateController` by reference, so
    // they throw under a controller of another kind. The third does nothing and works under any.
    types.Add<ActionStartSpecial, ActionEndSpecial, ActionStartNoTouches>();
    // `HairTool` is registered itself, besides the tools built on it. `HeldTool` is not a tool but
    // the picture of one, and it looks for a `HairTool` above it when its own field is left out.
    types.Add<ToolHandler, HairTool, HeldTool>();
    types.Add<HairShampooTool, HairShowerTool, PipeMesh, FixPositionAtMeshEnd, HairToolPhon, TowelTool>();
    types.Add<HairLiceRemovalTool, LiceHandler>();
    types.Add<ButtonTool, SkeletonButtonTool, ButtonShampoo, TextureTool, TextureSelection, ChangeBrush>();
    types.Add<HairToolComb, HairToolScissors, HairToolGrowth, HairToolBlade, HairToolRazor>();
    types.Add<MustacheToolComb, MustacheToolScissors, MustacheToolGrowth, MustacheToolBlade,
              MustacheToolRazor>();
    types.Add<HairToolCurl, HairToolSmooth, HairToolDeformer>();
    types.Add<HairToolNormal, HairToolTreccia, HairToolRasta, HairTextureChanger>();
    types.Add<ColorHandler, ChosenColorTint, HairToolColorBrush, HairToolColorSpray>();
    types.Add<ColorDeck, ColorCard, SpecialColorCard, CardTargetHandler, LightningSphere>();
    types.Add<Palette, SpecialGradientColor>();
    types.Add<FaceToolPowder, FaceToolRemoval, LipStickTool, LipButtonTool, LipStainObject>();
    types.Add<ToolCannon, ToolMagicHat, ToolHatButton, ToolLightningBolt, BoltCollider>();
    types.Add<SpecialToolGlitter, BigUnicornGlitter, NuvoletteGlitter>();
}

}  // namespace ringlets
