#pragma once

#include <string>
#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class Text;

/// Keeps the text of one key in its text components, in the current language.
class LocalizedString final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void UpdateLanguage();

    std::string Key;

private:
    std::string Decorated(std::string_view translation) const;

    std::string prefix, suffix;
    std::vector<Ref<Text>> Texts;  // those of its own object are added
    bool autoAlignment = true;
    bool RemoveLineBreaks = false;
    bool ToUpper = false;
    bool NewLine = false;
};

}  // namespace ringlets
