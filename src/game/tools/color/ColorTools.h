#pragma once

#include "game/tools/HairTool.h"

namespace ringlets {

class ColorHandler;
class ParticleSystem;

/// A tool that paints the strands within its reach in the chosen colour.
class ColorTool : public HairTool {
public:
    void OnCreate() override;
    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch&) override;
    void TouchEnded(const MyTouch& t) override;
    void Discard() override;

protected:
    virtual void StopPainting();

    /// A template, until the tool is created and makes its own copy.
    Ref<ParticleSystem> paint;

private:
    void ShowPaintAt(Vec2 point);

    Ref<ColorHandler> handler;
};

/// The brush. Its strokes go on with the reach that earlier ones have left on each strand.
class HairToolColorBrush final : public ColorTool {
public:
    void Describe(Fields& fields) override;
};

/// The spray, whose reach widens anew in every stroke.
class HairToolColorSpray final : public ColorTool {
public:
    void Describe(Fields& fields) override;

private:
    void StopPainting() override { EndSpray(); }
    void EndSpray();
};

}  // namespace ringlets
