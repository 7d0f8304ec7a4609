#pragma once

#include <cstdint>

// What makes an SQLite file a food reference of this program, shared by the build that writes
// it and the reader that checks it. A change to the tables that an older reader cannot read
// takes a new format number.
namespace food_reference::format {

// PRAGMA application_id: "BRFR", Brevanto's food reference.
inline constexpr std::int32_t kApplicationId = 0x42524652;
inline constexpr int kNumber = 1;

}  // namespace food_reference::format
