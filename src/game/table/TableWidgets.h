#pragma once

#include <memory>

#include "game/table/ScrollMenuComponent.h"

namespace ringlets {

struct Sprite;

/// Puts the table on the slot that suits the scene that the player came from.
class InitialSlot final : public OrluxBehaviour {
public:
    /// After everything that listens to the table, or measures it.
    static constexpr int kOrder = 100;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Ref<ScrollMenuComponent> ScrollTable;
    int InitalSlotFromMain = 0;
    int InitialSlotFromPhoto = 0;
};

/// The light of one slot.
class LittleSlotBall final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;

    void Activate();
    void Stop();

private:
    std::shared_ptr<Sprite> SpriteOff, SpriteOn;
};

/// Moves with the table, `Divisor` times slower.
class TableFollower final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Ref<ScrollMenuComponent> Table;
    float Divisor = 1;
    Vec2 PreviousTablePos{0};
};

/// Holds the table still while a special effect plays.
class ScrollLockHandler final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

private:
    Ref<ScrollMenuComponent> scroller;
};

}  // namespace ringlets
