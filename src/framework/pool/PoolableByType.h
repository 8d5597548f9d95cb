#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Pairs of a sub-type and a number of elements.
using SubTypeCounts = std::vector<std::pair<int, int>>;

/// On a template that is pooled in variants: knows which variant its object is. A subclass keeps that in
/// a described field, so that copies have it too.
class PoolableByType : public OrluxBehaviour {
public:
    virtual int GetSubType() const { return 0; }
    virtual void SetSubType(int subType) {}
    virtual std::string GetName() const { return "subType_name"; }
};

/// A component that knows how many elements of each sub-type its scene needs.
class IPoolableByTypeCounter {
public:
    virtual SubTypeCounts Request() = 0;

protected:
    ~IPoolableByTypeCounter() = default;
};

}  // namespace ringlets
