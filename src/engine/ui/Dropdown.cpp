/*
 * Opens a list of option rows on a click and closes it on a choice, a second click or a loss of
 * focus. `Open` copies the template button for each option and `Close` destroys the copies, so a
 * filled `rows` is what marks the list as open. The caption is rewritten from the value in
 * `OnLateUpdate`, and needs no call after a change.
 */
#include "engine/ui/Dropdown.h"

#include <utility>

#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace ringlets {

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", options);
    fields("value", value);
    fields("caption", caption);
    fields("item", item);
}

void Dropdown::OnLateUpdate() {
    Selectable::OnLateUpdate();
    if (caption) caption->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
    if (!rows.empty() && !HasFocus()) Close();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (!rows.empty()) {
        Close();
    } else if (IsInteractable() && !options.empty()) {
        Open();
    }
}

void Dropdown::SetValue(int index) {
    if (index >= 0 && index < std::ssize(options) && std::exchange(value, index) != index)
        ValueChanged.Raise(index);
}

void Dropdown::Open() {
    const Ref<SceneObject> list = item->Owner().Parent();
    list->SetActive(true);
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<Button> button = Instantiate(item, list);
        SceneObject& row = *rows.emplace_back(button->Owner());
        row.SetName(options[index]);
        row.SetActive(true);
        row.GetComponentInChildren<Text>()->text = options[index];
        button->Clicked.Connect(this, [this, index] {
            // Closing first means the rows are already given up when `ValueChanged` handlers run.
            Close();
            SetValue(index);
        });
    }
}

void Dropdown::Close() {
    for (const auto& row : std::exchange(rows, {})) Destroy(row);
    item->Owner().Parent()->SetActive(false);
}

// Descendants count as well, so pressing a row below this object keeps the list open for its
// click.
bool Dropdown::HasFocus() const {
    const Ref<SceneObject>& selected = TheEventSystem().selected;
    return selected && selected->IsWithin(Owner());
}

}  // namespace ringlets
