/*
 * Turns tool events into the one tool object that is in use. An event is looked up in a table
 * whose row also picks the template, then the old tool is put down and destroyed before the new
 * one is created. The selected button, the live object and its template are kept together, so a
 * refresh can rebuild the object without a button. While the last switch was not to a texture
 * tool, each event ends by telling the texture buttons to close.
 */
#include "game/tools/ToolHandler.h"

#include "game/tools/ToolAnalytics.h"
#include "game/tools/TouchParent.h"

namespace ringlets {

namespace {

struct ToolSwitch {
    EventBase event;
    std::string_view field;
    bool isTextureTool = false;
};

// The row number is also the index into `templates`, and the array's size is fixed by
// `kToolCount`. Too many rows fail to compile, but missing ones are filled in silently with
// defaults, so the constant must change together with the table.
constexpr std::array<ToolSwitch, ToolHandler::kToolCount> kSwitches{{
    {EventGame::evButtonCombPressed, "CombTool"},
    {EventGame::evButtonHairBrushPressed, "HairBrushTool"},
    {EventGame::evButtonScissorsPressed, "ScissorTool"},
    {EventGame::evButtonGrowthPressed, "GrowthTool"},
    {EventGame::evButtonColorSprayPressed, "SprayTool"},
    {EventGame::evButtonPaintBrushPressed, "PaintBrushTool"},
    {EventGame::evButtonRazorPressed, "RazorTool"},
    {EventGame::evButtonBladePressed, "BladeTool"},
    {EventGame::evButtonCurlPressed, "CurlTool"},
    {EventGame::evButtonSmoothPressed, "SmoothTool"},
    {EventGame::evButtonPhonPressed, "PhonTool"},
    {EventGame::evFakeTool, "FakeTool"},
    {EventGame::evButtonMustacheCombPressed, "M_CombTool"},
    {EventGame::evButtonMustacheBladePressed, "M_BladeTool"},
    {EventGame::evButtonMustacheRazorPressed, "M_RazorTool"},
    {EventGame::evButtonMustacheGrowthPressed, "M_GrowthTool"},
    {EventGame::evButtonMustacheScissorsPressed, "M_ScissorTool"},
    {EventGame::evButtonFacePowder, "FacePowderTool"},
    {EventGame::evButtonRemoveFaceThings, "FaceRemovalTool"},
    {EventGame::evButtonLicePressed, "LiceRemovalTool"},
    {EventGame::evButtonTowelPressed, "TowelTool"},
    {EventGame::evButtonShampooPressed, "ShampooTool"},
    {EventGame::evButtonLipStick, "LipTool"},
    {EventGame::evButtonNormalHairPressed, "NormalTexTool", true},
    {EventGame::evButtonTrecciaPressed, "TrecciaTexTool", true},
    {EventGame::evButtonRastaPressed, "RastaTexTool", true},
    {EventGame::evButtonDeformerPressed, "HairDeformerTool"},
}};

}  // namespace

void ToolHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    for (std::size_t i = 0; i < kToolCount; ++i) fields(kSwitches[i].field, templates[i]);
}

void ToolHandler::Register() {
    for (const ToolSwitch& each : kSwitches) Listen(each.event);
    Listen(EventGame::evRefreshCurrentInstrument);
}

// With no selected button left, the next event from the same button creates its tool again instead
// of being taken for a repeat.
void ToolHandler::Unregister() {
    Destroy(std::exchange(currentToolObject, nullptr));
    currentSelectedTool = nullptr;
    currentPrefab = nullptr;
}

void ToolHandler::OnEvent(const EventBase& event, std::string_view, Ref<Component> sender,
                          const Param& param) {
    // A press through `ButtonTool::BeganActions` carries true. Switches made by code, such as a
    // card selecting the small brush, carry false and are not logged.
    if (param.Get<bool>() && sender) {
        LogToolUse(sender->Owner().Name());
    }
    if (const auto found = std::ranges::find(kSwitches, event, &ToolSwitch::event);
        found != kSwitches.end()) {
        // The distance from the first row is the index: the scissors stand in row 2 and get
        // `templates[2]`.
        CheckAndSwitchTool(sender, templates[found - kSwitches.begin()]);
        PermanentTool = found->isTextureTool;
    } else {
        // The refresh event has no row and ends up here, which leaves `PermanentTool` as the last
        // switch set it.
        RefreshCurrentObject();
    }
    if (!PermanentTool) Post(EventGame::evTextureToolsEnded);
}

void ToolHandler::CheckAndSwitchTool(const Ref<Component>& Sender, const Ref<SceneObject>& newTool) {
    // Tested before the old tool is touched, so a wrong sender throws while the current tool is
    // still whole. A null sender passes and always replaces the tool, since it cannot equal a
    // selected button.
    if (Sender && !Sender.As<ISelectable>()) throw Error{Concat(Sender->TypeName(), " is no tool button")};
    if (currentSelectedTool && currentSelectedTool == Sender) return;
    DestroyCurrentTool();
    ActivateNewTool(Sender, newTool);
}

void ToolHandler::ActivateNewTool(const Ref<Component>& Sender, const Ref<SceneObject>& newTool) {
    currentPrefab = newTool;
    currentSelectedTool = Sender.As<ISelectable>();
    if (currentSelectedTool) currentSelectedTool->Selected();
    if (newTool) currentToolObject = Instantiate(newTool);
}

void ToolHandler::DestroyCurrentTool() {
    if (currentSelectedTool) currentSelectedTool->Deselected();
    DestroyToolObject();
}

void ToolHandler::RefreshCurrentObject() {
    if (!currentPrefab) return;
    DestroyToolObject();
    currentToolObject = Instantiate(currentPrefab);
    Post(EventGame::evRefreshTool, currentPrefab);
}

void ToolHandler::DestroyToolObject() {
    // The member is emptied first: withdrawing a tool posts events, and a handler that came back
    // here would find nothing to destroy twice.
    const auto object = std::exchange(currentToolObject, nullptr);
    if (!object) return;
    // A second finger can switch tools in mid-stroke, and the hair must not be left as the stroke set it.
    for (const auto& tool : object->GetComponentsInChildren<TouchParent>()) tool->Withdraw();
    Destroy(object);
}

}  // namespace ringlets
