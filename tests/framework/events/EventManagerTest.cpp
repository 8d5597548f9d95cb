/*
 * Checks how the event bus delivers, how subscriptions change during a delivery, and how event
 * names and parameters are read. Two probes listen for evTap from the start; a probe's reaction
 * runs inside the delivery, and Take hands over the names it has received.
 */
#include "game/common/EventGame.h"
#include "support/EventProbe.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr EventBase kTap = EventBase::evTap;

class EventManagerTest : public GameTest {
protected:
    EventManager& bus = *EventManager::Instance();
    EventProbe first{kTap}, second{kTap};
};

TEST_F(EventManagerTest, NestsOtherEventsAndDropsTheOneUnderDelivery) {
    bus.AddListener(EventBase::evShowPanel, second);
    // An event built from the name equals the constant, and second already listens for it, so this
    // must not cause a double delivery.
    bus.AddListener(EventBase{"evTap"}, second);
    first.reaction = [] {
        Post(kTap);
        Post(EventBase::evShowPanel);
    };
    // The evTap posted from inside its own delivery is dropped, which also stops endless
    // recursion. evShowPanel goes out nested, so second receives it before the outer evTap reaches
    // it.
    Post(kTap);
    EXPECT_THAT(first.Take(), ElementsAre("evTap"));
    EXPECT_THAT(second.Take(), ElementsAre("evShowPanel", "evTap"));
}

TEST_F(EventManagerTest, ChangesDuringADeliveryRemoveAtOnceAndAddAtTheFramesEnd) {
    EventProbe joiner{}, quitter{};
    first.reaction = [&] {
        bus.RemoveListener(second);
        bus.AddListener(kTap, second);
        bus.AddListener(kTap, joiner);
        bus.AddListener(kTap, quitter);
        // Removal also cancels an addition that is still waiting, so quitter never joins.
        bus.RemoveListener(quitter);
    };
    Post(kTap);
    first.reaction = nullptr;
    Post(kTap);
    EXPECT_THAT(second.Take(), IsEmpty());
    EXPECT_THAT(joiner.Take(), IsEmpty());

    Step();
    Post(kTap);
    EXPECT_THAT(second.Take(), SizeIs(1));
    EXPECT_THAT(joiner.Take(), SizeIs(1));
    EXPECT_THAT(quitter.Take(), IsEmpty());
}

TEST_F(EventManagerTest, AFailingListenerEndsOnlyThatDeliveryAndADeadOneIsSkipped) {
    AllowError("slipped");
    std::make_unique<EventProbe>(std::initializer_list<EventBase>{kTap}).reset();
    first.reaction = [] { throw Error{"slipped"}; };
    Post(kTap);
    EXPECT_THAT(second.Take(), IsEmpty());

    first.reaction = nullptr;
    // The error cost second only the previous delivery: its subscription is intact, and the
    // destroyed probe does not disturb this one.
    Post(kTap);
    EXPECT_THAT(second.Take(), SizeIs(1));
}

TEST_F(EventManagerTest, NamesResolveBeforeAnySceneHasBooted) {
    EXPECT_EQ(Enumeration::FromNameByDictionary("evHairCut"), EventGame::evHairCut);
    EXPECT_EQ(Enumeration::FromNameByDictionary("TransitionFullIn"), EventBase::TransitionFullIn);
    EXPECT_FALSE(Enumeration::FromNameByDictionary("evhaircut"));
    EXPECT_THROW(ReadValue<EventBase>("evMisspelt"), Error);
}

TEST_F(EventManagerTest, AParameterKeepsItsType) {
    EXPECT_EQ(Param{"text"}.Get<std::string>(), "text");
    EXPECT_FALSE(Param{1}.Is<bool>());
    EXPECT_THROW(Param{}.Get<bool>(), Error);
    EXPECT_EQ(Param{&bus}.As<Component>(), &bus);
    EXPECT_FALSE(Param{&bus}.As<SceneObject>());
}

}  // namespace

}  // namespace ringlets
