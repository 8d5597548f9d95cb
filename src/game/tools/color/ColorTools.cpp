/*
 * Runs a colouring stroke: the start turns hair updates on and tints the particles, each move
 * colours the hair around the current position, and the end turns the updates off. Stopping goes
 * through a virtual method, so the spray can stop the head's spraying as well.
 */
#include "game/tools/color/ColorTools.h"

#include "engine/animation/ParticleSystem.h"
#include "framework/utility/OrluxExtensions.h"
#include "game/hair/HairHead.h"
#include "game/tools/color/ColorHandler.h"

namespace ringlets {

namespace {

constexpr float kPaintSample = 0.5f;
constexpr float kPaintAlpha = 0.08f;

}  // namespace

void ColorTool::OnCreate() {
    HairTool::OnCreate();
    handler = FindComponent<ColorHandler>();
    // The copy replaces the template in the same field, so later tints and stops act on the copy.
    paint = Instantiate(paint, Ref<SceneObject>{Owner()});
}

bool ColorTool::BeganActions(const MyTouch& t) {
    if (!Evaluate()) return false;
    ResetPosition(t);
    Post(EventGame::evEnableHairUpdate);
    // The particles take their tint once a stroke, while each move asks the handler for its colour
    // again.
    OrluxExtensions::ChangeStartColorWithAlpha(*paint, handler->GetCurrentColor().Evaluate(kPaintSample),
                                               kPaintAlpha);
    ShowPaintAt(WorldPoint(t));
    Post(EventGame::evToolStart, handler->GetCurrentCode(), {}, this);
    return true;
}

void ColorTool::MoveActions(const MyTouch&) {
    ShowPaintAt(currentPosition);
    head->ApplyColor(HairListType::ALL, handler->GetCurrentColor(), handler->GetCurrentCode(),
                     currentPosition, Distance);
}

void ColorTool::TouchEnded(const MyTouch& t) {
    HairTool::TouchEnded(t);
    Post(EventGame::evDisableHairUpdate);
    StopPainting();
}

void ColorTool::Discard() {
    HairTool::Discard();
    StopPainting();
}

void ColorTool::StopPainting() {
    paint->Stop();
}

void ColorTool::ShowPaintAt(Vec2 point) {
    paint->Owner().SetPosition({point, ZHair});
    paint->Play();
}

void HairToolColorBrush::Describe(Fields& fields) {
    ColorTool::Describe(fields);
    fields("Drops", paint);
}

void HairToolColorSpray::Describe(Fields& fields) {
    ColorTool::Describe(fields);
    fields("Mist", paint);
}

void HairToolColorSpray::EndSpray() {
    if (head) head->StopSpray();
    // The qualified name skips the override, which would call this method again without end.
    ColorTool::StopPainting();
}

}  // namespace ringlets
