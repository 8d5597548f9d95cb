#pragma once

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace ringlets {

/// The driver's command that answers the open parental gate.
inline std::string TapTheRightKey() {
    const std::string sum = FindObject("Sum")->GetComponent<Text>()->text;
    return Concat("tap \"Key ", sum[0] - '0' + sum[2] - '0', "\"");
}

}  // namespace ringlets
