/*
 * Renders a camera into a temporary square target and copies the pixels out in the post-render
 * callback. The copy becomes either a PNG, kept with its name for saving until `FlushData`, or a
 * texture for a sprite. Pictures need the component enabled, because `OnEnable` connects the
 * callback.
 */
#include "game/scenes/photo/RenderTextureHandler.h"

#include "engine/render/Texture.h"
#include "game/scenes/photo/PhotoFiles.h"

namespace ringlets {

namespace {

constexpr Vec2 kFootPivot{0.5f, 0};
constexpr Rect kLoadedPixels{0, 0, 981, 981};

}  // namespace

void RenderTextureHandler::OnEnable() {
    Camera::PostRender().Connect(this, &RenderTextureHandler::RenderPipeline_beginFrameRendering);
}

const Bytes& RenderTextureHandler::MakePngFromCamera(std::string name, int imgWitdh) {
    AcquireData(imgWitdh);
    photoName = std::move(name);
    // The caller gets a reference to the kept bytes: the next picture replaces them and
    // `FlushData` empties them.
    return photoBytes = tempTexture.EncodePng();
}

void RenderTextureHandler::AcquireData(int imgWitdh) {
    thisCamera->targetTexture = std::make_shared<RenderTexture>(IVec2{imgWitdh});
    // Marks the coming render as the one to copy. The callback must run inside `Render`, as the
    // target is dropped right after.
    grab = true;
    thisCamera->Render();
    thisCamera->targetTexture = nullptr;
}

void RenderTextureHandler::RenderPipeline_beginFrameRendering(Camera& cam) {
    // The camera is compared first, so another camera's render does not use up `grab`.
    if (thisCamera == &cam && std::exchange(grab, false)) tempTexture = cam.targetTexture->Pixels();
}

void RenderTextureHandler::FlushData() {
    photoName.clear();
    photoBytes = Bytes{};
    tempTexture = {};
}

bool RenderTextureHandler::SaveToDisk(std::string_view name) const {
    // With no picture held, this answers false and leaves an existing file alone.
    return !photoBytes.empty() && TheFiles().Write(ImageLocation(name), photoBytes);
}

Path RenderTextureHandler::ImageLocation(std::string_view name) {
    return PhotoPath(name);
}

void RenderTextureHandler::RenderTextureToMemory(int imgWitdh) {
    AcquireData(imgWitdh);
    mainTexture = Texture::Create(tempTexture);
}

void RenderTextureHandler::CreateSpriteFromMainTexture(SpriteRenderer& TexturePlaceHolder) const {
    TexturePlaceHolder.sprite = Sprite::Create(mainTexture, kFootPivot);
}

void RenderTextureHandler::LoadPNG(SpriteRenderer& TexturePlaceHolder, std::string_view name) {
    const auto photo = PhotoSprite(ImageLocation(name));
    if (photo) TexturePlaceHolder.sprite = Sprite::Create(photo->texture, kLoadedPixels, kFootPivot);
}

}  // namespace ringlets
