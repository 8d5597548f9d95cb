#pragma once

#include <vector>

#include "engine/render/Material.h"

namespace ringlets {

/// A shader compiled with one set of keywords. Only `Gpu` uses it, and it goes with the context.
struct Program {
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;

        void Set(const Vec4& value) const;
    };

    /// Compiles, and leaves the program in use. Throws with the compiler's words.
    Program(const Shader& shader, const Material::Keywords& keywords);

    unsigned id;
    std::vector<Uniform> uniforms;
    std::vector<PropertyId> samplers;  // by texture unit
};

}  // namespace ringlets
