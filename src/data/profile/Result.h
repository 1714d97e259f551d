#pragma once

#include <array>

/// The one record through which the profile's queries can answer: the caller names a slot and reads it at once. Each
/// such query also has a form without a slot that simply returns its answer.
struct Result {
    static constexpr int SlotCount = 8;

    // Each writes one slot of the shared record, whose slots start out random. A slot out of range throws.
    static const Result& SetInteger(int index, int value);
    static const Result& SetFloat(int index, float value);
    static const Result& SetBool(int index, bool value);

    std::array<int, SlotCount> i{};
    std::array<float, SlotCount> f{};
    std::array<bool, SlotCount> b{};
};
