/*
 * Carries draw lists out with OpenGL ES 3 and manages the textures and shader programs they need.
 * A target has to be set before Clear or Draw, because clips are worked out from its viewport.
 * Textures are uploaded when first bound, and programs are made when a material first asks for
 * them; both are then reused. Baked textures are also tracked by weak pointers with the time they
 * were last drawn, so that they can be dropped for room or after lying idle and uploaded again
 * later. Much of the work relies on OpenGL's current bindings, which the methods leave in place
 * for each other.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include <array>
#include <bit>
#include <chrono>
#include <cstddef>

#include "engine/core/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace ringlets {

namespace {

constexpr double kLongestIdleTime = 15;  // seconds
/// Of baked textures, 128 MB with their mipmaps. The makeover draws 20 million; a frame may draw more.
constexpr std::int64_t kTexelBudget = 24'000'000;
constexpr Color kBarColor{0.05f, 0.13f, 0.19f, 1};
constexpr PropertyId kTimeProperty{"_Time"};
constexpr PropertyId kScreenSizeProperty{"_ScreenSize"};
constexpr double kTimeWrap = 3600;  // seconds; a float any larger would make shaders stutter

/// Adds the seconds of its life to a sum.
struct Timed {
    // Being a destructor, it also counts the time of a function that returns early.
    ~Timed() { sum += std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count(); }

    double& sum;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// The two buffers stay bound for good: Draw fills whichever buffers are bound, and the attributes
// remember the first one.
void DescribeVertices() {
    std::array<GLuint, 2> buffers;
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void WritePixels(int level, IVec2 corner, const Image& image) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, image.width, image.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.pixels.data());
}

void SetSampling(const Texture& texture, int levelCount) {
    const bool isSmooth = texture.filterMode == FilterMode::Bilinear;
    const GLint filter = isSmooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Mipmaps are read only with smooth filtering, and then from the single nearest level. The
    // setting applies to the texture that is bound now.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    isSmooth && levelCount > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetBlending(Blending blending) {
    if (blending == Blending::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (blending) {
        // Adds the colours and leaves the target's alpha as it was.
        case Blending::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        // For a premultiplied source this fades the multiplication by its alpha. Colour 0.5 at
        // alpha 0.8 arrives as 0.4; over 0.5 it gives 0.4 * 0.5 + 0.5 * 0.2 = 0.3.
        case Blending::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        // The source is taken as premultiplied, so its colour is not multiplied by its alpha
        // again.
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

Vec4 BuiltInValue(PropertyId id) {
    // Starts again from zero each hour: 3601 seconds give 1. A property that nobody has set and
    // that is not built in reads as zero.
    if (id == kTimeProperty) return Vec4{static_cast<float>(std::fmod(Now(), kTimeWrap))};
    return id == kScreenSizeProperty ? Vec4{TheScreen().Size(), 0, 0} : Vec4{0};
}

/// What `find` gets from the batch's overrides, or else from its material.
template <class T>
const T* Property(const DrawList::Batch& batch, const T* (PropertyBlock::*find)(PropertyId) const,
                  PropertyId id) {
    // Falls back to the material only when the overrides lack the value; null means that neither
    // has it.
    const T* value = batch.overrides ? (batch.overrides->*find)(id) : nullptr;
    return value || !batch.material ? value : (batch.material->*find)(id);
}

}  // namespace

Gpu::Gpu() : white{Texture::Create(Image{{1, 1}, kWhite.ToBytes()})} {
    // The OpenGL calls below need a current context.
    TheWindow().EnsureContext();
    glDisable(GL_DITHER);
    glGenFramebuffers(1, &drawFramebuffer);
    glGenFramebuffers(1, &readFramebuffer);
    DescribeVertices();
}

void Gpu::SetTargets(const RenderTexture& first, const RenderTexture* second) {
    const Timed timed{busyTime};
    const std::array<GLenum, 2> outputs{GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, outputs[0], GL_TEXTURE_2D, Bind(first), 0);
    // Name 0 detaches the second target that an earlier call may have left on this shared
    // framebuffer.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, outputs[1], GL_TEXTURE_2D, second ? Bind(*second) : 0, 0);
    glDrawBuffers(second ? 2 : 1, outputs.data());
    SetViewport({{0, 0}, first.Size()});
}

void Gpu::SetWindowTarget() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const Rect picture = TheWindow().Viewport();
    SetViewport({{0, 0}, TheWindow().DrawableSize()});
    // Bars exist only if the picture is smaller than the window. The viewport covers the whole
    // window at this point because Clear reaches no further than the viewport.
    if (IVec2{picture.Size()} != viewport.size) Clear(kBarColor);
    SetViewport({picture.Min(), picture.Size()});
}

void Gpu::Clear(const Color& color) {
    // glClear ignores the viewport but obeys the scissor, so a clip of the full view keeps it
    // inside the viewport and replaces the clip of the last batch.
    SetClip(Rect{-1, -1, 2, 2});
    // Targets hold premultiplied colour.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Draw(const DrawList& list) {
    if (list.Batches().empty()) return;
    const Timed timed{busyTime};
    // Each list replaces the whole content of both buffers, so its batches can use their offsets
    // as they are.
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        SetProperties(Use(batch.material), batch);
        SetBlending(batch.blending);
        SetClip(batch.clip);
        // The offset is in bytes: a batch that starts at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

void Gpu::Copy(const RenderTexture& source, const RenderTexture& destination) {
    BindForReading(source);
    SetTargets(destination);
    // Blitting obeys the scissor too, so a clip left by an earlier batch would cut the copy. The
    // destination remains the current target afterwards.
    SetClip({});
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, source.Width(), source.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Gpu::Read(const RenderTexture& texture) {
    // Reading back waits for the drawing still under way, and that wait is counted as well.
    const Timed timed{busyTime};
    BindForReading(texture);
    Image image{texture.Size()};
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void Gpu::Finish() {
    glFinish();
}

void Gpu::Patch(const Texture& texture, const Image& premultiplied, IVec2 corner) {
    // Writing here would leave the smaller levels showing the old picture, so the texture is
    // dropped and the next Bind uploads it whole.
    if (texture.residence.levelCount > 1) return Drop(texture);
    Bind(texture);
    WritePixels(0, corner, premultiplied);
}

void Gpu::Drop(const Texture& texture) {
    glDeleteTextures(1, &texture.residence.id);
    // An empty residence is what tells Bind to upload again.
    texture.residence = {};
}

void Gpu::KeepTexturesOf(const DrawList& list) {
    const double now = TheClock().RealTime();
    for (const DrawList::Batch& batch : list.Batches()) {
        // MakeRoomFor spares textures whose time equals the present one, so this must run before
        // the uploads of the frame.
        if (batch.texture) batch.texture->residence.lastDrawn = now;
    }
}

void Gpu::DropIdleTextures() {
    std::erase_if(reloadable, [this](const auto& entry) {
        // Entries whose texture no longer exists are removed along with the idle ones.
        const auto texture = entry.lock();
        if (texture && TheClock().RealTime() - texture->residence.lastDrawn < kLongestIdleTime) return false;
        if (texture) Drop(*texture);
        return true;
    });
}

unsigned Gpu::Bind(const Texture& texture) {
    Texture::Residence& residence = texture.residence;
    // A residence without a Gpu means that the texture is not uploaded.
    const bool isNew = !residence.gpu;
    isNew ? Upload(texture) : glBindTexture(GL_TEXTURE_2D, residence.id);
    // Sampling is part of the OpenGL texture, so it is set again only after an upload or when the
    // texture's modes have changed.
    if (isNew || residence.filterMode != texture.filterMode || residence.wrapMode != texture.wrapMode) {
        SetSampling(texture, residence.levelCount);
        residence.filterMode = texture.filterMode;
        residence.wrapMode = texture.wrapMode;
    }
    residence.lastDrawn = TheClock().RealTime();
    return residence.id;
}

void Gpu::MakeRoomFor(const Texture& texture) {
    const auto texelsOf = [](const Texture& each) { return std::int64_t{each.Width()} * each.Height(); };
    std::vector<std::shared_ptr<const Texture>> held;
    std::int64_t texels = texelsOf(texture);
    // Empties the list and rebuilds it below from the survivors. The strong pointers in `held`
    // keep the textures alive meanwhile, and expired entries fall out.
    for (const auto& entry : std::exchange(reloadable, {})) {
        if (auto live = entry.lock()) texels += texelsOf(*held.emplace_back(std::move(live)));
    }
    std::ranges::sort(held, {}, [](const auto& each) { return each->residence.lastDrawn; });
    for (const auto& each : held) {
        // With 10 and 9 million texels held and 8 million to come, the sum is 27 million; dropping
        // the older 10 leaves 17, and the other stays. Textures drawn at the present time are
        // never dropped here, so the total may exceed the budget.
        if (texels > kTexelBudget && each->residence.lastDrawn < TheClock().RealTime()) {
            texels -= texelsOf(*each);
            Drop(*each);
        } else {
            reloadable.push_back(each);
        }
    }
}

void Gpu::Upload(const Texture& texture) {
    // Comes before the texture joins the list, or its texels would be counted twice.
    if (texture.IsReloadable()) MakeRoomFor(texture);
    Image image = texture.DrawnPixels();
    const auto longestSide = static_cast<unsigned>(std::max(image.width, image.height));
    // Never more levels than it takes to get down to one pixel, as glTexStorage2D would refuse
    // them. A longest side of 300 allows 9: 300, 150, 75, 37, 18, 9, 4, 2, 1.
    const int levelCount = std::min<int>(texture.mipmapCount + 1, std::bit_width(longestSide));
    texture.residence = {.gpu = this, .levelCount = levelCount};
    glGenTextures(1, &texture.residence.id);
    glBindTexture(GL_TEXTURE_2D, texture.residence.id);
    glTexStorage2D(GL_TEXTURE_2D, levelCount, GL_RGBA8, image.width, image.height);
    for (int level = 0; level < levelCount; ++level) {
        // Each level is made from the one before, whose sizes round down just as OpenGL expects.
        if (level > 0) image = Halved(image);
        WritePixels(level, {0, 0}, image);
    }
    if (texture.IsReloadable()) reloadable.push_back(texture.weak_from_this());
}

void Gpu::BindForReading(const RenderTexture& texture) {
    // A framebuffer of its own for reading leaves the current draw target alone.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Bind(texture), 0);
}

void Gpu::SetViewport(const Viewport& newViewport) {
    viewport = newViewport;
    glViewport(viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y);
}

void Gpu::SetClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const auto pixel = [this](Vec2 point) {
        // Maps -1..1 to pixels of the viewport: with a corner at 100 and a width of 800, x = -0.5
        // gives 100 + 0.25 * 800 = 300. Clamping keeps a clip that reaches beyond the view inside
        // the viewport.
        return viewport.corner +
               IVec2{glm::round(glm::clamp(point * 0.5f + 0.5f, 0.0f, 1.0f) * Vec2{viewport.size})};
    };
    // The size is the difference of two rounded edges, so clips that touch in the view neither
    // overlap nor leave a gap.
    const IVec2 corner = pixel(clip->Min()), size = pixel(clip->Max()) - corner;
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

const Program& Gpu::Use(const Material* material) {
    static const Material::Keywords kNone;
    const bool isStandard = !material || !material->shader;
    const Shader& shader = isStandard ? Shader::Standard() : *material->shader;
    // A tuple of references, which the map can search without copying the name or the keywords.
    const auto key = std::tie(shader.name, isStandard ? kNone : material->keywords);
    auto found = programs.find(key);
    if (found == programs.end()) found = programs.emplace(key, Program{shader, std::get<1>(key)}).first;
    if (currentProgram != &found->second) glUseProgram(found->second.id);
    // The address stays valid because a map does not move its entries when it grows.
    currentProgram = &found->second;
    return *currentProgram;
}

void Gpu::SetProperties(const Program& program, const DrawList::Batch& batch) {
    for (const Program::Uniform& uniform : program.uniforms) {
        const Vec4* value = Property(batch, &PropertyBlock::FindVector, uniform.id);
        // A program keeps its uniforms between draws, so each one is written for every batch, or
        // the last batch's value would remain.
        uniform.Set(value ? *value : BuiltInValue(uniform.id));
    }
    GLenum unit = GL_TEXTURE0;
    for (const PropertyId id : program.samplers) {
        const Texture* texture =
            id == kMainTexProperty ? batch.texture : Property(batch, &PropertyBlock::FindTexture, id);
        // All samplers are bound anew for each batch, since uploads and SetTargets also bind
        // textures to whichever unit is active.
        glActiveTexture(unit++);
        // White stands in for a missing texture, as multiplying by it changes nothing.
        Bind(texture ? *texture : *white);
    }
}

}  // namespace ringlets
