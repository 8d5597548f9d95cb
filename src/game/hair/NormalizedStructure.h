#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace ringlets {

/// A fixed number of bins addressed by a position from 0 to 1. Of n bins, bin i stands for the
/// positions just below i / n.
template <class T>
class NormalizedStructure {
public:
    static constexpr int kNoBin = -1;

    /// `noValue` is what a position without a bin reads as.
    NormalizedStructure(int dimension, const T& initVal, const T& noValue = T{})
        : DataContainer(dimension, initVal), noValue{noValue} {}

    void Init(const T& value) { std::fill(DataContainer.begin(), DataContainer.end(), value); }
    void Init(std::span<const T> arrayValue) {
        if (arrayValue.size() < DataContainer.size()) throw std::out_of_range{"too few values for the bins"};
        std::copy_n(arrayValue.begin(), DataContainer.size(), DataContainer.begin());
    }

    int GetIndexByPercentage(float percentage) const {
        for (int i = 0; i < GetLength(); ++i) {
            if (static_cast<float>(i) / static_cast<float>(GetLength()) > percentage) return i;
        }
        return kNoBin;
    }

    T GetValueByPercentage(float percentage) const {
        const int index = GetIndexByPercentage(percentage);
        return index == kNoBin ? noValue : DataContainer[index];
    }

    /// The last bin follows the one before it.
    void SetValueByPercentage(float percentage, const T& value) {
        const int index = GetIndexByPercentage(percentage);
        if (index != kNoBin) DataContainer[index] = value;
        if (index == GetLength() - 2) DataContainer.back() = value;
    }

    const T& GetDebugValueByIndex(int index) const { return DataContainer.at(index); }
    void SetValueByIndex(int index, const T& value) { DataContainer.at(index) = value; }
    int GetLength() const { return static_cast<int>(DataContainer.size()); }

private:
    std::vector<T> DataContainer;
    T noValue;
};

}  // namespace ringlets
