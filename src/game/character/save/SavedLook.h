#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/storage/IJSONSerialization.h"

namespace ringlets {

class DressCollector;
class SpriteRenderer;

/// Saves which dress is worn.
class JSONDress final : public OrluxBehaviour, public IJSONSerialization {
public:
    void Describe(Fields& fields) override;
    void SetJSONData(Json& node) override;
    void GetJSONData(const Json& node) override;

private:
    Ref<DressCollector> dress;
};

/// Saves how strongly a sprite shows: blush, dirt or soot.
class JSONRenderTex : public OrluxBehaviour, public IJSONSerialization {
public:
    void Describe(Fields& fields) override;
    void SetJSONData(Json& node) override;
    void GetJSONData(const Json& node) override;

protected:
    Ref<SpriteRenderer> sRender;
};

/// Saves the lipstick's strength and colour.
class JSONLip final : public JSONRenderTex {
public:
    void SetJSONData(Json& node) override;
    void GetJSONData(const Json& node) override;
};

/// Saves nothing, but leads the walk on to its object's children.
class JSONRenderTexCamera final : public OrluxBehaviour, public IJSONSerialization {
public:
    void SetJSONData(Json&) override {}
    void GetJSONData(const Json&) override {}
};

}  // namespace ringlets
