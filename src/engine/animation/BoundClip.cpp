/*
 * Turns the channels of a clip into functions of time that write straight into objects and
 * component fields. The constructor does all the searching by name, so a wrong name fails there
 * and Show merely runs the stored functions. Those functions refer to the clip's curves and steps
 * without copying them. Call makes the clip's timed calls on targets found at the same moment as
 * the bindings.
 */
#include "engine/animation/BoundClip.h"

#include "engine/assets/ContentError.h"

namespace ringlets {

namespace {

using ShowAt = std::function<void(float time)>;

// A direct child wins over an object of the same name further down.
SceneObject& FindTarget(SceneObject& root, const std::string& name) {
    if (name.empty()) return root;
    Ref<SceneObject> found = root.FindChild(name);
    if (!found) found = root.FindDescendant(name);
    if (!found) throw Error{Concat("there is no object \"", name, "\" below it")};
    return *found;
}

Component& FindComponent(SceneObject& object, const std::string& typeName) {
    for (const auto& component : object.GetComponents<Component>()) {
        if (component->TypeName() == typeName) return *component;
    }
    throw Error{Concat("\"", typeName, "\" is neither a placement nor a component of ", object.Name())};
}

/// `vector` with as many members replaced as the curve has; a single number stands for them all.
template <class Vector>
Vector Overlaid(Vector vector, const Curve& curve, float time) {
    // A sample of (5, 6) turns (1, 2, 3) into (5, 6, 3), while the single number 5 gives (5, 5,
    // 5).
    const Vec4 sample = curve.Sample(time);
    if (curve.Width() == 1) return Vector{sample.x};
    for (int i = 0; i < std::min(curve.Width(), Vector::length()); ++i) vector[i] = sample[i];
    return vector;
}

/// The place of "x" to "w", or "r" to "a", in a vector or colour; -1 for any other text.
int MemberIndex(std::string_view name) {
    // "g" is found at 5, and 5 % 4 is 1, the same place as "y". The length test matters because
    // find would also accept a longer piece such as "xy".
    const std::size_t found =
        name.size() == 1 ? std::string_view{"xyzwrgba"}.find(name) : std::string_view::npos;
    return found == std::string_view::npos ? -1 : static_cast<int>(found % 4);
}

template <class Write>
ShowAt BindSteps(const Clip::Channel& channel, Write write) {
    return [&channel, write](float time) {
        // When no cue is found for the time, the target keeps the value it has.
        if (const Json* value = LatestCue(channel.steps, time)) write(*value);
    };
}

ShowAt BindPlacement(const Clip::Channel& channel, SceneObject& object) {
    const Curve& curve = channel.curve;
    const std::string& name = channel.property;
    if (name == "active")
        return BindSteps(channel, [&object](const Json& on) { object.SetActive(AsBool(on)); });
    if (name == "position")
        return [&](float t) { object.SetLocalPosition(Overlaid(object.LocalPosition(), curve, t)); };
    if (name == "scale")
        return [&](float t) { object.SetLocalScale(Overlaid(object.LocalScale(), curve, t)); };
    if (name == "rotation") return [&](float t) { object.SetLocalAngle(curve.Evaluate(t)); };
    if (name == "offset") {
        // `rest` is taken when the clip is bound, so the offset is added to that position and does
        // not pile up from frame to frame. Numbers that the curve lacks count as 0.
        return [&, rest = object.LocalPosition()](float t) {
            object.SetLocalPosition(rest + Vec3{curve.Sample(t)});
        };
    }
    if (name == "zoom") {
        // Multiplies the scale found at binding: with a rest of (2, 2, 1), a curve at 1.5 gives
        // (3, 3, 1.5). A curve of two numbers leaves z at its rest, since the factors start from
        // 1.
        return [&, rest = object.LocalScale()](float t) {
            object.SetLocalScale(rest * Overlaid(Vec3{1}, curve, t));
        };
    }
    if (name != "x" && name != "y" && name != "z") throw Error{"there is no such property"};
    return [&, axis = MemberIndex(name)](float t) {
        Vec3 position = object.LocalPosition();
        position[axis] = curve.Evaluate(t);
        object.SetLocalPosition(position);
    };
}

template <class Vector>
ShowAt BindVector(const Curve& curve, Vector& vector, int member) {
    // Tested while binding, so "z" on a Vec2 (2 >= 2) throws before anything plays.
    if (member >= Vector::length()) throw Error{"the field has no such member"};
    if (member < 0) return [&](float t) { vector = Overlaid(vector, curve, t); };
    return [&, member](float t) { vector[member] = curve.Evaluate(t); };
}

ShowAt BindColor(const Curve& curve, Color& color, int member) {
    // A curve of three numbers leaves alpha alone.
    if (member < 0) return [&](float t) { color = ToColor(Overlaid(ToVector(color), curve, t)); };
    float* const channels[] = {&color.r, &color.g, &color.b, &color.a};
    // The pointer is copied into the function because the array ends with this call.
    return [&curve, channel = channels[member]](float t) { *channel = curve.Evaluate(t); };
}

ShowAt BindField(const Clip::Channel& channel, Component& component, const std::string& name, int member) {
    // Comes before the field lookup, so a component can be switched without describing "enabled".
    if (name == "enabled") {
        return BindSteps(channel, [&component](const Json& on) { component.SetEnabled(AsBool(on)); });
    }
    const FieldList fields{component};
    if (!fields.Find(name)) throw Error{"the component describes no such field"};
    const Curve& curve = channel.curve;
    if (curve.IsEmpty()) {
        // The field entry is copied, as the list that holds it is local. Its own reader parses the
        // step, so this path serves field types that no curve can.
        return BindSteps(channel, [field = *fields.Find(name)](const Json& value) {
            Linker linker;
            field.read(value, field.address, linker);
        });
    }
    // `number` is a local pointer and has to be copied, whereas `curve` names a part of the clip
    // and may be held by reference.
    if (auto* number = fields.Find<float>(name)) return [&, number](float t) { *number = curve.Evaluate(t); };
    if (auto* number = fields.Find<int>(name))
        return [&, number](float t) { *number = ToInt(curve.Evaluate(t)); };
    if (auto* vector = fields.Find<Vec2>(name)) return BindVector(curve, *vector, member);
    if (auto* vector = fields.Find<Vec3>(name)) return BindVector(curve, *vector, member);
    if (auto* vector = fields.Find<Vec4>(name)) return BindVector(curve, *vector, member);
    if (auto* color = fields.Find<Color>(name)) return BindColor(curve, *color, member);
    throw Error{"the field holds no number, vector or colour"};
}

}  // namespace

BoundClip::BoundClip(const Clip& clip, SceneObject& root) : clip{&clip} {
    for (const Clip::Channel& channel : clip.channels) {
        Within(channel.property,
               [&] { bindings.push_back(Bind(channel, FindTarget(root, channel.object))); });
    }
    // One target for each call in the clip's order; Call relies on the matching indices.
    for (const auto& call : clip.calls) callTargets.emplace_back(FindTarget(root, call.value.object));
}

BoundClip::Binding BoundClip::Bind(const Clip::Channel& channel, SceneObject& object) {
    const std::vector<std::string> words = Split(channel.property, '.');
    // "position" is one word and belongs to the object itself. "SpriteRenderer.color.a" names a
    // component, its field and member 3; without ".a" the member is -1, the whole field.
    if (words.size() < 2) return {object, BindPlacement(channel, object)};
    Component& component = FindComponent(object, words[0]);
    return {component,
            BindField(channel, component, words[1], words.size() > 2 ? MemberIndex(words[2]) : -1)};
}

void BoundClip::Show(float time) const {
    for (const Binding& binding : bindings) {
        // The functions hold plain references into the target, so they must not run once it is
        // gone.
        if (binding.target) binding.show(time);
    }
}

void BoundClip::Call(const Playhead::Stretch& stretch) const {
    for (std::size_t i = 0; i < callTargets.size(); ++i) {
        const auto& [time, call] = clip->calls[i];
        const Ref<SceneObject>& target = callTargets[i];
        // The order of the tests matters: Invoke runs only for a call inside the stretch whose
        // target still exists. A missing target is passed over in silence, a missing method
        // throws.
        if (stretch.Contains(time) && target && !target->Invoke(call.method, call.argument)) {
            throw Error{Concat(target->Path(), " has no method \"", call.method, "\": name it in Describe")};
        }
    }
}

}  // namespace ringlets
