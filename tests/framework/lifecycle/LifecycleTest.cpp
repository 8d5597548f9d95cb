/*
 * Checks when behaviours register, how managers come to exist once, how the first page boots them,
 * and how a timed move ends. Diarist records its callbacks as letters, so that a whole sequence
 * can be compared as one string. Registration waits for a component's first frame, which is why
 * the tests call Step before they expect an event to be heard.
 */
#include "app/InitManager.h"
#include "engine/assets/DataFolders.h"
#include "engine/platform/Preferences.h"
#include "framework/lifecycle/AppEvents.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/SceneManager.h"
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
        // Listening is renewed with each registration, since events stop arriving once the
        // component has been disabled.
        Listen(EventBase::evTap);
    }
    void Unregister() override { *diary += 'U'; }
    void OnPause(bool paused) override { *diary += paused ? 'P' : 'p'; }
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override { *diary += 'e'; }
    // Posts while the object is being torn down. The diary must gain no further e from it, as the
    // end of the first test shows.
    void OnDestroy() override { Post(EventBase::evTap); }

    // Shared so that a test can keep a copy and read it after the component has been destroyed.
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
    // The first post comes before the first frame and goes unheard. Then Step gives R, the second
    // post e, and pausing and resuming give P and p.
    EXPECT_EQ(std::exchange(*diary, ""), "RePp");

    diarist->SetEnabled(false);
    Post(EventBase::evTap);
    Play("pause\nresume");
    diarist->SetEnabled(true);
    Post(EventBase::evTap);
    // Nothing is written between U and R, because a disabled component hears neither events nor
    // pauses. Enabling it again registers at once, without a Step, so the following post is
    // already heard.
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
    // The page load must leave the first manager alive while the duplicate is gone.
    Load("Page_A");
    EXPECT_FALSE(duplicate);
    ASSERT_TRUE(manager);
    EXPECT_EQ(TimeManager::Instance(), manager);

    Destroy(manager->Owner());
    Step();
    // Once destroyed, the manager is not recreated on demand: Instance stays null until
    // ResetValues clears that state.
    EXPECT_FALSE(TimeManager::Instance());
    TimeManager::ResetValues();
    EXPECT_TRUE(TimeManager::Instance());
}

TEST_F(LifecycleTest, AManagerThatIsFoundBeforeItsCreationHookStays) {
    struct EarlyBird final : Component {
        void OnCreate() override { found = TimeManager::Instance(); }
        Ref<TimeManager> found;
    };
    const auto object = CreateObject("Both");
    // Keeps the creation hooks from running until both components are in place. The bird is added
    // first, so that its hook can ask for the manager before the manager's own hook has run.
    object->SetActive(false);
    const auto bird = object->AddComponent<EarlyBird>();
    const auto manager = object->AddComponent<TimeManager>();
    object->SetActive(true);
    Step();
    ASSERT_TRUE(manager);
    EXPECT_EQ(bird->found, manager);
}

TEST_F(LifecycleTest, RegisteringAndPostingOutliveTheHubAndTheBus) {
    Destroy(AppEvents::Instance()->Owner());
    Destroy(EventManager::Instance()->Owner());
    Step();
    const auto diarist = CreateObject("Diarist")->AddComponent<Diarist>();
    Step();
    Post(EventBase::evTap);
    // Registration still happens without the hub, but with the bus gone the post reaches nobody,
    // so there is no e.
    EXPECT_EQ(*diarist->diary, "R");
}

TEST_F(LifecycleTest, TheFirstPageBootsTheManagersInOrderAndLaterOnesAddNone) {
    const std::vector<std::string> inOrder = {"FrameworkMaster",    "AppEventsManager",
                                              "Events Provider",    "RemoteConfigurationManager",
                                              "SceneManager",       "Bridge",
                                              "AttributionManager", "SoundManager",
                                              "UIManager",          "LocalizationManager",
                                              "EventManager",       "InputManager"};
    Load("Page_A");
    EXPECT_TRUE(InitManager::Initialized());
    EXPECT_TRUE(ThePreferences().HasKey("Version"));
    Load("Page_B");

    std::vector<std::string> made;
    for (const auto& root : TheWorld().Roots()) {
        // Roots may include objects of the page itself, so only the expected names are kept. A
        // manager made twice would appear twice and fail the comparison, which also covers the
        // load of Page_B.
        if (std::ranges::count(inOrder, root->Name()) > 0) made.push_back(root->Name());
    }
    EXPECT_EQ(made, inOrder);
    EXPECT_FALSE(TimeManager::Exists()) << "it is switched off";
}

TEST_F(LifecycleTest, ADamagedConfigurationStartsWithTheDefaults) {
    const Path content = Path{TheFiles().DataFolder()} / "content";
    Files::MakeFolder(content / "assets/Framework");
    TheFiles().WriteText(content / "assets/Framework/ConfigFramework_Android.json", "{damaged");
    // The folder has to be added before the page loads, because the configuration is read while
    // booting.
    TheData().Add(content);
    AllowError("starting with the default configuration");
    Load("Page_A");
    EXPECT_TRUE(SceneManager::Exists());
    EXPECT_FALSE(LocalizationManager::Exists());
}

TEST_F(LifecycleTest, AMoveEndsExactlyAndThenPosts) {
    EventProbe probe{EventBase::evEndAnimation};
    const auto mover = CreateObject("Mover")->AddComponent<Diarist>();
    mover->Start(mover->MoveToPosition(Vec3{0}, {0.3f, 7, 0}, 0.5f, nullptr, EventBase::evEndAnimation));
    Wait(0.25);
    // Halfway through the 0.5 seconds the height should be 3.5 of 7; the tolerance leaves room for
    // whole frames.
    EXPECT_NEAR(mover->Owner().Position().y, 3.5f, 0.2f);
    Wait(0.5);
    // Compared without tolerance: the move has to finish on the target itself, not on a sum of
    // steps that rounding has shifted.
    EXPECT_EQ(mover->Owner().Position(), Vec3(0.3f, 7, 0));
    EXPECT_THAT(probe.Take(), ElementsAre("evEndAnimation"));
}

}  // namespace

}  // namespace ringlets
