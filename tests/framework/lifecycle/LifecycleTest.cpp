#include "app/InitManager.h"
#include "engine/platform/Preferences.h"
#include "framework/utility/TimeManager.h"
#include "support/EventProbe.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using testing::ElementsAre;

/// Writes a letter for each thing that happens to it.
class Diarist final : public OrluxBehaviour, public IListener {
public:
    void Register() override {
        *diary += 'R';
        Listen(EventBase::evTap);
    }
    void Unregister() override { *diary += 'U'; }
    void OnPause(bool paused) override { *diary += paused ? 'P' : 'p'; }
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override { *diary += 'e'; }
    void OnDestroy() override { Post(EventBase::evTap); }

    std::shared_ptr<std::string> diary = std::make_shared<std::string>();
};

using LifecycleTest = GameTest;

TEST_F(LifecycleTest, RegistersOnceForEachSpellOfBeingEnabled) {
    const auto diarist = CreateObject("Diarist")->AddComponent<Diarist>();
    const auto diary = diarist->diary;
    Post(EventBase::evTap);
    Step();
    Post(EventBase::evTap);
    Play("pause\nresume");
    EXPECT_EQ(std::exchange(*diary, ""), "RePp");

    diarist->SetEnabled(false);
    Post(EventBase::evTap);
    Play("pause\nresume");
    diarist->SetEnabled(true);
    Post(EventBase::evTap);
    EXPECT_EQ(std::exchange(*diary, ""), "URe");

    Restart();
    EXPECT_EQ(*diary, "U");
}

TEST_F(LifecycleTest, OneDisabledBeforeItsFirstFrameRegistersOnce) {
    const auto diarist = CreateObject("Diarist")->AddComponent<Diarist>();
    diarist->SetEnabled(false);
    diarist->SetEnabled(true);
    Step();
    EXPECT_EQ(*diarist->diary, "R");
}

TEST_F(LifecycleTest, AManagerExistsOnceAndIsNotMadeAgain) {
    const auto manager = TimeManager::Instance();
    const auto duplicate = CreateObject("Duplicate")->AddComponent<TimeManager>();
    Load("Page_A");
    EXPECT_FALSE(duplicate);
    ASSERT_TRUE(manager);
    EXPECT_EQ(TimeManager::Instance(), manager);

    Destroy(manager->Owner());
    Step();
    EXPECT_FALSE(TimeManager::Instance());
    TimeManager::ResetValues();
    EXPECT_TRUE(TimeManager::Instance());
}

TEST_F(LifecycleTest, TheFirstPageBootsTheManagersInOrderAndLaterOnesAddNone) {
    const auto managers = [] {
        std::vector<std::string> names;
        for (const auto& root : TheWorld().Roots()) names.push_back(root->Name());
        std::erase_if(names, [](const auto& name) {
            return name != "SceneManager" && name != "SoundManager" && name != "InputManager" &&
                   name != "TimeManager";
        });
        return names;
    };
    Load("Page_A");
    EXPECT_TRUE(InitManager::Initialized());
    EXPECT_TRUE(ThePreferences().HasKey("Version"));
    Load("Page_B");
    EXPECT_THAT(managers(), ElementsAre("SceneManager", "SoundManager", "InputManager"));
}

TEST_F(LifecycleTest, AMoveEndsExactlyAndThenPosts) {
    EventProbe probe{EventBase::evEndAnimation};
    const auto mover = CreateObject("Mover")->AddComponent<Diarist>();
    mover->Start(mover->MoveToPosition(Vec3{0}, {0.3f, 7, 0}, 0.5f, nullptr, EventBase::evEndAnimation));
    Wait(0.25);
    EXPECT_NEAR(mover->Owner().Position().y, 3.5f, 0.2f);
    Wait(0.5);
    EXPECT_EQ(mover->Owner().Position(), Vec3(0.3f, 7, 0));
    EXPECT_THAT(probe.Take(), ElementsAre("evEndAnimation"));
}

}  // namespace

}  // namespace ringlets
