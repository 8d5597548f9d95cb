#include "game/tools/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/tools/GateSteps.h"
#include "game/tools/HeldTool.h"
#include "game/tools/ToolHandler.h"
#include "game/tools/buttons/ChangeBrush.h"
#include "game/tools/buttons/TextureTool.h"
#include "game/tools/cut/Combs.h"
#include "game/tools/cut/Growth.h"
#include "game/tools/cut/Scissors.h"
#include "game/tools/cut/Shavers.h"
#include "game/tools/wash/HairLiceRemovalTool.h"
#include "game/tools/wash/HairShampooTool.h"
#include "game/tools/wash/HairShowerTool.h"
#include "game/tools/wash/HairToolPhon.h"
#include "game/tools/wash/PipeMesh.h"
#include "game/tools/wash/TowelTool.h"

namespace ringlets {

void RegisterToolTypes(TypeRegistry& types) {
    types.Add<UserStateController, CheckForTouches, CheckInputTouches>();
    types.Add<ActionStartSpecial, ActionEndSpecial, ActionStartNoTouches>();
    types.Add<ToolHandler, HairTool, HeldTool>();
    types.Add<HairShampooTool, HairShowerTool, PipeMesh, FixPositionAtMeshEnd, HairToolPhon, TowelTool>();
    types.Add<HairLiceRemovalTool, LiceHandler>();
    types.Add<ButtonTool, SkeletonButtonTool, ButtonShampoo, TextureTool, TextureSelection, ChangeBrush>();
    types.Add<HairToolComb, HairToolScissors, HairToolGrowth, HairToolBlade, HairToolRazor>();
    types.Add<MustacheToolComb, MustacheToolScissors, MustacheToolGrowth, MustacheToolBlade,
              MustacheToolRazor>();
}

}  // namespace ringlets
