/*
 * Turns a shader's name into a path under `shaders/` and reads its text with the includes pasted
 * in, or hands out the built-in standard shader.
 */
#include "engine/render/Shader.h"

#include "engine/core/Error.h"
#include "engine/platform/Files.h"
#include "engine/render/LoadOnce.h"

namespace ringlets {

namespace {

/// A shader's text, with each `#include "file"` replaced by that file of the same folder.
std::string ReadSource(const Path& path) {
    const auto text = Files::ReadText(path);
    if (!text) throw Error{Concat("cannot read the shader ", path.string())};
    std::string source;
    for (const std::string& line : Split(*text, '\n')) {
        // The directive must start the line, without indentation, to be recognised.
        const bool isInclude = line.starts_with("#include \"");
        // Splitting at the quotes makes the file name element 1. The recursion resolves nested
        // includes against the folder of the file that names them, and the pasted text brings its
        // own line ends.
        source += isInclude ? ReadSource(path.parent_path() / Split(line, '"')[1]) : line + '\n';
    }
    return source;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const std::string file = Concat("shaders/", ReplaceAll(AsciiLower(name), " ", "-"), ".frag");
    return LoadOnce<Shader>(file, [name](const Path& path) {
        return std::make_shared<Shader>(Shader{std::string{name}, ReadSource(path)});
    });
}

const Shader& Shader::Standard() {
    static const Shader kStandard{"Standard", "void main() { fragColor = MainTexel(vUv) * vColor; }"};
    return kStandard;
}

}  // namespace ringlets
