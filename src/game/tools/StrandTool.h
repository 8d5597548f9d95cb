#pragma once

#include "game/hair/HairHead.h"
#include "game/tools/HairTool.h"

namespace ringlets {

class SingleSoundHandler;
class StartStopSoundHandler;

/// A tool that works on the strands, which are awake from the start of its stroke to its end.
class StrandTool : public HairTool {
public:
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;
    bool BeganActions(const MyTouch& t) override;
    void EndActions(const MyTouch&) override;

protected:
    /// The event by which a strand reports a hit, and the seconds after which its sound repeats.
    struct Feedback {
        EventBase hit;
        float minDelay = 0, maxDelay = 0;
    };

    /// The strands that a tool works on, and how far it reaches.
    struct Aim {
        HairListType list;
        float reach;
    };

    virtual Feedback HitFeedback() const { return {}; }
    virtual Ref<SingleSoundHandler> HitSound() const { return hitSound; }
    virtual Aim CurrentAim() const { return {HairListType::ALL_WITHOUT_MUSTACHE, Distance}; }
    /// The aim of a moustache tool. An animal has no moustache, so there it works on the fur.
    Aim MoustacheOrFur(float furReach) const {
        return DoBeard ? Aim{HairListType::ALL_WITHOUT_MUSTACHE, furReach}
                       : Aim{HairListType::MUSTACHE, Distance};
    }

    Ref<SingleSoundHandler> hitSound;
    Ref<StartStopSoundHandler> strokeLoop;  // optional
};

}  // namespace ringlets
