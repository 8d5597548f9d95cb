#pragma once

#include "game/hair/HairHead.h"
#include "game/tools/HairTool.h"

namespace ringlets {

/// A tool that works on the strands, which are awake from the start of its stroke to its end.
class StrandTool : public HairTool {
public:
    bool BeganActions(const MyTouch& t) override {
        if (!HairTool::BeganActions(t)) return false;
        Post(EventGame::evEnableHairUpdate);
        return true;
    }

    void EndActions(const MyTouch&) override {
        Post(EventGame::evDisableHairUpdate);
        StopFilter();
    }

protected:
    /// The strands that a tool works on, and how far it reaches.
    struct Aim {
        HairListType list;
        float reach;
    };

    virtual Aim CurrentAim() const { return {HairListType::ALL_WITHOUT_MUSTACHE, Distance}; }

    /// The aim of a moustache tool. An animal has no moustache, so there it works on the fur.
    Aim MoustacheOrFur(float furReach) const {
        return DoBeard ? Aim{HairListType::ALL_WITHOUT_MUSTACHE, furReach}
                       : Aim{HairListType::MUSTACHE, Distance};
    }
};

}  // namespace ringlets
