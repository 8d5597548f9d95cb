#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ringlets {

/// The source of a fragment shader. It is compiled, for each set of keywords, when it is first drawn.
struct Shader {
    /// "UI/Rounded Corners" is the file `shaders/ui/rounded-corners.frag`. Null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// The main texture times the vertex colour.
    static const Shader& Standard();

    std::string name;
    std::string source;  // with its includes pasted in
};

}  // namespace ringlets
