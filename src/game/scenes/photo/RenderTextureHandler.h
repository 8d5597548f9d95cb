#pragma once

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace ringlets {

/// Photographs what a camera sees, as a square PNG.
class RenderTextureHandler final : public Component {
public:
    void Describe(Fields& fields) override { fields("thisCamera", thisCamera); }
    void OnEnable() override;
    void OnDisable() override { Camera::PostRender().Disconnect(this); }

    /// Also keeps the picture, under `name`, for `SaveToDisk`.
    const Bytes& MakePngFromCamera(std::string name, int imgWitdh);
    void AcquireData(int imgWitdh);
    void FlushData();

    // Both answer whether the file was written.
    bool SaveToDisk() const { return SaveToDisk(photoName); }
    bool SaveToDisk(std::string_view name) const;
    static Path ImageLocation(std::string_view name);

    void RenderTextureToMemory(int imgWitdh);
    void CreateSpriteFromMainTexture(SpriteRenderer& TexturePlaceHolder) const;
    /// Leaves the renderer as it is when the photo cannot be read.
    static void LoadPNG(SpriteRenderer& TexturePlaceHolder, std::string_view name);

private:
    void RenderPipeline_beginFrameRendering(Camera& cam);

    Ref<Camera> thisCamera;
    Image tempTexture;
    std::shared_ptr<Texture> mainTexture;
    Bytes photoBytes;
    std::string photoName;
    bool grab = false;
};

}  // namespace ringlets
