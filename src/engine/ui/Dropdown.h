#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ringlets {

/// A control that opens a list and picks one of its options.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    int Value() const { return value; }
    void SetValue(int index);

    std::vector<std::string> options;
    Signal<int> ValueChanged;

private:
    void Open();
    void Close();
    bool HasFocus() const;

    int value = 0;
    Ref<Text> caption;
    /// An inactive button with a text. It is copied for each option into its parent, which is the list:
    /// inactive while closed, and usually a sorting canvas with a vertical layout.
    Ref<Button> item;
    std::vector<Ref<SceneObject>> rows;
};

}  // namespace ringlets
