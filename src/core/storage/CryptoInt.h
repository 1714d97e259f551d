#pragma once

#include "engine/base/Fields.h"

#include <functional>

namespace Halvik {

/// A whole number kept scrambled under a key of its own, with a plain check copy. One that was edited, in memory or in
/// a saved file, reads as 0 until it is written again.
class CryptoInt {
public:
    /// Stores the value under a new key.
    void Encrypt(int value);
    int Decrypt() const;
    void Decrypt(const std::function<void(int)>& result) const;
    std::string ToString() const { return std::to_string(Decrypt()); }

    // The key, the scrambled value and the check copy, under the names that saved profiles use.
    int k = 0;
    int v = 0;
    int c = 0;
    HALVIK_RECORD(CryptoInt, k, v, c)
};

/// A float whose bits are scrambled in the same way, without a check copy.
class CryptoFloat {
public:
    CryptoFloat() = default;
    CryptoFloat(float plain);
    operator float() const;
    std::string ToString() const;

private:
    int key = 0;
    int value = 0;
    HALVIK_RECORD(CryptoFloat, key, value)
};

} // namespace Halvik
