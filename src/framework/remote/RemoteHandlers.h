#pragma once

#include "engine/scene/Application.h"
#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/panels/PanelPause.h"

namespace ringlets {

/// Gives a home screen a handler for the remote's menu key, which leaves the application.
class BackWithMenu final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override {
        OrluxBehaviour::Describe(fields);
        fields.Method("MenuHandler", this, &BackWithMenu::MenuHandler);
    }

    void MenuHandler() { TheApplication().RequestQuit(); }
};

/// What a scene that the remote can pause shares with its parts.
class HandlePauseAndResume : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override {
        OrluxBehaviour::Describe(fields);
        fields("panelPause", panelPause);
    }

    Signal<> OnPauseGame, OnResumeGame;
    Ref<PanelPause> panelPause;
    bool isPaused = false;
};

}  // namespace ringlets
