#pragma once

#include "engine/assets/Fields.h"

namespace ringlets {

/// The size of one kind of panel, and the parts that it shows.
class PanelType final : public Asset {
public:
    /// Each is also the name of its asset.
    enum class Type {
        PanelBase,
        PanelMessage,
        PanelOk,
        PanelOkCancel,
        PanelADV,
        PanelWait,
        PanelKidsControl,
        PanelRate
    };

    void Describe(Fields& fields) override {
        fields("size", size);
        fields("text", text);
        fields("background", background);
        fields("foreground", foreground);
        fields("waitImage", waitImage);
        fields("closeButton", closeButton);
        fields("okButton", okButton);
        fields("cancelButton", cancelButton);
    }

    Vec2 size{0};
    bool text = true, background = true, foreground = true;
    bool waitImage = false;
    bool closeButton = false, okButton = false, cancelButton = false;
};

}  // namespace ringlets
