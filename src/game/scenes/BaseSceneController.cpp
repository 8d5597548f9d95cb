/*
 * Prepares what a game scene needs before play, and moves the current character in and out of it.
 * OnCreate makes the lasting objects that are missing; LoadCharacter takes the data from
 * CharacterDataHandler, builds the character and, after a delay, has StartScene post
 * evDeserialize. SaveCharacter goes the other way, from the character in the scene to a file.
 */
#include "game/scenes/BaseSceneController.h"

#include "engine/render/Camera.h"
#include "framework/lifecycle/OrluxConstants.h"
#include "framework/panels/UIManager.h"
#include "framework/storage/Serializer.h"
#include "game/character/save/CharacterSerializer.h"
#include "game/common/Constants.h"
#include "services/remote_config/RemoteConfigurationManger.h"

namespace ringlets {

namespace {

constexpr float START_TIME = 0.5f;  // seconds
constexpr char kThemeManager[] = "ThemeManager";
constexpr char kTransitionCamera[] = "TransitionCamera";

/// Who is played when a run starts in a scene past the choice of character.
CharacterData FirstCharacter() {
    return {Constants::PREFAB_CHIRURGO, Concat(Constants::PREFAB_CHIRURGO, "_base.json")};
}

}  // namespace

void BaseSceneController::OnCreate() {
    BasePageController::OnCreate();
    if (!CharacterDataHandler::Exists())
        CreateObject(Constants::CHARACTER_MANAGER_NAME)->AddComponent<CharacterDataHandler>();
    // The copy gets the name searched for, so the next search finds it and makes no second one.
    if (!FindObject(kThemeManager)) Instantiate(LoadTemplate(kThemeManager))->SetName(kThemeManager);
    if (!FindObject(kTransitionCamera)) CreateCameraForTransition();
}

void BaseSceneController::CreateCameraForTransition() {
    const auto object = CreateObject(kTransitionCamera);
    object->SetPosition({0, -80, -30});
    object->KeepAcrossScenes();

    Camera& camera = *object->AddComponent<Camera>();
    camera.depth = 100;
    // With nothing cleared, the picture drawn before stays visible around the transition.
    camera.clearFlags = Camera::ClearFlags::Nothing;
    camera.orthographicSize = 13.7f;
    camera.nearClipPlane = 0;
    camera.cullingMask = LayerMask::Of(LayerNamed("Transition"));
}

Ref<Camera> BaseSceneController::GetCameraForTransition() {
    // Needs the camera's object to exist, which OnCreate sees to.
    return FindObject(kTransitionCamera)->GetComponent<Camera>();
}

std::string_view BaseSceneController::HomeSceneName() {
    return RemoteValue<bool>(OrluxConstants::IsPlusUIActiveKey) ? Constants::PLAY_SCENE_NAME
                                                                : Constants::COVER_SCENE_NAME;
}

void BaseSceneController::LoadCharacter() {
    CharacterDataHandler& holder = *CharacterDataHandler::Instance();
    cData = holder.GetCharacter().value_or(FirstCharacter());
    // Stores the fallback too, so that value() in SaveCharacter finds a character.
    holder.SetCharacterToLoad(cData);

    serializer = Instantiate(LoadTemplate(cData.PrefabName))->GetComponent<CharacterSerializer>();
    serializer->NameFileToSave = cData.Filename;
    After(START_TIME, [this] { StartScene(); });
}

void BaseSceneController::StartScene() {
    Post(EventBase::evDeserialize);
}

bool BaseSceneController::SaveCharacter(std::string_view fileTmpName) {
    cData = CharacterDataHandler::Instance()->GetCharacter().value();
    // Searches the scene again, so a controller that never ran LoadCharacter can save as well.
    serializer = FindComponent<CharacterSerializer>();
    serializer->NameFileToSave = cData.Filename;

    const Path file = Path{Serializer::File().SaveFolder()} / Concat(fileTmpName, kCompressedExtension);
    // The steps stop at the first failure, so nothing is serialized if the folder could not be
    // made or the removal of the old file failed.
    return Files::MakeFolder(file.parent_path()) && TheFiles().Remove(file) &&
           serializer->SerializeCharacter(fileTmpName);
}

void BaseSceneController::ShowKidsControl() {
    UIManager::Instance()->CreatePanel(PanelType::Type::PanelKidsControl, true, false, 0);
}

}  // namespace ringlets
